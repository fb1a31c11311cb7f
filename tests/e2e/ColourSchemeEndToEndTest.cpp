// SPDX-License-Identifier: MIT
// The built program in Xvfb under the desktop colours people use: GNOME's
// dark style (the gtk3 platform theme and the real Settings portal on this
// test's session bus), qt6ct's dark and high-contrast palettes, and the light
// look. Each text's contrast is read from a screenshot.
#include "tests/support/BalloonOnScreen.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

// Gives the relative luminance of a colour, 0 for black to 1 for white; alpha is ignored.
double Luminance(QRgb pixel)
{
    // Undoes the sRGB curve: small values lie on its straight part, the rest on the power part.
    // 10/255 = 0.039 is still divided by 12.92, while 11/255 = 0.043 takes the power.
    const auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
}

// The contrast ratio as WCAG defines it, from 1 for equal colours to 21 for black on white (1.05 /
// 0.05). The order of the two colours does not matter, and the added 0.05 keeps the divisor above
// zero.
double Contrast(QRgb first, QRgb second)
{
    const double one = Luminance(first);
    const double other = Luminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

// An area's ground is its commonest colour; its text, the colour farthest from that.
struct Reading
{
    QRgb ground = 0;
    double contrast = 1;
};

// Takes the strongest contrast in the area, not an average, so the blended edges of letters do not
// pull it down. One stray pixel of another colour counts just as much, so an area has to be cut
// close to its text. A one-coloured area reads as 1, and the area must lie within the image.
Reading Read(const QImage& image, const QRect& area)
{
    // Alpha is forced to opaque, so that pixels differing in nothing else count as one colour.
    QHash<QRgb, int> counts;
    // QRect's bottom() and right() are the last row and column inside it, hence <=.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    Reading reading;
    // Below any count, so the first colour met is taken.
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            std::tie(reading.ground, most) = std::pair(it.key(), it.value());
    // A second pass, as contrasts can only be measured once the ground is settled.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        reading.contrast = std::max(reading.contrast, Contrast(it.key(), reading.ground));
    return reading;
}

// Client-area places of the Metric page's texts (the window's fixed layout,
// under Fusion's tab row), of the balloon's sentence for 70 kg at 175 cm, and
// of the bars.
struct Place
{
    const char* name;
    QRect area;
};
// The order matters: the test picks the red note as Texts[10], and also knows it by its name for
// the lower limit. Insert a row before it and that index must move too.
const Place Texts[] = {
    {"age caption", QRect(38, 131, 23, 13)},    {"weight caption", QRect(38, 177, 38, 13)},
    {"height caption", QRect(38, 234, 35, 13)}, {"years", QRect(165, 153, 27, 13)},
    {"age entry", QRect(38, 150, 121, 21)},     {"weight entry", QRect(38, 196, 121, 21)},
    {"height entry", QRect(38, 253, 121, 21)},  {"Female", QRect(101, 100, 113, 17)},
    {"English tab", QRect(22, 57, 84, 18)},     {"Metric tab", QRect(110, 55, 95, 20)},
    {"red note", QRect(38, 295, 193, 49)},      {"link", QRect(60, 421, 301, 13)},
    {"Close", QRect(580, 454, 109, 25)},        {"status text", QRect(4, 514, 300, 16)},
};
// Lies inside the sentence's label however the balloon bobs. The label starts at 210 + 13 = 223
// and ends at row 261, give or take a pixel, so rows 224 to 259 are within it at all three
// heights.
const QRect Sentence(432, 224, 130, 36);
// Places count from the client area's corner below the menu bar, so the bar itself has negative
// rows.
const QRect MenuBar(0, -16, 80, 16);
// Patches read for their ground colour alone. The form's must stay first, as the test tells light
// from dark by Grounds[0].
const QRect Grounds[] = {QRect(550, 5, 150, 15), QRect(26, 347, 200, 8), QRect(200, -14, 300, 12),
                         QRect(400, 514, 300, 16)}; // form, page, menu bar, status bar

} // namespace

// One X server and one portal serve all rows, while the program is started afresh for each row,
// since it is given its theme through its environment.
class ColourSchemeEndToEndTest : public QObject
{
    Q_OBJECT

    QProcess xserver;
    QProcess portal;
    QString display;
    // Holds the configuration, the runtime folder and the screenshot, and is removed with the test
    // object.
    QTemporaryDir scratch;
    // Set once the portal has answered; rows that ask for another scheme than the default are
    // skipped without it.
    bool portalRuns = false;

