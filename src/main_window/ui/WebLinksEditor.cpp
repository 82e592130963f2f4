/*
 * Builds one address box per web link, each with its caption, and a Save button under them. load
 * fills the boxes from weblinks::current. save writes every box through weblinks::save and closes
 * the window only when that write succeeds.
 */
#include "main_window/ui/WebLinksEditor.h"

#include "gui/ErrorBoundary.h"

#include "platform/Database.h"
#include "common/Services.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

WebLinksEditor::WebLinksEditor(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Change Links"))
{
    // The captions pair with the boxes by index, so their order must match the order of the links
    // in weblinks::Links.
    const QString labels[weblinks::Count] = {QStringLiteral("First Horse"), QStringLiteral("Western"),
                                             QStringLiteral("Dressage"), QStringLiteral("Training"),
                                             QStringLiteral("Breed Library")};
    auto* form = new QFormLayout(this);
    for (int i = 0; i < weblinks::Count; ++i) {
        addressBoxes[i] = new QLineEdit(this);
        addressBoxes[i]->setObjectName(QStringLiteral("txtValue(%1)").arg(i));
        form->addRow(labels[i], addressBoxes[i]);
    }
    saveButton = new QPushButton(QStringLiteral("Save"), this);
    saveButton->setObjectName(QStringLiteral("Command1"));
    form->addRow(QString(), saveButton);
    onClicked(saveButton, [this] { save(); });
    resize(520, 200);
}

void WebLinksEditor::load()
{
    // Without a row the boxes stay empty and a save adds the first. A failed
    // read goes to the window's boundary, which says so.
    const weblinks::Links links = weblinks::current();
    for (int i = 0; i < weblinks::Count; ++i)
        addressBoxes[i]->setText(links[i]);
}

void WebLinksEditor::save()
{
    weblinks::Links links;
    // The links are taken from the boxes as typed, with no check, so an emptied box saves an empty
    // address.
    for (int i = 0; i < weblinks::Count; ++i)
        links[i] = addressBoxes[i]->text();
    // On a DbError the window stays open with the typed addresses still in the boxes, so the user
    // can save again; unloadSelf is reached only after a successful save.
    try {
        weblinks::save(links);
    } catch (const db::DbError& e) {
        errorboundary::report(services().dialogs, QStringLiteral("The links could not be saved."), e);
        return;
    }
    unloadSelf();
}
