// The window's words: the German texts of core/words as Qt strings. The
// window speaks German whatever the system's language is.
#pragma once

#include <QString>

#include <initializer_list>

#include "core/words/messages.h"

namespace molvana {

// The message in German, %1, %2, ... filled by args in order.
QString WindowText(MessageId id, std::initializer_list<QString> args = {});

}  // namespace molvana
