// SPDX-License-Identifier: MIT
#include "BaselineFont.h"
#include "BaselineWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    bench::RegisterTahoma();
    bench::BaselineWindow window;
    window.show();
    return QApplication::exec();
}
