/*
 * Edits a text file in a plain-text box, and starts with the journal file in the program's folder
 * when that file exists. load and Open both go through showFile, which reads the file, appends a
 * dated entry line and, on success, records the path through describeFile. Save writes the box
 * back to a chosen file and marks the window saved. currentFile_ sets where both file dialogs
 * start and which name Save proposes. saved_ decides whether closing asks first.
 */
#include "main_window/ui/JournalWindow.h"

#include "common/General.h"
#include "common/TextFiles.h"
#include "main_window/Journal.h"
#include "common/Services.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

using dialogs::Answer;
using dialogs::Buttons;
using dialogs::Icon;

namespace {

const QString TextFilter = QStringLiteral("Text Files (*.TXT *.txt)");
// The caret goes here after loading: the end of any shorter text.
constexpr int CaretPosition = 60000;

} // namespace

JournalWindow::JournalWindow(WindowRegistry& windows)
    : Form(windows, Key, journal::NoFileCaption)
{
    setFont(QFont(QStringLiteral("Tahoma"), font().pointSize()));
    textBox = new QPlainTextEdit(this);
    textBox->setObjectName(QStringLiteral("txtDisplay"));
    textBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    openButton = new QPushButton(QStringLiteral("&Open..."), this);
    openButton->setObjectName(QStringLiteral("btnOpen"));
    saveButton = new QPushButton(QStringLiteral("&Save"), this);
    saveButton->setObjectName(QStringLiteral("btnSave"));
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setObjectName(QStringLiteral("btnCancel"));
    sizeFrame = new QGroupBox(this);
    sizeFrame->setObjectName(QStringLiteral("Frame1"));
    sizeCaption = new QLabel(QStringLiteral("File Size:"), sizeFrame);
    sizeCaption->setObjectName(QStringLiteral("Label1"));
    sizeLabel = new QLabel(journal::NoFileSize, sizeFrame);
    sizeLabel->setObjectName(QStringLiteral("lblFileSize"));

    auto* sizeRow = new QHBoxLayout(sizeFrame);
    sizeRow->addWidget(sizeCaption);
    sizeRow->addWidget(sizeLabel, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sizeFrame, 1);
    buttons->addWidget(openButton);
    buttons->addWidget(saveButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textBox, 1);
    layout->addLayout(buttons);

    onClicked(openButton, [this] { openFile(); });
    onClicked(saveButton, [this] { save(); });
    onClicked(closeButton, [this] { unloadSelf(); });
    resize(640, 480);
}

void JournalWindow::load()
{
    const QString path = journal::path(services().appFolder);
    if (General::FileExists(path))
        showFile(path, journal::LoadEntry);
    // Loading the journal and adding its entry line does not count as a save, so closing still
    // asks.
    saved_ = false;
}

// A file that cannot be read as text is named in a message and left alone.
bool JournalWindow::showFile(const QString& path, const QString& entryPrefix)
{
    const TextFiles::TextRead read = TextFiles::readText(path);
    if (!read.ok()) {
        services().dialogs.message(read.refusal, Buttons::Ok, Icon::Exclamation);
        return false;
    }
    const QString text = TextFiles::joinLines(read.text);
    // The entry line is built from the given prefix and today's date, and is added after the
    // file's text. The whole text passes through journal::toEditor here, and save passes the box's
    // text through journal::fromEditor on the way back.
    textBox->setPlainText(journal::toEditor(text + journal::entryLine(entryPrefix, services().clock.today())));
    QTextCursor caret = textBox->textCursor();
    // characterCount includes the document's closing separator, so count minus one is the last
    // valid caret position. For example, a 120-character text puts the caret at 120, its end,
    // while a 70000-character text puts it at 60000.
    caret.setPosition(qMin(CaretPosition, textBox->document()->characterCount() - 1));
    textBox->setTextCursor(caret);
    describeFile(path);
    return true;
}

void JournalWindow::describeFile(const QString& path)
{
    const std::optional<QString> size = journal::sizeText(path);
    // When no size text is returned, the label, the title and currentFile_ keep their old values,
    // so Save goes on proposing the previous name.
    if (!size)
        return;
    sizeLabel->setText(*size);
    setWindowTitle(path);
    currentFile_ = path;
}

QString JournalWindow::startFolder() const
{
    // Dialogs open in the current file's folder, or in the program's folder before any file has
    // been loaded or saved.
    return currentFile_.isEmpty() ? services().appFolder : QFileInfo(currentFile_).absolutePath();
}

void JournalWindow::openFile()
{
    const QString path = services().dialogs.openFile(
        {QStringLiteral("Choose Text File"), TextFilter, startFolder(), {}});
    // An empty path means the dialog was cancelled; the box is left as it is.
    if (!path.isEmpty())
        showFile(path, journal::OpenEntry);
}

bool JournalWindow::save()
{
    // Until a file is loaded or saved the journal's own name is proposed.
    const QString proposed = currentFile_.isEmpty() ? journal::FileName : QFileInfo(currentFile_).fileName();
    const QString path = services().dialogs.saveFile(
        {QStringLiteral("Save Text File"), TextFilter, startFolder(), proposed});
    // A cancelled dialog changes nothing, and saved_ keeps its value.
    if (path.isEmpty())
        return false;
    QString error;
    if (!TextFiles::WriteTextFile(path, journal::fromEditor(textBox->toPlainText()), &error,
                                  journal::accessFor(path, services().appFolder))) {
        services().dialogs.message(QStringLiteral("The file %1 could not be saved.\r\n%2").arg(path, error),
                                   Buttons::Ok, Icon::Exclamation);
        return false;
    }
    // saved_ is set only after the write succeeds and is cleared only by load.
    saved_ = true;
    describeFile(path);
    return true;
}

bool JournalWindow::queryUnload()
{
    // Once any save has succeeded, closing does not ask again, even after later edits.
    if (saved_)
        return true;
    const Answer answer = services().dialogs.message(QStringLiteral("EXIT WITHOUT SAVING?"), Buttons::YesNo,
                                                     Icon::Critical, QStringLiteral("SAVE?"));
    // Yes closes without saving; No runs Save, and the window stays open when that save is
    // cancelled or fails.
    return answer == Answer::Yes || save();
}
