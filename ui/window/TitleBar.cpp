// SPDX-License-Identifier: MIT
#include "ui/window/TitleBar.h"

#include "ui/look/PanelGround.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace kelvaro {

namespace {

// Draws a title bar inside a window that has given up its system frame. AddTitleBar drops the
// frame, reserves a strip at the top through the contents margins and leaves a bar there as the
// window's child. The bar filters the window's events: a resize lays out the bar and its buttons,
// while a change of activation, title or icon repaints it. Title, icon and font are read from the
// window at each paint, so no copy can go stale. Button clicks go straight to the window's slots,
// and a drag is handed to the window system.
constexpr int BarHeight = 30;
constexpr int ButtonSide = 24;
constexpr int ButtonGap = 4;
constexpr int Margin = 5;
constexpr int IconSide = 16;

// Painted, not taken from the style: a line or a cross stays sharp at any scale.
class TitleBarButton : public QAbstractButton
{
  public:
    enum class Glyph { Minimise, Close };

    TitleBarButton(Glyph glyph, const QString& name, QWidget* parent) : QAbstractButton(parent), glyph(glyph)
    {
        setAccessibleName(name);
        setToolTip(name);
        // A click here leaves the keyboard focus where it was in the form, and Tab passes the
        // button by.
        setFocusPolicy(Qt::NoFocus);
        // Has Qt repaint the button when the pointer enters or leaves, which the underMouse() test
        // in paintEvent relies on.
        setAttribute(Qt::WA_Hover);
        setFixedSize(ButtonSide, ButtonSide);
    }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        const QPalette palette = QApplication::palette();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (isDown() || underMouse()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(palette.color(isDown() ? QPalette::Mid : QPalette::Midlight));
            painter.drawRoundedRect(QRectF(rect()), 4, 4);
        }
        const bool active = window()->isActiveWindow();
        painter.setPen(
            QPen(palette.color(active ? QPalette::Active : QPalette::Disabled, QPalette::WindowText), 1.5));
        // Centred in floating point: a 24 pixel button has its centre at 12, so the box runs from
        // 7.5 to 16.5. QRect's integer centre would be 11.
        const QRectF glyphBox = QRectF(0, 0, 9, 9).translated(QRectF(rect()).center() - QPointF(4.5, 4.5));
        if (glyph == Glyph::Close) {
            painter.drawLine(glyphBox.topLeft(), glyphBox.bottomRight());
            painter.drawLine(glyphBox.bottomLeft(), glyphBox.topRight());
        } else {
            painter.drawLine(glyphBox.bottomLeft(), glyphBox.bottomRight());
        }
    }

  private:
    Glyph glyph;
};

class TitleBar : public QWidget
{
  public:
    explicit TitleBar(QWidget* window) : QWidget(window), window(window)
    {
        setObjectName(QStringLiteral("TitleBar"));
        // The desktop's panel colour, as the status bar has, sets the bar off from the white client area,
        // in every scheme the desktop changes to.
        FollowPanelGround(this);
        setAutoFillBackground(true);
        minimise = new TitleBarButton(TitleBarButton::Glyph::Minimise, tr("Minimize window"), this);
        close = new TitleBarButton(TitleBarButton::Glyph::Close, tr("Close window"), this);
        connect(minimise, &QAbstractButton::clicked, window, &QWidget::showMinimized);
        connect(close, &QAbstractButton::clicked, window, &QWidget::close);
        // Installed last, since the filter moves both buttons and so needs them to exist.
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window)
            return false;
        switch (event->type()) {
        case QEvent::Resize:
            // No layout manages the bar, so this is what gives it its place and width. The buttons
            // follow from the right edge: at width 400, close lands at x 371 and minimise at 343,
            // both at y 3.
            setGeometry(0, 0, window->width(), BarHeight);
            close->move(width() - Margin - ButtonSide, (BarHeight - ButtonSide) / 2);
            minimise->move(close->x() - ButtonGap - ButtonSide, close->y());
            break;
        case QEvent::ActivationChange:
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange:
            update();
            break;
        default:
            break;
        }
        // The window still has to handle these events itself, so none is swallowed.
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect iconBox((BarHeight - IconSide) / 2, (BarHeight - IconSide) / 2, IconSide, IconSide);
        window->windowIcon().paint(&painter, iconBox);
        QFont font = window->font();
        font.setBold(true);
        // Set before fontMetrics() is asked below, so that the title is elided by its bold width.
        painter.setFont(font);
        const bool active = window->isActiveWindow();
        painter.setPen(palette().color(active ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        // Centred on the window, clear of the icon and the buttons.
        const int side = width() - minimise->x() + Margin;
        painter.drawText(
            QRect(side, 0, width() - 2 * side, BarHeight), Qt::AlignCenter,
            painter.fontMetrics().elidedText(window->windowTitle(), Qt::ElideRight, width() - 2 * side));
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // The native handle is null until the window has been created. A left press on a button is
        // taken by the button and starts no move.
        if (event->button() == Qt::LeftButton && window->windowHandle())
            window->windowHandle()->startSystemMove();
    }

  private:
    QWidget* window;
    TitleBarButton* minimise;
    TitleBarButton* close;
};

} // namespace

// Call it before the window shows, as setWindowFlags hides a visible window, and once per window,
// as each call adds another 30 pixels and another bar. The flags given here replace those set
// earlier.
void AddTitleBar(QWidget* window)
{
    // With any title bar hint beside it, Qt's Wayland plugin draws its frame all the same.
    window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    QMargins margins = window->contentsMargins();
    margins.setTop(margins.top() + BarHeight);
    window->setContentsMargins(margins);
    // The window owns the bar as its child and deletes it.
    new TitleBar(window);
}

} // namespace kelvaro
