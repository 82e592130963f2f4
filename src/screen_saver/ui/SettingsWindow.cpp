/*
 * Builds the settings dialog from the settings file and writes the file back on OK. The
 * constructor lays out three panels and then loads the file's settings into the controls. The two
 * list widgets run in parallel: row n of the descriptions belongs to row n of the paths, and each
 * list's current row follows the other's. Each button handler runs inside errorboundary::run with
 * the button's text. settings() reads the controls back into the record that save() writes, once
 * the seconds text passes the check.
 */
#include "screen_saver/ui/SettingsWindow.h"

#include "screen_saver/ShowRules.h"
#include "screen_saver/ui/KeepAbove.h"
#include "gui/ErrorBoundary.h"
#include "gui/NamedWidgets.h"
#include "platform/DialogService.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <climits>

using namespace namedwidgets;

namespace {

const QString ProgramTitle = QStringLiteral("Brindlewick Screen Saver");

// The position in this list is the background button's id, and the checked button's text is the
// name saved. backgroundColour maps Red, Blue, Green, Yellow and Cyan, and Black falls to its
// default.
const QStringList BackgroundNames = {QStringLiteral("Black"), QStringLiteral("Red"),    QStringLiteral("Blue"),
                                     QStringLiteral("Green"), QStringLiteral("Yellow"), QStringLiteral("Cyan")};

struct CaptionOption {
    QString caption;
    int colour;  // red + 256 x green + 65536 x blue
};
// Each number becomes its caption button's id, so it is what load() looks up and what settings()
// writes; the numbers need to stay distinct.
const QList<CaptionOption> CaptionOptions = {{QStringLiteral("White"), 16777215},
                                             {QStringLiteral("Black"), 0},
                                             {QStringLiteral("Red"), 255},
                                             {QStringLiteral("Teal"), 4210688}};
// Checked when the file names no caption colour, or a number that no button carries.
constexpr int BlackCaption = 0;

// A frame of option buttons named Option<first>, Option<first + 1>, ...
QGroupBox* optionFrame(QWidget* parent, const QString& name, const QString& title, QButtonGroup* group,
                       int firstNumber, const QList<std::pair<QString, int>>& options)
{
    auto* frame = named<QGroupBox>(parent, name);
    frame->setTitle(title);
    auto* layout = new QVBoxLayout(frame);
    // Numbering runs on across frames: the six backgrounds become Option1 to Option6, and the
    // captions, started at 7, become Option7 to Option10.
    int number = firstNumber;
    for (const auto& [caption, id] : options) {
        auto* option = named<QRadioButton>(frame, QStringLiteral("Option%1").arg(number++));
        option->setText(caption);
        group->addButton(option, id);
        layout->addWidget(option);
    }
    return frame;
}

} // namespace

SettingsWindow::SettingsWindow(dialogs::DialogService& dialogs, QString folder, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), folder_(std::move(folder)),
      pictures_(named<QListWidget>(this, QStringLiteral("PicList"))),
      descriptions_(named<QListWidget>(this, QStringLiteral("lstDesc"))),
      seconds_(named<QLineEdit>(this, QStringLiteral("Text2"))),
      backgrounds_(new QButtonGroup(this)), captionColours_(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(Title);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint);

    auto* layout = new QGridLayout(this);
    // A fixed size constraint holds the dialog at its layout's size, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(createPictureList(), 0, 0, 2, 1);
    layout->addWidget(createOptions(), 0, 1);
    layout->addWidget(createButtons(), 1, 1, Qt::AlignBottom);

    // Loaded last, because load() checks buttons that createOptions must already have put into the
    // groups; before that, button() would find none.
    load(saversettings::read(folder_));
}

QWidget* SettingsWindow::createPictureList()
{
    auto* panel = new QWidget(this);
    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label(panel, QStringLiteral("Label1"), QStringLiteral("Pictures for screensaver")), 0, 0, 1, 2);
    // Both lists were made with the window as parent in the initialiser and are moved into this
    // panel here.
    for (QListWidget* list : {pictures_, descriptions_}) {
        list->setParent(panel);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setMinimumSize(260, 240);
    }
    layout->addWidget(pictures_, 1, 0);
    layout->addWidget(descriptions_, 1, 1);
    // A row of one list belongs to the same row of the other.
    connect(pictures_, &QListWidget::currentRowChanged, descriptions_, [this](int row) { descriptions_->setCurrentRow(row); });
    // The echo ends there, because setting a row that is already current emits no further change.
    connect(descriptions_, &QListWidget::currentRowChanged, pictures_, [this](int row) { pictures_->setCurrentRow(row); });

    auto* add = button(panel, QStringLiteral("Command1"), QStringLiteral("Select Picture"));
    auto* remove = button(panel, QStringLiteral("Command2"), QStringLiteral("Delete Picture From List"));
    // Enter anywhere in the window means "OK".
    add->setAutoDefault(false);
    remove->setAutoDefault(false);
    onClicked(add, &SettingsWindow::selectPicture);
    onClicked(remove, &SettingsWindow::deletePicture);
    layout->addWidget(add, 2, 0);
    layout->addWidget(remove, 2, 1);
    return panel;
}

