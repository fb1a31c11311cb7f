// SPDX-License-Identifier: MIT
#include "ui/look/FormFontLock.h"

#include "ui/look/TahomaFont.h"

#include <QApplication>
#include <QEvent>
#include <QFont>

namespace kelvaro {

namespace {

QFont formFont()
{
    return QFont(QString::fromLatin1(FormFontFamily), FormFontPointSize);
}

// Puts the form's font back when the application's changes to another.
class FontKeeper : public QObject
{
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationFontChange &&
            QApplication::font() != formFont())
            QApplication::setFont(formFont());
        return false;
    }
};

} // namespace

void LockFormFont()
{
    // An application font without a class name replaces the theme's fonts for
    // menus and lists as well.
    QApplication::setFont(formFont());
    static bool kept = false;
    if (kept)
        return;
    kept = true;
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FontKeeper(app));
}

} // namespace kelvaro
