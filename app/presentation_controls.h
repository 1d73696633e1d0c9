// The Präsentation's controls for a pointer and a touch screen: for each
// compound an arrow to the previous and one to the next, and a button back
// to the window. They lie over the sheet, drawn by the view alone (the
// sheet itself, as the exporter draws it, has none), show when the pointer
// moves or a finger touches the screen, and hide after kHideAfter without
// such input, the pointer with them, so that the projected picture is clean.
#pragma once

#include <QAbstractButton>
#include <QTimer>

#include <chrono>
#include <functional>

#include "core/scene/presentation_sheet.h"

namespace molvana {

enum class ControlShape { kPrevious, kNext, kClose };

// A round, half-transparent button with a white arrow or cross, large
// enough for a finger; it takes no keyboard focus from the view.
class ControlButton final : public QAbstractButton {
public:
    ControlButton(ControlShape shape, const QString& accessibleName, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ControlShape shape_;
};

enum class Half { kUpper, kLower };

class PresentationControls final : public QObject {
public:
    static constexpr std::chrono::milliseconds kHideAfter{3000};
    // The least side of a button, in pixels, and its share of the screen's height.
    static constexpr int kLeastButtonSide = 48;
    static constexpr double kButtonShare = 0.07;

    // Buttons on `view`, hidden; `step` steps a half's compound by -1 or 1,
    // `close` returns to the window.
    PresentationControls(QWidget& view, std::function<void(Half, int)> step, std::function<void()> close);

    // Puts the buttons where `layout` has its halves.
    void Place(const PresentationLayout& layout);

    // Shows the buttons and starts the wait before they hide anew.
    void Show();
    void Hide();
    bool Shown() const;

    QAbstractButton* StepButton(Half half, int steps) const;
    QAbstractButton* CloseButton() const { return close_; }

private:
    void HideUnlessPointedAt();

    QWidget& view_;
    ControlButton* previousUpper_;
    ControlButton* nextUpper_;
    ControlButton* previousLower_;
    ControlButton* nextLower_;
    ControlButton* close_;
    QTimer hideTimer_;
};

// The half of the sheet `layout` that holds `point`.
Half HalfAt(const PresentationLayout& layout, QPoint point);

}  // namespace molvana
