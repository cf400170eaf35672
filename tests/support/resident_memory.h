// Resident memory of this process, for the soak run and the response benchmark.
#pragma once

#include <fstream>
#include <string>

namespace ostrevan::testing {

// In megabytes, from /proc; 0 where the system does not tell.
inline double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

}  // namespace ostrevan::testing
