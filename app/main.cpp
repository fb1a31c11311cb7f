// SPDX-License-Identifier: MIT
#include "ui/ApplicationSetUp.h"
#include "ui/desktop/TextScaling.h"
#include "ui/look/TahomaFont.h"
#include "ui/window/ufrmMain.h"

#include <QApplication>

// Settles text scaling and the font engine before QApplication is constructed, finishes the
// application's setup before the window is built, then returns the event loop's exit code.
int main(int argc, char* argv[])
{
    kelvaro::ScaleForDesktopText(argc, argv);
    kelvaro::UseFormFontEngine();
    QApplication application(argc, argv);
    kelvaro::SetUpApplication();

    TfrmMain frmMain;
    frmMain.show();
    return QApplication::exec();
}
