  #include "core/render/structure.h"
# include <string_view>
#include<cstdint>
