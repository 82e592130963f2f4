/*
 * Maps each Documents menu item to a form file and to the text shown when that file is not found.
 * open() joins the file name to the application folder. It hands the path to the desktop opener
 * when the file exists, and otherwise shows the document's text under the Document title.
 */
#include "main_window/FarmDocuments.h"

#include "common/DesktopOpen.h"
#include "common/General.h"
#include "common/Services.h"

#include <QDir>
#include <algorithm>

namespace documents {

namespace {

const QString AlreadyOpen =
    QStringLiteral("Either the File is already open or you do not have a Word Processor Installed");
const QString MissingOrOpen =
    QStringLiteral("Either the File is missing, already open, or you do not have a Word Processor Installed");
const QString MissingOrOpenNoComma =
    QStringLiteral("Either the File is missing, already open or you do not have a Word Processor Installed");

} // namespace

const QList<FarmDocument>& all()
{
    // A function-local static is built once, on the first call, so the references from all() and
    // the pointers from byItem() stay valid for the rest of the run.
    static const QList<FarmDocument> documents = {
        {QStringLiteral("mnuBoarding"), QStringLiteral("BoardingContract.rtf"), AlreadyOpen},
        {QStringLiteral("mnuLiability"), QStringLiteral("LiabilityRelease.rtf"), AlreadyOpen},
        {QStringLiteral("mnuArival"), QStringLiteral("Arival.rtf"), AlreadyOpen},
        {QStringLiteral("mnuDepart"), QStringLiteral("BoardingDeparture.rtf"), MissingOrOpen},
        {QStringLiteral("mnuFeedingChart"), QStringLiteral("BreedingChart.rtf"), MissingOrOpenNoComma},
        {QStringLiteral("mnuOtherChart"), QStringLiteral("Chart.rtf"), MissingOrOpenNoComma},
    };
    return documents;
}

const FarmDocument* byItem(const QString& item)
{
    const auto& documents = all();
    const auto it = std::find_if(documents.begin(), documents.end(),
                                 [&](const FarmDocument& d) { return d.item == item; });
    // An item not in the table gives nullptr, so the result must be checked before it is passed to
    // open().
    return it == documents.end() ? nullptr : &*it;
}

void open(Services& services, const FarmDocument& document)
{
    const QString path = QDir(services.appFolder).filePath(document.fileName);
    if (General::FileExists(path))
        desktop::open(services, path);
    else
        services.dialogs.message(document.missingText, dialogs::Buttons::Ok, dialogs::Icon::None, MissingTitle);
}

} // namespace documents
