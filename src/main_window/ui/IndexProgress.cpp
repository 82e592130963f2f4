/*
 * Shows the index maker's progress in a window-modal dialog with no Cancel button. The dialog is
 * created on the first report and takes that report's count as its maximum. Each later report sets
 * the value and closes the dialog once made reaches count.
 */
#include "main_window/ui/IndexProgress.h"

#include "platform/DialogService.h"

#include <QCoreApplication>
#include <QProgressDialog>

const char* const IndexProgress::LabelText =
    "Preparing the farm's records for quicker look-ups.\r\nThis is done once and may take a minute.";

IndexProgress::~IndexProgress()
{
    // dialog_ is a QPointer, so if the parent has already destroyed the dialog it reads null and
    // this delete does nothing.
    delete dialog_;
}

indexes::Progress IndexProgress::reporter()
{
    // The callback captures this, so it must not be called after this object is destroyed.
    return [this](int made, int count) { report(made, count); };
}

void IndexProgress::report(int made, int count)
{
    if (!dialog_)
        open(count);
    dialog_->setValue(made);
    if (made >= count)
        dialog_->close();
    // Each index is made in one call that takes no events: the dialog is
    // drawn, and moved on, between them.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void IndexProgress::open(int count)
{
    dialog_ = new QProgressDialog(QString::fromUtf8(LabelText), QString(), 0, count, parent_);
    dialog_->setWindowTitle(dialogs::ProgramTitle);
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setCancelButton(nullptr);
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->show();
}
