// The main character's animation table, its equipment from the inventory,
// its start-up from the scene settings and the game mode, and the two
// warnings of low stamina and low health.

#include "game/world/units/party/MainCharacterUnit.h"

#include "game/base/CriticalSectionLock.h"
#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/SceneFace.h"
#include "game/world/effects/Effect.h"
#include "game/world/effects/EffectScene.h"
#include "game/world/views/PlayerHUDViewAccess.h"
#include "game/base/profiles/GameProfiles.h"
#include "game/base/profiles/ProfilesManager.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/rules/rpg/data/RpgGameSettings.h"
#include "game/world/units/LootScene.h"
#include "game/world/units/UnitGraphicsHold.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/Weapon.h"
#include "game/world/units/WeaponKinds.h"
#include "game/world/views/GameMapsView.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsOverlays.h>
#include <TorvaneApi/GraphicsResources.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneMath/Quaternion.h>

#include <cstdlib>
#include <exception>
#include <iterator>

namespace Ashgrave
{

namespace
{

// Sets up the main character and keeps its two warnings: it supplies the animation rows, binds
// blend masks when a mesh arrives, and turns an inventory item into the held weapon. The start
// methods fill name, weapons, level, infection and tiredness from the scene settings and the game
// mode, then bring the HUD in line. The two update methods compare stamina and health with half of
// their maximum and keep their effect pointers, fade and overlay in members between calls. Most
// steps tolerate a missing scene face, HUD part or property by skipping the work that depends on
// it.
constexpr EAnimationLoop kKeep = EAnimationLoop::Keep;
constexpr EAnimationLoop kOn = EAnimationLoop::On;
constexpr EAnimationLoop kOff = EAnimationLoop::Off;

/// The main character's animation table, in binding order.
const STeammateAnimationRow kMainCharacterAnimationRows[] = {
    {TEAMMATE_WALK, "walk", kKeep, 1.0f, false},
    {TEAMMATE_RUN_BACK, "run_back", kKeep, 1.0f, false},
    {TEAMMATE_STRAFE_LEFT, "strafe_run_left", kKeep, 1.0f, false},
    {TEAMMATE_STRAFE_RIGHT, "strafe_run_right", kKeep, 1.0f, false},
    {TEAMMATE_RUN, "run", kKeep, 1.0f, false},
    {TEAMMATE_SPRINT, "sprint", kKeep, 1.0f, false},
    {TEAMMATE_IDLE1, "idle1", kKeep, 1.0f, false},
    {TEAMMATE_IDLE2, "idle2", kOff, 1.0f, false},
    {TEAMMATE_IDLE3, "idle3", kOff, 1.0f, false},
    {TEAMMATE_IDLE4, "idle4", kOff, 1.0f, false},
    {TEAMMATE_PUSHUP, "pushup", kOff, 1.0f, false},
    {TEAMMATE_SITUP, "situp", kOff, 1.0f, false},
    {TEAMMATE_DEATH, "death", kOff, 1.0f, false},
    {TEAMMATE_ATK_SWING, "atk_swing", kOff, 1.0f, false},
    {TEAMMATE_ATK_SWING2, "atk_swing2", kOff, 1.0f, false},
    {TEAMMATE_ATK_SWING3, "atk_swing3", kOff, 1.0f, false},
    {TEAMMATE_ATK_SWING4, "atk_swing4", kOff, 1.0f, false},
    {TEAMMATE_ATK_KNIFE, "atk_knife", kOff, 1.0f, false},
    {TEAMMATE_ATK_KNIFE2, "atk_knife2", kOff, 1.0f, false},
    {TEAMMATE_ATK_KNIFE3, "atk_knife3", kOff, 1.0f, false},
    {TEAMMATE_ATK_KNIFE4, "atk_knife4", kOff, 1.0f, false},
    {TEAMMATE_ATK_GRENADE, "atk_grenade", kOff, 1.0f, false},
    {TEAMMATE_BZK_ATK, "bzk_atk", kOff, 5.0f, false},
    {TEAMMATE_ATK1, "atk1", kOff, 1.0f, false},
    {TEAMMATE_ATK2, "atk2", kOff, 1.0f, false},
    {TEAMMATE_ATK_PISTOL, "atk_pistol_eye", kOff, 5.0f, false},
    {TEAMMATE_ATK_RIFLE, "atk_rifle", kOff, 5.0f, false},
    {TEAMMATE_WALK_DIAGONAL1, "walk_diag_left", kOn, 1.25f, false},
    {TEAMMATE_WALK_DIAGONAL2, "walk_diag_right", kOn, 1.25f, false},
    {TEAMMATE_WALK_DIAGONAL3, "walk_diag_back_right", kOn, 1.75f, false},
    {TEAMMATE_WALK_DIAGONAL4, "walk_diag_back_left", kOn, 1.75f, false},
    {TEAMMATE_RUN_DIAGONAL1, "run_diag_left", kOn, 1.0f, false},
    {TEAMMATE_RUN_DIAGONAL2, "run_diag_right", kOn, 1.0f, false},
    {TEAMMATE_RUN_DIAGONAL3, "run_diag_back_right", kOn, 1.0f, false},
    {TEAMMATE_RUN_DIAGONAL4, "run_diag_back_left", kOn, 1.0f, false},
    {TEAMMATE_RADIO, "radio", kKeep, 1.0f, false},
    {TEAMMATE_CARRY, "carry", kKeep, 1.0f, false},
    {TEAMMATE_CARRY_EXTRA1, "carry_back", kKeep, 1.0f, false},
    {TEAMMATE_CARRY_EXTRA2, "carry_idle", kKeep, 1.0f, false},
    {TEAMMATE_CARRY_EXTRA3, "carry_left", kKeep, 1.0f, false},
    {TEAMMATE_CARRY_EXTRA4, "carry_right", kKeep, 1.0f, false},
};

/// The weapon kinds held as long melee weapons: bat, axe, pipe, plank.
bool IsLongMeleeKind(int kind) { return kind == 2 || kind == 18 || kind == 19 || kind == 20; }

/// The game event of a changed equipment.
constexpr int kEquipmentChangedEvent = 6;

/// A property's text, or "" when the collection lacks it.
std::string MainCharacterText(Core::CPropertiesCollection& properties, const char* name)
{
    // Callers pass this text to atoi, so a property that is missing reads as 0, the value they
    // treat as "no weapon type" or "no level to set".
    const Core::CCoreProperty* property = properties.GetProperty(name);
    return property != nullptr ? property->GetValue() : std::string();
}

/// The game modes the start set-up tells apart.
constexpr int kStoryMode = 0;
constexpr int kDefendAreaMode = 1;
constexpr int kPrologueMode = 7;
constexpr int kEpisode1Mode = 8;
constexpr int kSurvivalMode = 9;

}

// --- the animation table ------------------------------------------------------------------

STeammateAnimationTable CMainCharacterUnit::GetAnimationTable() const
{
    // The rows have static lifetime, so the returned pointer outlives the call, and the count
    // follows the array when a row is added or removed.
    return {kMainCharacterAnimationRows, std::size(kMainCharacterAnimationRows)};
}

void CMainCharacterUnit::OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* collection)
{
    // The base class handles the component first, and only then is TeammateMesh() asked for the
    // mesh to work on.
    CTeammateUnit::OnComponentAttached(component, collection);
    if (component == nullptr || component->GetTypeName() != "MeshInstance")
        return;
    TorvaneApi::IMeshInstance* mesh = TeammateMesh();
    if (mesh == nullptr)
        return;
    // Stays in scope until the method returns, so the blend mode and the masks are both set while
    // it is held.
    const CUnitGraphicsHold hold;
    try
    {
        // Legs and arms blend their states on top of each other.
        if (TorvaneApi::ISkeletonInstance* skeleton = mesh->GetSkeleton())
            skeleton->SetBlendMode(TorvaneApi::GSABM_ANIMBLEND_CUMULATIVE);
        // Runs even when GetSkeleton() returns null. It is skipped only if one of the skeleton
        // calls above throws.
        CreateBlendMasks();
    }
    catch (const Core::CCoreException&)
    {
        // A mesh without a skeleton binds no masks; the slots found stay.
    }
    catch (const std::exception&)
    {
        // The graphics module may pass the renderer's own refusal on as it is.
    }
}

