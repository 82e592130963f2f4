#pragma once

#include <QList>
#include <QString>

struct Services;

// The farm's form documents, delivered into the farm folder and opened in
// the desktop's program for them.
namespace documents {

struct FarmDocument {
    QString item;         // the Documents menu item
    QString fileName;
    QString missingText;  // shown when the file is not in the farm folder
};

const QList<FarmDocument>& all();
const FarmDocument* byItem(const QString& item);

inline const QString MissingTitle = QStringLiteral("Document");

// Opens the document from the farm folder, or says that it is missing.
void open(Services& services, const FarmDocument& document);

} // namespace documents
