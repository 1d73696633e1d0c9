#include "core/catalogue/stereo_descriptor.h"

#include <string>

namespace molvana {

namespace {

// Prefixes as names write them, the longer before the shorter they begin with.
constexpr std::string_view kPrefixes[] = {
    "D-(+)-", "D-(-)-", "L-(+)-", "L-(-)-", "DL-",  "D-",   "L-",   "meso-",
    "cis-",   "trans-", "(E)-",   "(Z)-",   "(R)-", "(S)-", "(+)-", "(-)-",
};

// Trivial names that fix a stereoisomer, by the start of the name (Windows-1252).
struct Trivial {
    std::string_view start;
    std::string_view descriptor;
};
constexpr Trivial kTrivialNames[] = {
    {"Traubens\xE4ure", "DL"},  // racemic tartaric acid
    {"Malein", "(Z)"},          // (Z)-butenedioic acid and its derivatives
    {"Fumar", "(E)"},           // (E)-butenedioic acid and its derivatives
    {"\xD6ls\xE4ure", "(Z)"},   // (Z)-octadec-9-enoic acid
    {"Traubenzucker", "D"},     // D-glucose
    {"Fruchtzucker", "D"},      // D-fructose
};

}  // namespace

std::string_view StereoDescriptorOf(std::string_view name) {
    for (std::string_view prefix : kPrefixes)
        if (name.starts_with(prefix) && name.size() > prefix.size()) return prefix.substr(0, prefix.size() - 1);
    for (const Trivial& trivial : kTrivialNames)
        if (name.starts_with(trivial.start)) return trivial.descriptor;
    return {};
}

std::string StereoLine(std::string_view descriptor) {
    if (descriptor.empty()) return {};
    if (descriptor == "DL") return "Racemat (DL); die Zeichnung zeigt die Konstitution";
    if (descriptor == "meso") return "meso-Form; die Zeichnung zeigt die Konstitution";
    return std::string(descriptor) + "-Isomer; die Zeichnung zeigt die Konstitution";
}

}  // namespace molvana
