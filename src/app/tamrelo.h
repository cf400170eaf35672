// The application object: version data, the shared menu bar, and the open
// routine that shows the main window and hides the Riz Uzure window.
#pragma once

#include <QApplication>

namespace ostrevan {

class Tamrelo : public QApplication {
public:
    static constexpr const char* kVersion = "0.1.0";
    static constexpr int kNonReleaseVersion = 0;
    static constexpr const char* kStage = "final";
    static constexpr const char* kShortVersion = "0-0";
    static constexpr const char* kDescription =
        "Quillmoss: Ostrevan, a teaching program on atmosphere layers, rising air and clouds";

    Tamrelo(int& argc, char** argv);

    void Event_Open();
    // Builds the main window, opens, runs the event loop until the main window
    // closes, releases both windows and returns the exit code.
    int Run();
};

}  // namespace ostrevan
