// SPDX-License-Identifier: MIT
// The README's committed picture of the window is what the window draws now:
// draw it afresh and compare it pixel for pixel with the committed one. Qt 6.4
// and 6.8 (Debian 12 and 13) draw the same pixels.
#include "tests/support/ImageCompare.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class ScreenshotDriftTest : public QObject
{
    Q_OBJECT

  private slots:
    void committedScreenshotMatchesTheWindow()
    {
        if (*KELVARO_QPROCESS_SKIP_REASON)
            QSKIP(KELVARO_QPROCESS_SKIP_REASON);
        const QImage committed(QStringLiteral(KELVARO_SCREENSHOT));
        QVERIFY(!committed.isNull());

        QTemporaryDir output;
        QVERIFY(output.isValid());
        const QString fresh = output.filePath(QStringLiteral("window.png"));
        QProcess tool;
        tool.setProcessChannelMode(QProcess::ForwardedChannels);
        tool.start(QStringLiteral(KELVARO_SCREENSHOT_TOOL), {fresh});
        QVERIFY2(tool.waitForFinished(120000), qPrintable(tool.errorString()));
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), 0);
        const QImage drawn(fresh);
        QCOMPARE(drawn.size(), committed.size());

        QVERIFY2(
            WithinOneStep(drawn, committed),
            "the window no longer looks as docs/window.png shows it: redraw it with the 'screenshot' target");
    }
};

QTEST_GUILESS_MAIN(ScreenshotDriftTest)
#include "ScreenshotDriftTest.moc"
