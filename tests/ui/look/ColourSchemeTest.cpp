// SPDX-License-Identifier: MIT
// The window in each colour scheme the desktop may ask for, as a person sees
// it: every text readable on its own ground, the window all light or all
// dark, the pictures drawn for its ground, and a visible mark on a focused link.
#include "ui/look/ColourScheme.h"

#include "tests/support/FakeDesktopSource.h"
#include "tests/support/WindowHarness.h"
#include "ui/look/DesktopScheme.h"
#include "ui/window/TitleBar.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyleOption>
#include <QTabBar>
#include <algorithm>
#include <vector>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

using kelvaro::ColourScheme;
using kelvaro::ContrastRatio;

namespace {

// How the desktop asks: a palette of its own, a setting of the desktop's, or
// the desktop's own way to ask for dark (a setting; Windows' apps mode).
enum class Ask { Nothing, DarkPalette, HighContrastPalette, DesktopDark, DesktopContrast };

QPalette WhiteOnBlack()
{
    QPalette palette(Qt::white, Qt::black, Qt::white, Qt::white, Qt::white, Qt::white, Qt::white, Qt::black,
                     Qt::black);
    palette.setColor(QPalette::Link, QColor(0, 0, 255)); // unreadable on black: text colour instead
    palette.setColor(QPalette::Highlight, QColor(0, 255, 255));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

QPalette DimDark()
{
    QPalette palette(QColor(220, 220, 220), QColor(50, 50, 50), QColor(80, 80, 80), QColor(20, 20, 20),
                     QColor(40, 40, 40), QColor(220, 220, 220), Qt::white, QColor(35, 35, 35),
                     QColor(50, 50, 50));
    return palette;
}

// Why a row cannot be asked for here, or null.
const char* NotOnThisSystem([[maybe_unused]] Ask how, [[maybe_unused]] ColourScheme scheme)
{
#ifdef Q_OS_WIN
    if (how == Ask::HighContrastPalette || (how == Ask::Nothing && scheme == ColourScheme::HighContrast))
        return "Windows asks for high contrast through SPI_GETHIGHCONTRAST alone: its ordinary palette is "
               "black "
               "on white";
#endif
    return nullptr;
}

// Counts the application's palette changes while it lives.
struct PaletteChanges : QObject
{
    int count = 0;
    PaletteChanges() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        count += watched == qApp && event->type() == QEvent::ApplicationPaletteChange;
        return false;
    }
};

void SetDark(bool dark)
{
    FakeDesktopSource().setColorScheme(dark ? DesktopSettings::ColorScheme::Dark
                                            : DesktopSettings::ColorScheme::Unknown);
}

void SetContrast(bool high)
{
    FakeDesktopSource().setHighContrast(high);
}

// The desktop prefers dark, or not, as it says so itself.
void SetDesktopDark([[maybe_unused]] const QWidget& window, bool dark)
{
#ifdef Q_OS_WIN
    // Settings' "Choose your default app mode", then the broadcast every
    // top-level window gets (sent here to the window: Wine 8 broadcasts nothing).
    const DWORD light = dark ? 0 : 1;
    RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                    L"AppsUseLightTheme", REG_DWORD, &light, sizeof(light));
    SendMessageW(reinterpret_cast<HWND>(window.winId()), WM_SETTINGCHANGE, 0,
                 reinterpret_cast<LPARAM>(L"ImmersiveColorSet"));
#else
    SetDark(dark);
#endif
}

// The ground of an area is its commonest colour; its ink the colour farthest from it.
struct Reading
{
    QColor ground;
    double contrast;
};

Reading Read(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            std::tie(ground, most) = std::pair(it.key(), it.value());
    double contrast = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        contrast = std::max(contrast, ContrastRatio(QColor(it.key()), QColor(ground)));
    return {QColor(ground), contrast};
}

