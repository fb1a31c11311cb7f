// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class QDBusVariant;

// The desktop's own settings from the XDG Settings portal
// (org.freedesktop.portal.Settings), for whoever follows them: the colour
// scheme, contrast, reduced motion, text scale. Nothing here waits: the bus is
// joined on a thread of its own, the values are asked for once, without
// blocking, and arrive through settingChanged, followed by every change the
// portal reports while the program runs. Without a session bus or a portal (a
// bare window manager, Windows), or with one that answers in another shape,
// nothing arrives and the program keeps its defaults.
class SettingsPortal : public QObject
{
    Q_OBJECT

  public:
    // The one reader of the application, made on first use.
    static SettingsPortal& instance();

    // Asks the portal for every key of these namespaces (once per namespace);
    // each key found is reported through settingChanged. Call it before
    // connecting or after: a value already known is reported again to the
    // receivers connected by then.
    void watch(const QStringList& namespaces);

    // The last value the portal reported, or an invalid QVariant.
    QVariant value(const QString& nameSpace, const QString& key) const;

  signals:
    void settingChanged(const QString& nameSpace, const QString& key, const QVariant& value);

  private slots:
    // The portal's SettingChanged, delivered by QtDBus only in its own shape (ssv).
    void portalSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

  private:
    explicit SettingsPortal(QObject* parent = nullptr);
    void joined();
    void ask(const QStringList& namespaces);
    void store(const QString& nameSpace, const QString& key, const QVariant& value);

    bool onBus = false;
    QStringList watched;
    QHash<QString, QVariantMap> values;
};
