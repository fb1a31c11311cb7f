// SPDX-License-Identifier: MIT
// The window as a window manager frames it (openbox, on screens from
// with-openbox): the frame, title bar included, starts on the screen, and lies
// all on it where it fits.
#include "tests/support/WindowHarness.h"

#include <QScreen>

class FrameOnScreenTest : public QObject
{
    Q_OBJECT

  private slots:
    void frameStartsOnTheScreen()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a window manager's frame: run on X11 inside with-openbox");
        TfrmMain window;
        QVERIFY(showWindow(window));
        // The frame comes with the window manager's answer.
        QTRY_VERIFY(window.frameGeometry().top() < window.geometry().top());
        const QRect available = window.screen()->availableGeometry();
        const auto where = [&] {
            const QRect frame = window.frameGeometry();
            return QStringLiteral("frame %1x%2 at (%3, %4) on %5x%6 at (%7, %8)")
                .arg(frame.width())
                .arg(frame.height())
                .arg(frame.x())
                .arg(frame.y())
                .arg(available.width())
                .arg(available.height())
                .arg(available.x())
                .arg(available.y());
        };
        QTRY_VERIFY2(available.contains(window.frameGeometry().topLeft()), qPrintable(where()));
        if (window.frameGeometry().height() <= available.height() &&
            window.frameGeometry().width() <= available.width())
            QVERIFY2(available.contains(window.frameGeometry()), qPrintable(where()));
    }
};

KELVARO_WINDOW_TEST_MAIN(FrameOnScreenTest)
#include "FrameOnScreenTest.moc"
