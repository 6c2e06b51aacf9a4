#pragma once
// main() for a headless test program without widgets: a private home,
// a QGuiApplication on the offscreen platform, then the QTest run.
#include "support/TestHome.h"

#include <QGuiApplication>
#include <QTest>

#define QUORREL_TEST_MAIN(TestClass)                         \
    int main(int argc, char** argv)                          \
    {                                                        \
        TestHome home;                                       \
        QGuiApplication application(argc, argv);             \
        TestClass test;                                      \
        return QTest::qExec(&test, argc, argv);              \
    }