QWidget* SettingsWindow::createOptions()
{
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label(panel, QStringLiteral("Label2"), QStringLiteral("Change Picture every (Seconds)")));
    seconds_->setParent(panel);
    layout->addWidget(seconds_);

    QList<std::pair<QString, int>> backgrounds;
    for (int i = 0; i < BackgroundNames.size(); ++i)
        backgrounds.append({BackgroundNames.at(i), i});
    QList<std::pair<QString, int>> captions;
    for (const CaptionOption& option : CaptionOptions)
        captions.append({option.caption, option.colour});
    layout->addWidget(
        optionFrame(panel, QStringLiteral("Frame1"), QStringLiteral("Background Color"), backgrounds_, 1, backgrounds));
    layout->addWidget(
        optionFrame(panel, QStringLiteral("Frame2"), QStringLiteral("Text Font"), captionColours_, 7, captions));
    return panel;
}

QWidget* SettingsWindow::createButtons()
{
    auto* panel = new QWidget(this);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* ok = button(panel, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    auto* cancel = button(panel, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    ok->setDefault(true);
    cancel->setAutoDefault(false);
    onClicked(ok, &SettingsWindow::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(ok);
    layout->addWidget(cancel);
    return panel;
}

void SettingsWindow::onClicked(QAbstractButton* button, void (SettingsWindow::*handler)())
{
    connect(button, &QAbstractButton::clicked, this, [this, button, handler] {
        // The handler is called through the member pointer inside errorboundary::run, which is
        // passed the button's text at the time of the click.
        errorboundary::run(dialogs_, button->text(), [this, handler] { (this->*handler)(); });
    });
}

void SettingsWindow::load(const saversettings::Settings& settings)
{
    seconds_->setText(settings.seconds);
    const qsizetype background = BackgroundNames.indexOf(settings.background);
    // An unknown or empty name checks Black, id 0.
    backgrounds_->button(background < 0 ? 0 : int(background))->setChecked(true);
    const qint64 colour = settings.captionColour.value_or(BlackCaption);
    // A number outside int's range, or one that no button carries (such as 65280), leaves caption
    // null, and Black is checked instead.
    QAbstractButton* caption = colour >= 0 && colour <= INT_MAX ? captionColours_->button(int(colour)) : nullptr;
    (caption ? caption : captionColours_->button(BlackCaption))->setChecked(true);
    for (const saversettings::Picture& picture : settings.pictures) {
        // A record without a real path is left out.
        if (picture.path.size() < 2)
            continue;
        // Path and description go in at the same row, which keeps the two lists paired.
        pictures_->addItem(picture.path);
        descriptions_->addItem(picture.description);
    }
}

saversettings::Settings SettingsWindow::settings() const
{
    saversettings::Settings settings;
    settings.seconds = seconds_->text();
    // The null test covers the case where no background is checked; the name then stays empty,
    // which the show paints black.
    if (const QAbstractButton* background = backgrounds_->checkedButton())
        settings.background = background->text();
    // checkedId is -1 only when no caption button is checked, and the colour then stays unset.
    if (captionColours_->checkedId() != -1)
        settings.captionColour = captionColours_->checkedId();
    for (int row = 0; row < pictures_->count(); ++row) {
        // A missing description row gives empty text rather than a null dereference.
        const QListWidgetItem* description = descriptions_->item(row);
        settings.pictures.append({pictures_->item(row)->text(), description ? description->text() : QString()});
    }
    return settings;
}

void SettingsWindow::selectPicture()
{
    // The file dialog comes to the front; the window goes back on top
    // whatever happens in it.
    keepAbove(*this, false);
    // The guard runs on every way out: the early return, the normal end and an exception from the
    // dialogs.
    const auto backOnTop = qScopeGuard([this] { keepAbove(*this, true); });
    const QString path = dialogs_.openFile(
        {QString(), PictureFilter, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), QString()});
    if (path.isEmpty())
        return;
    // The picture is added even when the description is left empty.
    const QString description = dialogs_.input(DescriptionPrompt, DescriptionTitle);
    pictures_->addItem(path);
    descriptions_->addItem(description);
}

void SettingsWindow::deletePicture()
{
    const int row = pictures_->currentRow();
    // Nothing is removed unless a row is both current and selected; a current row whose selection
    // was cleared stays.
    if (row < 0 || !pictures_->item(row)->isSelected())
        return;
    delete pictures_->takeItem(row);
    // The same row goes from both lists, so the pairing holds for the rows that follow.
    delete descriptions_->takeItem(row);
}

void SettingsWindow::save()
{
    // Only the seconds are checked. "0" passes and is saved, and the show turns it into the
    // fallback of 10 seconds.
    if (seconds_->text() != QLatin1String("0") && !showrules::readsAsNumber(seconds_->text())) {
        dialogs_.message(SecondsText, dialogs::Buttons::Ok, dialogs::Icon::None, ProgramTitle);
        return;
    }
    // write throws when the file cannot be written, so accept() is skipped, the window stays open
    // and the exception reaches errorboundary::run.
    saversettings::write(folder_, settings());
    accept();
}
