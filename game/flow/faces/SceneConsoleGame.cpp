// The game's own side of the scene actor's console commands: what each
// word changes in the running game, reached afresh at every call (the player
// unit, its record, the lists of the scene, the quest manager, the game
// singleton).

#include "game/world/actors/SceneConsoleGame.h"

#include "game/world/actors/ActorScene.h"

#include "game/base/EngineApis.h"
#include "game/flow/GameManager.h"
#include "game/world/actors/SceneEnemySpawner.h"
#include "game/base/console/GameConsole.h"
#include "game/base/console/SceneConsole.h"
#include "game/world/modes/GameModes.h"
#include "game/rules/rpg/ItemStats.h"
#include "game/rules/rpg/RPGAttribute.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/rules/rpg/RPGBaseLevel.h"
#include "game/rules/rpg/RPGSkill.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/world/quests/QuestManager.h"
#include "game/world/spawners/SpawnMonsters.h"
#include "game/flow/states/screens/ScreenFlow.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/Lantern.h"
#include "game/world/units/Weapon.h"
#include "game/world/units/party/TeammateUnit.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Sound.h>

#include <climits>
#include <cstdint>

namespace Ashgrave
{

// Named, not anonymous: the build compiles several sources as one.
namespace SceneConsoleSide
{

/// The start mode after which a loaded scene starts in "GameRuntime".
constexpr int kStartInRuntime = 6;
/// What the throwers and the stores are filled to.
constexpr std::int16_t kFullThrower = 32000;
/// The ammunition stores "ammo" fills: the six of the guns.
constexpr int kGunStores = 6;
/// The Health attribute and what "suicide" takes from it.
constexpr int kHealth = 10;
// It goes through Hurt as an ordinary loss of health, for KillMainCharacters and KillTeammate
// alike, so this class makes no separate kill call.
constexpr float kDeadlyDamage = 10000.0f;

/// The scene's side of the console.
class CSceneConsoleTarget : public ISceneConsole
{
public:
    // Only a reference is kept, so the scene must outlive the target. RunCommand builds one on its
    // stack for a single command.
    explicit CSceneConsoleTarget(CActorScene& theScene) : scene(theScene) {}

    bool IsGamePaused() override { return GetRPGGameManager().IsPaused(); }
    void PauseGame(bool pause) override { GetRPGGameManager().PauseGame(pause); }
    bool IsClockStopped() override { return scene.GetDayNightCycle().IsStopped(); }
    void StopClock(bool stop) override { scene.GetDayNightCycle().SetStopped(stop); }
    // The time is narrowed to 16 bits on the way; 1830 passes unchanged, while a number above
    // 32767 would not.
    void SetTimeOfDay(int hhmm) override { scene.GetDayNightCycle().SetCurrentTime(static_cast<std::int16_t>(hhmm)); }
    void SetClockSpeed(float speed) override { scene.GetDayNightCycle().SetTimeFactor(speed); }
    // Changes one stat of the weapon in the player's hand. Without a player or a weapon, or when
    // SetItemStatByKey turns the key or value down, it returns before the slot is touched.
    void SetWeaponBonus(const std::string& key, const std::string& value) override
    {
        CBaseUnit* player = scene.GetPlayerUnit();
        CWeapon* weapon = player != nullptr ? player->GetCurrentWeapon() : nullptr;
        // The null test has to come first, because the call beside it already reaches into the
        // weapon's stats and template.
        if (weapon == nullptr || !SetItemStatByKey(weapon->itemStats, weapon->rpgTemplate, key, value))
            return;
        // The slot's record carries the weapon's stats into the next equip and the save.
        if (auto* member = dynamic_cast<CTeammateUnit*>(player))
            member->SetActiveSlotItem(weapon->itemStats);
    }
    void RaiseGameEvent(int type, int value) override { scene.RaiseGameEvent(type, value); }
    // Gives the enum value as a plain number, which SetShadowTechnique takes back in the same
    // form. Without a graphics interface the answer is 0.
    int GetShadowTechnique() override
    {
        TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
        if (graphics == nullptr)
            return 0;
        // The holder is a named local so that it lives until the end of the method, after the
        // technique has been read. An unnamed temporary would be destroyed at the end of its own
        // statement.
        const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
        return static_cast<int>(graphics->ShadowsGetTechnique());
    }
    void SetShadowTechnique(int technique) override
    {
        TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
        if (graphics == nullptr)
            return;
        const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
        // The number is cast as it comes, so the caller has to pass a value that the enum knows.
        graphics->ShadowsSetTechnique(static_cast<TorvaneApi::SHADOW_TECHNIQUE>(technique));
    }
    // Flips each stream on its own instead of bringing them all to one state: with one stream
    // playing and one paused, the two swap.
    void ToggleMusicStreams() override
    {
        TorvaneApi::ISoundInterface* sound = EngineApis().GetSound();
        if (sound == nullptr)
            return;
        const TorvaneApi::CHeldContext<TorvaneApi::ISoundInterface> held(sound);
        std::vector<TorvaneApi::ISoundStream*> streams;
        // The list is asked for at every call, and nothing remembers which streams an earlier call
        // paused. A stream paused elsewhere is therefore started here too.
        sound->SoundStreamGetAll(streams);
        for (TorvaneApi::ISoundStream* stream : streams)
        {
            if (stream == nullptr)
                continue;
            // The state is read once, before either branch, so a stream paused in this pass is not
            // started again in the same pass. A stream in any other state is left as it is. Play
            // takes the loop flag as an argument, so the stream's own flag is handed back to it.
            const TorvaneApi::SOUND_STREAM_STATE state = stream->GetState();
            if (state == TorvaneApi::GSSS_PLAYING)
                stream->Pause();
            else if (state == TorvaneApi::GSSS_PAUSED)
                stream->Play(stream->GetLoop());
        }
    }
    void FilterConsole(const std::string& word, const std::vector<std::string>& arguments) override
    {
        // The word goes on as a command of the game console under the same name, with its
        // arguments unchanged.
        GetGameConsole().Execute(word, arguments);
    }
    void SaveGame() override
    {
        // A save takes two calls, the game manager's and then the scene's for its own state.
        // Dropping either would leave that half out.
        GetRPGGameManager().SaveGame(true);
        scene.SaveSceneState(true);
    }
    void LoadScene(const std::string& sceneFile) override
    {
        // The game keeps the path until the core library delivers the load.
        RequestScene(sceneFile, kStartInRuntime);
    }

