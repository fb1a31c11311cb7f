// SPDX-License-Identifier: MIT
#include "ui/look/DesktopScheme.h"

#include "ui/desktop/DesktopSettings.h"
#include "ui/look/FormFontLock.h"
#include "ui/look/FormStyle.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

using kelvaro::ColourScheme;

namespace {

kelvaro::SchemeHints DesktopHints()
{
    const DesktopSettings& settings = DesktopSettings::instance();
    return {settings.colorScheme() == DesktopSettings::ColorScheme::Dark,
            settings.contrastPreference() == DesktopSettings::ContrastPreference::HighContrast};
}

// windowsvista draws tabs, pages and buttons natively, light whatever the
// palette: on Windows the dark window is drawn by Fusion, which follows it.
void DrawWithTheSchemesStyle([[maybe_unused]] ColourScheme scheme)
{
#ifdef Q_OS_WIN
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    if (style == nullptr)
        return;
    static const QString platform = style->baseStyle()->name();
    const QString wanted = scheme == ColourScheme::Dark ? QStringLiteral("fusion") : platform;
    if (style->baseStyle()->name().compare(wanted, Qt::CaseInsensitive) == 0)
        return;
    QApplication::setStyle(new FormStyle(wanted));
    // A new style gives menus and lists the platform's fonts again.
    kelvaro::LockFormFont();
#endif
}

// Whether the palette has the colours of every role set in the other: Qt
// fills the roles left unset from the theme, anew at each theme change.
bool SetAsIn(const QPalette& palette, const QPalette& set)
{
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            if (set.isBrushSet(g, r) && palette.brush(g, r) != set.brush(g, r))
                return false;
        }
    return true;
}

// Once the dark palette is put on, Qt 6.8 can leave the widgets of the
// classes its theme colours (labels, buttons, entries, bars) on the theme's
// light palette of the moment before: black text on the dark form. Each
// widget takes its palette from its parent again, parents first.
void TakePalettesAnew()
{
    const auto anew = [](QWidget* widget) {
        if (widget->testAttribute(Qt::WA_SetPalette)) {
            QEvent change(QEvent::ApplicationPaletteChange);
            QCoreApplication::sendEvent(widget, &change);
        } else {
            widget->setPalette(QPalette());
        }
    };
    for (QWidget* window : QApplication::topLevelWidgets()) {
        anew(window);
        // findChildren lists each widget before its own children.
        for (QWidget* widget : window->findChildren<QWidget*>())
            anew(widget);
    }
}

} // namespace

DesktopScheme::DesktopScheme(QObject* parent) : QObject(parent)
{
    // A window that does not repaint (minimised, covered) holds the next change this long at most.
    holdEnd.setSingleShot(true);
    holdEnd.setInterval(100);
    connect(&holdEnd, &QTimer::timeout, this, &DesktopScheme::release);
    hints = DesktopHints();
    update();
    // A new platform palette or system colours come as a theme change to
    // every window, a palette set by someone else to the application. The
    // look's only application-wide filter: the form's font is kept here too.
    qApp->installEventFilter(this);
    connect(&DesktopSettings::instance(), &DesktopSettings::changed, this, &DesktopScheme::settingsChanged);
}

DesktopScheme& DesktopScheme::instance()
{
    static auto* scheme = new DesktopScheme(QCoreApplication::instance());
    return *scheme;
}

void DesktopScheme::follow(QWidget* form)
{
    const auto apply = [form] {
        form->setPalette(kelvaro::FormPalette(instance().scheme(), QApplication::palette()));
    };
    apply();
    connect(&instance(), &DesktopScheme::changed, form, apply);
}

void DesktopScheme::settingsChanged()
{
    // Less motion, say, is no business of the scheme's.
    const kelvaro::SchemeHints now = DesktopHints();
    if (now.prefersDark == hints.prefersDark && now.highContrast == hints.highContrast)
        return;
    hints = now;
    updateSoon();
}

bool DesktopScheme::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == qApp && type == QEvent::ApplicationFontChange)
        kelvaro::KeepFormFont();
    else if (type == QEvent::UpdateRequest && holding)
        release();
    else if (!applying &&
             (type == QEvent::ThemeChange || (watched == qApp && type == QEvent::ApplicationPaletteChange)))
        desktopChanged();
    return QObject::eventFilter(watched, event);
}

void DesktopScheme::desktopChanged()
{
    desktopMayHaveChanged = true;
    updateSoon();
}

// A theme change reaches every window: one update for all of them, and
// changes that come before the windows have repainted wait for that.
void DesktopScheme::updateSoon()
{
    wanted = true;
    if (scheduled || holding)
        return;
    scheduled = true;
    QTimer::singleShot(0, this, [this] {
        scheduled = false;
        if (!holding && std::exchange(wanted, false))
            update();
    });
}

void DesktopScheme::release()
{
    holding = false;
    holdEnd.stop();
    if (wanted)
        updateSoon();
}

void DesktopScheme::update()
{
    applying = true;
    // Under the dark palette set here lies the desktop's own.
    bool ours = current == ColourScheme::Dark && SetAsIn(QApplication::palette(), applied);
    if (ours && desktopMayHaveChanged) {
        QApplication::setPalette(QPalette());
        ours = false;
    }
    desktopMayHaveChanged = false;
    const QPalette underneath = ours ? desktop : QApplication::palette();
    const ColourScheme before = current;
    current = kelvaro::ChooseScheme(hints, underneath);
    DrawWithTheSchemesStyle(current);
    if (auto* style = qobject_cast<FormStyle*>(QApplication::style()))
        style->setOutlined(current == ColourScheme::HighContrast);
    if (current == ColourScheme::Dark) {
        applied = kelvaro::DarkPalette();
        QApplication::setPalette(applied);
        if (!ours)
            TakePalettesAnew();
    } else if (ours) {
        QApplication::setPalette(QPalette());
    }
    applying = false;
    // The followers take the desktop's ground too: a new one is a change of its own.
    const bool newGround = underneath != std::exchange(desktop, underneath);
    if (current == before && !newGround)
        return;
    emit changed(current);
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) {
            holding = true;
            holdEnd.start();
            break;
        }
}
