// The quest manager's world over the running game: the GUI's loaded
// layouts, the player's HUD, the game singleton's event gate and save, the
// current scene actor's game mode, NPCs and locations, and the game's maps.

#include "game/world/quests/QuestManagerWorld.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/flow/GameManager.h"
#include "game/base/GameScene.h"
#include "game/base/SceneFace.h"
#include "game/world/quests/QuestScene.h"
#include "game/screens/hud/HUDIndicators.h"
#include "game/screens/hud/PlayerHUD.h"
#include "game/screens/windows/GameMaps.h"
#include "game/screens/windows/Minimap.h"

#include "logic/Actor.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Logic.h>

namespace Ashgrave
{

namespace
{

/// The quest manager's world of the game singleton and the current scene.
class CGameQuestManagerWorld : public IQuestManagerWorld
{
public:
    TorvaneApi::IGUIWindow* FindWindow(const std::string& name) override
    {
        TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
        if (gui == nullptr)
            return nullptr;
        // The hold lasts until the end of the function, so it covers both the presence test and
        // the fetch. It is taken only after the null test, because it is built on the interface
        // itself.
        TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
        // Presence is asked first, so WindowGet is called only for a name the GUI reports as
        // loaded. A layout that isn't loaded gives null, the same answer as having no GUI.
        return gui->IsWindowPresent(name) ? gui->WindowGet(name) : nullptr;
    }
    void PostQuestNotice(const std::string& text) override
    {
        WithPlayerHUD([&](CPlayerHUD& hud) {
            // The text is dropped without any sign to the caller when the HUD has no quest lines;
            // nothing is queued for later.
            if (CHUDQuestLines* lines = hud.GetQuestLines())
                lines->PostQuestNotice(text);
        });
    }
    void SetQuestEntry(int line, const std::string& entryLine, const std::string& questInfo, int levelColour,
                       std::int32_t questId) override
    {
        WithPlayerHUD([&](CPlayerHUD& hud) {
            // The entry is filled by position, so these values must stay in the order of
            // HUDQuestEntry's fields. Swapping line and questId in either place could still
            // compile, yet mix up the row and the quest.
            if (CHUDQuestLines* lines = hud.GetQuestLines())
                lines->AddQuestEntry(HUDQuestEntry{line, entryLine, questInfo, levelColour, questId});
        });
    }
    void ShowQuestTracker(bool show) override
    {
        WithPlayerHUD([&](CPlayerHUD& hud) {
            if (CHUDQuestLines* lines = hud.GetQuestLines())
                lines->ShowQuestLines(show);
        });
    }

    bool AreGameEventsBlocked() override { return GetRPGGameManager().AreGameEventsBlocked(); }
    int GetGameModeNumber() override
    {
        IGameScene* scene = SceneFace<IGameScene>();
        // Without a scene the mode is -1, so callers must treat that value as "none" and not use
        // it as an index.
        return scene != nullptr ? scene->GetGameModeType() : -1;
    }
    bool HasSceneActor() override { return SceneFace<IGameScene>() != nullptr; }
    void ClearNpcQuestMarkers() override
    {
        if (IQuestScene* scene = SceneFace<IQuestScene>())
            scene->ClearNPCQuestMarkers();
    }
    TorvaneApi::IActor* FindLocationActor(const std::string& name) override
    {
        // Every actor of the logic module, in its order: a location need not
        // be one the scene actor has listed yet.
        TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
        if (logic == nullptr)
            return nullptr;
        for (TorvaneApi::IActor* actor : logic->ActorGetAll())
        {
            // The type is tested before the name, so the "Name" property is read only from actors
            // of type "Location". An actor of another type with the same name is passed over, and
            // if two locations share a name, the first in the module's order wins.
            if (actor != nullptr && actor->GetTypeName() == "Location" && actor->GetPropertyValue("Name") == name)
                return actor;
        }
        return nullptr;
    }
    void MarkQuestTarget(TorvaneApi::IActor* actor) override
    {
        // The pointer goes to both maps as given, null included, so this method does no check of
        // its own on what it marks.
        GameMaps().OnBothMaps([actor](IMapView& map) { map.SetQuestTarget(actor); });
    }
    void HighlightQuestScene(const std::string& sceneName) override
    {
        GameMaps().Locations.HighlightQuestLocation(sceneName);
    }
    void ClearQuestSceneHighlight() override { GameMaps().Locations.ClearQuestHighlight(); }
    void SaveGame() override
    {
        // The manager saves first, then the scene saves its own state. Without a scene the second
        // step is skipped, but the first has already run.
        GetRPGGameManager().SaveGame(true);
        if (IGameScene* scene = SceneFace<IGameScene>())
            scene->SaveSceneState(true);
    }
    void StopHealAndDrinkPulses() override
    {
        WithPlayerHUD([](CPlayerHUD& hud) {
            // Both pulses are stopped together, and nothing happens when the HUD has no status
            // indicators.
            if (CHUDStatusIndicators* status = hud.GetStatus())
            {
                status->PulseHealIcon(false);
                status->PulseDrinkIcon(false);
            }
        });
    }
    void PauseGame(bool pause) override { GetRPGGameManager().PauseGame(pause); }
    void ShowMouseCursor() override
    {
        TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
        if (gui == nullptr)
            return;
        // The context is held for the cursor call and released on return, as in FindWindow.
        TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
        gui->MouseCursorShow();
    }
};

}

// The static here is a pointer, so program exit destroys only the pointer and runs no destructor
// on the object behind it. Turning it into a plain static object would end its life during static
// teardown, in an order that depends on when it was first used.
template <>
IQuestManagerWorld& CFaceLookup<IQuestManagerWorld>::Own()
{
    // Never destroyed: the quest manager still reaches it while the game singleton goes.
    static CGameQuestManagerWorld* const world = new CGameQuestManagerWorld;
    return *world;
}

}
