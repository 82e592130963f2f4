/*
 * Builds the pieces every report manager tab is laid out from: a large centred heading, framed
 * steps, a step of two date pickers under a "Report All Dates" box, and a footer with the PDF hint
 * and Close. addStep hands back the layout inside a new frame, into which addDateStep and a tab's
 * own options go; holdsDates later reads the three widgets that addDateStep gave back.
 */
#include "reports/ui/ManagerSteps.h"

#include "gui/DateBox.h"
#include "gui/Form.h"
#include "gui/NamedWidgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace managersteps {

void addHeading(QWidget& window, QVBoxLayout& layout, const QString& text)
{
    QLabel* heading = namedwidgets::label(&window, QStringLiteral("lblHeading"), text);
    QFont big = heading->font();
    // 1.6 times the window's own size, so a 9 point font becomes 14.4 points.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    heading->setFont(big);
    layout.addWidget(heading, 0, Qt::AlignHCenter);
}

QVBoxLayout* addStep(QVBoxLayout& page, const QString& caption)
{
    // The frame has no parent until page.addWidget places it; the layout returned is installed on
    // the frame, so whatever is added to it lands inside the frame.
    auto* frame = new QGroupBox(caption);
    page.addWidget(frame);
    return new QVBoxLayout(frame);
}

DateStep addDateStep(Form& window, QVBoxLayout& step, const QString& box, const QString& start, const QString& end)
{
    using namedwidgets::named;
    // The three are made without a parent and become children of the step's frame once added to
    // its layout below.
    DateStep dates{named<QCheckBox>(nullptr, box), namedwidgets::dateBox(nullptr, start, window.services()),
                   namedwidgets::dateBox(nullptr, end, window.services())};
    dates.allDates->setText(QStringLiteral("Report All Dates"));
    step.addWidget(dates.allDates);
    // The two dates side by side, so that the lists above keep their lines
    // on a small screen.
    auto* row = new QHBoxLayout;
    // Each picker gets its label, the picker and a 16 pixel gap; the stretch after the loop keeps
    // both pairs to the left.
    for (const auto& [picker, caption] : {std::pair{dates.start, "Report Start Date:"}, {dates.end, "Report End Date:"}}) {
        row->addWidget(new QLabel(QString::fromLatin1(caption)));
        row->addWidget(picker);
        row->addSpacing(16);
    }
    row->addStretch();
    step.addLayout(row);
    // The pickers are captured by value, as dates holds only pointers; the window as context drops
    // the connection with the window. toggled fires only on a change, so the pickers start enabled
    // beside an unticked box.
    QObject::connect(dates.allDates, &QCheckBox::toggled, &window, [dates](bool all) {
        dates.start->setEnabled(!all);
        dates.end->setEnabled(!all);
    });
    return dates;
}

bool holdsDates(const QCheckBox& allDates, const DateBox& start, const DateBox& end)
{
    // A ticked box asks nothing of the pickers, and the end picker is asked only once the start
    // holds a date, so a single message is shown at most.
    return allDates.isChecked()
           || (start.requiredDate(QStringLiteral("Report Start Date"))
               && end.requiredDate(QStringLiteral("Report End Date")));
}

void addFooter(Form& window, QVBoxLayout& layout)
{
    // Our preview saves a report as a PDF file; it has no export icon.
    QLabel* hint = namedwidgets::label(
        &window, QStringLiteral("lblExport"),
        QStringLiteral("A Report Once Viewed Can Be Saved as a PDF File. When the Report is Displayed, "
                       "Click On \"Save as PDF...\" Above the Report to Export."));
    // Wrapping lets the long hint break over lines instead of widening the window to its length.
    hint->setWordWrap(true);
    layout.addWidget(hint);
    QPushButton* close = namedwidgets::button(&window, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    layout.addWidget(close, 0, Qt::AlignRight);
    window.onClicked(close, [&window] { window.unloadSelf(); });
}

} // namespace managersteps
