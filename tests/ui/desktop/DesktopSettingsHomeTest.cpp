// SPDX-License-Identifier: MIT
// The home of the desktop's settings on its own: what its sources' reports
// make of the snapshot, when it says so, and what the portal's keys report.
#include "tests/support/FakeDesktopSource.h"
#include "ui/desktop/DesktopSettings.h"
#include "ui/desktop/SettingsSources.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using Scheme = DesktopSettings::ColorScheme;
using Contrast = DesktopSettings::ContrastPreference;
using Motion = DesktopSettings::MotionPreference;

// The namespaces a portal setting is reported under. A key counts only together with its
// namespace: enable-animations set to false asks for less motion under the gnome one and means
// nothing under the kde one.
const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString gnome = QStringLiteral("org.gnome.desktop.interface");
const QString gnomeA11y = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString kde = QStringLiteral("org.kde.kdeglobals.KDE");

// One source's report: "a" or "b".
struct Step
{
    // The home keeps what each name last said, so a second report under the same name replaces the
    // first, while one under another name stands beside it.
    QString source;
    // Holds scheme, contrast and motion in that order. An empty member says nothing about its
    // setting and leaves the source's earlier word standing; Unknown or NoPreference is a real
    // value and takes that word back.
    DesktopSettings::Report report;
};

struct Snapshot
{
    Scheme scheme;
    Contrast contrast;
    Motion motion;
    // Compares member by member, which lets one QCOMPARE check all three settings together.
    bool operator==(const Snapshot&) const = default;
};

// Reads the merged answers, not those of a single source. The text scale is not part of it and
// needs a check of its own.
Snapshot Take(const DesktopSettings& home)
{
    return {home.colorScheme(), home.contrastPreference(), home.motionPreference()};
}

// QCOMPARE finds this by argument-dependent lookup, so it has to stay in the namespace of
// Snapshot. The returned array is allocated with new[] and QTest frees it. The enums are printed
// as their integer values.
char* toString(const Snapshot& snapshot)
{
    return QTest::toString(QStringLiteral("scheme %1, contrast %2, motion %3")
                               .arg(int(snapshot.scheme))
                               .arg(int(snapshot.contrast))
                               .arg(int(snapshot.motion)));
}

bool IsReduced(const DesktopSettings& home)
{
    return home.motionPreference() == Motion::ReducedMotion;
}

} // namespace

// Lets the type travel through the meta-type system that QTest's data columns use. The macro has
// to stand at global scope, outside the namespace above.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Snapshot)

class DesktopSettingsHomeTest : public QObject
{
    Q_OBJECT

  private slots:
    void nothingIsAskedForUntilASourceSpeaks()
    {
        const DesktopSettings home;
        QCOMPARE(Take(home), (Snapshot{Scheme::Unknown, Contrast::NoPreference, Motion::NoPreference}));
        QCOMPARE(home.textScale(), 1.0);
    }

