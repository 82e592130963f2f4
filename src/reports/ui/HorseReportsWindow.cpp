/*
 * Builds the horse report manager: six tabs, each with a list of share lines and a View Report
 * button, some with report options and a date step. Every list shows the one shared store lines_
 * through its own ShareLineModel, and lists_ and models_ keep the lists in tab order. Selection is
 * gated by two flags: listsLoaded_ is false while resetToOpening refills the lists, so listClicked
 * ignores those changes, and horseSelected_ is set by a click that leaves a selection and cleared
 * by a tab change, a resize or a reset. The general tab's options share options_, whose clicks run
 * optionChosen; the stud tab's two options sit in their own group.
 */
#include "reports/ui/HorseReportsWindow.h"

#include "common/Services.h"
#include "gui/DateBox.h"
#include "gui/NamedWidgets.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "reports/ui/ManagerSteps.h"
#include "widgets/ReportRunner.h"
#include "reports/ui/ShareLineModel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QVBoxLayout>

using horsereports::GeneralReport;
using horsereports::ListKind;
using horsereports::ShareLine;
using namespace namedwidgets;
using managersteps::addStep;

namespace {

// Returns a new page and hands its layout back through the reference.
QWidget* tabPage(QVBoxLayout*& layout)
{
    auto* page = new QWidget;
    layout = new QVBoxLayout(page);
    return page;
}

// Puts the button alone in its own step frame, aligned left.
QPushButton* addViewButton(QVBoxLayout& tab, const QString& step, const QString& name, const QString& caption)
{
    QVBoxLayout* frame = addStep(tab, step);
    QPushButton* view = button(nullptr, name, caption);
    frame->addWidget(view, 0, Qt::AlignLeft);
    return view;
}

const QString ViewReport = QStringLiteral("View Report");

// A list of horses shows at least ten lines, in its font.
void showLines(QListView& list)
{
    constexpr int Lines = 10;
    // A line is as high as the style makes a line of text of the list.
    QStyleOptionViewItem line;
    line.initFrom(&list);
    line.font = list.font();
    line.fontMetrics = QFontMetrics(list.font());
    line.features = QStyleOptionViewItem::HasDisplay;
    line.text = QStringLiteral("X");
    const int height = list.style()->sizeFromContents(QStyle::CT_ItemViewItem, &line, QSize(), &list).height();
    list.setMinimumHeight(Lines * (height + list.spacing()) + 2 * list.frameWidth());
}

} // namespace

// options_ is made in the initialiser list because buildGeneralTab, run in the body, adds its
// options to it through makeOption.
HorseReportsWindow::HorseReportsWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral(" Horse Reports")), tabs_(named<QTabWidget>(this, QStringLiteral("SSTab1"))),
      options_(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    managersteps::addHeading(*this, *layout, QStringLiteral("Horse Report Manager"));
    layout->addWidget(tabs_, 1);
    tabs_->addTab(buildGeneralTab(), QStringLiteral("General Horse Report"));
    tabs_->addTab(buildExpenseTab(), QStringLiteral("Horse Expense Report"));
    tabs_->addTab(buildFeedingTab(), QStringLiteral(" Feeding Schedule"));
    tabs_->addTab(buildStudTab(), QStringLiteral("Stud Breeding"));
    tabs_->addTab(buildMareTab(), QStringLiteral("Mare Productivity"));
    tabs_->addTab(buildStallTab(), QStringLiteral("Stall Cards"));
    managersteps::addFooter(*this, *layout);
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { tabShown(index); });
    // buttonClicked fires on user clicks, not on setChecked, so code that checks an option itself
    // must call optionChosen too.
    connect(options_, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* option) { optionChosen(option); });
    resize(820, 660);
}

