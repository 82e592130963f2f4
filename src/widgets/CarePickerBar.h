#pragma once

#include "health_performance/CarePicker.h"

#include <QWidget>
#include <memory>
#include <optional>

class Form;
class NameListBox;
class QComboBox;

// The owner box (dCboOwner) and horse box (dCboHorse) of a care window. It
// keeps the hand-over names and the current horse's identifier up to date
// as the user picks, and tells the window which horse to show. Every pick
// runs inside the window's error boundary.
class CarePickerBar : public QWidget {
    Q_OBJECT
public:
    CarePickerBar(Form& window, carepicker::OwnerOrder order);
    ~CarePickerBar() override;

    // Lists the owners and shows the owner and horse the opener handed over.
    void start();

    QComboBox* ownerBox() const { return ownerBox_; }
    QComboBox* horseBox() const { return horseBox_; }
    // The horse shown; none when the handed-over horse was not found.
    std::optional<qint64> horseId() const { return horseId_; }

signals:
    // Another horse is shown, or none (a name the owner holds no horse of).
    void horseChosen(std::optional<qint64> horseId);
    // The chosen owner holds no horse: the window has nothing to show.
    void ownerWithoutHorses();

private:
    bool keepsShown();
    void ownerPicked(const QString& ownerName);
    void horsePicked(int index);
    void showHorse(int index);
    void showUnknownHorse();

    Form& window_;
    carepicker::OwnerOrder order_;
    QComboBox* ownerBox_;
    QComboBox* horseBox_;
    std::unique_ptr<NameListBox> owners_;
    std::optional<carepicker::PickRules> rules_;
    QString shownOwner_;
    QList<carepicker::Horse> horses_;
    std::optional<qint64> horseId_;
};
