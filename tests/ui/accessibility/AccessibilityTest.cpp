// SPDX-License-Identifier: MIT
#include "tests/support/WindowHarness.h"
#include "ui/accessibility/Announcer.h"
#include "ui/accessibility/UnitsInWords.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QMenuBar>
#include <QTabBar>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
// Every accessibility event, as a screen reader would get it.
QList<QAccessible::Event> seenEvents;
QList<QObject*> seenObjects;
// What was given to a screen reader to say, and how many events had come before each.
QStringList said;
QList<qsizetype> saidAfter;
#ifdef KELVARO_NOTIFICATION_WIDGET
// The notification widget each of those appeared as.
QList<QObject*> notifications;
#endif
void tell(const QString& text)
{
    said << text;
    saidAfter << seenEvents.size();
}
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0) && defined(Q_OS_WIN)
// Every text a screen reader was given as news, lists' own items included.
QStringList raised;
#endif
void record(QAccessibleEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        tell(static_cast<QAccessibleAnnouncementEvent*>(event)->message());
#elif defined(Q_OS_WIN)
    // Qt 6.4's UI Automation bridge raises a notification for a value change of
    // text, unless the event's interface is not valid. A list's own item,
    // which Qt reports so, is not this window's news.
    if (event->type() == QAccessible::ValueChanged) {
        const QVariant value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
        const QAccessibleInterface* face = event->accessibleInterface();
        if (value.typeId() == QMetaType::QString && face) {
            raised << value.toString();
            if (face->role() != QAccessible::ComboBox)
                tell(value.toString());
        }
    }
#endif
    seenEvents << event->type();
    seenObjects << event->object();
}
void forget()
{
    seenEvents.clear();
    seenObjects.clear();
    said.clear();
    saidAfter.clear();
#ifdef KELVARO_NOTIFICATION_WIDGET
    notifications.clear();
#endif
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0) && defined(Q_OS_WIN)
    raised.clear();
#endif
}

#ifdef Q_OS_WIN
// UiaRootObjectId: Debian 12's MinGW header declaring it does not compile as C++.
constexpr LPARAM UiaRoot = -25;
#endif

