/*
 * Builds the main window's menu bar and toolbar from fixed tables and wires the entries to
 * MainActions calls. addMenu turns each Item into a QAction of one of three kinds. A "-" caption
 * becomes a separator, and an Item with no function becomes a checkable action. Any other Item
 * becomes an action whose trigger runs its function inside errorboundary::run, so failures are
 * reported through the dialog service under the action's name. buildToolbar does the same for the
 * button table and sends each key to MainActions::pressToolbarButton. The MainActions and dialog
 * service that these handlers hold by reference must outlive the window's actions.
 */
#include "main_window/ui/MainMenus.h"

#include "gui/ErrorBoundary.h"
#include "main_window/ui/MainActions.h"
#include "platform/DialogService.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <functional>

namespace {

using EditKey = MainActions::EditKey;

struct Item {
    const char* name;
    const char* caption;  // "-" for a separator
    std::function<void()> action;  // none: a switch item, wired by the main window
    QKeySequence shortcut = {};
};

void addMenu(QMainWindow& window, dialogs::DialogService& dialogs, const char* name, const char* caption, const QList<Item>& items)
{
    QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QString::fromLatin1(name));
    for (const Item& item : items) {
        const QString caption = QString::fromLatin1(item.caption);
        // Separators get an object name too, so they can be found by name like the other actions.
        QAction* action = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(item.name));
        // Separators take no shortcut and no handler.
        if (caption == QLatin1String("-"))
            continue;
        action->setShortcut(item.shortcut);
        if (item.action)
            QObject::connect(action, &QAction::triggered, &window, [&dialogs, action, run = item.action] {
                errorboundary::run(dialogs, errorboundary::actionName(action->text()), run);
            });
        else
            action->setCheckable(true);
    }
}

struct Button {
    const char* key;  // empty: a gap between groups
    const char* toolTip;
    const char* themeIcon;  // the desktop theme's icon where one fits
};

const QList<Button>& buttons()
{
    // The toolbar shows the buttons in this order, and each empty key becomes a separator. Of
    // these keys, pressToolbarButton's own table lacks breed, color, med, hay, grain and sup;
    // those go through lookup::byKey instead.
    static const QList<Button> all = {
        {"cut", "Cut", "edit-cut"},
        {"copy", "Copy", "edit-copy"},
        {"paste", "Paste", "edit-paste"},
        {"undo", "Undo", "edit-undo"},
        {"", "", ""},
        {"cal", "Calendar Tool", "x-office-calendar"},
        {"email", "Send Email", "mail-message-new"},
        {"", "", ""},
        {"service", "Services", ""},
        {"breed", "Breed Options", ""},
        {"color", "Color Types", ""},
        {"med", "Vaccination Options", ""},
        {"hay", "Types of Hay", ""},
        {"grain", "Types of Grain", ""},
        {"sup", "Supplements", ""},
        {"", "", ""},
        {"calc", "Finance Calculator", "accessories-calculator"},
        {"screen", "Screen Saver", "preferences-desktop-screensaver"},
        {"schedule", "Schedule Calendar", "appointment-new"},
        {"journal", "Journal", "accessories-text-editor"},
    };
    return all;
}

QIcon buttonIcon(const Button& button)
{
    // The bundled icon is named after the key, for example :/toolbar/cut.png. It is used when
    // there is no theme name, and QIcon::fromTheme falls back to it when the theme lacks the named
    // icon.
    const QIcon bundled(QStringLiteral(":/toolbar/%1.png").arg(QString::fromLatin1(button.key)));
    const QString theme = QString::fromLatin1(button.themeIcon);
    return theme.isEmpty() ? bundled : QIcon::fromTheme(theme, bundled);
}

} // namespace