    // Runs a tool to its end, for at most 20 seconds, and returns its standard output. Exit code
    // and error output are not looked at: a tool that cannot start gives an empty string, which is
    // why callers poll or match the text.
    QString run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(program, arguments);
        process.waitForFinished(20000);
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

    // Shared by the tools, the portal and the program, so that they meet on one display and in one
    // configuration folder. `display` must be set before the first use.
    QProcessEnvironment environment() const
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display);
        environment.insert("XDG_CONFIG_HOME", scratch.filePath("config"));
        environment.insert("XDG_RUNTIME_DIR", scratch.filePath("runtime"));
        environment.insert("XDG_CURRENT_DESKTOP", "GNOME");
        environment.insert("LC_ALL", "C.UTF-8");
        return environment;
    }

    // Replaces the configuration of an earlier row. The file is closed as the method returns, so
    // it is complete before the program starts.
    void writeQt6ct(const QString& colours)
    {
        const QString folder = scratch.filePath("config/qt6ct");
        QDir().mkpath(folder);
        QFile conf(folder + "/qt6ct.conf");
        QVERIFY(conf.open(QIODevice::WriteOnly));
        // qt6ct sets the application's font too, even unnamed: name the form's own, as
        // the colours are what is looked at here.
        conf.write("[Appearance]\ncustom_palette=true\ncolor_scheme_path=" + colours.toUtf8() +
                   "\nstyle=Fusion\n[Fonts]\ngeneral=\"Tahoma,8,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n");
    }

  private slots:
    void initTestCase()
    {
        // The macro is a string, and its first character is zero when there is no reason to skip.
        // A skip here skips every row.
        if (*KELVARO_QPROCESS_SKIP_REASON)
            QSKIP(KELVARO_QPROCESS_SKIP_REASON);
        QVERIFY(scratch.isValid());
        QDir().mkpath(scratch.filePath("runtime"));
        // The XDG rules want the runtime folder open to its owner alone.
        QFile::setPermissions(scratch.filePath("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The server chooses a free display and writes its number to standard output. Between rows
        // it may have no client left, and -noreset keeps it from resetting then.
        xserver.start(XVFB,
                      {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"});
        QVERIFY(xserver.waitForStarted());
        // The buffer is looked at before waiting, as waitForReadyRead() reports only new data and
        // would miss a line that has already arrived. A line "99" becomes the display ":99".
        QTRY_VERIFY_WITH_TIMEOUT(
            xserver.canReadLine() || (xserver.waitForReadyRead(100) && xserver.canReadLine()), 10000);
        display = ":" + QString::fromLatin1(xserver.readLine()).trimmed();

        // The real portal, on the session bus this test runs on; its gtk
        // backend needs the display in the bus's activation environment.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            return;
        // Only names are given: the tool passes on the values from its own environment, which
        // run() has set. This has to come before the portal starts.
        run("dbus-update-activation-environment",
            {"DISPLAY", "XDG_CURRENT_DESKTOP", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"});
        portal.setProcessEnvironment(environment());
        portal.start(PORTAL, {});
        QVERIFY(portal.waitForStarted());
        // The portal takes a while to answer, so it is asked repeatedly. Its reply wraps the
        // number in two variants, as in "(<<uint32 1>>,)"; an error leaves the output without that
        // text and the asking goes on.
        QTRY_VERIFY_WITH_TIMEOUT(
            (portalRuns = run("gdbus", {"call", "--session", "--dest", "org.freedesktop.portal.Desktop",
                                        "--object-path", "/org/freedesktop/portal/desktop", "--method",
                                        "org.freedesktop.portal.Settings.Read", "org.freedesktop.appearance",
                                        "color-scheme"})
                              .contains("<<uint32")),
            20000);
    }

    // Without a session bus the portal was never started, and both calls on it return at once.
    void cleanupTestCase()
    {
        portal.kill();
        portal.waitForFinished();
        xserver.kill();
        xserver.waitForFinished();
    }

    // An empty theme, gtkTheme or palette means that the row leaves that setting out; `dark` is
    // the look expected of the window.
    void textsReadInEveryScheme_data()
    {
        QTest::addColumn<QString>("theme");       // QT_QPA_PLATFORMTHEME
        QTest::addColumn<QString>("gtkTheme");    // GTK_THEME
        QTest::addColumn<QString>("palette");     // qt6ct's colour scheme file
        QTest::addColumn<QString>("gnomeScheme"); // org.gnome.desktop.interface color-scheme
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << ""
                               << ""
                               << ""
                               << "default" << false;
        QTest::newRow("GNOME dark") << "gtk3"
                                    << "Adwaita:dark"
                                    << ""
                                    << "prefer-dark" << true;
        // No platform theme is named, so the desktop's color-scheme is the row's only request for
        // dark. This is also the row that switches schemes while the window shows.
        QTest::newRow("portal dark alone") << ""
                                           << ""
                                           << ""
                                           << "prefer-dark" << true;
        // The desktop scheme stays at its default in the qt6ct rows, so the dark look has to come
        // from the palette file.
        QTest::newRow("qt6ct darker") << "qt6ct"
                                      << ""
                                      << "/usr/share/qt6ct/colors/darker.conf"
                                      << "default" << true;
        QTest::newRow("qt6ct high contrast")
            << "qt6ct"
            << "" << QFINDTESTDATA("white-on-black.conf") << "default" << true;
    }

    // Sets the desktop up, starts the program, enters valid values and then a height out of range,
    // and reads the texts from the last screenshot. Only the sentence is read earlier, while its
    // balloon shows.
    void textsReadInEveryScheme()
    {
        QFETCH(QString, theme);
        QFETCH(QString, gtkTheme);
        QFETCH(QString, palette);
        QFETCH(QString, gnomeScheme);
        QFETCH(bool, dark);
        if (gnomeScheme != "default" && !portalRuns)
            QSKIP("no Settings portal on a session bus (run under dbus-run-session)");
        // The gtk3 plugin's file has an extra q: libqgtk3.so, against libqt6ct.so for qt6ct.
        const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platformthemes/lib" +
                               (theme == "gtk3" ? "qgtk3" : theme) + ".so";
        if (!theme.isEmpty() && !QFile::exists(plugin))
            QSKIP(qPrintable(plugin + " is not installed (scripts/deps --test)"));
        // The setting outlives a row, so it is written each time, the default included, and before
        // the program starts.
        run("gsettings", {"set", "org.gnome.desktop.interface", "color-scheme", gnomeScheme});
        if (!palette.isEmpty())
            writeQt6ct(palette);

        QProcess program;
        auto env = environment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        if (!theme.isEmpty())
            env.insert("QT_QPA_PLATFORMTHEME", theme);
        if (!gtkTheme.isEmpty())
            env.insert("GTK_THEME", gtkTheme);
        program.setProcessEnvironment(env);
        program.start(KELVARO_BINARY, {});
        QVERIFY(program.waitForStarted());
        // A failed check returns from the middle of the test, and this still ends the program. A
        // window left over would match the next row's search by title.
        const auto stop = qScopeGuard([&program] {
            program.kill();
            program.waitForFinished();
        });
        QString window;
        // Stops waiting as soon as the program has ended, leaving `window` empty. Of several
        // matches the first line is taken.
        QTRY_VERIFY2_WITH_TIMEOUT(
            program.state() != QProcess::Running ||
                !(window =
                      run(XDOTOOL, {"search", "--onlyvisible", "--name", "^Kelvaro$"}).section('\n', 0, 0))
                     .isEmpty(),
            "no window titled Kelvaro", 45000);
        const QString geometry = run(XDOTOOL, {"getwindowgeometry", window});
        const auto position = QRegularExpression(R"(Position: (\d+),(\d+))").match(geometry);
        const auto size = QRegularExpression(R"(Geometry: (\d+)x(\d+))").match(geometry);
        QVERIFY2(position.hasMatch() && size.hasMatch() && size.captured(1).toInt() == 715,
                 qPrintable(geometry));
        // The client area is the lowest 531 rows of the window, and what is above it is the menu
        // bar. In a window 552 high, the client area would start 21 rows below the window's top.
        const QPoint client(position.captured(1).toInt(),
                            position.captured(2).toInt() + size.captured(2).toInt() - 531);
        const auto at = [&client](const QRect& area) { return area.translated(client); };

        const QString shot = scratch.filePath("screen.png");
        QImage screen;
        // Takes the whole screen, so pixels are found by screen coordinates, which `at` gives.
        // False for an unreadable picture lets the polling go on.
        const auto shoot = [&] {
            run(IMPORT, {"-window", "root", shot});
            screen = QImage(shot).convertToFormat(QImage::Format_RGB32);
            return !screen.isNull();
        };
        // The limit of 0.2 falls between the greys 123 (0.198, dark) and 124 (0.202, light).
        const auto formIsDark = [&] { return Luminance(Read(screen, at(Grounds[0])).ground) < 0.2; };
        if (dark && theme.isEmpty()) {
            // The desktop turns light and dark again while the window shows:
            // each time Qt and the portal tell of it, in either order.
            QTRY_VERIFY_WITH_TIMEOUT(shoot() && formIsDark(), 15000);
            run("gsettings", {"set", "org.gnome.desktop.interface", "color-scheme", "default"});
            QTRY_VERIFY_WITH_TIMEOUT(shoot() && !formIsDark(), 15000);
            run("gsettings", {"set", "org.gnome.desktop.interface", "color-scheme", gnomeScheme});
            // Ends in the row's own scheme, which the checks further down expect.
            QTRY_VERIFY_WITH_TIMEOUT(shoot() && formIsDark(), 15000);
        }

        // Both points lie inside the matching areas of Texts. The tab is clicked first, as the age
        // box is on its page.
        const QPoint metricTab = client + QPoint(170, 65);
        const QPoint ageBox = client + QPoint(100, 160);
        for (const QPoint& point : {metricTab, ageBox}) {
            run(XDOTOOL, {"mousemove", "--sync", QString::number(point.x()), QString::number(point.y())});
            run(XDOTOOL, {"click", "1"});
        }
        // Age, weight and height in tab order: "Tab" is sent as a key, the numbers as text.
        for (const char* keys : {"30", "Tab", "70", "Tab", "175"})
            run(XDOTOOL, {QString(keys) == "Tab" ? "key" : "type", keys});

        // The sentence shows in its balloon within a second and a tick, whatever the scheme.
        const QList<PictureSet> pictures = LeftBalloonSets(KELVARO_ASSETS);
        QString missing;
        const auto balloonShown = [&] {
            // The result can be ignored, as MissingBalloon() reports a null screenshot itself.
            shoot();
            missing = MissingBalloon(screen, pictures, client, At70kg175cm);
            return missing.isEmpty();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(balloonShown(), qPrintable(missing), 15000);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        screen.save(QDir::temp().filePath("kelvaro-scheme-" + name + "-result.png"));
        // Read now, because the next entry hides the balloon, but judged at the end with the other
        // texts.
        const double sentence = Read(screen, at(Sentence)).contrast;

        // 300 cm: the balloon goes, leaving the chart bare, and the red note shows.
        for (const char* keys : {"BackSpace", "BackSpace", "BackSpace"})
            run(XDOTOOL, {"key", keys});
        run(XDOTOOL, {"type", "300"});
        // All conditions are put to the same shot, and that shot serves every reading below. A
        // contrast above 2 only tells that the note is drawn; whether it can be read is judged
        // later.
        QTRY_VERIFY_WITH_TIMEOUT(shoot() && BalloonHidden(screen, pictures, client, At70kg175cm) &&
                                     Read(screen, at(Texts[10].area)).contrast > 2,
                                 15000);
        screen.save(QDir::temp().filePath("kelvaro-scheme-" + name + "-note.png"));

        // Each patch must match the row's look, so a window that changed only in part fails.
        for (const QRect& ground : Grounds)
            QCOMPARE(Luminance(Read(screen, at(ground)).ground) < 0.2, dark);
        // Gathered rather than checked one by one, so that a failure names every text that is too
        // faint, with its ratio.
        QStringList unreadable;
        for (const Place& text : Texts) {
            // Pure red on white is the light look's design, at 4.0:1 (less where the letters' edges blend).
            const double least = !dark && theme.isEmpty() && QString(text.name) == "red note" ? 3.8 : 4.5;
            const double contrast = Read(screen, at(text.area)).contrast;
            if (contrast < least)
                unreadable << QStringLiteral("%1 %2:1").arg(text.name).arg(contrast, 0, 'f', 2);
        }
        if (sentence < 4.5)
            unreadable << QStringLiteral("sentence %1:1").arg(sentence, 0, 'f', 2);
        const double menu = Read(screen, at(MenuBar)).contrast;
        if (menu < 4.5)
            unreadable << QStringLiteral("menu bar %1:1").arg(menu, 0, 'f', 2);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(", ")));
    }
};

// The test itself opens no window, so it needs no display of its own: only the programs it starts
// connect to Xvfb.
QTEST_GUILESS_MAIN(ColourSchemeEndToEndTest)
#include "ColourSchemeEndToEndTest.moc"
