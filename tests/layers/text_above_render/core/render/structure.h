#pragma once
#include "core/text/notation.h"
