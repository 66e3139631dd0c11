#ifndef TESTS_GAME_QUESTFAKES_H
#define TESTS_GAME_QUESTFAKES_H

// A world and a quest manager for the quests' tests: the world holds the
// scene's answers a test sets and notes every call that changes something;
// the manager notes what its condition lists gain and lose and finds the
// quests a test files with it. CQuestGame puts them together with the
// role-playing rules' fake world (RpgFakes.h) and a player unit of the unit
// base (RpgUnitFixture.h), all handed over while it lives.

#include "tests/game/support/RpgFakes.h"
#include "tests/game/support/RpgUnitFixture.h"

#include "game/world/quests/Condition.h"
#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestWorld.h"
#include "game/rules/rpg/data/RPGQuestsTemplate.h"

#include <Core/PropertyText.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace QuestFakes
{

/// A quest manager that notes the changes of its lists.
class CFakeQuestManager : public Ashgrave::IQuestManagerLinks
{
public:
    void RemoveActivator(std::int32_t id) override { Note("remove activator", id); }
    void AddFinishCondition(Ashgrave::CCondition* condition) override { Note("add finish", condition->Id); }
    void RemoveFinishCondition(std::int32_t id) override { Note("remove finish", id); }
    void AddFailCondition(Ashgrave::CCondition* condition) override { Note("add fail", condition->Id); }
    void RemoveFailCondition(std::int32_t id) override { Note("remove fail", id); }
    Ashgrave::CQuest* FindQuest(const std::string& name, int state) override
    {
        auto found = quests.find({name, state});
        return found != quests.end() ? found->second : nullptr;
    }
    void PlaceBoardQuest() override { ++boardQuests; }
    bool IsPlayedDialogFinished() override { return playedDialogFinished; }
    Ashgrave::CQuest* GetMarkedQuest() override { return markedQuest; }
    TorvaneApi::IActor* GetMarkedLocation() override { return markedLocation; }
    void ClearQuestMark() override
    {
        markedQuest = nullptr;
        markedLocation = nullptr;
    }

    /// Notes a list change ("add finish 4").
    void Note(const std::string& what, std::int32_t id) { calls.push_back(what + " " + std::to_string(id)); }

    std::vector<std::string> calls;                                   ///< the list changes, in order
    std::map<std::pair<std::string, int>, Ashgrave::CQuest*> quests;  ///< name and state → quest
    int boardQuests = 0;                                              ///< board quests asked for
    bool playedDialogFinished = true;
    Ashgrave::CQuest* markedQuest = nullptr;
    TorvaneApi::IActor* markedLocation = nullptr;
};

/// A scene of settable answers that notes every change asked of it.
class CFakeQuestWorld : public Ashgrave::IQuestWorld
{
public:
    Ashgrave::IQuestManagerLinks* GetQuestManager() override { return manager; }
    void RunQuestEvent(Ashgrave::CQuest&, const std::string& eventText) override
    {
        calls.push_back("event " + eventText);
    }

    bool HasScene() override { return scene; }
    std::string GetCurrentSceneName() override { return sceneName; }
    int GetTimeOfDay() override { return scene ? timeOfDay : -1; }
    int CountSpawnedEnemies() override { return scene ? spawnedEnemies : -1; }
    int CountControlledTeammates() override { return static_cast<int>(controlledTeammates.size()); }
    bool IsTeammateControlled(const std::string& templateName) override
    {
        return controlledTeammates.count(templateName) != 0;
    }
    void ShowNpcQuestMarker(const std::string& templateName, bool reward) override
    {
        calls.push_back((reward ? "reward marker " : "quest marker ") + templateName);
    }
    void CreateTeammateSpawner(const std::string& templateName, int level, bool playerControlled) override
    {
        calls.push_back("teammate " + templateName + " " + std::to_string(level) +
                        (playerControlled ? " controlled" : ""));
    }

    int CountPlayerItems(const std::string& itemName) override
    {
        if (!player)
            return -1;
        auto found = items.find(itemName);
        return found != items.end() ? found->second : 0;
    }
    int CountPlayerWeapons(int attackType, int weaponType) override
    {
        if (!player)
            return -1;
        auto found = weapons.find({attackType, weaponType});
        return found != weapons.end() ? found->second : 0;
    }
    bool GetPlayerTiredness(float& value) override
    {
        if (!player || !tirednessInUse)
            return false;
        value = tiredness;
        return true;
    }
    bool GivePlayerItem(const std::string& templateName, int quality) override
    {
        calls.push_back("item " + templateName + " " + std::to_string(quality));
        return true;
    }
    std::string PickRandomWeaponName(const std::string& weaponClass) override
    {
        return weaponClass == "Ranged" ? "Shotgun" : std::string();
    }
    void GivePartyExperience(int actionId) override { calls.push_back("party " + std::to_string(actionId)); }

    void RemoveDialogOption(std::int32_t number, const std::string& textDialog) override
    {
        calls.push_back("withdraw " + std::to_string(number) + " " + textDialog);
    }
    void RemoveQuestTarget(TorvaneApi::IActor* actor) override
    {
        calls.push_back(actor != nullptr ? "unmark" : "unmark null");
    }

    // --- what the quests' event texts reach: each change noted as a call ---------------

    std::string ReadProjectText(const std::string& relativePath) override
    {
        reads.push_back(relativePath);
        auto found = files.find(relativePath);
        return found != files.end() ? found->second : std::string();
    }
    void AddJournalEntry(const std::string& title, const std::string& text) override
    {
        calls.push_back("journal " + title + " | " + text);
    }
    void AddInfoEntry(const std::string& title, const std::string& text) override
    {
        calls.push_back("info " + title + " | " + text);
    }
    void SelectJournalEntry(const std::string& title) override { calls.push_back("select journal " + title); }
    void SelectInfoEntry(const std::string& title) override { calls.push_back("select info " + title); }
    void AddHint(const std::string& title, const std::string& text, float seconds, bool open) override
    {
        calls.push_back("hint " + title + " | " + text + " | " + Number(seconds) + (open ? " open" : ""));
    }
    void SetHintSound(bool on) override { calls.push_back(std::string("hint sound ") + OnOff(on)); }
    void PostQuestNotice(const std::string& text) override { calls.push_back("quest notice " + text); }
    void PostLogText(const std::string& text, int kind) override
    {
        calls.push_back("log " + std::to_string(kind) + " " + text);
    }
    void PostNotice(const std::string& text) override { calls.push_back("notice " + text); }
    void AddSubtitle(const std::string& text, float seconds, const std::string& key,
                     const std::string& icon) override
    {
        calls.push_back("subtitle " + text + " | " + Number(seconds) + " | " + key + " | " + icon);
    }
    void ShowStoryboard(const std::string& title, const std::string& nextScene,
                        const std::vector<std::string>& lines) override
    {
        std::string call = "storyboard " + title + " | " + nextScene;
        for (const std::string& line : lines)
            call += " | " + line;
        calls.push_back(call);
    }
    void StartFade(bool fadeIn, const std::string& sound, float seconds) override
    {
        calls.push_back(std::string(fadeIn ? "fade in " : "fade out ") + Number(seconds) + " | " + sound);
    }
    void SaveGame() override { calls.push_back("save"); }
    void AskGoonsAreEnemies() override { calls.push_back("ask goons"); }
    void SetSeason(const std::string& name) override { calls.push_back("season " + name); }
    void SetWeatherPreset(const std::string& name) override { calls.push_back("preset " + name); }
    void SetTimeOfDay(int hhmm) override { calls.push_back("time " + std::to_string(hhmm)); }
    void SetTimeFactor(float factor) override { calls.push_back("time factor " + Number(factor)); }
    void RevealMaps() override { calls.push_back("reveal maps"); }
    void ZoomCamera(float distance) override { calls.push_back("zoom " + Number(distance)); }
    void StartCameraAutoTurn(float speed) override { calls.push_back("auto turn " + Number(speed)); }
    void StopCameraAutoTurn() override { calls.push_back("auto turn off"); }
    bool IsInsideShop() override { return insideShop; }
    void SetInsideShop(bool inside) override { calls.push_back(std::string("inside shop ") + OnOff(inside)); }
    void SetGoonsAreEnemies(bool hostile) override { calls.push_back(std::string("goons ") + OnOff(hostile)); }
    void ReviveAllUnits() override { calls.push_back("revive"); }
    void ExplodeObject(const std::string& name) override { calls.push_back("explode " + name); }
    void ActivateEnforcedArea(const std::string& name, bool on) override
    {
        calls.push_back("obstacle " + name + " " + OnOff(on));
    }
    void SetTankCanShoot(const std::string& name, bool canShoot) override
    {
        calls.push_back("tank " + name + " " + OnOff(canShoot));
    }
    void ShowNodes(const std::string& name, bool visible) override
    {
        calls.push_back("nodes " + name + " " + OnOff(visible));
    }
    void SetPlayerCanRun(bool canRun) override { calls.push_back(std::string("can run ") + OnOff(canRun)); }
    void SetPlayerTeammatesControl(bool control) override
    {
        calls.push_back(std::string("teammates control ") + OnOff(control));
    }
    void SetPlayerAcceptInput(bool accept) override { calls.push_back(std::string("input ") + OnOff(accept)); }
    void RelocatePlayer(float x, float z) override { calls.push_back("relocate player " + Place(x, z)); }
    void SetPlayerVisible(bool visible) override { calls.push_back(std::string("player ") + OnOff(visible)); }
    void SetNpcInfoSymbol(const std::string& name, bool on) override
    {
        calls.push_back("info symbol " + name + " " + OnOff(on));
    }
    void OrderAllTeammates(int order) override { calls.push_back("order all " + std::to_string(order)); }
    void OrderTeammate(const std::string& name, int order) override
    {
        calls.push_back("order " + name + " " + std::to_string(order));
    }
    int CountActiveTeammates() override { return activeTeammates; }
    void PlaceActiveTeammate(int index, float x, float z, bool walk) override
    {
        calls.push_back(std::string(walk ? "walk " : "place ") + std::to_string(index) + " " + Place(x, z));
    }
    void PlaceUnit(const std::string& name, float x, float z) override
    {
        calls.push_back("place " + name + " " + Place(x, z));
    }
    void SetUnitVisible(const std::string& name, bool visible) override
    {
        calls.push_back("unit " + name + " " + OnOff(visible));
    }
    void SetUnitValid(const std::string& name, bool valid) override
    {
        calls.push_back("valid " + name + " " + OnOff(valid));
    }

    /// A number as the notes write it: the shortest text that reads back ("5.5", "-500").
    static std::string Number(float value) { return Core::PropertyText::FromNumber(value); }
    /// A place on the ground as the notes write it ("5.5 7").
    static std::string Place(float x, float z) { return Number(x) + " " + Number(z); }
    /// A switch as the notes write it.
    static const char* OnOff(bool on) { return on ? "on" : "off"; }

    /// The calls whose text starts with `prefix`.
    std::vector<std::string> CallsOf(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const std::string& call : calls)
            if (call.compare(0, prefix.size(), prefix) == 0)
                found.push_back(call);
        return found;
    }

    Ashgrave::IQuestManagerLinks* manager = nullptr;
    bool scene = true;                              ///< a scene runs
    bool player = true;                             ///< the scene has a player unit
    std::string sceneName = "village.scs";
    int timeOfDay = 1200;
    int spawnedEnemies = 0;
    std::set<std::string> controlledTeammates;      ///< teammates the player controls
    std::map<std::string, int> items;               ///< the player's item name → quantity
    std::map<std::pair<int, int>, int> weapons;     ///< attack type and weapon type → count
    bool tirednessInUse = false;
    float tiredness = 0.0f;
    std::map<std::string, std::string> files;      ///< the project's texts by path below its directory
    std::vector<std::string> reads;                 ///< the paths read, in order
    bool insideShop = false;                        ///< the party is inside a shop
    int activeTeammates = 0;                        ///< the scene's active teammates
    std::vector<std::string> calls;                 ///< every change asked, in order
};

