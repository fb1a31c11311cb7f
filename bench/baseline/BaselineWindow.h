// SPDX-License-Identifier: MIT
// The yardstick: a bare Qt Widgets window of Kelvaro's shape. Same client size,
// flags, font, menu, status bar, page control, chart and one translucent
// balloon picture bobbing over the chart on the balloon's timer, next to an idle
// timer of the recalculation's interval. Nothing else, so what Kelvaro costs beyond it is its own.
#pragma once

#include <QMainWindow>
#include <QTimer>

class QLabel;

namespace bench {

class BaselineWindow : public QMainWindow
{
    Q_OBJECT

  public:
    // Where Kelvaro puts the balloon for 30 years, 70 kg, 175 cm.
    static constexpr QPoint BalloonAnchor{402, 210};

    explicit BaselineWindow(QWidget* parent = nullptr);

    const QLabel* balloon() const { return balloon_; }
    void stopTimers();

  public slots:
    void calculationTick();
    void animationTick();

  private:
    QLabel* balloon_ = nullptr;
    QTimer calculation_;
    QTimer animation_;
    int bounce_ = 0;
};

} // namespace bench
