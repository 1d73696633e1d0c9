// A read-only multi-line memo that shows when it has the keyboard focus: a
// caret at the reading position and a dotted focus rectangle just inside its
// edge, as the platform's controls draw one; the arrow keys move the caret
// and select text.
#pragma once

#include <QPlainTextEdit>

namespace molvana {

class Memo final : public QPlainTextEdit {
public:
    explicit Memo(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace molvana
