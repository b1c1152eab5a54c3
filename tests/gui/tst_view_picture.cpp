// SPDX-License-Identifier: MIT
// The 3-D view's picture drawn offscreen: as large as asked, wholly opaque
// where the frame on screen is translucent, without the key hint the screen
// shows, antialiased where the screen is not, the scene where the view draws
// it (enlarged), the message the view shows over it, and the OpenGL context
// of the view left current; where it cannot be drawn, one line says why.
#include "GuiTest.h"
#include "app/CommandLine.h"
#include "render/ViewPicture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QOpenGLContext>

#include <optional>

namespace
{

// The main view's picture, `size` pixels square, with the view's crystal,
// camera, style, message and font.
std::optional<QImage> ViewPicture(int size, QString &error)
{
    return viewPicture(View()->crystal(), Camera(), View()->sceneStyle(), View()->message(),
                       Form1->OGLPanel->font(), size, error);
}

// Pixels of `image` whose alpha is not 255.
int TranslucentPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).alpha() != 255;
    return count;
}

// A rectangle of the 500-pixel view in a picture `size` pixels square.
QRect Scaled(const QRect &area, int size)
{
    const double s = size / 500.0;
    return QRectF(area.x() * s, area.y() * s, area.width() * s, area.height() * s).toRect();
}

// The fraction of the way from `background` to `line` at which `colour` lies, the
// same in every channel in which they differ by 64 or more (within 0.1); -1 where
// it lies on no such way.
double Between(const QColor &colour, const QColor &background, const QColor &line)
{
    double fraction = -1;
    const int channels[3][3] = {{colour.red(), background.red(), line.red()},
                                {colour.green(), background.green(), line.green()},
                                {colour.blue(), background.blue(), line.blue()}};
    for (const auto &[c, b, l] : channels) {
        if (std::abs(l - b) < 64) {
            if (std::abs(c - b) > 8)
                return -1;
            continue;
        }
        const double t = double(c - b) / (l - b);
        if (fraction >= 0 && std::abs(t - fraction) > 0.1)
            return -1;
        fraction = std::max(fraction, t);
    }
    return fraction;
}

// The pixels across a line at `at` (image pixels) whose colour lies strictly
// between the line's (white) and the background's either side of it (10 %
// to 90 % of the way), sampled along the line's normal `normal` (unit length)
// within 5 pixels; `background` is set to the colour 8 pixels out, or to
// invalid where the two sides differ.
int IntermediatePixels(const QImage &image, QPointF at, QPointF normal, QColor &background)
{
    const auto pixel = [&image](QPointF p) {
        return image.pixelColor(int(std::floor(p.x())), int(std::floor(p.y())));
    };
    const QColor before = pixel(at - 8 * normal), after = pixel(at + 8 * normal);
    background = Near(before, after, 6) ? before : QColor();
    if (!background.isValid())
        return 0;
    int count = 0;
    QPoint last(-1, -1);
    for (double s = -5; s <= 5; s += 0.25) {
        const QPointF p = at + s * normal;
        const QPoint whole(int(std::floor(p.x())), int(std::floor(p.y())));
        if (whole == last)
            continue;
        last = whole;
        const double t = Between(image.pixelColor(whole), background, White);
        count += t > 0.1 && t < 0.9;
    }
    return count;
}

// The bounds of the sphere and the cell: of the pixels nearer white than the
// background (every channel above 150, none more than 40 from another), in
// image pixels; null where there are none.
QRectF SphereAndCell(const QImage &image)
{
    double left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int low = std::min({c.red(), c.green(), c.blue()});
            const int high = std::max({c.red(), c.green(), c.blue()});
            if (low > 150 && high - low <= 40) {
                left = std::min<double>(left, x);
                top = std::min<double>(top, y);
                right = std::max<double>(right, x + 1);
                bottom = std::max<double>(bottom, y + 1);
            }
        }
    return right < 0 ? QRectF() : QRectF(QPointF(left, top), QPointF(right, bottom));
}

QString DescribePoint(const QPointF &p)
{
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'f', 2).arg(p.y(), 0, 'f', 2);
}

} // namespace

class TestViewPicture : public ProgramTest
{
    Q_OBJECT

private slots:
    void sizeAsAsked_data();
    void sizeAsAsked();
    void opaque_data();
    void opaque();
    void noKeyHint_data();
    void noKeyHint();
    void antialiased_data();
    void antialiased();
    void sceneWhereViewDrawsIt_data();
    void sceneWhereViewDrawsIt();
    void messageDrawnOverScene();
    void viewContextKept();
    void sizeOpenGLCannotDrawRefused_data();
    void sizeOpenGLCannotDrawRefused();
};

void TestViewPicture::sizeAsAsked_data()
{
    QTest::addColumn<int>("size");
    for (int size : {100, 300, 999, 1000, 1600})
        QTest::addRow("%d pixels", size) << size;
}

