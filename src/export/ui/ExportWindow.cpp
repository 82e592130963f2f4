/*
 * Runs one export from the window that opened it. load picks the kind from the open mode, then the
 * row owner (a location or a horse) and the opener's texts, and fills in the format, date and
 * account choices. The Export button then checks those choices, asks for a file and passes the
 * rows from forEachRow to the chosen writer. load must run before exportRows, because it sets
 * kind_, context_ and locationOrHorse_; exportRows can assume a kind because the button stays
 * disabled without one. After writing, the window stores the QuickBooks account names, reports the
 * rows left out for having no date, and closes.
 */
#include "export/ui/ExportWindow.h"

#include "export/ExportSource.h"

#include "common/Services.h"
#include "common/SystemInfo.h"
#include "gui/DateBox.h"
#include "gui/ElidedLabel.h"
#include "gui/ErrorBoundary.h"
#include "gui/NamedWidgets.h"
#include "gui/WindowRegistry.h"
#include "platform/Database.h"
#include "platform/SaveFile.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace namedwidgets;
using exporting::Format;
using exporting::Kind;

namespace {

// Each option's button id is int(format), and chosenFormat turns that id back into a Format, so
// the ids must stay equal to the enum's values.
const std::pair<Format, const char*> FormatOptions[] = {{Format::QuickBooks, "Quickbooks (*.iif)"},
                                                        {Format::Quicken, "Quicken (*.qif)"},
                                                        {Format::Csv, "CSV"},
                                                        {Format::Text, "Text"}};

// A count of 1 gives the singular sentence; 3 gives "3 records have no date and were not
// exported."
QString leftOutMessage(int undated)
{
    return undated == 1 ? QStringLiteral("1 record has no date and was not exported.")
                        : QStringLiteral("%1 records have no date and were not exported.").arg(undated);
}

} // namespace

// The message label and both buttons must exist before layOutWindow, which places them; the boxes
// it builds create the remaining widgets.
ExportWindow::ExportWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Export"))
{
    messageLabel_ = namedwidgets::elidedLabel(this, QStringLiteral("lblMessage"));
    messageLabel_->setWordWrap(true);
    exportButton_ = button(this, QStringLiteral("cmdSave"), QStringLiteral("Export"));
    closeButton_ = button(this, QStringLiteral("Command1"), QStringLiteral("Close"));
    layOutWindow();
    onClicked(exportButton_, [this] { exportRows(); });
    onClicked(closeButton_, [this] { unloadSelf(); });
}

QWidget* ExportWindow::formatBox()
{
    auto* box = new QGroupBox(QStringLiteral("Select File Format"), this);
    auto* layout = new QVBoxLayout(box);
    formatGroup_ = new QButtonGroup(box);
    for (const auto& [format, caption] : FormatOptions) {
        auto* option = named<QRadioButton>(box, QStringLiteral("optExport(%1)").arg(int(format)));
        option->setText(QString::fromLatin1(caption));
        formatGroup_->addButton(option, int(format));
        layout->addWidget(option);
    }
    return box;
}

QWidget* ExportWindow::datesBox()
{
    auto* frame = named<QGroupBox>(this, QStringLiteral("Frame1"));
    auto* layout = new QGridLayout(frame);
    allDatesOption_ = named<QRadioButton>(frame, QStringLiteral("ChkDates(0)"));
    allDatesOption_->setText(QStringLiteral("All Dates"));
    fromOption_ = named<QRadioButton>(frame, QStringLiteral("ChkDates(1)"));
    fromOption_->setText(QStringLiteral("From"));
    firstDayPicker_ = namedwidgets::dateBox(frame, QStringLiteral("DTPicker1"), services());
    lastDayPicker_ = namedwidgets::dateBox(frame, QStringLiteral("DTPicker2"), services());
    layout->addWidget(allDatesOption_, 0, 0, 1, 4);
    layout->addWidget(fromOption_, 1, 0);
    layout->addWidget(firstDayPicker_, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("To"), frame), 1, 2);
    layout->addWidget(lastDayPicker_, 1, 3);
    return frame;
}

QWidget* ExportWindow::accountsBox()
{
    auto* box = new QGroupBox(QStringLiteral("Quickbooks Accounts: (Spelling must be exact)"), this);
    auto* layout = new QGridLayout(box);
    // Each label and its edit go on a new grid row, so the order of the calls below is their order
    // on screen.
    const auto addBox = [&](const QString& name, const QString& caption) {
        auto* edit = named<QLineEdit>(box, name);
        const int row = layout->rowCount();
        layout->addWidget(new QLabel(caption, box), row, 0);
        layout->addWidget(edit, row, 1);
        return edit;
    };
    bankBox_ = addBox(QStringLiteral("txtBank"), QStringLiteral("Bank Account Name"));
    expenseBox_ = addBox(QStringLiteral("txtExpense"), QStringLiteral("Expense Account Name"));
    incomeBox_ = addBox(QStringLiteral("txtIncome"), QStringLiteral("Income Account Name"));
    return box;
}

