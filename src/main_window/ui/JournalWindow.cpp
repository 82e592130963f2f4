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
    txtDisplay = new QPlainTextEdit(this);
    txtDisplay->setObjectName(QStringLiteral("txtDisplay"));
    txtDisplay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btnOpen = new QPushButton(QStringLiteral("&Open..."), this);
    btnOpen->setObjectName(QStringLiteral("btnOpen"));
    btnSave = new QPushButton(QStringLiteral("&Save"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnCancel = new QPushButton(QStringLiteral("Close"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1 = new QLabel(QStringLiteral("File Size:"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    lblFileSize = new QLabel(journal::NoFileSize, Frame1);
    lblFileSize->setObjectName(QStringLiteral("lblFileSize"));

    auto* sizeRow = new QHBoxLayout(Frame1);
    sizeRow->addWidget(Label1);
    sizeRow->addWidget(lblFileSize, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Frame1, 1);
    buttons->addWidget(btnOpen);
    buttons->addWidget(btnSave);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtDisplay, 1);
    layout->addLayout(buttons);

    connect(btnOpen, &QPushButton::clicked, this, &JournalWindow::btnOpen_Click);
    connect(btnSave, &QPushButton::clicked, this, &JournalWindow::save);
    connect(btnCancel, &QPushButton::clicked, this, &JournalWindow::unloadSelf);
    resize(640, 480);
}

void JournalWindow::load()
{
    const QString path = journal::path(services().appFolder);
    if (General::FileExists(path) && !showFile(path, journal::LoadEntry))
        services().dialogs.message(QStringLiteral("The journal %1 could not be read.").arg(path),
                                   Buttons::Ok, Icon::Exclamation);
    saved_ = false;
}

bool JournalWindow::showFile(const QString& path, const QString& entryPrefix)
{
    const std::optional<QString> text = TextFiles::readExisting(path);
    if (!text)
        return false;
    txtDisplay->setPlainText(journal::toEditor(*text + journal::entryLine(entryPrefix, services().clock.today())));
    QTextCursor caret = txtDisplay->textCursor();
    caret.setPosition(qMin(CaretPosition, txtDisplay->document()->characterCount() - 1));
    txtDisplay->setTextCursor(caret);
    describeFile(path);
    return true;
}

void JournalWindow::describeFile(const QString& path)
{
    const std::optional<QString> size = journal::sizeText(path);
    if (!size)
        return;
    lblFileSize->setText(*size);
    setWindowTitle(path);
    currentFile_ = path;
}

QString JournalWindow::startFolder() const
{
    return currentFile_.isEmpty() ? services().appFolder : QFileInfo(currentFile_).absolutePath();
}

void JournalWindow::btnOpen_Click()
{
    const QString path = services().dialogs.openFile(
        {QStringLiteral("Choose Text File"), TextFilter, startFolder(), {}});
    if (path.isEmpty())
        return;
    if (!showFile(path, journal::OpenEntry))
        services().dialogs.message(QStringLiteral("The file %1 could not be read.").arg(path),
                                   Buttons::Ok, Icon::Exclamation);
}

bool JournalWindow::save()
{
    // Until a file is loaded or saved the journal's own name is proposed.
    const QString proposed = currentFile_.isEmpty() ? journal::FileName : QFileInfo(currentFile_).fileName();
    const QString path = services().dialogs.saveFile(
        {QStringLiteral("Save Text File"), TextFilter, startFolder(), proposed});
    if (path.isEmpty())
        return false;
    QString error;
    if (!TextFiles::WriteTextFile(path, journal::fromEditor(txtDisplay->toPlainText()), &error)) {
        services().dialogs.message(QStringLiteral("The file %1 could not be saved.\r\n%2").arg(path, error),
                                   Buttons::Ok, Icon::Exclamation);
        return false;
    }
    saved_ = true;
    describeFile(path);
    return true;
}

bool JournalWindow::queryUnload()
{
    if (saved_)
        return true;
    const Answer answer = services().dialogs.message(QStringLiteral("EXIT WITHOUT SAVING?"), Buttons::YesNo,
                                                     Icon::Critical, QStringLiteral("SAVE?"));
    return answer == Answer::Yes || save();
}
