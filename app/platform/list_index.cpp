/*
 * Bounds-checks an index into a span; the signed std::ssize keeps -1 negative in the comparison,
 * and an empty span refuses even 0.
 */
#include "app/platform/list_index.h"

#include <stdexcept>

#include "core/words/messages.h"

namespace molvana {

const std::string& LineAt(std::span<const std::string> items, std::ptrdiff_t index) {
    if (index < 0 || index >= std::ssize(items))
        throw std::out_of_range(Message(MessageId::kListIndexTooLarge, Language::kGerman, {std::to_string(index)}));
    return items[static_cast<size_t>(index)];
}

}  // namespace molvana
