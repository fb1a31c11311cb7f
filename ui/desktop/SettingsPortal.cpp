// SPDX-License-Identifier: MIT
#include "ui/desktop/SettingsPortal.h"

#include "ui/Features.h"

#include <QCoreApplication>
#include <QtGlobal>

#if KELVARO_PORTAL
#include "ui/desktop/PortalReply.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QThread>

namespace {

// Keeps the last known value of each watched setting. ReadAll's answer and the SettingChanged
// signal both end in store(), which drops namespaces not watched and values that did not change,
// and emits settingChanged for the rest. watch() therefore records a namespace before it asks for
// it. The constructor subscribes before any request can go out, so a change during the request is
// not lost.
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

} // namespace

#endif

SettingsPortal::SettingsPortal(QObject* parent) : QObject(parent)
{
#if KELVARO_PORTAL
    // Joining the bus waits for its greeting, which a stuck bus never gives:
    // the window must not wait with it. Once joined, the connection is there
    // for the main thread at once.
    QThread* joining = QThread::create([] { QDBusConnection::sessionBus(); });
    connect(joining, &QThread::finished, this, &SettingsPortal::joined);
    connect(joining, &QThread::finished, joining, &QObject::deleteLater);
    joining->start();
#endif
}

SettingsPortal& SettingsPortal::instance()
{
    // Parented to the application, so it goes with it; made after it exists.
    static auto* portal = new SettingsPortal(QCoreApplication::instance());
    return *portal;
}

void SettingsPortal::joined()
{
#if KELVARO_PORTAL
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    onBus = true;
    // QtDBus finds the slot's QDBusVariant by its registered name.
    qRegisterMetaType<QDBusVariant>();
    // The signature: a signal of any other shape is not delivered, nor read.
    if (!bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"),
                     QStringLiteral("ssv"), this, SLOT(portalSettingChanged(QString, QString, QDBusVariant))))
        qWarning("Not following the Settings portal's changes: %s", qPrintable(bus.lastError().message()));
    ask(watched);
#endif
}

void SettingsPortal::watch(const QStringList& namespaces)
{
    QStringList asked;
    for (const QString& nameSpace : namespaces) {
        if (watched.contains(nameSpace)) {
            // Known already: say it again to whoever connected since.
            const QVariantMap keys = values.value(nameSpace);
            for (auto it = keys.cbegin(); it != keys.cend(); ++it)
                emit settingChanged(nameSpace, it.key(), it.value());
            continue;
        }
        watched.append(nameSpace);
        asked.append(nameSpace);
    }
    // Before the bus is joined, joining asks for them all.
    if (onBus)
        ask(asked);
}

void SettingsPortal::ask([[maybe_unused]] const QStringList& namespaces)
{
#if KELVARO_PORTAL
    if (namespaces.isEmpty())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface,
                                                       QStringLiteral("ReadAll"));
    call << namespaces;
    // No portal: the bus answers with an error, and the defaults stay.
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        const QHash<QString, QVariantMap> answer = kelvaro::ReadAllAnswer(finished->reply());
        for (auto space = answer.cbegin(); space != answer.cend(); ++space)
            for (auto key = space->cbegin(); key != space->cend(); ++key)
                store(space.key(), key.key(), key.value());
        finished->deleteLater();
    });
#endif
}

void SettingsPortal::portalSettingChanged([[maybe_unused]] const QString& nameSpace,
                                          [[maybe_unused]] const QString& key,
                                          [[maybe_unused]] const QDBusVariant& value)
{
#if KELVARO_PORTAL
    if (const QVariant plain = kelvaro::PlainValue(value.variant()); plain.isValid())
        store(nameSpace, key, plain);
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
