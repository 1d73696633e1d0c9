/*
 * Adjusts the standard item delegate's row height, selection colours, focus outline and tooltip.
 * Painting and the cut-text test ask the view given at construction for focus, current row and
 * style. That view is also the delegate's QObject parent, so it owns the delegate.
 */
#include "app/platform/list_item_delegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace molvana {

ListItemDelegate::ListItemDelegate(int rowHeight, QAbstractItemView* view)
    : QStyledItemDelegate(view), rowHeight_(rowHeight), view_(view) {}

QSize ListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(rowHeight_);
    return size;
}

void ListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const bool listHasFocus = view_->hasFocus();
    QStyleOptionViewItem row(option);
    if (!listHasFocus) {
        // The style picks the Active or Inactive group by the window's state, not by this list's
        // focus, so both must change.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            row.palette.setColor(group, QPalette::Highlight, kInactiveHighlight);
            row.palette.setColor(group, QPalette::HighlightedText, option.palette.color(group, QPalette::Text));
        }
    }
    QStyledItemDelegate::paint(painter, row, index);
    if (!listHasFocus || index != view_->currentIndex()) return;

    // The platform's focus rectangle: dotted, one pixel inside the row, in
    // the colour of the row's text.
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    QPen dots(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text), 1, Qt::CustomDashLine);
    dots.setDashPattern({1, 1});
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(dots);
    painter->setBrush(Qt::NoBrush);
    // A one-pixel pen makes drawRect cover one pixel more than the rectangle's size: a 100 x 20
    // row is passed as 99 x 19 to keep its right and bottom dots inside.
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

bool ListItemDelegate::IsTextCut(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem row(option);
    initStyleOption(&row, index);
    const QStyle* style = view_->style();
    // The style leaves this margin on both sides of the text. With a margin of 3, a text rectangle
    // 100 wide has room for 94, so text of 95 counts as cut.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1;
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &row, view_);
    return row.fontMetrics.horizontalAdvance(row.text) > textRect.width() - 2 * margin;
}

bool ListItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid()) {
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    if (IsTextCut(option, index)) {
        QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(), view->viewport(), option.rect);
    } else {
        // Takes away a tooltip still open from another row.
        QToolTip::hideText();
    }
    return true;
}

}  // namespace molvana
