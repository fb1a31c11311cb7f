// SPDX-License-Identifier: MIT
#include "tests/support/WindowHarness.h"
#include "ui/accessibility/Announcer.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QMenuBar>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
// Every accessibility event, as a screen reader would get it.
QList<QAccessible::Event> seenEvents;
QList<QObject*> seenObjects;
// What was given to a screen reader to say.
QStringList said;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0) && defined(Q_OS_WIN)
// Every text a screen reader was given as news, lists' own items included.
QStringList raised;
#endif
void record(QAccessibleEvent* event)
{
    seenEvents << event->type();
    seenObjects << event->object();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        said << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#elif defined(Q_OS_WIN)
    // Qt 6.4's UI Automation bridge raises a notification for a value change of
    // text. A list's own item, which Qt reports so, is not this window's news.
    if (event->type() == QAccessible::ValueChanged) {
        const QVariant value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
        const QAccessibleInterface* face = event->accessibleInterface();
        if (value.typeId() == QMetaType::QString && face) {
            raised << value.toString();
            if (face->role() != QAccessible::ComboBox)
                said << value.toString();
        }
    }
#endif
}
void forget()
{
    seenEvents.clear();
    seenObjects.clear();
    said.clear();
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
                face && face->role() == QAccessible::Notification)
                said << face->text(QAccessible::Name);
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
    void fillMetric(const QString& kg, const QString& cm)
    {
        control<QTabWidget>(*window, "pcSystem")->setCurrentIndex(1);
        typeInto(control<QLineEdit>(*window, "edtmAge"), "30");
        typeInto(control<QLineEdit>(*window, "edtmWeight"), kg);
        typeInto(control<QLineEdit>(*window, "edtmHeight"), cm);
        forget(); // the note, said as the page changed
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
        };
        for (const auto& [object, text] : expected)
            QCOMPARE(name(object), QString::fromLatin1(text));
    }

    // The name stays the list's own; the chosen item is its value, its text and its valuetext.
    void heightListsKeepTheirNamesWithAValueChosen()
    {
        choose(control<QComboBox>(*window, "cbHeightFeet"), 4);
        choose(control<QComboBox>(*window, "cbHeightInches"), 10);
        for (const auto& [list, listName, item] : {std::tuple{"cbHeightFeet", "Height, feet", "5'"},
                                                   std::tuple{"cbHeightInches", "Height, inches", "10''"}}) {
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
        window->tmCalculateTimer(); // the same result a second later
        const QString sentence = control<QLabel>(*window, "lblText")->text();
        QVERIFY(sentence.startsWith("Your Body Mass Index (BMI) is "));
        QCOMPARE(said, QStringList{sentence + ". " + band + "."});
        QCOMPARE(description("imgTable"), band);

        // No result: the note is said, and the chart names no band.
        typeInto(control<QLineEdit>(*window, "edtmWeight"), "");
        window->tmCalculateTimer();
        QCOMPARE(said.size(), 2);
        QCOMPARE(said.last(), control<QLabel>(*window, "lblErrorMetric")->text());
        QCOMPARE(description("imgTable"), QString());

        // The same result again is news again.
        typeInto(control<QLineEdit>(*window, "edtmWeight"), kg);
        window->tmCalculateTimer();
        QCOMPARE(said.size(), 3);
        QCOMPARE(said.last(), said.first());
    }

    // Arrowing through a list, each passing value would give a result a second.
    void resultsWhileMovingThroughAListAreHeldUntilItRests()
    {
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        for (QTimer* timer : window->findChildren<QTimer*>())
            if (timer->objectName().startsWith("tm"))
                timer->stop();
        typeInto(control<QLineEdit>(*window, "edteAge"), "30");
        typeInto(control<QLineEdit>(*window, "edteWeight"), "150");
        choose(control<QComboBox>(*window, "cbHeightFeet"), 4);
        auto* inches = control<QComboBox>(*window, "cbHeightInches");
        choose(inches, 0);
        window->tmCalculateTimer();
        QCoreApplication::processEvents(); // news still on its way
        forget();
        // Each key in a turn of the event loop of its own, as a user's are.
        QTest::keyClick(inches, Qt::Key_Down);
        QCoreApplication::processEvents();
        window->tmCalculateTimer();
        QTest::keyClick(inches, Qt::Key_Down);
        QCoreApplication::processEvents();
        window->tmCalculateTimer();
        // Each item is said as the arrow reaches it; results wait.
        QTRY_COMPARE(said, (QStringList{"Height, inches 1''", "Height, inches 2''"}));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0) && defined(Q_OS_WIN)
        // After the item Qt says alone, or the most recent news would drop the name.
        QCOMPARE(raised, (QStringList{"1''", "Height, inches 1''", "2''", "Height, inches 2''"}));
#endif
        QTRY_COMPARE_WITH_TIMEOUT(said.size(), 3, 3000);
        QCOMPARE(said.last(), control<QLabel>(*window, "lblText")->text() + ". Overweight.");
        QVERIFY2(said.last().contains(" 27.6,"), qPrintable(said.last())); // 5' 2''
        // Typing is not browsing: a result from an edit box is said at once.
        typeInto(control<QLineEdit>(*window, "edteWeight"), "120");
        window->tmCalculateTimer();
        QCOMPARE(said.size(), 4);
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
