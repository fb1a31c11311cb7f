// SPDX-License-Identifier: MIT
#include "ui/FormStyle.h"

#include <QApplication>
#include <QStyleFactory>

FormStyle::FormStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

int FormStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const
{
    if (hint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QSize FormStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    // An empty size is passed on untouched, so an item that takes up no room is not given a
    // height.
    if (type == CT_MenuBarItem && !result.isEmpty()) {
        // Around the items, as the main window lays out the bar: its margins
        // and frame, and the line Windows' style leaves below it.
        const int around = 2 * (pixelMetric(PM_MenuBarVMargin, nullptr, widget) +
                                pixelMetric(PM_MenuBarPanelWidth, nullptr, widget)) +
                           styleHint(SH_MainWindow_SpaceBelowMenuBar, nullptr, widget);
        // The bar adds its surroundings back to the item's height. With a margin of 0, a frame of
        // 1 and a line of 1 below, around is 3 and the items become 13 high, 16 in all.
        result.setHeight(MenuBarHeight - around);
    }
    return result;
}
