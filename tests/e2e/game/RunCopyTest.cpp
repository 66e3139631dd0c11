// run.sh as a player starts it, on a scratch checkout of the test's own
// (run.sh, scripts/ and sample/), with the current build tree and without
// installing or building: the engine plays on the run copy of sample/ that
// run.sh keeps, and the checkout's sample/ stays as it was. With a stand-in
// host, what the run copy keeps from run to run and what --fresh and
// TORVANE_RUN_DIR do; with the real one, a menu session (see GameWindow.h).

#include "tests/e2e/game/GameWindow.h"

#include "tests/support/BuildTree.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{

namespace fs = std::filesystem;
using HostRunner::HostRun;
using TestSupport::ReadFile;
using TestSupport::WriteFile;

/// One start of a checkout's run.sh.
struct SScriptRun
{
    std::string checkout;              ///< the checkout whose run.sh runs, also its working folder
    std::vector<std::string> arguments;
    std::vector<std::string> settings; ///< "NAME=value", over the test's environment
    std::string output;                ///< the file that takes its stdout and stderr
};

/// The test's environment without the variables the run sets itself.
std::vector<std::string> EnvironmentFor(const SScriptRun& script)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry)
    {
        const std::string text = *entry;
        const bool replaced = std::any_of(script.settings.begin(), script.settings.end(), [&](const std::string& own) {
            return text.compare(0, own.find('=') + 1, own, 0, own.find('=') + 1) == 0;
        });
        if (!replaced && text.compare(0, 8, "TORVANE_") != 0)
            environment.push_back(text);
    }
    environment.insert(environment.end(), script.settings.begin(), script.settings.end());
    return environment;
}

