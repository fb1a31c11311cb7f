// SPDX-License-Identifier: MIT
#pragma once

#include "ui/look/ColourScheme.h"

#include <QObject>
#include <QPalette>
#include <QTimer>

class QWidget;

// Follows the desktop's colour scheme while the program runs: its palette
// (a platform theme's, Windows' system colours) and the preferences
// DesktopSettings holds, which may come after the first paint. It sets the
// application's palette for the scheme and tells the forms that follow it,
// only when the scheme or the desktop's palette has really changed, and once
// per repaint at most: a burst of changes is followed once.
// Nothing here waits for D-Bus.
class DesktopScheme : public QObject
{
    Q_OBJECT

  public:
    // Made on first use, after the application and its style: the scheme is
    // in force from then on.
    static DesktopScheme& instance();

    kelvaro::ColourScheme scheme() const { return current; }

    // The form takes its palette for the scheme now and at every change.
    static void follow(QWidget* form);

  signals:
    void changed(kelvaro::ColourScheme scheme);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit DesktopScheme(QObject* parent);
    void update();
    void updateSoon();
    // What may have changed the desktop's palette: a theme change, someone
    // else's palette.
    void desktopChanged();
    void settingsChanged();
    void release();

    // Only a theme change or someone else's palette can change the desktop's
    // palette, and looking under the dark palette means taking it off, which
    // makes Qt redo every widget's palette: it is done only after those.
    bool desktopMayHaveChanged = true;
    kelvaro::SchemeHints hints; // the desktop's preferences, as last taken
    kelvaro::ColourScheme current = kelvaro::ColourScheme::Light;
    QPalette desktop; // the palette under the scheme's, as last seen
    QPalette applied;
    bool applying = false;
    bool wanted = false;
    bool scheduled = false;
    // After a change, until the windows have repainted with it.
    bool holding = false;
    QTimer holdEnd;
};
