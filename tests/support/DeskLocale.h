#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The desk's locale for one part of a test, as a farm used on another desk
// meets it: the program's forms follow it (localeformat::locale()), and the
// one before comes back when the part ends.
class DeskLocale {
public:
    explicit DeskLocale(const QLocale& desk) { QLocale::setDefault(desk); }
    ~DeskLocale() { QLocale::setDefault(before_); }
    DeskLocale(const DeskLocale&) = delete;
    DeskLocale& operator=(const DeskLocale&) = delete;

    static QLocale us() { return QLocale(QLocale::English, QLocale::UnitedStates); }
    // The desk the test runs on (LANG); a C locale counts as en_US, as it
    // does for the program.
    static QLocale ofThisDesk()
    {
        const QLocale system = QLocale::system();
        return system.language() == QLocale::C ? us() : system;
    }
    static QLocale german() { return QLocale(QLocale::German, QLocale::Germany); }

private:
    QLocale before_;
};

// Expectations written as a US desk shows them, for tests that run on
// every desk (CTest runs the billing and export tests in de_DE too).
namespace desk {

// Whether the test runs on a US desk.
bool isUs();

// The text as this desk shows it: each amount of money in it as a US desk
// writes one ("$1,234.50", "-$25.00") and each short date ("12/1/2026")
// written as a German desk writes them ("1.234,50 €", "01.12.2026"), by
// hand, not by the program's forms; the rest as it is. On a US desk the
// text itself. The tests run on these two desks only.
QString shown(const QString& usText);
QStringList shown(const QStringList& usTexts);
QList<QStringList> shown(const QList<QStringList>& usRows);
// A file's text, in UTF-8.
QByteArray shown(const QByteArray& usText);

// The message of a money box that refused what was typed, as this desk
// shows it: the box's own words, then the desk's form by example.
QString refusedAmount(const QString& words);
QStringList refusedAmount(const QStringList& words);

// Typed as on this desk: a plain decimal number ("12.346") with this
// desk's decimal point, money text ("$1,234.567") as this desk's number
// with all its decimals ("1.234,567"); any other text as it is.
QString typed(const QString& usTyped);

} // namespace desk