void TestViewPicture::sizeAsAsked()
{
    QFETCH(int, size);
    QString error;
    const std::optional<QImage> picture = ViewPicture(size, error);
    QVERIFY2(picture, qPrintable(error));
    QCOMPARE(picture->size(), QSize(size, size));
}

void TestViewPicture::opaque_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("300 pixels") << 300;
    QTest::newRow("1000 pixels") << 1000;
}

// With the plane shown, its face and the disk blend into the frame's alpha on
// screen; the picture has none of it.
void TestViewPicture::opaque()
{
    QFETCH(int, size);
    ClickCheckBox();
    QVERIFY(ShowHkl);
    const QImage frame = Frame();
    QVERIFY2(TranslucentPixels(frame) > 1000,
             "the frame on screen has no translucent pixels to make opaque");
    QString error;
    const std::optional<QImage> picture = ViewPicture(size, error);
    QVERIFY2(picture, qPrintable(error));
    QVERIFY2(!picture->hasAlphaChannel(),
             qPrintable(QStringLiteral("format %1 has alpha").arg(int(picture->format()))));
    const int translucent = TranslucentPixels(*picture);
    QVERIFY2(translucent == 0,
             qPrintable(QStringLiteral("%1 pixels with alpha below 255").arg(translucent)));
    QCOMPARE(picture->pixelColor(0, 0), QColor(Black)); // the view's background, opaque
}

void TestViewPicture::noKeyHint_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("the view's size") << 500;
    QTest::newRow("1000 pixels") << 1000;
}

