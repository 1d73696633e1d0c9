// What is wrong with an input, for callers that take no exceptions (the
// page's module is built without them): the message and its arguments, as
// the Error made of it carries them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/words/messages.h"

namespace molvana {

struct Fault {
    MessageId message;
    std::vector<std::string> args;
};

// A value, or the fault that kept it from being made (then `value` is left
// as it was default-made).
template <typename T>
struct OrFault {
    T value{};
    std::optional<Fault> fault;
};

}  // namespace molvana
