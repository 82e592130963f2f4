/*
 * Draws a plain-text label cut to the room its layout gives it. Unwrapped text is one line with an
 * ellipsis on the right; wrapped text is laid out in lines of the text width, and only the first
 * MostLines are drawn, the last holding the rest cut short. The size hints cap the width at a
 * count of average letters, and a wrapped label's height follows the chosen width. The tooltip is
 * worked out again whenever the text, the size or the font changes, and holds the whole text only
 * while it is cut.
 */
#include "gui/ElidedLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

namespace {

// So many average letters: the narrowest a name is cut to, and the widest
// the label asks for (as a wrapping QLabel does).
constexpr int SmallestLetters = 12;
constexpr int WidestLetters = 80;
// A wrapping label shows no more lines than these; the last is cut short.
constexpr int MostLines = 3;

// Lays the text out in lines of the width, breaking at words and, where a
// word is longer than a line, inside it.
void layOut(QTextLayout& layout, int width, Qt::Alignment alignment)
{
    // Only the horizontal alignment goes to the layout; paintEvent places the lines vertically
    // itself.
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal top = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A label with no room is still laid out at a one-pixel width, never at zero or below.
        line.setLineWidth(qMax(1, width));
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout.endLayout();
}

// The height of the lines shown.
int shownHeight(const QTextLayout& layout)
{
    const int shown = qMin(layout.lineCount(), MostLines);
    // This is the bottom of the last line drawn, rounded up; empty text has no lines and gives 0.
    return shown == 0 ? 0 : qCeil(layout.lineAt(shown - 1).rect().bottom());
}

} // namespace

ElidedLabel::ElidedLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void ElidedLabel::setText(const QString& text)
{
    QLabel::setText(text);
    updateToolTip();
}

void ElidedLabel::clear()
{
    setText(QString());
}

bool ElidedLabel::isElided() const
{
    if (text().isEmpty())
        return false;
    const QRect room = textRoom();
    if (!wordWrap())
        return fontMetrics().horizontalAdvance(text()) > room.width();
    QTextLayout layout(text(), font());
    layOut(layout, room.width(), alignment());
    // Wrapped, the label is cut only when the layout needs more lines than are drawn.
    return layout.lineCount() > MostLines;
}

QRect ElidedLabel::textRoom() const
{
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

int ElidedLabel::lettersWidth(int letters) const
{
    // The edges are the label's width less its text room: frame, contents margins and margin. For
    // example, with an average letter of 7 px, 12 letters and 6 px of edges this gives 90.
    return fontMetrics().averageCharWidth() * letters + width() - textRoom().width();
}

QSize ElidedLabel::minimumSizeHint() const
{
    // The minimum is never wider than QLabel's own, so short text keeps its natural minimum.
    return {qMin(QLabel::minimumSizeHint().width(), lettersWidth(SmallestLetters)), QLabel::minimumSizeHint().height()};
}

QSize ElidedLabel::sizeHint() const
{
    const QSize whole = QLabel::sizeHint();
    const int width = qMin(whole.width(), lettersWidth(WidestLetters));
    return {width, wordWrap() ? heightForWidth(width) : whole.height()};
}

int ElidedLabel::heightForWidth(int width) const
{
    if (!wordWrap())
        return QLabel::heightForWidth(width);
    const QRect room = textRoom();
    QTextLayout layout(text(), font());
    // The edges are taken off the width offered to get the text width; the vertical edges are then
    // added back to the lines' height.
    layOut(layout, width - (this->width() - room.width()), alignment());
    return shownHeight(layout) + height() - room.height();
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = textRoom();
    if (!wordWrap()) {
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
        style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
        return;
    }
    QTextLayout layout(text(), font());
    layOut(layout, room.width(), alignment());
    QPointF top = room.topLeft();
    // The block of lines drawn is centred or bottomed within the room; otherwise it starts at the
    // top.
    if (alignment() & Qt::AlignVCenter)
        top.ry() += (room.height() - shownHeight(layout)) / 2.0;
    else if (alignment() & Qt::AlignBottom)
        top.ry() += room.height() - shownHeight(layout);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const int shown = qMin(layout.lineCount(), MostLines);
    for (int i = 0; i < shown; ++i) {
        const QTextLine line = layout.lineAt(i);
        // Each line is drawn as laid out, except the last line drawn when further lines follow it.
        if (i < shown - 1 || shown == layout.lineCount()) {
            line.draw(&painter, top);
            continue;
        }
        // The last line shown holds the rest, cut short.
        const QString rest = fontMetrics().elidedText(text().mid(line.textStart()), Qt::ElideRight, room.width());
        const QRectF place(top.x(), top.y() + line.y(), room.width(), line.height());
        painter.drawText(place, int((alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter), rest);
    }
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    updateToolTip();
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateToolTip();
}

void ElidedLabel::updateToolTip()
{
    // When the text fits, the tooltip is set empty, which clears any earlier one.
    setToolTip(isElided() ? text() : QString());
}

namespace namedwidgets {

ElidedLabel* elidedLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* made = new ElidedLabel(parent);
    made->setObjectName(name);
    made->setText(text);
    return made;
}

} // namespace namedwidgets
