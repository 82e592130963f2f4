#pragma once

#include "gui/RecordsPanel.h"

#include <QWidget>
#include <functional>

class Form;
class QAbstractButton;
class QLabel;

// A records panel of the breeding window, in a frame with its caption: the
// view boxes `boxName`(0) this year only and (1) oldest first, Save
// cmdUpdate(saveIndex), Add New cmdUpdate(saveIndex + 1), Delete
// cmdDelete(deleteIndex). A new row's date is today; the cursor goes to its
// `typingColumn`.
struct BreedingRecords {
    QString caption;
    QString gridName;
    QString boxName;
    int saveIndex = 0;
    int deleteIndex = 0;
    QString dateColumn;
    QString typingColumn;
};
RecordsPlan recordsPlan(const BreedingRecords& records, GridSource source);

// A page of the breeding window's tabs: a frame usable for one sex, and
// behind it the label that shows when the frame is hidden.
class BreedingTab : public QWidget {
    Q_OBJECT
public:
    BreedingTab(Form& form, const QString& frameName, const QString& unavailableName,
                const QString& unavailableText, QWidget* parent);

    void setAvailable(bool available);

protected:
    Form& form() const { return form_; }
    // The frame the page's controls go into.
    QWidget& frame() const { return *frame_; }
    void onClicked(QAbstractButton* button, std::function<void()> handler);

private:
    Form& form_;
    QWidget* frame_;
    QLabel* unavailable_;
};
