// SPDX-License-Identifier: MIT
// The balloon pictures: the window places them by their tail tip and writes
// the sentence into a fixed rectangle, so both must be where it expects.
#include <QImage>
#include <QRect>
#include <QTest>

namespace {

const QRgb BodyFill = qRgba(255, 255, 255, 204);
const QRgb Outline = qRgb(72, 67, 45);

QString Argb(QRgb c)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)).arg(qAlpha(c));
}

QImage Load(const QString& name)
{
    QImage image(QStringLiteral(":/assets/") + name);
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class BalloonPictureTest : public QObject
{
    Q_OBJECT

    static void addColumns()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("tip");
        QTest::addColumn<QRect>("label");
        QTest::addColumn<QRect>("emptyCorner");
        QTest::newRow("left") << QStringLiteral("balloon-left.png") << QPoint(1, 0) << QRect(30, 13, 137, 39)
                              << QRect(183, 0, 12, 5);
        QTest::newRow("right") << QStringLiteral("balloon-right.png") << QPoint(187, 0)
                               << QRect(20, 13, 137, 39) << QRect(0, 0, 5, 6);
    }

  private slots:
    void shape_data() { addColumns(); }

    void shape()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, tip);
        QFETCH(QRect, label);
        QFETCH(QRect, emptyCorner);
        const QImage balloon = Load(name);
        QCOMPARE(balloon.size(), QSize(195, 66));
        QVERIFY(QImage(QStringLiteral(":/assets/") + name).hasAlphaChannel());

        // The tip marks the anchor: drawn in the outline colour, nearly opaque.
        const QRgb tipPixel = balloon.pixel(tip);
        QVERIFY2(qAlpha(tipPixel) >= 230, qPrintable(Argb(tipPixel)));
        QCOMPARE(Argb(tipPixel | 0xff000000u), Argb(Outline));
        QString doubleName = name;
        const QImage balloon2x = Load(doubleName.replace(QStringLiteral(".png"), QStringLiteral("@2x.png")));
        for (const QPoint& d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
            QVERIFY(qAlpha(balloon2x.pixel(tip * 2 + d)) >= 230);

        // The sentence rectangle, with room around it, is plain translucent white.
        const QRect roomy = label.adjusted(-2, -2, 2, 2);
        for (int y = roomy.top(); y <= roomy.bottom(); ++y)
            for (int x = roomy.left(); x <= roomy.right(); ++x)
                QCOMPARE(Argb(balloon.pixel(x, y)), Argb(BodyFill));

        // Above the body, away from the tail, nothing is drawn; nor left of the body's bottom.
        for (const QRect& empty : {emptyCorner, QRect(0, 58, 5, 8)})
            for (int y = empty.top(); y <= empty.bottom(); ++y)
                for (int x = empty.left(); x <= empty.right(); ++x)
                    QCOMPARE(qAlpha(balloon.pixel(x, y)), 0);
    }

    void bodySpansRowsSevenToFiftyFive_data() { addColumns(); }

    void bodySpansRowsSevenToFiftyFive()
    {
        QFETCH(QString, name);
        const QImage balloon = Load(name);
        // Down the middle column: clear above row 7, outline on rows 7 and 55, body between.
        const int x = 97;
        for (int y = 0; y < 6; ++y)
            QCOMPARE(qAlpha(balloon.pixel(x, y)), 0);
        QVERIFY(qAlpha(balloon.pixel(x, 7)) > 200 && qGray(balloon.pixel(x, 7)) < 100);
        QVERIFY(qAlpha(balloon.pixel(x, 55)) > 200 && qGray(balloon.pixel(x, 55)) < 100);
        for (int y = 8; y <= 54; ++y)
            QCOMPARE(Argb(balloon.pixel(x, y)), Argb(BodyFill));
    }

    // A soft dark shadow to the lower right, reaching the last row and column,
    // and on the right in both pictures.
    void shadowReachesTheLastRowAndColumn_data() { addColumns(); }

    void shadowReachesTheLastRowAndColumn()
    {
        QFETCH(QString, name);
        const QImage balloon = Load(name);
        const auto isShadow = [](QRgb c) { return qAlpha(c) > 0 && qAlpha(c) < 128 && qGray(c) < 60; };
        QVERIFY(isShadow(balloon.pixel(120, 65)));
        QVERIFY(isShadow(balloon.pixel(194, 35)));
        QVERIFY(isShadow(balloon.pixel(188, 58)));
        // Nothing at all along the far left column below the body.
        QCOMPARE(qAlpha(balloon.pixel(0, 60)), 0);
    }

    // The right picture is the left one mirrored, so the tail tip at 1
    // becomes 187; only the shadow does not follow.
    void rightIsLeftMirrored()
    {
        const QImage left = Load(QStringLiteral("balloon-left.png"));
        const QImage right = Load(QStringLiteral("balloon-right.png"));
        for (int y = 0; y < left.height(); ++y) {
            for (int x = 0; x <= 188; ++x) {
                const bool leftBody = left.pixel(x, y) == BodyFill;
                const bool rightBody = right.pixel(188 - x, y) == BodyFill;
                QVERIFY2(leftBody == rightBody, qPrintable(QStringLiteral("body at (%1, %2)").arg(x).arg(y)));
                // Above the body only the tail is drawn, which mirrors exactly.
                if (y < 5)
                    QCOMPARE(Argb(right.pixel(188 - x, y)), Argb(left.pixel(x, y)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(BalloonPictureTest)
#include "BalloonPictureTest.moc"
