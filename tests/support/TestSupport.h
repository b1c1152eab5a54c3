// SPDX-License-Identifier: MIT
// Helpers that the tests of several parts share: the files and folders the
// program writes, read back, the crystals' files, and command lines written as
// one string.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtTest>

// A file's whole contents; empty when it cannot be read.
inline QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes `contents` as the whole file at `path` (a test's set-up; fails the test if it cannot).
inline void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

// The names of everything in `folder`, hidden and system files included, sorted.
inline QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// A crystal's CIF file of the tests' own (tests/data/crystals): "copper.cif".
inline QString crystalFile(const char *name)
{
    return QStringLiteral(STEREON_CRYSTALS "/") + QLatin1String(name);
}

// A scan or orientation list of the tests' own (tests/data/scans): "nickel.ang".
inline QString scanFile(const char *name)
{
    return QStringLiteral(STEREON_SCANS "/") + QLatin1String(name);
}

// The words of `text`, as a shell splits a command line without quotes.
inline QStringList listed(const QString &text)
{
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
