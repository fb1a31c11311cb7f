// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <optional>

// The one home of the desktop's settings while the program runs. Each source
// (Qt's own reading, the Settings portal, Windows' settings) only reports what
// it knows here, under a name of its own; the home weighs them in one place
// and keeps the result as a snapshot, which whoever reacts to the desktop
// reads and follows through changed(). The accessors are shaped like Qt's
// QStyleHints and QAccessibilityHints (6.5, 6.10), which Qt 6.4 lacks.
// Reports arrive without waiting: until a source speaks, nothing is asked for.
class DesktopSettings : public QObject
{
    Q_OBJECT

  public:
    enum class ColorScheme { Unknown, Light, Dark };
    enum class ContrastPreference { NoPreference, HighContrast };
    enum class MotionPreference { NoPreference, ReducedMotion };

    // What one source says now; a setting it does not speak of stays empty
    // and keeps what that source said of it before.
    struct Report
    {
        std::optional<ColorScheme> colorScheme;
        std::optional<ContrastPreference> contrast;
        std::optional<MotionPreference> motion;
    };

    // A home with no sources behind it, for a test to report to.
    explicit DesktopSettings(QObject* parent = nullptr);
    // The application's home, made on first use with every source behind it.
    static DesktopSettings& instance();

    ColorScheme colorScheme() const { return scheme; }
    ContrastPreference contrastPreference() const { return contrast; }
    MotionPreference motionPreference() const { return motion; }
    // The window's scale for the desktop's text size, set before the
    // application started (TextScaling.h); 1 where none was.
    double textScale() const;

    // A source's word; changed() follows only when the snapshot moves.
    void report(const QString& source, const Report& said);

  signals:
    void changed();

  private:
    QHash<QString, Report> reports;
    ColorScheme scheme = ColorScheme::Unknown;
    ContrastPreference contrast = ContrastPreference::NoPreference;
    MotionPreference motion = MotionPreference::NoPreference;
};
