// Where a part occurs in one of the search's joined texts (all catalogue
// keys, all formula strings). A user types letter by letter, and a part's
// places are among those of the part one letter shorter, so the places of
// the last part searched are kept (one set per thread and text) and only
// they are checked again when the next part begins with it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace molvana {

class TextHits {
public:
    // Every place in `text` where `part` begins, in ascending order; `text`
    // must be the same text at every call on this object.
    const std::vector<uint32_t>& Find(std::string_view text, std::string_view part);

private:
    std::string part_;
    std::vector<uint32_t> places_;
    bool searched_ = false;
};

}  // namespace molvana
