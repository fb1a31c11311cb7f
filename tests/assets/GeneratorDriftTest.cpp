// SPDX-License-Identifier: MIT
// The committed pictures are what the generator draws: run it and compare
// every picture pixel for pixel with the committed one.
#include "tests/support/ImageCompare.h"

#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Paths come back relative to root, so a file at root/dark/chart.png is listed as "dark/chart.png"
// and lists from two different directories can be compared directly.
QStringList PngsUnder(const QString& root)
{
    QStringList names;
    QDirIterator files(root, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        names << QDir(root).relativeFilePath(files.next());
    // QDirIterator promises no order, so without sorting equal sets could compare as different.
    names.sort();
    return names;
}

} // namespace

class GeneratorDriftTest : public QObject
{
    Q_OBJECT

  private slots:
    void committedPicturesMatchTheGenerator()
    {
        if (*KELVARO_QPROCESS_SKIP_REASON)
            QSKIP(KELVARO_QPROCESS_SKIP_REASON);
        // The directory is deleted when this object goes out of scope, so it has to outlive the
        // comparisons below.
        QTemporaryDir output;
        QVERIFY(output.isValid());
        QProcess generator;
        generator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        generator.start(QStringLiteral(KELVARO_ASSETGEN), {output.path()});
        // False if the generator could not start or still runs after 120000 ms, two minutes.
        QVERIFY2(generator.waitForFinished(120000), qPrintable(generator.errorString()));
        // Checked first because the exit code means nothing after a crash.
        QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
        QCOMPARE(generator.exitCode(), 0);

        const QDir committedDir(QStringLiteral(KELVARO_ASSETS_DIR));
        const QStringList generated = PngsUnder(output.path());
        // Fails on a missing or an extra picture alike, so each name in the loop below exists on
        // both sides.
        QCOMPARE(PngsUnder(committedDir.path()), generated);

        QStringList differing;
        for (const QString& name : generated) {
            const QImage fresh =
                QImage(QDir(output.path()).filePath(name)).convertToFormat(QImage::Format_ARGB32);
            const QImage committed =
                QImage(committedDir.filePath(name)).convertToFormat(QImage::Format_ARGB32);
            // An unreadable fresh picture counts as differing, and names are collected so that one
            // failure lists them all.
            if (fresh.isNull() || !WithinOneStep(fresh, committed))
                differing << name;
        }
        QVERIFY2(differing.isEmpty(), qPrintable(QStringLiteral("redraw with the 'assets' target: ") +
                                                 differing.join(QStringLiteral(", "))));
    }
};

QTEST_GUILESS_MAIN(GeneratorDriftTest)
#include "GeneratorDriftTest.moc"
