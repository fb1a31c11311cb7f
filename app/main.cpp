// SPDX-License-Identifier: MIT
#include "TahomaFont.h"
#include "ufrmMain.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvaro"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kelvaro"));
    QApplication::setDesktopFileName(QStringLiteral("com.brelloway.Kelvaro"));
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 256})
        icon.addFile(QStringLiteral(":/assets/icon/kelvaro-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    kelvaro::EnsureTahoma();

    TfrmMain frmMain;
    frmMain.show();
    return QApplication::exec();
}