#ifdef KELVARO_NOTIFICATION_WIDGET
// Qt 6.4 says a notification by its name as it appears. It hands accessibility
// events on only while a bridge is active, so the appearance is watched here.
class NotificationLog : public QObject
{
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(watched);
                face && face->role() == QAccessible::Notification) {
                tell(face->text(QAccessible::Name));
                notifications << watched;
            }
        return false;
    }
};
#endif
} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TfrmMain> window;

    QAccessibleInterface* face(const char* objectName) const
    {
        return QAccessible::queryAccessibleInterface(control<QWidget>(*window, objectName));
    }
    QString name(const char* objectName) const { return face(objectName)->text(QAccessible::Name); }
    QString description(const char* objectName) const
    {
        return face(objectName)->text(QAccessible::Description);
    }
    void stopTimers()
    {
        for (QTimer* timer : window->findChildren<QTimer*>())
            if (timer->objectName().startsWith("tm"))
                timer->stop();
    }
    void fillMetric(const QString& kg, const QString& cm)
    {
        control<QTabWidget>(*window, "pcSystem")->setCurrentIndex(1);
        typeInto(control<QLineEdit>(*window, "edtmAge"), "30");
        typeInto(control<QLineEdit>(*window, "edtmWeight"), kg);
        typeInto(control<QLineEdit>(*window, "edtmHeight"), cm);
        forget(); // anything said before the entries were complete
    }

  private slots:
    void initTestCase()
    {
        // Under the accessibility bus the platform's bridge comes up by itself.
        if (qEnvironmentVariableIsSet("KELVARO_EXPECT_ACCESSIBILITY"))
            QTRY_VERIFY2(QAccessible::isActive(), "the accessibility bridge did not come up");
        QAccessible::installUpdateHandler(record);
        QAccessible::setActive(true);
#ifdef KELVARO_NOTIFICATION_WIDGET
        qApp->installEventFilter(new NotificationLog(qApp));
#endif
#ifdef Q_OS_WIN
        // As a screen reader does, a window is asked for its UI Automation
        // root; from then on the bridge is active and hands every event on.
        QWidget asked;
        QVERIFY(showWindow(asked));
        SendMessageW(reinterpret_cast<HWND>(asked.winId()), WM_GETOBJECT, 0, UiaRoot);
        QVERIFY(QAccessible::isActive());
#endif
    }
    void init()
    {
        window = std::make_unique<TfrmMain>();
        QVERIFY(showWindow(*window));
        forget();
    }
    void cleanup()
    {
        window.reset();
    }

    void everyEntrySaysWhatItAsksForAndInWhichUnit()
    {
        const std::pair<const char*, const char*> expected[] = {
            {"edteAge", "Age in years"},
            {"edteWeight", "Weight in pounds"},
            {"cbHeightFeet", "Height, feet"},
            {"cbHeightInches", "Height, inches"},
            {"edtmAge", "Age in years"},
            {"edtmWeight", "Weight in kilograms"},
            {"edtmHeight", "Height in centimetres"},
            {"rbeMale", "Sex: male"},
            {"rbeFemale", "Sex: female"},
            {"rbmMale", "Sex: male"},
            {"rbmFemale", "Sex: female"},
            {"imgTable", "BMI chart"},
            {"imgBaloonLeft", "Result balloon"},
            {"imgBaloonRight", "Result balloon"},
            {"lblLink1", "See what you can do about your BMI and BMR in these articles"},
            {"lblErrorEnglish",
             "Please specify your age (1 to 100), weight (90 to 350 lbs) and height (from 4 feet "
             "11 inches to 6 feet 6 inches)"},
        };
        for (const auto& [object, text] : expected)
            QCOMPARE(name(object), QString::fromLatin1(text));
    }

    // The name stays the list's own; the chosen item, in words, is its value, its text and its valuetext.
    void heightListsKeepTheirNamesWithAValueChosen()
    {
        choose(control<QComboBox>(*window, "cbHeightFeet"), 4);
        choose(control<QComboBox>(*window, "cbHeightInches"), 10);
        for (const auto& [list, listName, shown, item] :
             {std::tuple{"cbHeightFeet", "Height, feet", "5'", "5 feet"},
              std::tuple{"cbHeightInches", "Height, inches", "10''", "10 inches"}}) {
            QCOMPARE(control<QComboBox>(*window, list)->currentText(), QString::fromLatin1(shown));
            QCOMPARE(name(list), QString::fromLatin1(listName));
            QCOMPARE(face(list)->role(), QAccessible::ComboBox);
            QCOMPARE(face(list)->text(QAccessible::Value), QString::fromLatin1(item));
            QAccessibleTextInterface* text = face(list)->textInterface();
            QVERIFY(text);
            QCOMPARE(text->text(0, text->characterCount()), QString::fromLatin1(item));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            QAccessibleAttributesInterface* attributes = face(list)->attributesInterface();
            QVERIFY(attributes);
            using Custom = QHash<QString, QString>;
            const auto custom = attributes->attributeValue(QAccessible::Attribute::Custom).value<Custom>();
            QCOMPARE(custom.value(QStringLiteral("valuetext")), QString::fromLatin1(item));
#endif
        }
    }

    // Its open list is a list's one child, where a screen reader finds the items.
    void theOpenListIsTheListsChild()
    {
        auto* feet = control<QComboBox>(*window, "cbHeightFeet");
        QAccessibleInterface* list = face("cbHeightFeet");
        QCOMPARE(list->childCount(), 1);
        QAccessibleInterface* items = list->child(0);
        QVERIFY(items);
        QCOMPARE(items->object(), feet->view());
        QCOMPARE(list->indexOfChild(items), 0);
        QVERIFY(!list->state().expanded);

        feet->showPopup();
        QTRY_VERIFY(feet->view()->isVisible());
        QVERIFY(list->state().expanded);
        QCOMPARE(list->child(0), items);
        QCOMPARE(items->childCount(), feet->count());
        QVERIFY(!items->state().invisible);
        feet->hidePopup();
    }

    // Marks of feet and inches are words to a screen reader; the eye keeps the marks.
    void unitsAreSaidInWords()
    {
        const std::pair<const char*, const char*> cases[] = {
            {"1'", "1 foot"},
            {"7'", "7 feet"},
            {"0''", "0 inches"},
            {"1''", "1 inch"},
            {"11''", "11 inches"},
            {"from 4' 11'' to 6' 6''", "from 4 feet 11 inches to 6 feet 6 inches"},
            {"Height, feet", "Height, feet"},
            {"weight (90 to 350 lbs)", "weight (90 to 350 lbs)"},
        };
        for (const auto& [marks, words] : cases)
            QCOMPARE(kelvaro::UnitsInWords(QString::fromLatin1(marks)), QString::fromLatin1(words));

        // The open list's items, as a screen reader reads them there, and as the eye sees them.
        for (const auto& [list, row, shown, item] :
             {std::tuple{"cbHeightFeet", 0, "1'", "1 foot"}, std::tuple{"cbHeightFeet", 6, "7'", "7 feet"},
              std::tuple{"cbHeightInches", 1, "1''", "1 inch"},
              std::tuple{"cbHeightInches", 9, "9''", "9 inches"}}) {
            auto* combo = control<QComboBox>(*window, list);
            QCOMPARE(combo->itemText(row), QString::fromLatin1(shown));
            QAccessibleInterface* items = face(list)->child(0);
            QVERIFY(items && items->child(row));
            QCOMPARE(items->child(row)->text(QAccessible::Name), QString::fromLatin1(item));
        }
        QCOMPARE(control<QLabel>(*window, "lblErrorEnglish")->text(),
                 QStringLiteral(
                     "Please specify your age (1 to 100), weight (90 to 350 lbs) and height (from 4' 11'' "
                     "to 6' 6'')"));
    }

    void linksAreLinks()
    {
        for (const char* link : {"lblLink1", "lblLink2", "lblLink3"}) {
            QCOMPARE(face(link)->role(), QAccessible::Link);
            QCOMPARE(name(link), control<QLabel>(*window, link)->text());
            QVERIFY(face(link)->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
        }
    }

    void resultIsAnnouncedOnceWithItsBand_data()
    {
        QTest::addColumn<QString>("kg");
        QTest::addColumn<QString>("cm");
        QTest::addColumn<QString>("band");
        QTest::newRow("underweight") << "50"
                                     << "180"
                                     << "Underweight";
        QTest::newRow("normal") << "70"
                                << "175"
                                << "Normal range";
        QTest::newRow("overweight") << "85"
                                    << "175"
                                    << "Overweight";
        QTest::newRow("obese") << "100"
                               << "175"
                               << "Obese";
    }
    void resultIsAnnouncedOnceWithItsBand()
    {
        QFETCH(QString, kg);
        QFETCH(QString, cm);
        QFETCH(QString, band);
        fillMetric(kg, cm);
        window->tmCalculateTimer();
        const QString sentence = control<QLabel>(*window, "lblText")->text();
        QVERIFY(sentence.startsWith("Your Body Mass Index (BMI) is "));
        QTRY_COMPARE(said, QStringList{sentence + ". " + band + "."}); // once the entries rest
        window->tmCalculateTimer();                                    // the same result a second later
        QCOMPARE(said.size(), 1);
        QCOMPARE(description("imgTable"), band);

        // No result: the note is said, and the chart names no band.
        typeInto(control<QLineEdit>(*window, "edtmWeight"), "");
        window->tmCalculateTimer();
        QCOMPARE(description("imgTable"), QString());
        QTRY_COMPARE(said.size(), 2);
        QCOMPARE(said.last(), control<QLabel>(*window, "lblErrorMetric")->text());

        // The same result again is news again.
        typeInto(control<QLineEdit>(*window, "edtmWeight"), kg);
        window->tmCalculateTimer();
        QTRY_COMPARE(said.size(), 3);
        QCOMPARE(said.last(), said.first());
    }

    // The English note is said with its units in words.
    void theNoteIsSaidInWords()
    {
        window->tmCalculateTimer();
        QTRY_COMPARE(
            said, QStringList{"Please specify your age (1 to 100), weight (90 to 350 lbs) and height (from 4 "
                              "feet 11 inches to 6 feet 6 inches)"});
    }

    // Arrowing through a list, each passing value would give a result a second.
    void resultsWhileMovingThroughAListAreHeldUntilItRests()
    {
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        stopTimers();
        typeInto(control<QLineEdit>(*window, "edteAge"), "30");
        typeInto(control<QLineEdit>(*window, "edteWeight"), "150");
        choose(control<QComboBox>(*window, "cbHeightFeet"), 4);
        auto* inches = control<QComboBox>(*window, "cbHeightInches");
        choose(inches, 0);
        window->tmCalculateTimer();
        QTRY_VERIFY(!said.isEmpty() && said.last().startsWith("Your Body Mass Index")); // 5' 0''
        forget();
        // Each key in a turn of the event loop of its own, as a user's are.
        QTest::keyClick(inches, Qt::Key_Down);
        QCoreApplication::processEvents();
        window->tmCalculateTimer();
        QTest::keyClick(inches, Qt::Key_Down);
        QCoreApplication::processEvents();
        window->tmCalculateTimer();
        // Each item is said once as the arrow reaches it, with the list's name; results wait.
        QCOMPARE(said, (QStringList{"Height, inches, 1 inch", "Height, inches, 2 inches"}));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0) && defined(Q_OS_WIN)
        // Nothing else as news: not the item alone, which Qt would raise.
        QCOMPARE(raised, said);
#endif
        QTRY_COMPARE_WITH_TIMEOUT(said.size(), 3, 3000);
        QCOMPARE(said.last(), control<QLabel>(*window, "lblText")->text() + ". Overweight.");
        QVERIFY2(said.last().contains(" 27.6,"), qPrintable(said.last())); // 5' 2''
#ifdef KELVARO_NOTIFICATION_WIDGET
        // A busy screen reader reads each notification's name after the next
        // news has come: each still says its own.
        QCOMPARE(notifications.size(), said.size());
        for (qsizetype i = 0; i < said.size(); ++i)
            QCOMPARE(QAccessible::queryAccessibleInterface(notifications[i])->text(QAccessible::Name),
                     said[i]);
#endif
    }

    // Typed slowly, "45" passes through age 4, which the balloon shows for a
    // second; a screen reader hears only where the typing comes to.
    void slowTypingSaysOnlyTheResultItComesTo()
    {
        stopTimers();
        fillMetric("80", "180");
        auto* age = control<QLineEdit>(*window, "edtmAge");
        auto* sentence = control<QLabel>(*window, "lblText");
        age->selectAll();
        QTest::keyClick(age, Qt::Key_4);
        window->tmCalculateTimer();
        const QString atFour = sentence->text();
        QVERIFY2(window->state().FShowResult, qPrintable(atFour));
        QTest::keyClick(age, Qt::Key_5);
        window->tmCalculateTimer();
        QVERIFY(window->state().FShowResult);
        QVERIFY(sentence->text() != atFour);
        QVERIFY(said.isEmpty());
        QTRY_COMPARE(said, QStringList{sentence->text() + ". Normal range."});
        window->tmCalculateTimer();
        QCOMPARE(said.size(), 1);
    }

    // A page switch is said by the screen reader from the tab's focus event;
    // the page's news waits until the pages rest, and comes after it.
    void aPageSwitchIsSaidBeforeItsNews()
    {
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        stopTimers();
        window->tmCalculateTimer();
        QTRY_COMPARE(said.size(), 1); // the English note
        forget();
        auto* tabs = control<QTabWidget>(*window, "pcSystem")->findChild<QTabBar*>();
        QVERIFY(tabs && tabs->hasFocus());
        QTest::keyClick(tabs, Qt::Key_Right);
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(control<QLabel>(*window, "lblErrorMetric")->isVisible()); // on screen at once
        QCoreApplication::processEvents();
        QVERIFY(said.isEmpty());
        QTRY_COMPARE(said, QStringList{control<QLabel>(*window, "lblErrorMetric")->text()});
#ifndef Q_OS_WIN
        // Measured: Qt 6.8 on the offscreen platform reports no focus for the new tab.
        if (!qEnvironmentVariableIsSet("KELVARO_EXPECT_ACCESSIBILITY"))
            QSKIP("the tab's focus event is checked where a bridge hands it on (ui_accessibility_events)");
#endif
        const qsizetype focus = seenObjects.indexOf(tabs);
        QVERIFY(focus >= 0 && seenEvents[focus] == QAccessible::Focus);
        QVERIFY(focus < saidAfter.first());
    }

    // Keyboard users start on the form (Return on Close is among the ways out in LinksAndMenuTest).
    void focusStartsOnThePages()
    {
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QVERIFY(control<QWidget>(*window, "pcSystem")->hasFocus());
    }

    // Were the caret and selection of an edit box entered with Tab reported
    // before its focus, a screen reader would not announce the box.
    void tabIntoAnEditReportsItsFocusFirst()
    {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        if (!QAccessible::isActive())
            QSKIP("Qt 6.4 hands accessibility events on only to an active bridge (ui_accessibility_events)");
#endif
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        for (const auto& [page, name] :
             {std::pair{0, "edteAge"}, std::pair{0, "edteWeight"}, std::pair{1, "edtmAge"},
              std::pair{1, "edtmWeight"}, std::pair{1, "edtmHeight"}}) {
            control<QTabWidget>(*window, "pcSystem")->setCurrentIndex(page);
            auto* edit = control<QLineEdit>(*window, name);
            edit->setText("150");
            control<QWidget>(*window, "btnClose")->setFocus();
            forget();
            edit->setFocus(Qt::TabFocusReason); // as Tab gives it
            QTRY_COMPARE(edit->selectedText(), QStringLiteral("150"));
            const qsizetype focus = seenObjects.indexOf(edit);
            QVERIFY2(focus >= 0 && seenEvents[focus] == QAccessible::Focus, name);
            QVERIFY2(seenEvents.mid(focus).contains(QAccessible::TextSelectionChanged), name);
        }
    }

    // The box selects its text a moment after Tab; keys typed in that moment
    // still replace it.
    void typingAtOnceAfterTabReplacesTheEntry()
    {
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto* weight = control<QLineEdit>(*window, "edteWeight");
        weight->setText("150");
        control<QWidget>(*window, "btnClose")->setFocus();
        weight->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(weight, "70");
        QCOMPARE(weight->text(), QStringLiteral("70"));
        QTest::qWait(0);
        QCOMPARE(weight->text(), QStringLiteral("70"));
        QVERIFY(!weight->hasSelectedText());
    }

    // Tab reaches the links (Alt+F and Alt+H open the menus in LinksAndMenuTest).
    void tabReachesTheLinks()
    {
        for (const char* link : {"lblLink1", "lblLink2", "lblLink3"})
            QVERIFY2(control<QWidget>(*window, link)->focusPolicy() & Qt::TabFocus, link);
    }
};

KELVARO_WINDOW_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
