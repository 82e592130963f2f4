#pragma once

#include <QWidget>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QListWidget;
struct HealthSummary;

// The "Health Sum." page: the latest record of each kind in six frames. It
// only shows; what is typed into its boxes is never stored.
class HealthSummaryTab : public QWidget {
    Q_OBJECT
public:
    explicit HealthSummaryTab(QWidget* parent);

    void display(const HealthSummary& summary);
    void clear();

private:
    QLineEdit* addBox(QGridLayout& frame, const char* name, const QString& label);
    QCheckBox* addCheck(QGridLayout& frame, const char* name, const QString& caption);

    QLineEdit *legDate_, *legDescription_, *legNotes_;
    QLineEdit *wormDate_, *wormBrand_;
    QLineEdit *hoofDate_, *hoofNotes_;
    QCheckBox *trimmed_, *reset_, *newShoes_;
    QListWidget* vaccinations_;
    QLineEdit *cogginsDate_, *cogginsResults_;
    QLineEdit *generalDate_, *generalCondition_, *generalNotes_;
};