void CMainCharacterUnit::OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* collection)
{
    // The null test matters because MeshComponent may itself be null, and two nulls would compare
    // equal. The masks go before the base class handles the detaching, while the member still
    // names this mesh.
    if (component != nullptr && component == MeshComponent)
        DestroyBlendMasks();
    CTeammateUnit::OnComponentDetached(component, collection);
}

// --- equipment ------------------------------------------------------------------------------

void CMainCharacterUnit::EquipFromInventory(TorvaneApi::IActor* item, bool keepOld)
{
    // Everything up to the slot check only reads, so an item that is null, has no template, has no
    // weapon type or meets a bad slot selection leaves weapon and inventory untouched and sends no
    // event.
    if (item == nullptr)
        return;
    try
    {
        CRPGItemsTemplate* itemTemplate =
            RpgGame().GetTemplates().FindItemsTemplate(MainCharacterText(*item, "Template"));
        if (itemTemplate == nullptr)
            return;
        // The subtype is stored as text. Missing or non-numeric text gives 0, which ends the
        // equipping on the next test.
        const int weaponType = std::atoi(MainCharacterText(*itemTemplate, "Subtype").c_str());
        if (weaponType == 0)
            return;
        const std::string templateName = MainCharacterText(*itemTemplate, "Name");
        // Weapon slots count from 1 to 3 here. A selection of 0 or 4, for example, is refused
        // before the current weapon is dropped.
        const int target = Inventory.lastSelectedEquipSlot;
        if (target < 1 || target > 3)
            return;
        // In the condition below AddItem comes last because it changes the backpack: it must run
        // only when the old item is really to be moved, and its result decides whether the slot is
        // emptied.
        CInventoryItem* slot = Inventory.GetWeaponSlot(target);
        // The old item goes to the backpack as an item of its own; it stays
        // in the slot when the backpack has no room.
        if (!keepOld && CurrentWeapon && slot != nullptr && !slot->IsEmpty() &&
            Inventory.AddItem(slot->itemTemplate, slot->stats, false))
            slot->MakeEmpty();
        // The held weapon goes whatever keepOld says; that flag decides only about the item in the
        // slot. This has to precede CreateWeapon, or the new weapon would be the one dropped.
        DropWeapon(false);
        CreateWeapon(item, weaponType, templateName, false, std::string());
        // Set before the icons are refreshed, so the refresh runs with the new slot already
        // active.
        ActiveWeaponSlot = target;
        RefreshWeaponSlotIcons();
        if (CurrentWeapon)
        {
            // Offset and rotation in the hand belong together and are picked by the same flag:
            // kind 18 takes the first pair of values, kind 5 the second. Changing one without the
            // other misplaces the weapon.
            const bool longMelee = IsLongMeleeKind(CurrentWeapon->kind);
            const TorvaneMath::CVector3 place = longMelee ? TorvaneMath::CVector3(0.171f, 0.191f, -0.277f)
                                                          : TorvaneMath::CVector3(0.261f, -0.039f, 0.008f);
            const TorvaneMath::CQuaternion turn = longMelee ? TorvaneMath::CQuaternion(-0.346f, 0.79f, -0.49f, -0.122f)
                                                            : TorvaneMath::CQuaternion(-0.539f, 0.449f, -0.48f, 0.525f);
            CurrentWeapon->AttachToBone(TeammateMesh(), "_R_Hand", place, turn);
        }
        // Reached even if no weapon came out of CreateWeapon, but not when a step above throws, so
        // listeners hear nothing of an equipping that broke off.
        const CGameEvent changed(kEquipmentChangedEvent);
        RpgGame().DispatchGameEvent(&changed);
    }
    catch (const Core::CCoreException&)
    {
        // A refused step ends the equipping where it happened.
    }
}