/// The game of one quest test: the rules' records and fake world with a
/// player unit, the quests' fake world and manager, handed over while it lives.
class CQuestGame
{
public:
    CQuestGame()
    {
        rpgWorld.player = &player;
        rpgWorld.units = {&player};
        questWorld.manager = &manager;
    }

    /// The player unit's role-playing record.
    Ashgrave::CUnitRpgManager& PlayerRecord() { return player.GetRpgRecord(); }
    /// A quest template of the name with its "Alias", a texts-only quest's defaults otherwise.
    Ashgrave::CRPGQuestsTemplate& Template(const std::string& name, const std::string& alias = "")
    {
        Ashgrave::CRPGQuestsTemplate* made = rpg.templates.GetOrCreateQuestsTemplate(name);
        made->SetPropertyValue("Alias", alias);
        return *made;
    }
    /// The HUD messages the rules' world showed ("message 13 ...").
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> found;
        for (const std::string& call : rpgWorld.calls)
            if (call.compare(0, 8, "message ") == 0)
                found.push_back(call);
        return found;
    }

    RpgFakes::CFakeWorld rpgWorld;
    RpgFakes::CHandedRpgGame rpg{rpgWorld};
    GameTests::CBoundUnit player{"MainCharacterUnit", "Hero"};
    CFakeQuestManager manager;
    CFakeQuestWorld questWorld;

private:
    Ashgrave::CHandedFace<Ashgrave::IQuestWorld> handed{questWorld};
};

}

#endif
