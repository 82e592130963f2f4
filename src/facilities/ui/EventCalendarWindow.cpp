#include "facilities/ui/EventCalendarWindow.h"

#include "gui/NamedWidgets.h"

#include "common/Services.h"
#include "gui/WindowRegistry.h"
#include "facilities/ui/FacilityWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolTip>
#include <functional>

namespace {

const QColor WeekendColour(192, 192, 255);
// A day cell of 1215 by 975 twips, spaced 1200 across and 960 down.
const QSize CellSize(80, 64);

// A day of the month: read-only lines of text that report a click anywhere
// on them. A label, since a month opens 37 of them at once.
class DayCellBox : public QLabel {
public:
    DayCellBox(int number, QWidget* parent, std::function<void(int)> clicked)
        : QLabel(parent), number_(number), clicked_(std::move(clicked))
    {
        setObjectName(QStringLiteral("txtWeek1(%1)").arg(number));
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setWordWrap(true);
        setTextFormat(Qt::PlainText);
        setMinimumSize(CellSize);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, calendar::isWeekend(number) ? WeekendColour
                                                                       : colours.color(QPalette::Button));
        setPalette(colours);
    }

    // A busy day's lines would otherwise be laid out just to size the cell,
    // which takes the size the window gives it and shows what fits.
    QSize sizeHint() const override { return CellSize; }
    QSize minimumSizeHint() const override { return CellSize; }
    bool hasHeightForWidth() const override { return false; }

    // The day's lines, as many as fit; the whole day is the tool tip.
    void showDay(const QStringList& lines)
    {
        lines_ = lines;
        showFittingWhenShown();
    }

protected:
    // The tool tip is put together when it is asked for: a busy month
    // holds thousands of lines, of which a user hovers over a few days.
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QLabel::event(event);
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), lines_.join(QLatin1Char('\n')), this);
        return true;
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        showFittingWhenShown();
    }

    // A cell is fitted once, at the size it is shown at, not first at the
    // size it was made with.
    void showEvent(QShowEvent* event) override
    {
        if (fitPending_)
            showFitting();
        QLabel::showEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton)
            clicked_(number_);
    }

private:
    void showFittingWhenShown()
    {
        fitPending_ = !isVisible();
        if (!fitPending_)
            showFitting();
    }

    // The lines that fit the cell; when some do not, the last place says
    // how many events are left out.
    void showFitting()
    {
        fitPending_ = false;
        const QFontMetrics metrics(font());
        const int width = qMax(1, contentsRect().width() - 2 * margin());
        const int room = contentsRect().height() - 2 * margin();
        // A busy day holds hundreds of lines: measuring stops once they
        // overflow the cell.
        QList<int> heights;
        int needed = 0;
        for (qsizetype i = 0; i < lines_.size() && needed <= room; ++i) {
            heights << metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, lines_.at(i)).height();
            needed += heights.last();
        }
        if (needed <= room || lines_.size() < 2) {
            setText(lines_.join(QLatin1Char('\n')));
            return;
        }
        // The day's number always shows, and the note of what is left out;
        // the lines that fit then are among those measured.
        QStringList shown{lines_.constFirst()};
        int used = heights.first() + metrics.lineSpacing();
        for (qsizetype i = 1; i < heights.size() && used + heights.at(i) <= room; ++i) {
            used += heights.at(i);
            shown << lines_.at(i);
        }
        shown << QStringLiteral("+%1 more").arg(lines_.size() - shown.size());
        setText(shown.join(QLatin1Char('\n')));
    }

    int number_;
    std::function<void(int)> clicked_;
    QStringList lines_;
    bool fitPending_ = false;
};

constexpr int HeadingRow = 0;
constexpr int DayNameRow = 1;
constexpr int FirstCellRow = 2;

} // namespace

EventCalendarWindow::EventCalendarWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Schedule Events"))
{
    buildCells();
    buildButtons();
    layOutWindow();
}

void EventCalendarWindow::buildCells()
{
    for (int number = 1; number <= calendar::CellCount; ++number)
        cells.at(number - 1) = new DayCellBox(number, this, [this](int clicked) {
            guard(QStringLiteral("Record an Event"), [this, clicked] { recordEventOn(clicked); });
        });
}

