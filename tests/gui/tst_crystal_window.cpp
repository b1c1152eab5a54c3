// SPDX-License-Identifier: MIT
// A crystal of a CIF file in the windows: "Open crystal…" in both menus, a
// file dropped on either window, the cell in ångströms in the figure's readout,
// the scroll bars at the nearest values they hold and a moved bar returning to
// a typed cell, and a refused file changing nothing.
#include "GuiTest.h"
#include "TestSupport.h"

#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

class TestCrystalWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void entriesInBothMenus();
    void openedCrystalShown();
    void movedBarLeavesTheCrystal();
    void refusedFileChangesNothing();
    void droppedFileOpens_data();
    void droppedFileOpens();
};

void TestCrystalWindow::initTestCase()
{
    QVERIFY2(EnsureForms(), "the view painted no frame");
}

void TestCrystalWindow::init()
{
    QVERIFY(ResetProgram());
    SetLanguage(true);
}

void TestCrystalWindow::entriesInBothMenus()
{
    const QKeySequence keys(Qt::CTRL | Qt::SHIFT | Qt::Key_O);
    QAction *view = Form1->findChild<QAction *>(QStringLiteral("openCrystalAction"));
    QVERIFY(view && Form1->viewMenu->actions().contains(view));
    QCOMPARE(view->text(), QStringLiteral("Open crystal…"));
    QCOMPARE(view->shortcut(), keys);
    QAction *figure = FigureAction("openCrystalAction");
    QVERIFY(figure);
    QCOMPARE(figure->text(), QStringLiteral("Open crystal…"));
    QCOMPARE(figure->shortcut(), keys);
}

// Magnesium: the exact cell with c/a = 1.6236, the bars at the nearest whole
// values (a = b = 50 / 1.6236 = 30.8 -> 31, c = 50), the name and the cell in
// ångströms in the figure's readout.
void TestCrystalWindow::openedCrystalShown()
{
    ShowFigure();
    const QString refused = Form1->openCrystalFrom(crystalFile("magnesium.cif"));
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    const CrystalInputs &in = Form1->crystalModel()->inputs();
    QVERIFY(in.material && in.material->name == "Magnesium");
    QCOMPARE(in.construction, Construction::Exact);
    QVERIFY(std::abs(in.cell.edgeC / in.cell.edgeA - 5.2108 / 3.2094) < 1e-6);
    const int bars[] = {31, 31, 50, 90, 90, 120};
    for (int row = 0; row < 6; ++row)
        QCOMPARE(BarWidget(row)->value(), bars[row]);
    QVERIFY(Form1->findChild<QAction *>(QStringLiteral("exactCellAction"))->isChecked());
    const QString readout = LabelText("cellLabel");
    QVERIFY2(readout.startsWith(QStringLiteral("Magnesium, P 63/m m c: a = 3.2094 Å")) &&
                 readout.contains(QStringLiteral("c = 5.2108 Å")) &&
                 readout.contains(QStringLiteral("γ = 120°")),
             qPrintable(readout));
}

// Moving a bar returns to a typed cell: the bars' values with the one moved.
void TestCrystalWindow::movedBarLeavesTheCrystal()
{
    QVERIFY(Form1->openCrystalFrom(crystalFile("magnesium.cif")).isEmpty());
    BarWidget(0)->setValue(40);
    const CrystalInputs &in = Form1->crystalModel()->inputs();
    QVERIFY(!in.material);
    QVERIFY(in.cell == (CellParameters{40, 31, 50, 90, 90, 120}));
    QVERIFY(!LabelText("cellLabel").contains(QStringLiteral("Magnesium")));
}

void TestCrystalWindow::refusedFileChangesNothing()
{
    QVERIFY(Form1->openCrystalFrom(crystalFile("copper.cif")).isEmpty());
    const CrystalInputs before = Form1->crystalModel()->inputs();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("bad.cif"));
    writeFile(path, "data_x\n_cell_length_a 3.6\n_cell_length_b x\n");
    const QString refused = Form1->openCrystalFrom(path);
    QVERIFY2(refused.contains(QStringLiteral("bad.cif")) &&
                 refused.contains(QStringLiteral("line 3")) && !refused.contains(QLatin1Char('\n')),
             qPrintable(refused));
    QVERIFY2(Form1->crystalModel()->inputs() == before, "the crystal changed");
}

void TestCrystalWindow::droppedFileOpens_data()
{
    QTest::addColumn<bool>("onFigure");
    QTest::newRow("on the main window") << false;
    QTest::newRow("on the pole figure") << true;
}

// A .cif file dropped on either window opens; any other file is not taken.
void TestCrystalWindow::droppedFileOpens()
{
    QFETCH(bool, onFigure);
    ShowFigure();
    QWidget *target = onFigure ? static_cast<QWidget *>(Figure()) : Form1;
    const auto dataOf = [](const QString &path) {
        auto data = std::make_unique<QMimeData>();
        data->setUrls({QUrl::fromLocalFile(path)});
        return data;
    };
    const auto enters = [&](const QString &path) {
        const auto data = dataOf(path);
        QDragEnterEvent event(target->rect().center(), Qt::CopyAction, data.get(), Qt::LeftButton,
                              Qt::NoModifier);
        event.ignore();
        QApplication::sendEvent(target, &event);
        return event.isAccepted();
    };
    QVERIFY(!enters(QStringLiteral("/tmp/lecture.json")));
    QVERIFY(enters(crystalFile("rutile.cif")));
    const auto data = dataOf(crystalFile("rutile.cif"));
    QDropEvent drop(QPointF(target->rect().center()), Qt::CopyAction, data.get(), Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
    const std::optional<Material> &material = Form1->crystalModel()->inputs().material;
    QVERIFY(material && material->name == "Rutile");
}

STEREON_TEST(TestCrystalWindow, Program);
#include "tst_crystal_window.moc"
