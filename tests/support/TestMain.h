#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <source_location>

// A test program holds the test classes of one folder's files (a file adds
// its classes with BRINDLEWICK_TEST_CLASS). The shared main runs the classes
// of the file its first argument names (tst_sql), or every class when it
// names none, and fails when any class fails.
namespace testmain {

// Thrown once a failure is recorded, to end the running test right there.
struct TestEnded {};

// Records the failure on the running test and ends that test.
[[noreturn]] void endTest(const QString& message, std::source_location where = std::source_location::current());

using Factory = std::function<std::unique_ptr<QObject>()>;
// Adds a class of the test file at `path` (its __FILE__).
bool add(const char* path, Factory factory);

// Runs one of a test class's slots; an exception escaping it fails that
// test function (or data row) alone.
void runGuarded(QMetaObject::Data::StaticMetacallFunction call, QObject* test, QMetaObject::Call kind, int index,
                void** arguments);

// Qt Test 6.4 ends a whole test class at the first exception that escapes a
// test function and rethrows it out of qExec. A class is therefore run with
// its slots called inside runGuarded: Qt Test calls them through the static
// call function of the class's meta-object, which Guarded replaces by one
// that wraps the original. So an ended test fails, cleanup() runs, and Qt
// Test goes on with the next data row or test function.
template <class Test>
class Guarded final : public Test {
public:
    const QMetaObject* metaObject() const override
    {
        static const QMetaObject guarded = [] {
            QMetaObject copy = Test::staticMetaObject;
            copy.d.static_metacall = &call;
            return copy;
        }();
        return &guarded;
    }

private:
    static void call(QObject* test, QMetaObject::Call kind, int index, void** arguments)
    {
        runGuarded(Test::staticMetaObject.d.static_metacall, test, kind, index, arguments);
    }
};

} // namespace testmain

#define BRINDLEWICK_TEST_CLASS(Class) \
    static const bool Class##Added = \
        testmain::add(__FILE__, [] { return std::make_unique<testmain::Guarded<Class>>(); });