void ExportWindow::layOutWindow()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(messageLabel_);
    auto* choices = new QHBoxLayout;
    choices->addWidget(formatBox());
    choices->addWidget(datesBox(), 1);
    layout->addLayout(choices);
    layout->addWidget(accountsBox());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(exportButton_);
    buttons->addWidget(closeButton_);
    layout->addLayout(buttons);
    resize(520, 340);
}

// Names the window whose rows the mode exports, so this window can be attached to it and read its
// texts; a mode without a kind has no opener.
std::optional<WindowKey> ExportWindow::openerFor(OpenMode mode)
{
    const std::optional<Kind> kind = exporting::kindFor(mode);
    if (!kind)
        return std::nullopt;
    switch (*kind) {
    case Kind::Shows:
    case Kind::Racing: return WindowKey::Performance;
    case Kind::Expenses:
    case Kind::MiscExpenses: return WindowKey::Expenses;
    case Kind::Stud: return WindowKey::Breeding;
    case Kind::MainIncome:
    case Kind::HorseSale:
    case Kind::OtherIncome: return WindowKey::Income;
    }
    return std::nullopt;
}

void ExportWindow::load()
{
    centreAcross(0);
    // From here on a format is always checked, so chosenFormat never reads the group's id for no
    // selection.
    formatGroup_->button(int(Format::QuickBooks))->setChecked(true);
    allDatesOption_->setChecked(true);
    firstDayPicker_->setDate(services().clock.today());
    lastDayPicker_->setDate(services().clock.today());

    kind_ = exporting::kindFor(state().ModeStr);
    // Only its openers open it, each with a kind of its own.
    exportButton_->setEnabled(kind_.has_value());
    if (const std::optional<WindowKey> opener = openerFor(state().ModeStr))
        windows().attachOpener(*this, *opener);
    if (kind_) {
        context_.kind = *kind_;
        // The rows come from the current location for location kinds and from the current horse
        // for all other kinds.
        locationOrHorse_ = exporting::isOfLocation(*kind_) ? state().CurLocationID : state().CurHorseID;
        // This runs before the heading is set, because the heading uses the facility that these
        // texts fill in.
        takeOverOpenerTexts();
        messageLabel_->setText(exporting::headingOf(*kind_, context_.facility, state().CurHorseName));
    }
    // Names read last: a farm whose settings cannot be read still exports.
    if (const std::optional<systeminfo::ExportAccounts> accounts = systeminfo::readExportAccounts()) {
        bankBox_->setText(accounts->bank);
        expenseBox_->setText(accounts->expense);
        incomeBox_->setText(accounts->income);
    }
}

void ExportWindow::takeOverOpenerTexts()
{
    const std::optional<WindowKey> opener = openerFor(state().ModeStr);
    // If the opener is not open, or is not a Source, the context's texts stay as they were.
    const auto* source = opener ? dynamic_cast<const exporting::Source*>(windows().find(*opener)) : nullptr;
    if (!source)
        return;
    const exporting::SourceTexts texts = source->exportTexts();
    // Only the texts that the kind's writers use are taken; any other kind takes none.
    if (exporting::isOfLocation(*kind_))
        context_.facility = texts.facility;
    else if (*kind_ == Kind::Shows || *kind_ == Kind::Racing) {
        context_.owner = texts.owner;
        context_.horse = texts.horse;
    }
}

Format ExportWindow::chosenFormat() const
{
    return Format(formatGroup_->checkedId());
}

std::optional<exporting::DateRange> ExportWindow::chosenRange() const
{
    // All Dates gives no range, so every row is read.
    if (!fromOption_->isChecked())
        return std::nullopt;
    return exporting::DateRange{firstDayPicker_->date(), lastDayPicker_->date()};
}

bool ExportWindow::rangeHoldsDates() const
{
    // With All Dates chosen no picker is checked; otherwise the To date is checked only after the
    // From date passes.
    return !fromOption_->isChecked()
           || (firstDayPicker_->requiredDate(QStringLiteral("From date"))
               && lastDayPicker_->requiredDate(QStringLiteral("To date")));
}

