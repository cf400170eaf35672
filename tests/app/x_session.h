// Helpers of the end-to-end tests: child processes and an X server of our own.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The process's own environment: Spawn copies it with some entries replaced, and SpawnWithFd hands
// it to Xvfb unchanged.
extern char** environ;

namespace ostrevan::e2e {

using Clock = std::chrono::steady_clock;

// Tries each PATH directory in order and returns the first candidate that is executable; an empty
// entry, as in "a::b" or after a trailing colon, stands for the current directory. With PATH
// "/opt:" and program "Xvfb", it checks "/opt/Xvfb" and then "./Xvfb". Without PATH it searches
// "/usr/bin:/bin".
inline std::optional<std::string> FindInPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    // Uses `<=` so that the empty entry after a trailing colon, where start equals the size, is
    // still tried. An empty PATH likewise tries "./program".
    while (start <= dirs.size()) {
        const size_t end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return std::nullopt;
}

// Starts a program with extra environment entries; its output goes to /dev/null
// unless keepOutput. Returns the child's pid or -1.
inline pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv, bool keepOutput) {
    // Copies the inherited entries except those whose name an extra entry sets, so that the extra
    // value replaces the old one rather than duplicating it: "DISPLAY=:5" drops an inherited
    // "DISPLAY=:0".
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const auto& extra : extraEnv)
            if (entry.compare(0, extra.find('=') + 1, extra, 0, extra.find('=') + 1) == 0) replaced = true;
        if (!replaced) env.push_back(entry);
    }
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> argv, envp;
    // posix_spawn takes non-const char pointers. The strings in args and env stay alive until the
    // call returns.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only stdout and stderr are silenced; stdin is inherited.
    if (!keepOutput) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    // posix_spawn does not search PATH, so args[0] must already be a path, for example one
    // returned by FindInPath.
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// Waits for a child; its exit code, or nullopt when it did not end in time.
inline std::optional<int> WaitFor(pid_t pid, std::chrono::seconds limit) {
    // Polls every 50 ms rather than blocking, so the limit holds.
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        // A child killed by a signal reports 128 plus the signal number, as shells do: SIGTERM
        // (15) gives 143.
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        // A waitpid error, such as a pid that is not our child or was already reaped, counts as
        // not ended.
        if (r < 0) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
}

// SIGTERM first, then after 5 s SIGKILL and a blocking wait, so that the child is reaped either
// way. The pid guard matters: kill with 0 or -1 would signal a whole group or every process.
inline void Stop(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    if (!WaitFor(pid, std::chrono::seconds(5))) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

// An X server of our own, for the life of the object. The server picks a free
// display number itself and reports it on a pipe, so parallel tests never share one.
class OwnXServer {
public:
    bool Start() {
        const auto xvfb = FindInPath("Xvfb");
        if (!xvfb) return false;
        int fds[2];
        // O_CLOEXEC keeps both pipe ends out of Xvfb; only the dup2 copy on descriptor 3, which
        // loses the flag, survives the exec.
        if (::pipe2(fds, O_CLOEXEC) != 0) return false;
        pid_ = SpawnWithFd({*xvfb, "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, fds[1]);
        ::close(fds[1]);
        std::string number;
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        // Reads until the line that -displayfd writes ends with '\n', until 20 s pass, or not at
        // all when the spawn failed. "5\n" becomes display ":5".
        while (pid_ > 0 && Clock::now() < deadline && number.find('\n') == std::string::npos) {
            pollfd p{fds[0], POLLIN, 0};
            if (::poll(&p, 1, 100) > 0) {
                char buf[32];
                const ssize_t n = ::read(fds[0], buf, sizeof buf);
                // End-of-file or a read error means the server closed the pipe without finishing
                // the line.
                if (n <= 0) break;
                number.append(buf, static_cast<size_t>(n));
            }
        }
        ::close(fds[0]);
        // On failure pid_ may still name a running server; the destructor stops it.
        if (number.empty() || number.find('\n') == std::string::npos) return false;
        display_ = ":" + number.substr(0, number.find('\n'));
        return true;
    }
    // Stop ignores the -1 left by a failed or missing spawn.
    ~OwnXServer() { Stop(pid_); }
    const std::string& display() const { return display_; }

private:
    // Starts the server with `fd` as its descriptor 3 and its output discarded.
    static pid_t SpawnWithFd(const std::vector<std::string>& args, int fd) {
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fd, 3);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        return rc == 0 ? pid : -1;
    }

    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace ostrevan::e2e