// --- the start set-up ---------------------------------------------------------------------------

void CMainCharacterUnit::ApplySceneStart()
{
    TorvaneApi::IRpgSettingsScene* settings =
        RpgGame().GetTemplates().GetGameSettings().FindSceneSettings(CurrentScene().GetCurrentSceneName());
    if (settings == nullptr)
    {
        // Without settings for the scene this one item is the whole start set-up: name and level
        // stay as they were.
        GiveStartItem("Baseball bat");
        return;
    }
    DisplayName = MainCharacterText(*settings, "Player_name");
    // The weapons are given in key order and blank entries are skipped, so settings with only the
    // first and third key filled give two items.
    for (const char* key : {"Start_weapon_1", "Start_weapon_2", "Start_weapon_3"})
    {
        const std::string weapon = MainCharacterText(*settings, key);
        if (!weapon.empty())
            GiveStartItem(weapon);
    }
    // Level 1, a missing entry and non-numeric text all leave the record alone; "5" sets level 5
    // together with the player type, which is 0 if its own entry is missing.
    const int level = std::atoi(MainCharacterText(*settings, "Player_level").c_str());
    if (level > 1)
        RpgRecord.SetCharacterLevel(level, std::atoi(MainCharacterText(*settings, "Player_type").c_str()));
}

