// SPDX-License-Identifier: MIT
#include "AccessibleInterfaces.h"

#include "Announcer.h"
#include "LinkLabel.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace {

class AccessibleLink : public QAccessibleWidget
{
  public:
    explicit AccessibleLink(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const LinkLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            emit static_cast<LinkLabel*>(widget())->activated();
        else
            QAccessibleWidget::doAction(name);
    }
};

// A list's current item as its "valuetext" attribute, where Orca 48 looks
// before it falls back to the list's name.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
class ValueTextAttribute : public QAccessibleAttributesInterface
{
  public:
    QList<QAccessible::Attribute> attributeKeys() const override { return {QAccessible::Attribute::Custom}; }
    QVariant attributeValue(QAccessible::Attribute key) const override
    {
        if (key != QAccessible::Attribute::Custom)
            return {};
        return QVariant::fromValue(QHash<QString, QString>{{QStringLiteral("valuetext"), value()}});
    }

  protected:
    virtual QString value() const = 0;
    void* attributesFor(QAccessible::InterfaceType type)
    {
        return type == QAccessible::AttributesInterface ? static_cast<QAccessibleAttributesInterface*>(this)
                                                        : nullptr;
    }
};
#else
// Qt 6.4 has no object attributes; Orca 43 reads the text interface. Delete with 6.4.
class ValueTextAttribute
{
  protected:
    virtual ~ValueTextAttribute() = default;
    virtual QString value() const = 0;
    void* attributesFor(QAccessible::InterfaceType) { return nullptr; }
};
#endif

// On Linux Qt names a list after its current item, so "Height, feet" would
// become "5'", and its bridge passes the Value text as the list's new name
// whenever the item changes. Here the name stays the name, Value included, and
// the item is read through the text interface and the valuetext attribute,
// where screen readers look.
class AccessibleNamedList : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public ValueTextAttribute
{
  public:
    explicit AccessibleNamedList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
    QString value() const override { return list()->currentText(); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (void* attributes = attributesFor(type))
            return attributes;
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name && t != QAccessible::Value)
            return QAccessibleWidget::text(t);
        return widget()->accessibleName().isEmpty() ? value() : widget()->accessibleName();
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }
    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
    }
    void doAction(const QString& name) override
    {
        if (name == showMenuAction() || name == pressAction())
            list()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

    // QAccessibleTextInterface: the current item, read only.
    QString text(int start, int end) const override { return value().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(value().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = *end = 0;
        return {};
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (className == QLatin1String("LinkLabel"))
        return new AccessibleLink(static_cast<LinkLabel*>(object));
    if (className == QLatin1String("Announcer"))
        return new QAccessibleWidget(static_cast<Announcer*>(object), QAccessible::Notification);
    // Asked while the list is still being built, before it has its name.
    if (className == QLatin1String("QComboBox") && !static_cast<QComboBox*>(object)->isEditable())
        return new AccessibleNamedList(static_cast<QComboBox*>(object));
    return nullptr;
}

} // namespace

namespace kelvaro {

void InstallAccessibleInterfaces()
{
    static const bool installed = (QAccessible::installFactory(factory), true);
    (void)installed;
}

} // namespace kelvaro
