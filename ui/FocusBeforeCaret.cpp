// SPDX-License-Identifier: MIT
#include "FocusBeforeCaret.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

namespace {

// Keeps an edit box's caret and selection reports back while it takes the focus. The event filter
// notes the box in takingFocus for as long as its focus event is handled, and the update handler
// drops those two reports for that box; other events go on to the earlier handler or the
// platform's bridge.
QAccessible::UpdateHandler previousHandler = nullptr;
QPointer<QObject> takingFocus;

void updateHandler(QAccessibleEvent* event)
{
    const auto type = event->type();
    if (takingFocus && event->object() == takingFocus &&
        (type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged))
        return;
    if (previousHandler) {
        previousHandler(event);
        return;
    }
    // Without a handler Qt hands the event to the platform's bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(updateHandler);
}

class FocusFirst : public QObject
{
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn || takingFocus || !QAccessible::isActive())
            return false;
        // Set before the event is sent again: the nested pass through this filter sees it and lets
        // the box handle the event. Returning true afterwards stops a second delivery.
        takingFocus = watched;
        QCoreApplication::sendEvent(watched, event); // the box's own handling, quietly
        takingFocus = nullptr;
        return true;
    }
};

} // namespace

namespace kelvaro {

void ReportFocusBeforeCaret(QWidget* root)
{
    // Runs once however many roots are given; a second install would return updateHandler itself
    // as the previous handler, and events would recurse without end.
    static const bool installed = (previousHandler = QAccessible::installUpdateHandler(updateHandler), true);
    (void)installed;
    auto* filter = new FocusFirst(root);
    for (QLineEdit* edit : root->findChildren<QLineEdit*>())
        edit->installEventFilter(filter);
}

} // namespace kelvaro
