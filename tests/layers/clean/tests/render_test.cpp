#include "ink.h"
#include "app/form1.h"
#include <gtest/gtest.h>
