// SPDX-License-Identifier: MIT
// A caption wider than its label grows into the room beside it, and only where
// that is too little is it squeezed, never tighter than still reads cleanly.
#include "ui/window/CaptionFit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QTest>

namespace {

enum class Outcome { Unchanged, Grown, Squeezed, Clipped };

struct Case
{
    const char* what;
    // The label's width and the room before a sibling to its right, in parts of
    // the caption's width at its font's own spacing (no room: no sibling).
    double width, room;
    bool siblingHidden, wraps;
    Outcome outcome;
};

constexpr Case kCases[] = {
    {"fits", 1.1, 0, false, false, Outcome::Unchanged},
    {"grows into the free room", 0.8, 0, false, false, Outcome::Grown},
    {"grows up to its sibling", 0.8, 1.2, false, false, Outcome::Grown},
    {"squeezed where the sibling leaves too little", 0.8, 0.97, false, false, Outcome::Squeezed},
    {"a hidden sibling bounds it too", 0.8, 0.97, true, false, Outcome::Squeezed},
    {"clipped rather than squeezed unreadably", 0.5, 0.6, false, false, Outcome::Clipped},
    {"wrapped text is left alone", 0.5, 0.6, false, true, Outcome::Unchanged},
};

} // namespace

class CaptionFitTest : public QObject
{
    Q_OBJECT

  private slots:
    void fitsEachCaption()
    {
        for (const Case& c : kCases) {
            QWidget parent;
            parent.resize(1000, 100);
            auto* caption = new QLabel(QStringLiteral("Enter your height in centimetres (cm):"), &parent);
            const qreal natural = QFontMetricsF(caption->font()).horizontalAdvance(caption->text());
            caption->setGeometry(10, 10, qRound(natural * c.width), 20);
            caption->setWordWrap(c.wraps);
            QWidget* sibling = nullptr;
            if (c.room > 0) {
                sibling = new QWidget(&parent);
                sibling->setGeometry(10 + qRound(natural * c.room), 5, 50, 30);
                sibling->setVisible(!c.siblingHidden);
            }
            const int before = caption->width();

            kelvaro::FitCaptions(&parent);

            const QFont font = caption->font();
            const qreal spacing = font.letterSpacing();
            const bool shownWhole =
                QFontMetricsF(font).horizontalAdvance(caption->text()) <= caption->contentsRect().width();
            QVERIFY2(!sibling || caption->geometry().right() < sibling->geometry().left(), c.what);
            switch (c.outcome) {
            case Outcome::Unchanged:
                QVERIFY2(caption->width() == before && spacing == 0.0, c.what);
                break;
            case Outcome::Grown:
                QVERIFY2(caption->width() > before && spacing == 0.0 && shownWhole, c.what);
                break;
            case Outcome::Squeezed:
            case Outcome::Clipped:
                QVERIFY2(font.letterSpacingType() == QFont::PercentageSpacing, c.what);
                QVERIFY2(spacing >= 95.0 && spacing < 100.0,
                         qPrintable(QStringLiteral("%1: spacing %2").arg(c.what).arg(spacing)));
                // Squeezed shows it whole; clipped is as tight as it goes, and still too wide.
                QVERIFY2(c.outcome == Outcome::Squeezed ? shownWhole : spacing == 95.0 && !shownWhole,
                         c.what);
                break;
            }
        }
    }
};

QTEST_MAIN(CaptionFitTest)
#include "CaptionFitTest.moc"
