// SPDX-License-Identifier: MIT
#include "MenuBarHeight.h"

#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace kelvaro {

namespace {

// The application's style, with menu bar items of the given height.
class MenuBarItemHeight : public QProxyStyle
{
  public:
    MenuBarItemHeight(QStyle* base, int height) : QProxyStyle(base), itemHeight(height) {}

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_MenuBarItem && !result.isEmpty())
            result.setHeight(itemHeight);
        return result;
    }

  private:
    int itemHeight;
};

} // namespace

void FitMenuBar(QMenuBar* bar)
{
    if (bar->heightForWidth(bar->width()) == MenuBarHeight)
        return;
    // One for every window, as long as the application lives.
    static QPointer<QStyle> fitted;
    if (!fitted) {
        // Around the items, as the main window lays out the bar: its margins
        // and frame, and the line Windows' style leaves below it.
        const QStyle* style = QApplication::style();
        const int around = 2 * (style->pixelMetric(QStyle::PM_MenuBarVMargin, nullptr, bar) +
                                style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar)) +
                           style->styleHint(QStyle::SH_MainWindow_SpaceBelowMenuBar, nullptr, bar);
        fitted = new MenuBarItemHeight(QStyleFactory::create(style->name()), MenuBarHeight - around);
        fitted->setParent(qApp);
    }
    bar->setStyle(fitted);
}

} // namespace kelvaro
