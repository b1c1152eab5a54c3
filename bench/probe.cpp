// SPDX-License-Identifier: MIT
// The program itself, started as the program starts, with a stopwatch:
//   stereon_probe first-frame   prints the wall clock (ns since the epoch) when the first
//                               frame has been drawn (the swap follows at once), then quits;
//   stereon_probe frames N      draws N frames back to back once the view is up and prints
//                               the time of each, paint to swap, in microseconds;
//   stereon_probe renderer      prints the OpenGL renderer's name;
//   stereon_probe drag-step N   opens the presentation full screen and makes N steps of a
//                               Ctrl+drag on its pole figure, each from the mouse event
//                               through the model to both views drawn (the figure painted,
//                               the 3-D frame swapped and finished), printing each step's
//                               time in microseconds.
#include "app/Application.h"
#include "render/KeyState.h"
#include "render/View.h"
#include "ui/PoleFigureWindow.h"
#include "ui/PresentationWindow.h"
#include "ui/Unit1.h"

#include <QMouseEvent>
#include <QTimer>

#include <GL/gl.h>

#include <chrono>
#include <cmath>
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

// Sends a mouse event with Ctrl held to the figure's canvas at the figure point (x, y).
void SendToFigure(QEvent::Type type, double x, double y, Qt::MouseButton button,
                  Qt::MouseButtons buttons)
{
    QWidget *canvas = Form1->poleFigure->canvas();
    const QPointF at = Form1->poleFigure->canvasLayout().toPixel({x, y});
    QMouseEvent event(type, at, canvas->mapToGlobal(at), button, buttons, Qt::ControlModifier);
    QCoreApplication::sendEvent(canvas, &event);
}

// Steps of a Ctrl+drag around a circle on the presentation's figure, timed
// from the event to both views drawn.
void DragSteps(int count)
{
    PresentationWindow *presentation = Form1->presentation();
    QWidget *canvas = Form1->poleFigure->canvas();
    std::printf("# %d x %d device pixels for the 3-D view, %d x %d for the figure\n",
                int(presentation->panel()->width() * presentation->devicePixelRatioF()),
                int(presentation->panel()->height() * presentation->devicePixelRatioF()),
                int(canvas->width() * canvas->devicePixelRatioF()),
                int(canvas->height() * canvas->devicePixelRatioF()));
    SendToFigure(QEvent::MouseButtonPress, 40, 0, Qt::LeftButton, Qt::LeftButton);
    for (int k = 1; k <= count; ++k) {
        const double a = 2 * 3.141592653589793 * k / 360;
        const auto start = std::chrono::steady_clock::now();
        SendToFigure(QEvent::MouseMove, 40 * std::cos(a), 40 * std::sin(a), Qt::NoButton,
                     Qt::LeftButton);
        canvas->repaint();
        presentation->view()->tick();
        glFinish();
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        std::printf("%.1f\n", took.count());
    }
    SendToFigure(QEvent::MouseButtonRelease, 40, 0, Qt::LeftButton, Qt::NoButton);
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
    } else if (std::strcmp(mode, "drag-step") == 0) {
        const int count = argc > 2 ? std::atoi(argv[2]) : 200;
        AfterFirstFrame([count] {
            Form1->setPresentationShown(true);
            auto *ready = new QTimer(Form1);
            QObject::connect(ready, &QTimer::timeout, ready, [ready, count] {
                PresentationWindow *presentation = Form1->presentation();
                if (!presentation || presentation->panel()->FrameCount() == 0)
                    return;
                ready->stop();
                DragSteps(count);
                QCoreApplication::quit();
            });
            ready->start(100);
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
