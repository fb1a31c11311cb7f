// SPDX-License-Identifier: MIT
// Runs at QT_SCALE_FACTOR 2 (set by CTest): same layout in device-independent
// pixels, pictures from their @2x files, the balloon tip still on the anchor.
#include "WindowHarness.h"

#include <QMenuBar>

class HighDensityTest : public QObject
{
    Q_OBJECT

  private slots:
    void layoutAndTipHoldAtScaleTwo()
    {
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.devicePixelRatioF(), 2.0);
        QCOMPARE(window.width(), 715);
        QCOMPARE(window.height(), control<QMenuBar>(window, "MainMenu1")->height() + 531);

        const std::pair<const char*, QSize> pictures[] = {
            {"imgTable", {400, 333}}, {"imgBaloonLeft", {195, 66}}, {"imgBaloonRight", {195, 66}},
            {"Image1", {174, 31}},    {"Image2", {225, 31}},        {"Image3", {177, 31}}};
        for (const auto& [name, size] : pictures) {
            const QPixmap pixmap = control<QLabel>(window, name)->pixmap();
            QCOMPARE(pixmap.devicePixelRatio(), 2.0);
            QCOMPARE(pixmap.size(), size * 2); // drawn at twice the size, not scaled up
            QCOMPARE(control<QLabel>(window, name)->size(), size);
        }

        for (QTimer* timer : window.findChildren<QTimer*>())
            timer->stop();
        control<QTabWidget>(window, "pcSystem")->setCurrentIndex(1);
        typeInto(control<QLineEdit>(window, "edtmAge"), "30");
        typeInto(control<QLineEdit>(window, "edtmWeight"), "70");
        typeInto(control<QLineEdit>(window, "edtmHeight"), "175");
        window.tmCalculateTimer();
        window.tmAnimationTimer();
        QCOMPARE(control<QLabel>(window, "imgBaloonLeft")->pos() + QPoint(1, 0), QPoint(403, 210));

        // The tip pixel of the picture as drawn: opaque outline at the picture's (1, 0).
        const QImage drawn = control<QLabel>(window, "imgBaloonLeft")->pixmap().toImage();
        QVERIFY(qAlpha(drawn.pixel(2, 0)) > 128 || qAlpha(drawn.pixel(3, 1)) > 128);
    }
};

QTEST_MAIN(HighDensityTest)
#include "HighDensityTest.moc"
