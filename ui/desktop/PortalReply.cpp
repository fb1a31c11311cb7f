// SPDX-License-Identifier: MIT
#include "ui/desktop/PortalReply.h"

#include <QDBusArgument>
#include <QDBusVariant>
#include <QtGlobal>
#include <utility>

namespace kelvaro {

QHash<QString, QVariantMap> ReadAllAnswer(const QDBusMessage& reply)
{
    QHash<QString, QVariantMap> result;
    if (reply.type() != QDBusMessage::ReplyMessage)
        return result;
    // QDBusArgument reads what it is told to and crashes on another shape: look before reading.
    if (reply.signature() != QLatin1String("a{sa{sv}}")) {
        static bool warned = false;
        if (!std::exchange(warned, true))
            qWarning("The Settings portal answered in a shape of its own (%s, not a{sa{sv}}); it is ignored",
                     qPrintable(reply.signature()));
        return result;
    }
    const auto argument = reply.arguments().constFirst().value<QDBusArgument>();
    argument.beginMap();
    while (!argument.atEnd()) {
        QString nameSpace;
        QVariantMap keys;
        argument.beginMapEntry();
        argument >> nameSpace >> keys;
        argument.endMapEntry();
        QVariantMap& plain = result[nameSpace];
        for (auto key = keys.cbegin(); key != keys.cend(); ++key)
            if (const QVariant value = PlainValue(key.value()); value.isValid())
                plain.insert(key.key(), value);
    }
    argument.endMap();
    return result;
}

QVariant PlainValue(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    // A structure or an array, left for reading with its own signature: no setting followed is one.
    if (value.metaType() == QMetaType::fromType<QDBusArgument>())
        return {};
    return value;
}

} // namespace kelvaro
