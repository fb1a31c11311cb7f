// SPDX-License-Identifier: MIT
#include "ui/look/FormFontLock.h"

#include "ui/look/TahomaFont.h"

#include <QApplication>
#include <QFont>

namespace kelvaro {

namespace {

QFont formFont()
{
    return QFont(QString::fromLatin1(FormFontFamily), FormFontPointSize);
}

} // namespace

void LockFormFont()
{
    // An application font without a class name replaces the theme's fonts for
    // menus and lists as well.
    QApplication::setFont(formFont());
}

void KeepFormFont()
{
    if (QApplication::font() != formFont())
        QApplication::setFont(formFont());
}

} // namespace kelvaro
