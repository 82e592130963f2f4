#pragma once

#include "health_performance/PerformanceLogs.h"

#include <QHash>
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

    // Sums the horse's log again. A sum that cannot be read leaves the
    // boxes empty, and the window's boundary says what failed.
    void refresh(Form& window, performance::Log log, qint64 horseId);
    void clear(performance::Log log);
    void clearAll();

private:
    void show(performance::Log log, const QHash<performance::Figure, QString>& texts);
    QLineEdit* makeBox(performance::Figure figure, Element element, QWidget* parent);

    QHash<performance::Figure, std::array<QLineEdit*, 2>> boxes_;
};
