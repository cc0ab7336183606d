/*
 * Creates the QApplication before any widget, as Qt requires, then blocks in exec until quit.
 */
#include "shell/sovellus.h"

#include <QApplication>
#include <QMainWindow>

int ajaSovellus(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("Tuntikaari");
    QMainWindow w;
    w.setWindowTitle("Tuntikaari");
    w.show();
    return qapp.exec();
}
