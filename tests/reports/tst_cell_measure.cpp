/*
 * Checks that CellMeasure's count of wrapped lines follows Qt's own wrapping, as
 * reports::wrappedLines gives it. The check covers three report fonts, a range of cell widths and
 * a set of awkward texts. Each count must equal Qt's or exceed it by one, and at least nine in ten
 * must match exactly.
 */
#include "TestMain.h"

#include "reports/CellMeasure.h"
#include "reports/PageSetup.h"

#include <QFontMetricsF>
#include <QtTest>
#include <cmath>

namespace {

// The texts cover empty text, runs of spaces, one long word, wide letters, kerning pairs,
// ligatures, accented letters and money text.
const QStringList Texts{
    QString(),
    QStringLiteral("Horse 00032"),
    QStringLiteral("Live foal guarantee"),
    QStringLiteral("Booked by phone with a deposit of two hundred dollars"),
    QStringLiteral("   leading spaces"),
    QStringLiteral("trailing spaces   "),
    QStringLiteral("two  spaces  between"),
    QStringLiteral("a b c d e f g h i j k l m n o p"),
    QStringLiteral("Supercalifragilisticexpialidocious"),
    QStringLiteral("WWWWWW MMMMMM WWWWWW"),
    QStringLiteral("AV AV To Ta Yo LT WA"),
    QStringLiteral("fi fl ffi office affluent"),
    QStringLiteral("Jean-Luc's mare (grey), 12/31/2026"),
    QStringLiteral("Zoë Ødegård"),
    QStringLiteral("$1,234.50"),
};

} // namespace

class CellMeasureTest : public QObject {
    Q_OBJECT

private slots:
    // Against Qt's own wrapping, in the report's fonts and over rooms from
    // a letter wide to wider than any text: never fewer lines (a cell cut
    // short), at most one more, and nearly always the same.
    void linesAreQtsOrOneMore()
    {
        int compared = 0;
        int same = 0;
        for (const QFont& font : {reports::reportFont(7), reports::reportFont(9), reports::reportFont(9, true)}) {
            reports::CellMeasure measure(font);
            // Widths are measured in the width of M in each font, so the sweep scales with the
            // font.
            const double em = QFontMetricsF(font).horizontalAdvance(QLatin1Char('M'));
            // The widths run 1, 1.7, and so on up to 23.4 em: 33 widths. With 15 texts and 3
            // fonts, that makes 1485 comparisons.
            for (double rooms = 1; rooms <= 24; rooms += 0.7) {
                for (const QString& text : Texts) {
                    const int qt = reports::wrappedLines(font, text, rooms * em);
                    const int mine = measure.lines(text, rooms * em);
                    QVERIFY2(mine >= qt && mine <= qt + 1,
                             qPrintable(QStringLiteral("\"%1\" in %2 em: %3 lines, Qt %4")
                                            .arg(text).arg(rooms).arg(mine).arg(qt)));
                    ++compared;
                    same += mine == qt;
                }
            }
        }
        // With 1485 comparisons, integer division asks for at least 1336 exact matches.
        QVERIFY2(same >= compared * 9 / 10, qPrintable(QStringLiteral("%1 of %2 the same").arg(same).arg(compared)));
    }
};

BRINDLEWICK_TEST_CLASS(CellMeasureTest)
#include "tst_cell_measure.moc"
