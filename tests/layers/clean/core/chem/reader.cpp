#include "core/text/notation.h"
#include "core/error/error.h"
