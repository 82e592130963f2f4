#include "TestMain.h"

#include "gui/ElidedLabel.h"

#include <QFontMetrics>
#include <QVBoxLayout>
#include <QtTest>

namespace {

const QString LongName = QString(150, QLatin1Char('W'));

// A label alone on a window of the width.
struct LabelOnWindow {
    explicit LabelOnWindow(int width, bool wraps = false)
    {
        auto* layout = new QVBoxLayout(&window);
        label = namedwidgets::elidedLabel(&window, QStringLiteral("lblName"));
        label->setWordWrap(wraps);
        layout->addWidget(label);
        layout->addStretch();
        window.resize(width, 300);
        window.show();
    }
    // The height of so many lines of the label's text.
    int lines(int count) const { return count * QFontMetrics(label->font()).height(); }

    QWidget window;
    ElidedLabel* label = nullptr;
};

} // namespace

class ElidedLabelTest : public QObject {
    Q_OBJECT

private slots:
    // A name longer than the room is cut short, whole in the tooltip; one
    // that fits has no tooltip, whether it fits as set or once the window
    // grows.
    void aNameTooLongIsCutShortAndWholeInItsTooltip()
    {
        LabelOnWindow shown(300);
        shown.label->setText(LongName);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        QCOMPARE(shown.label->text(), LongName);
        QVERIFY(shown.label->width() < QFontMetrics(shown.label->font()).horizontalAdvance(LongName));
        QVERIFY(shown.label->isElided());
        QCOMPARE(shown.label->toolTip(), LongName);
        // The label asks for no room that would carry its window off the screen.
        QVERIFY(shown.label->minimumSizeHint().width() < 300);
        QVERIFY(shown.label->sizeHint().width() < 1000);

        shown.label->setText(QStringLiteral("Ann"));
        QVERIFY(!shown.label->isElided());
        QVERIFY(shown.label->toolTip().isEmpty());

        shown.label->setText(LongName);
        shown.window.resize(4000, 300);
        QTRY_VERIFY(!shown.label->isElided());
        QVERIFY(shown.label->toolTip().isEmpty());
        shown.label->clear();
        QVERIFY(shown.label->text().isEmpty());
    }

    // A wrapping label breaks a word longer than its line and shows three
    // lines at most, the rest in its tooltip.
    void aWrappingLabelBreaksTheNameAndShowsThreeLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("cut");
        QTest::newRow("short") << "Schedule the next farrier visit for Ann" << 1 << false;
        QTest::newRow("a word of two lines") << QString(30, QLatin1Char('W')) << 2 << false;
        QTest::newRow("a word of many lines") << QStringLiteral("For ") + LongName << 3 << true;
    }
    void aWrappingLabelBreaksTheNameAndShowsThreeLines()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        QFETCH(bool, cut);
        LabelOnWindow shown(0, true);
        const int room = QFontMetrics(shown.label->font()).horizontalAdvance(QString(20, QLatin1Char('W')));
        shown.window.resize(room + 40, 300);
        shown.label->setText(text);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        const int height = shown.label->heightForWidth(shown.label->width());
        QVERIFY2(height > shown.lines(lines - 1) && height <= shown.lines(lines) + 4, qPrintable(QString::number(height)));
        QTRY_COMPARE(shown.label->height(), height);
        QCOMPARE(shown.label->isElided(), cut);
        QCOMPARE(shown.label->toolTip(), cut ? text : QString());
        QVERIFY(shown.label->minimumSizeHint().width() <= room);
    }
};

BRINDLEWICK_TEST_CLASS(ElidedLabelTest)
#include "tst_elided_label.moc"
