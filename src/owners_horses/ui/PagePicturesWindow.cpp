/*
 * Lets the user pick a picture file for each of three pages, or remove every stored choice. Each
 * row holds a caption, a box with the picture's location and a Change button. load replaces the
 * default text with the stored path wherever one exists. Change stores the chosen file for its
 * page, shows that page's window with the picture and closes. Reset removes all stored pictures,
 * unloads the three page windows and shows the start page again.
 */
#include "owners_horses/ui/PagePicturesWindow.h"

#include "common/Services.h"
#include "gui/WindowRegistry.h"
#include "owners_horses/HorsePictures.h"
#include "widgets/PictureBoxes.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QColor WindowColour(0xFF, 0xE0, 0xC0);
const QString DefaultLocation = QStringLiteral("\"Default Picture\"");

struct PageRow {
    QString caption;
    WindowKey window;
};

// Row k is page k: changePicture takes pagepictures::Pages[index], and showPage indexes this array
// by the page's value, so the order here must match both.
const std::array<PageRow, PagePicturesWindow::RowCount> Rows = {{
    {QStringLiteral("Start Page Picture"), WindowKey::StartPage},
    {QStringLiteral("Owner Page Picture"), WindowKey::Owner},
    {QStringLiteral("Facility Info Picture"), WindowKey::Facility},
}};

QFrame* separator(QWidget* parent, const QString& name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int width)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFixedWidth(width);
    return b;
}

} // namespace

PagePicturesWindow::PagePicturesWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Change Pictures"))
{
    useCloseOnlyFrame();
    QPalette colours = palette();
    colours.setColor(QPalette::Window, WindowColour);
    setPalette(colours);
    setAutoFillBackground(true);
    buildControls();
}

void PagePicturesWindow::buildControls()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 6, 12, 8);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    // One separator above each row and one below the last, RowCount + 1 in all.
    const std::array<QString, RowCount + 1> lines = {
        QStringLiteral("Line4"), QStringLiteral("Line1"), QStringLiteral("Line2"), QStringLiteral("Line3")};
    for (int k = 0; k < RowCount; ++k) {
        // Each page takes two grid rows, a separator and then its controls: for k = 1 the line
        // sits in row 2 and the caption, box and button in row 3.
        const int row = 2 * k;
        grid->addWidget(separator(this, lines[k]), row, 0, 1, 3);
        auto* caption = new QLabel(Rows[k].caption, this);
        caption->setObjectName(QStringLiteral("Label%1").arg(k + 1));
        caption->setMinimumWidth(105);
        grid->addWidget(caption, row + 1, 0);
        locationBoxes[k] = new QLineEdit(DefaultLocation, this);
        locationBoxes[k]->setObjectName(QStringLiteral("lblLocation(%1)").arg(k));
        locationBoxes[k]->setMinimumWidth(313);
        grid->addWidget(locationBoxes[k], row + 1, 1);
        changeButtons[k] = button(this, QStringLiteral("cmdChange(%1)").arg(k), QStringLiteral("Change"), 65);
        grid->addWidget(changeButtons[k], row + 1, 2);
        // k is captured by value, so each button changes its own page.
        onClicked(changeButtons[k], [this, k] { changePicture(k); });
    }
    grid->addWidget(separator(this, lines[RowCount]), 2 * RowCount, 0, 1, 3);

    resetButton = button(this, QStringLiteral("cmdReset"), QStringLiteral("Reset Defaults"), 97);
    cancelButton = button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), 65);
    grid->addWidget(resetButton, 2 * RowCount + 1, 1, Qt::AlignRight);
    grid->addWidget(cancelButton, 2 * RowCount + 1, 2);
    onClicked(resetButton, [this] { resetDefaults(); });
    onClicked(cancelButton, [this] { unloadSelf(); });
    // The window takes exactly the layout's size and cannot be resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->activate();
}

void PagePicturesWindow::load()
{
    centreAcross(1);
    for (int k = 0; k < RowCount; ++k) {
        const QString path = pagepictures::pagePicture(services().appFolder, pagepictures::Pages[k]).path;
        // An empty path leaves the default text in the box.
        if (!path.isEmpty())
            locationBoxes[k]->setText(path);
    }
}

void PagePicturesWindow::changePicture(int index)
{
    services().dialogs.message(QStringLiteral("Select the picute you would like to have displayed on this page"),
                               dialogs::Buttons::Ok, dialogs::Icon::None, QStringLiteral("Select Picture"));
    const QString path = services().dialogs.openFile(horsepictures::fileChoice());
    // An empty path stores nothing and keeps this window open.
    if (path.isEmpty())
        return;
    const pagepictures::Page page = pagepictures::Pages[index];
    QString error;
    if (!pagepictures::storePath(services().appFolder, page, path, &error)) {
        // The page would lose the choice at its next opening: say so and let the user try again.
        services().dialogs.message(QStringLiteral("The picture could not be saved in %1.\r%2")
                                       .arg(pagepictures::fileName(page), error),
                                   dialogs::Buttons::Ok, dialogs::Icon::Critical, QStringLiteral("Change Pictures"));
        return;
    }
    // The page's window is shown with the new picture before this one closes.
    showPage(page, path);
    unloadSelf();
}

void PagePicturesWindow::showPage(pagepictures::Page page, const QString& picture)
{
    const PageRow& row = Rows[static_cast<int>(page)];
    // show may return a window that draws no page picture, or none at all; the cast then yields
    // null and nothing is passed.
    if (auto* window = dynamic_cast<PagePictureShower*>(windows().show(row.window)))
        window->showPagePictureFile(picture);
}

void PagePicturesWindow::resetDefaults()
{
    pagepictures::removeAll(services().appFolder);
    // The three page windows are unloaded after the stored choices are gone; only the start page
    // is shown again.
    for (WindowKey window : {WindowKey::StartPage, WindowKey::Facility, WindowKey::Owner})
        windows().unload(window);
    windows().show(WindowKey::StartPage);
    unloadSelf();
}
