// SPDX-License-Identifier: MIT
// Area repainted per balloon tick, Kelvaro against the baseline window, both
// driven by direct calls with their timers stopped. Prints one line:
//   <Kelvaro mean px> <baseline mean px> <balloon px>
// Arguments for profiling: the number of ticks (400), then "kelvaro" or
// "baseline" to drive only that window and print only its figure. Two
// profiles with different tick counts give the cost of one tick.
#include "bench/baseline/BaselineFont.h"
#include "bench/baseline/BaselineWindow.h"
#include "bench/paint/PaintMeter.h"
#include "tests/support/WindowHarness.h"
#include "ui/ApplicationSetUp.h"
#include "ui/window/ufrmMain.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int WarmUpTicks = 8;
int Ticks = 400;

// Lets the window's posted update requests run, and with them its paint events.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

double meanAreaPerTick(QWidget& window, const std::function<void()>& tick)
{
    bench::PaintMeter meter(&window);
    for (int i = 0; i < WarmUpTicks; ++i) {
        tick();
        settle();
    }
    meter.take();
    qint64 total = 0;
    for (int i = 0; i < Ticks; ++i) {
        tick();
        settle();
        total += meter.take();
    }
    return double(total) / Ticks;
}

double kelvaroWindow()
{
    TfrmMain window;
    for (QTimer* timer : window.findChildren<QTimer*>())
        timer->stop();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("Kelvaro's window was never exposed");
    control<QTabWidget>(window, "pcSystem")->setCurrentIndex(1);
    control<QLineEdit>(window, "edtmAge")->setText(QStringLiteral("30"));
    control<QLineEdit>(window, "edtmWeight")->setText(QStringLiteral("70"));
    control<QLineEdit>(window, "edtmHeight")->setText(QStringLiteral("175"));
    window.tmCalculateTimer();
    if (!window.state().FShowResult)
        qFatal("Kelvaro found no result in 30 years, 70 kg, 175 cm");
    return meanAreaPerTick(window, [&window] { window.tmAnimationTimer(); });
}

double baselineWindow(QSize* balloon)
{
    bench::BaselineWindow window;
    window.stopTimers();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the baseline window was never exposed");
    // One pixel of bounce: the balloon and the row it uncovers.
    *balloon = window.balloon()->size() + QSize(0, 1);
    return meanAreaPerTick(window, [&window] { window.animationTick(); });
}

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc > 1)
        Ticks = std::max(1, QByteArray(argv[1]).toInt());
    kelvaro::SetUpApplication();
    bench::RegisterTahoma();

    const QByteArray only = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    if (only == "kelvaro") {
        std::printf("%.1f\n", kelvaroWindow());
        return 0;
    }
    QSize balloon;
    if (only == "baseline") {
        std::printf("%.1f\n", baselineWindow(&balloon));
        return 0;
    }
    const double kelvaroArea = kelvaroWindow();
    const double baselineArea = baselineWindow(&balloon);
    std::printf("%.1f %.1f %d\n", kelvaroArea, baselineArea, balloon.width() * balloon.height());
    return 0;
}
