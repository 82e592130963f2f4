#include "main_window/WebLinks.h"

#include "platform/Database.h"
#include "platform/Shell.h"

#include <QStringList>
#include <QUrl>

namespace weblinks {

namespace {

const QStringList Columns = {
    QStringLiteral("FirstHorseLink"), QStringLiteral("WesternLink"), QStringLiteral("DressageLink"),
    QStringLiteral("TrainingLink"),   QStringLiteral("BreedLibraryLink"),
};

} // namespace

QString address(int position)
{
    if (position < 1 || position > Count)
        return {};
    return db::scalar(QStringLiteral("SELECT \"%1\" FROM tblLinks ORDER BY RowID DESC LIMIT 1")
                          .arg(Columns.at(position - 1)))
        .toString();
}

bool isWebAddress(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

void open(Shell& shell, int position)
{
    QString text;
    try {
        text = address(position);
    } catch (const db::DbError&) {
        return;
    }
    if (isWebAddress(text))
        shell.open(text.trimmed());
}

} // namespace weblinks
