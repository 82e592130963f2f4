#pragma once

#include <QString>

// Every message box, input box and file dialog of the programs goes through
// one DialogService: on screen the Qt dialogs, in tests a scripted stand-in.
namespace dialogs {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

// The title of a box that is given none of its own.
inline const QString ProgramTitle = QStringLiteral("Brindlewick");

struct Message {
    QString text;
    QString title;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    QString details;     // behind a button of the box, for whoever looks into a failure
};

struct Input {
    QString prompt;
    QString title;
    QString defaultText;
};

struct FileChoice {
    QString title;
    QString filter;      // Qt filter text: "Data base (*.db)"
    QString folder;      // where the dialog starts
    QString fileName;    // proposed name (save)
    bool replaceWithoutAsking = false;  // save: an existing file is chosen without a question
};

class DialogService {
public:
    virtual ~DialogService() = default;

    // Shows a message box; a message without a title gets the program's title.
    Answer message(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                   const QString& title = {});
    // A failure: the text says what could not be done, the details why.
    void failure(const QString& text, const QString& details, const QString& title = {});
    // An input box: the typed text, or the empty text when cancelled.
    QString input(const QString& prompt, const QString& title = {}, const QString& defaultText = {});
    // The chosen path, or the empty text when cancelled.
    virtual QString openFile(const FileChoice& choice) = 0;
    virtual QString saveFile(const FileChoice& choice) = 0;

protected:
    virtual Answer showMessage(const Message& message) = 0;
    virtual QString showInput(const Input& input) = 0;
};

} // namespace dialogs
