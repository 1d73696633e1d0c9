#pragma once
#include "export/picture.h"
