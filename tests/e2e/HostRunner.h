#ifndef TESTS_E2E_HOSTRUNNER_H
#define TESTS_E2E_HOSTRUNNER_H

// Runs the real Torvane program in a throw-away project folder <tmp>/Game/Bin
// with the recording module library, and reads back what it left there.

#include <gtest/gtest.h>

#include "tests/support/BuildTree.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace HostRunner
{

using TestSupport::ReadFile;
using TestSupport::WriteFile;

/// The host program, beside the test programs in the build's bin/.
inline std::string HostPath()
{
    return TestSupport::ProgramFolder() + "/Torvane";
}

const std::string StartBanner = "Core - ****** Torvane Engine, Version 1.2.0 - Started ******\n\n";
const std::string CloseBanner = "Core - ****** Torvane Engine, Version 1.2.0 - Closed ******\n\n";
const std::string EndLine = "Core - MainModule - EndModule\n";
const std::string DeleteLine = "Core - MainModule - EndModule - delete this module\n";

const char* const RecorderList = "[modules]\nTestRecorder\n[/modules]\n";

/// Longest the host may take for anything; past it the test kills it and
/// reports the run as hung. Tests wait on the host's own progress, so the
/// limit only ends a host that hangs: it lies far above a run on a busy
/// machine, where a scene of 10,000 objects has taken over 20 s to load on
/// an idle one and over 120 s on two busy cores, each logic object of the
/// load waiting on a frame for the render section. A sanitized host runs
/// several times slower.
#if defined(__SANITIZE_ADDRESS__)
const std::chrono::seconds HostTimeLimit(1500);
#else
const std::chrono::seconds HostTimeLimit(600);
#endif

/// Longest a test waits for the window (or the GUI's probe) to show what it
/// looks for once the host has got there, before it judges what it saw
/// last. The first frames of a process are slow on a busy machine (the
/// software renderer compiles the process's shaders then), so the limit
/// lies far above them: only a run that never shows it reaches the limit,
/// and a passing test waits only as long as the drawing takes.
#if defined(__SANITIZE_ADDRESS__)
const std::chrono::seconds ShowTimeLimit(600);
#else
const std::chrono::seconds ShowTimeLimit(120);
#endif

inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < text.size())
    {
        std::string::size_type end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

inline bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

inline bool EndsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

/// The lines of a Main.log text that do not name the module that wrote them,
/// as a player reading it finds every other line ("Graphics - ...", CEGUI's
/// own "CEGUI: ..."); empty lines name nothing and are not counted.
inline std::vector<std::string> LinesWithoutTheirModule(const std::string& log)
{
    static const char* const prefixes[] = {"Core - ",    "Graphics - ", "Kinetar - ",  "Physics - ", "Logic - ",
                                           "Scripting - ", "Database - ", "Ashgrave - ", "CEGUI: "};
    std::vector<std::string> unnamed;
    for (const std::string& line : Lines(log))
    {
        bool named = line.empty();
        for (const char* prefix : prefixes)
            named = named || StartsWith(line, prefix);
        if (!named)
            unnamed.push_back(line);
    }
    return unnamed;
}

/// How one run of the host ended.
struct HostRun
{
    int status = 0;
    bool timedOut = false;
    bool signalSent = false;

    /// "exit code N", "killed by signal N" or "hung": one text to compare,
    /// readable in a failure message.
    std::string Outcome() const
    {
        if (timedOut)
            return "hung";
        if (WIFEXITED(status))
            return "exit code " + std::to_string(WEXITSTATUS(status));
        if (WIFSIGNALED(status))
            return "killed by signal " + std::to_string(WTERMSIG(status));
        return "unknown status " + std::to_string(status);
    }
};

class HostTest : public TestSupport::WorkingFolderTest
{
protected:
    void SetUp() override
    {
        WorkingFolderTest::SetUp();
        // The host reports its directory as getcwd gives it: compare with the
        // resolved path.
        game = std::filesystem::canonical(folder).string() + "/Game";
        bin = game + "/Bin";
        std::filesystem::create_directories(bin);
    }

    /// The sample and the scripted projects run under the default script
    /// budgets and ceilings without reaching them: a limit that fires in
    /// the last run's log is a false positive, unless the test set
    /// scriptLimitsExpected.
    void TearDown() override
    {
        if (!scriptLimitsExpected && std::filesystem::exists(bin + "/Main.log"))
        {
            const std::string log = Log();
            for (const char* limit : kScriptLimitTexts)
                EXPECT_EQ(std::string::npos, log.find(limit)) << "a script reached a limit: " << limit << Diagnostics();
        }
        WorkingFolderTest::TearDown();
    }

    void WriteBin(const std::string& name, const std::string& text) const { WriteFile(bin + "/" + name, text); }

    /// Lays a copy of the project in `from` (the sample's folder) out as the
    /// game, without a log an earlier run of it in place may have left.
    /// Unless the test keeps the game (keepGame), the copy runs the engine
    /// alone: the game module leaves its module list, and the start-up scene
    /// is the sample's own, so the engine's grabs and round trips see the
    /// scene as its files describe it.
    void CopyProject(const std::string& from) const
    {
        std::filesystem::copy(from, game,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(bin + "/Main.log");
        if (!keepGame)
            WithoutTheGame();
    }
    /// Takes the game module "Ashgrave" out of the copy's modules.cfg and
    /// makes its start-up scene /Scenes/Start.scs.
    void WithoutTheGame() const
    {
        std::string modules = ReadFile(bin + "/modules.cfg");
        const std::string::size_type line = modules.find("\nAshgrave\n");
        if (line != std::string::npos)
            modules.erase(line + 1, std::string("Ashgrave\n").size());
        WriteBin("modules.cfg", modules);
        std::string settings = ReadFile(bin + "/Main.ini");
        const std::string::size_type start = settings.find("\nStartupScene");
        if (start == std::string::npos)
            return;
        const std::string::size_type end = settings.find('\n', start + 1);
        settings.replace(start + 1, (end == std::string::npos ? settings.size() : end) - start - 1,
                         "StartupScene = /Scenes/Start.scs");
        WriteBin("Main.ini", settings);
    }
    /// Comments the copied project's start-up scene out: the window then
    /// shows nothing of its own (black), for tests that draw or pick alone.
    void WithoutStartupScene() const
    {
        std::string settings = ReadFile(bin + "/Main.ini");
        const std::string::size_type line = settings.find("\nStartupScene");
        ASSERT_NE(line, std::string::npos);
        settings.insert(line + 1, "; ");
        WriteBin("Main.ini", settings);
    }
    std::string Log() const { return ReadFile(bin + "/Main.log"); }
    std::string Recorded() const { return ReadFile(bin + "/Recorder.txt"); }

    /// What the recorder saw, without its "Ready" marker.
    std::vector<std::string> Observations() const
    {
        std::vector<std::string> lines;
        for (const std::string& line : Lines(Recorded()))
            if (line != "Ready")
                lines.push_back(line);
        return lines;
    }

    /// The texts to show when an expectation fails.
    std::string Diagnostics() const
    {
        return "\n--- Main.log ---\n" + Log() + "--- Recorder.txt ---\n" + Recorded() + "--- host output ---\n" +
               ReadFile(folder + "/host.out");
    }

    /// Runs the host in the Bin folder until it ends. With a signal, sends it
    /// once the recorder has written a line starting with `signalAfter` (by
    /// default its first update: the main loop runs).
    /// With an action, calls it every 10 ms while the host runs until it
    /// returns true (its work is done).
    HostRun Run(int signal = 0, const std::function<bool()>& action = nullptr,
                const std::string& signalAfter = "Ready") const
    {
        HostRun run;
        const std::string output = folder + "/host.out";
        const std::string host = HostPath();
        const pid_t pid = ::fork();
        if (pid < 0)
        {
            ADD_FAILURE() << "fork failed";
            run.timedOut = true;
            return run;
        }
        if (pid == 0)
        {
            // Only async-signal-safe calls between fork and exec.
            if (::chdir(bin.c_str()) != 0)
                ::_exit(126);
            const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out >= 0)
            {
                ::dup2(out, STDOUT_FILENO);
                ::dup2(out, STDERR_FILENO);
                ::close(out);
            }
            char* const argv[] = { const_cast<char*>(host.c_str()), nullptr };
            ::execv(host.c_str(), argv);
            ::_exit(127);
        }

        const auto deadline = std::chrono::steady_clock::now() + HostTimeLimit;
        bool acted = !action;
        for (;;)
        {
            if (::waitpid(pid, &run.status, WNOHANG) == pid)
                return run;
            if (!acted)
                acted = action();
            if (signal != 0 && !run.signalSent)
            {
                const std::vector<std::string> lines = Lines(Recorded());
                if (std::any_of(lines.begin(), lines.end(),
                                [&](const std::string& line) { return StartsWith(line, signalAfter); }))
                {
                    ::kill(pid, signal);
                    run.signalSent = true;
                }
            }
            if (std::chrono::steady_clock::now() > deadline)
            {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &run.status, 0);
                run.timedOut = true;
                return run;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    /// Every observation of a run from start to a quit: the project load
    /// request, the scene load request and start event when there is a
    /// scene, the quit event and the module's end.
    std::vector<std::string> NormalRun(const std::string* scenePath) const
    {
        std::vector<std::string> lines = { "InitializeData ProjectDirectory=" + bin };
        for (const char* hook : { "Pre", "Serialize", "Post" })
            lines.push_back(std::string(hook) + " load 0x41 " + game);
        if (scenePath != nullptr)
        {
            for (const char* hook : { "Pre", "Serialize", "Post" })
                lines.push_back(std::string(hook) + " load 0x42 " + *scenePath);
            lines.push_back("RaiseEvent 0x10000101");
        }
        lines.push_back("RaiseEvent 0x20000000");
        lines.push_back("EndModule");
        return lines;
    }

    /// Main.log begins with the start banner, an empty line and the folder.
    void ExpectStartLines() const
    {
        EXPECT_TRUE(StartsWith(Log(), StartBanner + "Core - Started in '" + bin + "'\n")) << Diagnostics();
    }

    /// Main.log ends with the root module's two end lines and the close banner.
    void ExpectNormalEnd() const
    {
        const std::string log = Log();
        const std::string::size_type end = log.find(EndLine, StartBanner.size());
        EXPECT_NE(end, std::string::npos) << Diagnostics();
        EXPECT_TRUE(EndsWith(log, DeleteLine + CloseBanner)) << Diagnostics();
        EXPECT_EQ(log.find(CloseBanner), log.size() - CloseBanner.size()) << "the close banner came more than once"
                                                                           << Diagnostics();
    }

    std::string game;   ///< the project folder
    std::string bin;    ///< its Bin folder, the host's working directory
    /// Set by the game's own tests (before SetUp): CopyProject keeps the game module.
    bool keepGame = false;
    /// Set by a test whose project reaches a script limit on purpose.
    bool scriptLimitsExpected = false;
    /// What the modules log when a script reaches a budget, a cap or a ceiling.
    static constexpr const char* kScriptLimitTexts[] = {"ran out of its", "memory limit of", "ceiling of"};
};

}

#endif
