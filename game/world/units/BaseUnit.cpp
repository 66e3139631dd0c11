#include "game/world/units/BaseUnit.h"

#include "game/base/CurrentScene.h"
#include "game/base/GameLog.h"
#include "game/world/actors/SceneNPC.h"
#include "game/base/text/TextFunctions.h"
#include "game/world/units/BaseUnitState.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/Weapon.h"
#include "game/world/units/WeaponKinds.h"

#include <Core/Log.h>
#include <Core/PropertyTable.h>
#include <TorvaneMath/Quaternion.h>


namespace Ashgrave
{

namespace
{

/// A speed or camera row: the member is the value, shown in the "%f" form.
template <float CBaseUnit::*Member>
void AddSpeedRow(Core::CPropertyTableBuilder<CBaseUnit>& builder, const char* name)
{
    // The member pointer is a template argument, so each row gets its own pair of captureless
    // functions that read and write the float directly; no second copy of the value exists to fall
    // out of step.
    builder.Linked(
        name, Core::CPT_FLOAT, Core::CPropertyTable::WRITABLE, "",
        [](CBaseUnit& unit) { return FloatToString(unit.*Member, false); },
        [](CBaseUnit& unit, const std::string& text) { unit.*Member = Core::PropertyText::ToFloating<float>(text); });
}

Core::CPropertyTable BuildUnitTable()
{
    // Chaining to the actor's table makes the actor's rows part of every unit's properties.
    Core::CPropertyTableBuilder<CBaseUnit> builder("CBaseUnit", ".\\BaseUnit", &Axilane::CActor::ClassProperties());
    AddSpeedRow<&CBaseUnit::RotationSpeed>(builder, "RotationSpeed");
    AddSpeedRow<&CBaseUnit::ForwardMovementSpeed>(builder, "ForwardMovementSpeed");
    AddSpeedRow<&CBaseUnit::RunningSpeed>(builder, "RunningSpeed");
    AddSpeedRow<&CBaseUnit::SprintingSpeed>(builder, "SprintingSpeed");
    AddSpeedRow<&CBaseUnit::BackwardMovementSpeed>(builder, "BackwardMovementSpeed");
    AddSpeedRow<&CBaseUnit::SidewaysMovementSpeed>(builder, "SidewaysMovementSpeed");
    AddSpeedRow<&CBaseUnit::CameraHeight>(builder, "CameraHeight");
    AddSpeedRow<&CBaseUnit::CameraBehindDistance>(builder, "CameraBehindDistance");
    AddSpeedRow<&CBaseUnit::CameraHorizontalDistance>(builder, "CameraHorizontalDistance");
    // "Active" is kept as text for the scene files: a designer's "False"
    // reads back as written, while the unit's own flag follows SetActive only.
    builder.Kept("Active", Core::CPT_BOOL, Core::CPropertyTable::WRITABLE, "", nullptr, nullptr)
        .Initial("True")
        .DefaultOption(1);
    return builder.Build();
}

const char* const kNoNodeMessage =
    "No node component attached to this actor, you wont be able to control this actor in the game";

}

CBaseUnit::CBaseUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                     const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CActor(name, theScriptingObject, theTypeName, theFactory)
{
    // The ramps start as finished, so a new unit has no movement or invisibility ramp in progress.
    MovementRamp.done = true;
    InvisibilityTimer.done = true;
    LanternCheckTimer.done = true;
    // The lantern ramp's figures are filled in by hand and must agree: range is end minus start, 1
    // - 0 = 1, and at speed 1 that makes the one-second period.
    LanternCheckTimer.start = 0.0f;
    LanternCheckTimer.end = 1.0f;
    LanternCheckTimer.range = 1.0f;
    LanternCheckTimer.speed = 1.0f;
}

CBaseUnit::~CBaseUnit()
{
    // The record's owner goes first: nothing reaches a unit half taken apart.
    RpgRecord.SetOwner(nullptr);
    // Done in the destructor's body, so the states go while the weapons, the lantern and the
    // record still exist; members are destroyed only after the body ends.
    ReleaseStates();
}

const Core::CPropertyTable& CBaseUnit::ClassProperties()
{
    // Built on the first call and kept for the whole run, so the returned reference and the
    // pointer from GetClassPropertyTable stay valid.
    static const Core::CPropertyTable table = BuildUnitTable();
    return table;
}

const Core::CPropertyTable* CBaseUnit::GetClassPropertyTable() const { return &ClassProperties(); }

// --- actor overrides ------------------------------------------------------------

void CBaseUnit::SetVisible(bool show)
{
    if (MeshComponent != nullptr)
        MeshComponent->SetVisible(show);
    // Hiding puts a lantern out, but showing the unit again does not relight it; whoever shows the
    // unit must switch it on.
    if (!show && Lantern)
        SwitchLantern(false);
    ShowWeapon(show);
}

TorvaneMath::CVector3& CBaseUnit::GetPosition()
{
    // Refreshes the actor's field from the node and returns a reference to that field, so a later
    // call changes what an earlier caller still holds; copy it to compare two positions. Without a
    // node the last stored position is returned.
    if (NodeComponent != nullptr)
        position = NodeComponent->GetPosition();
    return position;
}

void CBaseUnit::SetScale(const TorvaneMath::CVector3& value)
{
    if (NodeComponent != nullptr)
        NodeComponent->SetScale(value);
    CActor::SetScale(value);
}

TorvaneMath::CVector3& CBaseUnit::GetDirection()
{
    if (NodeComponent == nullptr)
        return direction;
    // Forward is -Z in the node's own space: an unrotated node faces (0, 0, -1). Normalising
    // removes the rounding drift of the orientation, so steps of speed x time keep their length.
    TorvaneMath::CVector3 forward = NodeComponent->GetOrientation() * TorvaneMath::CVector3(0.0f, 0.0f, -1.0f);
    forward.Normalise();
    direction = forward;
    return direction;
}

void CBaseUnit::SetDirection(const TorvaneMath::CVector3& value)
{
    CActor::SetDirection(value);
    if (NodeComponent != nullptr)
        NodeComponent->SetDirection(value);
}

void CBaseUnit::OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* collection)
{
    if (component != nullptr)
    {
        // A later component of the same type replaces the kept pointer. The unit does not own
        // either component.
        if (component->GetTypeName() == "Node")
            NodeComponent = component;
        else if (component->GetTypeName() == "MeshInstance")
            MeshComponent = component;
    }
    CActor::OnComponentAttached(component, collection);
}

