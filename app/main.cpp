// SPDX-License-Identifier: MIT
#include "ApplicationSetUp.h"
#include "ufrmMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    kelvaro::SetUpApplication();

    TfrmMain frmMain;
    frmMain.show();
    return QApplication::exec();
}
