#pragma once

#include "platform/SingleCopyLock.h"

#include <QObject>
#include <QString>
#include <QSystemTrayIcon>
#include <memory>

class Clock;
class QMenu;
class Shell;
namespace dialogs { class DialogService; }

// wicktray: an icon in the notification area that shows the day's
// reminders once at its start and on request, and starts the main program.
// One copy per farm folder.
class TrayProgram : public QObject {
    Q_OBJECT
public:
    // Failed: it could not start on the farm, or failed later, and said why.
    enum class Outcome { Running, Ended, Failed };

    TrayProgram(Shell& shell, dialogs::DialogService& dialogs, Clock& clock, QString farmFolder,
                QObject* parent = nullptr);
    ~TrayProgram() override;

    // Without a tray the reminders are still shown, then the program ends.
    // A second copy of this user's ends at once and silently; another
    // user's copy, a missing farm folder, a lock that cannot be made there,
    // or what stands in its way is reported, and the program fails.
    Outcome start(bool trayAvailable);

    // Shows the day's reminders; what stands in the way of the data base's
    // journal, or keeps the data base from being read, is reported.
    void checkReminders();
    // Whether the last check of the reminders failed.
    bool checkFailed() const { return checkFailed_; }
    void displayMainProgram();

    // Null until started with a tray.
    QSystemTrayIcon* icon() const { return icon_; }
    QMenu* menu() const { return menu_.get(); }

signals:
    // "Close Brindlewick": the icon is gone and the program is to end.
    void closeRequested();

private:
    void createIcon();
    void createMenu();
    void onActivated(QSystemTrayIcon::ActivationReason reason);
    void close();
    void reportFailure(const QString& reason, const QString& details = {});
    // Why there are no reminders to read: the farm folder `state`
    // ("is missing"), and what to do.
    QString noFarmText(const QString& state) const;

    Shell& shell_;
    dialogs::DialogService& dialogs_;
    Clock& clock_;
    QString farmFolder_;
    SingleCopyLock lock_;
    std::unique_ptr<QMenu> menu_;
    QSystemTrayIcon* icon_ = nullptr;
    bool checkFailed_ = false;
};
