#pragma once

#include "gui/Form.h"
#include "owners_horses/StartPageChoice.h"
#include "widgets/PictureBoxes.h"

#include <QStringList>
#include <array>
#include <optional>

class QComboBox;
class QGroupBox;
class ElidedLabel;
class QLabel;
class QListWidget;
class QPushButton;
class QStringListModel;

// The start page: pick an owner, then one of the owner's horses; it shows
// the horse's panel and picture and opens every window that acts on them.
// It follows the current owner and horse of the other windows each time it
// becomes the active window.
class StartPage : public Form, public PagePictureShower {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::StartPage;
    void showPagePictureFile(const QString& path) override;
    static constexpr int ButtonCount = 10;
    enum Button {
        AddNewOwner, UpdateOwner, EmergencyInfo, AddAHorse, EditHorseInfo,
        HorsesHealth, FeedingSchedule, HorseBreeding, Performance, EnterPicture
    };

    explicit StartPage(WindowRegistry& windows);
    void load() override;
    void activate() override;
    void dataChanged() override { ownersChanged_ = true; }

    bool ownerValid() const { return ownerValid_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Layout
    void buildControls();
    QWidget* buildChoiceColumn();
    QWidget* buildButtonColumn();
    QWidget* buildPictureColumn();
    QLabel* label(const QString& name, const QString& text);
    QPushButton* button(const QString& name, const QString& caption);
    void place();

    // Owner and horse choice
    void refreshOwners();
    void setOwnerText(const QString& text);
    void ownerChanged(const QString& text);
    void setHorseList(const QString& ownerName);
    void setListedHorse(const QString& horseName);
    QString listedHorse() const;
    void horsePicked();
    void requeryHorse();
    void showPanel();
    void clearValueLabels();
    void showHorsePicture();

    // Buttons
    void act(Button button);
    bool ownerCheck();
    bool horseChecks();
    void enterPicture();
    void openFacilityReports();

    bool ownerValid_ = false;
    QString ownerText_;            // the owner box's text the change steps last saw
    QStringList owners_;           // the owner box's list
    QStringList horses_;           // the owner's horses, one name per share
    std::optional<startpage::HorseRow> horse_;   // the horse the panel shows
    bool mouseInHorseList_ = false;

    QComboBox* ownerCombo;
    QStringListModel* ownerNames_; // the owner box's list, sharing owners_
    QListWidget* horseList;
    ElidedLabel* locationLabel;
    ElidedLabel* pictureDescriptionLabel;
    ElidedLabel* boardingLabel;
    ElidedLabel* breedLabel;
    ElidedLabel* colorLabel;
    ElidedLabel* sexLabel;
    ElidedLabel* ageLabel;
    QLabel* horsePicture;
    QLabel* pagePicture;
    QGroupBox* financesFrame;
    std::array<QPushButton*, ButtonCount> actionButtons{};
    QPushButton* facilityButton;
    QPushButton* expensesButton;
    QPushButton* incomeButton;
    QPushButton* facilityReportsButton;
    QPushButton* horseReportsButton;
    // Owners or shares changed in another window: the choice is cleared
    // as the page next comes forward.
    bool ownersChanged_ = false;
};
