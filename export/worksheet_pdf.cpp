/*
 * Lays out questions and then their answers from top to bottom on A4 pages and returns the PDF's
 * bytes. WorksheetPdf owns the buffer, writer and canvas, and WorksheetWriter moves one cursor,
 * y_, down the page as parts are placed. Paragraphs and rows of panes ask Room for their height
 * before drawing, since that call may start a page and reset y_. Question runs Body twice, first
 * with measuring_ set to learn the height, then to draw; a step that moves y_ must therefore do so
 * in both passes.
 */
#include "export/worksheet_pdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <algorithm>

#include "core/catalogue/catalogue.h"
#include "core/error/error.h"
#include "core/scene/pane.h"
#include "qt/fonts.h"
#include "qt/qt_canvas.h"
#include "qt/scene_pictures.h"

namespace molvana {

namespace {

constexpr int kDpi = 96;  // page coordinates in pixels of a 96 dpi screen, as the pictures'
constexpr qreal kMargin = 56;
constexpr qreal kGap = 10;
constexpr qreal kQuestionGap = 22;
constexpr qreal kTitlePoints = 16;
constexpr qreal kTextPoints = 10.5;
constexpr qreal kSmallPoints = 8.5;
constexpr qreal kOneStructureScale = 0.55;  // a pane 710 x 346 drawn 390 x 190
// Two panes fit side by side: 710 * 0.47 = 333.7, twice that plus kGap is 677.4, and an A4 page of
// about 794 pixels leaves about 682 between the margins.
constexpr qreal kTwoStructuresScale = 0.47;
constexpr char kLetters[] = "ABCDE";

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Letter(2) gives "C)"; i must stay below 5, the number of letters in kLetters.
std::string Letter(size_t i) { return std::string(1, kLetters[i]) + ")"; }

class WorksheetWriter {
public:
    WorksheetWriter(QPdfWriter& writer, QtCanvas& canvas)
        : writer_(writer), canvas_(canvas), painter_(canvas.Painter()),
          width_(writer.width() - 2 * kMargin), bottom_(writer.height() - kMargin), y_(kMargin) {
        family_ = InstalledFamilyOr(QStringLiteral("Verdana"));
    }

    void Title(const std::string& title, const std::string& line) {
        Paragraph(Text(title), kTitlePoints, true);
        Paragraph(Text(line), kSmallPoints, false);
        y_ += kGap;
    }

    void Paragraph(const QString& text, qreal points, bool bold, qreal indent = 0) {
        const QFont font = Font(points, bold);
        // Measured with the same font, flags and width as the drawing below, so that the lines
        // break alike in both.
        const qreal height = TextHeight(text, font, indent);
        Room(height);
        if (!measuring_) {
            painter_.setPen(kWindowTextColor);
            painter_.setFont(font);
            painter_.drawText(QRectF(kMargin + indent, y_, width_ - indent, height), Qt::TextWordWrap, text);
        }
        // Moves on while measuring too; Question takes the height from this change of y_.
        y_ += height + kGap / 2;
    }

    void Question(size_t number, const quiz::Question& question) {
        // A question stays on one page: its height is measured first.
        const qreal start = y_;
        measuring_ = true;
        Body(number, question);
        const qreal height = y_ - start;
        measuring_ = false;
        // Back to the start before Room, which must judge the whole block from where it would
        // begin. If it starts a page, the second Body draws from kMargin, since y_ is not put back
        // again.
        y_ = start;
        Room(height);
        Body(number, question);
        y_ += kQuestionGap;
    }

    void NewPage() {
        if (!writer_.newPage()) throw OutputError(MessageId::kPdfPageNotPainted);
        y_ = kMargin;
    }

private:
    QFont Font(qreal points, bool bold) const {
        QFont font(family_);
        font.setPointSizeF(points);
        font.setBold(bold);
        return font;
    }

    qreal TextHeight(const QString& text, const QFont& font, qreal indent) {
        painter_.setFont(font);
        // The rectangle's height of 10000 leaves only the width to limit the text; boundingRect
        // uses the painter's current font, hence the setFont before it.
        return painter_.boundingRect(QRectF(0, 0, width_ - indent, 10000), Qt::TextWordWrap, text).height();
    }

    // Starts a new page unless `height` fits below; a block taller than a
    // page starts at the top of its own. While a question is measured, its
    // parts follow each other as if the page were endless.
    void Room(qreal height) {
        if (!measuring_ && y_ + height > bottom_ && y_ > kMargin) NewPage();
    }

    void Body(size_t number, const quiz::Question& question) {
        Paragraph(QString::number(number) + ". " + Text(question.prompt), kTextPoints, true);
        if (question.kind == quiz::Kind::kStructure) {
            Structures(question);
        } else {
            Shown(question);
            for (size_t i = 0; i < question.choices.size(); ++i)
                Paragraph(QStringLiteral("\u2610 ") + Text(Letter(i) + " " + question.choices[i].text), kTextPoints,
                          false, 16);
        }
        if (question.choices.empty()) Paragraph(Text(Message(MessageId::kWorksheetAnswerLine, Language::kGerman)),
                                                kTextPoints, false, 16);
    }

