#ifndef TESTS_GAME_RPGFAKES_H
#define TESTS_GAME_RPGFAKES_H

// A world for the role-playing rules' tests: it holds a scene's unit list
// and a player, and notes every call; its units are real units
// (RpgUnitFixture.h). A test hands the rules a game of its own around the
// world (CHandedRpgGame), or installs the world on the game singleton when
// it tests the singleton's own steps.

#include "game/base/FaceLookup.h"
#include "game/rules/rpg/Achievements.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/GameEventDispatch.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/RpgUnit.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace RpgFakes
{

/// A scene of units with a player.
class CFakeWorld : public Ashgrave::CAbsentRpgWorld
{
public:
    CFakeWorld() = default;
    CFakeWorld(const CFakeWorld&) = delete;
    CFakeWorld& operator=(const CFakeWorld&) = delete;

    Ashgrave::IRpgUnit* GetPlayerUnit() override { return player; }
    int GetUnitCount() override { return static_cast<int>(units.size()); }
    Ashgrave::IRpgUnit* GetUnitAt(int index) override
    {
        return index >= 0 && index < GetUnitCount() ? units[static_cast<std::size_t>(index)] : nullptr;
    }

    // --- game events, experience, trade and achievements ---------------------

    void PassEventToQuestManager(const Ashgrave::CGameEvent& event) override { Note("quests", event); }
    void PassEventToDialogWindow(const Ashgrave::CGameEvent& event) override { Note("dialog", event); }
    void PassEventToGameMode(const Ashgrave::CGameEvent& event) override { Note("mode", event); }
    void ShowEventMessage(int kind, const std::string& text) override
    {
        calls.push_back("message " + std::to_string(kind) + " " + text);
    }
    void StartEventEffect(int effectType) override { calls.push_back("effect " + std::to_string(effectType)); }
    void ShowTargetInfo(const std::string& name, const std::string& icon, int level, float current, float maximum,
                        int flags, bool alive) override
    {
        calls.push_back("target " + name + " | " + icon + " | " + std::to_string(level) + " " +
                        Pair(current, maximum) + " flags " + std::to_string(flags) + (alive ? " alive" : " down"));
    }
    void SetMinimapKindVisible(int kind, bool visible) override
    {
        calls.push_back("minimap " + std::to_string(kind) + (visible ? " shown" : " hidden"));
    }
    void ApplyEnemySpawnerTemplate(const std::string& templateName) override
    {
        calls.push_back("spawners " + templateName);
    }
    int GetPartyBestSkillLevel(int) override { return partyBestSkillLevel; }
    int GetPartyBestPrimaryValue(int) override { return partyBestPrimaryValue; }
    float GetPartyBestBonus(const std::string&) override { return partyBestBonus; }

    /// Notes a listener's event ("quests 3") and lets the test react to it.
    void Note(const std::string& listener, const Ashgrave::CGameEvent& event)
    {
        calls.push_back(listener + " " + std::to_string(event.type));
        if (onEvent)
            onEvent(listener, event);
    }

    int partyBestSkillLevel = 0;     ///< every skill's best in the party
    int partyBestPrimaryValue = 0;   ///< every base level's best in the party
    float partyBestBonus = 0.0f;     ///< every doctrine bonus's best in the party
    std::function<void(const std::string&, const Ashgrave::CGameEvent&)> onEvent; ///< runs inside a listener

    // --- levels, rewards and the HUD's level display -------------------------

    void SetPlayerLevel(std::int16_t level) override
    {
        levelCalls.push_back("player level " + std::to_string(level));
    }
    void SetPartyMemberLevel(Ashgrave::IRpgUnit* unit, std::int16_t level) override
    {
        levelCalls.push_back("party level " + unit->GetUnitName() + " " + std::to_string(level));
    }
    void ShowHealth(float current, float maximum) override
    {
        levelCalls.push_back("health " + Pair(current, maximum));
    }
    void ShowStamina(float current, float maximum) override
    {
        levelCalls.push_back("stamina " + Pair(current, maximum));
    }
    void ShowPartyMemberHealth(Ashgrave::IRpgUnit* unit, float current, float maximum) override
    {
        levelCalls.push_back("party health " + unit->GetUnitName() + " " + Pair(current, maximum));
    }
    void ShowLevelMessage(int kind, const std::string& text) override
    {
        levelCalls.push_back("level message " + std::to_string(kind) + " " + text);
    }
    void ShowPromotionNotice(const std::string& notice, const std::string& logText) override
    {
        levelCalls.push_back("promotion " + notice + " | " + logText);
    }
    void StartLevelUpFlash() override { levelCalls.push_back("flash"); }
    void PulseAvatarBorder(bool on) override { levelCalls.push_back(on ? "pulse on" : "pulse off"); }
    void SpawnLevelUpEffect(int effectType) override
    {
        levelCalls.push_back("level effect " + std::to_string(effectType));
    }
    bool IsResistant(Ashgrave::IRpgUnit* unit) override { return resistant.count(unit) != 0; }

    /// The level calls whose text starts with `prefix`.
    std::vector<std::string> CallsOf(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const std::string& call : levelCalls)
            if (call.compare(0, prefix.size(), prefix) == 0)
                found.push_back(call);
        return found;
    }

    /// "current/maximum" in whole numbers.
    static std::string Pair(float current, float maximum)
    {
        return std::to_string(static_cast<int>(current)) + "/" + std::to_string(static_cast<int>(maximum));
    }

    std::set<Ashgrave::IRpgUnit*> resistant;   ///< units the "resistant" switch protects
    std::vector<std::string> levelCalls;       ///< the level display's calls, apart from the others

    Ashgrave::IRpgUnit* player = nullptr;
    std::vector<Ashgrave::IRpgUnit*> units;
    std::vector<std::string> calls;

    // --- doctrines and the HUD's doctrine icons ------------------------------

    /// One call of SetDoctrineIcon.
    struct SDoctrineIcon
    {
        int id;
        std::string tooltip;
        std::string image;
        bool show;
    };

    void SetDoctrineIcon(int doctrineId, const std::string& tooltip, const std::string& image, bool show) override
    {
        doctrineIcons.push_back({doctrineId, tooltip, image, show});
    }
    void SetDoctrineIconProgress(int, float fraction) override { doctrineIconProgress.push_back(fraction); }
    bool IsDoctrineTraceOn() override { return doctrineTrace; }
    int GetTeammatesCommand() override { return teammatesCommand; }
    int CountConsciousPartyMembers() override { return consciousMembers; }
    bool IsPlayerControlled(Ashgrave::IRpgUnit& unit) override { return notPlayerControlled.count(&unit) == 0; }
    void AddTeammateBonus(Ashgrave::IRpgUnit& unit, int effectKind, float percent) override
    {
        teammateBonuses[{&unit, effectKind}] += percent;
    }
    void ResetTeammateBonuses(Ashgrave::IRpgUnit& unit) override
    {
        for (auto& bonus : teammateBonuses)
            if (bonus.first.first == &unit)
                bonus.second = 0.0f;
    }

    std::vector<SDoctrineIcon> doctrineIcons;     ///< every icon shown or hidden
    std::vector<float> doctrineIconProgress;      ///< every bar set
    bool doctrineTrace = false;
    int teammatesCommand = 0;
    int consciousMembers = 3;
    std::set<Ashgrave::IRpgUnit*> notPlayerControlled;
    std::map<std::pair<Ashgrave::IRpgUnit*, int>, float> teammateBonuses; ///< unit and effect kind → sum
};

