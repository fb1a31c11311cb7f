// SPDX-License-Identifier: MIT
#include "ui/look/PanelGround.h"

#include "ui/look/DesktopScheme.h"

#include <QApplication>
#include <QWidget>

namespace kelvaro {

// Sets just the widget's Window brush, leaving other roles inherited; the widget is the
// connection's context, so following ends when the widget is destroyed.
void FollowPanelGround(QWidget* widget)
{
    const auto apply = [widget] {
        QPalette panel;
        panel.setBrush(QPalette::Window, QApplication::palette(widget).window());
        widget->setPalette(panel);
    };
    apply();
    QObject::connect(&DesktopScheme::instance(), &DesktopScheme::changed, widget, apply);
}

} // namespace kelvaro
