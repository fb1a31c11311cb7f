// SPDX-License-Identifier: MIT
#include "ui/look/FormStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

// Draws controls through the base style and adds the form's focus ring and high-contrast outline
// on top. The painting overrides share the outlined flag, which setOutlined stores. Ring and
// outline both end in DrawFrame, and FocusBox moves the ring inward when there is an outline to
// leave room for. Sizes and hints also come from the base style, changed only for combo box popups
// and menu bar items. An empty base name takes the current application style's name, so the
// application object must exist by then.
FormStyle::FormStyle(const QString& base)
    : QProxyStyle(QStyleFactory::create(base.isEmpty() ? QApplication::style()->name() : base))
{
}

void FormStyle::setOutlined(bool on)
{
    // Only stores the flag: no repaint is asked for here, so controls already on screen keep their
    // look until something repaints them.
    outlined = on;
}

int FormStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const
{
    if (hint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

namespace {

constexpr int FocusRingWidth = 2;

// A frame WIDTH pixels wide inside BOX, in the text colour.
void DrawFrame(const QStyleOption& option, QPainter& painter, const QRect& box, int width)
{
    const QColor ink = option.palette.color(QPalette::WindowText);
    // Each pass draws one line a pixel further in: for a box from 0 to 9, the second pass runs
    // from 1 to 8. QRect's right() and bottom() are the last pixels inside, so the frame never
    // leaves the box.
    for (int inset = 0; inset < width; ++inset) {
        const QRect line = box.adjusted(inset, inset, -inset, -inset);
        painter.fillRect(line.left(), line.top(), line.width(), 1, ink);
        painter.fillRect(line.left(), line.bottom(), line.width(), 1, ink);
        painter.fillRect(line.left(), line.top(), 1, line.height(), ink);
        painter.fillRect(line.right(), line.top(), 1, line.height(), ink);
    }
}

// On the edge of a box control or round a text, which it may grow by a pixel
// into the control's margin.
void DrawFocusRing(const QStyleOption& option, QPainter& painter, const QRect& ring)
{
    DrawFrame(option, painter, ring, FocusRingWidth);
}

// A box control's focus ring lies on its edge, or inside the outline where it has one.
QRect FocusBox(const QStyleOption& option, bool outlined)
{
    // With the outline on pixel 0, the ring takes pixels 1 and 2, so the two join into a mark
    // three pixels thick instead of the ring covering the outline.
    return outlined ? option.rect.adjusted(1, 1, -1, -1) : option.rect;
}

void DrawOutline(const QStyleOption& option, QPainter& painter, bool outlined)
{
    if (outlined)
        DrawFrame(option, painter, option.rect, 1);
}

bool KeyboardFocused(const QStyleOption& option)
{
    // Both flags are needed: the first says this control has the focus, the second that its window
    // shows keyboard focus marks at all.
    return (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange);
}

} // namespace

void FormStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    switch (element) {
    case PE_FrameFocusRect:
        // Round a radio button's text; shown once the keyboard moves the focus.
        if (option->state & State_KeyboardFocusChange)
            DrawFocusRing(*option, *painter, option->rect.adjusted(-1, -1, 1, 1));
        // The base style is not called for this element, so its own focus rectangle is not drawn
        // under the ring, nor in its place when the ring is held back.
        return;
    case PE_PanelLineEdit:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        DrawOutline(*option, *painter, outlined);
        if (option->state & State_HasFocus)
            DrawFocusRing(*option, *painter, FocusBox(*option, outlined));
        return;
    case PE_IndicatorRadioButton:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (outlined) {
            // The painter is the caller's: without save and restore, the antialiasing, pen and
            // brush set here would carry over into whatever it draws next.
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(QPen(option->palette.color(QPalette::WindowText), 1));
            painter->setBrush(Qt::NoBrush);
            // A one-pixel pen is centred on its path, so the ellipse moves in by half a pixel: for
            // a 13-pixel indicator the path runs from 0.5 to 12.5 and the stroke stays within 0 to
            // 13.
            painter->drawEllipse(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
            painter->restore();
        }
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void FormStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton)
        DrawOutline(*option, *painter, outlined);
    // After the base style and the outline, since either would otherwise paint over the ring.
    if (element == CE_PushButton && KeyboardFocused(*option))
        DrawFocusRing(*option, *painter, FocusBox(*option, outlined));
    else if (element == CE_TabBarTabLabel && KeyboardFocused(*option))
        DrawFocusRing(*option, *painter, option->rect.adjusted(2, 2, -2, -1));
}

void FormStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ComboBox)
        DrawOutline(*option, *painter, outlined);
    if (control == CC_ComboBox && KeyboardFocused(*option))
        DrawFocusRing(*option, *painter, FocusBox(*option, outlined));
}

QSize FormStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuBarItem && !result.isEmpty()) {
        // Around the items, as the main window lays out the bar: its margins
        // and frame, and the line Windows' style leaves below it.
        const int around = 2 * (pixelMetric(PM_MenuBarVMargin, nullptr, widget) +
                                pixelMetric(PM_MenuBarPanelWidth, nullptr, widget)) +
                           styleHint(SH_MainWindow_SpaceBelowMenuBar, nullptr, widget);
        // With a margin of 1, a panel width of 1 and no space below, around is 4 and each item
        // becomes 12 high, so the bar comes to 16. Empty sizes are left as they are.
        result.setHeight(MenuBarHeight - around);
    }
    return result;
}
