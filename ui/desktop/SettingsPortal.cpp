// SPDX-License-Identifier: MIT
#include "ui/desktop/SettingsPortal.h"

#include <QCoreApplication>
#include <QtGlobal>

#ifdef KELVARO_PORTAL
#include "ui/desktop/PortalSignal.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {

// Keeps the last known value of each watched setting. ReadAll's answer and the SettingChanged
// signal both end in store(), which drops namespaces not watched and values that did not change,
// and emits settingChanged for the rest. watch() therefore records a namespace before it asks for
// it. The constructor subscribes before any request can go out, so a change during the request is
// not lost.
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

// ReadAll's answer, a{sa{sv}}: namespace → key → value.
QHash<QString, QVariantMap> readAllAnswer(const QDBusMessage& reply)
{
    QHash<QString, QVariantMap> result;
    // An error or an empty reply gives an empty hash, so the caller's loops store nothing.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return result;
    // The nested map arrives still marshalled and is unpacked by hand, in the order of the begin
    // and end calls.
    const auto argument = reply.arguments().constFirst().value<QDBusArgument>();
    argument.beginMap();
    while (!argument.atEnd()) {
        QString nameSpace;
        QVariantMap keys;
        argument.beginMapEntry();
        argument >> nameSpace >> keys;
        argument.endMapEntry();
        result.insert(nameSpace, keys);
    }
    argument.endMap();
    return result;
}

} // namespace

#endif

SettingsPortal::SettingsPortal(QObject* parent) : QObject(parent)
{
#ifdef KELVARO_PORTAL
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    auto* receiver = new PortalSignal(this);
    connect(receiver, &PortalSignal::changed, this, &SettingsPortal::store);
    bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), receiver,
                SLOT(settingChanged(QDBusMessage)));
#endif
}

SettingsPortal& SettingsPortal::instance()
{
    // Parented to the application, so it goes with it; made after it exists.
    static auto* portal = new SettingsPortal(QCoreApplication::instance());
    return *portal;
}

void SettingsPortal::watch(const QStringList& namespaces)
{
    QStringList asked;
    for (const QString& nameSpace : namespaces) {
        // A name given twice in one list also lands here the second time: {"a", "a"} asks for "a"
        // once.
        if (watched.contains(nameSpace)) {
            // Known already: say it again to whoever connected since.
            const QVariantMap keys = values.value(nameSpace);
            // Walks a copy, so a receiver that causes another store() cannot disturb the
            // iteration.
            for (auto it = keys.cbegin(); it != keys.cend(); ++it)
                emit settingChanged(nameSpace, it.key(), it.value());
            continue;
        }
        watched.append(nameSpace);
        asked.append(nameSpace);
    }
#ifdef KELVARO_PORTAL
    QDBusConnection bus = QDBusConnection::sessionBus();
    // An empty list must not be sent: ReadAll takes it as a request for every namespace.
    if (asked.isEmpty() || !bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface,
                                                       QStringLiteral("ReadAll"));
    call << asked;
    // No portal: the bus answers with an error, and the defaults stay.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        const QHash<QString, QVariantMap> answer = readAllAnswer(finished->reply());
        for (auto space = answer.cbegin(); space != answer.cend(); ++space)
            for (auto key = space->cbegin(); key != space->cend(); ++key)
                store(space.key(), key.key(), kelvaro::PlainValue(key.value()));
        // Deleted later, because the watcher is still emitting finished here.
        finished->deleteLater();
    });
#endif
}

QVariant SettingsPortal::value(const QString& nameSpace, const QString& key) const
{
    // An unknown namespace gives an empty map, whose missing key gives the invalid QVariant;
    // neither lookup inserts anything.
    return values.value(nameSpace).value(key);
}

void SettingsPortal::store(const QString& nameSpace, const QString& key, const QVariant& value)
{
    if (!watched.contains(nameSpace))
        return;
    QVariantMap& keys = values[nameSpace];
    // contains() tells a missing key from a stored invalid value, which would compare equal.
    if (keys.contains(key) && keys.value(key) == value)
        return;
    // Stored before the signal, so a receiver that calls value() already gets the new one.
    keys.insert(key, value);
    emit settingChanged(nameSpace, key, value);
}
