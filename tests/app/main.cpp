// GoogleTest entry with the QApplication the window tests need. Started with
// --e2e-child or --e2e-tour it instead runs the real application for the
// end-to-end tests.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstring>

int RunEndToEndChild(int argc, char** argv);
int RunEndToEndTour(int argc, char** argv);

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--e2e-child") == 0) return RunEndToEndChild(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--e2e-tour") == 0) return RunEndToEndTour(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Headless unless told otherwise, also when the build lists the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
