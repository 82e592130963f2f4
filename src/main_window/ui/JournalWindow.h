#pragma once

#include "gui/Form.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The journal: a window of its own that edits GeneralNotes.txt or any other
// text file, and asks before closing when nothing was saved.
class JournalWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::Journal;
    explicit JournalWindow(WindowRegistry& windows);
    void load() override;
    bool queryUnload() override;

private:
    void openFile();
    // Shows the save dialog and writes the file; false when cancelled or
    // when the file could not be written.
    bool save();
    // Puts the file's text and an entry line into the box; false when the
    // file could not be read.
    bool showFile(const QString& path, const QString& entryPrefix);
    void describeFile(const QString& path);
    QString startFolder() const;

    QPlainTextEdit* textBox;
    QPushButton* openButton;
    QPushButton* saveButton;
    QPushButton* closeButton;
    QGroupBox* sizeFrame;
    QLabel* sizeCaption;
    QLabel* sizeLabel;
    QString currentFile_;
    bool saved_ = false;
};