void CBaseUnit::OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* collection)
{
    if (component != nullptr)
    {
        // The identity test matters: detaching some other "Node" must not make the unit lose the
        // one it uses.
        if (component->GetTypeName() == "Node" && component == NodeComponent)
        {
            component->OnComponentDetached(component, collection);
            // Cleared before the actor's own handling below, so from here on position and
            // direction come from the stored fields instead of a component that is going away.
            NodeComponent = nullptr;
        }
        else if (component->GetTypeName() == "MeshInstance" && component == MeshComponent)
        {
            component->OnComponentDetached(component, collection);
            MeshComponent = nullptr;
        }
    }
    CActor::OnComponentDetached(component, collection);
}

void CBaseUnit::Update(int elapsedMilliseconds)
{
    CActor::Update(elapsedMilliseconds);
    // The states move the unit: a walk armed by a controller or a planner
    // takes its step here, once per update.
    UpdateStates(elapsedMilliseconds);
    // Weapons and the carried actor are updated after the states have moved the unit, so they work
    // from this update's position, not the previous one.
    UpdateWeapons(elapsedMilliseconds);
    UpdateInvisibility(elapsedMilliseconds);
    UpdateCarriedActor(elapsedMilliseconds);
}

void CBaseUnit::GetDiagnostics(std::list<TorvaneApi::CComponentMessage>& messages)
{
    if (NodeComponent == nullptr)
        messages.push_back({Core::LMT_ERROR, kNoNodeMessage});
}

bool CBaseUnit::InitilizeStates(Core::CLogicState*)
{
    // A unit placed again without leaving first starts from a fresh set:
    // the old states would keep their names and refuse the new ones.
    ReleaseStates();
    // The released states leave dangling pointers behind. Kinds not created below, such as run and
    // sprint, must be null because the queries take null as "this unit has no such state".
    ForgetStates();
    IdleState = new CBaseUnitIdleState(this);
    FaintState = new CBaseUnitFaintState(this);
    WalkState = new CBaseUnitWalkState(this);
    StrafeState = new CBaseUnitStrafeState(this);
    RotateState = new CBaseUnitRotateState(this);
    AttackState = new CBaseUnitAttackState(this);
    HitObstacleState = new CBaseUnitHitObstacleState(this);
    PickupItemState = new CBaseUnitPickupItemState(this);
    MovementState = new CBaseUnitMovementState(this);
    // Walk, strafe and rotate run under the movement state, which falls back
    // on idle; rotation and attack run under the obstacle state.
    MovementState->AddLinkedState(WalkState);
    MovementState->AddLinkedState(StrafeState);
    MovementState->AddLinkedState(RotateState);
    MovementState->SetNextState(IdleState);
    HitObstacleState->AddLinkedState(RotateState);
    HitObstacleState->AddLinkedState(AttackState);
    // Registering hands the states to the state machine, which owns them; the unit's pointers are
    // only shortcuts. A state created above but left out of this list would be neither run nor
    // released.
    for (CBaseUnitState* state : {MovementState, IdleState, FaintState, WalkState, StrafeState, RotateState,
                                  AttackState, HitObstacleState, PickupItemState})
        AddState(state);
    return CActor::InitilizeStates(IdleState);
}

// --- IRpgUnit -----------------------------------------------------------------------

// The record's messages name a unit as the player sees it ("Bob had an
// experience rush."): a teammate's actor name is a designer's label.
std::string CBaseUnit::GetUnitName() const { return DisplayName; }

std::string CBaseUnit::GetTypeName() const { return typeName; }

bool CBaseUnit::AddItemsByTemplate(const std::string&, int)
{
    NoteAbsent("the unit's inventory");
    return false;
}

