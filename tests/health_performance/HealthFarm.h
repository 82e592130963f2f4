/*
 * Builds a test farm of three owners and three horses and gives tests helpers to open the health
 * window on a chosen owner and horse, then find its controls by object name and drive them as a
 * user would. Every control helper looks on the window that open stored, so open must run before
 * any of them. Free helpers add leg-watch rows, write a fee row and read back one stored value.
 */
#pragma once

#include "FarmBuilder.h"
#include "FarmFixture.h"

#include "gui/RecordGrid.h"
#include "platform/Database.h"
#include "platform/Sql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

// A farm for driving the health window as a user does.
namespace healthfarm {

using farmbuilder::addHorse;
using farmbuilder::addOwner;

// Writes one row pairing the service with its fee text exactly as passed.
inline void setFee(const QString& service, const QString& fee)
{
    sql::insert(QStringLiteral("XXX"), {{QStringLiteral("1"), service}, {QStringLiteral("2"), fee}});
}

// Ann holds Dusty and Star, Bob holds Blaze, Cy holds none; the health
// window opens on the horse handed over.
struct HealthFarm {
    // Ownership is upgraded before the owners and horses are added; Cy gets no horse, giving tests
    // an owner with an empty list.
    HealthFarm()
    {
        farm.upgradeOwnership();
        for (const char* owner : {"Ann", "Bob", "Cy"})
            addOwner(QString::fromLatin1(owner));
        dusty = addHorse(QStringLiteral("Dusty"), QStringLiteral("Ann"));
        star = addHorse(QStringLiteral("Star"), QStringLiteral("Ann"));
        blaze = addHorse(QStringLiteral("Blaze"), QStringLiteral("Bob"));
    }

    // The names go into the fixture state before the window opens, so it opens on that owner and
    // horse; the window is kept for every control helper below.
    Form* open(const QString& owner = QStringLiteral("Ann"), const QString& horse = QStringLiteral("Star"))
    {
        farm.state.CurOwnerName = owner;
        farm.state.CurHorseName = horse;
        window = farm.open(WindowKey::Health);
        return window;
    }

    void showTab(int tab) { control<QTabWidget>(window, QStringLiteral("HealthTabs"))->setCurrentIndex(tab); }
    RecordGrid* grid(const char* name) { return control<RecordGrid>(window, QString::fromLatin1(name)); }
    QCheckBox* box(const QString& name) { return control<QCheckBox>(window, name); }
    QLineEdit* line(const char* name) { return control<QLineEdit>(window, QString::fromLatin1(name)); }

    // Fails the check unless the button is visible and enabled, so a test cannot press a control a
    // user could not reach; the name is printed on failure.
    void click(const QString& name)
    {
        auto* button = control<QPushButton>(window, name);
        QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // setCurrentIndex alone does not emit activated, which Qt sends only on a user's choice, so it
    // is emitted by hand to run the window's handlers; a missing text fails and prints that text.
    void pick(const char* boxName, const QString& text)
    {
        auto* box = control<QComboBox>(window, QString::fromLatin1(boxName));
        const int index = box->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    void chooseVaccination(const QString& type)
    {
        auto* list = control<QListWidget>(window, QStringLiteral("dbLstVacc"));
        const QList<QListWidgetItem*> items = list->findItems(type, Qt::MatchExactly);
        QVERIFY(!items.isEmpty());
        list->setCurrentItem(items.first());
    }

    // The texts of one column of the grid, top to bottom.
    static QStringList shown(RecordGrid* grid, const QString& column)
    {
        const RecordGridModel& records = grid->records();
        QStringList texts;
        for (int row = 0; row < records.rowCount(); ++row)
            texts << records.index(row, records.columnIndex(column)).data().toString();
        return texts;
    }

    FarmFixture farm;
    int dusty = 0, star = 0, blaze = 0;
    Form* window = nullptr;
};

// Returns the new row's key; the description defaults to empty text.
inline qint64 addLeg(int horse, const char* date, const char* description = "")
{
    return sql::insert(QStringLiteral("tblLegWatch"), {{QStringLiteral("HorseID"), horse},
                                                       {QStringLiteral("Date"), QString::fromLatin1(date)},
                                                       {QStringLiteral("Description"), QString::fromLatin1(description)}});
}

inline QVariant stored(const QString& sql, const QVariantList& values = {})
{
    return db::scalar(sql, values);
}

} // namespace healthfarm
