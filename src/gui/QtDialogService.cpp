/*
 * Maps the message, input and file requests onto Qt's dialogs, translating button sets, icons and
 * answers through the helpers below. On the offscreen platform each call writes what its dialog
 * would say to the error output and returns what closing it would: the closing answer, or an empty
 * text. File dialogs start from the folder kept by FileDialogFolder, when one was given, and keep
 * the folder of each file chosen there.
 */
#include "gui/QtDialogService.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>

#include <cstdio>

using namespace dialogs;

namespace {

QMessageBox::StandardButtons standardButtons(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case Buttons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    // Reached only by a value outside the listed ones.
    return QMessageBox::Ok;
}

QMessageBox::Icon messageIcon(Icon icon)
{
    switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

Answer answerOf(int button)
{
    // Any button not listed, Ok included, answers Ok.
    switch (button) {
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Abort: return Answer::Abort;
    case QMessageBox::Ignore: return Answer::Ignore;
    default: return Answer::Ok;
    }
}

// On the offscreen platform no one sees a box or can answer it: what it
// says goes to the error output instead, and it is answered as closing it
// would be, so that a program run there ends, and says why.
bool unseen()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

void printUnseen(const QString& title, const QString& text, const QString& details = {})
{
    // Flushed at once, so the text is out even when the program ends right after.
    std::fputs(unseenText(title, text, details).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

// A file dialog no one can answer, said as a box would say it.
QString unseenChoice(const FileChoice& choice, const char* what)
{
    // A title "Open backup" and filter "*.bak" give "Open backup: A file to open was asked for
    // (*.bak); none was chosen."
    printUnseen(choice.title, QStringLiteral("A file to %1 was asked for (%2); none was chosen.")
                                  .arg(QLatin1String(what), choice.filter));
    return {};
}

Answer closingAnswer(Buttons buttons)
{
    // A set offering Cancel answers Cancel; Ok alone answers Ok, Yes/No answers No, and
    // Abort/Retry/Ignore answers Abort.
    switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::YesNo: return Answer::No;
    case Buttons::AbortRetryIgnore: return Answer::Abort;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
    case Buttons::RetryCancel: break;
    }
    return Answer::Cancel;
}

QWidget* dialogParent()
{
    // Null when no window of the program is active; the dialog then has no parent.
    return QApplication::activeWindow();
}

QString startPath(const FileChoice& choice)
{
    // Folder "C:/data" and name "horses.csv" give "C:/data/horses.csv"; with no name the dialog
    // starts in the folder itself.
    return choice.fileName.isEmpty() ? choice.folder : QDir(choice.folder).filePath(choice.fileName);
}

} // namespace

QString dialogs::unseenText(const QString& title, const QString& text, const QString& details)
{
    // Title "Backup", text "Done" and details "3 files" give "Backup: Done\n3 files\n".
    QString said = title + QStringLiteral(": ") + text + QLatin1Char('\n');
    if (!details.isEmpty())
        said += details + QLatin1Char('\n');
    return terminalText(said);
}

QString dialogs::terminalText(QString text)
{
    // "\r\n" is replaced first, so it becomes one line end and not two: "a\r\nb\rc" gives
    // "a\nb\nc".
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

Answer QtDialogService::showMessage(const Message& message)
{
    // One condition covers both cases, so an unseen critical box is still printed only once.
    if (unseen() || (failures_ == Failures::AlsoPrinted && message.icon == Icon::Critical))
        printUnseen(message.title, message.text, message.details);
    if (unseen())
        return closingAnswer(message.buttons);
    QMessageBox box(messageIcon(message.icon), message.title, message.text,
                    standardButtons(message.buttons), dialogParent());
    // Closing a box that offers Cancel answers Cancel, as the old boxes did.
    if (message.buttons == Buttons::YesNo)
        box.setEscapeButton(QMessageBox::No);
    if (!message.details.isEmpty())
        box.setDetailedText(message.details);
    // exec() returns the standard button pressed, mapped back to an answer.
    return answerOf(box.exec());
}

QString QtDialogService::showInput(const Input& input)
{
    if (unseen()) {
        printUnseen(input.title, input.prompt);
        return {};
    }
    bool ok = false;
    const QString text = QInputDialog::getText(dialogParent(), input.title, input.prompt,
                                               QLineEdit::Normal, input.defaultText, &ok);
    // A cancelled dialog returns an empty text, as an empty entry does.
    return ok ? text : QString();
}

FileChoice QtDialogService::startingIn(const FileChoice& choice) const
{
    // Without a kept folder the dialog starts where the choice says.
    return lastFolder_ ? lastFolder_->startingIn(choice) : choice;
}

void QtDialogService::keepFolderOf(const QString& chosen) const
{
    // A cancelled dialog returns an empty name, which keeps nothing.
    if (lastFolder_ && !chosen.isEmpty())
        lastFolder_->keep(chosen);
}

QString QtDialogService::openFile(const FileChoice& choice)
{
    if (unseen())
        return unseenChoice(choice, "open");
    const QString chosen = QFileDialog::getOpenFileName(dialogParent(), choice.title, startPath(startingIn(choice)),
                                                        choice.filter);
    keepFolderOf(chosen);
    return chosen;
}

QString QtDialogService::saveFile(const FileChoice& choice)
{
    if (unseen())
        return unseenChoice(choice, "save");
    // The dialog's own question before replacing an existing file is left out only when the choice
    // asks for that.
    const QFileDialog::Options options =
        choice.replaceWithoutAsking ? QFileDialog::DontConfirmOverwrite : QFileDialog::Options();
    const QString chosen = QFileDialog::getSaveFileName(dialogParent(), choice.title, startPath(startingIn(choice)),
                                                        choice.filter, nullptr, options);
    keepFolderOf(chosen);
    return chosen;
}
