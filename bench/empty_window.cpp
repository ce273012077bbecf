// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// The empty window of bench/empty_window.h, shown until it is closed.

#include "empty_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    buildEmptyWindow(window);
    window.show();
    return QApplication::exec();
}