    // Reports of two sources in turn: the snapshot after the last, and whether
    // the last one was told. Any source asking for dark, high contrast or less
    // motion is enough; light counts where none asks for dark.
    void reportsMakeTheSnapshot_data()
    {
        // The column names and types must match the QFETCH lines of the test function, which looks
        // them up at run time.
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<Snapshot>("snapshot");
        QTest::addColumn<bool>("told");
        // This helper and the next two build a step that speaks of one setting only; the empty
        // braces leave the other two unsaid.
        const auto scheme = [](const char* source, Scheme value) { return Step{source, {value, {}, {}}}; };
        const auto contrast = [](const char* source, Contrast value) {
            return Step{source, {{}, value, {}}};
        };
        const auto motion = [](const char* source, Motion value) { return Step{source, {{}, {}, value}}; };
        const Snapshot none{Scheme::Unknown, Contrast::NoPreference, Motion::NoPreference};
        const auto with = [](Scheme s, Contrast c = Contrast::NoPreference, Motion m = Motion::NoPreference) {
            return Snapshot{s, c, m};
        };
        QTest::newRow("dark") << QList{scheme("a", Scheme::Dark)} << with(Scheme::Dark) << true;
        QTest::newRow("dark again") << QList{scheme("a", Scheme::Dark), scheme("a", Scheme::Dark)}
                                    << with(Scheme::Dark) << false;
        // The second source is new to the home, but the merged scheme was already dark, so nothing
        // is told.
        QTest::newRow("the same dark from another")
            << QList{scheme("a", Scheme::Dark), scheme("b", Scheme::Dark)} << with(Scheme::Dark) << false;
        // Spelling out the defaults leaves the snapshot equal to that of an untouched home, so
        // even a first report can go untold.
        QTest::newRow("no preference at first")
            << QList{Step{"a", {Scheme::Unknown, Contrast::NoPreference, Motion::NoPreference}}} << none
            << false;
        QTest::newRow("light") << QList{scheme("a", Scheme::Light)} << with(Scheme::Light) << true;
        QTest::newRow("dark over the other's light")
            << QList{scheme("a", Scheme::Light), scheme("b", Scheme::Dark)} << with(Scheme::Dark) << true;
        QTest::newRow("light under the other's dark")
            << QList{scheme("a", Scheme::Dark), scheme("b", Scheme::Light)} << with(Scheme::Dark) << false;
        // Unknown has to be given as a value here. After two steps the result is dark; the third
        // withdraws a's dark, leaving b's light as the only wish, and the change from dark to
        // light is told.
        QTest::newRow("dark taken back, the other's light shows")
            << QList{scheme("a", Scheme::Dark), scheme("b", Scheme::Light), scheme("a", Scheme::Unknown)}
            << with(Scheme::Light) << true;
        QTest::newRow("light beside the other's no preference")
            << QList{scheme("a", Scheme::Unknown), scheme("b", Scheme::Light)} << with(Scheme::Light) << true;
        // The flag concerns the last step only: a's high contrast did change the snapshot, but b's
        // NoPreference after it changes nothing.
        QTest::newRow("high contrast beside the other's none")
            << QList{contrast("a", Contrast::HighContrast), contrast("b", Contrast::NoPreference)}
            << with(Scheme::Unknown, Contrast::HighContrast) << false;
        QTest::newRow("high contrast taken back")
            << QList{contrast("a", Contrast::HighContrast), contrast("a", Contrast::NoPreference)} << none
            << true;
        // When a withdraws, b still asks for less motion, so the merged value stays put. The next
        // row adds b's withdrawal, and only that fourth step is told.
        QTest::newRow("less motion held by the other")
            << QList{motion("a", Motion::ReducedMotion), motion("b", Motion::ReducedMotion),
                     motion("a", Motion::NoPreference)}
            << with(Scheme::Unknown, Contrast::NoPreference, Motion::ReducedMotion) << false;
        QTest::newRow("less motion taken back by both")
            << QList{motion("a", Motion::ReducedMotion), motion("b", Motion::ReducedMotion),
                     motion("a", Motion::NoPreference), motion("b", Motion::NoPreference)}
            << none << true;
        // The second step leaves scheme and contrast empty, so dark and high contrast from the
        // first must survive beside the new motion value.
        QTest::newRow("a report of one setting keeps the source's others")
            << QList{Step{"a", {Scheme::Dark, Contrast::HighContrast, {}}},
                     motion("a", Motion::ReducedMotion)}
            << with(Scheme::Dark, Contrast::HighContrast, Motion::ReducedMotion) << true;
    }

