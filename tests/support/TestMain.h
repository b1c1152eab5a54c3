// SPDX-License-Identifier: MIT
// One executable holds the test classes of a folder; each runs in a process of
// its own, named by the executable's first argument (its source file's name):
//     tests_gui tst_view keyHint
// runs keyHint of the class in tst_view.cpp, the later arguments being Qt Test's.
#pragma once

#include <QCoreApplication>
#include <QObject>

#include <functional>
#include <memory>

// The application object a test class runs in: none, QCoreApplication,
// QGuiApplication, or the program's own (with its windows destroyed after).
enum class TestApplication { None, Core, Gui, Program };

// Registers the class `make` makes under the name of `file` ("tst_view" for
// ".../tst_view.cpp"); `beforeApplication` runs before its application object is made.
bool registerTest(const char *file, TestApplication application, QObject *(*make)(),
                  void (*beforeApplication)() = nullptr);

// The program's application object, and what ends its windows, for the
// classes that run in it.
struct ProgramApplication {
    std::function<std::unique_ptr<QCoreApplication>(int &argc, char **argv)> make;
    std::function<void()> end;
};

// The executable's main: runs the class its first argument names with the
// others as Qt Test's arguments, and returns the number of failures; without a
// known class name, lists the classes on standard error and returns 2.
int runTest(int argc, char *argv[], const ProgramApplication &program = {});

// Registers `Class` of this file, to run in TestApplication::`application`.
#define STEREON_TEST(Class, application, ...)                                                      \
    [[maybe_unused]] static const bool stereonTestRegistered =                                     \
        registerTest(__FILE__, TestApplication::application,                                       \
                     []() -> QObject * { return new Class; } __VA_OPT__(, ) __VA_ARGS__)
