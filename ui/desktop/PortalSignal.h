// SPDX-License-Identifier: MIT
#pragma once

#include <QDBusMessage>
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
    // The whole message: QtDBus (6.4, measured) refuses to connect a slot that
    // takes the value as a QDBusVariant, and says nothing.
    void settingChanged(const QDBusMessage& message)
    {
        const QVariantList arguments = message.arguments();
        if (arguments.size() != 3)
            return;
        emit changed(arguments.at(0).toString(), arguments.at(1).toString(),
                     kelvaro::PlainValue(arguments.at(2)));
    }

  signals:
    void changed(const QString& nameSpace, const QString& key, const QVariant& value);
};
