// SPDX-License-Identifier: MIT
#include "ui/window/EntryEdit.h"

#include <QFocusEvent>
#include <utility>

// Puts off the select-all that keyboard focus brings, using selectionPending to link the steps.
// focusInEvent sets it and queues selectPending; a key, input method or mouse press calls that
// sooner, and losing the focus cancels it.
void EntryEdit::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    const bool selects = (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                          reason == Qt::ShortcutFocusReason) &&
                         inputMask().isEmpty() && !hasSelectedText();
    if (!selects) {
        QLineEdit::focusInEvent(event);
        return;
    }
    // QLineEdit selects all for a Tab reason but not for this one, so the box gets its focus and
    // caret without a selection.
    QFocusEvent withoutSelecting(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&withoutSelecting);
    selectionPending = true;
    QMetaObject::invokeMethod(this, &EntryEdit::selectPending, Qt::QueuedConnection);
}

bool EntryEdit::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
        selectPending();
        break;
    case QEvent::FocusOut:
        selectionPending = false;
        break;
    default:
        break;
    }
    return QLineEdit::event(event);
}

void EntryEdit::selectPending()
{
    // Clearing the flag as it is read lets only the first caller select: a queued call arriving
    // after a typed letter would otherwise select that letter, and the next key would replace it.
    if (std::exchange(selectionPending, false))
        selectAll();
}
