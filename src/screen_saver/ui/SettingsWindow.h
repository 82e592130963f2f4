#pragma once

#include "screen_saver/SaverSettings.h"

#include <QDialog>
#include <QList>

class QAbstractButton;
class QButtonGroup;
class QLineEdit;
class QListWidget;
namespace dialogs { class DialogService; }

// frmSettings: the pictures with their descriptions, the seconds each stays
// and the show's colours. "OK" writes the settings file; "Cancel" and the
// close box leave it as it was. Stays above the other windows.
class SettingsWindow : public QDialog {
    Q_OBJECT
public:
    SettingsWindow(dialogs::DialogService& dialogs, QString folder, QWidget* parent = nullptr);

    // What the controls hold, as "OK" writes it.
    saversettings::Settings settings() const;

    inline static const QString Title = QStringLiteral("Picture Screen Saver Properties");
    inline static const QString SecondsText = QStringLiteral("Seconds must be a number like: 5, 10 or 60");
    inline static const QString DescriptionPrompt = QStringLiteral(
        "Please enter description of the picture. This is Optional, and will display below the picture.");
    inline static const QString DescriptionTitle = QStringLiteral("Optional Description");
    inline static const QString PictureFilter = QStringLiteral("JPG (*.jpg);;BMP (*.bmp);;GIFF (*.gif)");

private:
    QWidget* createPictureList();
    QWidget* createOptions();
    QWidget* createButtons();
    void load(const saversettings::Settings& settings);
    void selectPicture();
    void deletePicture();
    void save();
    void onClicked(QAbstractButton* button, void (SettingsWindow::*handler)());

    dialogs::DialogService& dialogs_;
    QString folder_;
    QListWidget* pictures_;
    QListWidget* descriptions_;
    QLineEdit* seconds_;
    QButtonGroup* backgrounds_;
    QButtonGroup* captionColours_;
};
