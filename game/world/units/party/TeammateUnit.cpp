/*
 * Builds a teammate, ties it to its record, planner and spawner, and runs it while it is in the
 * world. Construction sets speeds, sizes and timers; entering the world adds the hand weapons,
 * physics boxes and lantern, and leaving it takes the boxes and lantern away again. Update drives
 * the timed conditions and keeps unit and boxes together, while UpdateAI handles tiredness,
 * animation, the lantern and ammunition. Both run the base class first and stop early while the
 * unit is down, except that Update then lets the player's revival proceed. The spawner is held
 * only as a link, which is dropped before it is told of the release.
 */
#include "game/world/units/party/TeammateUnit.h"

#include "game/base/CriticalSectionLock.h"
#include "game/base/PhysicsSectionLock.h"
#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/SceneFace.h"
#include "game/world/ai/AIPlanner.h"
#include "game/world/ai/AITeammateCommands.h"
#include "game/base/console/Colour.h"
#include "game/rules/rpg/RPGBaseLevel.h"
#include "game/rules/rpg/RPGSkill.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/data/RPGAlliesTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/rules/rpg/data/RpgGameSettings.h"
#include "game/base/settings/GameSettings.h"
#include "game/base/settings/SettingsManager.h"
#include "game/world/spawners/AllySpawners.h"
#include "game/world/units/BaseUnitState.h"
#include "game/world/units/CameraScene.h"
#include "game/world/units/ClockScene.h"
#include "game/world/units/Lantern.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/Weapon.h"
#include "game/world/units/WeaponKinds.h"
#include "game/world/units/party/PartyPartners.h"
#include "game/world/units/party/TeammateSpawnerLink.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <Core/Log.h>
#include <Core/PropertyTable.h>
#include <Core/PropertyText.h>
#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/PhysicsInterface.h>
#include <TorvaneApi/PhysicsStaticShape.h>
#include <TorvaneApi/PhysicsWorld.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector4.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace Ashgrave
{

namespace
{

/// The six clothing colours: property names, in shader parameter order 0 .. 5.
const char* const kTeammateColourNames[6] = {"ShoesColour", "PantsColour", "BeltColour",
                                             "ShirtColour", "SkinColour",  "ButtonsColour"};

/// The inherited properties the constructor sets, by name, in order.
const std::pair<const char*, const char*> kTeammateSpeeds[] = {
    {"RotationSpeed", "5.0"},        {"ForwardMovementSpeed", "0.8"},  {"RunningSpeed", "3.0"},
    {"BackwardMovementSpeed", "0.4"}, {"SidewaysMovementSpeed", "0.4"}, {"CameraHeight", "15.0"},
    {"CameraBehindDistance", "5.0"}};

/// The game modes in which a teammate goes down instead of dying: Story,
/// Prologue, Episode1 and Survival.
bool TeammatesFaintIn(int gameMode) { return gameMode == 0 || gameMode == 7 || gameMode == 8 || gameMode == 9; }

/// The planner tuning of a story teammate, by its ally template's name.
struct STeammateTuningRow
{
    // The distances and the threshold are kept as text because SetPlannerTuning receives them that
    // way.
    const char* templateName;
    const char* regroup;
    const char* attack;
    const char* evade;
};
/// The story's teammates: the first, the second, the third and the prologue's.
const STeammateTuningRow kStoryTeammateTuning[] = {
    {"Ally_story_first", "3", "4", "1"},
    {"Ally_story_second", "6", "15", "0.25"},
    {"Ally_story_third", "4", "8", "0.5"},
    {"Ally_prologue", "4", "8", "0.5"},
};

/// The physics boxes' size.
const TorvaneMath::CVector3 kTeammateBoxSize(0.3f, 2.0f, 0.3f);

/// The hand weapons of the world: weapon type, template name, bone.
struct STeammateHandWeaponRow
{
    int weaponType;
    const char* templateName;
    const char* bone;
};
// CreateHandWeapons pairs these rows by index with its own list of grenade thrower, flare thrower
// and mine planter, so a change of order here must be made there too.
const STeammateHandWeaponRow kTeammateHandWeapons[] = {
    {5, "Grenade", "_L_Hand"}, {9, "Flare", "_L_Hand"}, {11, "Mine", "_R_Hand"}};

/// The order the primary attributes take their settings in.
const int kTeammateStatOrder[] = {1, 2, 3, 4, 6, 5};
// Both ends belong to the range; the loops in BindRpgRecord run from 101 up to and including 110.
constexpr int kTeammateFirstSkill = 101;
constexpr int kTeammateLastSkill = 110;

/// A setting's text, or "" when the record lacks it.
std::string TeammateSettingText(Core::CPropertiesCollection& record, const char* name)
{
    const Core::CCoreProperty* property = record.GetProperty(name);
    return property != nullptr ? property->GetValue() : std::string();
}

// Makes one colour property. The index is a template parameter, so the setter knows its submesh
// without capturing anything, and the name and the shader parameter cannot drift apart.
template <int Index>
void AddTeammateColourRow(Core::CPropertyTableBuilder<CTeammateUnit>& builder)
{
    builder.Kept(kTeammateColourNames[Index], Core::CPT_COLOUR, Core::CPropertyTable::WRITABLE, "", nullptr,
                 [](CTeammateUnit& unit, const std::string& text) { unit.SetSubMeshColour(Index, text); });
}

Core::CPropertyTable BuildTeammateUnitTable()
{
    Core::CPropertyTableBuilder<CTeammateUnit> builder("CTeammateUnit", "TeammateUnit", &CAIUnit::ClassProperties());
    builder.Stored("Level", Core::CPT_INT, Core::CPropertyTable::WRITABLE, "The level of this unit", "1");
    AddTeammateColourRow<0>(builder);
    AddTeammateColourRow<1>(builder);
    AddTeammateColourRow<2>(builder);
    AddTeammateColourRow<3>(builder);
    AddTeammateColourRow<4>(builder);
    AddTeammateColourRow<5>(builder);
    // This property reads and writes the field directly. Only the exact text "True" switches it
    // on; "true" or "1" switches it off.
    builder
        .Linked(
            "PlayerControlled", Core::CPT_BOOL, Core::CPropertyTable::WRITABLE, "",
            [](CTeammateUnit& unit) { return std::string(unit.PlayerControlled ? "True" : "False"); },
            [](CTeammateUnit& unit, const std::string& text) { unit.PlayerControlled = text == "True"; })
        .DefaultOption(1);
    return builder.Build();
}

}

// A setting that does not exist counts as switched off.
bool TeammateOptionIsOn(const char* name)
{
    const Core::CCoreProperty* option = GameSettings().GetProperty(name);
    return option != nullptr && Core::PropertyText::ToBool(option->GetValue());
}

// Gives -1 without a unit scene. That matches none of the modes tested in this code, so such a
// teammate is not set to faint and gets no story tuning.
int TeammateSceneGameMode()
{
    IUnitScene* scene = CurrentScene().GetUnitScene();
    return scene != nullptr ? scene->GetSceneGameMode() : -1;
}

// --- construction ------------------------------------------------------------------

CTeammateUnit::CTeammateUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                             const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CAIUnit(name, theScriptingObject, theTypeName, theFactory)
{
    ScavengeReach = 1.0f;
    ScavengeTime = 5.0f;
    // A timer marked as done lets the first update act at once instead of waiting for a ramp that
    // was never started.
    for (CEaseRamp* timer : {&MedicalAttentionTimer, &InfectionTimer, &HealthRegenerationTimer, &StaminaRegenerationTimer,
                             &SelfHealTimer, &AutoHealTimer})
        timer->done = true;
    // Must come before RunningSpeed is scaled further down, since these calls set the plain value
    // of 3.0.
    for (const auto& speed : kTeammateSpeeds)
        SetPropertyValue(speed.first, speed.second);
    const SUnitBounds bounds = GetUnitBoundsByType(theTypeName);
    FootprintWidth = bounds.width;
    FootprintDepth = bounds.depth;
    Height = bounds.height;
    DisplayName = "Random";
    SensoryRange = 30.0f;
    AttackPriority = 1.0f;
    // Teammates run a quarter faster than the value set by name: 3.0 becomes 3.75.
    RunningSpeed *= 1.25f;
    Inventory.ownerUnit = this;
    Inventory.SetOwner(this);
}

CTeammateUnit::~CTeammateUnit()
{
    // A teammate deleted without its release or its leaving (a failed
    // creation, a test) leaves nothing of its own behind either.
    RemovePhysicsBoxes();
    // After a normal release the link is already null and this does nothing.
    TellSpawner();
}

// The table is built on the first call and shared by all teammates afterwards. Building it asks
// CAIUnit for its table, so the inherited properties come along.
const Core::CPropertyTable& CTeammateUnit::ClassProperties()
{
    static const Core::CPropertyTable table = BuildTeammateUnitTable();
    return table;
}

const Core::CPropertyTable* CTeammateUnit::GetClassPropertyTable() const { return &ClassProperties(); }

void CTeammateUnit::ApplyTemplate(const std::string& templateName)
{
    PartyPartners().ApplyTeammateTemplate(*this, templateName);
}

Core::CPropertiesCollection* CTeammateUnit::GetUnitTemplate() { return Template; }

void CTeammateUnit::StartDialog() { BeginConversation(); }

// --- activity and the spawner ------------------------------------------------------------

void CTeammateUnit::SetActive(bool active)
{
    CAIUnit::SetActive(active);
    // Visibility follows activity, so an inactive teammate is hidden as well.
    SetVisible(active);
    if (Spawner != nullptr)
        Spawner->SetValid(active);
}

// Keeps only the spawner's link side. Passing null cuts the tie, and neither SetActive nor
// TellSpawner calls out after that.
void CTeammateUnit::SetSpawner(CAllySpawner* spawner)
{
    Spawner = spawner != nullptr ? &spawner->TeammateLink() : nullptr;
}

void CTeammateUnit::ReleaseApiObject()
{
    // Told before the base class releases anything, so that the spawner takes the unit off its
    // list while it is still whole.
    TellSpawner();
    CAIUnit::ReleaseApiObject();
}

void CTeammateUnit::TellSpawner()
{
    ITeammateSpawnerLink* spawner = Spawner;
    // Cleared before the call goes out. If the spawner's answer leads back here, or the destructor
    // comes later, the link is null and the unit is not removed twice.
    Spawner = nullptr;
    if (spawner != nullptr && RegisteredWithSpawner)
        spawner->RemoveSpawnedUnit(this);
}

// --- states and planner ----------------------------------------------------------------------

bool CTeammateUnit::InitilizeStates(Core::CLogicState*)
{
    // The party side is asked for its states first; the general ones of CAIUnit are made only when
    // it supplies none.
    if (PartyPartners().MakeTeammateStates(*this))
        return true;
    return CAIUnit::InitilizeStates(nullptr);
}

// Takes the teammate planner when the party side offers one and the base planner otherwise, then
// gives the first command and the story's tuning.
void CTeammateUnit::CreatePlanner()
{
    std::unique_ptr<CAIPlanner> planner = PartyPartners().MakeTeammatePlanner(*this);
    // Noted now because the pointer is moved into Planner below and would be null by the time of
    // the later test.
    const bool tunable = planner != nullptr;
    if (!planner)
        CAIUnit::CreatePlanner();
    else
    {
        // The old planner goes before the new one takes its place, and Init runs only once the new
        // one is stored in Planner.
        DestroyPlanner();
        Planner = std::move(planner);
        Planner->Init(this);
    }
    // A teammate the player does not control begins by holding its position, whichever planner it
    // got.
    if (!PlayerControlled)
        Planner->SetCommand(std::make_unique<CAITeammateCommandHold>());
    // The story's own teammates keep distances of their own; only a
    // teammate planner takes the tuning.
    if (!tunable)
        return;
    const int mode = TeammateSceneGameMode();
    // Of the modes in which teammates faint, only Story (0) and Prologue (7) use the tuning;
    // Episode1 and Survival keep the planner's own values.
    if ((mode == 0 || mode == 7) && Template != nullptr)
    {
        const std::string templateName = Template->GetPropertyValue("Name");
        for (const STeammateTuningRow& row : kStoryTeammateTuning)
        {
            // The name must match exactly. "Ally_story_second", for example, gets a regroup
            // distance of 6, an attack distance of 15 and an evade threshold of 0.25; a name
            // without a row changes nothing.
            if (templateName != row.templateName)
                continue;
            PartyPartners().SetPlannerTuning(*Planner, "RegroupModeDistance", row.regroup);
            PartyPartners().SetPlannerTuning(*Planner, "AttackModeDistance", row.attack);
            PartyPartners().SetPlannerTuning(*Planner, "EvadeEnemiesThreshold", row.evade);
        }
    }
}

// Gives the same target to every state listed, and null clears them. States that were not created
// are passed over.
void CTeammateUnit::SetTargetActor(TorvaneApi::IActor* actor)
{
    for (CBaseUnitState* state : {WalkState, RunState, StrafeState, RotateState, AttackState, HitObstacleState})
        if (state != nullptr)
            state->TargetActor = actor;
}

// Called when a unit dies or faints. Only states aimed at that very actor lose their target; those
// aimed at another keep it.
void CTeammateUnit::ClearTargetsAt(TorvaneApi::IActor* actor)
{
    if (actor == nullptr)
        return;
    for (CBaseUnitState* state : {WalkState, RunState, StrafeState, RotateState, AttackState})
        if (state != nullptr && state->TargetActor == actor)
            state->TargetActor = nullptr;
}

// The destination is stored before the change of state, so that it is in place when movement
// begins, and the attack is switched off so that it does not run alongside the walk.
void CTeammateUnit::GoTo(const TorvaneMath::CVector3& destination)
{
    RunDestination = destination;
    if (AttackState != nullptr)
        AttackState->SetActive(false);
    if (MovementState != nullptr)
        MoveToState(MovementState);
}

std::string CTeammateUnit::GetRagdollMeshName() { return "human_m1.mesh"; }

// Fills the record in a fixed order: attributes, then skills, then the modifiers, and last the
// gains that attributes pass on. The later steps build on the levels set by the earlier ones.
void CTeammateUnit::BindRpgRecord()
{
    CBaseUnit::BindRpgRecord();
    CRpgGameSettings& settings = RpgGame().GetTemplates().GetGameSettings();
    // The first setting the game lacks ends the filling: the records after
    // it keep their values and nothing is applied.
    for (int kind : kTeammateStatOrder)
    {
        TorvaneApi::IRpgSettingsStats* stat = settings.FindStat(kind);
        if (stat == nullptr)
            return;
        CRPGBaseLevel* level = RpgRecord.GetPrimaryAttribute(kind);
        // An attribute missing from the record is merely skipped, unlike a missing setting, which
        // ends the whole filling.
        if (level == nullptr)
            continue;
        // A setting without this property yields an empty text, which atoi turns into 0.
        level->step = static_cast<float>(std::atoi(TeammateSettingText(*stat, "Base_experience").c_str()));
        level->bonusPoints = std::atoi(TeammateSettingText(*stat, "Bonus_points").c_str());
        // Sets the level it already has, but only after the step and the bonus points are in
        // place.
        level->SetLevel(level->level);
    }
    for (int kind = kTeammateFirstSkill; kind <= kTeammateLastSkill; ++kind)
    {
        TorvaneApi::IRpgSettingsSkills* setting = settings.FindSkill(kind);
        if (setting == nullptr)
            return;
        CRPGSkill* skill = RpgRecord.GetSkill(kind);
        if (skill == nullptr)
            continue;
        skill->step = static_cast<float>(std::atoi(TeammateSettingText(*setting, "Base_experience").c_str()));
        skill->SetLevel(skill->level);
    }
    // Kinds 10 to 15 are secondary attributes; health is 10 and stamina is 11.
    for (int kind = 10; kind <= 15; ++kind)
        RpgRecord.ApplyStatModifiers(kind);
    for (int kind = kTeammateFirstSkill; kind <= kTeammateLastSkill; ++kind)
        RpgRecord.ApplySkillModifiers(kind);
    for (int kind = 1; kind <= 6; ++kind)
        if (CRPGBaseLevel* level = RpgRecord.GetPrimaryAttribute(kind))
        {
            level->ApplySecondaryGains();
            level->ApplySkillGains();
        }
}

// --- life in the world --------------------------------------------------------------------

void CTeammateUnit::OnEnterWorld()
{
    CAIUnit::OnEnterWorld();
    CreateHandWeapons();
    // A unit that still has its body box keeps it, so entering again does not add a second shape
    // under the same name.
    if (BodyBox == nullptr)
        CreatePhysicsBoxes();
    if (UsesLantern)
    {
        CreateLantern();
        // The lantern may be missing even after CreateLantern, hence the test before it is
        // touched.
        if (Lantern && TeammateOptionIsOn("Teammate_lantern_shadow"))
            Lantern->SetCastShadows(true);
    }
    if (TeammatesFaintIn(TeammateSceneGameMode()))
    {
        // Set before the call that announces the change. In other modes the flag is left as it
        // was.
        CanFaint = true;
        NoteFaintOrDeathChange();
    }
    // The constructor left this timer done; starting it here puts the first possible call for a
    // medic about ten seconds after the arrival.
    MedicalAttentionTimer.Start(0.0f, 1.0f, 0.1f, 0.0f, 0.0f, true);
}

void CTeammateUnit::OnLeaveWorld()
{
    // The unit's own shapes and lantern go first, while the base class still has it in the world.
    RemovePhysicsBoxes();
    DestroyLantern();
    CAIUnit::OnLeaveWorld();
}

void CTeammateUnit::CreateHandWeapons()
{
    for (const STeammateHandWeaponRow& row : kTeammateHandWeapons)
        CreateWeapon(nullptr, row.weaponType, row.templateName, false, std::string());
    // The throwers are held by the teammate itself, not by AttachWeaponToHand.
    const TorvaneMath::CVector3 place(0.265f, 0.026f, -0.02f);
    // All three weapons share one place and one turn; only the bone differs.
    const TorvaneMath::CQuaternion turn(0.488f, 0.444f, 0.543f, 0.52f);
    // Same order as kTeammateHandWeapons, whose bone is read by this index. A weapon that could
    // not be made is null and is skipped.
    CWeapon* const held[] = {GrenadeThrower.get(), FlareThrower.get(), MinePlanter.get()};
    TorvaneApi::IMeshInstance* mesh = TeammateMesh();
    for (std::size_t index = 0; index < 3; ++index)
        if (held[index] != nullptr)
            held[index]->AttachToBone(mesh, kTeammateHandWeapons[index].bone, place, turn);
}

void CTeammateUnit::CreatePhysicsBoxes()
{
    BuildInWorld0(
        "the physics world of the teammates' boxes", "The teammates stand without physics boxes: ",
        [this](TorvaneApi::IPhysicsInterface& physics, TorvaneApi::IWorld& world) {
            // The shape's name comes from the unit's name, and RemovePhysicsBoxes builds the same
            // name again to find it. The unit must not be renamed while its boxes exist.
            BodyBox = world.AddStaticBox(GetName() + "StaticGeometry", GetPosition(), TorvaneMath::CQuaternion(),
                                         TorvaneMath::CVector3(1.0f, 1.0f, 1.0f), physics.MaterialGetFromStock("Teammates"),
                                         kTeammateBoxSize, nullptr, nullptr);
            // Both options must be on. Otherwise RagdollBox stays null, and the other methods
            // check for that.
            if (TeammateOptionIsOn("Ragdolls") && TeammateOptionIsOn("Teammate_ragdoll_interaction"))
            {
                RagdollBox = world.AddStaticBox(GetName() + "StaticGeometryCollisionRagdoll", GetPosition(),
                                                TorvaneMath::CQuaternion(), TorvaneMath::CVector3(1.0f, 1.0f, 1.0f),
                                                nullptr, kTeammateBoxSize, nullptr, nullptr);
                if (RagdollBox != nullptr)
                {
                    // The ragdoll box gets its bits once, here, and they differ from the 2 that
                    // UpdatePhysicsBoxes gives the body box.
                    RagdollBox->SetCategoryBitfield(1);
                    RagdollBox->SetCollisionBitfield(1);
                }
            }
        });
}

void CTeammateUnit::RemovePhysicsBoxes()
{
    if (BodyBox != nullptr)
        RemoveStaticShapeFromWorld(GetName() + "StaticGeometry");
    if (RagdollBox != nullptr)
        RemoveStaticShapeFromWorld(GetName() + "StaticGeometryCollisionRagdoll");
    // With both pointers cleared, a second call does nothing, which lets OnLeaveWorld and the
    // destructor each call this.
    BodyBox = nullptr;
    RagdollBox = nullptr;
}

// Faint switches the boxes off and Revive switches them on again; they are not destroyed in
// between.
void CTeammateUnit::EnablePhysicsBoxes(bool enable)
{
    if (BodyBox == nullptr && RagdollBox == nullptr)
        return;
    TorvaneApi::IPhysicsInterface* physics = EngineApis().GetPhysics();
    // Held until the method returns, so both boxes change under one lock.
    CPhysicsSectionLock held(physics);
    for (TorvaneApi::IStaticShape* box : {BodyBox, RagdollBox})
    {
        if (box == nullptr)
            continue;
        if (enable)
            box->Enable();
        else
            box->Disable();
    }
}

// Keeps unit and boxes together. Normally the boxes follow the unit; when a dynamic shape drives
// the body box, the unit follows the box instead.
void CTeammateUnit::UpdatePhysicsBoxes()
{
    if (BodyBox == nullptr && RagdollBox == nullptr)
        return;
    TorvaneApi::IPhysicsInterface* physics = EngineApis().GetPhysics();
    CPhysicsSectionLock held(physics);
    if (BodyBox != nullptr)
    {
        if (BodyBox->GetDynamicShape() != nullptr)
        {
            // A body drives the box (a ragdoll, a push): the unit follows it on the ground.
            TorvaneMath::CVector3 where = BodyBox->GetPosition();
            // Only the box's sideways position is taken over. The height comes from the scene's
            // ground, or stays the unit's own without a scene.
            IUnitScene* scene = CurrentScene().GetUnitScene();
            where.y = scene != nullptr ? scene->GetGroundHeight() : GetPosition().y;
            // A ground height that is infinite or not a number leaves the unit where it was.
            if (std::isfinite(where.y))
                SetPosition(where);
        }
        else
        {
            // The box is placed by its centre: with a Height of 2 it sits 1.05 above the unit's
            // position.
            TorvaneMath::CVector3 where = GetPosition();
            where.y += Height * 0.5f + 0.05f;
            BodyBox->SetPosition(where);
        }
        BodyBox->SetCategoryBitfield(2);
        BodyBox->SetCollisionBitfield(2);
    }
    if (RagdollBox != nullptr)
    {
        // Read again because the unit may just have followed its body box. With a Height of 2 this
        // box sits at 0.8, a quarter of a unit lower than the body box.
        TorvaneMath::CVector3 where = GetPosition();
        where.y += Height * 0.5f - 0.2f;
        RagdollBox->SetPosition(where);
    }
}

void CTeammateUnit::Update(int elapsedMilliseconds)
{
    CAIUnit::Update(elapsedMilliseconds);
    // While the unit is down, its infection, regeneration, healing and calls all stand still, and
    // the boxes are not moved.
    if (Down)
    {
        // The unit the player is using cannot be the one that revives itself.
        if (Scene().GetPlayerUnit() == this)
            return;
        // May end in a revival through CheckComplete, so Down is read again afterwards; a teammate
        // that has just risen goes on with the rest of this same update.
        CScavengeLogic::Update(elapsedMilliseconds, GetPosition());
        if (Down)
            return;
    }
    UpdatePhysicsBoxes();
    UpdateMedicalAttentionCall(elapsedMilliseconds);
    UpdateHealthRegeneration(elapsedMilliseconds);
    UpdateAutoHeal(elapsedMilliseconds);
    UpdateStaminaRegeneration(elapsedMilliseconds);
    UpdateInfection(elapsedMilliseconds);
    // Decided afresh on each update, so the marker goes as soon as the player takes control of the
    // teammate.
    ShowAttentionMarker(HasInfo && !PlayerControlled);
}

void CTeammateUnit::UpdateAI(int elapsedMilliseconds)
{
    CAIUnit::UpdateAI(elapsedMilliseconds);
    if (Down)
        return;
    UpdateTiredness(elapsedMilliseconds);
    UpdateLowStamina(elapsedMilliseconds);
    AutoUseMedicalKit(elapsedMilliseconds);
    if (Animations[TEAMMATE_WALK] != nullptr)
        if (auto* view = SceneFace<ICameraScene>())
            if (TorvaneApi::IMeshInstance* mesh = TeammateMesh())
            {
                TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
                // Held to the end of this block, because the camera and the animations are both
                // used under it. Without graphics the lock is given null.
                CCriticalSectionLock held(graphics != nullptr ? graphics->GetCriticalSection() : nullptr);
                TorvaneApi::ICamera* camera = view->GetMainCamera();
                // A teammate the camera does not see does not animate.
                if (TorvaneApi::IAnimationsCollection* animations = mesh->GetAnimationsCollection())
                {
                    // Without a main camera the animations are paused, just as for a teammate out
                    // of view.
                    if (camera != nullptr && camera->IsPointVisible(GetPosition()))
                        animations->Resume();
                    else
                        animations->Pause();
                }
            }
    UpdateTeammateLantern(elapsedMilliseconds);
    // Teammates never run out of ammunition.
    if (CurrentWeapon)
        CurrentWeapon->SetAmmunition(100, true);
}

// Switches the lantern by the time of day and by the distance to the player. After a check that
// finds it lit, the next one comes a second later.
void CTeammateUnit::UpdateTeammateLantern(int elapsedMilliseconds)
{
    if (!Lantern)
        return;
    if (!LanternCheckTimer.done)
        LanternCheckTimer.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
    else
    {
        auto* clock = SceneFace<IClockScene>();
        // Without a clock it counts as noon, so the lantern stays dark.
        const int time = clock != nullptr ? clock->GetTimeOfDay() : 1200;
        // Both limits belong to the night: at 700 and at 2200 the lantern is on, at 701 and 2159
        // it is off.
        const bool day = time > 700 && time < 2200;
        if (day && Lantern->IsVisible())
            Lantern->SetVisible(false);
        else if (!day && !Lantern->IsVisible())
            Lantern->SetVisible(true);
        if (Lantern->IsVisible())
        {
            CBaseUnit* player = Scene().GetPlayerUnit();
            if (player != nullptr)
            {
                const TorvaneMath::CVector3 between = player->GetPosition() - GetPosition();
                // A distant lantern is hidden here even if it was lit a moment ago in the same
                // check, so each check decides anew and it comes back once the player is near.
                if (std::sqrt(between.x * between.x + between.y * between.y + between.z * between.z) > LanternDistance)
                    Lantern->SetVisible(false);
            }
            // Started only for a lantern that was lit at this check. By day the timer stays done
            // and the clock is read on every call.
            LanternCheckTimer.Start(0.0f, 1.0f, 1.0f, 0.0f, 0.0f, true);
        }
    }
    Lantern->Update(elapsedMilliseconds);
    // Added on every call rather than once, so the battery is topped up for as long as the
    // teammate has its lantern.
    Lantern->AddBatteryTime(12960000.0f);
}

void CTeammateUnit::UpdateLowStamina(int) {}


}
