// SPDX-License-Identifier: MIT
// Reading the command line, as a function of the arguments alone: what each
// option sets, and the one line of bad input, which says literally and on one
// line whatever the user typed.
#include "CommandLine.h"
#include "TestSupport.h"

#include <QtTest>

Q_DECLARE_METATYPE(StartOptions::Mode)

namespace
{

std::optional<StartOptions> read(const QStringList &arguments, QString &error)
{
    return parseCommandLine(QStringList{QStringLiteral("stereon")} + arguments, error);
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void noOptionsStartAsDesigned();
    void eulerAnglesHeldAsGiven_data();
    void eulerAnglesHeldAsGiven();
    void exactCell_data();
    void exactCell();
    void modes_data();
    void modes();
    void errorsSayWhatWasTyped_data();
    void errorsSayWhatWasTyped();
};

void TestCommandLine::noOptionsStartAsDesigned()
{
    QString error;
    const std::optional<StartOptions> options = read({}, error);
    QVERIFY2(options, qPrintable(error));
    QCOMPARE(options->mode, StartOptions::Mode::Window);
    QVERIFY(options->inputs == CrystalInputs{});
    QVERIFY(!options->listFamily);
    QVERIFY(!options->english && !options->poleFigure && !options->net);
}

void TestCommandLine::eulerAnglesHeldAsGiven_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("phi1");
    QTest::addColumn<double>("Phi");
    QTest::addColumn<double>("phi2");
    QTest::newRow("whole") << "30,45,60" << 30.0 << 45.0 << 60.0;
    QTest::newRow("the [111] projection") << "0,54.7356,45" << 0.0 << 54.7356 << 45.0;
    QTest::newRow("just below 360") << "359.9999,0.0001,0.5" << 359.9999 << 0.0001 << 0.5;
}

// Decimals are held as typed, not rounded to whole degrees.
void TestCommandLine::eulerAnglesHeldAsGiven()
{
    QFETCH(QString, value);
    QFETCH(double, phi1);
    QFETCH(double, Phi);
    QFETCH(double, phi2);
    QString error;
    const std::optional<StartOptions> options = read({QStringLiteral("--euler"), value}, error);
    QVERIFY2(options, qPrintable(error));
    QCOMPARE(options->inputs.euler.phi1, phi1);
    QCOMPARE(options->inputs.euler.Phi, Phi);
    QCOMPARE(options->inputs.euler.phi2, phi2);
}

void TestCommandLine::exactCell_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("a real cell, listed") << listed("--exact-cell --cell 40,50,60,60,75,110 "
                                                   "--list-poles")
                                         << true;
    // The window says itself why nothing is drawn; files would hold nothing.
    QTest::newRow("no real cell, window")
        << listed("--exact-cell --cell 40,40,40,20,20,160") << true;
    QTest::newRow("no real cell, listed")
        << listed("--exact-cell --cell 40,40,40,20,20,160 --list-poles") << false;
    QTest::newRow("no real cell, designed, listed")
        << listed("--cell 40,40,40,20,20,160 --list-poles") << true;
}

void TestCommandLine::exactCell()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, accepted);
    QString error;
    const std::optional<StartOptions> options = read(arguments, error);
    QCOMPARE(bool(options), accepted);
    if (options)
        QCOMPARE(options->inputs.construction, arguments.contains(QStringLiteral("--exact-cell"))
                                                   ? Construction::Exact
                                                   : Construction::Designed);
    else
        QVERIFY2(error.contains(QStringLiteral("no real cell")), qPrintable(error));
}

void TestCommandLine::modes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<StartOptions::Mode>("mode");
    QTest::newRow("window") << listed("--english --pole-figure") << StartOptions::Mode::Window;
    QTest::newRow("list") << listed("--list-poles") << StartOptions::Mode::ListPoles;
    QTest::newRow("export") << listed("--export f.svg --size 300") << StartOptions::Mode::Export;
    QTest::newRow("help wins") << listed("--list-poles --help") << StartOptions::Mode::Help;
    QTest::newRow("version") << listed("--version") << StartOptions::Mode::Version;
}

void TestCommandLine::modes()
{
    QFETCH(QStringList, arguments);
    QFETCH(StartOptions::Mode, mode);
    QString error;
    const std::optional<StartOptions> options = read(arguments, error);
    QVERIFY2(options, qPrintable(error));
    QCOMPARE(options->mode, mode);
}

void TestCommandLine::errorsSayWhatWasTyped_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("shown"); // what the line must hold, literally

    QTest::newRow("newline") << QStringList{"--cell", "5\n0,50,50,90,90,90"} << "'5\\n0'";
    QTest::newRow("carriage return and tab")
        << QStringList{"--net", "wulff\r\t"} << "'wulff\\r\\t'";
    QTest::newRow("escape character") << QStringList{"--family", "\x1b[31m"} << "'\\u{001b}[31m'";
    QTest::newRow("line separator")
        << QStringList{"--net", QString(QChar(0x2028))} << "'\\u{2028}'";
    QTest::newRow("a backslash") << QStringList{"--net", "a\\n"} << "'a\\\\n'";
    QTest::newRow("format places") << QStringList{"--cell", "%1,%2,50,90,90,90"} << "'%1'";
    QTest::newRow("format places in a family") << QStringList{"--family", "%1"} << "'%1'";
    // A byte of a file name that is not UTF-8, as fileNameFromNative reads it.
    QTest::newRow("byte that is not UTF-8")
        << QStringList{"--export", QStringLiteral("a") + QChar(0xDCFF) + QStringLiteral(".bmp")}
        << "'a\\xff.bmp'";
    QTest::newRow("unknown option with a newline") << QStringList{"--col\nour"} << "--col\\nour";
    QTest::newRow("stray argument with a tab") << QStringList{"a\tb"} << "'a\\tb'";
    QTest::newRow("value to a flag") << QStringList{"--english=%1\n"} << "'%1\\n'";
}

void TestCommandLine::errorsSayWhatWasTyped()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, shown);
    QString error;
    QVERIFY(!read(arguments, error));
    QVERIFY2(error.contains(shown),
             qPrintable(QStringLiteral("expected %1 in: %2").arg(shown, error)));
    for (const QChar c : error)
        QVERIFY2(c.isPrint() && c.category() != QChar::Separator_Line,
                 qPrintable(QStringLiteral("a character U+%1 in: %2")
                                .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                                .arg(error)));
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
