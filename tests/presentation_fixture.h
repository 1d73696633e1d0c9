// The projector view's tests on a 1920 x 1080 screen beside a second one
// (presentation_test_main.cpp): the screens, pixel tests, and a window whose
// presentation the tests open, step through and leave.
#pragma once

#include <QApplication>
#include <QImage>
#include <QScreen>

#include <optional>

#include "ink.h"
#include "app/presentation_view.h"
#include "window_fixture.h"

namespace molvana::testing {

inline const QRect kBeamer(0, 0, 1920, 1080);
inline const QRect kSecondScreen(1920, 0, 1280, 1024);

inline bool IsBlue(QRgb pixel) { return qBlue(pixel) > 200 && qRed(pixel) < 60 && qGreen(pixel) < 60; }
// Letters are black, smoothed to greys; the blue strokes never are grey.
inline bool IsLetterInk(QRgb pixel) { return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) && qRed(pixel) < 160; }

inline QImage Rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The sheet as the view should show it for two compounds.
inline QImage ExpectedSheet(QSize screen, const ShownPair& pair, bool withFacts = false) {
    QImage image(screen, QImage::Format_RGB32);
    image.fill(Qt::white);
    QtCanvas canvas(&image);
    PaintPresentationSheet(canvas, screen, pair, withFacts);
    canvas.End();
    return image;
}

struct PresentationWindow {
    WindowFixture fixture;
    TForm1& form = fixture.form();

    PresentationWindow() {
        fixture.ShowAndWait();
        form.activateWindow();
        (void)QTest::qWaitForWindowActive(&form);
    }

    PresentationView* View() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* view = dynamic_cast<PresentationView*>(window)) return view;
        }
        return nullptr;
    }

    void Select(ListBox& list, const char* utf8Name) {
        const QList<QListWidgetItem*> found = list.findItems(QString::fromUtf8(utf8Name), Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << utf8Name;
        list.SelectAsClicked(list.row(found.front()));
    }

    // Opens the view by F11 in the window and waits for it.
    PresentationView* Open(QWidget* focus = nullptr) {
        (void)QTest::qWaitForWindowActive(&form);
        QTest::keyClick(focus != nullptr ? focus : QApplication::focusWidget(), Qt::Key_F11);
        PresentationView* view = View();
        if (view != nullptr) (void)QTest::qWaitForWindowExposed(view);
        QCoreApplication::processEvents();
        return view;
    }

    QImage Shown() { return Rgb32(View()->grab().toImage()); }

    void Press(QKeyCombination key) { QTest::keyClick(View(), key.key(), key.keyboardModifiers()); }
};

}  // namespace molvana::testing
