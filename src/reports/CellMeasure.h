#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <array>
#include <cmath>

namespace reports {

// The lines the painter's word wrap lays the text out in, in a room so wide.
int wrappedLines(const QFont& font, const QString& text, double room);

// How many lines a cell's text takes when wrapped at word boundaries in a
// column of the given room, in one font: the lines the painter's word wrap
// lays it out in, for plain words now and then one more, never fewer. Most
// cells of a long report are plain letters, digits and spaces, whose width
// is the sum of their letters' advances and of the kerning of each pair:
// those are wrapped here without laying them out, each pair's kerning
// measured once; any other text is laid out by Qt.
class CellMeasure {
public:
    explicit CellMeasure(const QFont& font);

    double lineHeight() const { return metrics_.lineSpacing(); }
    int lines(const QString& text, double room);
    // The width of the text on one line.
    double width(const QString& text);

private:
    static constexpr int Plain = '~' - ' ' + 1;  // the plain letters, ' ' to '~'

    // The width of the plain text, kerning included; NaN when the text has
    // any other letter.
    double plainWidth(QStringView text);
    // What the pair of plain letters adds to their advances when set side by side.
    double kerning(char16_t first, char16_t second);
    // The lines of plain words; 0 when the text has anything but letters,
    // digits and spaces, or a word too long for a line.
    int plainWordLines(const QString& text, double room);

    QFont font_;
    QFontMetricsF metrics_;
    std::array<double, Plain> advances_{};
    std::array<double, Plain * Plain> kernings_; // NaN until measured
    double slack_ = 0;
};

} // namespace reports
