#pragma once

#include "gui/Form.h"

#include <QStringList>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace lookup { struct LookupList; }

// The lookup-list editor: one of the six lists of names, as the opener chose
// it in AddCaption, AddField and AddTable. Every change rewrites the table.
class LookupListEditor : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::LookupListEditor;
    explicit LookupListEditor(WindowRegistry& windows);
    void load() override;
    void unload() override;

private:
    void saveEntry();
    void addNew();
    void editSelected();
    void deleteSelected();
    // Disables Delete, Edit and Add New while an entry is being typed.
    void lockBrowsing();
    void enableBrowsing();
    void startEntry(const QString& text);

    QStringList entries() const;
    void showEntries(const QStringList& entries);
    QListWidgetItem* selectedEntry() const;
    void insertEntry(const QString& entry);
    void removeEntry(QListWidgetItem* entry);
    // Writes the list to the table; on failure shows the table as it is.
    void rewriteTable();
    void placeWindow();

    const lookup::LookupList* list_ = nullptr;
    QListWidget* entryList;
    QLineEdit* entryBox;
    QPushButton* saveButton;
    QPushButton* addNewButton;
    QPushButton* editButton;
    QPushButton* deleteButton;
    QPushButton* closeButton;
};