/// The game the rules run in for one test: records, a random source and
/// achievements of its own around the test's world; game events reach the
/// listeners in the game's own order. Handed over while it lives.
class CHandedRpgGame : public Ashgrave::IRpgGame
{
public:
    explicit CHandedRpgGame(Ashgrave::IRpgWorld& theWorld) : world(theWorld) {}

    Ashgrave::CRPGTemplateManager& GetTemplates() override { return templates; }
    Ashgrave::CRpgRandom& GetRandom() override { return random; }
    Ashgrave::IRpgWorld& GetRpgWorld() override { return world; }
    void DispatchGameEvent(const Ashgrave::CGameEvent* event) override
    {
        if (event != nullptr)
            Ashgrave::DispatchToListeners(*event, world, achievements, noPlayerNoted);
    }
    Ashgrave::CAchievements& GetAchievements() override { return achievements; }

    Ashgrave::CRPGTemplateManager templates;   ///< the rule records
    Ashgrave::CRpgRandom random;               ///< the rules' random source
    Ashgrave::CAchievements achievements;      ///< counted from the game events
    Ashgrave::IRpgWorld& world;                ///< the test's world

private:
    bool noPlayerNoted = false;
    Ashgrave::CHandedFace<Ashgrave::IRpgGame> handed{*this};
};

}

#endif
