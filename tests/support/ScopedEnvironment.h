#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <optional>

// Environment variables set or unset for a part of a test: each gets back
// what it held before (or is unset again) when the part ends, so that a
// later test meets the environment its shell gave.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const char* name, const QByteArray& value) { set(name, value); }
    ~ScopedEnvironment()
    {
        for (auto before = before_.crbegin(); before != before_.crend(); ++before) {
            if (before->value)
                qputenv(before->name.constData(), *before->value);
            else
                qunsetenv(before->name.constData());
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    void set(const char* name, const QByteArray& value)
    {
        remember(name);
        qputenv(name, value);
    }
    void unset(const char* name)
    {
        remember(name);
        qunsetenv(name);
    }

private:
    struct Before {
        QByteArray name;
        std::optional<QByteArray> value;
    };

    void remember(const char* name)
    {
        for (const Before& before : before_)
            if (before.name == name)
                return;
        before_.append({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
    }

    QList<Before> before_;
};
