#include "qt/canvas.h"
#include "io/file_target.h"
