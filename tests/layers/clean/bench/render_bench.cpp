#include "tests/ink.h"
