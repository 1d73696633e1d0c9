// The stereodescriptor a compound's name gives: its prefix ("D-(+)-Allose",
// "meso-Weinsäure", "L-2-Aminobutandisäuremonamid") or, for a trivial name
// that fixes one stereoisomer, the descriptor it stands for.
#pragma once

#include <string_view>

namespace molvana {

// "D-(+)", "meso", "DL", "(Z)", ...; empty when the name fixes none. The
// name is Windows-1252, as the catalogue holds it.
std::string_view StereoDescriptorOf(std::string_view name);

// The Steckbrief's line for a descriptor: "(Z)-Isomer; die Zeichnung zeigt
// die Konstitution"; empty for none.
std::string StereoLine(std::string_view descriptor);

}  // namespace molvana
