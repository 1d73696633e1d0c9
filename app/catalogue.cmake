# The compound catalogue, built into the program as the bytes of
# app/compounds.txt; the program reads no file at run time. Editing the text
# file re-runs the configure step, which rewrites the generated source only
# when the bytes changed.
set(CATALOGUE_TEXT ${CMAKE_CURRENT_LIST_DIR}/compounds.txt)
set(CATALOGUE_EMBEDDED_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/generated/compounds_embedded.cpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CATALOGUE_TEXT})

file(READ ${CATALOGUE_TEXT} catalogue_hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," catalogue_bytes "${catalogue_hex}")
string(REPEAT "0x..," 16 sixteen_bytes)
string(REGEX REPLACE "(${sixteen_bytes})" "\\1\n    " catalogue_bytes "${catalogue_bytes}")
file(CONFIGURE OUTPUT ${CATALOGUE_EMBEDDED_SOURCE} @ONLY CONTENT
"// Generated from app/compounds.txt by app/catalogue.cmake; do not edit.
#include <string_view>

namespace molvana {
namespace {

// The catalogue text (UTF-8), followed by one 0 byte so that the array is
// never empty.
constexpr unsigned char kCatalogueUtf8[] = {
    @catalogue_bytes@0x00
};

}  // namespace

std::string_view EmbeddedCatalogueUtf8() {
    return {reinterpret_cast<const char*>(kCatalogueUtf8), sizeof kCatalogueUtf8 - 1};
}

}  // namespace molvana
")

add_library(molvana_catalogue STATIC ${CMAKE_CURRENT_LIST_DIR}/catalogue.cpp ${CATALOGUE_EMBEDDED_SOURCE})
target_include_directories(molvana_catalogue PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(molvana_catalogue PUBLIC molvana_render)

add_executable(catalogue_tests tests/catalogue_test.cpp)
target_link_libraries(catalogue_tests PRIVATE molvana_catalogue GTest::gtest_main)
gtest_discover_tests(catalogue_tests)
