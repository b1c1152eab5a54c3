// SPDX-License-Identifier: MIT
// The texture figure: its colour map even in CIELAB, and one Cube grain's
// {100} at a half-width of 10 degrees painted at 300 and 2000 pixels, whose
// density (texture notes) is 15.32 m.r.d. at the centre, falls through
// 1 m.r.d. on a circle of Schmidt radius 24.32 and is below 1 between the
// poles: the colours of its bands, its contour line, its colour bar, and the
// same figure written as SVG.
#include "TestMain.h"
#include "figure/ColourMap.h"
#include "figure/TextureFigure.h"
#include "io/FigureFile.h"
#include "texture/Sampling.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <numbers>

namespace
{

constexpr double Radians = std::numbers::pi / 180;

struct Lab {
    double l, a, b;
};

// CIELAB (D65) of an sRGB colour, by the CIE's formulas.
Lab labOf(const QColor &colour)
{
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double r = linear(colour.redF()), g = linear(colour.greenF()), b = linear(colour.blueF());
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

TextureScene cubeGrain()
{
    std::string error;
    const OrientationSet set = generateTexture(*parseTexture("cube:1:0", error), 1, 1);
    const PoleDensity density(
        set, laueFamilyNormals(CrystalInputs{}, {PoleKind::Plane, {1, 0, 0}, std::nullopt, true}),
        10);
    TextureScene scene;
    scene.grid = std::make_shared<const DensityGrid>(
        densityGrid(density, Net::EqualArea, false, PrimitiveRadius));
    scene.family = QStringLiteral("{1 0 0}");
    scene.count = 1;
    scene.halfWidth = 10;
    return scene;
}

QImage painted(const TextureScene &scene, int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    QPainter painter(&image);
    paintTextureFigure(painter, QSizeF(side, side), scene, true);
    return image;
}

// The largest difference of a channel between two colours.
int difference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

QString colourText(QRgb c)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

} // namespace

class TestTextureFigure : public QObject
{
    Q_OBJECT

private slots:
    void colourMapIsEven();
    void bandsLineAndBar_data();
    void bandsLineAndBar();
    void writtenAsSvg();
};

// Sixteen even steps of the map: lightness falling throughout, each step the
// same Delta E 1976 within 10 %.
void TestTextureFigure::colourMapIsEven()
{
    std::vector<Lab> labs;
    for (int k = 0; k <= 16; ++k)
        labs.push_back(labOf(densityColour(k / 16.0)));
    double mean = 0;
    std::vector<double> steps;
    for (std::size_t k = 1; k < labs.size(); ++k) {
        QVERIFY2(labs[k].l < labs[k - 1].l,
                 qPrintable(QStringLiteral("L* %1 after %2").arg(labs[k].l).arg(labs[k - 1].l)));
        steps.push_back(std::hypot(labs[k].l - labs[k - 1].l, labs[k].a - labs[k - 1].a,
                                   labs[k].b - labs[k - 1].b));
        mean += steps.back() / 16;
    }
    for (double step : steps)
        QVERIFY2(
            std::abs(step - mean) < 0.1 * mean,
            qPrintable(QStringLiteral("a step of %1 against a mean of %2").arg(step).arg(mean)));
}

void TestTextureFigure::bandsLineAndBar_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("300 px") << 300;
    QTest::newRow("2000 px") << 2000;
}

void TestTextureFigure::bandsLineAndBar()
{
    QFETCH(int, side);
    const TextureScene scene = cubeGrain();
    const QImage image = painted(scene, side);
    const TextureLayout layout = textureLayout(QSizeF(side, side));
    const auto pixel = [&](double radius, double azimuth) {
        const QPointF at = layout.toPixel(
            {radius * std::cos(azimuth * Radians), radius * std::sin(azimuth * Radians)});
        return image.pixel(at.toPoint());
    };
    // Levels 1, 2, 4, 8: 15.32 at the centre is in the top band, the density
    // half-way between the poles (azimuth 45, Schmidt r = 54) below 1.
    const QRgb top = bandColour(4, 4).rgb(), bottom = bandColour(0, 4).rgb();
    // (6, 6) lies within the 8 m.r.d. circle (9.68 degrees, Schmidt r = 11.9)
    // and clear of the maximum's cross.
    QVERIFY2(difference(pixel(6 * std::sqrt(2.0), 45), top) <= 2,
             qPrintable(QStringLiteral("near the centre %1, expected the top band's %2")
                            .arg(colourText(pixel(6 * std::sqrt(2.0), 45)), colourText(top))));
    QVERIFY2(difference(pixel(54, 45), bottom) <= 2,
             qPrintable(QStringLiteral("between the poles %1, expected the lowest band's %2")
                            .arg(colourText(pixel(54, 45)), colourText(bottom))));
    // The 1 m.r.d. line: a pixel darker than every band within a pixel and a
    // half of r = 24.32 along azimuth 45.
    // The bands either side are the lowest two.
    const int lighter = std::min(qGray(bandColour(0, 4).rgb()), qGray(bandColour(1, 4).rgb()));
    bool line = false;
    for (double r = 24.32 - 1.5 / layout.scale; r <= 24.32 + 1.5 / layout.scale;
         r += 0.25 / layout.scale)
        line = line || qGray(pixel(r, 45)) < lighter - 40;
    QVERIFY2(line, "no contour line at the 1 m.r.d. radius");
    // The colour bar: five boxes of the bands' colours, the lowest at the bottom.
    const QRectF bar = layout.bar;
    for (int band = 0; band < 5; ++band) {
        const QPointF at(bar.center().x(), bar.bottom() - (band + 0.5) * bar.height() / 5);
        const QRgb found = image.pixel(at.toPoint()), expected = bandColour(band, 4).rgb();
        QVERIFY2(difference(found, expected) <= 2,
                 qPrintable(QStringLiteral("the bar's box %1 is %2, expected %3")
                                .arg(band)
                                .arg(colourText(found), colourText(expected))));
    }
}

// The SVG has the contour lines as lines and reads back as the same figure.
void TestTextureFigure::writtenAsSvg()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cube.svg"));
    QString error;
    QVERIFY2(exportTextureFigure(path, 600, cubeGrain(), true, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    QVERIFY(svg.contains("<polyline"));
    QVERIFY(svg.contains("m.r.d."));
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QImage image(600, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    const TextureLayout layout = textureLayout(QSizeF(600, 600));
    const QRgb centre = image.pixel(layout.toPixel({6, 6}).toPoint());
    QVERIFY2(difference(centre, bandColour(4, 4).rgb()) <= 3,
             qPrintable(QStringLiteral("the SVG's centre is %1").arg(colourText(centre))));
}

STEREON_TEST(TestTextureFigure, Gui);
#include "tst_texture_figure.moc"
