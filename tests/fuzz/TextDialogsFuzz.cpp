// The text dialogs file over any text: the input is written as
// TextDialogs.template of the templates folder, then the game settings read
// it, refusing the dialogs the talk could not follow, and every dialog that
// stays is looked up again by name and along its options' next dialogs.

#include "tests/fuzz/FuzzTempFolder.h"
#include "tests/game/support/GameFaceFakes.h"

#include "game/rules/rpg/data/RpgGameSettings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{

/// A project whose Bin folder is the project directory, with the templates folder beside it.
class CFuzzTextDialogs
{
public:
    CFuzzTextDialogs() : folder("dialogs"), templates(folder.Path() + "/Common/Templates")
    {
        std::filesystem::create_directories(folder.Path() + "/Bin");
        std::filesystem::create_directories(templates);
        place.folder = folder.Path() + "/Bin";
    }

    /// Reads `size` bytes at `data` as the dialogs' file.
    void Run(const std::uint8_t* data, std::size_t size)
    {
        FuzzSupport::CFuzzTempFolder::WriteFile(templates + "/TextDialogs.template", data, size);
        Ashgrave::CRpgGameSettings settings;
        settings.LoadTextDialogs();
        // What stays leads only to dialogs that stay: every next dialog of
        // an offered option is found, and none is the dialog itself.
        for (int index = 0; index < settings.GetTextDialogCount(); ++index)
        {
            TorvaneApi::IRpgSettingsTextDialog* dialog = settings.GetTextDialog(static_cast<unsigned int>(index));
            for (int option = 1; option <= 5; ++option)
            {
                const std::string key = "Option" + std::to_string(option);
                const std::string next = dialog->GetPropertyValue(key + "_next");
                if (dialog->GetPropertyValue(key).empty() || next == "None")
                    continue;
                if (settings.FindTextDialog(next) == nullptr || settings.FindTextDialog(next) == dialog)
                {
                    std::fprintf(stderr, "a dialog that stayed leads to \"%s\", which is refused\n", next.c_str());
                    std::abort();
                }
            }
        }
    }

private:
    FuzzSupport::CFuzzTempFolder folder;
    std::string templates;
    GameFaceFakes::CHandedLog handedLog;
    GameFaceFakes::CHandedPlace place;
};

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static CFuzzTextDialogs* const dialogs = new CFuzzTextDialogs();
    dialogs->Run(data, size);
    return 0;
}
