// SPDX-License-Identifier: MIT
#include "assets/generator/ChartPicture.h"

#include "assets/generator/Canvas.h"
#include "assets/generator/ChartGeometry.h"
#include "assets/generator/Fonts.h"
#include "calc/BmiBand.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QRegion>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace kelvaro::assetgen {

namespace {

using namespace chart;
using kelvaro::BmiBands;

// The second caption line of each of BmiBands, whose bounds and names the
// window uses for a result as well; their fills are the look's.
constexpr std::array<const char*, BmiBands.size()> BmiLines{"BMI <18.5", "BMI18.5-25", "BMI 25-30",
                                                            "BMI >30"};
static_assert(std::tuple_size_v<decltype(PictureLook::bands)> == BmiBands.size());

QString BandName(std::size_t band)
{
    return QString::fromLatin1(BmiBands[band].name.data(), qsizetype(BmiBands[band].name.size()));
}

// Light constant-BMI curves between the band edges.
constexpr std::array GuideBmis{12.5, 15.0, 20.5, 22.5, 27.5, 32.5, 35.0, 37.5,
                               40.0, 45.0, 50.0, 55.0, 60.0, 65.0, 70.0};

// The captions' row, about y 65 to 82.
constexpr double WordBaseline = 73.0;
constexpr double BmiLineBaseline = 82.0;

const QRectF Interior(PlotInterior);

// Painter x of the curve of constant BMI through the pixel centres of painter row y.
double CurveX(double bmi, double y)
{
    const double metres = CmForY(y - 0.5) / 100.0;
    return XForKg(bmi * metres * metres) + 0.5;
}

QPainterPath Curve(double bmi)
{
    QPainterPath path;
    const double top = Interior.top() - 1.0;
    const double bottom = Interior.bottom() + 1.0;
    path.moveTo(CurveX(bmi, top), top);
    for (double y = top + 0.25; y <= bottom; y += 0.25)
        path.lineTo(CurveX(bmi, y), y);
    return path;
}

// Horizontal room of a band between painter rows top and bottom: the curves
// lean right as they rise, so the tightest edges are at opposite ends.
std::pair<double, double> BandRoom(std::size_t band, double top, double bottom)
{
    const double left = band == 0 ? Interior.left() : CurveX(BmiBands[band].from, top);
    const double right =
        band + 1 == BmiBands.size() ? Interior.right() : CurveX(BmiBands[band + 1].from, bottom);
    return {left, right};
}

struct PlacedText
{
    QFont font;
    QString text;
    QPointF origin;
    QRectF ink;
};

PlacedText Place(const QFont& font, const QString& text, QPointF origin)
{
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text).translated(origin);
    return {font, text, origin, ink};
}

PlacedText CentredAt(const QFont& font, const QString& text, double centreX, double baseline)
{
    const QFontMetricsF metrics(font);
    return Place(font, text, QPointF(centreX - metrics.horizontalAdvance(text) / 2.0, baseline));
}

void Draw(QPainter& painter, const PlacedText& placed)
{
    painter.setFont(placed.font);
    painter.drawText(placed.origin, placed.text);
}

// Two caption lines per band, each centred in its band's room at its rows.
std::vector<PlacedText> Captions()
{
    const QFont word = PictureFont(Face::SansNarrow, 10);
    const QFont small = PictureFont(Face::SansNarrow, 9);
    std::vector<PlacedText> placed;
    for (std::size_t i = 0; i < BmiBands.size(); ++i) {
        for (const auto& [font, text, baseline] :
             {std::tuple{word, BandName(i), WordBaseline},
              std::tuple{small, QString::fromLatin1(BmiLines[i]), BmiLineBaseline}}) {
            const QRectF ink = QFontMetricsF(font).tightBoundingRect(text).translated(0, baseline);
            const auto [left, right] = BandRoom(i, ink.top(), ink.bottom());
            PlacedText line =
                Place(font, text, QPointF((left + right - ink.width()) / 2.0 - ink.left(), baseline));
            RequireInside(line.ink, QRectF(left + 1.5, 0.0, right - left - 3.0, 400.0),
                          QStringLiteral("caption '%1'").arg(text));
            placed.push_back(line);
        }
    }
    return placed;
}

// Lines inside the plot stay out from under the captions.
QRegion CaptionFree(const std::vector<PlacedText>& captions)
{
    QRegion clip(PlotInterior);
    for (const PlacedText& caption : captions)
        clip -= caption.ink.adjusted(-2, -2, 2, 2).toAlignedRect();
    return clip;
}

