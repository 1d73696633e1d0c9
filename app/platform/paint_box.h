// A paint box: a drawing area whose paint event calls OnPaint. During that
// event the handler draws onto the area itself (DrawInPlace) or copies a
// finished picture onto it (Draw); a copy made at any other time (a click
// handler) reaches the screen at once, without calling OnPaint again.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <functional>

namespace molvana {

class QtCanvas;

class PaintBox : public QWidget {
public:
    explicit PaintBox(QWidget* parent);

    // Must not throw: the window runs its handlers through the application.
    std::function<void()> OnPaint;

    void Draw(int x, int y, const QImage& picture);

    // During the first paint event, where a picture's device pixels would
    // land on whole device pixels of the window: whitens the area and lets
    // `draw` paint onto it directly, with the area's size in logical pixels,
    // which gives the pixels a copied picture would without making one, so
    // the window opens without an off-screen bitmap. Returns false, drawing
    // nothing, anywhere else and at every later paint; the caller then copies
    // a picture, whose labels and rings the canvas can copy from earlier
    // paints instead of drawing them again. Should `draw` throw, the area is
    // left white.
    bool DrawInPlace(const std::function<void(QtCanvas&)>& draw);

    // How many pictures have reached the paint box so far.
    int CopiesShown() const { return copiesShown_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool painting_ = false;  // set while OnPaint runs in the paint event
    bool drawnInPlace_ = false;
    const QImage* pending_ = nullptr;
    QPoint pendingAt_;
    int copiesShown_ = 0;
};

}  // namespace molvana
