// SPDX-License-Identifier: MIT
#include "tests/support/WindowHarness.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

// Calls `look` as the first tick of a timer reaches it, before the tick runs.
class FirstTickWatch : public QObject
{
  public:
    FirstTickWatch(QObject* timer, std::function<void()> look) : look(std::move(look))
    {
        timer->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer && look)
            std::exchange(look, nullptr)();
        return false;
    }

  private:
    std::function<void()> look;
};

class FormTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TfrmMain> window;
    QElapsedTimer sinceCreation;
    // The window as the first tmCalculate tick found it, however late that came.
    struct
    {
        bool seen = false;
        bool shown = false;
        bool notesHidden = false;
        bool balloonHidden = false;
    } beforeFirstTick;
    std::unique_ptr<FirstTickWatch> firstTickWatch;

    QLabel* label(const char* name) const { return control<QLabel>(*window, name); }
    QLineEdit* edit(const char* name) const { return control<QLineEdit>(*window, name); }
    QTabWidget* tabs() const { return control<QTabWidget>(*window, "pcSystem"); }
    bool notesShown() const
    {
        return !label("lblErrorEnglish")->isHidden() && !label("lblErrorMetric")->isHidden();
    }
    bool notesHidden() const
    {
        return label("lblErrorEnglish")->isHidden() && label("lblErrorMetric")->isHidden();
    }
    bool balloonHidden() const
    {
        return label("imgBaloonLeft")->isHidden() && label("imgBaloonRight")->isHidden() &&
               label("lblText")->isHidden();
    }
    // The window point the visible balloon's tail tip is on.
    QPoint tip() const
    {
        if (!label("imgBaloonLeft")->isHidden())
            return label("imgBaloonLeft")->pos() + QPoint(1, 0);
        return label("imgBaloonRight")->pos() + QPoint(187, 0);
    }
    void enterMetric(const QString& age, const QString& kg, const QString& cm)
    {
        tabs()->setCurrentWidget(control<QWidget>(*window, "tsMetric"));
        typeInto(edit("edtmAge"), age);
        typeInto(edit("edtmWeight"), kg);
        typeInto(edit("edtmHeight"), cm);
    }

  private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init()
    {
        sinceCreation.start();
        window = std::make_unique<TfrmMain>();
        beforeFirstTick = {};
        firstTickWatch = std::make_unique<FirstTickWatch>(control<QTimer>(*window, "tmCalculate"), [this] {
            beforeFirstTick = {true, window->isVisible(), notesHidden(), balloonHidden()};
        });
        QVERIFY(showWindow(*window));
    }
    void cleanup()
    {
        firstTickWatch.reset();
        window.reset();
    }

    void startsWithNothingShownThenBothNotesAfterTheFirstTick()
    {
        QCOMPARE(tabs()->currentWidget()->objectName(), QStringLiteral("tsEnglish"));
        // Before the first tick nothing shows: now, if it has not come yet (a window that
        // took most of a second to appear on a loaded machine or Wine may have had it),
        // and in any case as the tick arrived, below.
        if (!beforeFirstTick.seen) {
            QVERIFY(notesHidden());
            QVERIFY(balloonHidden());
        }
        QVERIFY(control<QRadioButton>(*window, "rbeFemale")->isChecked());
        QVERIFY(control<QRadioButton>(*window, "rbmFemale")->isChecked());
        QCOMPARE(control<QComboBox>(*window, "cbHeightFeet")->currentIndex(), -1);
        QCOMPARE(control<QComboBox>(*window, "cbHeightInches")->currentIndex(), -1);
        QCOMPARE(control<QComboBox>(*window, "cbHeightFeet")->count(), 7);
        QCOMPARE(control<QComboBox>(*window, "cbHeightInches")->itemText(11), QStringLiteral("11''"));

        // Nobody touched the window: the once-a-second tick did it, a second on.
        QTRY_VERIFY_WITH_TIMEOUT(notesShown(), 3000);
        QVERIFY2(sinceCreation.elapsed() >= 900, qPrintable(QString::number(sinceCreation.elapsed())));
        QVERIFY(balloonHidden());
        QVERIFY(!window->state().FShowResult);
        QVERIFY(beforeFirstTick.seen);
        QVERIFY(beforeFirstTick.shown);
        QVERIFY(beforeFirstTick.notesHidden);
        QVERIFY(beforeFirstTick.balloonHidden);
    }

    void metricEntryShowsTheSentenceInTheBalloonAtItsAnchor()
    {
        enterMetric("30", "70", "175");
        control<QRadioButton>(*window, "rbmMale")->click();
        QTRY_VERIFY_WITH_TIMEOUT(window->state().FShowResult, 3000);
        QCOMPARE(label("lblText")->text(),
                 QStringLiteral("Your Body Mass Index (BMI) is 22.9, and your BMR is 1696"));
        QTRY_VERIFY_WITH_TIMEOUT(!label("imgBaloonLeft")->isHidden(), 500);
        QVERIFY(label("imgBaloonRight")->isHidden());
        QVERIFY(!label("lblText")->isHidden());
        QVERIFY(notesHidden());
        // 70 kg, 175 cm: x 289 + 28 + 85, y 45 + 33 + 132, bobbing by one pixel.
        QCOMPARE(tip().x(), 403);
        QVERIFY(qAbs(tip().y() - 210) <= 1);
        QCOMPARE(label("lblText")->pos() - label("imgBaloonLeft")->pos(), QPoint(30, 13));

        // Left alone, the balloon bobs through its three heights within a few 100 ms ticks.
        QSet<int> heights;
        const auto bobbedThroughAll = [&] {
            heights.insert(tip().y());
            return heights.size() == 3;
        };
        QTRY_VERIFY_WITH_TIMEOUT(bobbedThroughAll(), 2000);
        QCOMPARE(heights, (QSet<int>{209, 210, 211}));
    }

    void heavyPersonGetsTheRightTailedBalloon()
    {
        enterMetric("40", "130", "190");
        QTRY_VERIFY_WITH_TIMEOUT(!label("imgBaloonRight")->isHidden(), 3000);
        QVERIFY(label("imgBaloonLeft")->isHidden());
        QCOMPARE(tip().x(), 289 + 28 + 255 + 1);
        QCOMPARE(label("lblText")->pos() - label("imgBaloonRight")->pos(), QPoint(20, 13));
    }

    void englishEntryNeedsFeetAndInches()
    {
        typeInto(edit("edteAge"), "30");
        typeInto(edit("edteWeight"), "150");
        choose(control<QComboBox>(*window, "cbHeightFeet"), 4); // 5'
        QTRY_VERIFY_WITH_TIMEOUT(notesShown(), 3000);
        QVERIFY(!window->state().FShowResult);

        choose(control<QComboBox>(*window, "cbHeightInches"), 7); // 7''
        control<QRadioButton>(*window, "rbeMale")->click();
        QTRY_VERIFY_WITH_TIMEOUT(notesHidden(), 3000);
        QCOMPARE(label("lblText")->text(),
                 QStringLiteral("Your Body Mass Index (BMI) is 23.5, and your BMR is 1644"));
        QTRY_VERIFY_WITH_TIMEOUT(!label("lblText")->isHidden(), 500);
    }

    void tabSwitchRecalculatesAtOnceAnEditWaitsForTheTick()
    {
        typeInto(edit("edteAge"), "30");
        typeInto(edit("edteWeight"), "150");
        choose(control<QComboBox>(*window, "cbHeightFeet"), 4);
        choose(control<QComboBox>(*window, "cbHeightInches"), 7);
        QTRY_VERIFY_WITH_TIMEOUT(window->state().FShowResult, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(!label("lblText")->isHidden(), 500);

        // To the empty metric tab: notes at once, balloon gone within a tick.
        tabs()->setCurrentIndex(1);
        QVERIFY(notesShown());
        QVERIFY(!window->state().FShowResult);
        QTRY_VERIFY_WITH_TIMEOUT(balloonHidden(), 500);

        // And back: notes gone at once, balloon back within a tick.
        tabs()->setCurrentIndex(0);
        QVERIFY(notesHidden());
        QVERIFY(window->state().FShowResult);
        QTRY_VERIFY_WITH_TIMEOUT(!label("lblText")->isHidden(), 500);

        // Deleting a character keeps the result until the next tick.
        QSignalSpy ticks(window->findChild<QTimer*>("tmCalculate"), &QTimer::timeout);
        QVERIFY(ticks.isValid());
        QVERIFY(ticks.wait(2000)); // right after a tick, a whole second is left
        edit("edteWeight")->setFocus();
        QTest::keyClick(edit("edteWeight"), Qt::Key_End);
        QTest::keyClick(edit("edteWeight"), Qt::Key_Backspace); // 15 lb
        QVERIFY(window->state().FShowResult);
        QVERIFY(notesHidden());
        QTRY_VERIFY_WITH_TIMEOUT(notesShown(), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(balloonHidden(), 500);
    }

    void sentenceUsesTheSystemDecimalSeparator()
    {
        // The window asks the system locale each time; CTest also runs this under a comma locale.
        if (qEnvironmentVariableIsSet("KELVARO_EXPECT_SEPARATOR"))
            QCOMPARE(QLocale::system().decimalPoint(), qEnvironmentVariable("KELVARO_EXPECT_SEPARATOR"));
        enterMetric("30", "41", "200");
        QTRY_COMPARE_WITH_TIMEOUT(label("lblText")->text(),
                                  "Your Body Mass Index (BMI) is 10" + QLocale::system().decimalPoint() +
                                      "3, and your BMR is 1268",
                                  3000);
    }

    void tabWalkOfBothPages()
    {
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto walk = [this](int page) {
            tabs()->setCurrentIndex(page);
            tabs()->findChild<QTabBar*>()->setFocus(Qt::TabFocusReason);
            QStringList names;
            for (int i = 0; i < 7; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                names << QApplication::focusWidget()->objectName();
            }
            return names;
        };
        QCOMPARE(walk(0), (QStringList{"rbeFemale", "edteAge", "edteWeight", "cbHeightFeet", "cbHeightInches",
                                       "btnClose", "lblLink1"}));
        QCOMPARE(walk(1), (QStringList{"rbmFemale", "edtmAge", "edtmWeight", "edtmHeight", "btnClose",
                                       "lblLink1", "lblLink2"}));
    }

    void fixedSizeWhiteWindowWithStatusText()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Kelvaro"));
        const int menuHeight = control<QMenuBar>(*window, "MainMenu1")->height();
        QCOMPARE(menuHeight, 16); // 547 client pixels in all, whatever the style
        QCOMPARE(window->size(), QSize(715, menuHeight + 531));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(window->centralWidget()->geometry(), QRect(0, menuHeight, 715, 512));
        auto* status = control<QStatusBar>(*window, "StatusBar1");
        QCOMPARE(status->geometry(), QRect(0, menuHeight + 512, 715, 19));
        const auto* statusText = control<QLabel>(*window, "lblStatus");
        QCOMPARE(statusText->text(), QStringLiteral("This program is brought to you by Brelloway"));
        // A menu item's tip passes it by; the text stays.
        QStatusTipEvent emptyTip{QString()};
        QApplication::sendEvent(control<QMenu>(*window, "File1"), &emptyTip);
        QVERIFY(statusText->isVisible());
        QCOMPARE(statusText->text(), QStringLiteral("This program is brought to you by Brelloway"));
        // Set off from the white client area by the desktop's panel colour.
        QVERIFY(status->autoFillBackground());
        QVERIFY(status->palette().color(QPalette::Window) != QColor(Qt::white));
        // The drop-down menus in the menu bar's font, though a menu is a window of its own.
        for (const char* name : {"File1", "Help1"})
            QCOMPARE(control<QMenu>(*window, name)->font(), window->font());
        QCOMPARE(window->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(window->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(window->font().pointSizeF(), 8.0);

        window->resize(900, 700);
        QCOMPARE(window->size(), QSize(715, menuHeight + 531));
    }

    // Wrapped lines keep the 13 px pitch the labels' heights were made for:
    // the tops of the lines' ink are 13 rows apart, a clear row between them.
    void wrappedLinesAreThirteenPixelsApart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text"); // empty: the label's own
        QTest::addColumn<int>("lines");
        QTest::newRow("English note") << "lblErrorEnglish" << QString() << 3;
        QTest::newRow("metric note") << "lblErrorMetric" << QString() << 3;
        QTest::newRow("sentence") << "lblText"
                                  << "Your Body Mass Index (BMI) is 22.9, and your BMR is 1696" << 3;
    }

    void wrappedLinesAreThirteenPixelsApart()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, lines);
        QLabel* wrapped = label(name.toLatin1().constData());
        if (!text.isEmpty())
            wrapped->setText(text);
        wrapped->show();
        const QImage image = wrapped->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb ground = image.pixel(image.width() - 1, 0);
        QList<int> tops;
        bool previous = false;
        for (int y = 0; y < image.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < image.width() && !ink; ++x)
                ink = image.pixel(x, y) != ground;
            if (ink && !previous)
                tops << y;
            previous = ink;
        }
        // A glyph's height moves a line's top by a row at most; closer lines would touch and merge.
        QCOMPARE(tops.size(), lines);
        for (int i = 1; i < tops.size(); ++i)
            QVERIFY2(qAbs(tops[i] - tops[i - 1] - 13) <= 1, qPrintable(QStringLiteral("line %1").arg(i)));
        QVERIFY(qAbs(tops.last() - tops.first() - 13 * (lines - 1)) <= 1);
    }

    // Each list opens below its box with 13 px items.
    void listsOpenBelowTheBoxWithThirteenPixelItems_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("feet") << "cbHeightFeet";
        QTest::newRow("inches") << "cbHeightInches";
    }

    void listsOpenBelowTheBoxWithThirteenPixelItems()
    {
        QFETCH(QString, name);
        auto* list = control<QComboBox>(*window, name.toLatin1().constData());
        list->showPopup();
        QAbstractItemView* items = list->view();
        QTRY_VERIFY(items->isVisible());
        QCOMPARE(items->visualRect(list->model()->index(0, 0)).height(), 13);
        // Its frame may cover the box's bottom edge, no more.
        QVERIFY(items->window()->geometry().top() >= list->mapToGlobal(QPoint(0, list->height() - 1)).y());
        // Box and open list in the form's font, which a style sheet would otherwise reset.
        QCOMPARE(list->font().family(), window->font().family());
        QCOMPARE(list->font().pointSize(), window->font().pointSize());
        QCOMPARE(items->font(), list->font());
        list->hidePopup();
    }

    // Nothing stands to the right of any one-line caption: each shows whole,
    // at its font's own letter spacing.
    void captionsShowWholeAndUnsqueezed()
    {
        for (QLabel* caption : window->findChildren<QLabel*>()) {
            if (caption->wordWrap() || caption->text().isEmpty())
                continue;
            const QFontMetricsF metrics(caption->font());
            QVERIFY2(metrics.horizontalAdvance(caption->text()) <= caption->contentsRect().width(),
                     qPrintable(caption->objectName()));
            QCOMPARE(caption->font().letterSpacing(), 0.0);
        }
    }
};

KELVARO_WINDOW_TEST_MAIN(FormTest)
#include "FormTest.moc"
