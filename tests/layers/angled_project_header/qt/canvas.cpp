#include <tools/inputs.h>
