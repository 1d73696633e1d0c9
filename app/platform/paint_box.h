// A paint box: a drawing area whose paint event calls OnPaint, and onto
// which a handler copies a finished picture. A copy made during the paint
// event goes into that paint; a copy made at any other time (a click
// handler) reaches the screen at once, without calling OnPaint again.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <functional>

class QPainter;

namespace molvana {

class PaintBox : public QWidget {
public:
    explicit PaintBox(QWidget* parent);

    // Must not throw: the window runs its handlers through the application.
    std::function<void()> OnPaint;

    void Draw(int x, int y, const QImage& picture);

    // How many pictures have reached the paint box so far.
    int CopiesShown() const { return copiesShown_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPainter* painter_ = nullptr;  // set while the paint event runs
    const QImage* pending_ = nullptr;
    QPoint pendingAt_;
    int copiesShown_ = 0;
};

}  // namespace molvana
