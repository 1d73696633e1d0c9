# include "tools/inputs.h"
