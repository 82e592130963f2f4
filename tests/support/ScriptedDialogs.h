#pragma once

#include "platform/DialogService.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <functional>
#include <utility>

// The dialog service in tests: answers from queues and records every box.
// A box shown while the farm's connection has a transaction open fails the
// running test: it would hold the farm for writes while it waits.
// A message box with only an OK button is answered OK by itself and takes
// nothing from the queue, so each queued answer goes to a real question;
// any other question that finds no queued answer fails the running test.
// A save dialog that asks before it replaces a file asks, as the platform's
// does, when the queued path exists: Yes takes it, No goes back to the
// dialog, which returns the next queued path.
class ScriptedDialogs : public dialogs::DialogService {
public:
    struct Shown {
        enum class Kind { Message, Input, OpenFile, SaveFile } kind;
        QString text;      // message text, input prompt, or file dialog title
        QString title;
        dialogs::Buttons buttons = dialogs::Buttons::Ok;
        dialogs::Icon icon = dialogs::Icon::None;
        QString filter;    // file dialogs
        QString folder;
        QString fileName;  // the name a file dialog proposes
        bool replaceWithoutAsking = false;  // a save dialog that asks nothing for an existing file
        QString details;   // a failure's details
    };

    void queueAnswer(dialogs::Answer answer) { answers_.enqueue(answer); }
    void queueInput(const QString& text) { inputs_.enqueue(text); }
    // The path a file dialog returns; the empty text cancels it.
    void queueFile(const QString& path) { files_.enqueue(path); }

    const QList<Shown>& shown() const { return shown_; }
    QStringList messageTexts() const;
    const Shown* lastMessage() const;
    // The question a save dialog asks before it replaces the file.
    static QString replaceQuestion(const QString& path);
    bool allAnswersUsed() const { return answers_.isEmpty() && inputs_.isEmpty() && files_.isEmpty(); }
    // What is still queued, each named: answer Yes, input "Bob", file "".
    QStringList unusedAnswers() const;
    // Forgets the boxes shown so far; what is queued stays queued.
    void forgetShown() { shown_.clear(); }
    // Runs `step` once, as the next message box is shown: what happens
    // elsewhere while the user reads it (another program ends its write).
    void whileNextMessageShown(std::function<void()> step) { whileShown_ = std::move(step); }
    // When the window under an answered box becomes active again: at once,
    // or, as a window manager does it, only once the program has gone on
    // from the box.
    enum class ActivationBack { AtOnce, Later };
    // From now on each message box also comes on the screen, as the
    // program's boxes do: a modal window over the active one, which takes the
    // activation from it until it is answered, and gives it back then.
    void putBoxesOnScreen(ActivationBack back = ActivationBack::AtOnce)
    {
        onScreen_ = true;
        activationBack_ = back;
    }

    QString openFile(const dialogs::FileChoice& choice) override;
    QString saveFile(const dialogs::FileChoice& choice) override;

protected:
    dialogs::Answer showMessage(const dialogs::Message& message) override;
    QString showInput(const dialogs::Input& input) override;

private:
    Shown& record(Shown::Kind kind, const QString& text, const QString& title);
    QString nextFile(Shown::Kind kind, const dialogs::FileChoice& choice);
    static void unexpected(const QString& what);

    QString confirmedSavePath(const dialogs::FileChoice& choice, QString path);

    QQueue<dialogs::Answer> answers_;
    QQueue<QString> inputs_;
    QQueue<QString> files_;
    QList<Shown> shown_;
    std::function<void()> whileShown_;
    bool onScreen_ = false;
    ActivationBack activationBack_ = ActivationBack::AtOnce;
};
