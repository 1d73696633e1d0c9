#include "core/render/structure.h"