void PaintBands(QPainter& painter, const PictureLook& look)
{
    painter.save();
    painter.setClipRect(Interior);
    painter.setPen(Qt::NoPen);
    painter.fillRect(Interior, look.bands[0]);
    for (std::size_t i = 1; i < BmiBands.size(); ++i) {
        QPainterPath area = Curve(BmiBands[i].from);
        const double beyond = Interior.right() + 10.0;
        area.lineTo(beyond, area.currentPosition().y());
        area.lineTo(beyond, Interior.top() - 1.0);
        area.closeSubpath();
        painter.setBrush(look.bands[i]);
        painter.drawPath(area);
    }
    painter.restore();
}

void PaintGuides(QPainter& painter, const QRegion& clip, const PictureLook& look)
{
    painter.save();
    painter.setClipRegion(clip);
    QPen pen(look.guide, 1.0);
    pen.setDashPattern({3.0, 3.0});
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const double bmi : GuideBmis)
        painter.drawPath(Curve(bmi));
    painter.restore();
}

void PaintGrid(QPainter& painter, const QRegion& clip, const PictureLook& look)
{
    painter.save();
    painter.setClipRegion(clip);
    for (const int y : MetreGridRows)
        FillOnDevicePixels(painter, QRectF(FrameLeft, y, FrameRight - FrameLeft, 1), look.grid);
    // Solid, so the grid never reads like the dashed guides; a tip on a column shows its grey.
    for (const int x : KgGridColumns)
        FillOnDevicePixels(painter, QRectF(x, FrameTop, 1, FrameBottom - FrameTop), look.grid);
    painter.restore();
}

void PaintFrame(QPainter& painter, const PictureLook& look)
{
    const double width = FrameRight - FrameLeft + 1;
    const double height = FrameBottom - FrameTop + 1;
    for (const QRectF& edge :
         {QRectF(FrameLeft, FrameTop, width, 1), QRectF(FrameLeft, FrameBottom, width, 1),
          QRectF(FrameLeft, FrameTop, 1, height), QRectF(FrameRight, FrameTop, 1, height)})
        FillOnDevicePixels(painter, edge, look.frame);
}

// Text written vertically along the plot's middle, reading upward at the left
// edge of the picture and downward at the right edge; its ink touches edgeX.
// Returns where the ink lies.
QRectF PaintVerticalTitle(QPainter& painter, const QFont& font, const QString& text, double edgeX,
                          bool upward)
{
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(text);
    const double centreY = (FrameTop + FrameBottom + 1) / 2.0;
    const double along = metrics.horizontalAdvance(text);
    // Rotating by -90 degrees takes text point (u, v) to (baseline + v, centreY - u);
    // by +90 degrees to (baseline - v, centreY + u).
    const double baseline = upward ? edgeX - ink.top() : edgeX + ink.top();
    const double top = upward ? centreY - (ink.right() - along / 2.0) : centreY + (ink.left() - along / 2.0);
    const QRectF placed(upward ? baseline + ink.top() : baseline - ink.bottom(), top, ink.height(),
                        ink.width());
    painter.save();
    painter.translate(baseline, centreY);
    painter.rotate(upward ? -90.0 : 90.0);
    painter.setFont(font);
    painter.drawText(QPointF(-along / 2.0, 0.0), text);
    painter.restore();
    return placed;
}

struct KilogramBaselines
{
    int numbers;
    int title;
};

// The rows under the frame hold the kilogram numbers and their title with
// hardly a row to spare, so they are laid out in device rows on the drawn ink:
// the title as low as its descenders allow, the numbers 2 px above it, closer
// only to keep a clear row under the frame, and never under 2 rows apart, so
// the title reads as a line of its own.
KilogramBaselines PlaceKilogramRows(const QFont& label, const QStringList& numbers, const QFont& title,
                                    const QString& titleText, qreal scale, int pictureRows)
{
    const InkRows numberInk = TextInkRows(label, numbers.join(QLatin1Char(' ')), scale);
    const InkRows titleInk = TextInkRows(title, titleText, scale);
    // The first row under the frame, as FillOnDevicePixels rounds its edge.
    const int underFrame = int(std::round((FrameBottom + 1) * scale));
    const int titleBaseline = pictureRows - 1 - titleInk.last;
    const int titleTop = titleBaseline + titleInk.first;
    const int wantedGap = int(std::ceil(2 * scale));
    const int numberBaseline =
        std::max(titleTop - wantedGap - 1 - numberInk.last, underFrame + 1 - numberInk.first);
    if (titleTop - (numberBaseline + numberInk.last) - 1 < 2)
        throw std::runtime_error(QStringLiteral("no room for the kilogram title under its numbers at %1x")
                                     .arg(scale)
                                     .toStdString());
    return {numberBaseline, titleBaseline};
}

