#pragma once

#include <QString>
#include <QVariant>
#include <QtTest>

// A data column `column` of the amounts of 0 that a money column of the
// farm may hold: numbers, the money text a US or a German desk writes, and
// a blank text, each a row of its own.
inline void addStoredZeroRows(const char* column)
{
    QTest::addColumn<QVariant>(column);
    QTest::newRow("0") << QVariant(0);
    QTest::newRow("0.0") << QVariant(0.0);
    QTest::newRow("$0.00") << QVariant(QStringLiteral("$0.00"));
    QTest::newRow("-$0.00") << QVariant(QStringLiteral("-$0.00"));
    QTest::newRow("0,00 €") << QVariant(QStringLiteral("0,00 €"));
    QTest::newRow("empty") << QVariant(QStringLiteral(""));
}
