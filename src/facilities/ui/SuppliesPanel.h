#pragma once

#include "facilities/Supplies.h"
#include "facilities/ui/FacilityTab.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

class ElidedLabel;
class QLineEdit;
class QListWidget;

// The supplies and equipment list of the "Inventory" tab, with each line's
// total and the grand total.
class SuppliesPanel : public QWidget {
    Q_OBJECT
public:
    SuppliesPanel(facilityui::TabContext context, QWidget* parent);

    // Reads the location's lines; moving to another location puts a line
    // being edited back where it came from and empties its boxes.
    void showLocation(qint64 locationId);
    // A line taken out into the boxes for editing goes back to its location
    // before the window leaves it: storeTakenBack() writes it inside the
    // caller's transaction, takenStoredBack() follows the commit and empties
    // the boxes.
    void storeTakenBack() const { supplies_.storeTakenBack(); }
    void takenStoredBack();
    // The location of a line being edited is gone: the boxes keep it as
    // typed, to be added to the location shown or dropped.
    void keepTakenAsTyped() { supplies_.letGoOfTaken(); }

private:
    void showLines();
    // Tells of a line that cannot be read, once as long as the window is open.
    void nameOnce(const QString& unreadable);
    void clearBoxes();

    void addItem();
    void editItem();
    void deleteItem();

    facilityui::TabContext context_;
    supplies::SupplyList supplies_;

    QLineEdit* itemBox = nullptr;
    QLineEdit* quantityBox = nullptr;
    QLineEdit* valueBox = nullptr;
    QList<QListWidget*> lists;
    ElidedLabel* grandTotalLabel = nullptr;
    QSet<QString> named_;
};