    int GetGameModeType() override { return scene.GetGameModeType(); }
    // The cast gives null both for another game mode and for no mode at all, so the command does
    // nothing outside CGameModeDefendArea. The same holds for DamageStageAreas.
    void SetStageWaveCount(int count) override
    {
        if (auto* waves = dynamic_cast<CGameModeDefendArea*>(scene.GetGameMode()))
            waves->SetStageWaves(static_cast<std::int16_t>(count));
    }
    void DamageStageAreas(float amount) override
    {
        // Damage is time taken away, hence the minus: an amount of 25 adds -25 to the areas' time.
        if (auto* waves = dynamic_cast<CGameModeDefendArea*>(scene.GetGameMode()))
            waves->AddStageAreasTime(-amount);
    }

    void SetLanternBattery(float percent) override
    {
        CBaseUnit* player = scene.GetPlayerUnit();
        if (player != nullptr && player->Lantern)
            player->Lantern->SetBatteryLevel(percent);
    }
    void AddSerum(float amount) override
    {
        // The amount is added straight to the record's field, so a negative amount takes serum
        // away, and no limit is applied here.
        if (CBaseUnit* player = scene.GetPlayerUnit())
            player->GetRpgRecord().serum += amount;
    }
    void AddBonusPoints(int points) override
    {
        if (CBaseUnit* player = scene.GetPlayerUnit())
            player->GetRpgRecord().GrantResearchPoints(points);
    }
    void FillThrower(EThrower thrower) override
    {
        CBaseUnit* player = scene.GetPlayerUnit();
        if (player == nullptr)
            return;
        CWeapon* weapon = nullptr;
        // The weapons stay owned by the unit; get only borrows the pointer for this call. Any
        // thrower that is neither Grenade nor Flare ends at the mine planter, so a new kind needs
        // its own branch above the last one.
        if (thrower == EThrower::Grenade)
            weapon = player->GrenadeThrower.get();
        else if (thrower == EThrower::Flare)
            weapon = player->FlareThrower.get();
        else
            weapon = player->MinePlanter.get();
        if (weapon != nullptr)
            weapon->SetAmmunition(kFullThrower, false);
    }
    void SetMainCharacterAmmo(int count, bool add) override
    {
        // Runs over stores 0 to 5 of each main character and skips a store the unit does not have.
        // With `add` false the count replaces the old one.
        for (CBaseUnit* unit : UnitsOf("MainCharacterUnit"))
            for (int kind = 0; kind < kGunStores; ++kind)
                if (CUnitAmmunition::SStore* store = unit->Ammunition.GetStore(kind))
                {
                    // Typed again and again, the counts must not wrap.
                    const long long sum = add ? static_cast<long long>(store->count) + count : count;
                    // The sum is made in 64 bits and capped before it is narrowed. With 2147483600
                    // stored and 100 added it is 2147483700, so 2147483647 is stored. The cap
                    // works at the upper end only.
                    store->count = static_cast<std::int32_t>(sum > INT32_MAX ? INT32_MAX : sum);
                }
    }
    void Equip(const std::string& templateName) override
    {
        // The pickup is created inside the loop so that each main character collects an item of
        // its own. When no item comes back for the name, the unit is skipped.
        for (CBaseUnit* unit : UnitsOf("MainCharacterUnit"))
            if (TorvaneApi::IActor* item = scene.CreatePickupItem(templateName))
                scene.CollectPickup(unit, item, 1);
    }
    void SwitchUnitFlag(EUnitFlag flag, EUnitGroup group, ESwitch how) override
    {
        // The group picks the type name to look for; anything but Teammates means the main
        // characters.
        for (CBaseUnit* unit : UnitsOf(group == EUnitGroup::Teammates ? "TeammateUnit" : "MainCharacterUnit"))
        {
            // The reference is bound to the unit's own field, so the assignment below changes the
            // unit and not a copy. NoFatigue is also what CSceneRpgWorld::IsResistant reports.
            bool& value = flag == EUnitFlag::Invulnerable ? unit->Invulnerable : unit->NoFatigue;
            // Toggle works unit by unit: of two units with true and false, the result is false and
            // true. On gives true, and any other switch gives false, which brings a mixed group to
            // one state.
            value = how == ESwitch::Toggle ? !value : how == ESwitch::On;
        }
    }
    void KillMainCharacters() override
    {
        // UnitsOf returns a list of its own, so the loop does not run over the scene's list while
        // health is being taken away.
        for (CBaseUnit* unit : UnitsOf("MainCharacterUnit"))
            Hurt(*unit, kDeadlyDamage);
    }
    void KillTeammate(const std::string& name) override
    {
        if (CBaseUnit* teammate = scene.FindTeammateUnit(name))
            Hurt(*teammate, kDeadlyDamage);
    }
    void TeleportPlayer(const std::string& location) override
    {
        CBaseUnit* player = scene.GetPlayerUnit();
        if (player == nullptr)
            return;
        // An unknown location leaves the player where it is. Only the position is handed over, not
        // the direction the place faces.
        if (Axilane::CActor* place = FindNamed(scene.GetLocations(), location))
            player->Teleport(place->GetPosition());
    }

