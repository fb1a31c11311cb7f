// SPDX-License-Identifier: MIT
#include "bench/baseline/BaselineFont.h"
#include "bench/baseline/BaselineWindow.h"

#include <QApplication>

// Registers the font before building the window, whose constructor asks for Tahoma, then runs the
// event loop.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    bench::RegisterTahoma();
    bench::BaselineWindow window;
    window.show();
    return QApplication::exec();
}
