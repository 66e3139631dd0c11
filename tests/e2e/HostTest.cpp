// The Torvane program end to end: each test lays out a project folder
// <tmp>/Game/Bin with Main.ini and modules.cfg, starts the real host there as
// a child process with the recording module library "TestRecorder", and
// reads back Main.log and what the recorder saw (Recorder.txt).

#include <gtest/gtest.h>

#include "TempFolder.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

using TestSupport::ReadFile;
using TestSupport::WriteFile;

const char* const HostPath = TORVANE_HOST_PATH;

const std::string StartBanner = "Core - ****** Torvane Engine, Version 1.2.0 - Started ******\n\n";
const std::string CloseBanner = "Core - ****** Torvane Engine, Version 1.2.0 - Closed ******\n\n";
const std::string EndLine = "Core - MainModule - EndModule\n";
const std::string DeleteLine = "Core - MainModule - EndModule - delete this module\n";

const char* const RecorderList = "[modules]\nTestRecorder\n[/modules]\n";

/// Longest the host may take for anything; past it the test kills it.
const std::chrono::seconds HostTimeLimit(20);

std::vector<std::string> Lines(const std::string& text)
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

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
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

    void WriteBin(const std::string& name, const std::string& text) const { WriteFile(bin + "/" + name, text); }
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
    /// once the recorder has had its first update (the main loop runs).
    HostRun Run(int signal = 0) const
    {
        HostRun run;
        const std::string output = folder + "/host.out";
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
            char* const argv[] = { const_cast<char*>(HostPath), nullptr };
            ::execv(HostPath, argv);
            ::_exit(127);
        }

        const auto deadline = std::chrono::steady_clock::now() + HostTimeLimit;
        for (;;)
        {
            if (::waitpid(pid, &run.status, WNOHANG) == pid)
                return run;
            if (signal != 0 && !run.signalSent)
            {
                const std::vector<std::string> lines = Lines(Recorded());
                if (std::find(lines.begin(), lines.end(), "Ready") != lines.end())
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
};

// ---------------------------------------------------------------------------
// Runs that end through the recorder's quit event

struct StartupCase
{
    const char* name;
    const char* iniFileName;
    const char* mainIni;
    const char* sceneSuffix;   ///< appended to the project folder; null: no scene request
};

void PrintTo(const StartupCase& c, std::ostream* out) { *out << c.name; }

class HostStartup : public HostTest, public ::testing::WithParamInterface<StartupCase> {};

TEST_P(HostStartup, PostsTheLoadRequestsAndEndsNormallyWhenAModuleQuits)
{
    const StartupCase& c = GetParam();
    WriteBin(c.iniFileName, c.mainIni);
    WriteBin("modules.cfg", RecorderList);

    const HostRun run = Run();
    ASSERT_EQ(run.Outcome(), "exit code 0") << Diagnostics();

    const std::string scene = c.sceneSuffix != nullptr ? game + c.sceneSuffix : std::string();
    EXPECT_EQ(Observations(), NormalRun(c.sceneSuffix != nullptr ? &scene : nullptr)) << Diagnostics();
    ExpectStartLines();
    ExpectNormalEnd();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostStartup,
    ::testing::Values(
        StartupCase{ "SceneBelowTheProjectFolder", "Main.ini",
                     "[engine]\nStartupScene = /Scenes/Intro.scene\n\n[recorder]\nQuitAfterUpdates = 3\n",
                     "/Scenes/Intro.scene" },
        // The value is joined to the project folder as it is, no separator added.
        StartupCase{ "SceneJoinedWithoutSeparator", "Main.ini",
                     "[engine]\nStartupScene = Intro.scene\n\n[recorder]\nQuitAfterUpdates = 3\n", "Intro.scene" },
        StartupCase{ "NoStartupScene", "Main.ini", "[engine]\n\n[recorder]\nQuitAfterUpdates = 3\n", nullptr },
        StartupCase{ "EmptyStartupScene", "Main.ini", "[engine]\nStartupScene =\n\n[recorder]\nQuitAfterUpdates = 3\n",
                     nullptr },
        // The working directory wins over a value written in the file.
        StartupCase{ "ProjectDirectoryInTheFileIsReplaced", "Main.ini",
                     "[engine]\nProjectDirectory = /elsewhere\nStartupScene = /Scenes/Intro.scene\n\n"
                     "[recorder]\nQuitAfterUpdates = 3\n",
                     "/Scenes/Intro.scene" },
        StartupCase{ "ConfigurationNameInOtherCase", "main.ini",
                     "[engine]\nStartupScene = /Scenes/Intro.scene\n\n[recorder]\nQuitAfterUpdates = 3\n",
                     "/Scenes/Intro.scene" }),
    [](const ::testing::TestParamInfo<StartupCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Runs ended from outside

class HostQuitSignal : public HostTest, public ::testing::WithParamInterface<int> {};

TEST_P(HostQuitSignal, EndsNormallyThroughTheQuitEvent)
{
    WriteBin("Main.ini", "[engine]\nStartupScene = /Scenes/Intro.scene\n\n[recorder]\n");
    WriteBin("modules.cfg", RecorderList);

    const HostRun run = Run(GetParam());
    ASSERT_TRUE(run.signalSent) << "the recorder never had an update; " << run.Outcome() << Diagnostics();
    ASSERT_EQ(run.Outcome(), "exit code 0") << Diagnostics();

    const std::string scene = game + "/Scenes/Intro.scene";
    EXPECT_EQ(Observations(), NormalRun(&scene)) << Diagnostics();
    ExpectStartLines();
    ExpectNormalEnd();
}

INSTANTIATE_TEST_SUITE_P(Signals, HostQuitSignal, ::testing::Values(SIGINT, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGINT ? "Sigint" : "Sigterm");
                         });

// ---------------------------------------------------------------------------
// Start-up failures

struct FailureCase
{
    const char* name;
    const char* mainIni;      ///< null: no Main.ini
    bool mainIniIsAFolder;
    const char* moduleList;   ///< null: no modules.cfg
    const char* cause;        ///< text of the log line that names what went wrong
};

const char* const GoodMainIni = "[engine]\nStartupScene = /Scenes/Intro.scene\n\n[recorder]\nQuitAfterUpdates = 3\n";

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class HostStartupFailure : public HostTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HostStartupFailure, EndsWithMinusOneAndALogLineNamingTheCause)
{
    const FailureCase& c = GetParam();
    if (c.mainIni != nullptr)
        WriteBin("Main.ini", c.mainIni);
    if (c.mainIniIsAFolder)
        std::filesystem::create_directory(bin + "/Main.ini");
    if (c.moduleList != nullptr)
        WriteBin("modules.cfg", c.moduleList);

    const HostRun run = Run();
    ASSERT_EQ(run.Outcome(), "exit code 255") << Diagnostics();

    ExpectStartLines();
    const std::string log = Log();
    const std::string::size_type afterStart = log.find("Started in '");
    ASSERT_NE(afterStart, std::string::npos) << Diagnostics();
    EXPECT_NE(log.find(c.cause, afterStart), std::string::npos) << "no line names " << c.cause << Diagnostics();
    EXPECT_EQ(log.find("Closed ******"), std::string::npos) << Diagnostics();
    EXPECT_EQ(log.find(EndLine), std::string::npos) << Diagnostics();
    // A start that failed posts nothing and ends no module.
    EXPECT_EQ(Recorded(), "") << Diagnostics();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostStartupFailure,
    ::testing::Values(
        FailureCase{ "NoMainIni", nullptr, false, RecorderList, "Main.ini" },
        FailureCase{ "MainIniIsAFolder", nullptr, true, RecorderList, "Main.ini" },
        FailureCase{ "NoEngineSection", "[recorder]\nQuitAfterUpdates = 3\n", false, RecorderList, "'engine'" },
        FailureCase{ "NoModuleList", GoodMainIni, false, nullptr, "modules.cfg" },
        // The recorder is loaded first: it must see no event of the failed start.
        FailureCase{ "MissingLibrary", GoodMainIni, false, "[modules]\nTestRecorder\nNoSuchModule\n[/modules]\n",
                     "NoSuchModule" },
        FailureCase{ "LibraryWithoutExport", GoodMainIni, false, "[modules]\nTestRecorder\nMath\n[/modules]\n",
                     "CreateExternalModule" },
        FailureCase{ "ModuleFailsToInitialize", "[engine]\nStartupScene = /Scenes/Intro.scene\n\n[recorder]\nFailInitialize = 1\n",
                     false, RecorderList, "failed to initialize" }),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}
