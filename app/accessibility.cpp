#include "app/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPlainTextEdit>

#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

#include "app/form1.h"
#include "app/own_compound_field.h"
#include "core/catalogue/pair_texts.h"
#include "app/window_text.h"

namespace molvana {

namespace {

// Panels that only arrange other controls, filling the window one inside
// the other; a screen reader would meet them as empty, unnamed containers.
constexpr const char* kArrangesOnlyProperty = "molvanaArrangesOnly";
// The window and its panels, whose children a reader meets as described
// below; the inner parts of Qt's own controls keep Qt's interfaces.
constexpr const char* kWindowPartProperty = "molvanaWindowPart";

bool ArrangesOnly(const QWidget* widget) { return widget->property(kArrangesOnlyProperty).toBool(); }

// The children a reader meets: shown ones, with arranging panels replaced by
// what they hold.
void AppendExposedChildren(const QWidget* widget, std::vector<QWidget*>& exposed) {
    for (QObject* object : widget->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child == nullptr || child->isWindow() || child->isHidden()) continue;
        if (ArrangesOnly(child)) {
            AppendExposedChildren(child, exposed);
        } else {
            exposed.push_back(child);
        }
    }
}

// A plain part of the window: the window itself, a panel or the drawing area.
class WindowPartAccessible : public QAccessibleWidget {
public:
    WindowPartAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return static_cast<int>(Children().size()); }

    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> children = Children();
        if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(children[static_cast<size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) return -1;
        const std::vector<QWidget*> children = Children();
        for (size_t i = 0; i < children.size(); ++i) {
            if (children[i] == child->object()) return static_cast<int>(i);
        }
        return -1;
    }

    QAccessibleInterface* parent() const override {
        if (widget()->isWindow()) return QAccessibleWidget::parent();
        QWidget* parent = widget()->parentWidget();
        while (parent != nullptr && ArrangesOnly(parent)) parent = parent->parentWidget();
        return parent != nullptr ? QAccessible::queryAccessibleInterface(parent) : QAccessibleWidget::parent();
    }

private:
    // In reading order, top to bottom, then left to right: the lists and
    // notes on the left come before the drawing area beside them.
    std::vector<QWidget*> Children() const {
        std::vector<QWidget*> children;
        AppendExposedChildren(widget(), children);
        std::stable_sort(children.begin(), children.end(), [this](const QWidget* a, const QWidget* b) {
            const QPoint atA = a->mapTo(widget(), QPoint(0, 0));
            const QPoint atB = b->mapTo(widget(), QPoint(0, 0));
            return atA.y() != atB.y() ? atA.y() < atB.y() : atA.x() < atB.x();
        });
        return children;
    }
};

QAccessibleInterface* WindowPartFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || object == nullptr || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (dynamic_cast<PaintBox*>(widget) != nullptr) return new WindowPartAccessible(widget, QAccessible::Graphic);
    if (!widget->property(kWindowPartProperty).toBool()) return nullptr;
    return new WindowPartAccessible(widget, widget->isWindow() ? QAccessible::Window : QAccessible::Grouping);
}

// The compound a list's pane shows: the user's own where one is drawn, else
// the list's selection; none without a selection, the name alone when the
// catalogue list is broken (the window reports that when it paints).
std::optional<Compound> SelectedCompound(const TForm1& form, const ListBox& list) {
    if (form.OwnCompoundFields() != nullptr) {
        if (std::optional<Compound> own = form.OwnCompoundFields()->Drawn(list)) return own;
    }
    const int index = list.ItemIndex();
    if (index < 0 || index >= list.Count()) return std::nullopt;
    try {
        return form.CatalogueCompound(form.ShownRow(list));
    } catch (const std::exception&) {
        return Compound{{}, list.Item(index)};
    }
}

}  // namespace

// Setting the description sends the change event that a screen reader
// listens for.
void DescribeDrawing(TForm1& form) {
    form.DrawingArea()->setAccessibleDescription(QString::fromStdString(DrawingDescription(form)));
}

std::string DrawingDescription(TForm1& form) {
    const std::optional<Compound> upper = SelectedCompound(form, *form.UpperList());
    const std::optional<Compound> lower = SelectedCompound(form, *form.LowerList());
    return DrawingDescription(upper ? &*upper : nullptr, lower ? &*lower : nullptr);
}

void MakeAccessible(TForm1& form) {
    static const bool installed = [] {
        QAccessible::installFactory(WindowPartFactory);
        return true;
    }();
    (void)installed;

    for (QWidget* part : {static_cast<QWidget*>(&form), form.ListPanel(), form.OuterPanel(), form.MiddlePanel(), form.InnerPanel()}) {
        part->setProperty(kWindowPartProperty, true);
    }
    for (QWidget* panel : {form.OuterPanel(), form.MiddlePanel(), form.InnerPanel()}) panel->setProperty(kArrangesOnlyProperty, true);
    form.ListPanel()->setAccessibleName(WindowText(MessageId::kListsName));

    form.UpperList()->setAccessibleName(WindowText(MessageId::kUpperListName));
    form.LowerList()->setAccessibleName(WindowText(MessageId::kLowerListName));
    form.UpperHeading()->setBuddy(form.UpperList());
    form.LowerHeading()->setBuddy(form.LowerList());
    form.Notes()->setAccessibleName(WindowText(MessageId::kNotesName));
    form.DrawingArea()->setAccessibleName(WindowText(MessageId::kDrawingName));

    for (ListBox* list : {form.UpperList(), form.LowerList()}) {
        QObject::connect(list, &QListWidget::itemSelectionChanged, form.DrawingArea(),
                         [&form] { DescribeDrawing(form); });
    }
    DescribeDrawing(form);
}

}  // namespace molvana
