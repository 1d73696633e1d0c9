// The class quiz laid out for its screen: the sizes of its texts, the
// frames of its choices, the structures drawn as large as their room allows.
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QTextDocumentFragment>
#include <algorithm>
#include <cmath>

#include "app/class_quiz_view.h"
#include "app/practice_pictures.h"
#include "core/catalogue/catalogue.h"
#include "qt/fonts.h"

namespace molvana {

namespace {

// A structure grows at most this much over a pane's size: a small
// molecule's letters stay below a tenth of a 1080-pixel screen.
constexpr double kLargestScale = 4.0;

// Room between two structures of a pair, at scale 1.
constexpr int kPairGap = 40;

// The frame of a choice: before the answer shows, and after it, the right
// choice's and every other's.
enum class Frame { kOpen, kRight, kOther };

QString FrameStyle(Frame frame, int padding, bool structure) {
    const QString style = QStringLiteral("QLabel { border: %1px solid %2; background: %3; padding: %4px; color: %5; }");
    switch (frame) {
        case Frame::kOpen: return style.arg(3).arg("#c8c8c8", "white").arg(padding).arg("black");
        case Frame::kRight:
            return style.arg(8).arg("#1b7f2a", structure ? "white" : "#e6f4ea").arg(padding).arg("#1b7f2a");
        case Frame::kOther: break;
    }
    return style.arg(3).arg("#e0e0e0", "white").arg(padding).arg("#909090");
}

// The text sizes, in pixels, for a screen `height` pixels high.
struct Sizes {
    explicit Sizes(int height)
        : margin(std::max(16, height / 30)),
          progress(std::max(12, height / 45)),
          prompt(std::max(18, height / 17)),
          choice(std::max(18, height / 15)),
          answer(std::max(18, height / 14)),
          why(std::max(14, height / 30)) {}
    int margin, progress, prompt, choice, answer, why;
};

QFont FontOfPixels(int pixels, bool bold) { return MakeFont(QStringLiteral("Verdana"), pixels, bold); }
QPixmap PixmapFor(QImage image, qreal devicePixelRatio) {
    image.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(image);
}

// The structures a question shows, drawn alone at one scale, as large as
// `room` allows: one, or a pair one above the other (the prompt says
// "oben" and "unten"). A null image when it shows none.
QImage ShownStructures(const quiz::Question& question, QSize room, qreal ratio) {
    if (question.shown.size() == 1) {
        const double scale = CommonScale({StructureSize(question.shown[0])}, room, kLargestScale);
        return StructurePicture(question.shown[0], scale * ratio);
    }
    if (question.shown.size() != 2) return {};
    const QSize upperSize = StructureSize(question.shown[0]);
    const QSize lowerSize = StructureSize(question.shown[1]);
    const QSize whole(std::max(upperSize.width(), lowerSize.width()),
                      upperSize.height() + kPairGap + lowerSize.height());
    const double scale = CommonScale({whole}, room, kLargestScale) * ratio;
    QImage image(static_cast<int>(std::ceil(whole.width() * scale)),
                 static_cast<int>(std::ceil(whole.height() * scale)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QImage upper = StructurePicture(question.shown[0], scale);
    const QImage lower = StructurePicture(question.shown[1], scale);
    painter.drawImage((image.width() - upper.width()) / 2, 0, upper);
    painter.drawImage((image.width() - lower.width()) / 2, image.height() - lower.height(), lower);
    return image;
}

// The largest text size, at most `largest` pixels, at which each choice's
// line fits `width`.
int ChoiceTextPixels(const std::vector<QLabel*>& cells, int width, int largest) {
    int pixels = largest;
    for (QLabel* cell : cells) {
        const QString line = QTextDocumentFragment::fromHtml(cell->text()).toPlainText();
        while (pixels > 12 && QFontMetrics(FontOfPixels(pixels, false)).horizontalAdvance(line) > width) pixels -= 2;
    }
    return pixels;
}

}  // namespace

// Everything laid out for the view's size: the prompt on top, the answer
// and why at the bottom (their room kept while they are hidden, so that
// nothing moves when they show), the structures and choices between.
void ClassQuizView::Place() {
    const Sizes sizes(height());
    const quiz::Question& question = CurrentQuestion();
    progress_->setFont(FontOfPixels(sizes.progress, false));
    prompt_->setFont(FontOfPixels(sizes.prompt, true));
    answer_->setFont(FontOfPixels(sizes.answer, true));
    why_->setFont(FontOfPixels(sizes.why, false));

    const QRect area = rect().adjusted(sizes.margin, sizes.margin, -sizes.margin, -sizes.margin);
    const int gap = sizes.margin / 2;
    int top = area.top();
    const int progressHeight = progress_->heightForWidth(area.width());
    progress_->setGeometry(area.left(), top, area.width(), progressHeight);
    top += progressHeight + gap;
    const int promptHeight = prompt_->heightForWidth(area.width());
    prompt_->setGeometry(area.left(), top, area.width(), promptHeight);
    top += promptHeight + gap;

    int bottom = area.bottom() + 1;
    const int whyHeight = why_->heightForWidth(area.width());
    why_->setGeometry(area.left(), bottom - whyHeight, area.width(), whyHeight);
    bottom -= whyHeight + gap;
    if (question.choices.empty()) {
        const int answerHeight = answer_->heightForWidth(area.width());
        answer_->setGeometry(area.left(), bottom - answerHeight, area.width(), answerHeight);
        bottom -= answerHeight + gap;
    }
    QRect room(area.left(), top, area.width(), std::max(0, bottom - top));

    if (question.kind == quiz::Kind::kStructure) {
        picture_->hide();
        PlaceChoices(room, 2);
        return;
    }
    if (!question.choices.empty()) {
        // On a wide screen the choices stand in a column right of the
        // structures, which keep the whole height; on a tall one below them.
        const bool beside = width() > height();
        const int columns = beside ? 1 : 2;
        const int rows = static_cast<int>((question.choices.size() + columns - 1) / columns);
        const int columnWidth = beside ? room.width() * 9 / 20 : (room.width() - gap) / 2;
        choicePixels_ = ChoiceTextPixels(choices_, columnWidth - 2 * (sizes.margin / 3) - 56, sizes.choice);
        const int gridHeight = std::min(rows * choicePixels_ * 2 + (rows - 1) * gap, room.height());
        if (beside) {
            PlaceChoices(QRect(room.right() + 1 - columnWidth, room.top() + (room.height() - gridHeight) / 2,
                               columnWidth, gridHeight),
                         columns);
            room.setRight(room.right() - columnWidth - gap);
        } else {
            PlaceChoices(QRect(room.left(), room.bottom() + 1 - gridHeight, room.width(), gridHeight), columns);
            room.setBottom(room.bottom() - gridHeight - gap);
        }
    }
    const qreal ratio = devicePixelRatioF();
    const QImage picture = ShownStructures(question, room.size(), ratio);
    picture_->setVisible(!picture.isNull());
    if (picture.isNull()) return;
    picture_->setPixmap(PixmapFor(picture, ratio));
    picture_->setGeometry(room);
}

// The choices in `columns` columns, filled row by row; four structures
// drawn at one scale, the largest at which each fits its cell.
void ClassQuizView::PlaceChoices(QRect room, int columns) {
    const Sizes sizes(height());
    const quiz::Question& question = CurrentQuestion();
    const int gap = sizes.margin / 2;
    const int rows = static_cast<int>((choices_.size() + columns - 1) / columns);
    if (rows == 0) return;
    const int cellWidth = (room.width() - (columns - 1) * gap) / columns;
    const int cellHeight = (room.height() - (rows - 1) * gap) / rows;
    const int padding = sizes.margin / 3;
    const bool structures = question.kind == quiz::Kind::kStructure;
    // Room for the frame, its padding and the number at the upper left.
    const QSize pictureRoom(cellWidth - 2 * padding - 16 - 2 * sizes.choice, cellHeight - 2 * padding - 16);
    std::vector<QSize> natural;
    for (const quiz::Choice& choice : question.choices)
        if (structures && choice.row) natural.push_back(StructureSize(Compounds()[*choice.row].formula));
    const double scale = CommonScale(natural, pictureRoom, kLargestScale);
    const qreal ratio = devicePixelRatioF();
    for (size_t i = 0; i < choices_.size(); ++i) {
        QLabel* cell = choices_[i];
        const bool right = revealed_ && static_cast<int>(i) == question.answer;
        cell->setStyleSheet(FrameStyle(!revealed_ ? Frame::kOpen
                                       : right    ? Frame::kRight
                                                  : Frame::kOther,
                                       padding, structures));
        cell->setFont(FontOfPixels(structures ? sizes.choice : choicePixels_, false));
        const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        cell->setGeometry(room.left() + column * (cellWidth + gap), room.top() + row * (cellHeight + gap), cellWidth,
                          cellHeight);
        if (structures && question.choices[i].row) {
            cell->setPixmap(
                PixmapFor(StructurePicture(Compounds()[*question.choices[i].row].formula, scale * ratio), ratio));
            auto* number = cell->findChild<QLabel*>();
            if (number == nullptr) number = new QLabel(QString::number(i + 1), cell);
            number->setStyleSheet(QStringLiteral("QLabel { border: 0; background: transparent; font-weight: bold; }"));
            number->setFont(FontOfPixels(sizes.choice, true));
            number->setGeometry(padding + 8, padding + 4, 2 * sizes.choice, sizes.choice * 3 / 2);
            number->show();
        }
    }
}

}  // namespace molvana
