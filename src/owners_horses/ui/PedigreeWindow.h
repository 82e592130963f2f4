#pragma once

#include "gui/Form.h"

#include <QVariantMap>

class PedigreeChart;
class ElidedLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

// A horse's four-generation pedigree and performance chart, opened by the
// horse window as its dialog: it takes the horse's name, sire and dam from
// that window and hands the sire and dam back when it closes.
class PedigreeWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::Pedigree;
    explicit PedigreeWindow(WindowRegistry& windows);
    void load() override;
    bool queryUnload() override;
    void saveOnClosing() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    QSize wholeChartSize() const;
    void fitIntoMainWindow();
    void print();
    // Stores the boxes; false, after saying so, when the data base refuses.
    bool saveRow();
    // Stores the boxes and says nothing; false when the data base refuses.
    bool storeRow();
    void sayRefused();
    QVariantMap boxTexts() const;
    void readHorseWindow();

    int horseId_ = 0;
    PedigreeChart* chart;
    QScrollArea* scrollArea;
    ElidedLabel* horseNameLabel;
    QLineEdit* sireBox;
    QLineEdit* damBox;
    QList<QWidget*> ancestorBoxes;
    QPushButton* saveButton;
    QPushButton* printButton;
    QPushButton* closeButton;
};
