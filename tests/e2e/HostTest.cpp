// The Torvane program end to end: each test lays out a project folder
// <tmp>/Game/Bin with Main.ini and modules.cfg, starts the real host there as
// a child process with the recording module library "TestRecorder", and
// reads back Main.log and what the recorder saw (Recorder.txt).

#include "tests/e2e/HostRunner.h"

#include <ostream>

namespace
{

using namespace HostRunner;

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
        // Without a leading separator the value still names a file inside
        // the project folder, never one beside it ("GameIntro.scene").
        StartupCase{ "SceneWithoutLeadingSeparator", "Main.ini",
                     "[engine]\nStartupScene = Intro.scene\n\n[recorder]\nQuitAfterUpdates = 3\n", "/Intro.scene" },
        StartupCase{ "SceneInASubfolderWithoutLeadingSeparator", "Main.ini",
                     "[engine]\nStartupScene = Scenes/Intro.scene\n\n[recorder]\nQuitAfterUpdates = 3\n",
                     "/Scenes/Intro.scene" },
        StartupCase{ "SceneWithLeadingBackslash", "Main.ini",
                     "[engine]\nStartupScene = \\Scenes\\Intro.scene\n\n[recorder]\nQuitAfterUpdates = 3\n",
                     "\\Scenes\\Intro.scene" },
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
                     "/Scenes/Intro.scene" },
        // A scene that leads out of the project folder is not requested.
        StartupCase{ "SceneLeavingTheProjectFolderIsRefused", "Main.ini",
                     "[engine]\nStartupScene = /../../../../etc/passwd\n\n[recorder]\nQuitAfterUpdates = 3\n",
                     nullptr },
        StartupCase{ "SceneWithoutSeparatorLeavingTheProjectFolderIsRefused", "Main.ini",
                     "[engine]\nStartupScene = ../Other/Intro.scene\n\n[recorder]\nQuitAfterUpdates = 3\n",
                     nullptr }),
    [](const ::testing::TestParamInfo<StartupCase>& testInfo) { return std::string(testInfo.param.name); });

// ---------------------------------------------------------------------------
// A run that a fatal error ends

TEST_F(HostTest, EndsWithAFailureAndSaysWhyWhenAModuleQuitsAfterAFatalError)
{
    // The recorder's quit stands in for the renderer's after a failed frame.
    WriteBin("Main.ini", "[engine]\n\n[recorder]\nQuitAfterUpdates = 3\nQuitReason = 1\n");
    WriteBin("modules.cfg", RecorderList);

    const HostRun run = Run();
    ASSERT_EQ(run.Outcome(), "exit code 1") << Diagnostics();

    EXPECT_EQ(Observations(), NormalRun(nullptr)) << "the modules end as after any quit" << Diagnostics();
    const std::string log = Log();
    const std::string::size_type cause = log.find("Core - MainModule - the engine stops after a fatal error "
                                                  "(see the error above): the host ends with a failure\n");
    ASSERT_NE(cause, std::string::npos) << Diagnostics();
    EXPECT_LT(cause, log.find(EndLine)) << Diagnostics();
    ExpectNormalEnd();
    EXPECT_NE(ReadFile(folder + "/host.out").find("the engine stopped after a fatal error, see Main.log in " + bin),
              std::string::npos)
        << Diagnostics();
}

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
                         [](const ::testing::TestParamInfo<int>& testInfo) {
                             return std::string(testInfo.param == SIGINT ? "Sigint" : "Sigterm");
                         });

class HostQuitSignalDuringStartup : public HostTest, public ::testing::WithParamInterface<int> {};

TEST_P(HostQuitSignalDuringStartup, EndsNormallyOnceStartUpReturnsWithoutLoadingAnything)
{
    // The recorder holds start-up in its InitializeData while the signal comes.
    WriteBin("Main.ini", "[engine]\nStartupScene = /Scenes/Intro.scene\n\n[recorder]\nInitializeDelay = 2000\n");
    WriteBin("modules.cfg", RecorderList);

    const HostRun run = Run(GetParam(), nullptr, "InitializeData");
    ASSERT_TRUE(run.signalSent) << run.Outcome() << Diagnostics();
    ASSERT_EQ(run.Outcome(), "exit code 0") << Diagnostics();

    EXPECT_EQ(Observations(), (std::vector<std::string>{ "InitializeData ProjectDirectory=" + bin, "EndModule" }))
        << Diagnostics();
    ExpectStartLines();
    EXPECT_NE(Log().find("Core - Quit requested by signal during start-up\n"), std::string::npos) << Diagnostics();
    ExpectNormalEnd();
}

