// SPDX-License-Identifier: MIT
#include "ApplicationIcon.h"
#include "TahomaFont.h"
#include "ufrmMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvaro"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kelvaro"));
    QApplication::setDesktopFileName(QStringLiteral(KELVARO_APP_ID));
    QApplication::setWindowIcon(kelvaro::ApplicationIcon());
    kelvaro::EnsureTahoma();

    TfrmMain frmMain;
    frmMain.show();
    return QApplication::exec();
}