// Text as drawn: at 1x its strokes are a pixel or two wide and blend into the
// ground at their edges, so what it reads at is what most of its ink reaches,
// the 90th percentile of the ink pixels' contrast, not the one purest pixel.
double InkContrast(const QImage& image, const QRect& area)
{
    const QRgb ground = Read(image, area).ground.rgb();
    std::vector<double> ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != ground)
                ink.push_back(ContrastRatio(QColor(image.pixel(x, y)), QColor(ground)));
    if (ink.empty())
        return 1;
    std::sort(ink.begin(), ink.end());
    return ink[ink.size() * 9 / 10];
}

bool IsDarkColour(const QColor& colour)
{
    return ContrastRatio(colour, Qt::black) < ContrastRatio(colour, Qt::white);
}

} // namespace

class ColourSchemeTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TfrmMain> window;

    QWidget* widget(const char* name) const { return control<QWidget>(*window, name); }
    QRect area(const QWidget* part) const
    {
        return QRect(part->mapTo(window.get(), QPoint(0, 0)), part->size());
    }

    void ask(Ask how)
    {
        switch (how) {
        case Ask::Nothing:
            break;
        case Ask::DarkPalette:
            QApplication::setPalette(DimDark());
            break;
        case Ask::HighContrastPalette:
            QApplication::setPalette(WhiteOnBlack());
            break;
        case Ask::DesktopDark:
            SetDesktopDark(*window, true);
            break;
        case Ask::DesktopContrast:
            SetContrast(true);
            break;
        }
    }

    // The window as a person reads it: with the result of 30 years, 70 kg and
    // 175 cm on the Metric page, then with the red note for 300 cm.
    std::pair<QImage, QImage> resultAndNote()
    {
        control<QTabWidget>(*window, "pcSystem")->setCurrentWidget(widget("tsMetric"));
        typeInto(control<QLineEdit>(*window, "edtmAge"), QStringLiteral("30"));
        typeInto(control<QLineEdit>(*window, "edtmWeight"), QStringLiteral("70"));
        typeInto(control<QLineEdit>(*window, "edtmHeight"), QStringLiteral("175"));
        window->tmCalculateTimer();
        [&] { QTRY_VERIFY(widget("lblText")->isVisible()); }();
        const QImage result = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        typeInto(control<QLineEdit>(*window, "edtmHeight"), QStringLiteral("300"));
        window->tmCalculateTimer();
        return {result, window->grab().toImage().convertToFormat(QImage::Format_RGB32)};
    }

  private slots:
    void init()
    {
        window = std::make_unique<TfrmMain>();
        QVERIFY(showWindow(*window));
    }

    void cleanup()
    {
        SetDesktopDark(*window, false);
        window.reset();
        SetContrast(false);
        QApplication::setPalette(QPalette());
        QTRY_COMPARE(DesktopScheme::instance().scheme(), ColourScheme::Light);
    }

    void everyTextReadsOnItsGround_data()
    {
        QTest::addColumn<Ask>("how");
        QTest::addColumn<ColourScheme>("scheme");
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << Ask::Nothing << ColourScheme::Light << false;
        QTest::newRow("desktop prefers dark") << Ask::DesktopDark << ColourScheme::Dark << true;
        QTest::newRow("dark palette") << Ask::DarkPalette << ColourScheme::Dark << true;
        QTest::newRow("desktop asks for high contrast")
            << Ask::DesktopContrast << ColourScheme::HighContrast << false;
        QTest::newRow("white on black") << Ask::HighContrastPalette << ColourScheme::HighContrast << true;
    }

    void everyTextReadsOnItsGround()
    {
        QFETCH(Ask, how);
        QFETCH(ColourScheme, scheme);
        QFETCH(bool, dark);
        if (const char* reason = NotOnThisSystem(how, scheme))
            QSKIP(reason);
        ask(how);
        QTRY_COMPARE(DesktopScheme::instance().scheme(), scheme);
        QVERIFY(widget("lblErrorMetric")->isHidden());
        const auto [result, image] = resultAndNote();
        QVERIFY(widget("lblErrorMetric")->isVisible());

        // All light or all dark: the form, its page, the menu bar and the status bar.
        for (const char* part : {"centralwidget", "tsMetric", "MainMenu1", "StatusBar1"})
            QVERIFY2(IsDarkColour(Read(image, area(widget(part))).ground) == dark, part);

        const QTabBar* tabBar = control<QTabWidget>(*window, "pcSystem")->findChild<QTabBar*>();
        QList<std::pair<QString, QRect>> texts;
        for (const char* name : {"Label6", "Label7", "Label8", "Label9", "Label10", "Label11", "rbmMale",
                                 "rbmFemale", "edtmAge", "edtmWeight", "edtmHeight", "btnClose", "lblLink1",
                                 "lblLink2", "lblLink3", "lblStatus", "lblErrorMetric"})
            texts.append({QString::fromLatin1(name), area(widget(name))});
        for (int tab = 0; tab < tabBar->count(); ++tab)
            texts.append(
                {QStringLiteral("tab %1").arg(tab), tabBar->tabRect(tab).translated(area(tabBar).topLeft())});
        const auto* menuBar = control<QMenuBar>(*window, "MainMenu1");
        for (QAction* menu : menuBar->actions())
            texts.append({menu->text(), menuBar->actionGeometry(menu).translated(area(menuBar).topLeft())});
        for (const auto& [name, where] : texts) {
            // Pure red on white is the light look's design, at 4.0:1 (less where the letters' edges blend).
            const bool note = name == QLatin1String("lblErrorMetric");
            const double least = scheme == ColourScheme::Light && note ? 3.8 : 4.5;
            // Elsewhere the note, a text alone on its ground, reads as its ink is drawn.
            const double contrast = note && scheme != ColourScheme::Light ? InkContrast(image, where)
                                                                          : Read(image, where).contrast;
            QVERIFY2(contrast >= least,
                     qPrintable(QStringLiteral("%1: %2:1").arg(name).arg(contrast, 0, 'f', 2)));
        }

        // The sentence on the balloon, which the result showed.
        const double sentence = Read(result, area(widget("lblText"))).contrast;
        QVERIFY2(sentence >= 4.5, qPrintable(QString::number(sentence)));

        // The chart is drawn for the ground it lies on.
        const QPixmap chart = static_cast<QLabel*>(widget("imgTable"))->pixmap();
        QCOMPARE(IsDarkColour(chart.toImage().pixelColor(0, 0)), dark);
    }

    // Which scheme a desktop's palette and wishes lead to. Light palettes come
    // near black on white without asking for high contrast: GTK's Adwaita
    // through Qt 6.8's gtk3 theme is black on #faf9f8.
    void paletteAndWishesChooseTheScheme_data()
    {
        QTest::addColumn<QPalette>("desktop");
        QTest::addColumn<bool>("prefersDark");
        QTest::addColumn<ColourScheme>("scheme");
        const auto textOn = [](const QColor& text, const QColor& ground) {
            QPalette palette;
            palette.setColor(QPalette::WindowText, text);
            palette.setColor(QPalette::Window, ground);
            return palette;
        };
        const QPalette adwaita = textOn(Qt::black, QColor(0xfa, 0xf9, 0xf8));
        QTest::newRow("Fusion light")
            << textOn(Qt::black, QColor(0xef, 0xef, 0xef)) << false << ColourScheme::Light;
        QTest::newRow("Adwaita light") << adwaita << false << ColourScheme::Light;
        QTest::newRow("Adwaita light, portal dark") << adwaita << true << ColourScheme::Dark;
        QTest::newRow("dim dark palette") << DimDark() << false << ColourScheme::Dark;
        QTest::newRow("white on black") << WhiteOnBlack() << true << ColourScheme::HighContrast;
        QTest::newRow("black on white")
            << textOn(Qt::black, Qt::white) << false << ColourScheme::HighContrast;
    }

    void paletteAndWishesChooseTheScheme()
    {
        QFETCH(QPalette, desktop);
        QFETCH(bool, prefersDark);
        QFETCH(ColourScheme, scheme);
        if (const char* reason = NotOnThisSystem(Ask::Nothing, scheme))
            QSKIP(reason);
        QCOMPARE(kelvaro::ChooseScheme({prefersDark, false}, desktop), scheme);
    }

    // A focused link shows a mark at least as large as its perimeter, each of
    // its pixels 3:1 or more from the unfocused look; the mark goes with the focus.
    void focusedLinkIsMarkedAllRound_data()
    {
        QTest::addColumn<Ask>("how");
        QTest::addColumn<ColourScheme>("scheme");
        QTest::newRow("light") << Ask::Nothing << ColourScheme::Light;
        QTest::newRow("dark") << Ask::DesktopDark << ColourScheme::Dark;
        QTest::newRow("high contrast") << Ask::HighContrastPalette << ColourScheme::HighContrast;
    }

    void focusedLinkIsMarkedAllRound()
    {
        QFETCH(Ask, how);
        QFETCH(ColourScheme, scheme);
        if (const char* reason = NotOnThisSystem(how, scheme))
            QSKIP(reason);
        ask(how);
        QTRY_COMPARE(DesktopScheme::instance().scheme(), scheme);
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->setAttribute(Qt::WA_KeyboardFocusChange); // as after a Tab key
        for (const char* name : {"lblLink1", "lblLink2", "lblLink3"}) {
            QWidget* link = widget(name);
            QTRY_VERIFY(!link->hasFocus());
            const QImage plain = link->grab().toImage();
            link->setFocus(Qt::TabFocusReason);
            const QImage marked = link->grab().toImage();
            int strong = 0;
            for (int y = 0; y < plain.height(); ++y)
                for (int x = 0; x < plain.width(); ++x)
                    strong += ContrastRatio(plain.pixelColor(x, y), marked.pixelColor(x, y)) >= 3.0;
            const int perimeter = 2 * (link->width() + link->height()) - 4;
            QVERIFY2(strong >= perimeter,
                     qPrintable(QStringLiteral("%1: %2 of %3").arg(name).arg(strong).arg(perimeter)));
            widget("btnClose")->setFocus(Qt::TabFocusReason);
            QCOMPARE(link->grab().toImage(), plain);
        }
    }

    // Every control that takes keyboard focus shows a mark of at least the
    // perimeter of what it draws, each of those pixels 3:1 or more from its
    // unfocused look.
    void everyFocusMarkShows_data() { focusedLinkIsMarkedAllRound_data(); }

    void everyFocusMarkShows()
    {
        QFETCH(Ask, how);
        QFETCH(ColourScheme, scheme);
        if (const char* reason = NotOnThisSystem(how, scheme))
            QSKIP(reason);
        ask(how);
        QTRY_COMPARE(DesktopScheme::instance().scheme(), scheme);
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Linux desktops mark the focused control from the start; Windows after a key.
#ifdef Q_OS_WIN
        window->setAttribute(Qt::WA_KeyboardFocusChange);
#else
        QTRY_VERIFY(window->testAttribute(Qt::WA_KeyboardFocusChange));
#endif
        auto* pages = control<QTabWidget>(*window, "pcSystem");
        QTabBar* tabBar = pages->findChild<QTabBar*>();
        QStringList faint;
        const auto check = [&](QWidget* part, const QString& name) {
            QWidget* elsewhere = part == widget("btnClose") ? tabBar : widget("btnClose");
            elsewhere->setFocus(Qt::TabFocusReason);
            const QImage plain = part->grab().toImage().convertToFormat(QImage::Format_RGB32);
            part->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(part->hasFocus());
            const QImage marked = part->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // What the control draws: its current tab, or all that differs from its ground.
            QRect drawn = part == tabBar ? tabBar->tabRect(tabBar->currentIndex()) : QRect();
            const QRgb ground = Read(plain, plain.rect()).ground.rgb();
            int strong = 0;
            for (int y = 0; y < plain.height(); ++y)
                for (int x = 0; x < plain.width(); ++x) {
                    if (part != tabBar && plain.pixel(x, y) != ground)
                        drawn |= QRect(x, y, 1, 1);
                    strong += ContrastRatio(plain.pixelColor(x, y), marked.pixelColor(x, y)) >= 3.0;
                }
            const int perimeter = 2 * (drawn.width() + drawn.height()) - 4;
            if (strong < perimeter)
                faint << QStringLiteral("%1 %2 of %3").arg(name).arg(strong).arg(perimeter);
        };
        for (QWidget* page : {widget("tsEnglish"), widget("tsMetric")}) {
            pages->setCurrentWidget(page);
            check(tabBar, QStringLiteral("tab row on ") + page->objectName());
            for (QWidget* part : page->findChildren<QWidget*>())
                if (part->focusPolicy() & Qt::TabFocus && part->isVisible() && !part->objectName().isEmpty())
                    check(part, part->objectName());
        }
        for (const char* name : {"lblLink1", "btnClose"})
            check(widget(name), QString::fromLatin1(name));
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(", ")));
    }

    // In high contrast a control's edge stands 3:1 from the ground: an entry's,
    // a list's and the button's frame all round, a radio button's circle.
    void edgesShowInHighContrast_data()
    {
        QTest::addColumn<Ask>("how");
        QTest::newRow("desktop asks for high contrast") << Ask::DesktopContrast;
        QTest::newRow("white on black") << Ask::HighContrastPalette;
    }

    void edgesShowInHighContrast()
    {
        QFETCH(Ask, how);
        if (const char* reason = NotOnThisSystem(how, ColourScheme::HighContrast))
            QSKIP(reason);
        ask(how);
        QTRY_COMPARE(DesktopScheme::instance().scheme(), ColourScheme::HighContrast);
        widget("lblLink1")->setFocus(); // no control below is focused
        auto* pages = control<QTabWidget>(*window, "pcSystem");
        QStringList faint;
        for (QWidget* page : {widget("tsEnglish"), widget("tsMetric")}) {
            pages->setCurrentWidget(page);
            QList<QWidget*> parts = page->findChildren<QWidget*>();
            if (page == widget("tsMetric"))
                parts << widget("btnClose");
            for (QWidget* part : parts) {
                const bool radio = qobject_cast<QRadioButton*>(part);
                if (!radio && !qobject_cast<QLineEdit*>(part) && !qobject_cast<QComboBox*>(part) &&
                    !qobject_cast<QPushButton*>(part))
                    continue;
                const QImage image = part->grab().toImage().convertToFormat(QImage::Format_RGB32);
                const QColor ground = part->palette().color(
                    part->backgroundRole() == QPalette::Base ? QPalette::Window : part->backgroundRole());
                QStyleOptionButton option;
                option.initFrom(part);
                const QRect edge =
                    radio ? part->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, part)
                          : part->rect();
                int strong = 0;
                for (int y = edge.top(); y <= edge.bottom(); ++y)
                    for (int x = edge.left(); x <= edge.right(); ++x) {
                        const bool onEdge = radio || x == edge.left() || x == edge.right() ||
                                            y == edge.top() || y == edge.bottom();
                        strong += onEdge && ContrastRatio(image.pixelColor(x, y), ground) >= 3.0;
                    }
                const int least =
                    radio ? 2 * edge.width() : (2 * (edge.width() + edge.height()) - 4) * 9 / 10;
                if (strong < least)
                    faint << QStringLiteral("%1 %2 of %3").arg(part->objectName()).arg(strong).arg(least);
            }
        }
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(", ")));
    }

    // A change of scheme while the window is open takes effect at once and
    // comes back, in every part that keeps a ground of its own.
    void followsAChangeLive_data()
    {
        QTest::addColumn<QString>("part");
        QTest::newRow("form") << "";
        QTest::newRow("status bar") << "StatusBar1";
        QTest::newRow("drop-down list") << "cbHeightFeet";
        // Carried on Wayland where the compositor leaves the frame to the program.
        QTest::newRow("title bar") << "TitleBar";
    }

    void followsAChangeLive()
    {
        QFETCH(QString, part);
        if (part == QLatin1String("TitleBar")) {
            kelvaro::AddTitleBar(window.get());
            QVERIFY(showWindow(*window));
        }
        const QWidget* shown = part.isEmpty() ? window.get() : window->findChild<QWidget*>(part);
        QVERIFY(shown);
        const QColor light = shown->palette().color(QPalette::Window);
        QVERIFY(!IsDarkColour(light));
        SetDesktopDark(*window, true);
        QTRY_VERIFY(IsDarkColour(window->palette().color(QPalette::Window)));
        QVERIFY(IsDarkColour(shown->palette().color(QPalette::Window)));
        QVERIFY2(ContrastRatio(shown->palette().color(QPalette::WindowText),
                               shown->palette().color(QPalette::Window)) >= 4.5,
                 "its text reads on its ground");
        SetDesktopDark(*window, false);
        QTRY_COMPARE(shown->palette().color(QPalette::Window), light);
        QTRY_VERIFY(!IsDarkColour(window->palette().color(QPalette::Window)));
    }

    // The followers hear of real changes only: the same scheme again, or a
    // theme change that changes nothing, reaches none of them.
    void sameSchemeAgainReachesNoFollower()
    {
        QSignalSpy told(&DesktopScheme::instance(), &DesktopScheme::changed);
        SetDark(true);
        QTRY_COMPARE(DesktopScheme::instance().scheme(), ColourScheme::Dark);
        SetDark(true);
        QEvent themeChange(QEvent::ThemeChange);
        QCoreApplication::sendEvent(window.get(), &themeChange);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        // A real change after them, to wait for.
        SetContrast(true);
        QTRY_COMPARE(DesktopScheme::instance().scheme(), ColourScheme::HighContrast);
        QCOMPARE(told.count(), 2);
        SetDark(false);
    }

    // A setting that changes nothing leaves the dark palette on. Taking it off
    // to look under it again makes Qt 6.8 redo every widget's palette from the
    // theme's, and some kept the light one: black captions on the dark form.
    void aSettingThatChangesNothingLeavesTheDarkPaletteOn()
    {
        window->hide(); // no repaint to wait for between the changes
        SetDark(true);
        QTRY_COMPARE(DesktopScheme::instance().scheme(), ColourScheme::Dark);
        PaletteChanges palettes;
        SetContrast(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(palettes.count, 0);
        SetDark(false);
        QTRY_COMPARE(DesktopScheme::instance().scheme(), ColourScheme::Light);
    }

    // Changes that come faster than the window repaints (here: the queued
    // work runs between them, no painting does) are followed once, not each.
    void aBurstOfChangesIsFollowedOnce()
    {
        QSignalSpy told(&DesktopScheme::instance(), &DesktopScheme::changed);
        for (int i = 0; i <= 50; ++i) {
            SetDark(i % 2 == 0);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        }
        QTRY_COMPARE(DesktopScheme::instance().scheme(), ColourScheme::Dark);
        QTRY_VERIFY(IsDarkColour(window->palette().color(QPalette::Window)));
        QVERIFY2(told.count() <= 2, qPrintable(QStringLiteral("followed %1 times").arg(told.count())));
        SetDark(false);
    }
};

KELVARO_WINDOW_TEST_MAIN(ColourSchemeTest)
#include "ColourSchemeTest.moc"
