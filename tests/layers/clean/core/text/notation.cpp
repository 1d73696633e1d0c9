  #include "core/text/utf8.h"
# include <string_view>
#include<cstdint>
