// SPDX-License-Identifier: MIT
#include "ui/accessibility/AccessibleList.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace {

// The item as the open list says it, which may differ from what it shows.
QString AccessibleItemText(const QComboBox* list)
{
    // With no such role on the item, or no current item, the variant is invalid and converts to an
    // empty string.
    const QString text = list->currentData(Qt::AccessibleTextRole).toString();
    return text.isEmpty() ? list->currentText() : text;
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Object attributes came with Qt 6.8, which hands custom ones to AT-SPI as they are.
class ValueTextAttribute : public QAccessibleAttributesInterface
{
  public:
    explicit ValueTextAttribute(const QComboBox* list) : list(list) {}

    QList<QAccessible::Attribute> attributeKeys() const override { return {QAccessible::Attribute::Custom}; }
    QVariant attributeValue(QAccessible::Attribute key) const override
    {
        if (key != QAccessible::Attribute::Custom)
            return {};
        // The hash is built at each request, so it follows the current item.
        return QVariant::fromValue(
            QHash<QString, QString>{{QStringLiteral("valuetext"), AccessibleItemText(list)}});
    }

  private:
    const QComboBox* list;
};
#endif

// Nothing about the item is cached: the Value text, the text interface and, from Qt 6.8, the
// valuetext attribute each read it from the combo box when asked, so they agree.
class AccessibleList : public QAccessibleWidget, public QAccessibleTextInterface
{
  public:
    explicit AccessibleList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
    QString value() const { return AccessibleItemText(list()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The caller gets a bare void pointer and reads it as the interface it asked for, so each
        // cast must first reach that exact base; with several bases their addresses differ.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (type == QAccessible::AttributesInterface)
            return static_cast<QAccessibleAttributesInterface*>(&valueText);
#endif
        return QAccessibleWidget::interface_cast(type);
    }

    // The open list is a window of its own, which Qt's children of a widget leave out.
    int childCount() const override
    {
        return 1;
    }
    QAccessibleInterface* child(int index) const override
    {
        // The view is child 0 whether the list is open or closed; childCount and indexOfChild must
        // keep to the same numbering.
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Compares the objects behind the interfaces, so any interface for the view matches.
        return child && child->object() == list()->view() ? 0 : -1;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return value();
        // A list without a name of its own goes by its item, so Name and Value are then the same
        // text.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return value();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        // The view's visibility decides both flags, so exactly one of expanded and collapsed is
        // set.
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
        // Both actions open the list; neither closes one that is already open.
        if (name == showMenuAction() || name == pressAction())
            list()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

    // QAccessibleTextInterface: the current item, read only.
    QString text(int start, int end) const override
    {
        // The end offset is exclusive: for "Metric", 1 and 4 give "etr".
        return value().mid(start, end - start);
    }
    int characterCount() const override
    {
        return static_cast<int>(value().size());
    }
    int cursorPosition() const override
    {
        return 0;
    }
    // Requests to move the caret or select are ignored, in keeping with the fixed answers for
    // caret 0 and no selection.
    void setCursorPosition(int) override {}
    void selection(int, int* start, int* end) const override
    {
        *start = *end = 0;
    }
    int selectionCount() const override
    {
        return 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override
    {
        return {};
    }
    int offsetAtPoint(const QPoint&) const override
    {
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = *end = 0;
        return {};
    }

  private:
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The QAccessibleWidget base is built before this member, so list() already has its widget
    // here. Held by value, it lives as long as the interface whose interface_cast gives out its
    // address.
    ValueTextAttribute valueText{list()};
#endif
};

} // namespace

namespace kelvaro {

// Ownership passes to the caller; the accessibility factory returns the object to Qt, whose cache
// deletes it.
QAccessibleInterface* NewAccessibleList(QComboBox* list)
{
    return new AccessibleList(list);
}

} // namespace kelvaro
