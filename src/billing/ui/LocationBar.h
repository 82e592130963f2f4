#pragma once

#include "facilities/Locations.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

// "Location" with the location's name (Text28), "Previous", "Next" and
// "Close": the location bar of a money window. It steps through the farm's
// locations, the default one first, and stays at either end; the window
// connects the buttons and refreshes what the location changes.
class LocationBar : public QWidget {
    Q_OBJECT
public:
    explicit LocationBar(QWidget* parent);

    QPushButton* previousButton() const { return previous_; }
    QPushButton* nextButton() const { return next_; }
    QPushButton* closeButton() const { return close_; }

    // Reads the locations; the default one becomes current.
    void open();
    // Moves one location on or back; false when there is none.
    bool step(bool forward);
    // The place of the location shown among the locations, and back to it.
    int position() const { return locations_.position(); }
    void moveTo(int position);
    bool hasLocation() const { return locations_.onRecord(); }
    qint64 locationId() const { return locations_.currentId(); }
    QString locationName() const;

private:
    void showCurrent();

    locations::LocationRecordSet locations_;
    QLineEdit* name_;
    QPushButton* previous_;
    QPushButton* next_;
    QPushButton* close_;
};