QWidget* HorseReportsWindow::buildGeneralTab()
{
    QVBoxLayout* tab = nullptr;
    QWidget* page = tabPage(tab);
    QVBoxLayout* choice = addStep(*tab, QStringLiteral("Step 1: Select Report"));
    horseInfoOption_ = addOption(*choice, QStringLiteral("optHorseInfo"),
                                 QStringLiteral("Horse Information (owner and emergency contact information)"));
    choice->addSpacing(8);
    const QList<std::tuple<const char*, const char*, GeneralReport>> care{
        {"optHoofCare", "Hoof Care", GeneralReport::HoofCare},
        {"optLegWatch", "Leg Watch", GeneralReport::LegWatch},
        {"optWorming", "Worming", GeneralReport::Worming},
        {"optVaccin", "Vaccinations", GeneralReport::Vaccinations},
        {"optCoggins", "Coggins", GeneralReport::Coggins},
        {"optGenHealth", "General Health", GeneralReport::GeneralHealth},
        {"optTraining", "Training", GeneralReport::Training},
        {"optPerformance", "Horse Shows", GeneralReport::Performance},
        {"optRacing", "Racing", GeneralReport::Racing}};
    // HorseInfo is paired first, ahead of the care options appended in the loop.
    reportOptions_.append({horseInfoOption_, GeneralReport::HorseInfo});
    // The care records in three columns, so that the tab fits a laptop's
    // screen without squeezing its steps.
    auto* careGrid = new QGridLayout;
    choice->addLayout(careGrid);
    constexpr int Columns = 3;
    for (int i = 0; i < care.size(); ++i) {
        const auto& [name, caption, report] = care[i];
        QRadioButton* option = makeOption(QString::fromLatin1(name), QString::fromLatin1(caption));
        // Options fill the grid row by row: i = 4, Coggins, goes to row 4 / 3 = 1, column 4 % 3 =
        // 1; the nine options make three full rows.
        careGrid->addWidget(option, i / Columns, i % Columns);
        reportOptions_.append({option, report});
    }
    QVBoxLayout* horses = addStep(*tab, QStringLiteral("Step 2: Select Horses"));
    generalList_ = addList(QStringLiteral("lstHorse"), ListKind::Plain, true, false);
    // addList gave the list the fixed-pitch font; the general list takes the window's font
    // instead, and showLines measures again so ten lines fit in it.
    generalList_->setFont(font());
    showLines(*generalList_);
    horses->addWidget(generalList_);
    generalDates_ = addDateStep(*addStep(*tab, QStringLiteral("Step 3: Select Dates")), QStringLiteral("chkAllDates"),
                                QStringLiteral("dateStart"), QStringLiteral("dateEnd"));
    onClicked(addViewButton(*tab, QStringLiteral("Step 4:"), QStringLiteral("cmdGenView"), ViewReport),
              [this] { viewGeneralReport(); });
    return page;
}

QWidget* HorseReportsWindow::buildExpenseTab()
{
    QVBoxLayout* tab = nullptr;
    QWidget* page = tabPage(tab);
    // Several lines may be chosen here, under the rule that no horse is picked twice.
    expenseList_ = addList(QStringLiteral("lstExp"), ListKind::Plain, true, true);
    addStep(*tab, QStringLiteral("Step 1: Select Horses"))->addWidget(expenseList_);
    expenseDates_ = addDateStep(*addStep(*tab, QStringLiteral("Step 2: Select Dates")), QStringLiteral("chkExpAllDates"),
                                QStringLiteral("dateExpStart"), QStringLiteral("DateExpEnd"));
    onClicked(addViewButton(*tab, QStringLiteral("Step 3:"), QStringLiteral("cmdExpView"), ViewReport),
              [this] { viewExpenseReport(); });
    return page;
}

QWidget* HorseReportsWindow::buildFeedingTab()
{
    QVBoxLayout* tab = nullptr;
    QWidget* page = tabPage(tab);
    // One line at a time and no duplicate rule, as the schedule is staged for a single line.
    feedingList_ = addList(QStringLiteral("lstFeeding"), ListKind::Plain, false, false);
    addStep(*tab, QStringLiteral("Step 1: Select Horses"))->addWidget(feedingList_);
    onClicked(addViewButton(*tab, QStringLiteral("Step 2:"), QStringLiteral("cmdSchelView"),
                            QStringLiteral("View Feeding Schedule")),
              [this] { viewFeedingSchedule(); });
    return page;
}

QWidget* HorseReportsWindow::buildStudTab()
{
    QVBoxLayout* tab = nullptr;
    QWidget* page = tabPage(tab);
    QVBoxLayout* choice = addStep(*tab, QStringLiteral("Step 1: Select Report"));
    // The stud reports choose among themselves, apart from the general tab's.
    studOptions_ = new QButtonGroup(page);
    // Each tuple holds the address of the member to fill, so the loop both creates the buttons and
    // stores them in fertilityOption_ and bookingOption_.
    for (auto [option, name, caption] : {std::tuple{&fertilityOption_, "optFertility", "Fertility Report"},
                                         std::tuple{&bookingOption_, "optBooking", "Booking Report"}}) {
        *option = named<QRadioButton>(nullptr, QString::fromLatin1(name));
        (*option)->setText(QString::fromLatin1(caption));
        studOptions_->addButton(*option);
        choice->addWidget(*option);
    }
    studList_ = addList(QStringLiteral("lstStud"), ListKind::Stallions, true, true);
    addStep(*tab, QStringLiteral("Step 2: Select a Stallion"))->addWidget(studList_);
    studDates_ = addDateStep(*addStep(*tab, QStringLiteral("Step 3: Select Dates")), QStringLiteral("chkStudAllDates"),
                             QStringLiteral("dateStudStart"), QStringLiteral("dateStudEnd"));
    onClicked(addViewButton(*tab, QStringLiteral("Step 4:"), QStringLiteral("cmdStudView"), ViewReport),
              [this] { viewStudReport(); });
    return page;
}