void ExportWindow::exportRows()
{
    const Format format = chosenFormat();
    context_.accounts = {bankBox_->text(), expenseBox_->text(), incomeBox_->text()};
    // QuickBooks needs account names, so three names equal to a default-built ExportAccounts stop
    // the export before anything is read.
    if (format == Format::QuickBooks && context_.accounts == systeminfo::ExportAccounts{}) {
        services().dialogs.message(QStringLiteral("Error with selections"), dialogs::Buttons::Ok,
                                   dialogs::Icon::None, QStringLiteral("Error"));
        return;
    }
    if (!rangeHoldsDates())
        return;
    const std::optional<exporting::DateRange> range = chosenRange();
    int undated = 0;
    // This check runs before the save dialog, so an empty selection never asks for a file; the
    // undated rows are still reported and the window closes.
    if (!exporting::anyRowToWrite(*kind_, locationOrHorse_, range, undated)) {
        services().dialogs.message(QStringLiteral("No Records To Export!"), dialogs::Buttons::Ok,
                                   dialogs::Icon::None, QStringLiteral("Done"));
        reportLeftOut(undated);
        unloadSelf();
        return;
    }
    // The rows go to the file as they are read: a year of a busy location
    // is never held whole.
    int leftOut = 0;
    // leftOut is set only when the writer reads the rows, which happens only after a file was
    // chosen, and it is reported only when the file was saved.
    const bool saved = saveFile([&](const exporting::RowTaker& take) {
        leftOut = exporting::forEachRow(*kind_, locationOrHorse_, range, take);
    });
    // For QuickBooks the names are stored even when the file was cancelled or failed.
    if (format == Format::QuickBooks)
        keepAccountNames(saved);
    if (saved)
        reportLeftOut(leftOut);
    unloadSelf();
}

namespace {

// Why the names were not stored, in words that ask for nothing again.
QString whyNotKept(const db::DbError& error)
{
    switch (error.kind()) {
    case db::DbError::Kind::Busy: return QStringLiteral("another program was writing to the farm data base.");
    case db::DbError::Kind::ReadOnly: return QStringLiteral("the farm data base can only be read.");
    case db::DbError::Kind::DiskFull: return QStringLiteral("the disk that holds the farm is full.");
    case db::DbError::Kind::DiskError: return QStringLiteral("the disk that holds the farm could not be written.");
    case db::DbError::Kind::Failed: return QStringLiteral("the farm data base did not take them.");
    default: break;
    }
    // Any other kind of error uses stateOf's words, with the first letter lowered and a full stop
    // added, so the text reads on after the message's colon.
    QString state = errorboundary::stateOf(error);
    state[0] = state[0].toLower();
    return state + QLatin1Char('.');
}

} // namespace

// The names are kept whatever became of the file, a cancelled one too. A
// file written whole stands: names the data base will not take are told
// beside it, never as an export that failed, which done again would import
// its rows twice.
void ExportWindow::keepAccountNames(bool fileWritten)
{
    // When no file was written, the names are stored without a catch, so a DbError goes on to the
    // caller; when a file was written, a failure is only reported.
    if (!fileWritten)
        return systeminfo::writeExportAccounts(context_.accounts);
    try {
        systeminfo::writeExportAccounts(context_.accounts);
    } catch (const db::DbError& e) {
        services().dialogs.failure(QStringLiteral("The file %1 was written.\r"
                                                  "The account names were not kept for the next export: %2")
                                       .arg(state().ExportPath, whyNotKept(e)),
                                   errorboundary::reasonOf(e), QStringLiteral("Export"));
    }
}

bool ExportWindow::saveFile(const exporting::Rows& rows)
{
    const Format format = chosenFormat();
    const exporting::SaveDialogTexts texts = exporting::saveDialogOf(format);
    // The dialog opens in the last export's folder with its file name; when there has been no
    // export before, no folder is given.
    const QFileInfo last(state().ExportPath);
    // The dialog asks before it replaces a file: one picked by mistake
    // would otherwise be lost.
    const dialogs::FileChoice choice{texts.title, texts.filter,
                                     state().ExportPath.isEmpty() ? QString() : last.path(), last.fileName()};
    const QString path = services().dialogs.saveFile(choice);
    // An empty path means the dialog was cancelled; nothing is written and the method returns
    // false.
    if (path.isEmpty())
        return false;
    // The path is stored before writing, so even a write that fails becomes the next dialog's
    // starting point and the path that keepAccountNames names.
    state().ExportPath = path;

    const QString error = writeFile(path, format, rows);
    if (!error.isEmpty()) {
        services().dialogs.message(QStringLiteral("The file %1 could not be written: %2").arg(path, error),
                                   dialogs::Buttons::Ok, dialogs::Icon::Critical, QStringLiteral("Export"));
        return false;
    }
    return true;
}

// Written whole or not at all: a file that fails keeps what it held before.
QString ExportWindow::writeFile(const QString& path, Format format, const exporting::Rows& rows) const
{
    // The chosen format's writer receives the file device, the rows source, and the context with
    // its kind, texts and account names.
    return savefile::write(path, [&](QIODevice& file) { return exporting::write(format, file, rows, context_); });
}

void ExportWindow::reportLeftOut(int undated)
{
    // A count of zero or fewer shows nothing.
    if (undated > 0)
        services().dialogs.message(leftOutMessage(undated), dialogs::Buttons::Ok, dialogs::Icon::Information,
                                   QStringLiteral("Export"));
}