/// Runs the checkout's run.sh in a process group of its own, as a terminal
/// starts it, until it ends. With an action, calls it every 10 ms with the
/// group's ID while the script runs, until it returns true; past
/// HostRunner::HostTimeLimit the group is killed and the run reported hung.
HostRun RunScript(const SScriptRun& script, const std::function<bool(pid_t)>& action = nullptr)
{
    HostRun run;
    const std::string shell = "/bin/bash";
    std::vector<std::string> words = {"bash", script.checkout + "/run.sh"};
    words.insert(words.end(), script.arguments.begin(), script.arguments.end());
    const std::vector<std::string> environment = EnvironmentFor(script);
    std::vector<char*> argv, envp;
    for (const std::string& word : words)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    for (const std::string& entry : environment)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);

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
        ::setpgid(0, 0);
        if (::chdir(script.checkout.c_str()) != 0)
            ::_exit(126);
        const int out = ::open(script.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0)
        {
            ::dup2(out, STDOUT_FILENO);
            ::dup2(out, STDERR_FILENO);
            ::close(out);
        }
        ::execve(shell.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::setpgid(pid, pid);   // also here: the action may signal the group before the child ran

    const auto deadline = std::chrono::steady_clock::now() + HostRunner::HostTimeLimit;
    bool acted = !action;
    for (;;)
    {
        if (::waitpid(pid, &run.status, WNOHANG) == pid)
        {
            // The host may outlive a script that ended first.
            ::kill(-pid, SIGKILL);
            return run;
        }
        if (!acted)
            acted = action(pid);
        if (std::chrono::steady_clock::now() > deadline)
        {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, &run.status, 0);
            run.timedOut = true;
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

/// Copies the source tree's run.sh, scripts/ and .gitignore into `checkout`.
void CopyScripts(const std::string& checkout)
{
    const std::string source = TestSupport::SourceRoot();
    fs::create_directories(checkout);
    for (const char* name : {"run.sh", "scripts", ".gitignore"})
        fs::copy(source + "/" + name, checkout + "/" + name, fs::copy_options::recursive);
}

/// What a command prints on stdout; "<failed>" when it could not run or failed.
std::string CommandOutput(const std::string& command)
{
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return "<failed>";
    std::string text;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0;)
        text.append(buffer, read);
    return ::pclose(pipe) == 0 ? text : "<failed>";
}

/// The text with plain line ends (the sample's INI files end theirs with CR LF).
std::string WithoutReturns(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// ---------------------------------------------------------------------------
// The run copy's life, with a stand-in host that notes where it ran and with
// which arguments, and writes into the project as a game does.

/// What run.sh says when it makes, remakes or keeps an outdated run copy.
const char* const kCopiedLine = "copied sample/ to ";
const char* const kFreshLine = "made a fresh copy of sample/";
const char* const kChangedLine = "sample/ changed since ";

class RunScriptTest : public TestSupport::TempFolderTest
{
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        folder = fs::canonical(folder).string();
        checkout = folder + "/checkout";
        runCopy = folder + "/run/sample";
        CopyScripts(checkout);
        fs::create_directories(checkout + "/sample/Bin");
        WriteFile(checkout + "/sample/Bin/Main.ini", "[engine]\n");
        fs::create_directories(folder + "/build/bin");
        WriteFile(folder + "/build/bin/Torvane",
                  "#!/bin/sh\nprintf '%s|%s\\n' \"$PWD\" \"$*\" >> '" + Noted() + "'\necho played >> Main.ini\n");
        fs::permissions(folder + "/build/bin/Torvane", fs::perms::owner_all);
    }

    /// Runs the checkout's run.sh with the stand-in host, the run copy in
    /// `copy` (no display is opened, none is started).
    HostRun Run(const std::vector<std::string>& arguments, const std::string& copy) const
    {
        SScriptRun script;
        script.checkout = checkout;
        script.arguments = arguments;
        script.settings = {"TORVANE_BUILD_DIR=" + folder + "/build", "TORVANE_SKIP_INSTALL=1", "TORVANE_SKIP_BUILD=1",
                           "TORVANE_RUN_DIR=" + copy, "DISPLAY=:stand-in"};
        script.output = Output();
        return RunScript(script);
    }

    std::string Noted() const { return folder + "/host-runs.txt"; }
    std::string Output() const { return folder + "/run.out"; }
    /// The last line the stand-in host noted: "<its folder>|<its arguments>".
    std::string LastNoted() const
    {
        const std::vector<std::string> lines = HostRunner::Lines(ReadFile(Noted()));
        return lines.empty() ? "<the host never ran>" : lines.back();
    }

    std::string checkout, runCopy;
};

TEST_F(RunScriptTest, TheRunCopyKeepsWhatRunsWroteUntilFreshAndTheCheckoutIsNeverWritten)
{
    struct SStep
    {
        const char* what;
        std::vector<std::string> arguments;
        bool sampleChanged;            ///< the checkout's Main.ini is edited after the copy was made
        std::string hostArguments;
        std::string copiedIni;         ///< the run copy's Main.ini afterwards
        const char* said;              ///< the one line of kCopiedLine, kFreshLine, kChangedLine it says, or none
    };
    const std::vector<SStep> steps = {
        {"the first run copies sample/", {"-a", "b c"}, false, "-a b c", "[engine]\nplayed\n", kCopiedLine},
        {"a second run plays on the same copy", {}, false, "", "[engine]\nplayed\nplayed\n", nullptr},
        {"a changed sample/ is named, the copy kept", {}, true, "", "[engine]\nplayed\nplayed\nplayed\n", kChangedLine},
        {"--fresh copies anew and is not passed on", {"--fresh", "-d"}, false, "-d", "[engine]\nnew\nplayed\n",
         kFreshLine},
        {"a fresh copy is not outdated", {}, false, "", "[engine]\nnew\nplayed\nplayed\n", nullptr},
    };
    std::string checkoutIni = ReadFile(checkout + "/sample/Bin/Main.ini");
    for (const SStep& step : steps)
    {
        SCOPED_TRACE(step.what);
        if (step.sampleChanged)
        {
            checkoutIni = "[engine]\nnew\n";
            WriteFile(checkout + "/sample/Bin/Main.ini", checkoutIni);
            // The copy made a minute before: file times of one second compare alike.
            const fs::path stamp = runCopy + "/.run-copy";
            ASSERT_TRUE(fs::exists(stamp));
            fs::last_write_time(stamp, fs::last_write_time(stamp) - std::chrono::minutes(1));
        }
        const HostRun run = Run(step.arguments, runCopy);
        const std::string output = ReadFile(Output());
        EXPECT_EQ("exit code 0", run.Outcome()) << output;
        EXPECT_EQ(runCopy + "/Bin|" + step.hostArguments, LastNoted()) << output;
        EXPECT_EQ(step.copiedIni, ReadFile(runCopy + "/Bin/Main.ini")) << output;
        EXPECT_EQ(checkoutIni, ReadFile(checkout + "/sample/Bin/Main.ini"));
        for (const char* line : {kCopiedLine, kFreshLine, kChangedLine})
            EXPECT_EQ(line == step.said, output.find(line) != std::string::npos) << line << "\n" << output;
    }
    // The copy is made beside its place and moved there: nothing else is left.
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder + "/run"))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(std::vector<std::string>{"sample"}, left);
}

