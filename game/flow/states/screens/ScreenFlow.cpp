#include "game/flow/states/screens/ScreenFlow.h"

#include "game/flow/GameManager.h"
#include "game/flow/states/GameStates.h"
#include "game/flow/states/screens/ScreenWindows.h"
#include "game/world/inventory/PartyList.h"
#include "game/world/units/party/TeammateUnit.h"

#include <Core/os/Paths.h>
#include <Core/os/SuppliedFile.h>

#include <filesystem>
#include <system_error>

namespace Ashgrave
{

namespace
{

/// The scene request's command: load the scene named by its path.
constexpr std::int16_t kLoadSceneByPath = 0x42;

}

const char* const kStorySaveFiles[6] = {"dovo_1.sav", "dovo_2.sav", "dovo_3.sav",
                                        "cp_1.sav",   "mskc_1.sav", "Story_game.sav"};

std::string ProjectFolder() { return Core::Os::GetParentFolder(GetRPGGameManager().GetProjectDirectory()); }

std::string ScenePath(const std::string& sceneFile)
{
    return Core::Os::JoinPath(Core::Os::JoinPath(ProjectFolder(), "Scenes"), sceneFile);
}

void RequestScene(const std::string& sceneFile, int startCode)
{
    // The loader reads the code when the load arrives, so it is in place first.
    CGameManager& manager = GetRPGGameManager();
    manager.SetSceneStartMode(startCode);
    manager.SerializeScene(ScenePath(sceneFile).c_str(), true, kLoadSceneByPath);
}

void LoadSceneByPath(const std::string& sceneFile)
{
    GetRPGGameManager().SerializeScene(ScenePath(sceneFile).c_str(), true, kLoadSceneByPath);
}

std::string ProfileSaveFolder()
{
    const std::string profile = GetRPGGameManager().GetProfiles().GetProfileName();
    if (!CProfilesManager::IsValidName(profile) || profile.empty())
        return std::string();
    return Core::Os::JoinPath(Core::Os::JoinPath(ProjectFolder(), "Common/Save"), profile);
}

void DeleteSaveFiles(const char* const* fileNames, std::size_t count)
{
    const std::string folder = ProfileSaveFolder();
    // A save folder that leads out of the project (a link) is none of the
    // game's: nothing out there is deleted.
    if (folder.empty() || !Core::Os::IsInsideProjectFolder(folder))
        return;
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::filesystem::path file = Core::Os::JoinPath(folder, fileNames[i]);
        std::error_code ignored;
        // Only a file of that name goes: a folder someone gave the name stays.
        if (std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ignored)) ||
            std::filesystem::is_symlink(std::filesystem::symlink_status(file, ignored)))
            std::filesystem::remove(file, ignored);
    }
}

void OpenOverPausedGame(CGameManager& game, CScreenWindows& windows, const std::string& sheet)
{
    windows.ShowMouseCursor(true);
    game.PauseGame(true);
    windows.ShowSheet(sheet);
}

void MoveToGameState(const char* stateName) { GetRPGGameManager().GetGameStates().MoveToState(stateName); }

void PassKeyToPlayer(const SKeyEvent& event)
{
    IGameStateScene* scene = GetRPGGameManager().GetGameStates().GetLinks().GetScene();
    if (scene != nullptr && scene->HasPlayer())
        scene->PlayerKeyEvent(event);
}

void UpdateLoadedScene(int elapsedMilliseconds)
{
    // The states do not reach the scene's component update; its paused
    // update keeps its music and game mode going.
    if (IGameStateScene* scene = GetRPGGameManager().GetGameStates().GetLinks().GetScene())
        scene->PausedUpdate(elapsedMilliseconds);
}

void AnswerPendingAction(bool yes)
{
    CTeammateUnit* member = dynamic_cast<CTeammateUnit*>(GetPartyList().GetSelected());
    if (member == nullptr)
        return;
    if (yes)
        member->ConfirmPendingAction();
    else
        member->CancelPendingAction();
}

}
