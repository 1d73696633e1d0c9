#include <emscripten/bind.h>
#include "core/render/structure.h"
