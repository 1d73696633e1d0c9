/*
 * Keeps one search's part and places, and answers the next by returning, thinning or rebuilding
 * that list; the reference handed out shows the new places after another call.
 */
#include "core/catalogue/text_hits.h"

#include <algorithm>

namespace molvana {

const std::vector<uint32_t>& TextHits::Find(std::string_view text, std::string_view part) {
    if (searched_ && part == part_) return places_;
    // An empty part begins every part but has no places, so nothing can be narrowed from it.
    if (searched_ && !part_.empty() && part.starts_with(part_)) {
        std::erase_if(places_, [&](uint32_t at) { return text.compare(at, part.size(), part) != 0; });
    } else {
        places_.clear();
        if (!part.empty())
            for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
                places_.push_back(static_cast<uint32_t>(at));
    }
    part_.assign(part);
    searched_ = true;
    return places_;
}

}  // namespace molvana
