#pragma once

#include "feeding_breeding/FeedingPickRules.h"

#include <QObject>
#include <optional>

class Form;
class QComboBox;
class QGridLayout;

// The owner and horse the feeding window shows. The owner box lists every
// owner, the horse box the chosen owner's horses. The first owner pick
// after opening shows the handed-over horse, later picks the owner's first
// horse; an owner without horses has the window closed. Each pick hands the
// names and the horse's identifier on through the window's state.
class FeedingHorsePicker : public QObject {
    Q_OBJECT
public:
    explicit FeedingHorsePicker(Form& window);

    // Puts the labelled boxes into the row of the layout.
    void addTo(QGridLayout& layout, int row);
    // Lists the owners and picks the handed-over owner and horse.
    void start();
    // The horse shown; none when the owner has no horse of the shown name.
    std::optional<qint64> horseId() const { return horseId_; }

signals:
    void horsePicked();
    void ownerWithoutHorses();

private:
    void pickOwner(const QString& ownerName);
    void showHorse(std::optional<qsizetype> index, const QString& name);
    void pickHorse(int index);

    Form& window_;
    QComboBox* ownerBox;
    QComboBox* horseBox;
    QList<feeding::OwnedHorse> horses_;
    std::optional<qint64> horseId_;
    bool firstPick_ = true;
};
