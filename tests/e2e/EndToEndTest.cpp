// SPDX-License-Identifier: MIT
// The built program in Xvfb, typed into with xdotool, judged from a screenshot.
#include "tests/support/BalloonOnScreen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString run(const QString& program, const QStringList& arguments, const QString& display)
{
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(20000);
    const QByteArray errors = process.readAllStandardError();
    if (!finished || !errors.isEmpty()) // a search that finds nothing fails quietly
        qWarning("%s %s: %s", qPrintable(program), qPrintable(arguments.join(' ')),
                 finished ? errors.constData() : "timed out");
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The Metric page's red note, in client pixels under Fusion's tab row.
const QRect MetricNote(38, 295, 193, 49);

// How many colours an area shows: one where nothing is drawn on its ground.
int Colours(const QImage& screen, const QRect& area)
{
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(screen.pixel(x, y));
    return int(colours.size());
}

} // namespace

class EndToEndTest : public QObject
{
    Q_OBJECT

    QProcess xserver;
    QProcess program;
    QString display;
    QTemporaryDir scratch;

    QString xdo(const QStringList& arguments) { return run(XDOTOOL, arguments, display); }

  private slots:
    void initTestCase()
    {
        if (*KELVARO_QPROCESS_SKIP_REASON)
            QSKIP(KELVARO_QPROCESS_SKIP_REASON);
        // Xvfb picks a free display number and writes it to the given descriptor (stdout here).
        // -noreset: by default an X server resets as its last client leaves, and a
        // client that connects just then (the program, after the probe) is refused.
        xserver.start(XVFB,
                      {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"});
        QVERIFY(xserver.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(
            xserver.canReadLine() || (xserver.waitForReadyRead(100) && xserver.canReadLine()), 10000);
        display = ":" + QString::fromLatin1(xserver.readLine()).trimmed();
        // Only a server that answers a client is ready for the program.
        QTRY_VERIFY_WITH_TIMEOUT(!run(XDOTOOL, {"getdisplaygeometry"}, display).isEmpty(), 10000);

        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("LC_ALL", "C.UTF-8");
        program.setProcessEnvironment(environment);
        program.start(KELVARO_BINARY, {});
        QVERIFY(program.waitForStarted());
    }

    void cleanupTestCase()
    {
        program.kill();
        program.waitForFinished();
        xserver.kill();
        xserver.waitForFinished();
    }

    void typedMetricEntryPutsTheBalloonOnItsAnchor()
    {
        QString window;
        // A slow start (a sanitizer build on a busy machine) gets time; a dead program says why.
        QTRY_VERIFY2_WITH_TIMEOUT(
            program.state() != QProcess::Running ||
                !(window = xdo({"search", "--onlyvisible", "--name", "^Kelvaro$"}).section('\n', 0, 0))
                     .isEmpty(),
            "no window titled Kelvaro", 45000);
        QVERIFY2(
            program.state() == QProcess::Running,
            qPrintable("kelvaro ended early:\n" + QString::fromLocal8Bit(program.readAllStandardError())));
        const QString geometry = xdo({"getwindowgeometry", window});
        const auto position = QRegularExpression(R"(Position: (\d+),(\d+))").match(geometry);
        const auto size = QRegularExpression(R"(Geometry: (\d+)x(\d+))").match(geometry);
        QVERIFY2(position.hasMatch() && size.hasMatch(), qPrintable(geometry));
        QCOMPARE(size.captured(1).toInt(), 715);
        // The client area under the menu bar is 715 x 531.
        const QPoint client(position.captured(1).toInt(),
                            position.captured(2).toInt() + size.captured(2).toInt() - 531);

        const QString shot = scratch.filePath("screen.png");
        QImage screen;
        const auto shoot = [&] {
            run(IMPORT, {"-window", "root", shot}, display);
            screen = QImage(shot).convertToFormat(QImage::Format_RGB32);
            return !screen.isNull();
        };

        // Click the "Metric System" tab: its empty entries show the red note at once.
        const QPoint metricTab = client + QPoint(20 + 150, 55 + 10);
        const QPoint ageBox = client + QPoint(20 + 80, 55 + 105); // page's age box, under the tab row
        xdo({"mousemove", "--sync", QString::number(metricTab.x()), QString::number(metricTab.y())});
        xdo({"click", "1"});
        QTRY_VERIFY2_WITH_TIMEOUT(shoot() && Colours(screen, MetricNote.translated(client)) > 1,
                                  "no red note for the empty entries", 10000);
        // Then into the age box, and type, tabbing from box to box.
        xdo({"mousemove", "--sync", QString::number(ageBox.x()), QString::number(ageBox.y())});
        xdo({"click", "1"});
        xdo({"type", "--delay", "50", "30"});
        xdo({"key", "Tab"});
        xdo({"type", "--delay", "50", "70"});
        xdo({"key", "Tab"});
        xdo({"type", "--delay", "50", "175"});

        // Within a second the cycle runs, within 100 ms more the balloon shows, in
        // whichever scheme the window has: look until it does.
        const QList<PictureSet> pictures = LeftBalloonSets(KELVARO_ASSETS);
        QString missing;
        const auto balloonShown = [&] {
            shoot();
            missing = MissingBalloon(screen, pictures, client, At70kg175cm);
            return missing.isEmpty();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(balloonShown(), qPrintable(missing), 20000);
        screen.save(QDir::temp().filePath("kelvaro-e2e.png"));

        // The valid entries took the note away: its place shows only the page.
        QCOMPARE(Colours(screen, MetricNote.translated(client)), 1);

        // Shot again and again, the balloon soon shows another height (it bobs a pixel up and
        // down); where the desktop asks for less motion (KELVARO_EXPECT_STILL) it holds still
        // for over a second.
        const bool still = qEnvironmentVariableIsSet("KELVARO_EXPECT_STILL");
        const QRect balloon(client + QPoint(380, 190), QSize(240, 100));
        QList<QImage> looks;
        QElapsedTimer watching;
        watching.start();
        while (watching.elapsed() < (still ? 1200 : 10000) && (still || looks.size() < 2)) {
            run(IMPORT, {"-window", "root", shot}, display);
            const QImage look = QImage(shot).copy(balloon);
            if (!looks.contains(look))
                looks.append(look);
        }
        if (still)
            QCOMPARE(looks.size(), 1);
        else
            QVERIFY2(looks.size() > 1, "the balloon does not bob");
    }
};

QTEST_GUILESS_MAIN(EndToEndTest)
#include "EndToEndTest.moc"
