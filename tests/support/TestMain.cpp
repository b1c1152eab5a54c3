// SPDX-License-Identifier: MIT
#include "TestMain.h"

#include <QGuiApplication>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace
{

// Keeps a table of test classes by name and runs the one that the command line picks. Registration
// fills the table during static initialisation, before main calls runTest. That looks up the
// entry, makes the application object it asks for, then the test object, and hands both to Qt Test
// with the remaining arguments.
struct TestClass {
    TestApplication application;
    QObject *(*make)();
    void (*beforeApplication)();
};

std::map<std::string, TestClass> &registry()
{
    // Built on first use, since registrations from other source files may run before this file's
    // own statics exist.
    static std::map<std::string, TestClass> classes;
    return classes;
}

} // namespace

bool registerTest(const char *file, TestApplication application, QObject *(*make)(),
                  void (*beforeApplication)())
{
    std::string name = file;
    // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
    name = name.substr(name.find_last_of('/') + 1);
    name = name.substr(0, name.rfind('.'));
    registry()[name] = {application, make, beforeApplication};
    return true;
}

int runTest(int argc, char *argv[], const ProgramApplication &program)
{
    const auto found = argc > 1 ? registry().find(argv[1]) : registry().end();
    if (found == registry().end()) {
        std::fprintf(stderr, "%s: the first argument names a test:", argv[0]);
        for (const auto &[name, test] : registry())
            std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    // Qt Test sees the executable's name and the arguments after the test's.
    std::vector<char *> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    // Leaves out the test's name and the closing null: "tests_gui tst_view keyHint" has argc 3 and
    // gives 2.
    int count = argc - 1;
    char **values = arguments.data();

    const TestClass &test = found->second;
    if (test.beforeApplication)
        test.beforeApplication();
    // Declared after `count` and `arguments`, which the application refers to for as long as it
    // lives.
    std::unique_ptr<QCoreApplication> application;
    switch (test.application) {
    case TestApplication::None:
        break;
    case TestApplication::Core:
        application = std::make_unique<QCoreApplication>(count, values);
        break;
    case TestApplication::Gui:
        application = std::make_unique<QGuiApplication>(count, values);
        break;
    case TestApplication::Program:
        application = program.make(count, values);
        break;
    }
    const std::unique_ptr<QObject> object(test.make());
    const int failures = QTest::qExec(object.get(), count, values);
    // Runs while the application object still exists; it is destroyed on return, after `object`.
    if (test.application == TestApplication::Program && program.end)
        program.end();
    return failures;
}
