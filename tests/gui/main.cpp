// SPDX-License-Identifier: MIT
#include "TestMain.h"
#include "app/Application.h"

// The windows' tests run in the program's own application object, and end
// with its windows destroyed as the program ends them.
int main(int argc, char *argv[])
{
    const ProgramApplication program{
        [](int &count, char **values) -> std::unique_ptr<QCoreApplication> {
            return std::make_unique<TApplication>(count, values);
        },
        DestroyForms};
    return runTest(argc, argv, program);
}
