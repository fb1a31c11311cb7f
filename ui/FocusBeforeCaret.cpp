// SPDX-License-Identifier: MIT
#include "FocusBeforeCaret.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {

class FocusFirst : public QObject
{
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn || redelivering || !QAccessible::isActive())
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
            return false;
        QPointer<QWidget> edit = static_cast<QWidget*>(watched);
        QTimer::singleShot(0, this, [this, edit, reason] {
            if (!edit || !edit->hasFocus())
                return;
            redelivering = true;
            QFocusEvent again(QEvent::FocusIn, reason);
            QCoreApplication::sendEvent(edit, &again);
            redelivering = false;
        });
        return true;
    }

  private:
    bool redelivering = false;
};

} // namespace

namespace kelvaro {

void ReportFocusBeforeCaret(QWidget* root)
{
    auto* filter = new FocusFirst(root);
    for (QLineEdit* edit : root->findChildren<QLineEdit*>())
        edit->installEventFilter(filter);
}

} // namespace kelvaro
