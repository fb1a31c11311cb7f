// SPDX-License-Identifier: MIT
#include "WindowHarness.h"

#include <QAccessible>
#include <QMenuBar>

namespace {
QList<QAccessible::Event> seenEvents;
QList<QObject*> seenObjects;
void record(QAccessibleEvent* event)
{
    seenEvents << event->type();
    seenObjects << event->object();
}
} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TfrmMain> window;

    QString name(const char* objectName) const
    {
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(control<QWidget>(*window, objectName));
        return face ? face->text(QAccessible::Name) : QString();
    }
    QString description(const char* objectName) const
    {
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(control<QWidget>(*window, objectName));
        return face ? face->text(QAccessible::Description) : QString();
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
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        seenEvents.clear();
        seenObjects.clear();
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

    void newResultIsAnnouncedAndTheChartNamesItsBand_data()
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
    void newResultIsAnnouncedAndTheChartNamesItsBand()
    {
        QFETCH(QString, kg);
        QFETCH(QString, cm);
        QFETCH(QString, band);
        control<QTabWidget>(*window, "pcSystem")->setCurrentIndex(1);
        typeInto(control<QLineEdit>(*window, "edtmAge"), "30");
        typeInto(control<QLineEdit>(*window, "edtmWeight"), kg);
        typeInto(control<QLineEdit>(*window, "edtmHeight"), cm);
        seenEvents.clear();
        seenObjects.clear();
        window->tmCalculateTimer();
        auto* sentence = control<QLabel>(*window, "lblText");
        QVERIFY(sentence->text().startsWith("Your Body Mass Index (BMI) is "));
        QCOMPARE(name("lblText"), sentence->text());
        QCOMPARE(description("imgTable"), band);
        // Events only flow where the platform has an accessibility backend (not offscreen).
        if (qEnvironmentVariableIsSet("KELVARO_EXPECT_ACCESSIBILITY"))
            QVERIFY2(QAccessible::isActive(), "the accessibility bridge did not come up");
        if (QAccessible::isActive()) {
            bool announced = false;
            for (qsizetype i = 0; i < seenEvents.size(); ++i)
                announced =
                    announced || (seenObjects[i] == sentence && seenEvents[i] == QAccessible::NameChanged);
            QVERIFY2(announced, "no NameChanged event for the new sentence");
        }

        // No result, no band.
        typeInto(control<QLineEdit>(*window, "edtmWeight"), "");
        window->tmCalculateTimer();
        QCOMPARE(description("imgTable"), QString());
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

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