    void ResetSpawners(const std::string& name) override
    {
        // An empty name resets the whole list, while a given name resets the first spawner that
        // bears it.
        for (Axilane::CActor* spawner : scene.GetEnemySpawners())
        {
            if (!name.empty() && !IsNamed(*spawner, name))
                continue;
            // The two casts are tried independently, not as alternatives, so a spawner that is
            // both kinds gets both resets.
            if (auto* waves = dynamic_cast<ISceneEnemySpawner*>(spawner))
                waves->ResetWaves(false);
            if (auto* monsters = dynamic_cast<CSpawnMonsters*>(spawner))
                monsters->SetSpawnedInWave(0);
            // Stops at the first match even if neither cast applied, so a second spawner of the
            // same name is not reached.
            if (!name.empty())
                return;
        }
    }
    int CountSpawnedEnemies() override { return scene.CountSpawnedDedaros(); }
    int GetQuestCount(int list) override
    {
        const CQuestManager* quests = QuestManager();
        // Before there is a quest manager the answer is 0, which a caller cannot tell from an
        // empty list.
        return quests != nullptr ? quests->GetQuestCount(list) : 0;
    }
    void SetQuestState(const std::string& name, int state) override
    {
        if (CQuestManager* quests = QuestManager())
            quests->SetQuestState(name, state, true);
    }
    void PostLogText(const std::string& text) override { scene.PostLogText(text, 0); }
    void ShowConsoleLine(const std::string& text, bool error) override
    {
        GetGameConsole().ShowMessage(error ? CGameConsole::kErrorKind : CGameConsole::kAnswerKind, text);
    }

