#pragma once
// Shared start of every test program: offscreen, with the program's font
// aliases loaded before the QApplication starts, so Japanese texts render.
#include <QtTest>

namespace testsupport {
// Runs before QApplication exists (see VORNIKEL_TEST_MAIN).
void prepareProcess();
// The build folder, where the program's files (wave files, help, font aliases) lie.
QString programFilesDir();
} // namespace testsupport

#define VORNIKEL_TEST_MAIN(TestObject)                      \
    int main(int argc, char** argv)                         \
    {                                                       \
        testsupport::prepareProcess();                      \
        QApplication app(argc, argv);                       \
        app.setQuitOnLastWindowClosed(false);               \
        TestObject tc;                                      \
        QTEST_SET_MAIN_SOURCE_PATH                          \
        return QTest::qExec(&tc, argc, argv);               \
    }
