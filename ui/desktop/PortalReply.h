// SPDX-License-Identifier: MIT
#pragma once

#include <QDBusMessage>
#include <QHash>
#include <QString>
#include <QVariantMap>

namespace kelvaro {

// The Settings portal's answer to ReadAll, a{sa{sv}}: namespace → key → plain
// value (the variants around it taken off). Any other answer, an error or a
// reply of another shape, counts as none: nothing is read from it, and the
// first such reply of the run is reported once as a warning.
QHash<QString, QVariantMap> ReadAllAnswer(const QDBusMessage& reply);

// A setting's value without the variants around it; a value of a container
// type (none of the settings followed has one) comes back invalid.
QVariant PlainValue(QVariant value);

} // namespace kelvaro