int CBaseUnit::RemoveItemsByTemplate(const std::string&, int)
{
    NoteAbsent("the unit's inventory");
    return 0;
}

void CBaseUnit::ResetAmmoLimitBonuses() { Ammunition.ResetBonuses(); }

void CBaseUnit::AddAmmoLimitBonus(int kind, float percent) { Ammunition.AddBonusPercent(kind, percent); }

// --- operations of the unit base itself ---------------------------------------------

void CBaseUnit::SetActive(bool active) { Active = active; }

void CBaseUnit::SetValid(bool valid)
{
    Valid = valid;
    SetVisible(valid);
    // A cross-cast from the unit to the NPC interface, null for units that are not NPCs. Making an
    // NPC valid again shows it but does not bring its quest markers back.
    if (auto* npc = dynamic_cast<ISceneNPC*>(this); npc != nullptr && !valid)
        npc->ClearQuestMarkers();
}

// Goes through the virtual SetPosition, so a derived unit that marks cells on the path grid
// carries its mark along.
void CBaseUnit::Teleport(const TorvaneMath::CVector3& target) { SetPosition(target); }

void CBaseUnit::MoveTo(const TorvaneMath::CVector3& target) { SetPosition(target); }

void CBaseUnit::ReleaseGridCells() {}

void CBaseUnit::OccupyGridCells() {}

void CBaseUnit::OnAIEvent(int) {}

void CBaseUnit::OnPathFinderCreated(int) {}

void CBaseUnit::ShowSenseArea(bool) {}

void CBaseUnit::StartVehicleFire() {}

void CBaseUnit::StopVehicleFire() {}

bool CBaseUnit::IsMapObject() { return false; }

std::string CBaseUnit::GetRagdollMeshName() { return std::string(); }

void CBaseUnit::BindRpgRecord() { RpgRecord.SetOwner(this); }

void CBaseUnit::ScaleSpeed(float factor)
{
    // Only a speed-up widens the hit angle. With factor 1.5 the default speeds 5 and 10 become 7.5
    // and 15 and the angle grows by half; with 0.5 the speeds halve and the angle stays. The
    // factor multiplies the current values, so repeated calls compound.
    if (factor > 1.0f)
        HitAngle *= factor;
    ForwardMovementSpeed *= factor;
    RunningSpeed *= factor;
}

void CBaseUnit::OnEnterWorld()
{
    // The states come first; the null argument is ignored, as InitilizeStates picks idle as the
    // initial state itself.
    InitilizeStates(nullptr);
    CreateMarkerBillboards();
    OwnMaterial = SubMeshMaterial(0);
    ArmFromWeaponTemplate(*this);
}

void CBaseUnit::OnLeaveWorld()
{
    DestroyMarkerBillboards();
    // Weapons go while the states still exist. The pointers are cleared last, since after the
    // release they would name deleted states.
    DestroyWeapons();
    ReleaseStates();
    ForgetStates();
}

void CBaseUnit::ForgetStates()
{
    // Lists every state pointer the class declares, including those only derived kinds fill. A new
    // state member must be added here, or it would dangle after the unit leaves the world.
    for (CBaseUnitState** state :
         {&MovementState, &IdleState, &WalkState, &RunState, &SprintState, &StrafeState, &RotateState, &AttackState,
          &HitObstacleState, &TakeHitState, &PickupItemState, &ThrowGrenadeState, &ThrowFlareState, &PlantMineState,
          &EnterVehicleState, &LeaveVehicleState, &SpawnState, &CarryTeammateState, &TauntState, &FaintState})
        *state = nullptr;
}

// --- the scene ----------------------------------------------------------------------

namespace
{

/// The scene while there is no scene actor: nobody, nothing, said once.
class CAbsentUnitScene : public IUnitScene
{
public:
    CBaseUnit* GetPlayerUnit() override
    {
        CBaseUnit::NoteAbsent("the scene's player unit");
        return nullptr;
    }
    bool GetGoonsAreEnemies() override
    {
        CBaseUnit::NoteAbsent("the scene's goon rule");
        return false;
    }
    int GetTeammateOrder() override
    {
        CBaseUnit::NoteAbsent("the teammates' orders");
        return 0;
    }
    int CountConsciousPartyMembers() override
    {
        CBaseUnit::NoteAbsent("the party list");
        return 0;
    }
    void AddDecal(const std::string&, const TorvaneMath::CVector3&, float, float, float, int, int) override
    {
        CBaseUnit::NoteAbsent("the scene's decals");
    }
};

}

IUnitScene& CBaseUnit::Scene()
{
    static CAbsentUnitScene absent;
    IUnitScene* scene = CurrentScene().GetUnitScene();
    return scene != nullptr ? *scene : absent;
}

void CBaseUnit::NoteAbsent(const std::string& partner)
{
    // The partner's name is part of the text, so keep it constant per partner: a name with
    // changing parts would defeat the once-only line.
    WriteGameLogOnce("Not in the game yet, so units skip it: " + partner, Core::LMT_INFO);
}

}
