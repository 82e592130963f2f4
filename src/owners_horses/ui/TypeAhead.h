#pragma once

#include "owners_horses/TypeAheadRule.h"

#include <QObject>

class QComboBox;

// Type-ahead completion on an editable combo box: on every key release the
// box's text is completed from the box's own list, in the list's order.
// The box's own completer is removed, and typed text is not added to the list.
class TypeAhead : public QObject {
    Q_OBJECT
public:
    // Attaches to the box; the completion lives as long as the box.
    static TypeAhead* attach(QComboBox& box, typeahead::Style style);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TypeAhead(QComboBox& box, typeahead::Style style);
    void keyReleased(int key);

    QComboBox& box_;
    typeahead::Style style_;
};
