#pragma once

#include "platform/DialogService.h"

// The dialog service on screen: Qt's message, input and file dialogs.
class QtDialogService : public dialogs::DialogService {
public:
    QString openFile(const dialogs::FileChoice& choice) override;
    QString saveFile(const dialogs::FileChoice& choice) override;

protected:
    dialogs::Answer showMessage(const dialogs::Message& message) override;
    QString showInput(const dialogs::Input& input) override;
};
