/*
 * Carries out the main window's menu and toolbar commands, holding the main window and a
 * DatabaseBackup built on its services. Most commands hand on to the window registry or to free
 * functions given the main window's services. lookupList fills the program state's Add fields so
 * that the lookup-list editor knows which list to open. editKey turns Copy, Cut, Paste and Undo
 * into Ctrl key strokes posted to the focused widget. exitProgram and restore end the program
 * through the main window.
 */
#include "main_window/ui/MainActions.h"

#include "common/DesktopOpen.h"
#include "common/General.h"
#include "main_window/FarmDocuments.h"
#include "main_window/HelpPage.h"
#include "main_window/LookupLists.h"
#include "main_window/ui/MainWindow.h"
#include "main_window/ScreenSaverSettings.h"
#include "main_window/WebLinks.h"
#include "common/Services.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <functional>

MainActions::MainActions(MainWindow& mainWindow)
    : main_(mainWindow), backup_(mainWindow.services())
{
}

dialogs::DialogService& MainActions::dialogs() const
{
    return main_.services().dialogs;
}

void MainActions::showWindow(WindowKey key)
{
    main_.windows().show(key);
}

void MainActions::lookupList(const QString& key)
{
    const lookup::LookupList* list = lookup::byKey(key);
    if (!list)
        return;
    // AddWindowOpen is set below and cleared by the editor's unload, so only one lookup-list
    // editor runs at a time.
    if (main_.services().state.AddWindowOpen) {
        main_.services().dialogs.message(QStringLiteral("An \"Add Window\" is still open"), dialogs::Buttons::Ok,
                                         dialogs::Icon::Critical, QStringLiteral("Add Window"));
        return;
    }
    // The editor's load reads these three fields, so they are set before the window is shown.
    main_.services().state.AddCaption = list->caption;
    main_.services().state.AddField = list->field;
    main_.services().state.AddTable = list->table;
    showWindow(WindowKey::LookupListEditor);
    main_.services().state.AddWindowOpen = true;
}

void MainActions::editKey(EditKey key)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        return;
    // Posted, not sent: the control acts once this handler has returned, and
    // a posted key stroke never reaches the menu's own shortcut again.
    const Qt::Key code = key == EditKey::Copy ? Qt::Key_C
                       : key == EditKey::Cut  ? Qt::Key_X
                       : key == EditKey::Paste ? Qt::Key_V
                                               : Qt::Key_Z;
    // Both the press and the release are posted; each event is allocated on the heap because
    // postEvent takes ownership of it.
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, code, Qt::ControlModifier));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, code, Qt::ControlModifier));
}

void MainActions::maximise()
{
    // This clears the minimised bit, so a minimised window comes back maximised.
    main_.setWindowState((main_.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void MainActions::minimise()
{
    // The other state bits are kept, so restoring the window brings back its maximised or normal
    // state.
    main_.setWindowState(main_.windowState() | Qt::WindowMinimized);
}

void MainActions::exitProgram()
{
    // close can be refused, for example by a window that asks before closing; the program ends
    // only when the main window really closes.
    if (main_.close())
        main_.endProgram();
}

void MainActions::openDocument(const QString& item)
{
    // An item that byItem does not know does nothing.
    if (const documents::FarmDocument* document = documents::byItem(item))
        documents::open(main_.services(), *document);
}

void MainActions::openWebLink(int position)
{
    weblinks::open(main_.services(), position);
}

void MainActions::changeLink()
{
    showWindow(WindowKey::WebLinks);
}

void MainActions::configureScreenSaver()
{
    screensaver::configure(main_.services().shell);
}

void MainActions::setScreenSaver()
{
    screensaver::OpenDisplaySettings(main_.services());
}

void MainActions::onlineHelp()
{
    desktop::open(main_.services(), weblinks::OnlineHelpAddress);
}

void MainActions::help()
{
    helppage::open(main_.services());
}

void MainActions::backup()
{
    backup_.backup();
}

void MainActions::restore()
{
    // Restored, or without a data base to go on with.
    const DatabaseBackup::Restore restored = backup_.restore();
    // Any other outcome of the restore leaves the program running.
    if (restored == DatabaseBackup::Restore::Restored || restored == DatabaseBackup::Restore::NotReopened)
        main_.endProgram();
}

void MainActions::pressToolbarButton(const QString& key)
{
    using Action = std::function<void(MainActions&)>;
    // Each entry is wrapped in a std::function so that one table can hold lambdas of different
    // types.
    auto show = [](WindowKey key) {
        return Action([key](MainActions& a) { a.showWindow(key); });
    };
    auto edit = [](EditKey k) { return Action([k](MainActions& a) { a.editKey(k); }); };
    // The static table is built on the first press and reused. Its entries capture no MainActions;
    // the one to act on is passed at each call.
    static const QHash<QString, Action> buttons = {
        {QStringLiteral("cut"), edit(EditKey::Cut)},
        {QStringLiteral("copy"), edit(EditKey::Copy)},
        {QStringLiteral("paste"), edit(EditKey::Paste)},
        {QStringLiteral("undo"), edit(EditKey::Undo)},
        {QStringLiteral("cal"), show(WindowKey::DatePicker)},
        {QStringLiteral("email"), show(WindowKey::EmailPicker)},
        {QStringLiteral("service"), show(WindowKey::ServicesCatalogue)},
        {QStringLiteral("calc"), show(WindowKey::FinanceCalculator)},
        {QStringLiteral("screen"), [](MainActions& a) { a.configureScreenSaver(); }},
        {QStringLiteral("schedule"), show(WindowKey::EventCalendar)},
        {QStringLiteral("journal"), show(WindowKey::Journal)},
    };
    // A key that is not in the table reaches lookupList only when lookup::byKey finds it; any
    // other key does nothing.
    if (const auto it = buttons.constFind(key); it != buttons.constEnd())
        it.value()(*this);
    else if (lookup::byKey(key))
        lookupList(key);
}
