// SPDX-License-Identifier: MIT
#include "tests/support/WindowHarness.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QUrl>

// Stands in for the desktop's browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
  public:
    // Addresses in the order they arrived. init() empties the list before each test and data row,
    // so tests compare the whole list and an extra opening fails as surely as a missing one.
    QStringList opened;
  public slots:
    // QDesktopServices calls this by name through the meta-object system, so it has to stay a slot
    // that takes one QUrl, and its name has to match the string given in initTestCase().
    void open(const QUrl& url) { opened << url.toString(); }
};

class LinksAndMenuTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TfrmMain> window;
    UrlCatcher browser;

    QLabel* link(const char* name) const { return control<QLabel>(*window, name); }
    // Stops the run when the action is missing or disabled: trigger() on a disabled action does
    // nothing, which would show only later as an address that never came.
    QAction* action(const char* name) const
    {
        auto* found = window->findChild<QAction*>(QString::fromLatin1(name));
        if (!found || !found->isEnabled())
            qFatal("no enabled action %s", name);
        return found;
    }

  private slots:
    // URL handlers belong to the whole process, so one registration serves all tests here. With
    // both schemes taken, no click in a test starts a real browser.
    void initTestCase()
    {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &browser, "open");
    }
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler("http");
        QDesktopServices::unsetUrlHandler("https");
    }
    // Runs before each data row too, so focus, cursor and open menus never carry over from one row
    // to the next.
    void init()
    {
        browser.opened.clear();
        window = std::make_unique<TfrmMain>();
        QVERIFY(showWindow(*window));
    }
    // Destroys the window before the next init() builds another; make_unique there would otherwise
    // construct the new one while the old one still exists.
    void cleanup() { window.reset(); }

    void linksAndMenuOpenTheirAddresses()
    {
        QTest::mouseClick(link("lblLink1"), Qt::LeftButton);
        QTest::mouseClick(link("lblLink2"), Qt::LeftButton);
        QTest::mouseClick(link("lblLink3"), Qt::LeftButton);
        // The third link and the menu item lead to the same address, so the expected list ends
        // with it twice.
        action("Visitthewebsite1")->trigger();
        QCOMPARE(browser.opened, (QStringList{"https://www.brelloway.com/articles.php",
                                              "https://www.brelloway.com/calculators.php",
                                              "https://www.brelloway.com", "https://www.brelloway.com"}));
    }

    void linksOpenFromTheKeyboardAndAssistiveTechnology()
    {
        // A widget has keyboard focus only while its window is active, so hasFocus() below depends
        // on this wait.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        link("lblLink2")->setFocus(Qt::TabFocusReason);
        QVERIFY(link("lblLink2")->hasFocus());
        QTest::keyClick(link("lblLink2"), Qt::Key_Return);
        QTest::keyClick(link("lblLink2"), Qt::Key_Space);
        // Pressed through the accessibility interface while lblLink2 still has the focus: this way
        // in must work without focusing the link first.
        QAccessible::queryAccessibleInterface(link("lblLink1"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(browser.opened, (QStringList{"https://www.brelloway.com/calculators.php",
                                              "https://www.brelloway.com/calculators.php",
                                              "https://www.brelloway.com/articles.php"}));
    }

    // A held key repeats: between the first press and the last release come
    // presses and releases that Qt marks as repeats, or on X11, where Qt may
    // miss that, pairs of a release and a press of the same time. The link
    // opens once per press, as a button does; two presses open it twice.
    void aHeldKeyOpensOnePage_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("marked");
        QTest::newRow("Return") << Qt::Key_Return << true;
        QTest::newRow("Enter") << Qt::Key_Enter << true;
        QTest::newRow("Space") << Qt::Key_Space << true;
        // With the repeat flag off, the equal times within a release and press pair are all that
        // tells a repeat from a new press.
        QTest::newRow("Return, repeats unmarked") << Qt::Key_Return << false;
    }
    void aHeldKeyOpensOnePage()
    {
        QFETCH(Qt::Key, key);
        QFETCH(bool, marked);
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QLabel* label = link("lblLink1");
        label->setFocus(Qt::TabFocusReason);
        quint64 time = 1000;
        // Sends the event straight to the label with a chosen repeat flag and timestamp. time is
        // captured by reference, so each call carries the value hold() has reached.
        const auto send = [label, key, &time](QEvent::Type type, bool repeat) {
            QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
            event.setTimestamp(time);
            QApplication::sendEvent(label, &event);
        };
        // From 1000: press at 1000, five release and press pairs at 1040, 1080 and so on to 1200,
        // last release at 1240. time is left at 1280, so the next hold starts 40 after that
        // release and counts as a new press, not as another repeat.
        const auto hold = [&] {
            send(QEvent::KeyPress, false);
            for (int repeat = 0; repeat < 5; ++repeat) {
                time += 40;
                send(QEvent::KeyRelease, marked);
                send(QEvent::KeyPress, marked);
            }
            time += 40;
            send(QEvent::KeyRelease, false);
            time += 40;
        };
        hold();
        QCOMPARE(browser.opened, QStringList{"https://www.brelloway.com/articles.php"});
        // A second hold must open the page again: a link that ignored every press after its first
        // would pass the check above but not this one.
        hold();
        QCOMPARE(browser.opened.size(), 2);
    }

    // Tab onto a link marks it; the mark goes with the focus.
    void focusedLinkShowsAMark()
    {
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QLabel* label = link("lblLink1");
        // Taken before the label gets the focus, as the reference for both comparisons below.
        const QImage plain = label->grab().toImage();
        auto* close = control<QPushButton>(*window, "btnClose");
        // Starting from btnClose makes one Tab land on lblLink1, so this also holds the tab order
        // between the two.
        close->setFocus();
        QTest::keyClick(close, Qt::Key_Tab);
        QVERIFY(label->hasFocus());
        QVERIFY(label->grab().toImage() != plain);
        QTest::keyClick(label, Qt::Key_Tab);
        QVERIFY(!label->hasFocus());
        QCOMPARE(label->grab().toImage(), plain);
    }

    void handCursorOverALinkArrowAfterNoOtherChange()
    {
        // The enter and leave events are made by hand, so the real pointer's place does not
        // matter. Font and palette are saved first, to show that hovering changes the cursor and
        // nothing else.
        for (const char* name : {"lblLink1", "lblLink2", "lblLink3"}) {
            QLabel* label = link(name);
            const QFont font = label->font();
            const QPalette palette = label->palette();
            QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)));
            QApplication::sendEvent(label, &enter);
            QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(label->font(), font);
            QCOMPARE(label->palette(), palette);
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(label, &leave);
            QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
        }
        // Asks for the role the label draws its text with, whichever that is, so the check is on
        // the colour that is seen.
        QCOMPARE(link("lblLink1")->palette().color(link("lblLink1")->foregroundRole()), QColor(102, 0, 221));
        QVERIFY(link("lblLink1")->font().underline());
    }

    // Alt+F and Alt+H open the menus as the bar shows them; Help's item opens the site
    // (File's x, which exits, is a way out below).
    void menusOpenFromTheKeyboard()
    {
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QStringList titles;
        for (const QAction* menu : control<QMenuBar>(*window, "MainMenu1")->actions())
            titles << menu->text();
        QCOMPARE(titles, (QStringList{"&File", "&Help"}));
        // Gives the popup's object name followed by its item texts, or an empty list when no popup
        // comes in time, so that the comparison fails instead of a null popup being used. The menu
        // is left open for the caller to act on or close.
        const auto openedMenu = [this](Qt::Key key) -> QStringList {
            QTest::keyClick(window.get(), key, Qt::AltModifier);
            if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
                return {};
            QStringList opened{QApplication::activePopupWidget()->objectName()};
            for (const QAction* item : QApplication::activePopupWidget()->actions())
                opened << item->text();
            return opened;
        };
        QCOMPARE(openedMenu(Qt::Key_F), (QStringList{"File1", "E&xit"}));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        // The File menu has to be gone before Alt+H, or openedMenu() would find it still open and
        // report it as the answer.
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTest::keyClick(control<QMenuBar>(*window, "MainMenu1"), Qt::Key_Escape); // and leave the bar

        QCOMPARE(openedMenu(Qt::Key_H), (QStringList{"Help1", "Visit the web site"}));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
        QCOMPARE(browser.opened, QStringList{"https://www.brelloway.com"});
        // The Help item opens the site without ending the program.
        QVERIFY(window->isVisible());
    }

    void closeAndExitEndTheProgram_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Close button") << "btnClose";
        QTest::newRow("Return on Close") << "return";
        QTest::newRow("Exit menu item") << "Exit1";
        QTest::newRow("Alt+F, X") << "keys";
        // No branch tests for this name: it falls to the last else, which closes the window
        // directly.
        QTest::newRow("window close box") << "frame";
    }
    void closeAndExitEndTheProgram()
    {
        QFETCH(QString, how);
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Queued so that it runs once exec() below is looping. Done before exec(), a request to
        // quit would have no loop to end, and the loop would then run on to the deadline.
        QTimer::singleShot(0, this, [&] {
            if (how == "btnClose") {
                QTest::mouseClick(control<QPushButton>(*window, "btnClose"), Qt::LeftButton);
            } else if (how == "return") {
                auto* close = control<QPushButton>(*window, "btnClose");
                close->setFocus(Qt::TabFocusReason);
                QTest::keyClick(close, Qt::Key_Return);
            } else if (how == "Exit1") {
                action("Exit1")->trigger();
            } else if (how == "keys") {
                QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
                // A check that fails in here returns from the lambda only, not from the test; the
                // loop then goes on until something ends it, at the latest the deadline.
                QTRY_VERIFY(QApplication::activePopupWidget());
                QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("File1"));
                QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_X);
            } else {
                window->close();
            }
        });
        // A loop that does not end fails; the deadline is this row's own, gone before the next row's loop.
        QTimer deadline;
        deadline.setSingleShot(true);
        // Exit code 1 tells the deadline from a normal end, which returns 0 from exec().
        connect(&deadline, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        deadline.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        // exec() returning 0 is not enough: the window must be closed as well.
        QVERIFY(!window->isVisible());
    }
};

KELVARO_WINDOW_TEST_MAIN(LinksAndMenuTest)
#include "LinksAndMenuTest.moc"
