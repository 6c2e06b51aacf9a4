/*
 * Builds main() around one test class: the TestHome is made before the QApplication and outlives
 * it, and the test object is destroyed while the application still exists.
 */
#pragma once
// main() for a headless test program that needs widgets.
#include "support/TestHome.h"

#include <QApplication>
#include <QTest>

#define QUORREL_GUI_TEST_MAIN(TestClass)                     \
    int main(int argc, char** argv)                          \
    {                                                        \
        TestHome home;                                       \
        QApplication application(argc, argv);                \
        TestClass test;                                      \
        return QTest::qExec(&test, argc, argv);              \
    }
