#include "reports/CellMeasure.h"

#include <QTextLayout>
#include <algorithm>
#include <limits>

namespace reports {

namespace {

constexpr double Unknown = std::numeric_limits<double>::quiet_NaN();

bool isPlain(QChar c)
{
    return c.unicode() >= ' ' && c.unicode() <= '~';
}

bool isWordLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
}

size_t plainIndex(char16_t c)
{
    return size_t(c - u' ');
}

} // namespace

CellMeasure::CellMeasure(const QFont& font) : font_(font), metrics_(font)
{
    kernings_.fill(Unknown);
    double overhang = 0;
    for (char c = ' '; c <= '~'; ++c) {
        advances_[plainIndex(char16_t(c))] = metrics_.horizontalAdvance(QLatin1Char(c));
        overhang = std::max(overhang, -metrics_.rightBearing(QLatin1Char(c)));
    }
    // A line's last letter may reach past its advance; a little more for
    // the rounding of the advances laid out.
    slack_ = overhang + metrics_.horizontalAdvance(QLatin1Char('M')) / 50;
}

int CellMeasure::lines(const QString& text, double room)
{
    const double width = plainWidth(text);
    if (!std::isnan(width) && width + slack_ <= room)
        return 1;
    if (const int plain = plainWordLines(text, room))
        return plain;
    return metrics_.horizontalAdvance(text) <= room ? 1 : wrappedLines(font_, text, room);
}

double CellMeasure::width(const QString& text)
{
    const double plain = plainWidth(text);
    return std::isnan(plain) ? metrics_.horizontalAdvance(text) : plain;
}

double CellMeasure::kerning(char16_t first, char16_t second)
{
    double& known = kernings_[plainIndex(first) * Plain + plainIndex(second)];
    if (std::isnan(known)) {
        const QChar pair[] = {QChar(first), QChar(second)};
        known = metrics_.horizontalAdvance(QString(pair, 2)) - advances_[plainIndex(first)]
                - advances_[plainIndex(second)];
    }
    return known;
}

double CellMeasure::plainWidth(QStringView text)
{
    double width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isPlain(text[i]))
            return Unknown;
        width += advances_[plainIndex(text[i].unicode())];
        if (i > 0)
            width += kerning(text[i - 1].unicode(), text[i].unicode());
    }
    return width;
}

// Words wrap where a space is, and only there; a word too long for a line
// of its own is left to Qt. A line takes a word no further than its room
// less the slack, so that it holds no more than it would when painted.
int CellMeasure::plainWordLines(const QString& text, double room)
{
    int lines = 0;
    double line = 0;      // the width of the current line's words
    double pending = 0;   // the spaces since the last word
    qsizetype start = -1; // where the current word starts, -1 between words
    bool tooLong = false; // a word wider than a line, which Qt breaks where it must
    const auto endWord = [&](qsizetype end) {
        if (start < 0)
            return;
        const double word = plainWidth(QStringView(text).sliced(start, end - start));
        tooLong = tooLong || word + slack_ > room;
        if (lines == 0) {
            lines = 1;
            line = pending + word; // leading spaces take their room
        } else if (line + pending + word + slack_ > room) {
            ++lines;
            line = word; // the spaces between hang at the end of the line above
        } else {
            line += pending + word;
        }
        pending = 0;
        start = -1;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char(' ')) {
            endWord(i);
            pending += advances_[plainIndex(u' ')];
        } else if (!isWordLetter(text[i])) {
            return 0;
        } else if (start < 0) {
            start = i;
        }
    }
    endWord(text.size());
    return tooLong ? 0 : std::max(lines, 1);
}

int wrappedLines(const QFont& font, const QString& text, double room)
{
    QTextLayout layout(text, font);
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrapping);
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room);
        ++lines;
    }
    layout.endLayout();
    return std::max(lines, 1);
}

} // namespace reports
