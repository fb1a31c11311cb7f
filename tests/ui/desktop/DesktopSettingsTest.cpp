// SPDX-License-Identifier: MIT
#include "tests/support/FakeDesktopSource.h"
#include "tests/support/WindowHarness.h"
#include "ui/look/TahomaFont.h"

#include <QFontDatabase>
#include <QMenuBar>
#include <QScopeGuard>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

bool isFormFont(const QFont& font)
{
    return font.family() == QLatin1String(kelvaro::FormFontFamily) &&
           font.pointSize() == kelvaro::FormFontPointSize;
}

} // namespace

// What the window does with the desktop's settings: its motion setting holds the
// balloon still, and no theme's font replaces the form's. Which setting of
// which desktop asks for less motion is DesktopSettingsHomeTest's.
class DesktopSettingsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TfrmMain> window;

    QLabel* label(const char* name) const { return control<QLabel>(*window, name); }
    QPoint tip() const
    {
        if (!label("imgBaloonLeft")->isHidden())
            return label("imgBaloonLeft")->pos() + QPoint(1, 0);
        return label("imgBaloonRight")->pos() + QPoint(187, 0);
    }
    void showResult()
    {
        tabs()->setCurrentWidget(control<QWidget>(*window, "tsMetric"));
        typeInto(control<QLineEdit>(*window, "edtmAge"), QStringLiteral("30"));
        typeInto(control<QLineEdit>(*window, "edtmWeight"), QStringLiteral("70"));
        typeInto(control<QLineEdit>(*window, "edtmHeight"), QStringLiteral("175"));
        QTRY_VERIFY_WITH_TIMEOUT(!label("imgBaloonLeft")->isHidden(), 3000);
    }
    QTabWidget* tabs() const { return control<QTabWidget>(*window, "pcSystem"); }
    // The heights the balloon's tip takes over this many ticks of its timer.
    QSet<int> heightsOver(int ticks)
    {
        QSet<int> heights;
        for (int i = 0; i < ticks; ++i) {
            window->tmAnimationTimer();
            heights.insert(tip().y());
        }
        return heights;
    }
    static void setAnimations(bool enabled) { FakeDesktopSource().setReducedMotion(!enabled); }

  private slots:
    void init()
    {
        window = std::make_unique<TfrmMain>();
        QVERIFY(showWindow(*window));
    }
    void cleanup()
    {
        window.reset();
        setAnimations(true);
    }

    void balloonHoldsStillWhileTheDesktopAsksForLessMotion()
    {
        showResult();
        QCOMPARE(heightsOver(4), (QSet<int>{209, 210, 211}));

        // Switched while the balloon is shown: it settles on its anchor, level.
        setAnimations(false);
        QCOMPARE(heightsOver(8), QSet<int>{210});
        QCOMPARE(tip().x(), 403);

        setAnimations(true);
        QCOMPARE(heightsOver(4), (QSet<int>{209, 210, 211}));
    }

#ifdef Q_OS_WIN
    // "Show animations in Windows" switched off and on again while the balloon
    // shows: the system parameter, then the broadcast every top-level window
    // gets (sent here to the window: Wine 8 broadcasts nothing).
    void windowsAnimationSettingHoldsTheBalloonStill()
    {
        // Windows reads the value from pvParam, Wine from uiParam: both carry it.
        const auto setAnimations = [this](BOOL shown) {
            const BOOL set = SystemParametersInfoW(SPI_SETCLIENTAREAANIMATION, UINT(shown),
                                                   reinterpret_cast<void*>(INT_PTR(shown)), 0);
            SendMessageW(reinterpret_cast<HWND>(window->winId()), WM_SETTINGCHANGE,
                         SPI_SETCLIENTAREAANIMATION, 0);
            return set;
        };
        showResult();
        QVERIFY(setAnimations(FALSE));
        const auto restore = qScopeGuard([&setAnimations] { setAnimations(TRUE); });
        QTRY_COMPARE(heightsOver(8), QSet<int>{210});
        QVERIFY(setAnimations(TRUE));
        QTRY_COMPARE(heightsOver(4), (QSet<int>{209, 210, 211}));
    }
#endif

    void aWindowOpenedWhileMotionIsReducedStartsStill()
    {
        window.reset();
        setAnimations(false);
        init();
        showResult();
        QCOMPARE(heightsOver(8), QSet<int>{210});
    }

    void formFontStaysWhenAThemeSetsItsOwnLater()
    {
        // qt6ct sets its font once the application runs; here a test sets one as it does.
        const QSize size = window->size();
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
        QCoreApplication::processEvents();
        QVERIFY(isFormFont(QApplication::font()));
        QVERIFY(isFormFont(QApplication::font("QMenu")));
        QVERIFY(isFormFont(window->statusBar()->font()));
        QVERIFY(isFormFont(control<QLabel>(*window, "lblText")->font()));
        QCOMPARE(window->size(), size);
    }

    // Under a platform theme with a large font of its own (the ctest run with qt6ct).
    void formFontIsKeptAgainstThePlatformTheme()
    {
        if (qEnvironmentVariableIsEmpty("KELVARO_EXPECT_THEME_FONT"))
            QSKIP("no platform theme with a font of its own in this run");
        const QFont themeFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        QCOMPARE(themeFont.pointSize(), qEnvironmentVariableIntValue("KELVARO_EXPECT_THEME_FONT"));
        // The theme applies its font once the event loop runs.
        QTest::qWait(200);
        QVERIFY(isFormFont(QApplication::font()));
        for (const char* widgetClass : {"QMenu", "QMenuBar", "QComboBox", "QAbstractItemView", "QStatusBar"})
            QVERIFY2(isFormFont(QApplication::font(widgetClass)), widgetClass);
        QVERIFY(isFormFont(window->menuBar()->font()));
        QCOMPARE(window->size(), QSize(715, 547));
    }
};

KELVARO_WINDOW_TEST_MAIN(DesktopSettingsTest)
#include "DesktopSettingsTest.moc"
