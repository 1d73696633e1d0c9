#include "core/chem/molecule.h"
