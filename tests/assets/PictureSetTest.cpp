// SPDX-License-Identifier: MIT
// Every picture the window's form and icon refer to is compiled into
// kelvaro_assets, in the format and size the layout assumes, with a twice as
// large version beside it for 200 % screens. The icon theme's large icon is
// committed beside them but kept out of the program.
#include "assets/ApplicationIcon.h"

#include <QImage>
#include <QTest>

namespace {

QImage Picture(const QString& path, bool compiled)
{
    return QImage((compiled ? QStringLiteral(":/assets/") : QStringLiteral(KELVARO_ASSETS_DIR "/")) + path);
}

} // namespace

class PictureSetTest : public QObject
{
    Q_OBJECT

  private slots:
    void sizesAndFormats_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<QList<double>>("scales");
        QTest::addColumn<bool>("compiled");
        // The window's pictures for every desktop scale step, the icon at 2x for the window manager.
        const QList<double> window{1.25, 1.5, 1.75, 2.0};
        // Each in the light set and in the dark one, for the dark colour scheme.
        for (const QString& folder : {QString(), QStringLiteral("dark/")}) {
            const auto row = [&folder](const char* name) -> QTestData& {
                return QTest::addRow("%s%s", qPrintable(folder), name);
            };
            row("chart") << folder + "chart.png" << QSize(400, 333) << false << window << true;
            row("balloon left") << folder + "balloon-left.png" << QSize(195, 66) << true << window << true;
            row("balloon right") << folder + "balloon-right.png" << QSize(195, 66) << true << window << true;
            row("heading 1") << folder + "heading-enter-your-data.png" << QSize(174, 31) << false << window
                             << true;
            row("heading 2") << folder + "heading-view-bmi-graph.png" << QSize(177, 31) << false << window
                             << true;
            row("heading 3") << folder + "heading-manage-your-weight.png" << QSize(225, 31) << false << window
                             << true;
        }
        for (const int s : {16, 24, 32, 48, 256}) {
            const bool windowIcon = s < 256;
            QTest::addRow("icon %d", s) << QStringLiteral("icon/kelvaro-%1.png").arg(s) << QSize(s, s) << true
                                        << (windowIcon ? QList<double>{2.0} : QList<double>{}) << windowIcon;
        }
    }

    void sizesAndFormats()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(bool, alpha);
        QFETCH(QList<double>, scales);
        QFETCH(bool, compiled);
        const QImage image = Picture(path, compiled);
        if (!compiled)
            QVERIFY2(QImage(QStringLiteral(":/assets/") + path).isNull(), qPrintable(path));
        QCOMPARE(image.size(), size);
        QCOMPARE(image.hasAlphaChannel(), alpha);
        for (const double scale : {1.25, 1.5, 1.75, 2.0}) {
            const QString scaledPath = QString(path).replace(
                QStringLiteral(".png"), QStringLiteral("@%1x.png").arg(QString::number(scale)));
            const QImage scaled = Picture(scaledPath, compiled);
            if (!scales.contains(scale)) {
                QVERIFY2(scaled.isNull(), qPrintable(scaledPath));
                continue;
            }
            QCOMPARE(scaled.size(), (QSizeF(size) * scale).toSize());
            QCOMPARE(scaled.hasAlphaChannel(), alpha);
        }
    }

    // White ground, the badge at the left, slate-blue text reaching well to the right.
    void headings_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("1") << "heading-enter-your-data.png";
        QTest::newRow("2") << "heading-view-bmi-graph.png";
        QTest::newRow("3") << "heading-manage-your-weight.png";
    }

    void headings()
    {
        QFETCH(QString, path);
        for (const QString& name :
             {path, QString(path).replace(QStringLiteral(".png"), QStringLiteral("@2x.png"))}) {
            const QImage image =
                QImage(QStringLiteral(":/assets/") + name).convertToFormat(QImage::Format_RGB32);
            const int scale = image.height() / 31;
            for (const QPoint& corner :
                 {QPoint(0, 0), QPoint(image.width() - 1, 0), QPoint(image.width() - 1, image.height() - 1)})
                QCOMPARE(image.pixel(corner), qRgb(255, 255, 255));
            int rightmostSlate = -1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixel(x, y) == qRgb(53, 69, 93))
                        rightmostSlate = std::max(rightmostSlate, x);
            // Text fills the picture but is not cut off at its right edge.
            QVERIFY2(rightmostSlate > image.width() - 40 * scale, qPrintable(name));
            for (int y = 0; y < image.height(); ++y)
                QCOMPARE(image.pixel(image.width() - 1, y), qRgb(255, 255, 255));
        }
    }

    void iconIsYellowOnTransparent()
    {
        for (const int s : {16, 24, 32, 48, 256}) {
            const QImage icon = Picture(QStringLiteral("icon/kelvaro-%1.png").arg(s), s < 256)
                                    .convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(qAlpha(icon.pixel(s - 1, 0)), 0);
            QCOMPARE(qAlpha(icon.pixel(0, s - 1)), 0);
            // The round case makes a good part of it opaque yellow.
            int yellow = 0;
            for (int y = 0; y < s; ++y)
                for (int x = 0; x < s; ++x) {
                    const QRgb c = icon.pixel(x, y);
                    yellow += qAlpha(c) == 255 && qRed(c) > 220 && qGreen(c) > 150 && qBlue(c) < 100;
                }
            QVERIFY2(yellow > s * s / 10, qPrintable(QStringLiteral("%1 px: %2 yellow").arg(s).arg(yellow)));
        }
    }

    void applicationIconOffersEverySize()
    {
        const QIcon icon = kelvaro::ApplicationIcon();
        QVERIFY(!icon.isNull());
        const QList<QSize> sizes = icon.availableSizes();
        for (const int s : {16, 24, 32, 48})
            QVERIFY(sizes.contains(QSize(s, s)));
        QVERIFY(!sizes.contains(QSize(256, 256))); // not sent to X with every window
        QCOMPARE(icon.pixmap(QSize(16, 16)).size(), QSize(16, 16));
    }
};

QTEST_MAIN(PictureSetTest)
#include "PictureSetTest.moc"
