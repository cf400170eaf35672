// GoogleTest entry with the QApplication the window tests need. Started with
// --e2e-child it instead runs the real application for the end-to-end test.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstring>

int RunEndToEndChild(int argc, char** argv);

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--e2e-child") == 0) return RunEndToEndChild(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Headless unless told otherwise, also when the build lists the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
