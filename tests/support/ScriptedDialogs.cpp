#include "ScriptedDialogs.h"

#include <QTest>

using namespace dialogs;

QStringList ScriptedDialogs::messageTexts() const
{
    QStringList texts;
    for (const Shown& s : shown_)
        if (s.kind == Shown::Kind::Message)
            texts << s.text;
    return texts;
}

const ScriptedDialogs::Shown* ScriptedDialogs::lastMessage() const
{
    for (auto it = shown_.crbegin(); it != shown_.crend(); ++it)
        if (it->kind == Shown::Kind::Message)
            return &*it;
    return nullptr;
}

void ScriptedDialogs::clear()
{
    answers_.clear();
    inputs_.clear();
    files_.clear();
    shown_.clear();
}

void ScriptedDialogs::unexpected(const QString& what)
{
    QTest::qFail(qPrintable(QStringLiteral("no answer queued for: ") + what), __FILE__, __LINE__);
}

Answer ScriptedDialogs::showMessage(const Message& message)
{
    shown_.append({Shown::Kind::Message, message.text, message.title, message.buttons, message.icon, {}, {}, {},
                   message.details});
    if (!answers_.isEmpty())
        return answers_.dequeue();
    if (message.buttons == Buttons::Ok)
        return Answer::Ok;
    unexpected(message.text);
    return Answer::Cancel;
}

QString ScriptedDialogs::showInput(const Input& input)
{
    shown_.append({Shown::Kind::Input, input.prompt, input.title, Buttons::OkCancel, Icon::None, {}, {}, {}});
    if (!inputs_.isEmpty())
        return inputs_.dequeue();
    unexpected(input.prompt);
    return {};
}

QString ScriptedDialogs::nextFile(Shown::Kind kind, const FileChoice& choice)
{
    shown_.append({kind, choice.title, choice.title, Buttons::OkCancel, Icon::None, choice.filter, choice.folder,
                   choice.fileName});
    if (!files_.isEmpty())
        return files_.dequeue();
    unexpected(choice.title);
    return {};
}

QString ScriptedDialogs::openFile(const FileChoice& choice)
{
    return nextFile(Shown::Kind::OpenFile, choice);
}

QString ScriptedDialogs::saveFile(const FileChoice& choice)
{
    return nextFile(Shown::Kind::SaveFile, choice);
}
