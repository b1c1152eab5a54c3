// SPDX-License-Identifier: MIT
// The texture window: F4 opens it; a set generated off the window's thread
// is drawn (one Cube grain's {100} at 10 degrees: 15.32 m.r.d. at the centre,
// the texture notes' check value); the crystal's poles of the family follow
// the crystal; a grain's orientation is taken for the crystal; a cancelled
// job and a refused family change nothing.
#include "GuiTest.h"
#include "TestSupport.h"
#include "ui/TextureWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

TextureWindow *Texture()
{
    return Form1->texture;
}

QString TextureMessage()
{
    return Texture()->findChild<QLabel *>(QStringLiteral("messageLabel"))->text();
}

// Draws the set of `spec` (N orientations) with the family typed, and waits
// for the job's end.
bool Draw(const QString &spec, int count, const QString &family = QStringLiteral("1 0 0"),
          double halfWidth = 10)
{
    TextureSource source;
    source.spec = spec;
    source.count = std::size_t(count);
    Texture()->setSource(source);
    Texture()->findChild<QLineEdit *>(QStringLiteral("familyEdit"))->setText(family);
    Texture()->setHalfWidth(halfWidth);
    QSignalSpy done(Texture(), &TextureWindow::finished);
    Texture()->apply();
    return done.wait(60000) || !done.isEmpty();
}

} // namespace

class TestTextureWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void f4OpensTheWindow();
    void drawsTheDensity();
    void crystalsPolesFollow_data();
    void crystalsPolesFollow();
    void nearestGrainTaken();
    void cancelledJobChangesNothing();
    void refusedFamilyChangesNothing();
    void scansPhaseSetsTheCrystal();
    void everyPoleShown();
    void stateKeepsTheTexture();
    void stateOfAMissingFileSaysSo();
};

void TestTextureWindow::initTestCase()
{
    QVERIFY2(EnsureForms(), "the view painted no frame");
}

void TestTextureWindow::init()
{
    QVERIFY(ResetProgram());
    SetLanguage(true);
}

void TestTextureWindow::f4OpensTheWindow()
{
    QAction *action = Form1->findChild<QAction *>(QStringLiteral("textureAction"));
    QVERIFY(action && Form1->viewMenu->actions().contains(action));
    QCOMPARE(action->text(), QStringLiteral("Texture…"));
    QCOMPARE(action->shortcut(), QKeySequence(Qt::Key_F4));
    Texture()->hide();
    QTest::keyClick(Form1, Qt::Key_F4);
    QTRY_VERIFY(Texture()->isVisible());
    QVERIFY(action->isChecked());
    QVERIFY2(Form1->screen()->availableGeometry().contains(Texture()->frameGeometry()),
             "the window lies off the screen");
    Texture()->hide();
    QTRY_VERIFY(!action->isChecked());
}

// One Cube grain's {100}, 10 degrees: (kappa + 1) / 6 = 15.32 m.r.d. at the
// centre, drawn there in the top band of the levels 1, 2, 4, 8.
void TestTextureWindow::drawsTheDensity()
{
    Texture()->show();
    QVERIFY(Draw(QStringLiteral("cube:1:0"), 1));
    const TextureScene &scene = Texture()->scene();
    QVERIFY(scene.grid);
    QVERIFY2(std::abs(scene.grid->maximum - 15.32) < 0.05,
             qPrintable(QStringLiteral("maximum %1").arg(scene.grid->maximum)));
    QCOMPARE(scene.count, std::size_t(1));
    QCOMPARE(scene.grid->net, Net::EqualArea); // the custom for textures
    const QImage image = Texture()->canvas()->grab().toImage();
    const TextureLayout layout = Texture()->canvasLayout();
    const qreal ratio = image.devicePixelRatio();
    const QPointF at = layout.toPixel({6, -6}) * ratio;
    const QColor found = image.pixelColor(at.toPoint()), expected = bandColour(4, 4);
    QVERIFY2(Near(found, expected, 3), qPrintable(QStringLiteral("near the centre %1, expected %2")
                                                      .arg(Describe(found), Describe(expected))));
}

void TestTextureWindow::crystalsPolesFollow_data()
{
    QTest::addColumn<double>("phi1");
    // {100} of the crystal turned by phi1 about z: [001] at the centre, two of
    // the rim's four poles on the upper hemisphere's edge at phi1 and phi1 + 90
    // (and their opposites), Schmidt r = 100.
    QTest::newRow("start") << 0.0;
    QTest::newRow("phi1 30") << 30.0;
}

