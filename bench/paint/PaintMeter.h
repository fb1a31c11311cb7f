// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QRegion>

class QWidget;

namespace bench {

// Watches every paint event of one window's widgets and collects the painted
// area, in the window's coordinates, united over all widgets.
class PaintMeter : public QObject
{
  public:
    explicit PaintMeter(QWidget* window);
    ~PaintMeter() override;

    // Pixels painted since the last call, each counted once.
    qint64 take();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    QRegion painted_;
};

} // namespace bench
