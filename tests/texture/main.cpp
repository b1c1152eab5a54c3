// SPDX-License-Identifier: MIT
#include "TestMain.h"

// Runs the named test class with no application object of the program's own.
int main(int argc, char *argv[])
{
    return runTest(argc, argv);
}
