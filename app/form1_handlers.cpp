// The window's event handlers: showing fills the lists, painting and a
// change of selection draw both structure panes.
#include "app/form1.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include <vector>

#include "app/accessibility.h"
#include "app/caption_switch.h"
#include "app/fact_sheet.h"
#include "app/own_compound_field.h"
#include "app/search_popup.h"
#include "core/scene/scene.h"
#include "qt/qt_canvas.h"

namespace molvana {

void TForm1::WireEvents() {
    PaintBox1->OnPaint = [this] {
        application_.RunHandler([this] { PaintBox1Paint(PaintBox1); });
        if (catalogueRowsQueued_) return;
        catalogueRowsQueued_ = true;
        QTimer::singleShot(0, ListBox1, [list = ListBox1] { list->FillView(); });
    };
    // A choice in a list takes its pane back from a compound of the user's own.
    for (ListBox* list : {Listbox3, ListBox2}) {
        list->OnClick = [this, list] {
            application_.RunHandler([this, list] {
                if (ownCompounds_ != nullptr) ownCompounds_->ListChose(*list);
                PaintBox1Paint(list);
            });
        };
    }
    InstallSearch(*this);
    MakeAccessible(*this);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;  // restored from the task bar
    application_.RunHandler([this] { FormShow(this); });
    if (!centred_) CentreOnScreen();
}

void TForm1::CentreOnScreen() {
    centred_ = true;
    const QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect available = screen->availableGeometry();
    move(available.x() + (available.width() - width()) / 2, available.y() + (available.height() - height()) / 2);
}

void TForm1::FormShow(QObject*) {
    // The count is read anew after every pair; a missing name line raises the
    // list's index error and ends the filling there, with the names before it
    // in both lists. Each name carries its catalogue row into both lists.
    std::vector<ListBox::TaggedItem> names;
    // Both lists hold the same names in the same order: sorted once.
    const auto addNames = [&] { ListBox::AddAllTo({Listbox3, ListBox2}, names); };
    int i = 0;
    try {
        do {
            names.push_back({ListBox1->Item(i + 1), static_cast<size_t>(i / 2)});
            i += 2;
        } while (i <= ListBox1->Count() - 1);
    } catch (...) {
        addNames();
        throw;
    }
    addNames();
    Listbox3->SetItemIndex(0);
    ListBox2->SetItemIndex(1);
}

void TForm1::PaintBox1Paint(QObject*) {
    // What is shown is read before anything is drawn, so that a list's index
    // error draws nothing.
    const ShownPair shown = ShownCompounds();
    const int width = PaintBox1->width();
    const int height = PaintBox1->height();
    const auto draw = [&](QtCanvas& canvas) {
        DrawDrawingArea(canvas, shown.upper.formula, shown.lower.formula, width, height, factSheet_->Shown(),
                        shown.upper.name, shown.lower.name, captionSwitch_->Style());
    };
    // The first paint draws onto the window's own pixels; every later paint,
    // a change of selection, or a screen whose pixels a copy would fall
    // between, draws off-screen and copies.
    if (PaintBox1->DrawInPlace(draw)) return;
    Bitmap bitmap(width, height, PaintBox1->devicePixelRatioF());
    draw(bitmap.Canvas());
    PaintBox1->Draw(0, 0, bitmap.Image());
}

}  // namespace molvana
