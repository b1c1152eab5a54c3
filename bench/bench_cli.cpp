// SPDX-License-Identifier: MIT
// The command line as a user runs it: the whole process of `stereon
// --list-poles` (start, the model, the CSV, exit) and of `stereon --export` of
// an 800-pixel PNG (start offscreen, the figure, the file), wall-clock time.
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

// Runs the program with `arguments` to its end; false when it fails.
bool runProgram(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY")); // neither needs a display
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(STEREON_BINARY), arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

void runEach(benchmark::State &state, const QStringList &arguments)
{
    for (auto _ : state)
        if (!runProgram(arguments)) {
            state.SkipWithError("stereon failed");
            break;
        }
}

void BM_ListPoles(benchmark::State &state)
{
    runEach(state, {QStringLiteral("--list-poles")});
}
BENCHMARK(BM_ListPoles)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ListPolesTurnedCell(benchmark::State &state)
{
    runEach(state, {QStringLiteral("--list-poles"), QStringLiteral("--cell"),
                    QStringLiteral("30,45,60,70,100,120"), QStringLiteral("--euler"),
                    QStringLiteral("30,45,60")});
}
BENCHMARK(BM_ListPolesTurnedCell)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportPng800(benchmark::State &state)
{
    QTemporaryDir folder;
    runEach(state, {QStringLiteral("--export"), folder.filePath(QStringLiteral("figure.png")),
                    QStringLiteral("--size"), QStringLiteral("800")});
}
BENCHMARK(BM_ExportPng800)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    QCoreApplication application(argc, argv); // QProcess reports through its event loop
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
