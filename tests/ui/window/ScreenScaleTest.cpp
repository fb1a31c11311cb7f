// SPDX-License-Identifier: MIT
// Two screens of scale 1 and 2 side by side (two-screens.json, set by CTest):
// the window's pictures follow it from one to the other and back.
#include "tests/support/WindowHarness.h"
#include "ui/window/PictureLabel.h"

#include <QGuiApplication>
#include <QScreen>

class ScreenScaleTest : public QObject
{
    Q_OBJECT

  private slots:
    void picturesFollowTheWindowToAScreenOfAnotherScale()
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        TfrmMain window;
        QVERIFY(showWindow(window));
        QCOMPARE(window.screen(), screens[0]);

        for (QScreen* screen : {screens[1], screens[0]}) {
            window.move(screen->geometry().topLeft() + QPoint(20, 20));
            QTRY_COMPARE(window.screen(), screen);
            const qreal scale = screen->devicePixelRatio();
            if (!qFuzzyCompare(window.devicePixelRatioF(), scale))
                QSKIP("this Qt's offscreen platform keeps the window's scale on a screen of another scale "
                      "(Qt 6.8 does); tests/wayland/check-wayland-window covers it under weston");
            int pictures = 0;
            for (QLabel* label : window.findChildren<QLabel*>()) {
                const QString path = label->property("picture").toString();
                if (path.isEmpty())
                    continue;
                ++pictures;
                // Taken again for the new scale (which file that is, HighDensityTest says).
                const QPixmap picture = label->pixmap();
                QCOMPARE(picture.devicePixelRatio(), scale);
                QVERIFY2(picture.toImage() == PictureLabel::forScale(path, label->size(), scale).toImage(),
                         qPrintable(QStringLiteral("%1 at %2x").arg(label->objectName()).arg(scale)));
            }
            QVERIFY(pictures > 0);
        }
    }
};

KELVARO_WINDOW_TEST_MAIN(ScreenScaleTest)
#include "ScreenScaleTest.moc"
