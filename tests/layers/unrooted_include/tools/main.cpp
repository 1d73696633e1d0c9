#include "inputs.h"
