// SPDX-License-Identifier: MIT
// The title bar the window carries on Wayland, here on the offscreen platform:
// above the menu, with only the buttons that do something to a fixed-size window.
#include "ui/window/TitleBar.h"

#include "tests/support/WindowHarness.h"

#include <QAbstractButton>
#include <QMenuBar>

class TitleBarTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TfrmMain> window;

    QAbstractButton* button(const QString& name) const
    {
        for (QAbstractButton* found :
             window->findChild<QWidget*>("TitleBar")->findChildren<QAbstractButton*>())
            if (found->accessibleName() == name)
                return found;
        return nullptr;
    }

  private slots:
    void init()
    {
        window = std::make_unique<TfrmMain>();
        kelvaro::AddTitleBar(window.get());
        QVERIFY(showWindow(*window));
    }

    void barSitsAboveTheMenuWithMinimiseAndCloseOnly()
    {
        const QWidget* bar = window->findChild<QWidget*>("TitleBar");
        QVERIFY(bar);
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(bar->geometry(), QRect(0, 0, 715, bar->height()));
        const QMenuBar* menu = control<QMenuBar>(*window, "MainMenu1");
        QCOMPARE(menu->y(), bar->height());
        QCOMPARE(window->height(), bar->height() + menu->height() + 531);

        QStringList names;
        for (const QAbstractButton* found : bar->findChildren<QAbstractButton*>()) {
            names << found->accessibleName();
            QVERIFY2(bar->rect().contains(found->geometry()), qPrintable(found->accessibleName()));
        }
        names.sort();
        QCOMPARE(names, QStringList({"Close window", "Minimize window"}));

        // A double click, which maximises in other title bars, leaves the window as it is.
        QTest::mouseDClick(window->findChild<QWidget*>("TitleBar"), Qt::LeftButton, {}, QPoint(200, 10));
        QCOMPARE(window->windowState(), Qt::WindowNoState);
        QCOMPARE(window->size(), QSize(715, bar->height() + menu->height() + 531));
    }

    void buttonsMinimiseAndClose()
    {
        QTest::mouseClick(button("Minimize window"), Qt::LeftButton);
        QTRY_VERIFY(window->isMinimized());
        window->showNormal();
        QTest::mouseClick(button("Close window"), Qt::LeftButton);
        QTRY_VERIFY(!window->isVisible());
    }
};

KELVARO_WINDOW_TEST_MAIN(TitleBarTest)
#include "TitleBarTest.moc"
