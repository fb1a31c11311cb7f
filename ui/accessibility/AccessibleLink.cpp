// SPDX-License-Identifier: MIT
#include "ui/accessibility/AccessibleLink.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

// Presents a label to assistive technology as a link that can be pressed: actionNames offers the
// press action and doAction carries it out, leaving other names to the base.
class AccessibleLink : public QAccessibleWidget
{
  public:
    explicit AccessibleLink(QLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QLabel* link() const { return static_cast<QLabel*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return link()->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
    void doAction(const QString& name) override
    {
        // Invoked by name through the meta-object, so QLabel is enough here; the label's class
        // must keep an invokable activate without arguments.
        if (name == pressAction())
            QMetaObject::invokeMethod(link(), "activate");
        else
            QAccessibleWidget::doAction(name);
    }
};

} // namespace

namespace kelvaro {

QAccessibleInterface* NewAccessibleLink(QLabel* link)
{
    return new AccessibleLink(link);
}

} // namespace kelvaro
