#include "app/platform/paint_box.h"

#include <QPainter>

namespace molvana {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    // The handler covers the whole area; nothing needs to be erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::Draw(int x, int y, const QImage& picture) {
    if (painter_ != nullptr) {
        painter_->drawImage(x, y, picture);
        ++copiesShown_;
        return;
    }
    pending_ = &picture;
    pendingAt_ = QPoint(x, y);
    repaint();
    pending_ = nullptr;
}

void PaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (pending_ != nullptr) {
        painter.drawImage(pendingAt_, *pending_);
        ++copiesShown_;
        return;
    }
    // A handler that stops before its copy leaves the area white, as the
    // white panel beneath it would show. OnPaint reports its own errors.
    const int copiesBefore = copiesShown_;
    painter_ = &painter;
    if (OnPaint) OnPaint();
    painter_ = nullptr;
    if (copiesShown_ == copiesBefore) painter.fillRect(rect(), Qt::white);
}

}  // namespace molvana
