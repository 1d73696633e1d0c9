// Molvana: structural formulas of organic compounds, two at a time.
#include "app/program.h"

int main(int argc, char* argv[]) { return molvana::RunProgram(argc, argv); }
