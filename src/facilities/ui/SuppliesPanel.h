#pragma once

#include "facilities/Supplies.h"
#include "facilities/ui/FacilityTab.h"

#include <QList>
#include <QWidget>

class QLabel;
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
    // Before the window closes: a line being edited goes back to its list.
    void close();

private:
    void showLines();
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
    QLabel* grandTotalLabel = nullptr;
};
