// SPDX-License-Identifier: MIT
// The chart is only a picture, but the window's balloon tip lands on it by
// fixed arithmetic: the tip's pixel must carry the colour of the BMI it shows.
#include <QImage>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Yellow = qRgb(248, 244, 147);
const QRgb Orange = qRgb(252, 214, 144);
const QRgb Salmon = qRgb(245, 157, 146);

constexpr int FrameLeft = 28, FrameRight = 371, FrameTop = 32, FrameBottom = 311;
constexpr std::array<int, 11> InnerGridColumns{57, 86, 114, 143, 171, 200, 228, 257, 285, 314, 342};

bool IsGrey(QRgb c)
{
    return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) < 220;
}

// The window's anchor mapping, with its truncating divisions; the tip is
// drawn one pixel to the right of it.
int AnchorX(int kg)
{
    return 28 + (kg - 40) * 340 / 120;
}
int AnchorY(int cm)
{
    return 33 - (cm - 200) * 265 / 50;
}

double Bmi(int kg, int cm)
{
    return kg * 10000.0 / (cm * cm);
}

QRgb BandColour(double bmi)
{
    if (bmi < 18.5)
        return White;
    if (bmi < 25.0)
        return Yellow;
    if (bmi < 30.0)
        return Orange;
    return Salmon;
}

double DistanceToBandEdge(double bmi)
{
    return std::min({std::abs(bmi - 18.5), std::abs(bmi - 25.0), std::abs(bmi - 30.0)});
}

QString Rgb(QRgb c)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

} // namespace

class ChartPictureTest : public QObject
{
    Q_OBJECT

    QImage chart;
    QImage chart2x;

    QRgb at(int x, int y) const { return chart.pixel(x, y) | 0xff000000u; }

  private slots:
    void initTestCase()
    {
        QVERIFY(chart.load(QStringLiteral(":/assets/chart.png")));
        QVERIFY(chart2x.load(QStringLiteral(":/assets/chart@2x.png")));
    }

    void isOpaque400By333()
    {
        QCOMPARE(chart.size(), QSize(400, 333));
        QVERIFY(!chart.hasAlphaChannel());
        QCOMPARE(chart2x.size(), QSize(800, 666));
        QVERIFY(!chart2x.hasAlphaChannel());
    }

    void tipLandsOnItsBand_data()
    {
        QTest::addColumn<int>("kg");
        QTest::addColumn<int>("cm");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("70 kg 175 cm normal") << 70 << 175 << Yellow;
        QTest::newRow("100 kg 175 cm obese") << 100 << 175 << Salmon;
        QTest::newRow("50 kg 180 cm underweight") << 50 << 180 << White;
        QTest::newRow("85 kg 175 cm overweight") << 85 << 175 << Orange;
        QTest::newRow("45 kg 195 cm underweight") << 45 << 195 << White;
        QTest::newRow("60 kg 160 cm normal") << 60 << 160 << Yellow;
        QTest::newRow("110 kg 195 cm overweight") << 110 << 195 << Orange;
        QTest::newRow("75 kg 165 cm overweight") << 75 << 165 << Orange;
        QTest::newRow("150 kg 155 cm obese") << 150 << 155 << Salmon;
        QTest::newRow("160 kg 200 cm obese") << 160 << 200 << Salmon;
        QTest::newRow("40 kg 150 cm underweight") << 40 << 150 << White;
    }

    // Where a weight line runs under the tip, the band shows on both sides of it.
    void tipLandsOnItsBand()
    {
        QFETCH(int, kg);
        QFETCH(int, cm);
        QFETCH(QRgb, colour);
        const int x = AnchorX(kg) + 1;
        const bool onGrid =
            std::find(InnerGridColumns.begin(), InnerGridColumns.end(), x) != InnerGridColumns.end();
        for (const int column : onGrid ? std::vector<int>{x - 1, x + 1} : std::vector<int>{x})
            QCOMPARE(Rgb(at(column, AnchorY(cm))), Rgb(colour));
    }

