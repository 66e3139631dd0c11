#ifndef TESTS_GAME_QUESTMANAGERFAKES_H
#define TESTS_GAME_QUESTMANAGERFAKES_H

// The quest manager's surroundings for its tests: a quest log list that
// inserts, removes and selects lines like the GUI's single-selection list
// box, a track check box, a world that records the HUD, maps and save calls
// the manager makes, and CQuestManagerGame, which puts a real manager into
// the quests' fake game (QuestFakes.h) so that the quests reach it, with a
// reward queue of its own.

#include "tests/game/support/QuestFakes.h"
#include "tests/game/support/RecordingWindowFakes.h"
#include "tests/game/support/ScreenGuiFakes.h"
#include "tests/support/LogicFakes.h"

#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestManager.h"
#include "game/world/quests/QuestManagerWorld.h"
#include "game/world/quests/QuestRewardQueue.h"
#include "game/rules/rpg/GameEvent.h"

#include <TorvaneApi/GUIButtons.h>

#include <Core/CoreException.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace QuestManagerFakes
{

/// The quest log's list: lines go ahead of their position line, and one line at most is selected.
class CQuestLogList : public GameFakes::CFakeListbox
{
public:
    void Show() override { visible = true; }
    TorvaneApi::IGUIListboxItem* InsertItem(const std::string& lineText, int id,
                                            TorvaneApi::IGUIListboxItem* position) override
    {
        auto at = std::find_if(items.begin(), items.end(),
                               [position](const auto& item) { return item.get() == position; });
        at = items.insert(at, std::make_unique<GameFakes::CFakeListItem>(lineText, static_cast<unsigned int>(id)));
        return at->get();
    }
    void RemoveItem(TorvaneApi::IGUIListboxItem* line) override
    {
        items.erase(
            std::remove_if(items.begin(), items.end(), [line](const auto& item) { return item.get() == line; }),
            items.end());
    }
    void SetItemSelectState(TorvaneApi::IGUIListboxItem* line, bool state) override
    {
        if (state)
            for (const auto& item : items)
                item->selected = false;
        if (line != nullptr)
            line->SetSelected(state);
    }

    /// The lines' texts, in list order.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& item : items)
            texts.push_back(item->text);
        return texts;
    }
    /// The line of that id, or null.
    GameFakes::CFakeListItem* Line(unsigned int id) const
    {
        for (const auto& item : items)
            if (item->id == id)
                return item.get();
        return nullptr;
    }
    /// The player clicks the line of that id.
    void Click(unsigned int id) { SetItemSelectState(Line(id), true); }
};

/// A text window of the quest log that keeps the GUI properties set on it.
class CQuestTextWindow : public GameFakes::CFakeTextWindow
{
public:
    void Show() override { visible = true; }
    using GameFakes::CFakeTextWindow::SetPropertyValue;
    void SetPropertyValue(const std::string& name, const std::string& value,
                          Core::CPropertiesCollection* = nullptr) override
    {
        if (refused.count(name) != 0)
            throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "Property not found - " + name, "CQuestTextWindow",
                                       __FILE__, __LINE__);
        properties[name] = value;
    }

    std::map<std::string, std::string> properties;
    std::set<std::string> refused;   ///< properties the window's look does not have
};

/// The quest log's track button.
class CTrackButton : public CStubGUIWindow<TorvaneApi::IGUICheckbox>
{
public:
    bool IsPushed() override { return false; }
    void SetSelected(bool value) override
    {
        selected = value;
        ++sets;
    }
    int GetSelected() override { return selected ? 1 : 0; }
    void Show() override { visible = true; }
    void Hide() override { visible = false; }

    bool selected = false;
    bool visible = true;
    int sets = 0;   ///< how often the game set the box
};

/// A label of the quest log that is centred on its text: its font is 10
/// pixels per character.
class CQuestLabel : public GameFakes::TSwitchedWindow<TorvaneApi::IGUIWindow>
{
public:
    TorvaneApi::IGUIFont* GetFont(bool) override { return &font; }
    void SetPosition(float newX, float newY) override
    {
        x = newX;
        y = newY;
    }
    float GetYPosition() override { return y; }
    void SetTooltipText(const std::string& theText) override { tooltip = theText; }

    float x = 0.0f;
    float y = 0.0f;
    std::string tooltip;
    ScreenFakes::CFakeFont font;
};

/// A location actor of the scene.
class CLocationActor : public LogicFakes::CStubActor
{
public:
    explicit CLocationActor(const std::string& name) : CStubActor(name, nullptr, "Location", nullptr) {}
};

/// The game around the manager, recording what the manager asks of it.
class CFakeQuestManagerWorld : public Ashgrave::IQuestManagerWorld
{
public:
    TorvaneApi::IGUIWindow* FindWindow(const std::string& name) override
    {
        auto found = windows.find(name);
        return found != windows.end() ? found->second : nullptr;
    }
    void PostQuestNotice(const std::string& text) override { notices.push_back(text); }
    void SetQuestEntry(int line, const std::string& entryLine, const std::string& questInfo, int levelColour,
                       std::int32_t questId) override
    {
        entries[line] = entryLine;
        entryInfos[line] = questInfo;
        entryColours[line] = levelColour;
        entryIds[line] = questId;
    }
    void ShowQuestTracker(bool show) override { trackerShown = show ? 1 : 0; }
    bool AreGameEventsBlocked() override { return blocked; }
    int GetGameModeNumber() override { return gameMode; }
    bool HasSceneActor() override { return sceneActor; }
    void ClearNpcQuestMarkers() override { ++markerClears; }
    TorvaneApi::IActor* FindLocationActor(const std::string& name) override
    {
        auto found = locations.find(name);
        return found != locations.end() ? found->second : nullptr;
    }
    void MarkQuestTarget(TorvaneApi::IActor* actor) override { marked.push_back(actor->GetName()); }
    void HighlightQuestScene(const std::string& sceneName) override
    {
        highlights.push_back(sceneName);
        if (onHighlight)
            onHighlight(sceneName);
    }
    void ClearQuestSceneHighlight() override { highlights.push_back("(none)"); }
    void SaveGame() override { ++saves; }
    void StopHealAndDrinkPulses() override { ++pulseStops; }
    void PauseGame(bool pause) override { pauses.push_back(pause); }
    void ShowMouseCursor() override { ++cursorShows; }

