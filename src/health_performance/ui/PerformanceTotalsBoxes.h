#pragma once

#include "health_performance/PerformanceLogs.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <array>

class Form;
class QLineEdit;
class QWidget;

// The boxes of the performance totals. Each figure is shown twice, at the
// foot of its log's tab and on the summary tab, in boxes of one name; both
// are always written together.
class PerformanceTotalsBoxes {
public:
    enum Element { OnLogTab = 0, OnSummary = 1 };

    // The log's figures with their captions, laid out as a subtraction
    // where there is a balance.
    QWidget* makeFigures(performance::Log log, Element element, QWidget* parent);

    // Sums the horse's log again. A figure a record keeps from being made
    // names it in its boxes, and the record is named once, as the window's
    // action is over. A sum that cannot be run leaves the boxes empty, and
    // the window's boundary says what failed.
    void refresh(Form& window, performance::Log log, qint64 horseId);
    void clear(performance::Log log);
    void clearAll();

private:
    void show(performance::Log log, const QHash<performance::Figure, QString>& texts);
    QLineEdit* makeBox(performance::Figure figure, Element element, QWidget* parent);

    // Names, once each, the records that keep figures shown from being made.
    void nameUnreadable(Form& window);

    QHash<performance::Figure, std::array<QLineEdit*, 2>> boxes_;
    QHash<performance::Log, QStringList> unreadable_;
    QSet<QString> named_;
    bool namingDue_ = false;
};
