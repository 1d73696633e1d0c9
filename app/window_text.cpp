/*
 * Passes the arguments to Message as UTF-8, always asks for German, and converts the result back
 * to a QString.
 */
#include "app/window_text.h"

#include <string>
#include <vector>

namespace molvana {

QString WindowText(MessageId id, std::initializer_list<QString> args) {
    std::vector<std::string> utf8;
    utf8.reserve(args.size());
    for (const QString& arg : args) utf8.push_back(arg.toStdString());
    return QString::fromStdString(Message(id, Language::kGerman, utf8));
}

}  // namespace molvana
