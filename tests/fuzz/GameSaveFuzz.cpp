// The game save over any bytes: the input is written as a profile's
// Story_game.sav, then a save manager with the game's own chunks loads it
// (its header, the party's record, the journal's record), keeping the file
// aside when it cannot be loaded, and saves the game again over it. The
// party's record is read into its staging copy, as a load does before it
// changes the party; every real that reaches it must be finite.

#include "tests/fuzz/FuzzTempFolder.h"
#include "tests/game/support/GameFaceFakes.h"

#include "game/base/save/LoadSaveManager.h"
#include "game/world/quests/JournalManager.h"
#include "game/world/units/party/PartySaveRecord.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{

/// A save manager outside the editor.
class CFuzzSaveManager : public Ashgrave::CLoadSaveManager
{
protected:
    bool IsInEditor() const override { return false; }
};

/// Stops the program when a real of the record read is not a finite number.
void RequireFinite(float value, const char* field)
{
    if (std::isfinite(value))
        return;
    std::fprintf(stderr, "the party record let %g through in %s\n", value, field);
    std::abort();
}

/// The party's chunk: its record read into a staging copy, and written from one.
class CPartyChunk : public Ashgrave::CSerializableInterface
{
public:
    bool Serialize(bool load) override
    {
        if (!load)
            return Ashgrave::CPartySaveRecord::WriteState(*this, state);
        Ashgrave::SPartySaveState read;
        float version = 0.0f;
        if (!Ashgrave::CPartySaveRecord::ReadState(*this, read, version))
            return false;
        RequireFinite(read.character.serum, "serum");
        RequireFinite(read.character.characterExperience, "characterExperience");
        for (const Ashgrave::SSavedSkill& skill : read.character.skills)
            RequireFinite(skill.experience, "a skill's experience");
        for (const Ashgrave::SSavedAttribute& attribute : read.character.attributes)
            RequireFinite(attribute.current, "an attribute");
        RequireFinite(read.lanternBattery, "lanternBattery");
        for (const Ashgrave::SSavedItem& item : read.equipment.items)
            for (float enhancement : item.stats.enhancements)
                RequireFinite(enhancement, "an item's enhancement");
        state = read;
        return true;
    }

    Ashgrave::SPartySaveState state;
};

/// A profile's save folder and the game's chunks in the game's order.
class CFuzzGameSave
{
public:
    CFuzzGameSave() : folder("gamesave")
    {
        place.folder = folder.Path() + "/Bin";
        saves.RegisterSelf();
        saves.RegisterObject(&party);
        saves.RegisterObject(&journal);
    }

    /// Loads `size` bytes at `data` as the story save, then saves over it.
    void Run(const std::uint8_t* data, std::size_t size)
    {
        folder.Clear();
        std::filesystem::create_directories(folder.Path() + "/Common/Save/Fuzz");
        const std::string path = folder.Write("Common/Save/Fuzz/Story_game.sav", data, size);
        party.state = Ashgrave::SPartySaveState();
        saves.SerializeFile(path, true);
        saves.SerializeFile(path, false);
        saves.SerializeFile(path, true);
    }

private:
    FuzzSupport::CFuzzTempFolder folder;
    GameFaceFakes::CHandedLog handedLog;
    GameFaceFakes::CHandedPlace place;
    GameFaceFakes::CHandedApis apis;
    CPartyChunk party;
    Ashgrave::CJournalManager journal;
    CFuzzSaveManager saves;
};

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static CFuzzGameSave* const game = new CFuzzGameSave();
    game->Run(data, size);
    return 0;
}
