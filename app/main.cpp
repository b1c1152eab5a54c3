// Stereon: how one point of a pole figure arises.
#include "Application.h"
#include "KeyState.h"

#include <exception>

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Stereon"));
    InstallKeyState(application);
    try {
        CreateForms();
    } catch (const std::exception &error) {
        TApplication::ShowException(QString::fromLocal8Bit(error.what()));
        DestroyForms();
        return 1; // a failed start is not a success
    }
    application.exec();
    DestroyForms();
    return 0;
}
