// The real window, Form1, up to its first paint: what a user waits for when
// the program starts.
#include "bench/first_paint.h"
#include "ui/form1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    Form1 window;
    return bench::RunUntilFirstPaint(window);
}
