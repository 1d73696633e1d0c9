// "Präsentation": the drawing area for a projector. A full-screen window on
// the main window's screen shows the presentation sheet of the two selected
// compounds (core/scene/presentation_sheet.h), laid out for the screen's
// size, in vectors. Up and Down select the previous or next compound of the upper
// list, Shift+Up and Shift+Down of the lower list, stopping at the ends;
// each change is made in the window's list as a user's click would make it,
// so that Escape or F11 go back to a window that already shows the same two.
// A pointer or a finger does the same: the on-screen arrows
// (presentation_controls.h) or a horizontal swipe over a half step its
// compound, leftwards to the next, and the cross goes back. F9 shows the
// practice round as a class quiz (class_quiz_view.h); Escape there comes
// back here.
#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <optional>

#include "core/catalogue/pair_texts.h"
#include "app/presentation_controls.h"
#include "core/scene/pane.h"
#include "qt/qt_canvas.h"

namespace molvana {

class Application;
class ListBox;
class TForm1;

// The sheet of `pair` on the canvas of a white screen of `screen` pixels,
// in vectors, smoothed.
void PaintPresentationSheet(QtCanvas& canvas, QSize screen, const CompoundPair& pair, bool withFacts,
                            CaptionStyle caption = CaptionStyle::kFormulaString);

class PresentationView final : public QWidget {
public:
    // A window of `form`'s, deleted when closed.
    PresentationView(TForm1& form, Application& application);

    // Full screen on the screen that shows `form`, with the keyboard focus.
    void Open();

    PresentationControls& Controls() { return *controls_; }

    // The least horizontal travel of a swipe, in pixels, for a screen
    // `width` pixels wide.
    static int SwipeDistance(int width);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PresentationLayout Layout() const;
    void Step(Half half, int steps);
    void Step(ListBox& list, int steps);
    void ReturnToWindow();
    void OpenClassQuizOfKeptRound();
    // Tells assistive technology which compounds the sheet shows.
    void Describe();

    TForm1& form_;
    Application& application_;
    PresentationControls* controls_;
    std::optional<QPoint> pressedAt_;
    // Where the pointer rested when the view opened: a move reported there
    // is the window system's, not the user's.
    QPoint pointerAtOpen_;
};

// Opens the presentation of `form`'s two compounds, or brings back the one
// that is open.
PresentationView* ShowPresentation(TForm1& form, Application& application);

}  // namespace molvana
