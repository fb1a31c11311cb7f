// SPDX-License-Identifier: MIT
// Draws the README's picture of the window: the real form, set up as main()
// sets it up, with a result in its balloon, light and dark side by side.
// Qt's offscreen platform and no session bus keep the desktop of whoever runs
// it out of the picture; the balloon is held still so that it stays put.
//
//   kelvaro_screenshot OUTPUT.png
#include "ui/ApplicationSetUp.h"
#include "ui/desktop/DesktopSettings.h"
#include "ui/look/DesktopScheme.h"
#include "ui/window/ufrmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <cstdio>

namespace {

// Between the two windows, so that each keeps its own edge.
constexpr int Gap = 16;

// The name this program reports the desktop's settings under.
const QString Source = QStringLiteral("screenshot");

template <typename T> T* Control(const QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// The window as it settles with a result for 35 years, 150 lbs and 5' 6'' on
// the page it opens with, or a null image when it never settles.
QImage Shoot(kelvaro::ColourScheme scheme)
{
    // Said as a desktop's source would say it: no desktop is asked.
    DesktopSettings::instance().report(Source, {scheme == kelvaro::ColourScheme::Dark
                                                    ? DesktopSettings::ColorScheme::Dark
                                                    : DesktopSettings::ColorScheme::Light,
                                                {},
                                                {}});
    if (!QTest::qWaitFor([scheme] { return DesktopScheme::instance().scheme() == scheme; }))
        return {};
    TfrmMain window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    Control<QLineEdit>(window, "edteAge")->setText(QStringLiteral("35"));
    Control<QLineEdit>(window, "edteWeight")->setText(QStringLiteral("150"));
    for (const auto& [list, item] : {std::pair("cbHeightFeet", "5'"), std::pair("cbHeightInches", "6''")}) {
        auto* box = Control<QComboBox>(window, list);
        box->setCurrentIndex(box->findText(QString::fromLatin1(item)));
    }
    window.tmCalculateTimer();
    window.tmAnimationTimer();
    if (!QTest::qWaitFor([&window] { return Control<QLabel>(window, "lblText")->isVisible(); }))
        return {};
    // Settled when two grabs a tick apart agree.
    QImage before;
    for (int attempt = 0; attempt < 50; ++attempt) {
        QTest::qWait(100);
        const QImage now = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        if (now == before)
            return now;
        before = now;
    }
    return {};
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    for (const char* variable :
         {"QT_SCALE_FACTOR", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_FONT_DPI"})
        qunsetenv(variable);
    QApplication application(argc, argv);
    kelvaro::SetUpApplication();
    DesktopSettings::instance().report(Source, {{}, {}, DesktopSettings::MotionPreference::ReducedMotion});

    const QImage light = Shoot(kelvaro::ColourScheme::Light);
    const QImage dark = Shoot(kelvaro::ColourScheme::Dark);
    if (light.isNull() || dark.isNull()) {
        std::fprintf(stderr, "the window did not settle with its result\n");
        return 1;
    }
    QImage picture(light.width() + Gap + dark.width(), std::max(light.height(), dark.height()),
                   QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawImage(0, 0, light);
    painter.drawImage(light.width() + Gap, 0, dark);
    painter.end();
    if (!picture.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
