#include "app/tamrelo.h"

int main(int argc, char* argv[]) {
    // The program reads no command line: the framework gets the program name only.
    int frameworkArgc = argc > 0 ? 1 : 0;
    char* frameworkArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    ostrevan::Tamrelo app(frameworkArgc, frameworkArgv);
    return app.Run();
}
