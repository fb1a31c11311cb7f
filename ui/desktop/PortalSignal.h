// SPDX-License-Identifier: MIT
#pragma once

#include <QDBusVariant>
#include <QObject>
#include <QVariant>

namespace kelvaro {

// Values come as variants inside variants; what follows a setting wants plain ones.
inline QVariant PlainValue(QVariant value)
{
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace kelvaro

// Receives the portal's SettingChanged: QtDBus calls slots by name, and
// SettingsPortal stays free of D-Bus types, as on Windows, which has no D-Bus.
class PortalSignal : public QObject
{
    Q_OBJECT

  public:
    using QObject::QObject;

  public slots:
    void settingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value)
    {
        emit changed(nameSpace, key, kelvaro::PlainValue(value.variant()));
    }

  signals:
    void changed(const QString& nameSpace, const QString& key, const QVariant& value);
};
