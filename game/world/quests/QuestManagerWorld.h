#ifndef ASHGRAVE_QUESTS_QUESTMANAGERWORLD_H
#define ASHGRAVE_QUESTS_QUESTMANAGERWORLD_H

// What the quest manager reaches of the running game beyond its quests and
// the quests' own world (QuestWorld.h): the quest log's windows it looks up
// by name, the HUD's quest notice and tracked-quest entries, the game's
// event gate and game mode, the scene's NPC markers and "Location" actors,
// the maps' quest target, the world map's quest highlight and the game
// save. The game's own world (module/GameQuestManagerWorld.cpp) answers from the
// running game; a test hands a world of its own.

#include "game/base/FaceLookup.h"

#include <cstdint>
#include <string>

namespace TorvaneApi
{
class IActor;
class IGUIWindow;
}

namespace Ashgrave
{

/// The game around the quest manager.
class IQuestManagerWorld
{
public:
    virtual ~IQuestManagerWorld() = default;

    // --- windows and the HUD --------------------------------------------------------

    /// The GUI window of that name in the loaded layouts; null when the GUI has none.
    virtual TorvaneApi::IGUIWindow* FindWindow(const std::string& name) = 0;
    /// The HUD's quest notice takes the text (it shows nothing).
    virtual void PostQuestNotice(const std::string& text) = 0;
    /// The HUD's tracked-quest entry `line` (1 .. 5) takes the entry's line, the
    /// quest's information text, its level colour and its id.
    virtual void SetQuestEntry(int line, const std::string& entryLine, const std::string& questInfo,
                               int levelColour, std::int32_t questId) = 0;
    /// The HUD shows or hides its tracked-quest display.
    virtual void ShowQuestTracker(bool show) = 0;

    // --- the game and the scene ------------------------------------------------------

    /// True while the game drops its game events (not started, or ended).
    virtual bool AreGameEventsBlocked() = 0;
    /// The scene's game-mode number; -1 without a scene or a mode.
    virtual int GetGameModeNumber() = 0;
    /// Whether the game has a scene actor.
    virtual bool HasSceneActor() = 0;
    /// Every NPC unit of the scene drops its quest markers.
    virtual void ClearNpcQuestMarkers() = 0;
    /// The scene's "Location" actor whose "Name" is `name`; null when none.
    virtual TorvaneApi::IActor* FindLocationActor(const std::string& name) = 0;
    /// The minimap and the map mark the actor as the quest destination.
    virtual void MarkQuestTarget(TorvaneApi::IActor* actor) = 0;
    /// The world-map window highlights the scene as the selected quest's.
    virtual void HighlightQuestScene(const std::string& sceneName) = 0;
    /// The world-map window drops its quest highlight.
    virtual void ClearQuestSceneHighlight() = 0;
    /// The game is saved and the scene's state with it, forced.
    virtual void SaveGame() = 0;
    /// The game pauses (true) or runs on.
    virtual void PauseGame(bool pause) = 0;
    /// The GUI shows the mouse cursor.
    virtual void ShowMouseCursor() = 0;

    // --- a loaded game ---------------------------------------------------------------------

    /// The HUD's heal and drink icons stop pulsing: a loaded game starts with neither.
    virtual void StopHealAndDrinkPulses() = 0;
};

template <>
IQuestManagerWorld& CFaceLookup<IQuestManagerWorld>::Own();

/// The world the quest manager reaches now.
inline IQuestManagerWorld& QuestManagerWorld() { return CFaceLookup<IQuestManagerWorld>::Get(); }

}

#endif
