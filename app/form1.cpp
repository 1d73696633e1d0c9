// The window and its controls: positions, sizes, colours, fonts and texts.
#include "app/form1.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>

#include <algorithm>
#include <utility>

#include "app/caption_switch.h"
#include "app/fact_sheet.h"
#include "app/own_compound_field.h"
#include "app/picture_menu.h"
#include "app/practice_entry.h"
#include "app/platform/memo.h"
#include "qt/fonts.h"
#include "app/star_icon.h"
#include "app/window_text.h"

namespace molvana {

namespace {

const QColor kWhite{255, 255, 255};
const QColor kLightGrey{240, 240, 240};  // 15790320, $F0F0F0
const QColor kNavy{0, 0, 128};
const QString kVerdana = QStringLiteral("Verdana");
constexpr int kListItemHeight = 14;

void SetColours(QWidget* widget, QColor background, QColor text = kWindowTextColor) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QWidget* MakePanel(QWidget* parent, QRect geometry, QColor colour) {
    auto* panel = new QWidget(parent);
    panel->setGeometry(geometry);
    SetColours(panel, colour);
    return panel;
}

QLabel* MakeCaptionLabel(QWidget* parent, QRect geometry) {
    auto* label = new QLabel(WindowText(MessageId::kCompoundHeading), parent);
    label->setGeometry(geometry);
    label->setFont(MakeFont(kVerdana, 12, /*bold=*/true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kNavy);
    label->setPalette(palette);
    // Like the platform's self-sizing labels: as wide as the text needs, at
    // least the 150 pixels that Verdana takes; the stand-in font runs wider.
    label->resize(std::max(geometry.width(), label->sizeHint().width()), geometry.height());
    return label;
}

// A name list: no border, the parent's colour, rows 14 pixels high, and a
// height of whole rows with a vertical scroll bar for the rest.
ListBox* MakeListBox(QWidget* parent, QRect geometry, bool sorted) {
    auto* list = new ListBox(parent);
    list->setGeometry(geometry);
    list->setFrameShape(QFrame::NoFrame);
    list->SetSorted(sorted);
    list->SetItemHeight(kListItemHeight);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SetColours(list, kLightGrey);
    return list;
}

QPlainTextEdit* MakeNotes(QWidget* parent, QRect geometry) {
    auto* memo = new Memo(parent);
    memo->setGeometry(geometry);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setTabChangesFocus(true);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setFont(MakeFont(kVerdana, 12));
    SetColours(memo, kLightGrey);
    memo->setPlainText(WindowText(MessageId::kNotes));
    return memo;
}

}  // namespace

TForm1::TForm1(Application& application, std::vector<std::string> catalogueLines)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      application_(application) {
    setWindowTitle(QStringLiteral("Molvana"));
    // The program has given the application the icon already; drawing it
    // again would cost the start-up.
    const QIcon applicationIcon = QGuiApplication::windowIcon();
    setWindowIcon(applicationIcon.isNull() ? StarIcon() : applicationIcon);
    setFixedSize(927, 692);
    setFont(MakeFont(QStringLiteral("MS Sans Serif"), 11));
    CreateControls(std::move(catalogueLines));
    WireEvents();
    pictureActions_ = new PictureMenu(*this, application_);
    factSheet_ = new FactSheet(*this, *pictureActions_->Menu(), application_);
    captionSwitch_ = new CaptionSwitch(*this, *pictureActions_->Menu(), application_);
    ownCompounds_ = new OwnCompounds(*this, *pictureActions_->Menu(), application_);
    practiceEntry_ = AddPracticeEntry(*this, *pictureActions_->Menu(), application_);
}

void TForm1::CreateControls(std::vector<std::string> catalogueLines) {
    Panel2 = MakePanel(this, QRect(0, 0, 927, 692), kWhite);
    Panel2->setFont(MakeFont(kVerdana, 12));
    Panel3 = MakePanel(Panel2, QRect(0, 0, 927, 692), kWhite);
    Panel4 = MakePanel(Panel3, QRect(0, 0, 927, 692), kWhite);

    PaintBox1 = new PaintBox(Panel4);
    PaintBox1->setGeometry(217, 0, 710, 692);

    Panel1 = MakePanel(Panel4, QRect(0, 0, 217, 692), kLightGrey);
    Label2 = MakeCaptionLabel(Panel1, QRect(16, 16, 150, 14));
    Listbox3 = MakeListBox(Panel1, QRect(8, 40, 201, 182), /*sorted=*/true);
    Memo1 = MakeNotes(Panel1, QRect(16, 472, 185, 161));
    ListBox1 = MakeListBox(Panel1, QRect(72, 600, 121, 97), /*sorted=*/false);
    ListBox1->hide();
    // Nothing on screen shows the hidden list's rows: they are made after the
    // first paint (WireEvents).
    ListBox1->DeferRows();
    ListBox1->AddAll(std::move(catalogueLines));
    ListBox2 = MakeListBox(Panel1, QRect(8, 272, 201, 182), /*sorted=*/true);
    Label1 = MakeCaptionLabel(Panel1, QRect(16, 248, 150, 14));

    setTabOrder(Listbox3, Memo1);
    setTabOrder(Memo1, ListBox1);
    setTabOrder(ListBox1, ListBox2);
    Listbox3->setFocus();
}

}  // namespace molvana
