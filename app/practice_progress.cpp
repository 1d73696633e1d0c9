#include "app/practice_progress.h"

#include <QDateTime>
#include <QStringList>

#include "app/practice_dialog.h"
#include "app/settings.h"
#include "core/error/error.h"
#include "core/quiz/quiz.h"

namespace molvana {

namespace {

// One value, so that the file never holds the link of one round with the
// counts of another: the page's link ("ueben=...&seed=..."), answered, right.
const QString kRoundKey = QStringLiteral("practice/round");

// The last round kept, while the file refuses it.
std::optional<KeptRound>& RoundTheFileRefused() {
    static std::optional<KeptRound> round;
    return round;
}

std::optional<KeptRound> ParseKept(const QStringList& parts) {
    if (parts.size() != 3) return std::nullopt;
    try {
        const quiz::LinkedSet linked = quiz::ParseSetLink(parts[0].toStdString());
        bool answeredOk = false, rightOk = false;
        const int answered = parts[1].toInt(&answeredOk);
        const int right = parts[2].toInt(&rightOk);
        if (!answeredOk || !rightOk || answered < 0 || answered > linked.set.count || right < 0 || right > answered)
            return std::nullopt;
        // A set that this version's catalogue makes no questions of counts as none.
        (void)quiz::Quiz(linked.seed, linked.set);
        return KeptRound{linked.set, linked.seed, answered, right};
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<KeptRound> StoredPracticeRound() {
    if (RoundTheFileRefused()) return RoundTheFileRefused();
    return ParseKept(StoredSetting(kRoundKey).toStringList());
}

bool StorePracticeRound(const KeptRound& round) {
    const QStringList parts{QString::fromStdString(quiz::SetLink(round.set, round.seed)),
                            QString::number(round.answered), QString::number(round.right)};
    const bool stored = StoreSetting(kRoundKey, parts);
    if (stored) RoundTheFileRefused().reset();
    else RoundTheFileRefused() = round;
    return stored;
}

KeptRound RoundToContinue() {
    if (std::optional<KeptRound> kept = StoredPracticeRound()) return *kept;
    const KeptRound round{EveryKindOfTheWholeCatalogue(), static_cast<uint64_t>(QDateTime::currentMSecsSinceEpoch())};
    StorePracticeRound(round);
    return round;
}

}  // namespace molvana