void CMainCharacterUnit::ApplyGameModeStart()
{
    const int mode = TeammateSceneGameMode();
    // Modes 0 and 8 switch on both tiredness and infection, while mode 7 tracks tiredness but
    // clears the infection. Other modes leave both fields as they are.
    if (mode == kEpisode1Mode || mode == kStoryMode || mode == kPrologueMode)
    {
        TirednessTracked = true;
        Infected = mode != kPrologueMode;
    }
    if (mode == kDefendAreaMode || mode == kSurvivalMode)
        DisplayName = GameProfiles().GetProfileName();
    // Follows the choice of DisplayName above, because SetPlayerName() is handed no name and
    // should run once the name is settled.
    WithPlayerHUDView([](IPlayerHUDView& hud) {
        if (IHUDStatusIndicators* status = hud.GetStatus())
            status->SetPlayerName();
    });
    if (auto* loot = SceneFace<ILootScene>())
    {
        // Every mode gets the first two pickups and mode 7 a third. One that cannot be created is
        // skipped without stopping the rest.
        std::vector<const char*> pickups = {"Health pack", "Stamina Refresh"};
        if (mode == kPrologueMode)
            pickups.push_back("Flares");
        for (const char* templateName : pickups)
            if (TorvaneApi::IActor* pickup = loot->CreatePickupItem(templateName))
                loot->CollectPickup(this, pickup, 1);
    }
    RpgRecord.RefreshLevelDisplay();
    // Comes after the pickups are collected, so the panel is refreshed with them already handed
    // over.
    WithPlayerHUDView([](IPlayerHUDView& hud) {
        if (IHUDPlayerPanel* panel = hud.GetPlayerPanel())
            panel->RefreshWeaponPanel();
    });
    // The fog opens around where the main character comes in, once the
    // scene knows its walkable ground.
    IUnitScene* scene = CurrentScene().GetUnitScene();
    // The map is revealed on the ground plane, hence x and z without the height.
    if (scene != nullptr && scene->GetPathGrid() != nullptr)
        GameMapsView().GetMinimap().RevealArea(GetPosition().x, GetPosition().z);
}

// --- the warnings --------------------------------------------------------------------------------

void CMainCharacterUnit::UpdateLowStamina(int)
{
    CRPGAttribute* stamina = RpgRecord.GetSecondaryAttribute(RPG_STAMINA);
    if (stamina == nullptr)
        return;
    // Both values lose their fraction before the comparison. With a maximum of 75 the half is 37,
    // so 37.0 gives no warning while 36.9 becomes 36 and does.
    const int current = static_cast<int>(stamina->current);
    const int maximum = static_cast<int>(stamina->maximum);
    // Integer halves, as the warning always compared them.
    if (current < maximum / 2)
    {
        // The kept pointer prevents a new effect on each update. It is cleared only when stamina
        // is back at half or more and the effect has ended, so one low spell spawns one effect.
        if (LowStaminaEffect == nullptr)
            if (auto* effects = SceneFace<IEffectScene>())
                LowStaminaEffect = effects->SpawnEffect(kLowStaminaEffect, TorvaneMath::CVector3(0.0f, 0.0f, 0.0f),
                                                        nullptr, false, 0);
    }
    else if (LowStaminaEffect != nullptr && !LowStaminaEffect->IsActive())
        LowStaminaEffect = nullptr;
}

