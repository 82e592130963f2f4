#pragma once

#include <QString>
#include <QStringList>

// Opening files and addresses in the desktop's default program, and starting
// the sibling programs that stand beside the running one.
class Shell {
public:
    virtual ~Shell() = default;
    // A local path or a URL with its scheme; false when nothing could open it.
    virtual bool open(const QString& pathOrUrl) = 0;
    // Starts a program detached; false when it could not be started.
    virtual bool start(const QString& program, const QStringList& arguments = {}) = 0;

    // The path of a program beside the running executable.
    static QString siblingProgram(const QString& name);
};

class DesktopShell : public Shell {
public:
    bool open(const QString& pathOrUrl) override;
    bool start(const QString& program, const QStringList& arguments = {}) override;
};
