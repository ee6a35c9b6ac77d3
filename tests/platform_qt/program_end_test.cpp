// The program's end when something outside the game's own quitting ends it from inside the
// loop: the X server going away (Qt then calls exit(1)), and an exit(N) with any other code.
// Either way the program must end with that code, as any Qt program does: no crash and no
// sanitizer report, however much of the game is still up.
//
// The game runs as a child (program_end_child) on a virtual X server the test starts on a
// display of its own, with the title screen on view and a piece playing on the real sound
// thread. The test waits for events (the display's number, the child's "on view", the server's
// end, the child's end), with only a guard of a minute; a slow machine makes it slower, never red.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <ostream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::minutes kGuard(1);

int msLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
}

// A process the test started, in a process group of its own, with one of its outputs read
// through a pipe. One still running when the test is done is killed, with whatever it started.
class Process {
  public:
    // Starts `args` (found on PATH) with `env`; the pipe is the child's `outputs` (1 and 2 for
    // what it prints, 3 for Xvfb's display number), its other outputs go nowhere.
    Process(const std::vector<std::string>& args, const std::vector<std::string>& env,
            const std::vector<int>& outputs) {
        int pipeFds[2];
        if (pipe2(pipeFds, O_CLOEXEC) != 0) {
            problem_ = std::strerror(errno);
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        for (int fd : outputs)
            posix_spawn_file_actions_adddup2(&actions, pipeFds[1], fd);
        std::vector<char*> argv;
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const auto& e : env)
            envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        const int err = posix_spawnp(&pid_, argv[0], &actions, &attributes, argv.data(), envp.data());
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        out_ = pipeFds[0];
        if (err != 0) {
            pid_ = -1;
            problem_ = args[0] + ": " + std::strerror(err);
            return;
        }
        ended_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
    }
    ~Process() {
        if (pid_ > 0) kill(-pid_, SIGKILL);
        if (pid_ > 0 && !status_) waitpid(pid_, nullptr, 0);
        if (out_ >= 0) close(out_);
        if (ended_ >= 0) close(ended_);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool started() const { return pid_ > 0 && ended_ >= 0; }
    const std::string& problem() const { return problem_; }
    const std::string& output() const { return output_; }

    // Reads what the process writes until `text` has come; false when its output closed or the
    // deadline passed first.
    bool readUntil(const std::string& text, Clock::time_point deadline) {
        while (output_.find(text) == std::string::npos)
            if (!readMore(deadline)) return false;
        return true;
    }

    // Waits for the process to end, reading the rest of its output; its wait status, or none
    // when the deadline passed first.
    std::optional<int> waitForEnd(Clock::time_point deadline) {
        while (readMore(deadline)) {
        }
        pollfd p{ended_, POLLIN, 0};
        while (!status_ && poll(&p, 1, msLeft(deadline)) != 0) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
        }
        return status_;
    }

    void terminate() { kill(pid_, SIGTERM); }

  private:
    // Reads what came next; false once the output has closed or the deadline passed.
    bool readMore(Clock::time_point deadline) {
        while (out_ >= 0) {
            pollfd p{out_, POLLIN, 0};
            const int ready = poll(&p, 1, msLeft(deadline));
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0) return false;
            char buf[4096];
            const ssize_t n = read(out_, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n > 0) {
                output_.append(buf, static_cast<std::size_t>(n));
                return true;
            }
            close(out_);
            out_ = -1;
        }
        return false;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int ended_ = -1; // the process's descriptor: readable once it has ended
    std::string output_;
    std::string problem_;
    std::optional<int> status_;
};

// The environment the test runs in, with `name` set to `value`.
std::vector<std::string> environmentWith(std::vector<std::string> env, const std::string& name,
                                         const std::string& value) {
    std::erase_if(env, [&](const std::string& e) { return e.rfind(name + "=", 0) == 0; });
    env.push_back(name + "=" + value);
    return env;
}

std::string describe(int status) {
    if (WIFEXITED(status)) return "exit code " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("signal ") + strsignal(WTERMSIG(status));
    return "wait status " + std::to_string(status);
}

struct EndCase {
    const char* name;
    std::vector<std::string> childArgs;
    bool serverGoes; // the test ends the X server once the game is on view
    int code;
};

const EndCase kCases[] = {
    {"TheXServerGoesAway", {"server"}, true, 1},
    {"AnExitFromInsideTheLoop", {"exit", "7"}, false, 7},
};

void PrintTo(const EndCase& c, std::ostream* out) {
    *out << c.name;
}

class ProgramEndTest : public ::testing::TestWithParam<EndCase> {};

} // namespace

TEST_P(ProgramEndTest, TheProgramEndsWithTheCodeAndNoCrash) {
    const EndCase& c = GetParam();
    const auto deadline = Clock::now() + kGuard;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);

    Process server({"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, env, {3});
    ASSERT_TRUE(server.started()) << "the virtual X server did not start (" << server.problem()
                                  << "); tools/setup.sh deps test installs it";
    ASSERT_TRUE(server.readUntil("\n", deadline)) << "the virtual X server gave no display";
    const std::string display = ":" + server.output().substr(0, server.output().find('\n'));

    env = environmentWith(env, "DISPLAY", display);
    env = environmentWith(env, "QT_QPA_PLATFORM", "xcb");
    env = environmentWith(env, "SDL_AUDIODRIVER", "dummy");
    // No session bus, as on a display of its own: without an address D-Bus would fork the game to
    // launch one through the display, and a fork taken while the game's threads run can hang.
    env = environmentWith(env, "DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null/no-session-bus");
    // Memory still held at a forced exit is no leak; every other sanitizer check stays on.
    const char* asan = std::getenv("ASAN_OPTIONS");
    env = environmentWith(env, "ASAN_OPTIONS", std::string(asan ? asan : "") + ":detect_leaks=0");
    std::vector<std::string> args{VARNHOLM_PROGRAM_END_CHILD};
    args.insert(args.end(), c.childArgs.begin(), c.childArgs.end());
    Process game(args, env, {1, 2});
    ASSERT_TRUE(game.started()) << game.problem();

    ASSERT_TRUE(game.readUntil("on view\n", deadline))
        << "the title screen and the piece never came on (display " << display << "):\n"
        << game.output();
    if (c.serverGoes) {
        server.terminate();
        ASSERT_TRUE(server.waitForEnd(deadline)) << "the virtual X server did not end";
    }
    const std::optional<int> status = game.waitForEnd(deadline);

    ASSERT_TRUE(status) << "the game went on after the guard ran out:\n" << game.output();
    EXPECT_EQ(describe(*status), "exit code " + std::to_string(c.code)) << game.output();
    for (const char* report : {"Sanitizer", "runtime error"})
        EXPECT_EQ(game.output().find(report), std::string::npos)
            << "the game's end brought a report (\"" << report << "\"):\n"
            << game.output();
}

INSTANTIATE_TEST_SUITE_P(EndedFromInsideTheLoop, ProgramEndTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.name; });
