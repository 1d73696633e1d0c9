/*
 * Lets a typed compound take the place of a list's choice in that list's pane. A key or menu entry
 * opens the field, Enter reads its text into drawn_ and asks for a repaint, and the painting then
 * asks OwnCompounds::Drawn for each list, falling back on the selected row when it gets nothing.
 * So drawn_ is what ties a field to the picture, and a change to it shows only with the next
 * paint.
 */
#include "app/own_compound_field.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "app/accessibility.h"
#include "app/form1.h"
#include "app/platform/application.h"
#include "app/platform/list_box.h"
#include "app/window_text.h"
#include "core/catalogue/typed_compound.h"
#include "qt/fonts.h"

namespace molvana {

namespace {

const QColor kFaultColour{160, 0, 0};

// The window's catalogue, the pairs of its hidden list.
std::vector<Compound> CatalogueOf(const TForm1& form) {
    const std::vector<std::string>& items = form.CatalogueList()->Items();
    std::vector<Compound> compounds;
    compounds.reserve(items.size() / 2);
    // Testing line + 1 leaves out a last line without a partner: five lines give the pairs 0-1 and
    // 2-3. An empty list gives none.
    for (size_t line = 0; line + 1 < items.size(); line += 2) compounds.push_back({items[line], items[line + 1]});
    return compounds;
}

// The place in `text` (UTF-16, as the field counts) of the character
// `characters` counts from its start (the core counts whole characters).
qsizetype Utf16Index(const QString& text, size_t characters) {
    // A character beyond the 16-bit range takes two units: in a text of a letter, such a character
    // and a letter, two characters end at index 3. A count past the end stops at the text's size.
    qsizetype index = 0;
    for (size_t counted = 0; counted < characters && index < text.size(); ++counted)
        index += text[index].isHighSurrogate() && index + 1 < text.size() ? 2 : 1;
    return index;
}

// Both the menu entries and the key filter use these, so a changed key stays the same in both.
const QKeySequence kUpperFieldKey(Qt::CTRL | Qt::Key_E);
const QKeySequence kLowerFieldKey(Qt::CTRL | Qt::SHIFT | Qt::Key_E);

bool IsFieldKey(const QKeyEvent& event) {
    const QKeySequence pressed(event.keyCombination());
    return pressed == kUpperFieldKey || pressed == kLowerFieldKey;
}

}  // namespace

OwnCompoundField::OwnCompoundField(TForm1& form, ListBox& list, MessageId accessibleName)
    : QFrame(&form), form_(form), list_(list) {
    setObjectName(QStringLiteral("ownCompoundField"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setAccessibleName(WindowText(accessibleName));

    auto* title = new QLabel(WindowText(MessageId::kOwnCompoundTitle), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    field_ = new QLineEdit(this);
    field_->setPlaceholderText(WindowText(MessageId::kOwnCompoundPlaceholder));
    field_->setAccessibleName(WindowText(accessibleName));
    field_->setMaxLength(static_cast<int>(kMaxTypedChars));
    title->setBuddy(field_);
    fault_ = new QLabel(this);
    fault_->setWordWrap(true);
    QPalette palette = fault_->palette();
    palette.setColor(QPalette::WindowText, kFaultColour);
    fault_->setPalette(palette);
    fault_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 3, 4, 4);
    layout->setSpacing(3);
    layout->addWidget(title);
    layout->addWidget(field_);
    layout->addWidget(fault_);
    hide();

    // The filter sees Enter, Escape and the field keys before the line edit does.
    field_->installEventFilter(this);
    // textEdited comes only from the user's editing, not from setText, so the first change after a
    // fault clears it.
    connect(field_, &QLineEdit::textEdited, this, [this] { HideFault(); });
}

void OwnCompoundField::Open() {
    // The list lies inside nested panels but the field is a child of the window, so the list's
    // corner is converted to the window's coordinates.
    move(list_.mapTo(&form_, QPoint(0, 0)));
    FitHeight();
    raise();
    show();
    field_->setFocus(Qt::ShortcutFocusReason);
    field_->selectAll();
}

void OwnCompoundField::Draw() {
    // The text without blanks around it, as the pane will name it.
    const QString text = field_->text().trimmed();
    // The fault's position counts in the trimmed text, so the field must hold the same text or the
    // selection would be shifted by the leading blanks.
    if (text != field_->text()) field_->setText(text);
    const TypedCompound read = ReadTypedCompound(text.toStdString(), Language::kGerman, CatalogueOf(form_));
    if (!read.Drawn()) {
        // drawn_ is left alone, so the pane goes on showing what it showed before the faulty
        // input.
        ShowFault(QString::fromStdString(read.fault), text, read.faultStart, read.faultLength);
        return;
    }
    HideFault();
    drawn_ = read.compound;
    Redraw();
}

void OwnCompoundField::Close() {
    hide();
    // Hiding a widget that has the focus passes it on along the tab order, so the list is given it
    // afterwards.
    list_.setFocus(Qt::OtherFocusReason);
    // With nothing drawn the pane shows the list's choice already and needs no repaint.
    if (!drawn_) return;
    drawn_.reset();
    Redraw();
}

// Asks for no repaint, unlike Close: the window's click handler paints right after this call, and
// drawn_ must be empty by then or the typed compound would appear again.
void OwnCompoundField::GiveWayToList() {
    hide();
    drawn_.reset();
    DescribeDrawing(form_);
}

void OwnCompoundField::ShowFault(const QString& message, const QString& text, size_t start, size_t length) {
    fault_->setText(message);
    fault_->show();
    field_->setAccessibleDescription(message);  // what a screen reader says of the field
    FitHeight();
    if (length == 0) return;
    const qsizetype from = Utf16Index(text, start);
    // setSelection wants a start and a length in UTF-16 units, so both ends are converted and
    // subtracted; converting the length alone would go wrong with characters of two units.
    field_->setSelection(static_cast<int>(from), static_cast<int>(Utf16Index(text, start + length) - from));
}

void OwnCompoundField::HideFault() {
    // isHidden tells whether the label itself was hidden, whatever the state of the field around
    // it. Without a fault, typing costs no new layout.
    if (fault_->isHidden()) return;
    fault_->hide();
    field_->setAccessibleDescription({});
    FitHeight();
}

// As wide as the list; as high as the title, the field and the fault's
// lines need.
void OwnCompoundField::FitHeight() {
    // The fault's text wraps, so its height depends on the width. The layout is activated first so
    // that a label just shown or hidden is counted.
    const int width = list_.width();
    layout()->activate();
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : sizeHint().height();
    resize(width, height);
}

// update() only queues the paint, which reads drawn_ later; callers set or clear it first.
void OwnCompoundField::Redraw() {
    form_.DrawingArea()->update();
    DescribeDrawing(form_);
}

bool OwnCompoundField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && event->type() == QEvent::ShortcutOverride && IsFieldKey(*static_cast<QKeyEvent*>(event))) {
        // The line edit would take these keys for moving its caret to the end
        // of the line; here they open a field, as everywhere in the window.
        event->ignore();
        // Left unaccepted, the event lets the window's shortcut fire; returning true keeps the
        // line edit from seeing and claiming the key.
        return true;
    }
    if (watched != field_ || event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Escape: Close(); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: Draw(); return true;
        // Other keys go on to the line edit for normal typing.
        default: return false;
    }
}

OwnCompounds::OwnCompounds(TForm1& form, QMenu& menu, Application& application) : QObject(&form), form_(form) {
    menu.addSeparator();
    upperAction_ = AddEntry(menu, application, MessageId::kOwnCompoundUpperMenu, kUpperFieldKey, /*upper=*/true);
    lowerAction_ = AddEntry(menu, application, MessageId::kOwnCompoundLowerMenu, kLowerFieldKey, /*upper=*/false);
}

QAction* OwnCompounds::AddEntry(QMenu& menu, Application& application, MessageId text, const QKeySequence& keys,
                                bool upper) {
    auto* action = new QAction(WindowText(text), &form_);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // The application is captured by reference and must live as long as the entry can be
    // triggered.
    QObject::connect(action, &QAction::triggered, this, [this, &application, upper] {
        application.RunHandler([this, upper] { FieldOver(upper ? *form_.UpperList() : *form_.LowerList())->Open(); });
    });
    // Added to the window as well as the menu, the action answers its key while the menu is
    // closed.
    form_.addAction(action);
    menu.addAction(action);
    return action;
}

OwnCompoundField* OwnCompounds::FieldOver(const ListBox& list) {
    const bool upper = &list == form_.UpperList();
    // A reference to the member, so that the new field is remembered and later calls return the
    // same one with its text. The window owns it as its Qt parent.
    OwnCompoundField*& field = upper ? upper_ : lower_;
    if (field == nullptr) {
        field = new OwnCompoundField(form_, upper ? *form_.UpperList() : *form_.LowerList(),
                                     upper ? MessageId::kOwnCompoundUpperName : MessageId::kOwnCompoundLowerName);
    }
    return field;
}

// Painting asks this each time, so it makes no field: one never opened simply has nothing to show.
// A list other than the upper one counts as the lower.
std::optional<Compound> OwnCompounds::Drawn(const ListBox& list) const {
    const OwnCompoundField* field = &list == form_.UpperList() ? upper_ : lower_;
    return field != nullptr ? field->Drawn() : std::nullopt;
}

void OwnCompounds::ListChose(const ListBox& list) {
    OwnCompoundField* field = &list == form_.UpperList() ? upper_ : lower_;
    if (field != nullptr) field->GiveWayToList();
}

}  // namespace molvana
