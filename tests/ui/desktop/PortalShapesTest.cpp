// SPDX-License-Identifier: MIT
// A Settings portal that answers in shapes of its own (fake-settings-portal,
// which runs this program): what it says is not read, and the window goes on.
#include "tests/support/WindowHarness.h"
#include "ui/desktop/PortalReply.h"
#include "ui/desktop/SettingsPortal.h"
#include "ui/look/DesktopScheme.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QRegularExpression>
#include <QTest>
#include <utility>

namespace {

const QString appearance = QStringLiteral("org.freedesktop.appearance");

QDBusMessage CallPortal(const QString& member, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), member);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call);
}

} // namespace

using kelvaro::ColourScheme;

class PortalShapesTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        if (QDBusConnection::sessionBus().interface() == nullptr ||
            !QDBusConnection::sessionBus().interface()->isServiceRegistered(
                QStringLiteral("org.freedesktop.portal.Desktop")))
            QSKIP("needs a portal on the session bus: run inside fake-settings-portal");
        // QtDBus's own complaints would mean a wrong shape was read after all.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^QDBus")));
    }

    void readerTakesOnlyItsShape_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QVariant>("colorScheme");
        QTest::newRow("a{sa{sv}}") << "a{sa{sv}}" << QVariant(1u);
        for (const char* shape : {"a{ss}", "a{sa{ss}}", "a{sv}", "a{ua{sv}}", "a{sa{uv}}", "s", ""})
            QTest::newRow(*shape ? shape : "no arguments") << shape << QVariant();
    }

    void readerTakesOnlyItsShape()
    {
        QFETCH(QString, shape);
        QFETCH(QVariant, colorScheme);
        const QDBusMessage reply =
            CallPortal(QStringLiteral("ReadAll"), {QStringList{QStringLiteral("kelvaro.test.shape"), shape}});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        // One warning in a run, for the first wrong shape.
        static bool warned = false;
        if (colorScheme.isNull() && !std::exchange(warned, true))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("shape of its own")));
        else
            QTest::failOnWarning(QRegularExpression(QStringLiteral("shape of its own")));
        const QHash<QString, QVariantMap> answer = kelvaro::ReadAllAnswer(reply);
        QCOMPARE(answer.value(appearance).value(QStringLiteral("color-scheme")), colorScheme);
        if (colorScheme.isNull())
            QVERIFY(answer.isEmpty());
    }

    // The program's own question answered in KELVARO_PORTAL_SHAPE, at once or
    // after the window shows, then signals of wrong shapes and a right one (dark).
    void windowOutlivesWrongShapes()
    {
        const QString shape = qEnvironmentVariable("KELVARO_PORTAL_SHAPE");
        if (shape.isEmpty())
            QSKIP("KELVARO_PORTAL_SHAPE names the shape the portal answers in");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("shape of its own")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Settings portal")));
        TfrmMain window;
        QVERIFY(showWindow(window));
        QTRY_VERIFY(CallPortal(QStringLiteral("Asked"), {}).arguments().value(0).toUInt() > 0);
        QCOMPARE(CallPortal(QStringLiteral("Release"), {shape}).type(), QDBusMessage::ReplyMessage);
        QTRY_COMPARE(SettingsPortal::instance().value(appearance, QStringLiteral("color-scheme")),
                     QVariant(1u));
        QTRY_COMPARE(DesktopScheme::instance().scheme(), ColourScheme::Dark);
        QVERIFY(window.isVisible());
    }
};

KELVARO_WINDOW_TEST_MAIN(PortalShapesTest)
#include "PortalShapesTest.moc"
