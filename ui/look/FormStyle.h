// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

// The platform's own style, with what the form's pixel layout needs of it:
//  - drop-down lists open below themselves, as a list of their items, where
//    Fusion would lay the open list over the list like a menu;
//  - the menu bar is 16 pixels high, the bar Fusion draws in Tahoma 8 with
//    Debian's Tahoma, so the form under it keeps its 547 client pixels. Where
//    the style or the font gives the bar another height, as Windows' own
//    style does (19 pixels), its items are made the height that fits, their
//    text centred in them as before.
//  - keyboard focus shows as a ring two pixels wide in the text colour, which
//    stands 3:1 or more from the ground and the controls' frames in every
//    colour scheme, where the platform's marks are faint (Fusion's blue on
//    grey, Windows' dotted line); an entry shows it whenever it has focus,
//    as its caret does;
//  - in high contrast, entries, lists, buttons and radio buttons are outlined
//    in the text colour, where the platform's outline is a shade of the
//    ground, which on black is black. The scheme tells the style
//    (setOutlined); the style never asks while it paints.
// Set once for the application (SetUpApplication), so every window and each
// list's open list has it.
class FormStyle : public QProxyStyle
{
    Q_OBJECT

  public:
    static constexpr int MenuBarHeight = 16;

    // Over the style the platform would give the application, or the named one.
    explicit FormStyle(const QString& base = QString());

    // Whether controls carry the high-contrast outline.
    void setOutlined(bool on);

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;

  private:
    bool outlined = false;
};
