// SPDX-License-Identifier: MIT
// The program itself, started as the program starts, with a stopwatch:
//   stereon_probe first-frame   prints the wall clock (ns since the epoch) when the first
//                               frame has been drawn (the swap follows at once), then quits;
//   stereon_probe frames N      draws N frames back to back once the view is up and prints
//                               the time of each, paint to swap, in microseconds;
//   stereon_probe renderer      prints the OpenGL renderer's name.
#include "Application.h"
#include "KeyState.h"
#include "Unit1.h"

#include <QTimer>

#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

long long WallClockNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

// Runs `then` once after the first frame has been swapped.
void AfterFirstFrame(std::function<void()> then)
{
    auto *poll = new QTimer(Form1);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, then] {
        if (Form1->OGLPanel->FrameCount() == 0)
            return;
        poll->stop();
        then();
    });
    poll->start(0);
}

} // namespace

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    const char *mode = argc > 1 ? argv[1] : "first-frame";
    CreateForms();
    if (std::strcmp(mode, "first-frame") == 0) {
        TOpenGLPanel *panel = Form1->OGLPanel;
        panel->OnPaint = [paint = panel->OnPaint](QObject *sender) {
            paint(sender);
            glFinish();
            std::printf("%lld\n", WallClockNs());
            QCoreApplication::quit();
        };
    } else if (std::strcmp(mode, "frames") == 0) {
        const int count = argc > 2 ? std::atoi(argv[2]) : 200;
        AfterFirstFrame([count] {
            Form1->Timer1->stop();
            for (int k = 0; k < count; ++k) {
                const auto start = std::chrono::steady_clock::now();
                Form1->OGLPanel->Repaint();
                const std::chrono::duration<double, std::micro> took =
                    std::chrono::steady_clock::now() - start;
                std::printf("%.1f\n", took.count());
            }
            QCoreApplication::quit();
        });
    } else if (std::strcmp(mode, "renderer") == 0) {
        Form1->OGLPanel->OnPaint = [](QObject *) {
            std::printf("%s\n", reinterpret_cast<const char *>(glGetString(GL_RENDERER)));
            QCoreApplication::quit();
        };
    }
    const int status = application.exec();
    DestroyForms();
    return status;
}
