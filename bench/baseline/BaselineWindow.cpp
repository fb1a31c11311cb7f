// SPDX-License-Identifier: MIT
#include "bench/baseline/BaselineWindow.h"

#include "calc/RecalculationCycle.h"
#include "display/BalloonAnimation.h"

#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>

namespace bench {

namespace {

// Builds a window of fixed size from plain widgets at absolute positions and drives it with two
// timers. The constructor sets font, palette, menus, status bar and client area, then fixes the
// size, centres the window and starts the timers. Each animation tick moves the balloon label to
// the next bounce offset, while the calculation tick does nothing.
QLabel* picture(QWidget* parent, const QRect& geometry, const QString& path)
{
    // The parent owns the label. The pixmap is shown unscaled, and a path that cannot be loaded
    // leaves the label empty.
    auto* label = new QLabel(parent);
    label->setGeometry(geometry);
    label->setPixmap(QPixmap(path));
    return label;
}

} // namespace

BaselineWindow::BaselineWindow(QWidget* parent) : QMainWindow(parent), calculation_(this), animation_(this)
{
    setWindowTitle(QStringLiteral("Baseline"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    setFont(font);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
    menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("Visit the web site"));
    statusBar()->setFixedHeight(19);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->showMessage(QStringLiteral("This program is brought to you by Brelloway"));

    auto* client = new QWidget(this);
    client->setFixedSize(715, 512);
    setCentralWidget(client);
    picture(client, {289, 45, 400, 333}, QStringLiteral(":/assets/chart.png"));
    // Created after the chart, so it is stacked above it as the later sibling.
    balloon_ = picture(client, {BalloonAnchor, QSize(195, 66)}, QStringLiteral(":/assets/balloon-left.png"));
    auto* pages = new QTabWidget(client);
    pages->setGeometry(20, 55, 249, 305);
    pages->addTab(new QWidget, QStringLiteral("English System"));
    pages->addTab(new QWidget, QStringLiteral("Metric System"));

    // Ties the window to its size hint: the 715 by 512 client plus the menu bar and the 19 pixel
    // status bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // CustomizeWindowHint drops the default title bar hints, so only those listed apply and there
    // is no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Must come before the centring, which works from size().
    adjustSize();
    if (const QScreen* screen = this->screen())
        setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));

    connect(&calculation_, &QTimer::timeout, this, &BaselineWindow::calculationTick);
    connect(&animation_, &QTimer::timeout, this, &BaselineWindow::animationTick);
    // Kelvaro's own timers.
    calculation_.start(kelvaro::tmCalculateInterval);
    animation_.start(kelvaro::tmAnimationInterval);
}

// bounce_ keeps its place, and the public tick slots can still be called directly.
void BaselineWindow::stopTimers()
{
    calculation_.stop();
    animation_.stop();
}

// Only the wake-up is matched: whatever Kelvaro does in its tick is its own cost.
void BaselineWindow::calculationTick() {}

void BaselineWindow::animationTick()
{
    // Counted from the fixed anchor, not the current position, so the offsets never add up to a
    // drift.
    balloon_->move(BalloonAnchor + QPoint(0, kelvaro::BounceOffsets[bounce_]));
    bounce_ = (bounce_ + 1) % static_cast<int>(kelvaro::BounceOffsets.size());
}

} // namespace bench
