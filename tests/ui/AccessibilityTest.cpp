// SPDX-License-Identifier: MIT
#include "WindowHarness.h"

#include <QAccessible>
#include <QMenuBar>
#include <QPushButton>

namespace {
QList<QAccessible::Event> seenEvents;
QList<QObject*> seenObjects;
void record(QAccessibleEvent* event)
{
    seenEvents << event->type();
    seenObjects << event->object();
}

// What the announcer said: its name each time it is shown.
class SaidLog : public QObject
{
  public:
    QStringList said;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            said << static_cast<QWidget*>(watched)->accessibleName();
        return false;
    }
};
} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TfrmMain> window;
    SaidLog announcer;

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
        announcer.said.clear(); // the note, said as the page changed
        seenEvents.clear();
        seenObjects.clear();
    }

  private slots:
    void initTestCase()
    {
        QAccessible::installUpdateHandler(record);
        QAccessible::setActive(true);
    }
    void init()
    {
        window = std::make_unique<TfrmMain>();
        control<QWidget>(*window, "announcer")->installEventFilter(&announcer);
        QVERIFY(showWindow(*window));
        seenEvents.clear();
        seenObjects.clear();
        announcer.said.clear();
    }
    void cleanup() { window.reset(); }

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

    // The name stays the list's own; the chosen item is its text and its valuetext.
    void heightListsKeepTheirNamesWithAValueChosen()
    {
        choose(control<QComboBox>(*window, "cbHeightFeet"), 4);
        choose(control<QComboBox>(*window, "cbHeightInches"), 10);
        for (const auto& [list, listName, item] : {std::tuple{"cbHeightFeet", "Height, feet", "5'"},
                                                   std::tuple{"cbHeightInches", "Height, inches", "10''"}}) {
            QCOMPARE(name(list), QString::fromLatin1(listName));
            QCOMPARE(face(list)->role(), QAccessible::ComboBox);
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
        QCOMPARE(face("announcer")->role(), QAccessible::Notification);
        fillMetric(kg, cm);
        window->tmCalculateTimer();
        window->tmCalculateTimer(); // the same result a second later
        const QString sentence = control<QLabel>(*window, "lblText")->text();
        QVERIFY(sentence.startsWith("Your Body Mass Index (BMI) is "));
        QCOMPARE(announcer.said, QStringList{sentence + ". " + band + "."});
        QCOMPARE(name("announcer"), announcer.said.last());
        QCOMPARE(description("imgTable"), band);
        // Events only flow where the platform has an accessibility backend (not offscreen).
        if (qEnvironmentVariableIsSet("KELVARO_EXPECT_ACCESSIBILITY"))
            QVERIFY2(QAccessible::isActive(), "the accessibility bridge did not come up");
        if (QAccessible::isActive()) {
            qsizetype shown = 0;
            for (qsizetype i = 0; i < seenEvents.size(); ++i)
                shown += seenObjects[i] == control<QWidget>(*window, "announcer") &&
                         seenEvents[i] == QAccessible::ObjectShow;
            QCOMPARE(shown, 1);
        }

        // No result: the note is said, and the chart names no band.
        typeInto(control<QLineEdit>(*window, "edtmWeight"), "");
        window->tmCalculateTimer();
        QCOMPARE(announcer.said.size(), 2);
        QCOMPARE(announcer.said.last(), control<QLabel>(*window, "lblErrorMetric")->text());
        QCOMPARE(description("imgTable"), QString());

        // The same result again is news again.
        typeInto(control<QLineEdit>(*window, "edtmWeight"), kg);
        window->tmCalculateTimer();
        QCOMPARE(announcer.said.size(), 3);
        QCOMPARE(announcer.said.last(), announcer.said.first());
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
        announcer.said.clear();
        QTest::keyClick(inches, Qt::Key_Down);
        window->tmCalculateTimer();
        QTest::keyClick(inches, Qt::Key_Down);
        window->tmCalculateTimer();
        // Each item is said as the arrow reaches it; results wait.
        QCOMPARE(announcer.said, (QStringList{"Height, inches 1''", "Height, inches 2''"}));
        QTRY_COMPARE_WITH_TIMEOUT(announcer.said.size(), 3, 3000);
        QCOMPARE(announcer.said.last(), control<QLabel>(*window, "lblText")->text() + ". Overweight.");
        QVERIFY2(announcer.said.last().contains(" 27.6,"), qPrintable(announcer.said.last())); // 5' 2''
        // Typing is not browsing: a result from an edit box is said at once.
        typeInto(control<QLineEdit>(*window, "edteWeight"), "120");
        window->tmCalculateTimer();
        QCOMPARE(announcer.said.size(), 4);
    }

    // Keyboard users start on the form, and Return presses the focused button.
    void focusStartsOnThePagesAndReturnPressesClose()
    {
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QVERIFY(control<QWidget>(*window, "pcSystem")->hasFocus());
        auto* close = control<QPushButton>(*window, "btnClose");
        close->setFocus(Qt::TabFocusReason);
        QTest::keyClick(close, Qt::Key_Return);
        QVERIFY(!window->isVisible());
    }

    // Qt would report the caret and selection of an edit box entered with Tab
    // before its focus, and a screen reader would then not announce it.
    void tabIntoAnEditReportsItsFocusFirst()
    {
        if (!QAccessible::isActive())
            QSKIP("no accessibility backend on this platform");
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto* weight = control<QLineEdit>(*window, "edteWeight");
        weight->setText("150");
        control<QWidget>(*window, "edteAge")->setFocus();
        seenEvents.clear();
        seenObjects.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(weight->hasFocus());
        QCOMPARE(weight->selectedText(), QStringLiteral("150")); // Tab still selects the entry
        const qsizetype focus = seenObjects.indexOf(weight);
        QVERIFY(focus >= 0);
        QCOMPARE(seenEvents[focus], QAccessible::Focus);
    }

    void keyboardReachesLinksAndMenu()
    {
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        for (const char* link : {"lblLink1", "lblLink2", "lblLink3"})
            QVERIFY(control<QWidget>(*window, link)->focusPolicy() & Qt::TabFocus);
        QTest::keyClick(window.get(), Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("Help1"));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    }
};

KELVARO_WINDOW_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