void CMainCharacterUnit::UpdateLowHealth(int elapsedMilliseconds)
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (!LowHealthLooked && graphics != nullptr)
    {
        // Set before the lookups, so a failed one is not repeated on every update. While there is
        // no graphics interface the flag stays false and a later call tries again.
        LowHealthLooked = true;
        CCriticalSectionLock held(graphics->GetCriticalSection());
        try
        {
            LowHealthOverlay = graphics->OverlayGet(kLowHealthOverlay);
        }
        catch (const Core::CCoreException&)
        {
            // Without the overlay the tint is not shown.
        }
        try
        {
            // Has its own try block so that a missing overlay does not prevent the material from
            // being found, and the other way round.
            LowHealthMaterial = graphics->MaterialGet(kLowHealthOverlay);
        }
        catch (const Core::CCoreException&)
        {
            // Without the material the tint keeps its strength.
        }
    }
    CRPGAttribute* healthAttribute = RpgRecord.GetSecondaryAttribute(RPG_HEALTH);
    if (healthAttribute == nullptr)
        return;
    const int health = static_cast<int>(healthAttribute->current);
    const int maximum = static_cast<int>(healthAttribute->maximum);
    // Infection counts as a percentage: 70 leaves 30 healthy, which can then be compared with
    // health on a scale of 100.
    const int healthy = 100 - static_cast<int>(Infection);
    // The danger is the worse of the two: the wounds, or the virus.
    int value = health;
    int base = maximum;
    // The infection is used when health is above half or when it is the lower share. Health 40 of
    // 100 with infection 70 compares 0.30 with 0.40 and continues with 30 of 100. Testing maximum
    // first keeps the division away from zero.
    if (maximum <= 0 || health * 2 > maximum ||
        static_cast<float>(healthy) / 100.0f < static_cast<float>(health) / static_cast<float>(maximum))
    {
        value = healthy;
        base = 100;
    }
    const float elapsedSeconds = static_cast<float>(elapsedMilliseconds);
    auto* effects = SceneFace<IEffectScene>();
    // Held until the method returns, covering the overlay, the effect and the material on both
    // paths below. The earlier lock has already been released at the end of its block.
    CCriticalSectionLock held(graphics != nullptr ? graphics->GetCriticalSection() : nullptr);
    // Exactly half counts as danger here, unlike the stamina warning: 50 of 100 enters the branch
    // with a tint of 0.
    if (value * 2 <= base)
    {
        if (LowHealthOverlay != nullptr)
            LowHealthOverlay->Show();
        if (LowHealthEffect == nullptr && effects != nullptr)
            LowHealthEffect =
                effects->SpawnEffect(kLowHealthEffect, TorvaneMath::CVector3(0.0f, 0.0f, 0.0f), nullptr, false, 0);
        const float half = static_cast<float>(base) / 2.0f;
        // Grows from 0 at half to 1 at nothing left: 30 of 100 gives (50 - 30) / 50 = 0.4.
        const float tint = half > 0.0f ? (half - static_cast<float>(value)) / half : 1.0f;
        // A running fade is not restarted, so a changed tint is taken up only once the present
        // fade is done. The zero-length update reads the current value, letting the new fade
        // continue from there without a jump.
        if (LowHealthFade.done)
            LowHealthFade.Start(LowHealthFade.Update(0.0f), tint, 1.0f, 0.0f, 0.0f, false);
        // Advanced even when there is no material to receive the value, so the fade still reaches
        // its end.
        const float shown = LowHealthFade.Update(elapsedSeconds);
        if (LowHealthMaterial != nullptr)
            try
            {
                if (TorvaneApi::ITechnique* technique = LowHealthMaterial->GetTechnique(static_cast<unsigned short>(0)))
                    if (TorvaneApi::IPass* pass = technique->GetPass(static_cast<unsigned short>(0)))
                        if (TorvaneApi::IGPUProgramParameters* parameters = pass->GetFragmentProgramParameters())
                            parameters->SetNamedConstant("transparency", shown);
            }
            catch (const Core::CCoreException&)
            {
                // A material without the fragment program keeps its look.
            }
        return;
    }
    if (LowHealthEffect != nullptr && !LowHealthEffect->IsActive())
        LowHealthEffect = nullptr;
    // After recovery the overlay stays up until a fade still under way has run out, and only a
    // later update hides it.
    if (LowHealthFade.done)
    {
        if (LowHealthOverlay != nullptr)
            LowHealthOverlay->Hide();
    }
    else
        LowHealthFade.Update(elapsedSeconds);
}

}
