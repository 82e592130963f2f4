/*
 * Reads and writes a horse's name, sire and dam, using the open horse window's text boxes when
 * they are there and tblHorseInfo for General::CurHorseID when not. When the window, both boxes
 * and its save button are found, writing fills the boxes and clicks save, so the window's own save
 * runs; otherwise only the Father and Mother columns are updated directly.
 */
#include "owners_horses/HorseWindowLink.h"

#include "common/General.h"
#include "main_window/Form.h"
#include "main_window/WindowRegistry.h"
#include "platform/Database.h"
#include "platform/Services.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace horsewindow {

namespace {

const QString HorseWindow = QStringLiteral("frmAddHorse");

QLineEdit* box(Form* horseWindow, const char* name)
{
    return horseWindow ? horseWindow->findChild<QLineEdit*>(QString::fromLatin1(name)) : nullptr;
}

} // namespace

Parents read(WindowRegistry& windows)
{
    Form* horseWindow = windows.find(HorseWindow);
    QLineEdit* name = box(horseWindow, "txtHorseName");
    QLineEdit* sire = box(horseWindow, "Text15");
    QLineEdit* dam = box(horseWindow, "Text16");
    // All three boxes must be found; with any one missing, the stored row is read instead of
    // mixing box and stored values.
    if (name && sire && dam)
        return {name->text(), sire->text(), dam->text()};
    QSqlQuery horse = db::run(QStringLiteral("SELECT HorseName, Father, Mother FROM tblHorseInfo WHERE HorseID = ?"),
                              {General::CurHorseID});
    // No stored row for that id gives the remembered current name with an empty sire and dam.
    if (!horse.next())
        return {General::CurHorseName, {}, {}};
    return {horse.value(0).toString(), horse.value(1).toString(), horse.value(2).toString()};
}

void writeAndSave(WindowRegistry& windows, Services& services, const QString& sire, const QString& dam)
{
    Form* horseWindow = windows.find(HorseWindow);
    QLineEdit* sireBox = box(horseWindow, "Text15");
    QLineEdit* damBox = box(horseWindow, "Text16");
    auto* save = horseWindow ? horseWindow->findChild<QAbstractButton*>(QStringLiteral("cmdSave")) : nullptr;
    if (sireBox && damBox && save) {
        sireBox->setText(sire);
        damBox->setText(dam);
        // The horse window is this dialog's opener and still disabled.
        horseWindow->setEnabled(true);
        save->click();
        return;
    }
    // A database failure on this path is shown to the user in a message, not passed on to the
    // caller.
    try {
        db::run(QStringLiteral("UPDATE tblHorseInfo SET Father = ?, Mother = ? WHERE HorseID = ?"),
                {sire, dam, General::CurHorseID});
    } catch (const db::DbError& e) {
        services.dialogs.message(QStringLiteral("The sire and dam could not be saved:\r\n") + QString::fromUtf8(e.what()),
                                 dialogs::Buttons::Ok, dialogs::Icon::Critical);
    }
}

} // namespace horsewindow
