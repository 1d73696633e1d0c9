#include "app/platform/paint_box.h"

#include <QPainter>

#include <cmath>

#include "qt/qt_canvas.h"

namespace molvana {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    // The handler covers the whole area; nothing needs to be erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::Draw(int x, int y, const QImage& picture) {
    if (painting_) {
        QPainter(this).drawImage(x, y, picture);
        ++copiesShown_;
        return;
    }
    pending_ = &picture;
    pendingAt_ = QPoint(x, y);
    repaint();
    pending_ = nullptr;
}

bool PaintBox::DrawInPlace(const std::function<void(QtCanvas&)>& draw) {
    // Logical coordinates are whole numbers, so at a whole-numbered ratio
    // every one of them falls on a device pixel, as the copy's would.
    const qreal ratio = devicePixelRatioF();
    if (!painting_ || drawnInPlace_ || ratio != std::floor(ratio)) return false;
    drawnInPlace_ = true;
    QPainter(this).fillRect(rect(), Qt::white);
    QtCanvas canvas(this);
    draw(canvas);
    canvas.End();
    ++copiesShown_;
    return true;
}

void PaintBox::paintEvent(QPaintEvent*) {
    if (pending_ != nullptr) {
        QPainter(this).drawImage(pendingAt_, *pending_);
        ++copiesShown_;
        return;
    }
    // A handler that stops before its copy leaves the area white, as the
    // white panel beneath it would show. OnPaint reports its own errors.
    const int copiesBefore = copiesShown_;
    painting_ = true;
    if (OnPaint) OnPaint();
    painting_ = false;
    if (copiesShown_ == copiesBefore) QPainter(this).fillRect(rect(), Qt::white);
}

}  // namespace molvana