void PaintScales(QPainter& painter, qreal scale, const PictureLook& look)
{
    const QFont label = PictureFont(Face::SansNarrow, 10);
    const QFont& title = label;
    const QRectF picture(QPointF(0, 0), QSizeF(PictureSize));
    const double plotCentreX = (FrameLeft + FrameRight + 1) / 2.0;
    painter.setPen(look.chartText);
    std::vector<PlacedText> texts;

    // Kilograms under the frame, pounds above it.
    QStringList kilograms;
    for (int i = 0; i < int(KgGridColumns.size()); ++i)
        kilograms << QString::number(40 + 10 * i);
    const QString kilogramTitle = QStringLiteral("Weight [kilograms]");
    const KilogramBaselines rows =
        PlaceKilogramRows(label, kilograms, title, kilogramTitle, scale, painter.device()->height());
    for (int i = 0; i < int(KgGridColumns.size()); ++i)
        texts.push_back(CentredAt(label, kilograms[i], KgGridColumns[i] + 0.5, rows.numbers / scale));
    texts.push_back(CentredAt(title, kilogramTitle, plotCentreX, rows.title / scale));
    texts.push_back(CentredAt(title, QStringLiteral("Weight [pounds]"), plotCentreX, 10.0));
    // True pounds: a drawn scale; the entries' seven-digit factor gives the same whole kilograms anyway.
    for (int pounds = 90; pounds <= 350; pounds += 20) {
        const double x = GridXForKg(pounds * 0.45359237) + 0.5;
        texts.push_back(CentredAt(label, QString::number(pounds), x, 26.0));
        FillOnDevicePixels(painter, QRectF(std::floor(x), FrameTop - 3, 1, 3), look.frame);
    }

    for (const PlacedText& text : texts) {
        RequireInside(text.ink, picture, QStringLiteral("label '%1'").arg(text.text));
        Draw(painter, text);
    }

    // Metres left of the frame, feet and inches right of it, on the grid rows,
    // between the frame and the vertical titles at the picture's edges.
    const QRectF leftTitle = PaintVerticalTitle(painter, title, QStringLiteral("Height [meters]"), 1.0, true);
    const QRectF rightTitle = PaintVerticalTitle(painter, title, QStringLiteral("Height [feet and inches]"),
                                                 PictureSize.width() - 1.0, false);
    const QRectF leftRoom(leftTitle.right() + 1.0, 0, FrameLeft - 1.0 - leftTitle.right() - 1.0,
                          PictureSize.height());
    const QRectF rightRoom(FrameRight + 2.0, 0, rightTitle.left() - 1.0 - FrameRight - 2.0,
                           PictureSize.height());
    const QFont sideLabel = PictureFont(Face::SansNarrow, 9);
    const QFontMetricsF sideMetrics(sideLabel);
    constexpr std::array metres{"2", "1.9", "1.8", "1.7", "1.6", "1.5"};
    constexpr std::array feet{"6'6", "6'3", "5'11", "5'7", "5'3", "4'11"};
    for (std::size_t i = 0; i < MetreGridRows.size(); ++i) {
        const double baseline = MetreGridRows[i] + 0.5 + sideMetrics.capHeight() / 2.0;
        const QString metre = QString::fromLatin1(metres[i]);
        const QString foot = QString::fromLatin1(feet[i]);
        for (const PlacedText& side :
             {Place(sideLabel, metre,
                    QPointF(FrameLeft - 2.0 - sideMetrics.horizontalAdvance(metre), baseline)),
              Place(sideLabel, foot, QPointF(FrameRight + 2.0, baseline))}) {
            RequireInside(side.ink, side.text == metre ? leftRoom : rightRoom,
                          QStringLiteral("label '%1'").arg(side.text));
            Draw(painter, side);
        }
    }
}

} // namespace

QImage RenderChart(qreal scale, const PictureLook& look)
{
    QImage image = MakeCanvas(PictureSize, scale, look.ground);
    QPainter painter(&image);
    PreparePainter(painter, scale);
    const std::vector<PlacedText> captions = Captions();
    const QRegion captionFree = CaptionFree(captions);
    PaintBands(painter, look);
    PaintGuides(painter, captionFree - AnchorPixels(), look);
    PaintGrid(painter, captionFree, look);
    PaintFrame(painter, look);
    painter.setPen(look.chartText);
    for (const PlacedText& caption : captions)
        Draw(painter, caption);
    PaintScales(painter, scale, look);
    return image;
}

} // namespace kelvaro::assetgen
