// SPDX-License-Identifier: MIT
// The committed pictures are what the generator draws: run it and compare
// every picture pixel for pixel with the one compiled into kelvaro_assets.
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class GeneratorDriftTest : public QObject
{
    Q_OBJECT

  private slots:
    void committedPicturesMatchTheGenerator()
    {
        if (*KELVARO_QPROCESS_SKIP_REASON)
            QSKIP(KELVARO_QPROCESS_SKIP_REASON);
        QTemporaryDir output;
        QVERIFY(output.isValid());
        QProcess generator;
        generator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        generator.start(QStringLiteral(KELVARO_ASSETGEN), {output.path()});
        QVERIFY2(generator.waitForFinished(120000), qPrintable(generator.errorString()));
        QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
        QCOMPARE(generator.exitCode(), 0);

        QStringList generated;
        QDirIterator files(output.path(), {QStringLiteral("*.png")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
            generated << QDir(output.path()).relativeFilePath(files.next());
        QStringList compiled;
        QDirIterator resources(QStringLiteral(":/assets"), QDir::Files, QDirIterator::Subdirectories);
        while (resources.hasNext())
            compiled << resources.next().mid(QStringLiteral(":/assets/").size());
        generated.sort();
        compiled.sort();
        QCOMPARE(compiled, generated);

        QStringList differing;
        for (const QString& name : generated) {
            const QImage fresh =
                QImage(QDir(output.path()).filePath(name)).convertToFormat(QImage::Format_ARGB32);
            const QImage committed =
                QImage(QStringLiteral(":/assets/") + name).convertToFormat(QImage::Format_ARGB32);
            if (fresh.isNull() || fresh != committed)
                differing << name;
        }
        QVERIFY2(differing.isEmpty(), qPrintable(QStringLiteral("redraw with the 'assets' target: ") +
                                                 differing.join(QStringLiteral(", "))));
    }
};

QTEST_GUILESS_MAIN(GeneratorDriftTest)
#include "GeneratorDriftTest.moc"
