// SPDX-License-Identifier: MIT
// The floor to measure the program against: a window of the program's size
// with an empty 500 x 500 OpenGL panel, Qt's standard QOpenGLWidget, cleared
// every 33 ms. Modes as the probe's: no argument (idle), first-frame (printed
// when the first frame has been swapped), frames N.
#include <QApplication>
#include <QOpenGLWidget>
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

class TFloorPanel : public QOpenGLWidget
{
public:
    using QOpenGLWidget::QOpenGLWidget;
    int Frames = 0;
    std::chrono::steady_clock::time_point PaintStart;

protected:
    void paintGL() override
    {
        PaintStart = std::chrono::steady_clock::now();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        ++Frames;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const char *mode = argc > 1 ? argv[1] : "idle";

    QWidget window;
    window.setFixedSize(756, 501);
    window.move(211, 107);
    auto *panel = new TFloorPanel(&window);
    panel->setGeometry(0, 0, 500, 500);
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, panel, qOverload<>(&QWidget::update));
    timer.start(33);

    QTimer poll;
    if (std::strcmp(mode, "first-frame") == 0) {
        QObject::connect(panel, &QOpenGLWidget::frameSwapped, panel, [] {
            std::printf("%lld\n", WallClockNs());
            QCoreApplication::quit();
        });
    } else if (std::strcmp(mode, "frames") == 0) {
        const int count = argc > 2 ? std::atoi(argv[2]) : 200;
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            if (panel->Frames == 0)
                return;
            poll.stop();
            // Frames back to back, each timed from the start of its paint to its swap.
            timer.stop();
            QObject::connect(panel, &QOpenGLWidget::frameSwapped, panel, [panel, count] {
                const std::chrono::duration<double, std::micro> took =
                    std::chrono::steady_clock::now() - panel->PaintStart;
                std::printf("%.1f\n", took.count());
                if (panel->Frames >= count + 1)
                    QCoreApplication::quit();
                else
                    panel->update();
            });
            panel->update();
        });
        poll.start(0);
    }
    window.show();
    return application.exec();
}
