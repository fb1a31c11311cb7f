// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

// An edit box that selects its text on Tab only once Qt has reported its
// focus. Qt 6.4 and 6.8 alike hand a widget its FocusIn, where QLineEdit
// selects all, before they report the focus to assistive technology, so a
// screen reader hears of the caret and the selection first, takes the box for
// focused already, and says nothing of it (Orca 43 does so). The selection
// follows in the next turn of the event loop, or at once when input comes
// first, so typing still replaces the text.
// No Qt tried yet reports the focus first (6.4 and 6.8 were). On a new Qt,
// re-test with focusInEvent handing every event straight to QLineEdit: if
// tabIntoAnEditReportsItsFocusFirst (ui_accessibility_events) and
// a11y_orca_speaks pass, the form's edit boxes can be plain QLineEdits.
class EntryEdit : public QLineEdit
{
    Q_OBJECT

  public:
    using QLineEdit::QLineEdit;

  protected:
    void focusInEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void selectPending();

    bool selectionPending = false;
};
