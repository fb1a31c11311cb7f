// SPDX-License-Identifier: MIT
#include "ui/accessibility/AccessibleLink.h"

#include "ui/LinkLabel.h"

#include <QAccessibleWidget>

namespace {

// Presents a LinkLabel to assistive technology as a link. NewAccessibleLink builds the interface;
// its name falls back to the label's text when no accessible name is set, and its press action
// runs the label's activate. Other texts and actions are left to QAccessibleWidget.
class AccessibleLink : public QAccessibleWidget
{
  public:
    explicit AccessibleLink(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    LinkLabel* link() const { return static_cast<LinkLabel*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return link()->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            link()->activate();
        else
            QAccessibleWidget::doAction(name);
    }
};

} // namespace

namespace kelvaro {

QAccessibleInterface* NewAccessibleLink(LinkLabel* link)
{
    return new AccessibleLink(link);
}

} // namespace kelvaro
