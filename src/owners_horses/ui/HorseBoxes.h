#pragma once

#include "gui/FieldBinder.h"
#include "owners_horses/HorseRecord.h"

#include <Qt>
#include <QString>
#include <optional>

class Clock;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The horse window's boxes that show and edit one entry: each bound to a
// column of tblHorseInfo, the owner and percent boxes to the entry's share.
// Built from tables; the window places the panels they are built into.
class HorseBoxes {
public:
    HorseBoxes(QWidget& window, const Clock& clock);

    // The labelled boxes in two columns, the information flags and the notes.
    QWidget* detailsPanel() const { return details_; }
    // The frame "Training" with its sixteen flags.
    QGroupBox* trainingFrame() const { return training_; }

    // Shows the entry; an entry without a share leaves the owner and
    // percent boxes as they are (a new horse keeps its handed owner).
    void show(const HorseEntry& entry);
    // Empties every box, the owner and percent boxes included.
    void clearAll();
    // Empties the horse's boxes and flags, keeping the owner and percent.
    void clearHorse();

    // What the boxes hold, by column.
    horserecord::HorseForm form() const;

    // What the user typed over the entry shown: the boxes changed, and the
    // owner when it is no longer the share's.
    struct Edits {
        FieldBinder::Typed horse;
        std::optional<QString> owner;
    };
    Edits edits(const HorseEntry& shown) const;
    // Puts edits back into the boxes, over the entry shown now.
    void showEdits(const Edits& edits);

    // Replaces a list, keeping the box's text.
    static void fillList(QComboBox& box, const QStringList& rows);
    // Rewrites the boarding fee as currency text when it is an amount.
    void rewriteFee();
    QWidget* boxFor(horserecord::Field field) const;

    QLineEdit* nameBox;
    QLineEdit* ownerBox;
    QLineEdit* percentBox;
    QComboBox* sexCombo;
    QComboBox* breedCombo;
    QComboBox* colorCombo;
    QComboBox* locationCombo;
    QLineEdit* feeBox;
    QLineEdit* birthDateBox;
    QLineEdit* sireBox;
    QLineEdit* damBox;
    QPlainTextEdit* notesBox;

private:
    void buildDetails(QWidget& window);
    void buildTraining(QWidget& window);
    QLineEdit* addLine(const char* name, const QString& label, const QString& column, int maxLength, int row,
                       int gridColumn);
    QComboBox* addCombo(const char* name, const QString& label, const QString& column, int row, int gridColumn);
    QCheckBox* addFlag(QWidget* parent, const QString& name, const horserecord::Flag& flag);
    void addLabel(const QString& text, QWidget* buddy, int row, int gridColumn, Qt::Alignment alignment = {});

    const Clock& clock_;
    QWidget* details_;
    QGridLayout* grid_;
    QGroupBox* training_;
    FieldBinder fields_;
};
