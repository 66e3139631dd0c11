// The scene's own state file: what the objects registered with the scene's
// save manager keep between visits of a scene, one file per profile and
// scene below the project's "Common/Save" folder. The defend-area games
// keep no scene state unless asked to (forced); the survival game reads one
// but writes it only when forced.

#include "game/world/actors/ActorScene.h"

#include "game/base/CurrentScene.h"
#include "game/base/GameLog.h"
#include "game/base/ProjectPlace.h"
#include "game/base/ini/ProjectFile.h"
#include "game/world/modes/GameModeNames.h"
#include "game/base/profiles/GameProfiles.h"
#include "game/base/profiles/ProfilesManager.h"
#include "game/base/save/LoadSaveManager.h"

#include <Core/Log.h>
#include <Core/os/Paths.h>

namespace Ashgrave
{

namespace
{

const char* const kSaveFolder = "Common/Save";

/// The save folder below the project's parent folder.
std::string SceneSaveFolder()
{
    return Core::Os::JoinPath(Core::Os::GetParentFolder(ProjectPlace().GetProjectDirectory()), kSaveFolder);
}

}

std::string CActorScene::GetSceneStatePath() const
{
    const std::string& sceneFile = CurrentScene().GetCurrentSceneName();
    if (ProjectPlace().IsEditorMode() || sceneFile.empty() || sceneFile == CurrentScene().GetIntroScene())
        return std::string();
    // The profile's name becomes a folder: a name that could leave the save
    // folder keeps no scene state.
    const std::string profile = GameProfiles().GetProfileName();
    if (!CProfilesManager::IsValidName(profile))
    {
        if (Core::ILog* log = GameLog())
            log->Write("Ashgrave - ' " + profile + " ' cannot name a profile folder; the scene state of ' " +
                           sceneFile + " ' is neither saved nor loaded\n",
                       Core::LMT_WARNING);
        return std::string();
    }
    const std::string::size_type dot = sceneFile.rfind('.');
    const std::string stem = dot == std::string::npos ? sceneFile : sceneFile.substr(0, dot);
    return Core::Os::JoinPath(Core::Os::JoinPath(SceneSaveFolder(), profile), stem + ".sav");
}

void CActorScene::SaveSceneState(bool forced)
{
    const int mode = GetGameModeType();
    if (!forced && (mode == kGameModeDefendArea || mode == kGameModeSurvival))
        return;
    const std::string path = GetSceneStatePath();
    if (path.empty())
        return;
    CProfilesManager& profiles = GameProfiles();
    const CTextEntry before = profiles.GetCurrent();
    if (mode == kGameModePrologue)
        profiles.SetPrologueFlag(true);
    else if (mode == kGameModeStory)
        profiles.SetStoryFlag(true);
    const std::string saveFolder = SceneSaveFolder();
    CreateFolder(saveFolder);
    CreateFolder(Core::Os::JoinPath(saveFolder, profiles.GetProfileName()));
    // A failed write is the save manager's to report.
    if (SaveManager != nullptr)
        SaveManager->SerializeFile(path, false);
    // The flag is what enables the play menu's "Continue": it must reach the
    // profiles' file now, or a game whose window is closed mid-scene leaves
    // its save behind a disabled button.
    const CTextEntry& after = profiles.GetCurrent();
    if (after.prologue != before.prologue || after.story != before.story)
        profiles.SaveProfiles();
}

void CActorScene::LoadSceneState(bool forced)
{
    if (!forced && GetGameModeType() == kGameModeDefendArea)
        return;
    const std::string path = GetSceneStatePath();
    if (!path.empty() && SaveManager != nullptr)
        SaveManager->SerializeFile(path, true);
}

}
