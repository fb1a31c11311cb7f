// SPDX-License-Identifier: MIT
// A Settings portal of the test's own, as a hostile or buggy desktop serves
// it: ReadAll answered in a shape of its choosing, and SettingChanged sent in
// wrong shapes before a right one. It takes the portal's name on the session
// bus, runs the program given, and exits with its status.
//   fake-settings-portal [--at-once SHAPE] PROGRAM ARGS...
// ReadAll asked for "kelvaro.test.shape" SHAPE is answered at once in SHAPE;
// any other ReadAll in the --at-once SHAPE, or else held until the test calls
// org.kelvaro.test.FakePortal.Release(s shape), which answers the held calls in
// that shape and then sends the signals. Asked() says how many ReadAll calls
// other than the test's own came.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMap>
#include <QProcess>
#include <cstdio>

namespace {

const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settings = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString colorScheme = QStringLiteral("color-scheme");

using StringMap = QMap<QString, QString>;
using NestedStringMap = QMap<QString, StringMap>;
using NamespaceMap = QMap<QString, QVariantMap>;
using NumberedNamespaces = QMap<uint, QVariantMap>;
using NumberedKeys = QMap<uint, QDBusVariant>;
using NamespacesOfNumberedKeys = QMap<QString, NumberedKeys>;

// ReadAll's answer in this shape, each saying "dark" in its way where it can.
QVariant Answer(const QString& shape)
{
    const QVariantMap dark = {{colorScheme, QVariant::fromValue(QDBusVariant(1u))}};
    if (shape == QLatin1String("a{sa{sv}}"))
        return QVariant::fromValue(NamespaceMap{{appearance, dark}});
    if (shape == QLatin1String("a{ss}"))
        return QVariant::fromValue(StringMap{{appearance, colorScheme}});
    if (shape == QLatin1String("a{sa{ss}}"))
        return QVariant::fromValue(NestedStringMap{{appearance, {{colorScheme, QStringLiteral("1")}}}});
    if (shape == QLatin1String("a{sv}"))
        return QVariant::fromValue(QVariantMap{{appearance, QVariant::fromValue(QDBusVariant(1u))}});
    if (shape == QLatin1String("a{ua{sv}}"))
        return QVariant::fromValue(NumberedNamespaces{{1u, dark}});
    if (shape == QLatin1String("a{sa{uv}}"))
        return QVariant::fromValue(NamespacesOfNumberedKeys{{appearance, {{1u, QDBusVariant(1u)}}}});
    if (shape == QLatin1String("s"))
        return QStringLiteral("dark");
    return {};
}

QDBusMessage Reply(const QDBusMessage& call, const QString& shape)
{
    const QVariant answer = Answer(shape);
    return answer.isValid() ? call.createReply(answer) : call.createReply();
}

QDBusMessage SettingChanged(const QVariantList& arguments)
{
    QDBusMessage signal = QDBusMessage::createSignal(path, settings, QStringLiteral("SettingChanged"));
    signal.setArguments(arguments);
    return signal;
}

// Wrong shapes first, each of which would say "dark" if it were read; then the right one.
void SendSignals(const QDBusConnection& bus)
{
    QDBusArgument pair;
    pair.beginStructure();
    pair << 1u << 1u;
    pair.endStructure();
    const QVariant one = QVariant::fromValue(QDBusVariant(1u));
    const QVariantList wrong[] = {
        {appearance, colorScheme, 1u},
        {appearance, colorScheme, QStringLiteral("1")},
        {appearance, colorScheme},
        {appearance},
        {},
        {appearance, colorScheme, one, appearance},
        {1u, colorScheme, one},
        {appearance, colorScheme, QVariant::fromValue(QDBusVariant(QVariant::fromValue(pair)))},
        {appearance, colorScheme, QVariant::fromValue(NamespaceMap{{appearance, {{colorScheme, one}}}})},
        {appearance, colorScheme, QVariant::fromValue(QDBusVariant(Answer(QStringLiteral("a{sa{uv}}"))))},
    };
    for (const QVariantList& arguments : wrong)
        bus.send(SettingChanged(arguments));
    bus.send(SettingChanged({appearance, colorScheme, one}));
}

class FakePortal : public QDBusVirtualObject
{
  public:
    explicit FakePortal(QString atOnce) : atOnce(std::move(atOnce)) {}

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.type() != QDBusMessage::MethodCallMessage)
            return false;
        const QString member = message.member();
        if (member == QLatin1String("ReadAll")) {
            const QStringList asked = message.arguments().value(0).toStringList();
            if (asked.size() == 2 && asked.first() == QLatin1String("kelvaro.test.shape"))
                connection.send(Reply(message, asked.at(1)));
            else if (++programAsked, !atOnce.isEmpty())
                connection.send(Reply(message, atOnce));
            else
                held.append(message);
        } else if (member == QLatin1String("Asked")) {
            connection.send(message.createReply(programAsked));
        } else if (member == QLatin1String("Release")) {
            const QString shape = message.arguments().value(0).toString();
            for (const QDBusMessage& call : std::as_const(held))
                connection.send(Reply(call, shape));
            held.clear();
            SendSignals(connection);
            connection.send(message.createReply());
        } else {
            connection.send(message.createErrorReply(QDBusError::UnknownMethod, member));
        }
        return true;
    }

    QString introspect(const QString&) const override { return {}; }

  private:
    QString atOnce;
    uint programAsked = 0;
    QList<QDBusMessage> held;
};

} // namespace

Q_DECLARE_METATYPE(StringMap)
Q_DECLARE_METATYPE(NestedStringMap)
Q_DECLARE_METATYPE(NumberedNamespaces)
Q_DECLARE_METATYPE(NumberedKeys)
Q_DECLARE_METATYPE(NamespacesOfNumberedKeys)

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    qDBusRegisterMetaType<StringMap>();
    qDBusRegisterMetaType<NestedStringMap>();
    qDBusRegisterMetaType<NamespaceMap>();
    qDBusRegisterMetaType<NumberedNamespaces>();
    qDBusRegisterMetaType<NumberedKeys>();
    qDBusRegisterMetaType<NamespacesOfNumberedKeys>();

    QStringList arguments = QCoreApplication::arguments().mid(1);
    QString atOnce;
    if (arguments.size() >= 2 && arguments.first() == QLatin1String("--at-once")) {
        atOnce = arguments.at(1);
        arguments = arguments.mid(2);
    }
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: fake-settings-portal [--at-once SHAPE] PROGRAM ARGS...\n");
        return 2;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    FakePortal portal(atOnce);
    if (!bus.registerVirtualObject(path, &portal) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fprintf(stderr, "fake-settings-portal: no session bus, or the portal's name is taken\n");
        return 1;
    }
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(&program, &QProcess::finished, &application, [&](int code, QProcess::ExitStatus status) {
        if (status == QProcess::CrashExit)
            std::fprintf(stderr, "fake-settings-portal: %s crashed\n", qPrintable(program.program()));
        QCoreApplication::exit(status == QProcess::CrashExit ? 1 : code);
    });
    QObject::connect(&program, &QProcess::errorOccurred, &application, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            std::fprintf(stderr, "fake-settings-portal: cannot start %s\n", qPrintable(program.program()));
            QCoreApplication::exit(1);
        }
    });
    program.start(arguments.first(), arguments.mid(1));
    return QCoreApplication::exec();
}