    void reportsMakeTheSnapshot()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(Snapshot, snapshot);
        QFETCH(bool, told);
        DesktopSettings home;
        // Plays every step but the last; with a single step the loop body never runs.
        for (qsizetype i = 0; i + 1 < steps.size(); ++i)
            home.report(steps[i].source, steps[i].report);
        // Attached only now, so that signals from the earlier steps are not counted. In "dark
        // again" an earlier spy would see one signal where none is expected.
        QSignalSpy changed(&home, &DesktopSettings::changed);
        // Needs at least one step in the row, since last() may not be called on an empty list.
        home.report(steps.last().source, steps.last().report);
        QCOMPARE(Take(home), snapshot);
        QCOMPARE(changed.count(), told ? 1 : 0);
    }

    // A fake source speaks to the home as a real one does, beside it.
    void aFakeSourceIsOneMoreSource()
    {
        // Declared first and therefore destroyed last, after the two sources that were given a
        // reference to it.
        DesktopSettings home;
        // Named apart from the fake below: under one shared name the fake's light would replace
        // this dark.
        FakeDesktopSource real(home, QStringLiteral("real"));
        FakeDesktopSource fake(home);
        real.setColorScheme(Scheme::Dark);
        fake.setColorScheme(Scheme::Light);
        fake.setHighContrast(true);
        fake.setReducedMotion(true);
        // The scheme comes from one source and contrast and motion from the other: dark wins over
        // the fake's light, while the fake's two wishes hold alone.
        QCOMPARE(Take(home), (Snapshot{Scheme::Dark, Contrast::HighContrast, Motion::ReducedMotion}));
    }

    void eachPortalSetting_data()
    {
        QTest::addColumn<QString>("nameSpace");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<Snapshot>("snapshot");
        const Snapshot none{Scheme::Unknown, Contrast::NoPreference, Motion::NoPreference};
        const Snapshot reduced{Scheme::Unknown, Contrast::NoPreference, Motion::ReducedMotion};
        const Snapshot high{Scheme::Unknown, Contrast::HighContrast, Motion::NoPreference};
        const QString scheme = QStringLiteral("color-scheme");
        const QString reducedMotion = QStringLiteral("reduced-motion");
        const QString animations = QStringLiteral("enable-animations");
        const QString factor = QStringLiteral("AnimationDurationFactor");
        // The value types differ by namespace: unsigned numbers for appearance, booleans for the
        // gnome ones, and text or a floating-point number for kde.
        QTest::newRow("portal: prefers dark")
            << appearance << scheme << QVariant(1u)
            << Snapshot{Scheme::Dark, Contrast::NoPreference, Motion::NoPreference};
        QTest::newRow("portal: prefers light")
            << appearance << scheme << QVariant(2u)
            << Snapshot{Scheme::Light, Contrast::NoPreference, Motion::NoPreference};
        QTest::newRow("portal: no colour preference") << appearance << scheme << QVariant(0u) << none;
        QTest::newRow("portal: high contrast")
            << appearance << QStringLiteral("contrast") << QVariant(1u) << high;
        QTest::newRow("portal: no contrast preference")
            << appearance << QStringLiteral("contrast") << QVariant(0u) << none;
        QTest::newRow("GNOME: high contrast")
            << gnomeA11y << QStringLiteral("high-contrast") << QVariant(true) << high;
        QTest::newRow("portal: reduced") << appearance << reducedMotion << QVariant(1u) << reduced;
        QTest::newRow("portal: no preference") << appearance << reducedMotion << QVariant(0u) << none;
        QTest::newRow("GNOME: animations off") << gnome << animations << QVariant(false) << reduced;
        QTest::newRow("GNOME: animations on") << gnome << animations << QVariant(true) << none;
        QTest::newRow("KDE: instant, as text") << kde << factor << QVariant(QStringLiteral("0")) << reduced;
        QTest::newRow("KDE: instant, as a number") << kde << factor << QVariant(0.0) << reduced;
        QTest::newRow("KDE: slower") << kde << factor << QVariant(QStringLiteral("0.5")) << none;
        QTest::newRow("KDE: not a number") << kde << factor << QVariant(QStringLiteral("none")) << none;
        QTest::newRow("another key") << appearance << QStringLiteral("accent-color") << QVariant(1u) << none;
        // The same key and value as in "GNOME: animations off", which gives reduced; only the
        // namespace differs.
        QTest::newRow("another namespace") << kde << animations << QVariant(false) << none;
    }

    void eachPortalSetting()
    {
        QFETCH(QString, nameSpace);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(Snapshot, snapshot);
        DesktopSettings home;
        // Built before the report, as is the spy, so that both witness the change it causes.
        const MotionTurns motion(home);
        QSignalSpy changed(&home, &DesktopSettings::changed);
        // Makes sure the home starts without reduced motion, so a reduced result below can only
        // come from the reported setting.
        QVERIFY(!IsReduced(home));
        kelvaro::ReportPortalSetting(home, nameSpace, key, value);
        QCOMPARE(Take(home), snapshot);
        const bool reduced = snapshot.motion == Motion::ReducedMotion;
        QCOMPARE(IsReduced(home), reduced);
        QCOMPARE(motion.turns.count(), reduced ? 1 : 0);
        // A fresh home serves as the baseline. "portal: prefers dark" differs from it and expects
        // one signal; "portal: no preference" equals it and expects none.
        QCOMPARE(changed.count(), snapshot == Take(DesktopSettings()) ? 0 : 1);
    }

    // Each of the portal's keys speaks for itself: one desktop's "no" does not
    // take back another's "yes".
    void anyOneDesktopAskingIsEnough()
    {
        DesktopSettings home;
        const MotionTurns changed(home);
        // Returns the merged motion state right after the report, so each check below covers all
        // settings reported so far, not just the one being set.
        const auto set = [&](const QString& nameSpace, const char* key, const QVariant& value) {
            kelvaro::ReportPortalSetting(home, nameSpace, QLatin1String(key), value);
            return IsReduced(home);
        };
        QVERIFY(set(gnome, "enable-animations", false));
        QVERIFY(set(kde, "AnimationDurationFactor", QStringLiteral("0")));
        // GNOME's animations are on again, but KDE's factor is still 0, so motion stays reduced
        // until the next line sets that to 1.
        QVERIFY(set(gnome, "enable-animations", true));
        QVERIFY(!set(kde, "AnimationDurationFactor", QStringLiteral("1")));
        // Four reports make two turns: the first switches to reduced and the fourth back. The two
        // between leave the merged value as it was.
        QCOMPARE(changed.turns.count(), 2);
        QCOMPARE(changed.turns.at(0), true);
        QCOMPARE(changed.turns.at(1), false);

        kelvaro::ReportPortalSetting(home, appearance, QStringLiteral("contrast"), 1u);
        // An explicit false from a second namespace, arriving after the portal's 1, must not lower
        // the contrast.
        kelvaro::ReportPortalSetting(home, gnomeA11y, QStringLiteral("high-contrast"), false);
        QCOMPARE(home.contrastPreference(), Contrast::HighContrast);
    }
};

// Runs under a QCoreApplication, so the test needs no display; anything added here that needs a
// QGuiApplication or widgets would not work.
QTEST_GUILESS_MAIN(DesktopSettingsHomeTest)
#include "DesktopSettingsHomeTest.moc"