TEST_F(RunScriptTest, ARunCopyPlaceInSampleOrOnAFolderRunShDidNotMakeIsRefusedAndLeftAlone)
{
    fs::create_directories(folder + "/mine");
    WriteFile(folder + "/mine/keep.txt", "kept");
    const char* const inSample = "lies in sample/";
    const char* const notACopy = "is not a run copy";
    struct SCase
    {
        const char* what;
        std::string copy;
        const char* reason;   ///< what the refusal says
    };
    const std::vector<SCase> cases = {
        {"sample/ itself", checkout + "/sample", inSample},
        {"a folder in sample/", checkout + "/sample/Bin/run", inSample},
        {"a path through sample/", checkout + "/sample/Bin/../Bin/run", inSample},
        {"a folder of the player's", folder + "/mine", notACopy},
        {"the checkout", checkout, notACopy},
    };
    for (const SCase& refused : cases)
    {
        SCOPED_TRACE(refused.what);
        for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"--fresh"}})
        {
            const HostRun run = Run(arguments, refused.copy);
            const std::string output = ReadFile(Output());
            EXPECT_EQ("exit code 1", run.Outcome()) << output;
            EXPECT_NE(output.find(refused.reason), std::string::npos) << output;
            EXPECT_FALSE(fs::exists(Noted())) << "the host ran in " << LastNoted();
        }
    }
    EXPECT_EQ("kept", ReadFile(folder + "/mine/keep.txt"));
    EXPECT_FALSE(fs::exists(checkout + "/sample/Bin/run"));
    EXPECT_EQ("[engine]\n", ReadFile(checkout + "/sample/Bin/Main.ini"));
    EXPECT_TRUE(fs::exists(checkout + "/run.sh"));
}

// ---------------------------------------------------------------------------
// A player's menu session on the real game through run.sh.

using namespace GameWindow;

const int kKeysButtonId = 1083;    ///< the options' "Key configuration"
const int kRunButtonId = 1112;     ///< the key configuration's "Run" action
const int kSaveAndBackId = 1088;   ///< the key configuration's "save and back"

class RunCopyTest : public CGameWindowTest
{
protected:
    /// The checkout: run.sh, scripts/ and the sample (with the menu probe
    /// and a shared mouse, as the other menu tests run it) committed to a
    /// git repository. The game's files are then looked for in the run copy.
    void SetUp() override
    {
        CGameWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (std::system("command -v git > /dev/null 2>&1") != 0)
            GTEST_SKIP() << "git is not installed";
        checkout = std::filesystem::canonical(folder).string() + "/checkout";
        CopyScripts(checkout);
        fs::copy(game, checkout + "/sample", fs::copy_options::recursive);
        ASSERT_EQ(0, std::system(("cd '" + checkout + "' && git init -q && git add -A && git -c user.name=Player "
                                  "-c user.email=player@localhost -c commit.gpgsign=false commit -q -m checkout")
                                     .c_str()));
        game = std::filesystem::canonical(folder).string() + "/run/sample";
        bin = game + "/Bin";
    }

    /// What git sees of the checkout's sample/, with or without the files
    /// it ignores (the build's media, and the profiles and saves a run in
    /// place would write).
    std::string SampleStatus(bool ignored) const
    {
        return CommandOutput("git -C '" + checkout + "' status --porcelain" + (ignored ? " --ignored" : "") +
                             " sample/");
    }

    /// Runs the checkout's run.sh as a player starts it, the run copy in
    /// the test's folder; once the title screen shows, the player's steps,
    /// then Ctrl+C's SIGINT to the script and the engine.
    HostRun PlayThroughRunScript(const std::function<void()>& steps)
    {
        SScriptRun script;
        script.checkout = checkout;
        script.settings = {"TORVANE_BUILD_DIR=" + TestSupport::BuildRoot(), "TORVANE_SKIP_INSTALL=1",
                           "TORVANE_SKIP_BUILD=1", "TORVANE_RUN_DIR=" + game};
        script.output = folder + "/host.out";
        std::chrono::steady_clock::time_point windowShown;
        return RunScript(script, [&](pid_t group) {
            if (window == 0 && (window = FindWindow()) == 0)
                return false;
            const auto now = std::chrono::steady_clock::now();
            if (windowShown == std::chrono::steady_clock::time_point())
                windowShown = now;
            if (!Probe().Shows("MainMenuWindow"))
            {
                // A game playing elsewhere than in the run copy leaves no probe there.
                if (now - windowShown < HostRunner::ShowTimeLimit)
                    return false;
                ADD_FAILURE() << "the window showed, the title screen never did in " << bin << GameDiagnostics();
                ::kill(-group, SIGINT);
                return true;
            }
            titleShown = true;
            XRaiseWindow(display, window);
            XFlush(display);
            FindPointerOffset();
            if (!HasFatalFailure())
                steps();
            ::kill(-group, SIGINT);
            return true;
        });
    }

