#pragma once
#include <vector>
#include "core/text/notation.h"
