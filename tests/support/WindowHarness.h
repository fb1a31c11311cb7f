// SPDX-License-Identifier: MIT
#pragma once

#include "calc/FormState.h"
#include "ui/ApplicationSetUp.h"
#include "ui/window/ufrmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

// Finds a control of the window by its objectName, failing loudly when it is missing.
template <typename T> T* control(const QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

// Shows a window and waits until it is on screen, then makes it the active one,
// which an X server without a window manager leaves to us.
[[nodiscard]] inline bool showWindow(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    window.activateWindow();
    return true;
}

// Types into an edit box as a person does: focus, clear, keys.
inline void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Picks a list item as a person does from the keyboard: first item, then down.
inline void choose(QComboBox* list, int index)
{
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
}

// A window test's main(): the application set up as the program sets itself up.
#define KELVARO_WINDOW_TEST_MAIN(TestClass)                                                                  \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        QApplication application(argc, argv);                                                                \
        kelvaro::SetUpApplication();                                                                         \
        TestClass test;                                                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
