// SPDX-License-Identifier: MIT
#include "ui/accessibility/Announcer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

Announcer::Announcer(QWidget* parent)
    : QObject(parent),
#ifdef KELVARO_NOTIFICATION_WIDGET
      notification(parent),
#endif
      quiet(this)
{
    setObjectName(QStringLiteral("announcer"));
    quiet.setSingleShot(true);
    quiet.setInterval(QuietMs);
    connect(&quiet, &QTimer::timeout, this, &Announcer::sayPending);
}

void Announcer::setMessage(const QString& message)
{
    changedSinceCycle = false;
    current = message;
    if (current.isEmpty()) {
        spoken.clear();
#ifdef KELVARO_NOTIFICATION_WIDGET
        notification.hide(); // nothing stale for a review of the window
#endif
    }
    sayPending();
}

void Announcer::followEntry(QLineEdit* edit)
{
    connect(edit, &QLineEdit::textEdited, this, &Announcer::hold);
}

void Announcer::followChoice(QAbstractButton* button)
{
    connect(button, &QAbstractButton::toggled, this, &Announcer::hold);
}

void Announcer::followPages(QTabWidget* pages)
{
    connect(pages, &QTabWidget::currentChanged, this, &Announcer::hold);
}

void Announcer::followList(QComboBox* list)
{
    connect(list, &QComboBox::currentIndexChanged, this, [this, list] {
        hold();
        // Qt 6.4 and 6.8 report a closed list's new item as a new name and a
        // selection change without a selected child, of which Orca 43 and 48
        // say nothing. On a new Qt, re-test without this line: if Orca says
        // the item on Down in a closed list (a11y_orca_speaks, there expected
        // as news), delete it. From the open list the items speak for themselves.
        if (!list->hasFocus() || list->view()->isVisible())
            return;
        // The item as the list's value says it: in words.
        const QString item = QAccessible::queryAccessibleInterface(list)->text(QAccessible::Value);
        say(list->accessibleName() + QStringLiteral(", ") + item, Interrupt::Yes);
    });
}

void Announcer::hold()
{
    changedSinceCycle = true;
    quiet.start();
}

void Announcer::sayPending()
{
    if (quiet.isActive() || changedSinceCycle || current.isEmpty() || current == spoken)
        return;
    spoken = current;
    say(current, Interrupt::No);
}

void Announcer::say(const QString& text, [[maybe_unused]] Interrupt interrupt)
{
    // From the window: Orca 48 drops a second event of a kind from an ordinary
    // object within 0.1 s, but never one from a window; and on Windows the
    // window is the element a screen reader knows by its handle.
    [[maybe_unused]] QWidget* window = static_cast<QWidget*>(parent())->window();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(window, text);
    if (interrupt == Interrupt::Yes)
        event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
#else
    notification.say(text);
#endif
}

#ifdef KELVARO_NOTIFICATION_WIDGET
NotificationWidget::NotificationWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("notification"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void NotificationWidget::say(const QString& text)
{
    // A screen reader speaks a notification when it appears, not when its text changes.
    hide();
    setAccessibleName(text);
    show();
}

NotificationWidgets::NotificationWidgets(QWidget* parent)
{
    for (NotificationWidget*& widget : widgets)
        widget = new NotificationWidget(parent);
}

void NotificationWidgets::say(const QString& text)
{
    widgets[next]->say(text);
    next = (next + 1) % widgets.size();
}

void NotificationWidgets::hide()
{
    for (NotificationWidget* widget : widgets)
        widget->hide();
}
#endif
