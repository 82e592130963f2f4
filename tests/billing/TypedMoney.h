#pragma once

#include "DeskLocale.h"

#include <QList>
#include <QString>
#include <QTest>

#include <initializer_list>

// Money as it is typed into a box or cell, and as the box is to store and
// show it: to the cent, a half to the even cent; blanks are no amount. The
// cases are written as on a US desk and typed and shown as on this one.
namespace typedmoney {

struct Case {
    const char* typed;
    const char* shown;   // empty for a blank
};

inline const QList<Case>& cases()
{
    static const QList<Case> all = {{"5.005", "$5.00"},   {"0.125", "$0.12"}, {"0.135", "$0.14"}, {"12.346", "$12.35"},
                                    {"-5.005", "-$5.00"}, {" ", ""},          {"\t", ""},         {"", ""}};
    return all;
}

// The columns which, typed and shown, and a row of each case for each kind
// of box, named "kind: "typed"".
inline void addRows(std::initializer_list<const char*> kinds)
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    for (const char* which : kinds)
        for (const Case& one : cases())
            QTest::addRow("%s: \"%s\"", which, one.typed)
                << QString::fromLatin1(which) << desk::typed(QString::fromLatin1(one.typed))
                << desk::shown(QString::fromLatin1(one.shown));
}

} // namespace typedmoney