void buildMainMenus(QMainWindow& window, MainActions& a)
{
    // Each helper returns a lambda that holds a by reference and its argument by value, so a must
    // outlive the menus.
    auto show = [&a](WindowKey key) { return [&a, key] { a.showWindow(key); }; };
    auto list = [&a](const char* key) { return [&a, key] { a.lookupList(QString::fromLatin1(key)); }; };
    auto edit = [&a](EditKey key) { return [&a, key] { a.editKey(key); }; };
    auto document = [&a](const char* item) { return [&a, item] { a.openDocument(QString::fromLatin1(item)); }; };
    auto link = [&a](int position) { return [&a, position] { a.openWebLink(position); }; };

    // The File menu holds editing, lookup-list and exit items together. Start Program on Startup
    // and System Tray On have no function and are left checkable and unconnected here.
    addMenu(window, a.dialogs(), "mnuFile", "&File", {
        {"mnuCopy", "&Copy", edit(EditKey::Copy), QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"mnuCut", "C&ut", edit(EditKey::Cut), QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"mnuPaste", "&Paste", edit(EditKey::Paste), QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"mnuChangePictures", "Change &Pictures", show(WindowKey::PagePictures), QKeySequence(Qt::CTRL | Qt::Key_H)},
        {"mnuline", "-", {}},
        {"mnuService", "Add a Service", show(WindowKey::ServicesCatalogue)},
        {"mnuBreed", "Add a Horse &Breed", list("breed")},
        {"mnuColor", "Add to &Color Options", list("color")},
        {"mnuVaccination", "Add to &Vaccination Options", list("med")},
        {"mnuFeed", "Add to Types of &Feed", list("hay")},
        {"mnuGrain", "Add to Types of &Grain", list("grain")},
        {"mnuSup", "Add to &Supplement Options", list("sup")},
        {"mnulline", "-", {}},
        {"mnuStartup", "Start Program on Startup", {}},
        {"mnuSystem", "System Tray On", {}},
        {"mnuLine2", "-", {}},
        {"mnuEnd", "&Exit", [&a] { a.exitProgram(); }},
    });
    // F11 and F12 maximise and minimise the main window.
    addMenu(window, a.dialogs(), "mnuView", "&View", {
        {"mnuStart", "&Beginning", show(WindowKey::StartPage)},
        {"mnuAddOwner", "&Owner Information", show(WindowKey::Owner)},
        {"mnuAddHorse", "&Horse Information", show(WindowKey::Horse)},
        {"mnuline3", "-", {}},
        {"mnuMaxWin", "&Maximize Window", [&a] { a.maximise(); }, QKeySequence(Qt::Key_F11)},
        {"munMinWin", "Minimize &Window", [&a] { a.minimise(); }, QKeySequence(Qt::Key_F12)},
    });
    // Each document item passes its own object name as the key that documents::byItem looks up.
    addMenu(window, a.dialogs(), "mnuDoc", "&Documents", {
        {"mnuBoarding", "Boarding Contract", document("mnuBoarding")},
        {"mnuLiability", "Liability Waiver", document("mnuLiability")},
        {"mnuArival", "&Arrival Document", document("mnuArival")},
        {"mnuDepart", "&Departure Document", document("mnuDepart")},
        {"mnuFeedingChart", "Breeding Chart", document("mnuFeedingChart")},
        {"mnuOtherChart", "Other Chart", document("mnuOtherChart")},
    });
    addMenu(window, a.dialogs(), "mnuReports", "&Reports", {
        {"mnuHorseReport", "Horse Report Manager", show(WindowKey::HorseReports)},
        {"mnuFacilityReport", "Facility Report Manager", show(WindowKey::FacilityReports)},
    });
    addMenu(window, a.dialogs(), "mnuScreen", "&Screen Saver", {
        {"mnuConfigure", "&Configure", [&a] { a.configureScreenSaver(); }},
        {"mnuSetScreen", "Set S&creen Saver", [&a] { a.setScreenSaver(); }},
    });
    // The web links are picked by their position, from 1 to 5.
    addMenu(window, a.dialogs(), "mnuInformation", "&Information", {
        {"mnuChangeLink", "&Change Link", [&a] { a.changeLink(); }},
        {"mnuChangeSpace", "-", {}},
        {"mnuFirstHorse", "&First Horse", link(1)},
        {"mnuWestern", "&Western", link(2)},
        {"mnuDressage", "&Dressage", link(3)},
        {"mnuTraining", "&Training", link(4)},
        {"mnuBreedLibrary", "&Breed Library", link(5)},
    });
    addMenu(window, a.dialogs(), "mnuHelp", "&Help", {
        {"mnuBackup", "&Backup Database", [&a] { a.backup(); }, QKeySequence(Qt::CTRL | Qt::Key_B)},
        {"mnuRestore", "Restore &Database", [&a] { a.restore(); }, QKeySequence(Qt::CTRL | Qt::Key_D)},
        {"mnuOnlineHelp", "&Online Help", [&a] { a.onlineHelp(); }, QKeySequence(Qt::Key_F3)},
        {"mnuHelp2", "&Help", [&a] { a.help(); }, QKeySequence(Qt::Key_F1)},
        {"mnuAbout", "&About", show(WindowKey::About), QKeySequence(Qt::Key_F2)},
    });
    // F1 opens the help from every window of the program, the journal too.
    if (auto* help = window.findChild<QAction*>(QStringLiteral("mnuHelp2")))
        help->setShortcutContext(Qt::ApplicationShortcut);
}

void buildToolbar(QMainWindow& window, MainActions& actions)
{
    auto* toolbar = new QToolBar(QStringLiteral("Toolbar1"), &window);
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    // The toolbar is fixed at the top of the window; it cannot be moved or floated.
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setIconSize(QSize(20, 20));
    toolbar->setMinimumHeight(32);  // 480 twips
    for (const Button& button : buttons()) {
        const QString key = QString::fromLatin1(button.key);
        if (key.isEmpty()) {
            toolbar->addSeparator();
            continue;
        }
        // The tool tip text serves as both the action's text and its tool tip.
        QAction* action = toolbar->addAction(buttonIcon(button), QString::fromLatin1(button.toolTip));
        action->setObjectName(QStringLiteral("Toolbar1_") + key);
        action->setData(key);
        action->setToolTip(QString::fromLatin1(button.toolTip));
        // The handler holds key by value and actions by reference. errorboundary::run names any
        // failure by the button's tool tip.
        QObject::connect(action, &QAction::triggered, &window, [&actions, action, key] {
            errorboundary::run(actions.dialogs(), action->toolTip(), [&actions, key] { actions.pressToolbarButton(key); });
        });
    }
    // The toolbar is added only after all its buttons are in place.
    window.addToolBar(Qt::TopToolBarArea, toolbar);
}
