#pragma once

#include "facilities/FeedInventory.h"
#include "facilities/ui/FacilityTab.h"

#include <QList>
#include <QWidget>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// The feed on hand of the "Inventory" tab: pick hay, grain or supplements,
// then a feed type, and the latest count of that type at the location is
// shown to be changed, or a new count is made for today.
class FeedCountsPanel : public QWidget {
    Q_OBJECT
public:
    FeedCountsPanel(facilityui::TabContext context, QWidget* parent);

    void setLocation(qint64 locationId) { location_ = locationId; }
    // Lists the feed types of the kind; the count boxes wait for a type.
    void chooseKind(feedinventory::Kind kind);
    // While a new count is entered the window stays on its location.
    bool isAdding() const { return adding_; }

private:
    QWidget* buildKinds();
    QWidget* buildCountBoxes();
    QWidget* buildButtons();
    // A box under its caption: the one given, else a plain text box.
    QLineEdit* addBox(const QString& name, const QString& caption, QLineEdit* box = nullptr);

    void chooseType();
    void showLatest();
    void showForm(const feedinventory::CountForm& form);
    feedinventory::CountForm form() const;
    void setMeasuresVisible(bool hay, bool others);
    void setAdding(bool adding);
    void refuse(const QString& text, QLineEdit* box);

    void newCount();
    void saveCount();
    void storeCount();
    void deleteCount();

    facilityui::TabContext context_;
    qint64 location_ = 0;
    feedinventory::Kind kind_ = feedinventory::Kind::Hay;
    QString typeName_;
    QList<feedinventory::Count> counts_;
    bool adding_ = false;

    std::array<QRadioButton*, 3> kindOptions{};
    QListWidget* typeList = nullptr;
    QLineEdit* dateBox = nullptr;
    QLineEdit* tonnageBox = nullptr;
    QLineEdit* baleBox = nullptr;
    QLineEdit* amountBox = nullptr;
    QLineEdit* gradeBox = nullptr;
    QLineEdit* notesBox = nullptr;
    QList<QPair<QLineEdit*, QLabel*>> labelled;
    QPushButton* newButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* deleteButton = nullptr;
};
