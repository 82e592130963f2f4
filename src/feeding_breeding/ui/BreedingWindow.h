#pragma once

#include "feeding_breeding/Breeding.h"
#include "feeding_breeding/BreedingList.h"
#include "gui/Form.h"

#include <optional>

class ChartTab;
class MareRecordTab;
class QButtonGroup;
class QLabel;
class QListView;
class QPushButton;
class QRadioButton;
class QTabWidget;
class StudRecordTab;

// The breeding records of one horse at a time: all mares or all stallions
// of the farm listed, one line per ownership share; for a mare her chart
// key, status and foals, for a stallion his fees, bookings and fertility
// tests. A horse that is neither cannot be bred: a notice stands in place
// of the tabs.
class BreedingWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::Breeding;
    explicit BreedingWindow(WindowRegistry& windows);

    void load() override;
    void activate() override;
    void dialogClosed(Form& dialog) override;

    // The horse of the selected line.
    std::optional<breeding::ListedHorse> shownHorse() const { return shown_; }
    // Shows everything again for the selected line, and hands its horse and
    // owner on to the dialogs opened from here.
    void showSelectedHorse();

    QRadioButton* stallionButton;
    QRadioButton* mareButton;
    QListView* horseList;
    QPushButton* closeButton;
    QTabWidget* tabs;
    QLabel* notice;

private:
    QWidget* buildViewBy();
    void buildTabs();
    void chooseSex(breeding::Sex sex, bool selectFirst);
    void showNoSex();
    void fillList(breeding::Sex sex);
    void fitListWidth(const QStringList& lines);
    void selectLine(qint64 horseId, const QString& ownerName);
    void selectRow(int row);
    void openBooking();
    void showMare(qint64 horseId);

    QButtonGroup* sexButtons_;
    StudRecordTab* studTab_;
    ChartTab* chartTab_;
    MareRecordTab* mareTab_;
    std::optional<breeding::Sex> listedSex_;
    std::optional<breeding::ListedHorse> shown_;
    breeding::HorseListModel* horses_;
};
