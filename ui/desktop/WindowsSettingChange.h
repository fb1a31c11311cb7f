// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <functional>

namespace kelvaro {

// Calls changed whenever Windows tells the program's windows that a system
// setting changed (WM_SETTINGCHANGE), for as long as owner lives. A broadcast
// need not name the setting: callers read theirs again, which is cheap.
void FollowWindowsSettingChanges(QObject* owner, std::function<void()> changed);

} // namespace kelvaro