INSTANTIATE_TEST_SUITE_P(Signals, HostQuitSignalDuringStartup, ::testing::Values(SIGINT, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& testInfo) {
                             return std::string(testInfo.param == SIGINT ? "Sigint" : "Sigterm");
                         });

// ---------------------------------------------------------------------------
// A log that cannot be opened

TEST_F(HostTest, RunsWithoutALogAndSaysSoWhenMainLogCannotBeOpened)
{
    WriteBin("Main.ini", "[engine]\n\n[recorder]\nQuitAfterUpdates = 3\n");
    WriteBin("modules.cfg", RecorderList);
    // Even root may not open a folder for writing.
    std::filesystem::create_directory(bin + "/Main.log");

    const HostRun run = Run();
    ASSERT_EQ(run.Outcome(), "exit code 0") << Diagnostics();
    EXPECT_EQ(Observations(), NormalRun(nullptr)) << Diagnostics();
    EXPECT_NE(ReadFile(folder + "/host.out").find("cannot open the log file Main.log in " + bin), std::string::npos)
        << Diagnostics();
}

// ---------------------------------------------------------------------------
// Start-up failures

struct FailureCase
{
    const char* name;
    const char* mainIni;      ///< null: no Main.ini
    bool mainIniIsAFolder;
    const char* moduleList;   ///< null: no modules.cfg
    const char* cause;        ///< text of the log line that names what went wrong
    bool recorderLoaded;      ///< the recorder module was created before the failure
    bool moduleListIsAFolder = false;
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
    if (c.moduleListIsAFolder)
        std::filesystem::create_directory(bin + "/modules.cfg");

    const HostRun run = Run();
    ASSERT_EQ(run.Outcome(), "exit code 255") << Diagnostics();

    ExpectStartLines();
    const std::string log = Log();
    const std::string::size_type afterStart = log.find("Started in '");
    ASSERT_NE(afterStart, std::string::npos) << Diagnostics();
    EXPECT_NE(log.find(c.cause, afterStart), std::string::npos) << "no line names " << c.cause << Diagnostics();
    EXPECT_EQ(log.find("Closed ******"), std::string::npos) << Diagnostics();
    EXPECT_EQ(log.find(EndLine), std::string::npos) << Diagnostics();
    // A start that failed posts nothing and ends every module it created.
    EXPECT_EQ(Recorded(), c.recorderLoaded ? "EndModule\n" : "") << Diagnostics();
    EXPECT_NE(log.find("MainModule - start-up failed: ending the modules that started"), std::string::npos)
        << Diagnostics();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostStartupFailure,
    ::testing::Values(
        FailureCase{ "NoMainIni", nullptr, false, RecorderList, "Main.ini", false },
        FailureCase{ "MainIniIsAFolder", nullptr, true, RecorderList, "Main.ini': it is a folder", false },
        FailureCase{ "NoEngineSection", "[recorder]\nQuitAfterUpdates = 3\n", false, RecorderList, "'engine'", false },
        FailureCase{ "NoModuleList", GoodMainIni, false, nullptr, "modules.cfg", false },
        FailureCase{ "ModuleListIsAFolder", GoodMainIni, false, nullptr, "modules.cfg': it is a folder", false, true },
        // The recorder is loaded first: it must see no event of the failed start.
        FailureCase{ "MissingLibrary", GoodMainIni, false, "[modules]\nTestRecorder\nNoSuchModule\n[/modules]\n",
                     "NoSuchModule", true },
        FailureCase{ "LibraryWithoutExport", GoodMainIni, false, "[modules]\nTestRecorder\nMath\n[/modules]\n",
                     "CreateExternalModule", true },
        FailureCase{ "ModuleFailsToInitialize", "[engine]\nStartupScene = /Scenes/Intro.scene\n\n[recorder]\nFailInitialize = 1\n",
                     false, RecorderList, "failed to initialize", true }),
    [](const ::testing::TestParamInfo<FailureCase>& testInfo) { return std::string(testInfo.param.name); });

}
