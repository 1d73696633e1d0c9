// How a list box draws its rows: every row the same height; the list with
// the keyboard focus outlines its current row with a dotted focus rectangle,
// and a list without focus shows its selection in a quieter colour, so that
// one can tell which list the arrow keys move. A row whose name is cut short
// shows the whole name as a tooltip.
#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace molvana {

// The selection of a list that does not have the focus.
inline const QColor kInactiveHighlight{200, 210, 220};

class ListItemDelegate final : public QStyledItemDelegate {
public:
    ListItemDelegate(int rowHeight, QAbstractItemView* view);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Whether the row's text is wider than the room the row gives it, so
    // that the list shows it cut short.
    bool IsTextCut(const QStyleOptionViewItem& option, const QModelIndex& index) const;

private:
    int rowHeight_;
    QAbstractItemView* view_;
};

}  // namespace molvana
