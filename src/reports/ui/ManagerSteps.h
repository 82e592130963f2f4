#pragma once

#include <QString>

class Form;
class QCheckBox;
class DateBox;
class QVBoxLayout;
class QWidget;

// The pieces the report managers are laid out from: the heading, the
// framed steps and the "Report All Dates" step with its two pickers.
namespace managersteps {

// The manager's name, large and centred above its tabs.
void addHeading(QWidget& window, QVBoxLayout& layout, const QString& text);

// A framed step of a tab: "Step 1: ...".
QVBoxLayout* addStep(QVBoxLayout& page, const QString& caption);

struct DateStep {
    QCheckBox* allDates = nullptr;
    DateBox* start = nullptr;
    DateBox* end = nullptr;
};
// "Report All Dates" above "Report Start Date:" and "Report End Date:", side
// by side; a ticked box greys its pickers, as its report ignores them.
DateStep addDateStep(Form& window, QVBoxLayout& step, const QString& box, const QString& start, const QString& end);
// Whether the step chose its report's dates: all of them, or a start and an
// end date; false, after the message naming the picker, when one of the
// two holds no date.
bool holdsDates(const QCheckBox& allDates, const DateBox& start, const DateBox& end);

// The hint that a viewed report can be saved as PDF, and the Close button
// below the tabs.
void addFooter(Form& window, QVBoxLayout& layout);

} // namespace managersteps
