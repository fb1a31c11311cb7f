// SPDX-License-Identifier: MIT
// Hundreds of thousands of ticks on the real window: memory stays flat and the
// state at the end is what a fresh window computes from the same entries.
#include "tests/support/WindowHarness.h"
#include "tests/ui/window/MemoryInUse.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRandomGenerator>

namespace {

// Everything a user can enter, kept apart from any window, so that the same entries can be given
// to two windows and their results compared.
struct Entries
{
    int tab;
    QString texts[5]; // edteAge, edteWeight, edtmAge, edtmWeight, edtmHeight
    // Combo box indexes, not lengths; -1 means nothing is chosen.
    int feet, inches;
    bool englishMale, metricMale;
};

// Same order as Entries::texts, since one index serves both.
const char* const EditNames[5] = {"edteAge", "edteWeight", "edtmAge", "edtmWeight", "edtmHeight"};

void apply(TfrmMain& window, const Entries& entries)
{
    for (int i = 0; i < 5; ++i)
        control<QLineEdit>(window, EditNames[i])->setText(entries.texts[i]);
    control<QComboBox>(window, "cbHeightFeet")->setCurrentIndex(entries.feet);
    control<QComboBox>(window, "cbHeightInches")->setCurrentIndex(entries.inches);
    control<QRadioButton>(window, entries.englishMale ? "rbeMale" : "rbeFemale")->setChecked(true);
    control<QRadioButton>(window, entries.metricMale ? "rbmMale" : "rbmFemale")->setChecked(true);
    control<QTabWidget>(window, "pcSystem")->setCurrentIndex(entries.tab);
}

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

  private slots:
    void manyTicksLoseNothingAndKeepMemoryFlat()
    {
        TfrmMain window;
        QVERIFY(showWindow(window));
        // Only direct calls drive the window here.
        for (QTimer* timer : window.findChildren<QTimer*>())
            timer->stop();

        // A fixed seed gives the same entries on every run, so a failure can be repeated.
        QRandomGenerator random(20261215);
        const QString pasted = QString(32767, QLatin1Char('7'));
        // Reaches the window at tick 0, where 0 % 97 is 0, with one random change already made.
        Entries entries{1, {"30", "150", "30", "70", "175"}, 4, 7, false, true};
        constexpr int Ticks = 300000, WarmUp = 30000;
        long warm = 0;
        for (int tick = 0; tick < Ticks; ++tick) {
            if (tick % 97 == 0) { // change an entry, valid or not
                const int which = int(random.bounded(5));
                switch (random.bounded(5)) {
                case 0:
                    entries.texts[which] = QString::number(random.bounded(-10, 400));
                    break;
                case 1:
                    // Hexadecimal after an x, so 255 gives "xff": never a number.
                    entries.texts[which] = QStringLiteral("x%1").arg(random.bounded(0, 300), 0, 16);
                    break;
                case 2: {
                    auto* edit = control<QLineEdit>(window, EditNames[which]);
                    QGuiApplication::clipboard()->setText(pasted);
                    edit->selectAll();
                    edit->paste();
                    // Read back from the edit, which may keep less than was pasted; apply() then
                    // sets what is really there.
                    entries.texts[which] = edit->text();
                    break;
                }
                case 3:
                    entries.texts[which].clear();
                    break;
                default:
                    // Index 4 is edtmHeight, which gets 150 to 200; the other fields get 40 to
                    // 160.
                    entries.texts[which] =
                        QString::number(which == 4 ? 150 + random.bounded(51) : 40 + random.bounded(121));
                }
                // The upper bound is left out: -1 to 6 here, -1 to 11 for the inches.
                entries.feet = int(random.bounded(-1, 7));
                entries.inches = int(random.bounded(-1, 12));
                apply(window, entries);
            }
            // Four flips end on the tab they began with, 1, 0, 1, 0, 1, and entries.tab moves
            // along, so a later apply() does not undo them.
            if (tick % 211 == 0) // rapid tab switches, each a recalculation
                for (int i = 0; i < 4; ++i)
                    control<QTabWidget>(window, "pcSystem")->setCurrentIndex((entries.tab = 1 - entries.tab));
            window.tmCalculateTimer();
            window.tmAnimationTimer();
            if (tick % 500 == 0)
                QCoreApplication::processEvents(); // let the moves paint
            // The first reading waits for a tenth of the ticks, so that what is allocated once and
            // kept does not count as growth.
            if (tick == WarmUp)
                warm = MemoryInUseKiB();
        }
        QCoreApplication::processEvents();
        const long end = MemoryInUseKiB();
        qInfo("memory in use after warm-up %ld KiB, at the end %ld KiB", warm, end);
        // Also rejects -1, the answer when the system gives no figure.
        QVERIFY(warm > 0);
        // From 10000 KiB, an end of 12047 passes and 12048 fails.
        QVERIFY2(end - warm < 2048, "memory in use grew by 2 MiB or more after warm-up");

        // The end state against a fresh window given the same final entries.
        entries = Entries{0, {"44", "201", "30", "70", "175"}, 5, 2, true, false};
        apply(window, entries);
        window.tmCalculateTimer();
        // Never shown, and no events are processed from here on, so only the direct call below
        // makes it calculate.
        TfrmMain fresh;
        apply(fresh, entries);
        fresh.tmCalculateTimer();
        // Without a result on show, the comparisons below could pass on two windows that had
        // calculated nothing.
        QVERIFY(window.state().FShowResult);
        QCOMPARE(window.state().FShowResult, fresh.state().FShowResult);
        QCOMPARE(window.state().FBMR, fresh.state().FBMR);
        // Compared with ==, so without the tolerance QCOMPARE allows floating-point values: the
        // long run may not leave even a rounding difference.
        QVERIFY(window.state().FBMI == fresh.state().FBMI);
        QCOMPARE(window.state().FBalloonX, fresh.state().FBalloonX);
        QCOMPARE(window.state().FBalloonY, fresh.state().FBalloonY);
        QCOMPARE(control<QLabel>(window, "lblText")->text(), control<QLabel>(fresh, "lblText")->text());
    }
};

KELVARO_WINDOW_TEST_MAIN(SoakTest)
#include "SoakTest.moc"
