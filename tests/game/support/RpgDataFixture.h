#ifndef ASHGRAVE_TESTS_RPGDATAFIXTURE_H
#define ASHGRAVE_TESTS_RPGDATAFIXTURE_H

// A project folder of its own for the game's rule files: the project
// directory handed to the rules is its Bin folder, so the templates folder
// is Common/Templates beside it, and the game log is a memory log.

#include "tests/game/support/GameFaceFakes.h"

#include "tests/support/MemoryLog.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <string>

namespace GameTests
{

class CRpgDataTest : public TestSupport::TempFolderTest
{
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        templates = folder + "/Common/Templates";
        std::filesystem::create_directories(folder + "/Bin");
        std::filesystem::create_directories(templates);
        place.folder = folder + "/Bin";
    }

    /// The path of a file of the templates folder.
    std::string Template(const std::string& name) const { return templates + "/" + name; }
    /// Writes a file of the templates folder.
    void WriteTemplate(const std::string& name, const std::string& text) const
    {
        TestSupport::WriteFile(Template(name), text);
    }
    /// The text of a file of the templates folder ("" when missing).
    std::string ReadTemplate(const std::string& name) const { return TestSupport::ReadFile(Template(name)); }

    std::string templates;
    TestSupport::CMemoryLog log;
    GameFaceFakes::CHandedLog handedLog{&log};
    GameFaceFakes::CHandedPlace place;   ///< the project's Bin folder, outside the editor
};

}

#endif