    // Every whole weight and height the window accepts, unless its BMI is too
    // close to a band edge for a pixel to tell. Both the mapped pixel and the
    // tip's pixel one to the right must show the band, at 1x and 2x.
    void everyAnchorShowsItsBand()
    {
        int points = 0;
        QStringList wrong;
        for (int kg = 40; kg <= 160; ++kg) {
            for (int cm = 150; cm <= 200; ++cm) {
                const double bmi = Bmi(kg, cm);
                // The captions' text sits on the rows of 191 to 193 cm; a grid column is grey throughout.
                if (DistanceToBandEdge(bmi) < 0.6 || (cm >= 191 && cm <= 193) ||
                    std::find(InnerGridColumns.begin(), InnerGridColumns.end(), AnchorX(kg) + 1) !=
                        InnerGridColumns.end())
                    continue;
                ++points;
                const QRgb expected = BandColour(bmi);
                const int y = AnchorY(cm);
                // 40 kg maps onto the frame itself; only its tip pixel is inside.
                for (int x = std::max(AnchorX(kg), FrameLeft + 1); x <= AnchorX(kg) + 1; ++x) {
                    if (std::find(InnerGridColumns.begin(), InnerGridColumns.end(), x) !=
                        InnerGridColumns.end())
                        continue;
                    // At 2x the pixel is a 2 x 2 block; check two opposite corners.
                    for (const auto& [image, scale, d] :
                         {std::tuple{&chart, 1, 0}, std::tuple{&chart2x, 2, 0}, std::tuple{&chart2x, 2, 1}}) {
                        const QRgb seen = image->pixel(x * scale + d, y * scale + d) | 0xff000000u;
                        if (seen != expected && wrong.size() < 20)
                            wrong << QStringLiteral("%1 kg %2 cm at %3x (%4, %5): %6, want %7")
                                         .arg(kg)
                                         .arg(cm)
                                         .arg(scale)
                                         .arg(x)
                                         .arg(y)
                                         .arg(Rgb(seen), Rgb(expected));
                    }
                }
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
        // The margin must leave most of the plot to check.
        QVERIFY(points > 4000);
    }

    void cornersOfTheAcceptedRangesAreInsideTheFrame()
    {
        for (const int kg : {40, 160}) {
            for (const int cm : {150, 200}) {
                const int x = AnchorX(kg) + 1;
                const int y = AnchorY(cm);
                QVERIFY(x > FrameLeft && x < FrameRight);
                QVERIFY(y > FrameTop && y < FrameBottom);
                QCOMPARE(Rgb(at(x, y)), Rgb(BandColour(Bmi(kg, cm))));
            }
        }
    }

    void frameIsOneDarkGreyRectangle()
    {
        const QRgb frame = at(FrameLeft, FrameTop);
        QVERIFY(qRed(frame) == qGreen(frame) && qGreen(frame) == qBlue(frame));
        QVERIFY(qRed(frame) < 100);
        for (int x = FrameLeft; x <= FrameRight; x += 7) {
            QCOMPARE(at(x, FrameTop), frame);
            QCOMPARE(at(x, FrameBottom), frame);
        }
        for (int y = FrameTop; y <= FrameBottom; y += 7) {
            QCOMPARE(at(FrameLeft, y), frame);
            QCOMPARE(at(FrameRight, y), frame);
        }
        // Nothing dark just outside it on the left and right, so labels keep a gap.
        for (int y = FrameTop; y <= FrameBottom; ++y) {
            QVERIFY(qGray(at(FrameLeft - 1, y)) > 150);
            QVERIFY(qGray(at(FrameRight + 1, y)) > 150);
        }
    }

    // "Weight [kilograms]" reads as a line of its own, at least 2 px under the
    // numbers (2 rows at 1.25x, where a third would put the numbers on the
    // frame), and the numbers stand off the frame. Neither is cut off by the
    // picture's edge: each is as tall as its twin above the frame, the pound
    // numbers and "Weight [pounds]" in the same font.
    void kilogramTitleStandsClear_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("clearRows");
        QTest::newRow("100 %") << "chart.png" << 1.0 << 2;
        QTest::newRow("125 %") << "chart@1.25x.png" << 1.25 << 2;
        QTest::newRow("150 %") << "chart@1.5x.png" << 1.5 << 3;
        QTest::newRow("175 %") << "chart@1.75x.png" << 1.75 << 4;
        QTest::newRow("200 %") << "chart@2x.png" << 2.0 << 4;
    }

    void kilogramTitleStandsClear()
    {
        QFETCH(QString, file);
        QFETCH(double, scale);
        QFETCH(int, clearRows);
        const QImage image = QImage(QStringLiteral(":/assets/") + file).convertToFormat(QImage::Format_RGB32);
        // First and last row of each run of rows with any ink on them.
        const auto inkRuns = [&image](int from, int to) {
            std::vector<std::pair<int, int>> runs;
            for (int y = from; y < to; ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                if (std::all_of(line, line + image.width(),
                                [](QRgb c) { return (c | 0xff000000u) == White; }))
                    continue;
                if (!runs.empty() && runs.back().second == y - 1)
                    runs.back().second = y;
                else
                    runs.emplace_back(y, y);
            }
            return runs;
        };
        const auto height = [](std::pair<int, int> run) { return run.second - run.first + 1; };
        const auto above = inkRuns(0, int((FrameTop + 0.5) * scale)); // title, numbers, tick marks
        const auto below = inkRuns(int((FrameBottom + 0.5) * scale), image.height()); // frame, numbers, title
        QVERIFY(above.size() >= 2);
        QCOMPARE(below.size(), std::size_t(3));
        QCOMPARE(height(below[1]), height(above[1]));
        QCOMPARE(height(below[2]), height(above[0]));
        const int clear = below[2].first - below[1].second - 1;
        QVERIFY2(clear >= clearRows,
                 qPrintable(QStringLiteral("%1 clear rows under the numbers").arg(clear)));
    }

    // Grid lines are grey at their stated places (within a pixel): a height
    // line at 1.7 m and 1.5 m, weight lines at 60 and 140 kg, on a row no tip uses.
    void gridLinesAreGrey_data()
    {
        QTest::addColumn<QPoint>("where");
        QTest::newRow("1.7 m") << QPoint(320, 193);
        QTest::newRow("1.5 m") << QPoint(250, 300);
        QTest::newRow("1.6 m in the white band") << QPoint(35, 247);
        QTest::newRow("60 kg") << QPoint(86, 230);
        QTest::newRow("140 kg") << QPoint(314, 150);
    }

    void gridLinesAreGrey()
    {
        QFETCH(QPoint, where);
        const QRgb c = at(where.x(), where.y());
        QVERIFY2(IsGrey(c), qPrintable(Rgb(c)));
    }

    // The weight lines run unbroken from the captions' row down to the frame,
    // one crisp grey column at every scale the chart is drawn for, so they
    // never read like the dashed guides.
    void gridColumnsAreSolid_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("scale");
        QTest::newRow("100 %") << "chart.png" << 1.0;
        QTest::newRow("125 %") << "chart@1.25x.png" << 1.25;
        QTest::newRow("150 %") << "chart@1.5x.png" << 1.5;
        QTest::newRow("175 %") << "chart@1.75x.png" << 1.75;
        QTest::newRow("200 %") << "chart@2x.png" << 2.0;
    }

    void gridColumnsAreSolid()
    {
        QFETCH(QString, file);
        QFETCH(double, scale);
        const QImage image = QImage(QStringLiteral(":/assets/") + file).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), (QSizeF(400, 333) * scale).toSize());
        QStringList gaps;
        for (const int column : InnerGridColumns) {
            const int x = qRound(column * scale);
            for (int y = qRound(90 * scale); y < qRound(FrameBottom * scale); ++y)
                if (!IsGrey(image.pixel(x, y)) && gaps.size() < 10)
                    gaps << QStringLiteral("(%1, %2): %3").arg(x).arg(y).arg(Rgb(image.pixel(x, y)));
        }
        QVERIFY2(gaps.isEmpty(), qPrintable(gaps.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(ChartPictureTest)
#include "ChartPictureTest.moc"
