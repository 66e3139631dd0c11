// The game's own readings of its INI files over any file text: the input is
// written as Main.ini and input.ini of the project directory, then the
// settings manager reads its options (handing them to fake graphics and
// sound interfaces, as it hands them to the engine's) and the key bindings
// bind what the file lists.

#include "tests/fuzz/FuzzTempFolder.h"
#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameGraphicsFakes.h"

#include "game/base/input/KeyBindings.h"
#include "game/base/settings/SettingsManager.h"

#include <cstdint>

namespace
{

/// The project directory and the faces the settings reach the game through.
class CFuzzGameIni
{
public:
    CFuzzGameIni() : folder("gameini")
    {
        place.folder = folder.Path();
        apis.graphics = &graphics;
        apis.sound = &sound;
    }

    /// Reads `size` bytes at `data` as both files.
    void Run(const std::uint8_t* data, std::size_t size)
    {
        folder.Write("Main.ini", data, size);
        folder.Write("input.ini", data, size);
        Ashgrave::CSettingsManager settings;
        settings.SetScreenSizeQuery([](int& width, int& height) {
            width = 1920;
            height = 1080;
            return true;
        });
        settings.LoadSettings();
        Ashgrave::CKeyBindings bindings;
        bindings.Load("input.ini");
    }

private:
    FuzzSupport::CFuzzTempFolder folder;
    GameGraphicsFakes::CGraphics graphics;
    GameGraphicsFakes::CSound sound;
    GameFaceFakes::CHandedLog handedLog;
    GameFaceFakes::CHandedPlace place;
    GameFaceFakes::CHandedApis apis;
    GameFaceFakes::CHandedDifficulty difficulty;
};

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static CFuzzGameIni* const game = new CFuzzGameIni();
    game->Run(data, size);
    return 0;
}
