// SPDX-License-Identifier: MIT
// The built program in Xvfb, typed into with xdotool, judged from a screenshot.
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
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

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}
bool isDark(QRgb pixel)
{
    return qRed(pixel) < 140 && qGreen(pixel) < 140 && qBlue(pixel) < 140;
}

// What is missing of the balloon for 70 kg at 175 cm, or nothing once it is shown.
QString missingBalloon(const QImage& screen, QPoint client)
{
    if (screen.isNull())
        return "no screenshot";
    // Anchor (402, 210): the tail tip one pixel right of it, bobbing by a pixel.
    bool tipFound = false;
    for (int dy = -1; dy <= 1; ++dy)
        tipFound = tipFound || isDark(screen.pixel(client + QPoint(403, 210 + dy)));
    if (!tipFound)
        return "no balloon tip at the anchor";
    // The balloon body: the sentence's dark text within the body's area.
    int dark = 0;
    for (int y = 223; y < 262; ++y)
        for (int x = 432; x < 569; ++x)
            dark += isDark(screen.pixel(client + QPoint(x, y)));
    return dark > 100 ? QString() : "no sentence inside the balloon";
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

        // Click the "Metric System" tab and into the age box, then type, tabbing from box to box.
        const QPoint metricTab = client + QPoint(20 + 150, 55 + 10);
        const QPoint ageBox = client + QPoint(20 + 80, 55 + 105); // page's age box, under the tab row
        for (const QPoint& point : {metricTab, ageBox}) {
            xdo({"mousemove", "--sync", QString::number(point.x()), QString::number(point.y())});
            xdo({"click", "1"});
        }
        xdo({"type", "--delay", "50", "30"});
        xdo({"key", "Tab"});
        xdo({"type", "--delay", "50", "70"});
        xdo({"key", "Tab"});
        xdo({"type", "--delay", "50", "175"});

        // Within a second the cycle runs, within 100 ms more the balloon shows: look until it does.
        const QString shot = scratch.filePath("screen.png");
        QImage screen;
        const auto shoot = [&] {
            run(IMPORT, {"-window", "root", shot}, display);
            screen = QImage(shot);
            return missingBalloon(screen, client);
        };
        QTRY_VERIFY2_WITH_TIMEOUT(shoot().isEmpty(), qPrintable(missingBalloon(screen, client)), 20000);
        screen.save(QDir::temp().filePath("kelvaro-e2e.png"));

        // No red note anywhere on the entry side of the window.
        int red = 0;
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 289; ++x)
                red += isRed(screen.pixel(client + QPoint(x, y)));
        QCOMPARE(red, 0);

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
