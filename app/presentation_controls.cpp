/*
 * Lays round buttons over the projected sheet and makes them and the pointer appear and vanish
 * together. Place derives the arrows' positions from the same HalfRect by which HalfAt assigns a
 * point to a half, so both agree on the border. Show restarts a single-shot timer; when it runs
 * out, HideUnlessPointedAt either hides everything or begins another wait. Clicks leave through
 * the step and close callbacks. Place has to run again whenever the layout changes, because the
 * buttons do not follow it by themselves.
 */
#include "app/presentation_controls.h"

#include <QCursor>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "app/window_text.h"

namespace molvana {

namespace {

// The screen's part that belongs to one half: side by side, the left or the
// right of the screen; one above the other, the top or the bottom.
QRect HalfRect(const PresentationLayout& layout, Half half) {
    // The border runs one margin before the lower half's left edge: with lower.left 980 and margin
    // 20 the upper half takes columns 0 to 959 and the lower starts at 960, so they neither
    // overlap nor leave a gap.
    if (layout.sideBySide) {
        const int middle = layout.lower.left - layout.margin;
        return half == Half::kUpper ? QRect(0, 0, middle, layout.height)
                                    : QRect(middle, 0, layout.width - middle, layout.height);
    }
    const int middle = layout.lower.headingTop - layout.margin;
    return half == Half::kUpper ? QRect(0, 0, layout.width, middle)
                                : QRect(0, middle, layout.width, layout.height - middle);
}

}  // namespace

ControlButton::ControlButton(ControlShape shape, const QString& accessibleName, QWidget* parent)
    : QAbstractButton(parent), shape_(shape) {
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    hide();
}

void ControlButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const qreal side = std::min(width(), height());
    const QRectF disc(0.5, 0.5, side - 1, side - 1);
    const int alpha = isDown() ? 200 : underMouse() ? 160 : 120;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, alpha));
    painter.drawEllipse(disc);

    // The stroke grows with the button, about 4.4 pixels at a side of 48, and the arrow's arm
    // likewise, so the symbol keeps its proportions.
    QPen pen(Qt::white, std::max(3.0, side / 11));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QPointF centre = disc.center();
    const qreal arm = side * 0.2;
    QPainterPath path;
    switch (shape_) {
        case ControlShape::kPrevious:
            path.moveTo(centre + QPointF(arm * 0.5, -arm));
            path.lineTo(centre + QPointF(-arm * 0.5, 0));
            path.lineTo(centre + QPointF(arm * 0.5, arm));
            break;
        case ControlShape::kNext:
            path.moveTo(centre + QPointF(-arm * 0.5, -arm));
            path.lineTo(centre + QPointF(arm * 0.5, 0));
            path.lineTo(centre + QPointF(-arm * 0.5, arm));
            break;
        case ControlShape::kClose:
            path.moveTo(centre + QPointF(-arm * 0.8, -arm * 0.8));
            path.lineTo(centre + QPointF(arm * 0.8, arm * 0.8));
            path.moveTo(centre + QPointF(arm * 0.8, -arm * 0.8));
            path.lineTo(centre + QPointF(-arm * 0.8, arm * 0.8));
            break;
    }
    painter.drawPath(path);
}