void EventCalendarWindow::buildButtons()
{
    monthLabel = namedwidgets::label(this, QStringLiteral("lblMonth"), {});
    yearLabel = namedwidgets::label(this, QStringLiteral("lblYear"), {});
    previousButton = namedwidgets::button(this, QStringLiteral("cmdPrevious"), QStringLiteral("Previous Month"));
    nextButton = namedwidgets::button(this, QStringLiteral("cmdNext"), QStringLiteral("Next Month"));
    returnButton = namedwidgets::button(this, QStringLiteral("cmdReturn"), QStringLiteral("Return to current Month"));
    closeButton = namedwidgets::button(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    onClicked(previousButton, [this] { showMonth(monthStart_.addMonths(-1)); });
    onClicked(nextButton, [this] { showMonth(monthStart_.addMonths(1)); });
    onClicked(returnButton, [this] { showMonth(currentMonth()); });
    onClicked(closeButton, [this] { unloadSelf(); });
}

void EventCalendarWindow::layOutWindow()
{
    auto* grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->addWidget(previousButton, HeadingRow, 0, 1, 2, Qt::AlignLeft);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(8);
    heading->addStretch();
    heading->addWidget(monthLabel);
    heading->addWidget(yearLabel);
    heading->addStretch();
    grid->addLayout(heading, HeadingRow, 2, 1, 3);
    grid->addWidget(nextButton, HeadingRow, 5, 1, 2, Qt::AlignRight);

    const std::pair<const char*, const char*> dayNames[] = {
        {"lblDay", "Sunday"}, {"Label1", "Monday"}, {"Label2", "Tuesday"}, {"Label3", "Wednesday"},
        {"Label4", "Thursday"}, {"Label6", "Friday"}, {"Label5", "Saturday"}};
    for (int column = 0; column < calendar::DaysPerWeek; ++column) {
        auto* label =
            namedwidgets::label(this, QLatin1String(dayNames[column].first), QLatin1String(dayNames[column].second));
        grid->addWidget(label, DayNameRow, column, Qt::AlignCenter);
    }
    for (int number = 1; number <= calendar::CellCount; ++number)
        grid->addWidget(cells.at(number - 1), FirstCellRow + calendar::rowOf(number), calendar::columnOf(number));
    // Seven columns of one width, whatever their day's name needs.
    for (int column = 0; column < calendar::DaysPerWeek; ++column)
        grid->setColumnStretch(column, 1);

    // Beside the short sixth row.
    auto* footer = new QHBoxLayout;
    footer->addStretch();
    footer->addWidget(
        namedwidgets::label(this, QStringLiteral("Label7"), QStringLiteral("Click on a day to record an Event")));
    footer->addWidget(returnButton);
    footer->addWidget(closeButton);
    const int lastRow = FirstCellRow + calendar::rowOf(calendar::CellCount);
    grid->addLayout(footer, lastRow, 2, 1, calendar::DaysPerWeek - 2);
    // Room the window is given goes to the day cells.
    for (int row = 0; row <= calendar::rowOf(calendar::CellCount); ++row)
        grid->setRowStretch(FirstCellRow + row, 1);
    resize(minimumSizeHint());
}

void EventCalendarWindow::load()
{
    centreAcross(0);
    monthStart_ = currentMonth();
    showMonth(monthStart_);
}

QDate EventCalendarWindow::currentMonth() const
{
    const QDate today = services().clock.today();
    return QDate(today.year(), today.month(), 1);
}

void EventCalendarWindow::showMonth(const QDate& monthStart)
{
    // Read first: a month that cannot be read leaves the one shown as it was.
    page_ = calendar::MonthPage::read(monthStart);
    monthStart_ = monthStart;
    monthLabel->setText(calendar::monthName(monthStart.month()));
    yearLabel->setText(QString::number(monthStart.year()));
    for (int number = 1; number <= calendar::CellCount; ++number) {
        showCellText(number);
        cells.at(number - 1)->setVisible(page_->isShown(number));
    }
}

// A busy day shows what fits in its cell; the whole day is its tool tip.
void EventCalendarWindow::showCellText(int number)
{
    static_cast<DayCellBox*>(cells.at(number - 1))->showDay(page_->cell(number).lines);
}

void EventCalendarWindow::recordEventOn(int number)
{
    const QDate day = page_ ? page_->cell(number).date : QDate();
    if (!day.isValid())
        return;
    const std::optional<events::NewEvent> event = calendar::askForEvent(services().dialogs, day);
    if (!event)
        return;
    const qint64 key = events::add(*event);
    // The rest of the month keeps its order until it is shown again.
    page_->place({key, event->text, event->date});
    showCellText(number);
}

void EventCalendarWindow::unload()
{
    windows().enable(WindowKey::Facility);
    if (auto* facilities = windows().find<FacilityWindow>())
        facilities->showTasksAndEvents();
}
