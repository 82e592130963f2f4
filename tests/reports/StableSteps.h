#pragma once

#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "ManagerSteps.h"
#include "ReportFixtures.h"

#include "platform/Sql.h"
#include "reports/BuiltReport.h"
#include "reports/ReportBuild.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

// The feeding, stud, mare and stall card tabs of the horse report manager
// in tests: the schedules, bookings and foals their farms hold, and the
// steps a user takes on them.
namespace reporttest {

enum Tab { FeedingTab = 2, StudTab = 3, MareTab = 4, StallTab = 5 };

inline const QString NoCard = QStringLiteral("A Feeding Schedule must exist for a stall card to be made.");

struct Feed {
    QString type;
    QString amount;
};

// A feed time of a schedule: its code ("A" morning, "B" afternoon, "C"
// evening), its time and its feed lines in order.
struct FeedTime {
    QString code;
    QString time;
    QList<Feed> feeds;
};

// Links a new schedule of these feed times to the horse from the day.
inline void addSchedule(int horse, const QString& start, const QList<FeedTime>& times)
{
    const int schedule = 1 + farmbuilder::count(QStringLiteral("SELECT COALESCE(MAX(ScheduleID), 0) FROM tblFeedingHorse"));
    sql::insert(QStringLiteral("tblFeedingHorse"), {{QStringLiteral("HorseID"), horse},
                                                    {QStringLiteral("ScheduleID"), schedule},
                                                    {QStringLiteral("Start_Date"), start}});
    for (const FeedTime& time : times) {
        const qint64 timeId = sql::insert(QStringLiteral("tblFeedingScheduleTime"),
                                          {{QStringLiteral("ScheduleID"), schedule},
                                           {QStringLiteral("Code"), time.code},
                                           {QStringLiteral("FeedTime"), time.time}});
        for (int line = 0; line < time.feeds.size(); ++line)
            sql::insert(QStringLiteral("tblFeedingDetails"), {{QStringLiteral("TimeID"), timeId},
                                                              {QStringLiteral("Feed_Type"), time.feeds[line].type},
                                                              {QStringLiteral("Amount"), time.feeds[line].amount},
                                                              {QStringLiteral("Orderby"), line}});
    }
}

// `count` feed lines named after the horse, spread over the morning and evening.
inline QList<FeedTime> feedsOf(const QString& horse, int count)
{
    QList<FeedTime> times{{QStringLiteral("A"), QStringLiteral("6:30 AM"), {}},
                          {QStringLiteral("C"), QStringLiteral("5:00 PM"), {}}};
    for (int i = 1; i <= count; ++i)
        times[i % 2 ? 0 : 1].feeds.append({QStringLiteral("%1 feed %2").arg(horse).arg(i), QStringLiteral("%1 qt").arg(i)});
    return times;
}

// An owner with the phones a stall card prints.
inline void addOwnerWithContacts(const QString& name, const QString& phone)
{
    farmbuilder::addOwner(name, {{QStringLiteral("PhoneNumber"), phone},
                                 {QStringLiteral("MobilePhone"), QStringLiteral("555-0199")},
                                 {QStringLiteral("PrimaryVet"), QStringLiteral("Dr. Hale")},
                                 {QStringLiteral("VetDayPhone"), QStringLiteral("555-0300")},
                                 {QStringLiteral("EmergContact"), QStringLiteral("June Ward")},
                                 {QStringLiteral("EmergDayPhone"), QStringLiteral("555-0400")}});
}

inline int addBooking(int stallion, const QVariant& breedDate, const QString& mare, double bookingFee = 250,
               double studFee = 1500)
{
    return int(sql::insert(QStringLiteral("tblStudBooking"), {{QStringLiteral("HorseID"), stallion},
                                                              {QStringLiteral("BookingDate"), QStringLiteral("2026-02-01")},
                                                              {QStringLiteral("BreedDate"), breedDate},
                                                              {QStringLiteral("Mare"), mare},
                                                              {QStringLiteral("Owner"), QStringLiteral("Mary Field")},
                                                              {QStringLiteral("BookingFee"), bookingFee},
                                                              {QStringLiteral("StudFee"), studFee}}));
}

// One record of the breeding report's table for the horse, named (or
// numbered) `label`, dated `day` (Null for none).
inline void addBreedingRecord(const QString& report, int horse, const QVariant& day, int label)
{
    if (report == QLatin1String("bookings"))
        addBooking(horse, day, QString::number(label));
    else if (report == QLatin1String("fertility"))
        sql::insert(QStringLiteral("tblStudHistory"), {{QStringLiteral("HorseID"), horse},
                                                       {QStringLiteral("TestDate"), day},
                                                       {QStringLiteral("SpermCount"), label}});
    else
        sql::insert(QStringLiteral("tblFoalInfo"), {{QStringLiteral("HorseID"), horse},
                                                    {QStringLiteral("DOB"), day},
                                                    {QStringLiteral("FoalName"), QString::number(label)}});
}

inline Form* openOnTab(FarmFixture& farm, int tab)
{
    Form* manager = farm.open(Manager);
    control<QTabWidget>(manager, QStringLiteral("SSTab1"))->setCurrentIndex(tab);
    return manager;
}

inline QListView* listOf(Form* manager, int tab)
{
    static const QStringList lists{"lstHorse", "lstExp", "lstFeeding", "lstStud", "lstMare", "lstStall"};
    return control<QListView>(manager, lists.at(tab));
}

// Clicks the lines of the tab, its report option when given, and its view button.
inline void clickView(Form* manager, int tab, const QStringList& lines, const QString& option = {})
{
    static const QStringList buttons{"cmdGenView", "cmdExpView", "cmdSchelView", "cmdStudView", "chkMareView", "cmdStallView"};
    for (const QString& line : lines)
        clickLine(listOf(manager, tab), line);
    if (!option.isEmpty())
        control<QRadioButton>(manager, option)->click();
    control<QPushButton>(manager, buttons.at(tab))->click();
}

inline Form* view(FarmFixture& farm, int tab, const QStringList& lines, const QString& option = {})
{
    Form* manager = openOnTab(farm, tab);
    clickView(manager, tab, lines, option);
    return manager;
}

inline bool previewOpen(Form* manager)
{
    return manager->window()->findChild<QWidget*>(QStringLiteral("reportPreview")) != nullptr;
}

inline int stagedRows(const QString& table)
{
    return farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table));
}

} // namespace reporttest
