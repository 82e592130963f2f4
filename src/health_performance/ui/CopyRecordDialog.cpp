/*
 * Copies one health record to several horses. load reads the table and record id that the health
 * window left in the shared state, labels the record with its day and fills a multi-selection list
 * from healthcopy's share lines. Apply maps the selected rows back to horse ids through the same
 * lines, hands them to healthcopy::copyRecord and then closes the dialog.
 */
#include "health_performance/ui/CopyRecordDialog.h"

#include "gui/NamedWidgets.h"

#include <QFont>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namedwidgets::named;

CopyRecordDialog::CopyRecordDialog(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Apply Record To Other Horse")),
      recordLabel_(named<QLabel>(this, QStringLiteral("lblRecordInfo"))),
      horseList_(named<QListWidget>(this, QStringLiteral("lstHorses"))),
      applyButton_(named<QPushButton>(this, QStringLiteral("cmdApply"))),
      cancelButton_(named<QPushButton>(this, QStringLiteral("cmdCancel")))
{
    useCloseOnlyFrame();
    auto* instruction = named<QLabel>(this, QStringLiteral("Label1"));
    instruction->setText(QStringLiteral("Select the Horses to apply this record to. "));
    // The blanks between horse and owner line the owners up only in a
    // font whose letters are equally wide.
    horseList_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // MultiSelection lets each click toggle a row, so several horses can be chosen without holding
    // a key.
    horseList_->setSelectionMode(QAbstractItemView::MultiSelection);
    applyButton_->setText(QStringLiteral("Apply Record"));
    cancelButton_->setText(QStringLiteral("Cancel"));
    onClicked(applyButton_, [this] { apply(); });
    onClicked(cancelButton_, [this] { unloadSelf(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(applyButton_);
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(recordLabel_);
    layout->addWidget(instruction);
    layout->addWidget(horseList_, 1);
    layout->addLayout(buttons);
    resize(440, 400);
}

void CopyRecordDialog::load()
{
    centreAcross(120);
    // kind_ stays empty for a table that kindOfTable does not match. The label is then left unset
    // and Apply closes without copying.
    kind_ = health::kindOfTable(state().BatchTable);
    recordId_ = state().BatchRecordID;
    if (kind_) {
        const std::optional<QDate> day = healthcopy::recordDay(*kind_, recordId_);
        // A record whose day can't be read is labelled with a null QDate.
        recordLabel_->setText(healthcopy::recordLabel(*kind_, day.value_or(QDate())));
    }
    // lines_ is kept because list row i is lines_[i]. The list is filled from it in the same order
    // and is not sorted.
    lines_ = healthcopy::shareLines();
    horseList_->addItems(healthcopy::listTexts(lines_));
}

QList<qint64> CopyRecordDialog::chosenHorses() const
{
    QList<qint64> chosen;
    // Selected rows are taken in list order. With no row selected, copyRecord gets an empty list.
    for (int row = 0; row < horseList_->count(); ++row)
        if (horseList_->item(row)->isSelected())
            chosen << lines_.at(row).horseId;
    return chosen;
}

// A copy the data base refuses writes none: the boundary says why and the
// dialog stays open to try again or cancel.
void CopyRecordDialog::apply()
{
    if (kind_)
        healthcopy::copyRecord(*kind_, recordId_, chosenHorses());
    // This is reached only when copyRecord returns, so a refused copy leaves the dialog open.
    unloadSelf();
}
