#pragma once

#include "owners_horses/OwnerRecords.h"

#include <QList>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// Boxes bound to the columns of one row: they show the row and tell which
// columns the user changed, so that only those are written back.
class BoundFields {
public:
    void bind(QLineEdit* box, const QString& column);
    void bind(QPlainTextEdit* box, const QString& column);
    void bind(QCheckBox* box, const QString& column);

    // Shows the row; an empty row clears every box.
    void show(const owners::Values& row);
    // Every bound column as its box shows it (Yes/No for check boxes).
    owners::Values shown() const;
    // The bound columns whose box differs from the row shown last.
    owners::Values changes() const;

private:
    struct Binding {
        QWidget* box;
        QString column;
    };
    static QVariant valueOf(const Binding& binding);
    static bool sameValue(const Binding& binding, const QVariant& stored);

    QList<Binding> bindings_;
    owners::Values row_;
};
