// The window's event handlers: showing fills the lists, painting and a
// change of selection draw both structure panes.
#include "app/form1.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

#include "app/accessibility.h"
#include "app/caption_switch.h"
#include "app/fact_sheet.h"
#include "app/own_compound_field.h"
#include "app/search_popup.h"
#include "core/scene/scene.h"
#include "qt/qt_canvas.h"

namespace molvana {

void TForm1::WireEvents() {
    PaintBox1->OnPaint = [this] { application_.RunHandler([this] { PaintBox1Paint(PaintBox1); }); };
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
    // list's index error and ends the filling there. Each name carries its
    // catalogue row into both lists.
    int i = 0;
    do {
        const std::string& name = ListBox1->Item(i + 1);
        const auto row = static_cast<size_t>(i / 2);
        Listbox3->Add(name, row);
        ListBox2->Add(name, row);
        i += 2;
    } while (i <= ListBox1->Count() - 1);
    Listbox3->SetItemIndex(0);
    ListBox2->SetItemIndex(1);
}

void TForm1::PaintBox1Paint(QObject*) {
    Bitmap bitmap(PaintBox1->width(), PaintBox1->height(), PaintBox1->devicePixelRatioF());
    const ShownPair shown = ShownCompounds();
    DrawDrawingArea(bitmap.Canvas(), shown.upper.formula, shown.lower.formula, bitmap.Width(), bitmap.Height(),
                    factSheet_->Shown(), shown.upper.name, shown.lower.name, captionSwitch_->Style());
    PaintBox1->Draw(0, 0, bitmap.Image());
}

}  // namespace molvana
