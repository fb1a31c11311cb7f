// SPDX-License-Identifier: MIT
// A caption wider than its label grows into the room beside it, and only where
// that is too little is it squeezed, never tighter than still reads cleanly.
#include "ui/CaptionFit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QTest>

// Checks the fitting row by row: Qt Test runs fit() once for each row of fit_data(). Each run
// builds a label and perhaps a sibling, sized as fractions of the caption's measured width so that
// the rows don't depend on the font. It then calls FitCaptions on the parent and checks the
// label's geometry and letter spacing against the row's outcome.
class CaptionFitTest : public QObject
{
    Q_OBJECT

  private slots:
    void fit_data()
    {
        // The label's width and the room before a sibling to its right, in parts of
        // the caption's width at its font's own spacing (no room: no sibling).
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("room");
        QTest::addColumn<bool>("siblingHidden");
        QTest::addColumn<bool>("wraps");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("fits") << 1.1 << 0.0 << false << false << "unchanged";
        QTest::newRow("grows into the free room") << 0.8 << 0.0 << false << false << "grown";
        QTest::newRow("grows up to its sibling") << 0.8 << 1.2 << false << false << "grown";
        // 0.97 lies between the 95% spacing floor and full width, so squeezing alone can make the
        // caption fit.
        QTest::newRow("squeezed where the sibling leaves too little")
            << 0.8 << 0.97 << false << false << "squeezed";
        QTest::newRow("a hidden sibling bounds it too") << 0.8 << 0.97 << true << false << "squeezed";
        // Even at 95% spacing the text is wider than 0.6 of its natural width, so it stays cut
        // off.
        QTest::newRow("clipped rather than squeezed unreadably") << 0.5 << 0.6 << false << false << "clipped";
        QTest::newRow("wrapped text is left alone") << 0.5 << 0.6 << false << true << "unchanged";
    }

    void fit()
    {
        QFETCH(double, width);
        QFETCH(double, room);
        QFETCH(bool, siblingHidden);
        QFETCH(bool, wraps);
        QFETCH(QString, outcome);

        QWidget parent;
        parent.resize(1000, 100);
        auto* caption = new QLabel(QStringLiteral("Enter your height in centimetres (cm):"), &parent);
        // Measured before fitting, while the font still has its own spacing; a later measurement
        // could include the squeeze.
        const qreal natural = QFontMetricsF(caption->font()).horizontalAdvance(caption->text());
        caption->setGeometry(10, 10, qRound(natural * width), 20);
        caption->setWordWrap(wraps);
        QWidget* sibling = nullptr;
        if (room > 0) {
            sibling = new QWidget(&parent);
            // Room counts from the caption's left edge at 10: with a natural width of 200, 0.97
            // puts the sibling at x = 204. Its y range, 5 to 35, spans the caption's row.
            sibling->setGeometry(10 + qRound(natural * room), 5, 50, 30);
            sibling->setVisible(!siblingHidden);
        }
        const int before = caption->width();

        kelvaro::FitCaptions(&parent);

        const QFont font = caption->font();
        const qreal shown = QFontMetricsF(font).horizontalAdvance(caption->text());
        const int inside = caption->contentsRect().width();
        // QRect::right() is left + width - 1, so a label that ends exactly where the sibling
        // starts still passes.
        if (sibling)
            QVERIFY(caption->geometry().right() < sibling->geometry().left());
        if (outcome == "unchanged") {
            QCOMPARE(caption->width(), before);
            // QFont reports 0.0 while no letter spacing has been set; an explicit 100% would fail
            // here.
            QCOMPARE(font.letterSpacing(), 0.0);
        } else if (outcome == "grown") {
            QVERIFY(caption->width() > before);
            QCOMPARE(font.letterSpacing(), 0.0);
            QVERIFY2(shown <= inside, qPrintable(QStringLiteral("%1 > %2").arg(shown).arg(inside)));
        } else {
            QCOMPARE(font.letterSpacingType(), QFont::PercentageSpacing);
            QVERIFY2(font.letterSpacing() >= 95.0 && font.letterSpacing() < 100.0,
                     qPrintable(QString::number(font.letterSpacing())));
            // Only a squeezed caption must fit; a clipped one must have stopped exactly at the
            // floor.
            if (outcome == "squeezed")
                QVERIFY2(shown <= inside, qPrintable(QStringLiteral("%1 > %2").arg(shown).arg(inside)));
            else
                QCOMPARE(font.letterSpacing(), 95.0);
        }
    }
};

QTEST_MAIN(CaptionFitTest)
#include "CaptionFitTest.moc"
