// SPDX-License-Identifier: MIT
#include "ui/desktop/SettingsSources.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace kelvaro {

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)

namespace {

DesktopSettings::Report QtReport()
{
    DesktopSettings::Report report;
    switch (QGuiApplication::styleHints()->colorScheme()) {
    case Qt::ColorScheme::Dark:
        report.colorScheme = DesktopSettings::ColorScheme::Dark;
        break;
    case Qt::ColorScheme::Light:
        report.colorScheme = DesktopSettings::ColorScheme::Light;
        break;
    default:
        report.colorScheme = DesktopSettings::ColorScheme::Unknown;
        break;
    }
    return report;
}

} // namespace

void FollowQtSettings(DesktopSettings& home)
{
    const QString source = QStringLiteral("Qt");
    home.report(source, QtReport());
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, &home,
                     [&home, source] { home.report(source, QtReport()); });
}

#else

// Qt 6.4 knows no preference of its own: the portal tells it (Qt for Windows is 6.8).
void FollowQtSettings(DesktopSettings& /*home*/) {}

#endif

} // namespace kelvaro