    bool GetShowGameGUI() override { return scene.GetShowGameGUI(); }
    void ShowGameGUI(bool show) override
    {
        // The flag is set before the state change, so whatever runs on entering the state finds
        // the new value. The move is made for hiding as well as for showing.
        scene.SetShowGameGUI(show);
        MoveToGameState("GameRuntime");
    }
    bool GetPlayerHitsResisted() override { return scene.GetPlayerHitsResisted(); }
    void SetPlayerHitsResisted(bool resisted) override { scene.SetPlayerHitsResisted(resisted); }

    // PlayerCharacter gives null when there is no player unit or it is not a CTeammateUnit, and
    // then nothing changes. The same holds for the next three methods.
    void SwitchInfected() override
    {
        if (CTeammateUnit* player = PlayerCharacter())
            player->Infected = !player->Infected;
    }
    void SetInfection(float level) override
    {
        if (CTeammateUnit* player = PlayerCharacter())
            player->Infection = level;
    }
    void SwitchTiredness() override
    {
        if (CTeammateUnit* player = PlayerCharacter())
            player->TirednessTracked = !player->TirednessTracked;
    }
    void SetTiredness(float level) override
    {
        if (CTeammateUnit* player = PlayerCharacter())
            player->Tiredness = level;
    }
    // Takes health from the unit the player holds now, whatever its type, while KillMainCharacters
    // goes by the type name.
    void DamagePlayer(float amount) override
    {
        if (CBaseUnit* player = scene.GetPlayerUnit())
            Hurt(*player, amount);
    }
    void CreateTeammate(const std::string& templateName, int level) override
    {
        scene.CreateTeammateSpawner(templateName, level, true);
    }
    void LearnDoctrine(const std::string& name) override
    {
        if (CBaseUnit* player = scene.GetPlayerUnit())
            player->GetRpgRecord().LearnDoctrine(name, false);
    }
    void UnlearnDoctrine(const std::string& name) override
    {
        if (CBaseUnit* player = scene.GetPlayerUnit())
            player->GetRpgRecord().ForgetDoctrine(name);
    }
    void UseCamera(bool free) override
    {
        if (free)
            scene.UseFreeController();
        else
            scene.UseBirdsEyeController();
    }
    void SetCameraProperty(const std::string& property, const std::string& value) override
    {
        // The property is set on the player unit and not on a camera object, so without a player
        // unit the value is dropped.
        if (CBaseUnit* player = scene.GetPlayerUnit())
            player->SetPropertyValue(property, value);
    }
    void SetWeatherPreset(const std::string& name) override { scene.SetWeatherPreset(name); }
    void SetSeason(const std::string& name) override { scene.GetDayNightCycle().SetSeason(name, false); }
    void AddExperience(int kind, float amount) override
    {
        CUnitRpgManager* record = PlayerRecord();
        if (record == nullptr)
            return;
        // Attributes and skills are addressed by one number, and the primary attribute is asked
        // first. A number known to both would reach only the attribute; one known to neither does
        // nothing.
        if (CRPGBaseLevel* level = record->GetPrimaryAttribute(kind))
            level->AddExperience(amount, true);
        else if (CRPGSkill* skill = record->GetSkill(kind))
            skill->AddExperience(amount);
    }
    void IncreaseAttribute(int kind, float amount) override
    {
        // Works on the secondary attributes, while AddExperience and SetLevel look among the
        // primary ones and the skills. The same `kind` can therefore mean something else here.
        if (CRPGAttribute* attribute = PlayerAttribute(kind))
            attribute->Increase(amount);
    }
    void SetSkillRank(int kind, int rank) override
    {
        CUnitRpgManager* record = PlayerRecord();
        // The missing record and the missing skill fall together into one null. The rank is
        // written straight into the field, without the skill's SetLevel.
        if (CRPGSkill* skill = record != nullptr ? record->GetSkill(kind) : nullptr)
            skill->rank = rank;
    }
    void SetLevel(int kind, int level) override
    {
        CUnitRpgManager* record = PlayerRecord();
        if (record == nullptr)
            return;
        // Looks up in the same order as AddExperience, so one number reaches the same attribute or
        // skill in both commands.
        if (CRPGBaseLevel* attribute = record->GetPrimaryAttribute(kind))
            attribute->SetLevel(level);
        else if (CRPGSkill* skill = record->GetSkill(kind))
            skill->SetLevel(level);
    }
    void SetSpawnerLevel(const std::string& name, int level) override
    {
        // The player unit is not used below; its presence is only a condition for the command to
        // act.
        if (scene.GetPlayerUnit() == nullptr)
            return;
        // Goes through the actor's "Level" property, so no cast to a spawner class is needed.
        // Unlike in ResetSpawners, an empty name does not stand for all spawners.
        if (Axilane::CActor* spawner = FindNamed(scene.GetEnemySpawners(), name))
            spawner->SetPropertyValueAsInt("Level", level);
    }
    void SetAttributeBase(int kind, float value) override
    {
        if (CRPGAttribute* attribute = PlayerAttribute(kind))
            attribute->SetBase(value);
    }
    void SetCharacterLevel(int level, int type) override
    {
        if (CUnitRpgManager* record = PlayerRecord())
            record->SetCharacterLevel(level, type);
    }

private:
    /// The scene's units of that type, in order.
    std::vector<CBaseUnit*> UnitsOf(const char* type) const
    {
        std::vector<CBaseUnit*> found;
        // The type name must match exactly, so a unit of a class derived from that type but
        // reporting another name is left out. Null entries are skipped, so callers may use each
        // pointer without a test.
        for (CBaseUnit* unit : scene.GetUnits())
            if (unit != nullptr && unit->GetTypeName() == type)
                found.push_back(unit);
        return found;
    }
    /// The unit's health falls by the amount.
    static void Hurt(CBaseUnit& unit, float amount)
    {
        // A unit whose record has no such attribute is left unhurt.
        if (CRPGAttribute* health = unit.GetRpgRecord().GetSecondaryAttribute(kHealth))
            health->Decrease(amount);
    }
    /// Whether the actor's "Name" is `name`, both in lower case.
    static bool IsNamed(Axilane::CActor& actor, const std::string& name)
    {
        std::string value;
        // The text must be read before it is compared, and an actor whose "Name" cannot be read
        // matches nothing. With both sides in lower case, "Gate_A" finds "gate_a".
        return ReadPropertyText(actor, "Name", value) && LowerCaseConsoleText(value) == LowerCaseConsoleText(name);
    }
    /// The first actor of the list named `name` (any case), or null.
    static Axilane::CActor* FindNamed(const std::vector<Axilane::CActor*>& actors, const std::string& name)
    {
        // When several actors share a name, the order of the list decides.
        for (Axilane::CActor* actor : actors)
            if (actor != nullptr && IsNamed(*actor, name))
                return actor;
        return nullptr;
    }
    /// The player unit as a character with infection and tiredness, or null.
    CTeammateUnit* PlayerCharacter() const { return dynamic_cast<CTeammateUnit*>(scene.GetPlayerUnit()); }
    /// The player unit's record, or null.
    CUnitRpgManager* PlayerRecord() const
    {
        CBaseUnit* player = scene.GetPlayerUnit();
        // The pointer leads into the unit's own record, so it is good only as long as the unit. It
        // is fetched for each command and not stored.
        return player != nullptr ? &player->GetRpgRecord() : nullptr;
    }
    /// A secondary attribute of the player unit's record, or null.
    CRPGAttribute* PlayerAttribute(int kind) const
    {
        CUnitRpgManager* record = PlayerRecord();
        return record != nullptr ? record->GetSecondaryAttribute(kind) : nullptr;
    }

    CActorScene& scene;
};

}

namespace SceneConsoleSide
{

/// The game's own side of the scene's console: each command on a target of the scene.
class CGameSceneConsole : public ISceneConsoleGame
{
public:
    // Builds a new target for each command, so nothing carries over from one command to the next.
    // RunSceneConsoleCommand reads the word and calls the matching methods of the target.
    void RunCommand(CActorScene& scene, const std::string& name, const std::vector<std::string>& arguments) override
    {
        CSceneConsoleTarget target(scene);
        RunSceneConsoleCommand(target, name, arguments);
    }
};

}

template <>
ISceneConsoleGame& CFaceLookup<ISceneConsoleGame>::Own()
{
    // Built at the first call and kept until the program ends. It holds no scene, which is why one
    // object can serve every scene passed to RunCommand.
    static SceneConsoleSide::CGameSceneConsole own;
    return own;
}

}
