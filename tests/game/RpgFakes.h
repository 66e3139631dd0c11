#ifndef TESTS_GAME_RPGFAKES_H
#define TESTS_GAME_RPGFAKES_H

// A unit and a world for the role-playing rules' tests: the unit keeps its
// record by value as the unit base will, and notes what the rules ask of it;
// the world holds a scene's unit list and a player, and notes every call.
// A test installs the world on the game singleton for its own scope.

#include "GameManager.h"
#include "rpg/RpgUnit.h"
#include "rpg/RpgWorld.h"
#include "rpg/UnitRpgManager.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace RpgFakes
{

/// A unit of a given type name with its own record.
class CFakeUnit : public Ashgrave::IRpgUnit
{
public:
    explicit CFakeUnit(std::string theTypeName = "MainCharacterUnit", std::string theName = "Unit")
        : typeName(std::move(theTypeName)), name(std::move(theName))
    {
        record.SetOwner(this);
    }

    std::string GetUnitName() const override { return name; }
    std::string GetTypeName() const override { return typeName; }
    bool IsDead() const override { return dead; }
    Ashgrave::CWeapon* GetCurrentWeapon() const override { return weapon; }
    Ashgrave::CUnitRpgManager& GetRpgRecord() override { return record; }
    bool AddItemsByTemplate(const std::string& templateName, int count) override
    {
        calls.push_back("add " + templateName + " " + std::to_string(count));
        return true;
    }
    int RemoveItemsByTemplate(const std::string& templateName, int count) override
    {
        calls.push_back("remove " + templateName + " " + std::to_string(count));
        return count;
    }
    void ResetAmmoLimitBonuses() override
    {
        calls.push_back("reset ammo bonuses");
        for (float& bonus : ammoBonuses)
            bonus = 0.0f;
    }
    void AddAmmoLimitBonus(int kind, float percent) override
    {
        if (kind >= 0 && kind < 9)
            ammoBonuses[kind] += percent;
    }

    std::string typeName;
    std::string name;
    bool dead = false;
    Ashgrave::CWeapon* weapon = nullptr;
    float ammoBonuses[9] = {};
    std::vector<std::string> calls;
    Ashgrave::CUnitRpgManager record;
};

/// A scene of units with a player, installed on the game singleton while it lives.
class CFakeWorld : public Ashgrave::CAbsentRpgWorld
{
public:
    CFakeWorld() { Ashgrave::GetRPGGameManager().SetRpgWorld(this); }
    ~CFakeWorld() override { Ashgrave::GetRPGGameManager().SetRpgWorld(nullptr); }
    CFakeWorld(const CFakeWorld&) = delete;
    CFakeWorld& operator=(const CFakeWorld&) = delete;

    Ashgrave::IRpgUnit* GetPlayerUnit() override { return player; }
    int GetUnitCount() override { return static_cast<int>(units.size()); }
    Ashgrave::IRpgUnit* GetUnitAt(int index) override
    {
        return index >= 0 && index < GetUnitCount() ? units[static_cast<std::size_t>(index)] : nullptr;
    }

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

}

#endif