    /// The lines of the HUD's entries 1 .. 5, " " for an empty entry.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (int line = 1; line <= 5; ++line)
        {
            auto found = entries.find(line);
            names.push_back(found != entries.end() ? found->second : "?");
        }
        return names;
    }

    std::function<void(const std::string&)> onHighlight;        ///< runs at each scene highlight, when set
    std::map<std::string, TorvaneApi::IGUIWindow*> windows;     ///< the windows the GUI has, by name
    std::vector<std::string> notices;                            ///< the HUD's quest notices
    std::map<int, std::string> entries;                          ///< tracked-quest entry → its line
    std::map<int, std::string> entryInfos;                       ///< tracked-quest entry → quest information
    std::map<int, int> entryColours;                             ///< tracked-quest entry → level colour
    std::map<int, std::int32_t> entryIds;                        ///< tracked-quest entry → quest id
    int trackerShown = -1;                                       ///< -1 never set, else 0 / 1
    bool blocked = false;
    int gameMode = 1;
    bool sceneActor = true;
    int markerClears = 0;
    std::map<std::string, TorvaneApi::IActor*> locations;       ///< the scene's location actors by name
    std::vector<std::string> marked;                             ///< the actors marked on the maps, by name
    std::vector<std::string> highlights;                         ///< the world map's highlights, "(none)" a clear
    int saves = 0;
    int pulseStops = 0;                                          ///< the HUD's heal and drink pulses stopped
    std::vector<bool> pauses;                                    ///< PauseGame's arguments, in order
    int cursorShows = 0;
};

/// A real quest manager in the quests' fake game, with the quest log's
/// windows handed to it.
class CQuestManagerGame : public QuestFakes::CQuestGame
{
public:
    CQuestManagerGame()
    {
        questWorld.manager = &quests;
        managerWorld.windows["QuestListHidden"] = &resolvedList;
        managerWorld.windows["QuestTitle"] = &title;
        quests.SetQuestListWindow(&questList);
        quests.SetQuestTextWindow(&questText);
        quests.SetTrackButton(&trackButton);
        quests.SetAbortButton(&abortButton);
    }
    ~CQuestManagerGame()
    {
        // The quests leave the manager while the fakes they reach still live.
        for (int list = 0; list < Ashgrave::CQuestManager::kListCount; ++list)
            quests.ClearQuestList(list);
    }

    /// A quest template with its integer properties.
    Ashgrave::CRPGQuestsTemplate& QuestTemplate(const std::string& name, const std::map<std::string, int>& ints = {})
    {
        Ashgrave::CRPGQuestsTemplate& made = Template(name, name + " alias");
        for (const auto& entry : ints)
            made.SetPropertyValue(entry.first, std::to_string(entry.second));
        return made;
    }
    /// A quest of the template filed in the list.
    Ashgrave::CQuest* File(Ashgrave::CRPGQuestsTemplate& questTemplate, int list)
    {
        Ashgrave::CQuest* quest = quests.CreateQuest(&questTemplate);
        quest->State = list;
        EXPECT_TRUE(quests.AddQuest(quest, list));
        return quest;
    }
    /// An active quest of the template, its conditions listed.
    Ashgrave::CQuest* Activate(Ashgrave::CRPGQuestsTemplate& questTemplate)
    {
        Ashgrave::CQuest* quest = File(questTemplate, Ashgrave::RPG_QUEST_STATE_ACTIVE);
        quests.RegisterQuestConditions(quest);
        return quest;
    }
    /// The player enters the location.
    void Enter(const std::string& location)
    {
        quests.ExecuteEvent(Ashgrave::CGameEvent::TwoTexts(1, location, ""));
    }
    /// The names of the quests of the list, in order.
    std::vector<std::string> Names(int list) const
    {
        std::vector<std::string> names;
        for (int index = 0; index < quests.GetQuestCount(list); ++index)
            names.push_back(quests.GetQuest(index, list)->GetName());
        return names;
    }

    CFakeQuestManagerWorld managerWorld;
    CQuestLogList questList;
    CQuestLogList resolvedList;
    CQuestTextWindow questText;
    CQuestLabel title;
    CTrackButton trackButton;
    GameFakes::TSwitchedWindow<TorvaneApi::IGUIWindow> abortButton;
    Ashgrave::CQuestRewardQueue rewards;   ///< the game's reward notices waiting for the window
    Ashgrave::CQuestManager quests;

private:
    Ashgrave::CHandedFace<Ashgrave::IQuestManagerWorld> handedManagerWorld{managerWorld};
    Ashgrave::CHandedFace<Ashgrave::CQuestRewardQueue> handedRewards{rewards};
};

}

#endif
