// SPDX-License-Identifier: MIT
#pragma once

#include "ui/desktop/DesktopSettings.h"

#include <QString>
#include <QVariant>

// The sources behind DesktopSettings, a file each. Each reads its settings
// now, reports them to the home and reports again whenever they change, for
// as long as the home lives.
namespace kelvaro {

// Qt's own reading of the colour scheme (QStyleHints, from Qt 6.5).
void FollowQtSettings(DesktopSettings& home);

// The XDG Settings portal: the appearance keys, GNOME's and KDE's.
void FollowPortalSettings(DesktopSettings& home);

// Tells the home what one of the portal's settings says, as the portal
// reports it; a key of no setting followed says nothing.
void ReportPortalSetting(DesktopSettings& home, const QString& nameSpace, const QString& key,
                         const QVariant& value);

#ifdef Q_OS_WIN
// High Contrast and "Show animations in Windows"; Qt reads the apps' mode.
void FollowWindowsSettings(DesktopSettings& home);
#endif

} // namespace kelvaro
