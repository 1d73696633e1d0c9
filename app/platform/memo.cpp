/*
 * Paints a read-only text box and, while it has the focus, a dotted outline over the text. Both
 * focus handlers repaint the full viewport, so the outline appears and vanishes whole.
 */
#include "app/platform/memo.h"

#include <QPainter>

namespace molvana {

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    // setReadOnly sets interaction flags of its own, so these must follow it.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void Memo::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(viewport());
    QPen dots(palette().color(QPalette::Text), 1, Qt::CustomDashLine);
    dots.setDashPattern({1, 1});
    painter.setPen(dots);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(viewport()->rect().adjusted(0, 0, -1, -1));
}

// The focus rectangle spans the whole viewport, not only the caret's line.
void Memo::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    viewport()->update();
}

void Memo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    viewport()->update();
}

}  // namespace molvana