PresentationControls::PresentationControls(QWidget& view, std::function<void(Half, int)> step,
                                           std::function<void()> close)
    : QObject(&view),
      view_(view),
      previousUpper_(new ControlButton(ControlShape::kPrevious, WindowText(MessageId::kPreviousUpper), &view)),
      nextUpper_(new ControlButton(ControlShape::kNext, WindowText(MessageId::kNextUpper), &view)),
      previousLower_(new ControlButton(ControlShape::kPrevious, WindowText(MessageId::kPreviousLower), &view)),
      nextLower_(new ControlButton(ControlShape::kNext, WindowText(MessageId::kNextLower), &view)),
      close_(new ControlButton(ControlShape::kClose, WindowText(MessageId::kBackToWindow), &view)) {
    // Single-shot, so each wait ends in one check; another check comes only if something starts
    // the timer again.
    hideTimer_.setSingleShot(true);
    hideTimer_.setInterval(kHideAfter);
    QObject::connect(&hideTimer_, &QTimer::timeout, this, [this] { HideUnlessPointedAt(); });
    const auto connectStep = [this, step](ControlButton* button, Half half, int steps) {
        QObject::connect(button, &QAbstractButton::clicked, this, [this, step, half, steps] {
            // Starts the wait anew before stepping, so the arrows stay up while someone clicks
            // through several compounds.
            Show();
            step(half, steps);
        });
    };
    connectStep(previousUpper_, Half::kUpper, -1);
    connectStep(nextUpper_, Half::kUpper, 1);
    connectStep(previousLower_, Half::kLower, -1);
    connectStep(nextLower_, Half::kLower, 1);
    QObject::connect(close_, &QAbstractButton::clicked, this, [close] { close(); });
    view_.setCursor(Qt::BlankCursor);
}

void PresentationControls::Place(const PresentationLayout& layout) {
    // A screen height of 1080 gives 75.6, rounded to 76; a height of 600 gives 42, which the
    // minimum raises to 48.
    const int side = std::max(kLeastButtonSide, static_cast<int>(std::lround(kButtonShare * layout.height)));
    const int margin = layout.margin;
    for (const Half half : {Half::kUpper, Half::kLower}) {
        const QRect region = HalfRect(layout, half);
        const PresentedHalf& presented = half == Half::kUpper ? layout.upper : layout.lower;
        const int top = presented.roomTop + presented.roomHeight / 2 - side / 2;
        StepButton(half, -1)->setGeometry(region.left() + margin, top, side, side);
        // QRect::right() is the last column inside, hence the + 1: for a region of columns 0 to
        // 1919, margin 20 and side 76, the button starts at 1824 and leaves 20 columns free.
        StepButton(half, 1)->setGeometry(region.right() + 1 - margin - side, top, side, side);
    }
    close_->setGeometry(layout.width - margin - side, margin, side, side);
}

void PresentationControls::Show() {
    for (QAbstractButton* button : {previousUpper_, nextUpper_, previousLower_, nextLower_, close_})
        button->show();
    view_.unsetCursor();
    // Starting a running QTimer restarts it, so the full wait counts from the latest input.
    hideTimer_.start();
}

void PresentationControls::Hide() {
    hideTimer_.stop();
    for (QAbstractButton* button : {previousUpper_, nextUpper_, previousLower_, nextLower_, close_})
        button->hide();
    view_.setCursor(Qt::BlankCursor);
}

// The buttons are shown and hidden together, so one answers for all; isVisible is also false while
// the view itself is hidden.
bool PresentationControls::Shown() const { return close_->isVisible(); }

void PresentationControls::HideUnlessPointedAt() {
    // A pointer resting on a button keeps them all.
    for (QAbstractButton* button : {previousUpper_, nextUpper_, previousLower_, nextLower_, close_}) {
        if (button->underMouse()) {
            // The timer has already fired, so without this restart the buttons would stay up after
            // the pointer left.
            hideTimer_.start();
            return;
        }
    }
    Hide();
}

// Only the sign of steps counts; zero yields the arrow to the next compound.
QAbstractButton* PresentationControls::StepButton(Half half, int steps) const {
    if (half == Half::kUpper) return steps < 0 ? previousUpper_ : nextUpper_;
    return steps < 0 ? previousLower_ : nextLower_;
}

// Whatever lies outside the upper rectangle counts as lower, including the border itself and
// points off the sheet.
Half HalfAt(const PresentationLayout& layout, QPoint point) {
    return HalfRect(layout, Half::kUpper).contains(point) ? Half::kUpper : Half::kLower;
}

}  // namespace molvana