    std::string checkout;
};

TEST_F(RunCopyTest, AMenuSessionThroughRunShWritesTheRunCopyAndLeavesTheCheckoutsSampleAsItWas)
{
    ASSERT_EQ("", SampleStatus(false));
    const std::string ignoredBefore = SampleStatus(true);
    std::string applied, keys;
    const HostRun run = PlayThroughRunScript([&] {
        // The overall volume one step down, applied.
        SProbe options;
        ASSERT_NO_FATAL_FAILURE(ClickId(kOptionsId, "the \"Options\" button"));
        ASSERT_NO_FATAL_FAILURE(
            Await([](const SProbe& p) { return p.root == "Options" && p.Shows("OptVolumeOveralSlider"); },
                  "the options sheet with its volume slider", &options));
        ASSERT_NO_FATAL_FAILURE(ClickTrackBelowThumb(options, "OptVolumeOveralSlider"));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ASSERT_NO_FATAL_FAILURE(ClickId(kApplyId, "the \"Apply\" button"));
        ASSERT_NO_FATAL_FAILURE(AwaitShown("MainMenuWindow"));
        applied = WithoutReturns(ReadFile(bin + "/Main.ini"));

        // H taken for Run in the key configuration, saved.
        ASSERT_NO_FATAL_FAILURE(ClickId(kOptionsId, "the \"Options\" button"));
        ASSERT_NO_FATAL_FAILURE(ClickId(kKeysButtonId, "the options' key configuration button"));
        ASSERT_NO_FATAL_FAILURE(ClickId(kRunButtonId, "the \"Run\" action"));
        ASSERT_NO_FATAL_FAILURE(
            Await([](const SProbe& p) { return p.TextOf("KC_Run") == "Press a key!"; }, "the key capture"));
        PressKey("h");
        ASSERT_NO_FATAL_FAILURE(
            Await([](const SProbe& p) { return p.TextOf("KC_Run") == "H"; }, "the taken key's name on \"Run\""));
        ASSERT_NO_FATAL_FAILURE(ClickId(kSaveAndBackId, "the key configuration's \"save and back\""));
        ASSERT_NO_FATAL_FAILURE(
            Await([](const SProbe& p) { return p.root == "Options" && !p.Shows("KC_Run"); }, "the options again"));
        keys = WithoutReturns(ReadFile(bin + "/input.ini"));
        ASSERT_NO_FATAL_FAILURE(ClickId(kApplyId, "the \"Apply\" button"));
        ASSERT_NO_FATAL_FAILURE(AwaitShown("MainMenuWindow"));

        // A new profile.
        ASSERT_NO_FATAL_FAILURE(ClickId(kProfilesId, "the \"Profiles\" button"));
        ASSERT_NO_FATAL_FAILURE(ClickId(kCreateProfileId, "the profiles' \"Create\" button"));
        ASSERT_NO_FATAL_FAILURE(TypeInto("EditCreateProfileButton", "Ada"));
        ASSERT_NO_FATAL_FAILURE(ClickId(kCreateConfirmId, "the new profile's \"OK\" button"));
        ASSERT_NO_FATAL_FAILURE(Await([](const SProbe& p) { return p.TextOf("CurrentProfileName") == "Ada"; },
                                      "the new profile as the current one"));
    });
    // The checkout: no tracked file changed, no file added, ignored or not.
    EXPECT_EQ("", SampleStatus(false));
    EXPECT_EQ(ignoredBefore, SampleStatus(true));

    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
    ExpectNormalEnd();
    EXPECT_NE(ReadFile(folder + "/host.out").find("running the engine in " + bin + " "), std::string::npos)
        << GameDiagnostics();

    // The run copy holds what the session changed.
    const std::string::size_type volume = applied.find("\nVolumeOverall = ");
    ASSERT_NE(volume, std::string::npos) << applied;
    EXPECT_LT(std::atoi(applied.c_str() + volume + std::strlen("\nVolumeOverall = ")), 80) << applied;
    EXPECT_EQ(applied, WithoutReturns(ReadFile(bin + "/Main.ini")));
    EXPECT_NE(keys.find("\n35 = Run\n"), std::string::npos) << keys;
    EXPECT_EQ(keys, WithoutReturns(ReadFile(bin + "/input.ini")));
    EXPECT_NE(ReadFile(game + "/Common/Save/profiles.dat").find("Ada"), std::string::npos);
}

}
