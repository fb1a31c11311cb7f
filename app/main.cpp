// SPDX-License-Identifier: MIT
#include "ui/ApplicationSetUp.h"
#include "ui/ufrmMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    kelvaro::SetUpApplication();

    TfrmMain frmMain;
    frmMain.show();
    return QApplication::exec();
}