// The hint's two white lines, on screen where it is shown, are not in the
// picture: where they would lie it has no white, and left of the z axis only
// the background.
void TestViewPicture::noKeyHint()
{
    QFETCH(int, size);
    QVERIFY(View()->keyHintShown());
    const int shown = WhitePixels(Frame(), KeyHintArea);
    QVERIFY2(
        shown > KeyHintShown,
        qPrintable(
            QStringLiteral("the frame on screen shows %1 white pixels of the hint").arg(shown)));
    QString error;
    const std::optional<QImage> picture = ViewPicture(size, error);
    QVERIFY2(picture, qPrintable(error));
    const QRect area = Scaled(KeyHintArea, size);
    const int white = WhitePixels(*picture, area);
    QVERIFY2(white == 0,
             qPrintable(QStringLiteral("%1 white pixels where the hint would be").arg(white)));
    const QRect beforeAxis = Scaled(QRect(KeyHintArea.topLeft(), QPoint(200, 41)), size);
    for (int y = beforeAxis.top(); y <= beforeAxis.bottom(); ++y)
        for (int x = beforeAxis.left(); x <= beforeAxis.right(); ++x)
            QVERIFY2(picture->pixelColor(x, y) == Black,
                     qPrintable(QStringLiteral("pixel (%1, %2): expected the background %3, "
                                               "found %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(Describe(Black), Describe(picture->pixelColor(x, y)))));
}

void TestViewPicture::antialiased_data()
{
    QTest::addColumn<int>("from"); // corners of the start cube, as numbered in StartCube
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("along"); // the fraction of the edge from `from`
    // Two edges of the top face, one shallow and one steep, each at two places.
    QTest::newRow("shallow edge, before its middle") << 6 << 5 << 0.4;
    QTest::newRow("shallow edge, near its end") << 6 << 5 << 0.7;
    QTest::newRow("steep edge, middle") << 5 << 4 << 0.5;
    QTest::newRow("steep edge, near its start") << 5 << 4 << 0.35;
}

// Across a sloping white edge of the cell the screen, drawn without
// multisampling, has only the line's colour and the background's; the picture
// has colours between them.
void TestViewPicture::antialiased()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, along);
    const Vec3 a = modeltest::StartCube[from], b = modeltest::StartCube[to];
    const QPointF start = AtStartCamera(a.x, a.y, a.z), end = AtStartCamera(b.x, b.y, b.z);
    const QPointF direction = end - start;
    const double length = std::hypot(direction.x(), direction.y());
    const QPointF normal(-direction.y() / length, direction.x() / length);
    const QPointF at = start + along * direction;

    View()->setKeyHintShown(false);
    QColor background;
    const int onScreen = IntermediatePixels(Frame(), at, normal, background);
    QVERIFY2(background.isValid(), "the two sides of the edge differ on screen");
    QVERIFY2(onScreen == 0, qPrintable(QStringLiteral("the frame on screen has %1 intermediate "
                                                      "pixels at %2")
                                           .arg(onScreen)
                                           .arg(DescribePoint(at))));

    constexpr int Size = 1000;
    QString error;
    const std::optional<QImage> picture = ViewPicture(Size, error);
    QVERIFY2(picture, qPrintable(error));
    const QPointF scaled = at * (Size / 500.0);
    const int inPicture = IntermediatePixels(*picture, scaled, normal, background);
    QVERIFY2(background.isValid(), "the two sides of the edge differ in the picture");
    QVERIFY2(inPicture >= 1,
             qPrintable(QStringLiteral("no colour between white and %1 across the edge at %2")
                            .arg(Describe(background), DescribePoint(scaled))));
}

void TestViewPicture::sceneWhereViewDrawsIt_data()
{
    QTest::addColumn<float>("elevation");
    QTest::addColumn<float>("azimuth");
    QTest::addColumn<double>("distance");
    QTest::addColumn<int>("size");
    QTest::newRow("start camera, 1000 pixels") << 0.6f << 0.6f << 380.0 << 1000;
    QTest::newRow("start camera, 300 pixels") << 0.6f << 0.6f << 380.0 << 300;
    QTest::newRow("turned below, nearer") << -0.4f << 2.2f << 250.0 << 1000;
    QTest::newRow("from high up, further") << 1.3f << -0.9f << 600.0 << 800;
}

// The sphere's points and the cell's edges, white, span the region the
// screen's do, enlarged about the top left: the same centre and size.
void TestViewPicture::sceneWhereViewDrawsIt()
{
    QFETCH(float, elevation);
    QFETCH(float, azimuth);
    QFETCH(double, distance);
    QFETCH(int, size);
    View()->setCamera({elevation, azimuth, distance});
    View()->setKeyHintShown(false);
    const QRectF screen = SphereAndCell(Frame());
    QVERIFY2(screen.width() > 100, "the frame on screen shows no sphere");

    QString error;
    const std::optional<QImage> picture = ViewPicture(size, error);
    QVERIFY2(picture, qPrintable(error));
    const QRectF drawn = SphereAndCell(*picture);
    const double scale = size / 500.0;
    const QRectF found(drawn.topLeft() / scale, drawn.size() / scale);
    const QPointF offset = found.center() - screen.center();
    const QSizeF grown = found.size() - screen.size();
    QVERIFY2(
        std::hypot(offset.x(), offset.y()) < 1.5 && std::abs(grown.width()) < 3 &&
            std::abs(grown.height()) < 3,
        qPrintable(QStringLiteral("the sphere and cell span %1 to %2 scaled to the view, on "
                                  "screen %3 to %4")
                       .arg(DescribePoint(found.topLeft()), DescribePoint(found.bottomRight()),
                            DescribePoint(screen.topLeft()), DescribePoint(screen.bottomRight()))));
}

// Where the exact cell has angles of no real cell the view says why over the
// scene; the copied picture says it too, and a picture with no message has
// none of its text.
void TestViewPicture::messageDrawnOverScene()
{
    QString error;
    const std::optional<QImage> plain = ViewPicture(DefaultViewSize, error);
    QVERIFY2(plain, qPrintable(error));
    QCOMPARE(MessageTextPixels(*plain), 0);

    CrystalInputs inputs;
    inputs.construction = Construction::Exact;
    inputs.cell.alfa = 160;
    inputs.cell.beta = 116;
    inputs.cell.gamma = 140; // the three sum to more than 360
    Form1->crystalModel()->setInputs(inputs);
    QVERIFY2(!View()->message().isEmpty(), "the view shows no message");
    QVERIFY2(MessageTextPixels(Frame()) > 50, "the frame on screen shows no message");

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(Form1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(DefaultViewSize, DefaultViewSize));
    const int text = MessageTextPixels(copied);
    QVERIFY2(text > 200, qPrintable(QStringLiteral("%1 pixels of the message's text").arg(text)));
    // Across the middle, as on screen.
    const QImage middle = copied.copy(0, DefaultViewSize / 3, DefaultViewSize, DefaultViewSize / 3);
    QCOMPARE(MessageTextPixels(middle), text);
}

// The view's context is current again after a picture, and the view's next
// frame is the one it drew before.
void TestViewPicture::viewContextKept()
{
    const QImage before = Frame();
    QOpenGLContext *context = QOpenGLContext::currentContext();
    QVERIFY2(context, "no context is current after the view's frame");
    QSurface *surface = context->surface();
    QString error;
    QVERIFY2(ViewPicture(400, error), qPrintable(error));
    QCOMPARE(QOpenGLContext::currentContext(), context);
    QCOMPARE(context->surface(), surface);
    QCOMPARE(Frame(), before);
}

void TestViewPicture::sizeOpenGLCannotDrawRefused_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("no pixels") << 0;
    QTest::newRow("beyond any framebuffer") << 100000;
}

void TestViewPicture::sizeOpenGLCannotDrawRefused()
{
    QFETCH(int, size);
    QString error;
    const std::optional<QImage> picture = ViewPicture(size, error);
    QVERIFY2(!picture, "a picture was drawn");
    QVERIFY2(!error.isEmpty() && !error.contains(QLatin1Char('\n')) &&
                 error.contains(QString::number(size)),
             qPrintable(QStringLiteral("expected one line naming %1 pixels, found \"%2\"")
                            .arg(size)
                            .arg(error)));
}

STEREON_TEST(TestViewPicture, Program);
#include "tst_view_picture.moc"