void TestTextureWindow::crystalsPolesFollow()
{
    QFETCH(double, phi1);
    Texture()->show();
    QVERIFY(Draw(QStringLiteral("cube:1:0"), 1));
    Form1->crystalModel()->setEuler({phi1, 0, 0});
    const std::vector<Point2> &poles = Texture()->scene().crystalPoles;
    QCOMPARE(poles.size(), std::size_t(5));
    for (double azimuth : {0.0, 90.0, 180.0, 270.0}) {
        const double a = (phi1 + azimuth) * std::numbers::pi / 180;
        const bool found = std::any_of(poles.begin(), poles.end(), [a](Point2 p) {
            return std::hypot(p.x - 100 * std::cos(a), p.y - 100 * std::sin(a)) < 1e-6;
        });
        QVERIFY2(found, qPrintable(QStringLiteral("no pole at azimuth %1").arg(phi1 + azimuth)));
    }
    QVERIFY(std::any_of(poles.begin(), poles.end(),
                        [](Point2 p) { return std::hypot(p.x, p.y) < 1e-6; }));
}

// Two sharp grains, (0, 0, 0) and (45, 0, 0): their (1 0 0) poles lie on the
// rim at azimuths 0 and 45 (p = g^T h, the first row of g). A right-click
// near azimuth 40 takes the second's orientation.
void TestTextureWindow::nearestGrainTaken()
{
    Texture()->show();
    QVERIFY(Draw(QStringLiteral("0/0/0:1:0,45/0/0:1:0"), 2));
    const double a = 40 * std::numbers::pi / 180;
    const std::optional<EulerAngles> euler = Texture()->nearestGrain({std::cos(a), std::sin(a), 0});
    QVERIFY(euler);
    const EulerAngles taken = *euler;
    QVERIFY2(
        std::abs(std::remainder(taken.phi1 + taken.phi2 - 45, 90)) < 1e-3 &&
            std::abs(taken.Phi) < 1e-3,
        qPrintable(
            QStringLiteral("took (%1, %2, %3)").arg(taken.phi1).arg(taken.Phi).arg(taken.phi2)));
    // Through the menu: the crystal takes it.
    QAction *take = Texture()->findChild<QAction *>(QStringLiteral("nearestGrainAction"));
    QVERIFY(take);
    const TextureLayout layout = Texture()->canvasLayout();
    const QPoint pixel = layout.toPixel({95 * std::cos(a), 95 * std::sin(a)}).toPoint();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, Texture()->canvas()->mapTo(Texture(), pixel),
                           Texture()->canvas()->mapToGlobal(pixel));
    QApplication::sendEvent(Texture(), &menu);
    take->trigger();
    const EulerAngles now = Form1->crystalModel()->inputs().euler;
    QVERIFY2(std::abs(std::remainder(now.phi1 + now.phi2 - 45, 90)) < 1e-3,
             qPrintable(QStringLiteral("the crystal is at (%1, %2, %3)")
                            .arg(now.phi1)
                            .arg(now.Phi)
                            .arg(now.phi2)));
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

// A job cancelled at once ends without a result: the figure keeps its set.
void TestTextureWindow::cancelledJobChangesNothing()
{
    Texture()->show();
    QVERIFY(Draw(QStringLiteral("cube:1:0"), 1));
    const std::shared_ptr<const DensityGrid> before = Texture()->scene().grid;
    TextureSource source;
    source.spec = QStringLiteral("random");
    source.count = 2000000;
    Texture()->setSource(source);
    QSignalSpy done(Texture(), &TextureWindow::finished);
    Texture()->apply();
    QVERIFY(Texture()->isWorking());
    Texture()->findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
    QVERIFY(done.wait(60000) || !done.isEmpty());
    QCOMPARE(Texture()->scene().grid, before);
    QCOMPARE(Texture()->orientations()->size(), std::size_t(1));
    QVERIFY(TextureMessage().startsWith(QStringLiteral("Cancelled")));
}

void TestTextureWindow::refusedFamilyChangesNothing()
{
    Texture()->show();
    QVERIFY(Draw(QStringLiteral("cube:1:0"), 1));
    const std::shared_ptr<const DensityGrid> before = Texture()->scene().grid;
    Texture()
        ->findChild<QLineEdit *>(QStringLiteral("familyEdit"))
        ->setText(QStringLiteral("0 0 0"));
    Texture()->apply();
    QVERIFY(!Texture()->isWorking());
    QCOMPARE(Texture()->scene().grid, before);
    QCOMPARE(TextureMessage(), QStringLiteral("The indices must not all be zero."));
}

