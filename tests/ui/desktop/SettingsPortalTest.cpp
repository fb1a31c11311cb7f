// SPDX-License-Identifier: MIT
#include "ui/desktop/SettingsPortal.h"

#include "tests/support/FakeDesktopSource.h"
#include "ui/desktop/DesktopSettings.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString gnome = QStringLiteral("org.gnome.desktop.interface");
const QString appearance = QStringLiteral("org.freedesktop.appearance");

// Changes a GNOME setting as its control centre does.
bool setGnome(const char* key, const char* value)
{
    return QProcess::execute(QStringLiteral("gsettings"),
                             {QStringLiteral("set"), gnome, QLatin1String(key), QLatin1String(value)}) == 0;
}

bool motionReduced()
{
    return DesktopSettings::instance().motionPreference() == DesktopSettings::MotionPreference::ReducedMotion;
}

} // namespace

// The desktop's settings read from the real portal (run by with-settings-portal,
// which turned GNOME's animations off and asked for a dark scheme before).
class SettingsPortalTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        if (*KELVARO_QPROCESS_SKIP_REASON)
            QSKIP(KELVARO_QPROCESS_SKIP_REASON);
        if (qEnvironmentVariableIsEmpty("KELVARO_PORTAL_RUNNING"))
            QSKIP("needs the Settings portal: run inside with-settings-portal");
    }

    void readsWhatTheDesktopSetBeforeStartWithoutWaiting()
    {
        // The question is on its way; the answer comes through the event loop.
        QVERIFY(!motionReduced());
        QTRY_VERIFY_WITH_TIMEOUT(motionReduced(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(
            SettingsPortal::instance().value(appearance, QStringLiteral("color-scheme")), QVariant(1u), 5000);
    }

    void followsChangesWhileRunning()
    {
        SettingsPortal& portal = SettingsPortal::instance();
        const MotionTurns changed(DesktopSettings::instance());
        QVERIFY(setGnome("enable-animations", "true"));
        QTRY_VERIFY_WITH_TIMEOUT(!motionReduced(), 5000);
        QVERIFY(setGnome("color-scheme", "default"));
        QTRY_COMPARE_WITH_TIMEOUT(portal.value(appearance, QStringLiteral("color-scheme")), QVariant(0u),
                                  5000);
        QVERIFY(setGnome("enable-animations", "false"));
        QTRY_VERIFY_WITH_TIMEOUT(motionReduced(), 5000);
        QCOMPARE(changed.turns.count(), 2);

        // Another reader asking later for a namespace already known is told its keys at once.
        QSignalSpy told(&portal, &SettingsPortal::settingChanged);
        portal.watch({gnome});
        QVERIFY(told.count() > 0);
    }
};

QTEST_GUILESS_MAIN(SettingsPortalTest)
#include "SettingsPortalTest.moc"
