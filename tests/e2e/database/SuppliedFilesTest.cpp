// The sample project, on copies where a file the project supplies is not
// what it should be: a script or a stage file linked to /etc/passwd, the
// start-up scene's folder a link to a copy outside the project, a stage
// file that is a FIFO. The host starts, the database logs one line naming
// the file and why it is not read, nothing of what lies outside reaches the
// log, and SIGINT ends the program with exit code 0.

#include "tests/e2e/SampleWindow.h"

#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

namespace
{

using namespace HostRunner;

/// One damaged copy: what is put in place of a file or folder of the
/// sample, below the copy's project folder, and the line the run must log.
struct SSuppliedCase
{
    const char* name;
    /// Damages the copy; gets the project folder and a folder outside it.
    std::function<void(const std::string& game, const std::string& outside)> damage;
    /// The line, without its end, given the project folder.
    std::function<std::string(const std::string& game)> line;
};

/// The case's name, for GoogleTest's and CTest's listings.
void PrintTo(const SSuppliedCase& supplied, std::ostream* out) { *out << supplied.name; }

/// Puts a link to `target` in the place of `path`.
void LinkInstead(const std::string& path, const std::string& target)
{
    std::filesystem::remove_all(path);
    std::filesystem::create_symlink(target, path);
}

const char* const kStartupScript = "/Scenes/Start/AIScripting/Main/Game/Startup.script";
const char* const kWorldsFile = "/Scenes/Start/Physics/pworlds.xml";
const char* const kMaterialsFile = "/Common/Physics/pmaterials.xml";

const SSuppliedCase SuppliedCases[] = {
    {"ScriptLinkedToEtcPasswd",
     [](const std::string& game, const std::string&) { LinkInstead(game + kStartupScript, "/etc/passwd"); },
     [](const std::string& game) {
         return "Database - The script file ' " + game + kStartupScript +
                " ' is not read: outside the project folder. Its script keeps the text it has";
     }},
    {"ProjectStageFileLinkedToEtcPasswd",
     [](const std::string& game, const std::string&) { LinkInstead(game + kMaterialsFile, "/etc/passwd"); },
     [](const std::string& game) {
         return "Database - ' " + game + kMaterialsFile + " ' is outside the project folder. It is read as empty";
     }},
    {"SceneFolderLinkedOutOfTheProject",
     [](const std::string& game, const std::string& outside) {
         std::filesystem::copy(game + "/Scenes/Start", outside + "/Start", std::filesystem::copy_options::recursive);
         LinkInstead(game + "/Scenes/Start", outside + "/Start");
     },
     [](const std::string& game) {
         return "Database - The scene ' " + game +
                "/Scenes/Start.scs ' cannot be loaded: its scene folder is outside the project folder. The running "
                "scene stays as it is";
     }},
    {"StageFileIsAFifo",
     [](const std::string& game, const std::string&) {
         const std::string path = game + kWorldsFile;
         std::filesystem::remove(path);
         ASSERT_EQ(0, ::mkfifo(path.c_str(), 0644)) << path;
     },
     [](const std::string& game) {
         return "Database - ' " + game + kWorldsFile + " ' is not a regular file. It is read as empty";
     }},
};

class SuppliedFilesEndToEnd : public SampleWindowTest, public ::testing::WithParamInterface<SSuppliedCase>
{
};

TEST_P(SuppliedFilesEndToEnd, TheFileIsRefusedWithOneLineAndSigintEndsTheRun)
{
    // Outside the project folder, beside it in the test's own folder.
    const std::string outside = folder + "/Outside";
    std::filesystem::create_directories(outside);
    GetParam().damage(game, outside);
    const std::string line = GetParam().line(game);

    // Run sends the signal once this file holds "Seen": the test writes it
    // when the engine has logged the line.
    const HostRun run = Run(SIGINT, [&] {
        if (!Logged(line + "\n"))
            return false;
        std::ofstream(bin + "/Recorder.txt", std::ios::app) << "Seen\n";
        return true;
    }, "Seen");
    ASSERT_TRUE(run.signalSent) << "the line never came: " << line << "\n" << run.Outcome() << Diagnostics();
    ASSERT_EQ("exit code 0", run.Outcome()) << Diagnostics();

    int times = 0;
    for (const std::string& logged : Lines(Log()))
        times += logged == line;
    EXPECT_EQ(1, times) << Diagnostics();
    // The first line of /etc/passwd: nothing read through a link got out.
    EXPECT_EQ(std::string::npos, Log().find("root:")) << Diagnostics();
    EXPECT_TRUE(Logged("Core - Quit requested by signal\n")) << Diagnostics();
    ExpectNormalEnd();
}

INSTANTIATE_TEST_SUITE_P(Copies, SuppliedFilesEndToEnd, ::testing::ValuesIn(SuppliedCases),
                         [](const ::testing::TestParamInfo<SSuppliedCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

}
