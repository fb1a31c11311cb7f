// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>

// Whether the desktop asks programs for less motion, as each desktop keeps it:
// the Settings portal's own key, GNOME's and KDE's through the portal, and
// "Show animations in Windows". Any one asking is enough. Values arrive without
// waiting (the portal answers later); until then, and with no desktop to ask,
// motion is not reduced.
class ReducedMotion : public QObject
{
    Q_OBJECT

  public:
    // Follows the desktop from now on.
    explicit ReducedMotion(QObject* parent = nullptr);
    // The one follower of the application, made on first use.
    static ReducedMotion& instance();

    bool reduced() const { return !asking.isEmpty(); }

  public slots:
    // One setting as the portal reports it; those that say nothing of motion are ignored.
    void portalSetting(const QString& nameSpace, const QString& key, const QVariant& value);

  signals:
    void changed(bool reduced);

  private:
    // Records whether one source asks for less motion, and says so when the answer turns.
    void setAsking(const QString& source, bool asks);
    // "Show animations in Windows", now and whenever the system says it changed.
    void followWindows();

    QSet<QString> asking;
};
