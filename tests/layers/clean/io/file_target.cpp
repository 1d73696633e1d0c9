#include <unistd.h>
#include "core/error/error.h"
