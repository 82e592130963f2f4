#pragma once

#include "common/OpenMode.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

// What windows hand to one another: an opener sets these just before it
// shows a window, and the window takes them over as it loads. One object
// lives for the run and is reached through the services.
struct AppState {
    QString ConnStr;          // the farm data base file
    bool AddWindowOpen = false;
    QString AddCaption;       // the next lookup-list editor's caption,
    QString AddField;         // the name column it shows and sorts by,
    QString AddTable;         // and the table it edits
    QString CurOwnerName;
    QString CurHorseName;
    qint64 CurHorseID = 0;
    qint64 CurLocationID = 0;
    OpenMode ModeStr = OpenMode::None;
    bool FoundFlag = false;
    bool NewOwnerFlag = false;
    bool NewHorseFlag = false;
    QDate ChartDate;          // the teasing chart day picked
    QString ReminderVaccine;  // the vaccine a reminder from the health window is for
    qint64 BatchRecordID = 0;
    QString BatchTable;
    QString ExportPath;       // the export file chosen last, proposed again
};