// A scan's phase gives the crystal its cell and Laue group: the magnesium of
// steel.ctf's phase 2 (Laue group 9, 6/mmm; c / a = 5.211 / 3.209).
void TestTextureWindow::scansPhaseSetsTheCrystal()
{
    Texture()->show();
    TextureSource source;
    source.path = scanFile("steel.ctf");
    source.phase = 2;
    Texture()->setSource(source);
    Texture()
        ->findChild<QLineEdit *>(QStringLiteral("familyEdit"))
        ->setText(QStringLiteral("0 0 1"));
    QSignalSpy done(Texture(), &TextureWindow::finished);
    Texture()->apply();
    QVERIFY(done.wait(60000) || !done.isEmpty());
    QVERIFY2(Texture()->scene().grid, qPrintable(TextureMessage()));
    const CrystalInputs &in = Form1->crystalModel()->inputs();
    QCOMPARE(in.pointGroup, std::optional<PointGroup>(PointGroup::D6h));
    QVERIFY2(std::abs(in.cell.edgeC / in.cell.edgeA - 5.211 / 3.209) < 1e-5,
             qPrintable(QStringLiteral("c / a = %1").arg(in.cell.edgeC / in.cell.edgeA)));
    QCOMPARE(in.construction, Construction::Exact);
}

// "Every pole" draws the poles instead of the density: one Cube grain's {100}
// has five on the upper hemisphere (the centre and the equator's four).
void TestTextureWindow::everyPoleShown()
{
    Texture()->show();
    QVERIFY(Draw(QStringLiteral("cube:1:0"), 1));
    auto *display = Texture()->findChild<QComboBox *>(QStringLiteral("displayBox"));
    QSignalSpy done(Texture(), &TextureWindow::finished);
    display->setCurrentIndex(1);
    QVERIFY(done.wait(60000) || !done.isEmpty());
    QVERIFY(Texture()->scene().scatter);
    QCOMPARE(Texture()->scene().scatter->poles, std::size_t(5));
    // The crystal's own poles away from the centre: turned by 45 degrees about x.
    Form1->crystalModel()->setEuler({0, 45, 0});
    const QImage image = Texture()->canvas()->grab().toImage();
    const QPointF centre = Texture()->canvasLayout().toPixel({0, 0}) * image.devicePixelRatio();
    QVERIFY2(qGray(image.pixel(centre.toPoint())) < 150,
             qPrintable(QStringLiteral("the centre's dot is %1")
                            .arg(Describe(image.pixelColor(centre.toPoint())))));
    display->setCurrentIndex(0);
    QVERIFY(done.wait(60000) || done.size() > 1);
    QVERIFY(!Texture()->scene().scatter);
}

// The state keeps the texture's source and settings; applied, it shows the
// window and draws the figure from them.
void TestTextureWindow::stateKeepsTheTexture()
{
    Texture()->show();
    QVERIFY(Draw(QStringLiteral("cube:1:0"), 1, QStringLiteral("1 1 0"), 7));
    const SavedState saved = Form1->state();
    QVERIFY(saved.texture);
    QCOMPARE(saved.texture->source.spec, QStringLiteral("cube:1:0"));
    QCOMPARE(saved.texture->family, (std::vector<int>{1, 1, 0}));
    QCOMPARE(saved.texture->halfWidth, 7.0);
    QVERIFY(saved.texture->shown);
    Texture()->hide();
    Texture()
        ->findChild<QLineEdit *>(QStringLiteral("familyEdit"))
        ->setText(QStringLiteral("1 0 0"));
    QSignalSpy done(Texture(), &TextureWindow::finished);
    Form1->applyState(saved);
    QVERIFY(Texture()->isVisible());
    QVERIFY(done.wait(60000) || !done.isEmpty());
    QCOMPARE(Texture()->scene().family, QStringLiteral("{1 1 0}"));
    QCOMPARE(Texture()->scene().halfWidth, 7.0);
}

// A state whose scan is missing opens the window and says so in it.
void TestTextureWindow::stateOfAMissingFileSaysSo()
{
    SavedState saved = Form1->state();
    TextureState texture;
    texture.source.path = QStringLiteral("/nonexistent/scan.ang");
    texture.shown = true;
    saved.texture = texture;
    QSignalSpy done(Texture(), &TextureWindow::finished);
    Form1->applyState(saved);
    QVERIFY(done.wait(60000) || !done.isEmpty());
    QVERIFY2(TextureMessage().contains(QStringLiteral("scan.ang")), qPrintable(TextureMessage()));
}

STEREON_TEST(TestTextureWindow, Program);
#include "tst_texture_window.moc"