QWidget* HorseReportsWindow::buildMareTab()
{
    QVBoxLayout* tab = nullptr;
    QWidget* page = tabPage(tab);
    mareList_ = addList(QStringLiteral("lstMare"), ListKind::Mares, true, true);
    addStep(*tab, QStringLiteral("Step 1: Select Mare"))->addWidget(mareList_);
    mareDates_ = addDateStep(*addStep(*tab, QStringLiteral("Step 2: Select Dates")), QStringLiteral("chkMareAllDates"),
                             QStringLiteral("dateMareStart"), QStringLiteral("DateMareEnd"));
    onClicked(addViewButton(*tab, QStringLiteral("Step 3:"), QStringLiteral("chkMareView"), ViewReport),
              [this] { viewMareReport(); });
    return page;
}

QWidget* HorseReportsWindow::buildStallTab()
{
    QVBoxLayout* tab = nullptr;
    QWidget* page = tabPage(tab);
    stallList_ = addList(QStringLiteral("lstStall"), ListKind::Plain, true, true);
    addStep(*tab, QStringLiteral("Step 1: Select Horse"))->addWidget(stallList_);
    onClicked(addViewButton(*tab, QStringLiteral("Step 2:"), QStringLiteral("cmdStallView"), ViewReport),
              [this] { viewStallCards(); });
    return page;
}

QListView* HorseReportsWindow::addList(const QString& name, ListKind kind, bool severalLines, bool duplicateRule)
{
    // Line i of every list is line i of lines_.
    auto* list = named<QListView>(nullptr, name);
    // The model is parented to the list and reads lines_ itself, so fillLists must notify every
    // model when lines_ changes.
    auto* model = new ShareLineModel(lines_, kind, list);
    list->setModel(model);
    list->setUniformItemSizes(true);
    list->setSelectionMode(severalLines ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    showLines(*list);
    // Selection changes and plain clicks both run listClicked under guard, so a click that leaves
    // the selection unchanged, as on the single-line feeding list, still counts.
    const auto clicked = [this, list, duplicateRule] {
        guard(QStringLiteral("select a horse"), [&] { listClicked(list, duplicateRule); });
    };
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, clicked);
    connect(list, &QListView::clicked, this, clicked);
    // Lists are appended in the order the tabs are built, which makes a list's index in lists_
    // equal the tab index used by tabShown.
    lists_.append(list);
    models_.append(model);
    return list;
}

HorseReportsWindow::DateStep HorseReportsWindow::addDateStep(QVBoxLayout& step, const QString& box, const QString& start,
                                                             const QString& end)
{
    // Copies the shared step's three controls into this window's DateStep.
    const managersteps::DateStep dates = managersteps::addDateStep(*this, step, box, start, end);
    return {dates.allDates, dates.start, dates.end};
}

QRadioButton* HorseReportsWindow::addOption(QVBoxLayout& step, const QString& name, const QString& caption)
{
    QRadioButton* option = makeOption(name, caption);
    step.addWidget(option);
    return option;
}

QRadioButton* HorseReportsWindow::makeOption(const QString& name, const QString& caption)
{
    QRadioButton* option = named<QRadioButton>(nullptr, name);
    option->setText(caption);
    options_->addButton(option);
    return option;
}

std::optional<horsereports::DateRange> HorseReportsWindow::DateStep::range() const
{
    // When the date check fails there is no range; otherwise the range carries the All Dates flag
    // and both dates.
    if (!managersteps::holdsDates(*allDates, *start, *end))
        return std::nullopt;
    return horsereports::DateRange{allDates->isChecked(), start->date(), end->date()};
}

void HorseReportsWindow::load()
{
    resetToOpening();
    centreAcross(0);
}

