#include "qt/canvas.h"
