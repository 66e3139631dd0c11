// The game's rule files (the nine template lists and the eight settings
// files of the templates folder) over any file text: the input is written
// as every file of the sample's templates folder, then the template manager
// reads them all, as the game does when it starts, and lets them go.

#include "tests/fuzz/FuzzTempFolder.h"
#include "tests/game/support/GameFaceFakes.h"
#include "tests/support/BuildTree.h"

#include "game/rules/rpg/data/RPGTemplateManager.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

/// A project whose Bin folder is the project directory, with the
/// templates folder beside it, and the file names the game reads there.
class CFuzzTemplates
{
public:
    CFuzzTemplates() : folder("templates"), templates(folder.Path() + "/Common/Templates")
    {
        std::filesystem::create_directories(folder.Path() + "/Bin");
        std::filesystem::create_directories(templates);
        place.folder = folder.Path() + "/Bin";
        for (const auto& entry : std::filesystem::directory_iterator(TestSupport::SampleFolder() + "/Common/Templates"))
            names.push_back(entry.path().filename().string());
    }

    /// Reads `size` bytes at `data` as every template file, then clears the lists.
    void Run(const std::uint8_t* data, std::size_t size)
    {
        for (const std::string& name : names)
            FuzzSupport::CFuzzTempFolder::WriteFile(templates + "/" + name, data, size);
        Ashgrave::CRPGTemplateManager manager;
        manager.LoadTemplates();
        manager.ClearAllTemplates();
    }

private:
    FuzzSupport::CFuzzTempFolder folder;
    std::string templates;
    std::vector<std::string> names;
    GameFaceFakes::CHandedLog handedLog;
    GameFaceFakes::CHandedPlace place;
};

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static CFuzzTemplates* const templates = new CFuzzTemplates();
    templates->Run(data, size);
    return 0;
}
