// SPDX-License-Identifier: MIT
#include "ui/accessibility/Accessibility.h"

#include "ui/accessibility/AccessibleLink.h"
#include "ui/accessibility/AccessibleList.h"
#include "ui/accessibility/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>

namespace {

// Qt asks for each class of an object's ancestry in turn, most derived first.
QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (className == QLatin1String("LinkLabel"))
        return kelvaro::NewAccessibleLink(static_cast<QLabel*>(object));
    // Asked while the list is still being built, before it has its name.
    if (className == QLatin1String("QComboBox") && !static_cast<QComboBox*>(object)->isEditable())
        return kelvaro::NewAccessibleList(static_cast<QComboBox*>(object));
#ifdef KELVARO_NOTIFICATION_WIDGET
    // Delete with Qt 6.4, with the notification itself.
    if (className == QLatin1String("QWidget"))
        if (auto* notification = dynamic_cast<NotificationWidget*>(object))
            return new QAccessibleWidget(notification, QAccessible::Notification);
#endif
    return nullptr;
}

} // namespace

namespace kelvaro {

void InstallAccessibility()
{
    static const bool installed = (QAccessible::installFactory(factory), true);
    (void)installed;
}

} // namespace kelvaro