void HorseReportsWindow::resetToOpening()
{
    // Cleared first so every selection change caused by the reset, including those from fillLists,
    // is ignored by listClicked.
    listsLoaded_ = false;
    const QDate today = services().clock.today();
    for (const DateStep& dates : {generalDates_, expenseDates_, studDates_, mareDates_}) {
        // Each date step opens on the first day of the current year through today, with All Dates
        // checked and both boxes disabled.
        dates.start->setDate(QDate(today.year(), 1, 1));
        dates.end->setDate(today);
        // Re-enabled because optionChosen disables the box while Horse Information is chosen.
        dates.allDates->setEnabled(true);
        dates.allDates->setChecked(true);
        dates.start->setEnabled(false);
        dates.end->setEnabled(false);
    }
    clearOptions();
    // tabShown runs if the index changes; horseSelected_ is cleared below for when it does not.
    tabs_->setCurrentIndex(0);
    fillLists();
    horseSelected_ = false;
    listsLoaded_ = true;
}

void HorseReportsWindow::fillLists()
{
    const horsereports::ShareCount counted = horsereports::countShareLines();
    // When the count is unchanged the lines are rewritten in place and the models told so;
    // otherwise each model brackets the reload with beginReload and endReload so its view sees
    // rows come and go.
    if (counted == lines_.counted()) {
        lines_.reload(counted);
        for (ShareLineModel* model : models_)
            model->linesRewritten();
    } else {
        for (ShareLineModel* model : models_)
            model->beginReload();
        lines_.reload(counted);
        for (ShareLineModel* model : models_)
            model->endReload();
    }
    for (QListView* list : lists_) {
        // Every list starts with no selection, scrolled to its top; listsLoaded_ is still false,
        // so these changes are not counted as clicks.
        list->selectionModel()->clear();
        list->scrollToTop();
    }
}

void HorseReportsWindow::clearOptions()
{
    for (QButtonGroup* group : {options_, studOptions_}) {
        // Exclusivity is lifted while unchecking, because an exclusive group keeps its checked
        // button checked.
        group->setExclusive(false);
        for (QAbstractButton* option : group->buttons())
            option->setChecked(false);
        group->setExclusive(true);
    }
}

void HorseReportsWindow::optionChosen(QAbstractButton* option)
{
    // The horse information has no dates: all of them, and no choosing.
    const bool noDates = option == horseInfoOption_;
    if (noDates)
        generalDates_.allDates->setChecked(true);
    // Any other option enables the box again but leaves its check as it was.
    generalDates_.allDates->setEnabled(!noDates);
}

void HorseReportsWindow::listClicked(QListView* list, bool duplicateRule)
{
    if (!listsLoaded_)
        return;
    QItemSelectionModel* selection = list->selectionModel();
    const QModelIndex clicked = list->currentIndex();
    // With the duplicate rule, a line just selected is checked against the other selected lines:
    // if rows 3 and 7 hold the same horse id and row 3 is selected, selecting row 7 shows a
    // message and undoes it.
    if (duplicateRule && clicked.isValid() && selection->isSelected(clicked)) {
        const int horse = horseOf(clicked.row());
        for (const QModelIndex& other : selection->selectedIndexes()) {
            if (other.row() != clicked.row() && horseOf(other.row()) == horse) {
                services().dialogs.message(QStringLiteral("You already have a report for this horse selected."),
                                           dialogs::Buttons::Ok, dialogs::Icon::None,
                                           QStringLiteral("Horse already selected"));
                // Signals are blocked so the deselection does not run listClicked again, and the
                // viewport is repainted by hand because the view misses the blocked change.
                const QSignalBlocker quiet(selection);
                selection->select(clicked, QItemSelectionModel::Deselect);
                list->viewport()->update();
                return;
            }
        }
    }
    // A click that leaves nothing selected does not clear horseSelected_; only a tab change,
    // resize or reset does.
    if (selection->hasSelection())
        horseSelected_ = true;
}

int HorseReportsWindow::horseOf(int row) const
{
    const ShareLine* line = lines_.at(row);
    // A row with no line maps to horse 0.
    return line ? line->horseId : 0;
}

void HorseReportsWindow::tabShown(int index)
{
    // The lines stay selected; the user clicks one again before a report.
    QListView* list = lists_.value(index);
    // lists_ holds one list per tab in tab order; value gives null for an index past its end.
    if (list)
        list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    horseSelected_ = false;
}

void HorseReportsWindow::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    // Resizing also clears horseSelected_, so a report after a resize needs a fresh click in the
    // list.
    horseSelected_ = false;
}
