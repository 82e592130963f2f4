#pragma once

#include <QWidget>
#include <functional>

class Form;
class QAbstractButton;
class QLabel;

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
