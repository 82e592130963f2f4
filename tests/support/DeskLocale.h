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
// written in this desk's forms, the rest as it is. On a US desk the text
// itself.
QString shown(const QString& usText);
QStringList shown(const QStringList& usTexts);

// Typed as on this desk: a plain decimal number ("12.346") with this
// desk's decimal point, money text as shown().
QString typed(const QString& usTyped);

} // namespace desk
