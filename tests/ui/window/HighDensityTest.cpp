// SPDX-License-Identifier: MIT
// Runs at a QT_SCALE_FACTOR of 1.25 to 2 (set by CTest): same layout in
// device-independent pixels, pictures drawn for the screen's scale, the
// balloon tip still on the anchor, the window's title bar on the screen.
#include "tests/support/WindowHarness.h"
#include "ui/window/PictureLabel.h"

#include <QMenuBar>
#include <QScreen>
#include <QtMath>

class HighDensityTest : public QObject
{
    Q_OBJECT

  private slots:
    void layoutAndTipHoldAtTheScreensScale()
    {
        TfrmMain window;
        QVERIFY(showWindow(window));
        const qreal scale = window.devicePixelRatioF();
        QCOMPARE(scale, qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
        QCOMPARE(window.width(), 715);
        QCOMPARE(window.height(), control<QMenuBar>(window, "MainMenu1")->height() + 531);

        const std::tuple<const char*, const char*, QSize> pictures[] = {
            {"imgTable", "chart", {400, 333}},
            {"imgBaloonLeft", "balloon-left", {195, 66}},
            {"imgBaloonRight", "balloon-right", {195, 66}},
            {"Image1", "heading-enter-your-data", {174, 31}},
            {"Image2", "heading-manage-your-weight", {225, 31}},
            {"Image3", "heading-view-bmi-graph", {177, 31}}};
        for (const auto& [name, file, size] : pictures) {
            // Its own picture at the screen's scale (which file that is, pictureForScale says).
            const QPixmap pixmap = control<QLabel>(window, name)->pixmap();
            const QPixmap expected = PictureLabel::forScale(
                QStringLiteral(":/assets/%1.png").arg(QLatin1String(file)), size, scale);
            QCOMPARE(pixmap.devicePixelRatio(), scale);
            QCOMPARE(pixmap.size(), expected.size());
            QVERIFY2(pixmap.toImage() == expected.toImage(), name);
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
        const QImage tip = control<QLabel>(window, "imgBaloonLeft")->pixmap().toImage();
        QVERIFY(qAlpha(tip.pixel(qFloor(1.5 * scale), 0)) > 128 ||
                qAlpha(tip.pixel(qFloor(2 * scale), 1)) > 128);
    }

    // The offscreen screen (800 x 600 device pixels) is smaller than the
    // window at these scales: the window's top-left corner stays on it.
    void largerWindowKeepsItsTopLeftOnTheScreen()
    {
        TfrmMain window;
        QVERIFY(showWindow(window));
        const QRect available = window.screen()->availableGeometry();
        QVERIFY(window.width() > available.width() || window.height() > available.height());
        QVERIFY2(available.contains(window.frameGeometry().topLeft()),
                 qPrintable(QStringLiteral("window at (%1, %2), screen from (%3, %4)")
                                .arg(window.frameGeometry().x())
                                .arg(window.frameGeometry().y())
                                .arg(available.x())
                                .arg(available.y())));
    }

    // Any scale gets a picture of exactly its device size; the scales the
    // pictures are drawn for get the drawn file itself, not another one resampled.
    void pictureForScale_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("drawnFile"); // empty: resampled
        QTest::newRow("100 %") << 1.0 << "chart.png";
        QTest::newRow("110 %") << 1.1 << "";
        QTest::newRow("125 %") << 1.25 << "chart@1.25x.png";
        QTest::newRow("150 %") << 1.5 << "chart@1.5x.png";
        QTest::newRow("175 %") << 1.75 << "chart@1.75x.png";
        QTest::newRow("200 %") << 2.0 << "chart@2x.png";
        QTest::newRow("300 %") << 3.0 << "";
    }

    void pictureForScale()
    {
        QFETCH(double, scale);
        QFETCH(QString, drawnFile);
        const QPixmap picture =
            PictureLabel::forScale(QStringLiteral(":/assets/chart.png"), {400, 333}, scale);
        QCOMPARE(picture.devicePixelRatio(), scale);
        QCOMPARE(picture.size(), (QSizeF(400, 333) * scale).toSize());
        if (!drawnFile.isEmpty())
            QVERIFY(picture.toImage().convertToFormat(QImage::Format_RGB32) ==
                    QImage(QStringLiteral(":/assets/") + drawnFile).convertToFormat(QImage::Format_RGB32));
    }
};

KELVARO_WINDOW_TEST_MAIN(HighDensityTest)
#include "HighDensityTest.moc"