    // The compounds shown, side by side when there are two.
    void Shown(const quiz::Question& question) {
        if (question.shown.empty()) return;
        // With two panes the second starts 343.7 to the right of the first (333.7 + 10); the row
        // has no room for a third.
        const qreal scale = question.shown.size() == 1 ? kOneStructureScale : kTwoStructuresScale;
        const qreal height = kPaneHeight * scale;
        Room(height);
        for (size_t i = 0; i < question.shown.size(); ++i)
            Pane(question.shown[i], kMargin + i * (kPaneWidth * scale + kGap), scale);
        y_ += height + kGap;
    }

    // Four structures in two rows of two, each with its letter.
    void Structures(const quiz::Question& question) {
        const qreal scale = kTwoStructuresScale;
        const qreal height = kPaneHeight * scale;
        for (size_t i = 0; i < question.choices.size(); i += 2) {
            Room(height);
            // The min keeps an odd last choice in a row of its own: five choices give rows of 2, 2
            // and 1.
            for (size_t j = i; j < std::min(i + 2, question.choices.size()); ++j) {
                const qreal x = kMargin + (j - i) * (kPaneWidth * scale + kGap);
                const auto row = question.choices[j].row;
                // A choice without a row leaves its place empty but still gets its letter, and the
                // line of panes keeps its height.
                if (row) Pane(Compounds()[*row].formula, x, scale);
                if (!measuring_) {
                    painter_.setFont(Font(kTextPoints, true));
                    painter_.setPen(kWindowTextColor);
                    painter_.drawText(QPointF(x + 4, y_ + 16), QStringLiteral("\u2610 ") + Text(Letter(j)));
                }
            }
            y_ += height + kGap;
        }
    }

    // Leaves y_ alone, so that panes can stand side by side; the caller adds the height once per
    // row.
    void Pane(const std::string& formula, qreal x, qreal scale) {
        if (measuring_) return;
        const Picture picture = PanePicture(formula);
        painter_.save();
        painter_.translate(x, y_);
        painter_.scale(scale, scale);
        painter_.setClipRect(QRectF(QPointF(0, 0), QSizeF(picture.size)));
        picture.draw(canvas_);
        // The frame comes after restore, so that its line is neither scaled down nor cut by the
        // clip.
        painter_.restore();
        painter_.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(QRectF(x, y_, picture.size.width() * scale, picture.size.height() * scale));
    }

    QPdfWriter& writer_;
    QtCanvas& canvas_;
    QPainter& painter_;
    QString family_;
    qreal width_;
    qreal bottom_;
    qreal y_;
    bool measuring_ = false;
};

}  // namespace

std::string WorksheetPdf(const std::vector<quiz::Question>& questions, const std::string& setLine) {
    const std::string title =
        Message(MessageId::kWorksheetTitle, Language::kGerman, {std::to_string(questions.size())});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The block destroys canvas before writer, and both before the buffer is read below.
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Molvana"));
        writer.setTitle(Text(title));
        writer.setResolution(kDpi);
        // With page margins of 0, width() and height() cover the whole sheet and kMargin is the
        // only margin; WorksheetWriter reads both when it is made, so resolution and layout come
        // first.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QtCanvas canvas(&writer);
        if (!canvas.Painter().isActive()) throw OutputError(MessageId::kPdfPageNotPainted);
        WorksheetWriter sheet(writer, canvas);
        sheet.Title(title, setLine);
        sheet.Paragraph(Text(Message(MessageId::kWorksheetNameLine, Language::kGerman)), kTextPoints, false);
        for (size_t i = 0; i < questions.size(); ++i) sheet.Question(i + 1, questions[i]);

        sheet.NewPage();
        sheet.Paragraph(Text(Message(MessageId::kWorksheetAnswers, Language::kGerman)), kTitlePoints, true);
        for (size_t i = 0; i < questions.size(); ++i) {
            const quiz::Question& question = questions[i];
            std::string answer = std::to_string(i + 1) + ". ";
            // A negative answer stands for no lettered choice, so the text follows the number
            // directly.
            if (question.answer >= 0) answer += Letter(static_cast<size_t>(question.answer)) + " ";
            answer += question.answerText;
            sheet.Paragraph(Text(answer), kTextPoints, true);
            sheet.Paragraph(Text(question.why), kSmallPoints, false, 16);
        }
        canvas.End();
    }
    const QByteArray& bytes = buffer.data();
    if (bytes.isEmpty()) throw OutputError(MessageId::kPdfEmpty);
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace molvana
