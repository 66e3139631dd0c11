/*
 * Runs the player-controlled party unit: what it builds on entering the world, how it moves, and
 * how it is hit, faints and gets up again. Movement has two sides that must stay together, the
 * unit's own position and a physics sphere with an optional ragdoll box, and the position calls
 * here move the shapes through one helper. Walking, strafing and running go to the teammate's
 * version first and then choose footsteps from the state it left. The sounds, sphere and lantern
 * are made on entering the world and let go on leaving it, so code between the two has to accept
 * null for each of them. The Down flag decides whether hits count and whether empty health means
 * death.
 */
#include "game/world/units/party/MainCharacterUnit.h"

#include "game/base/CriticalSectionLock.h"
#include "game/base/PhysicsSectionLock.h"
#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/SceneFace.h"
#include "game/world/ai/party/MainCharacterStates.h"
#include "game/world/ai/party/PartyUnit.h"
#include "game/world/effects/Effect.h"
#include "game/world/effects/EffectScene.h"
#include "game/world/effects/SoundEffect.h"
#include "game/world/player/ActorPlayer.h"
#include "game/world/player/PlayerControllers.h"
#include "game/rules/rpg/Doctrine.h"
#include "game/world/units/BaseUnitState.h"
#include "game/world/units/Lantern.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/Weapon.h"
#include "game/world/views/GameMapsView.h"

#include <TorvaneApi/PhysicsDynamicShape.h>
#include <TorvaneApi/PhysicsInterface.h>
#include <TorvaneApi/PhysicsStaticShape.h>
#include <TorvaneApi/PhysicsWorld.h>
#include <TorvaneMath/Quaternion.h>

namespace Ashgrave
{

namespace
{

/// The sphere the main character pushes against the world with.
constexpr float kSphereRadius = 0.3f;
/// The sphere's centre above the unit's feet when it is made.
constexpr float kSphereRaise = 0.5f;
/// How far (m) a place given to the unit may lie from its sphere before the
/// sphere is moved there: the unit's own following of the sphere stays
/// within it.
constexpr float kSphereFollowSlack = 0.01f;
/// The ragdoll box's size.
const TorvaneMath::CVector3 kRagdollBoxSize(0.3f, 2.0f, 0.3f);

/// Whether the ragdolls are on and the main character takes part in them.
bool GetMainCharacterRagdollInteraction()
{
    return TeammateOptionIsOn("Ragdolls") && TeammateOptionIsOn("MainCharacter_ragdoll_interaction");
}

/// Plays the footsteps again, looping, when they stopped.
void PlayFootsteps(CSoundEffect* sound) { sound->PlayIfStopped(true); }

}

// --- construction ------------------------------------------------------------------

CMainCharacterUnit::CMainCharacterUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                                       const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CTeammateUnit(name, theScriptingObject, theTypeName, theFactory)
{
    AIWakeDistance = 5.0f;
    // The scene settings or the profile give the player's own name on entering the world.
    DisplayName = "Aldric";
    VoiceKind = kMainCharacterVoice;
    AttackPriority = 1.0f;
    LowHealthFade.done = true;
    // The save side is given a reference to this unit, so it must not outlive the unit; the
    // destructor drops it explicitly.
    SaveSide = MakeMainCharacterSaveSide(*this);
}

CMainCharacterUnit::~CMainCharacterUnit()
{
    // The sphere is a body, not the static box the teammate's destruction
    // takes out: it goes here, before the teammate looks.
    RemoveSphere();
    // Dropped here instead of being left to member destruction, so the save side ends while all
    // the members of the unit it refers to still exist.
    SaveSide.reset();
}

// The initial state passed in is ignored: the party's AI builds the whole set on this unit, and
// the result is true in every case.
bool CMainCharacterUnit::InitilizeStates(Core::CLogicState*)
{
    MakeMainCharacterStates(*this);
    return true;
}

void CMainCharacterUnit::CreatePlanner() { MakeMainCharacterPlanner(*this); }

// --- life in the world --------------------------------------------------------------------

void CMainCharacterUnit::OnEnterWorld()
{
    // Calls the AI unit's version directly, so anything a teammate would do on entering is passed
    // over and the steps below stand in for it.
    CAIUnit::OnEnterWorld();
    CreateMainCharacterHandWeapons();
    BindRpgRecord();
    // A sphere that is still there is kept, so entering twice does not add a second body under the
    // same name.
    if (BodyBox == nullptr)
        CreateSphere();
    IUnitScene* scene = CurrentScene().GetUnitScene();
    if (UsesLantern)
    {
        CreateLantern();
        if (Lantern && scene != nullptr && scene->MainCharacterLanternShadow())
            Lantern->SetCastShadows(true);
    }
    if (auto* effects = SceneFace<IEffectScene>())
    {
        const TorvaneMath::CVector3 origin(0.0f, 0.0f, 0.0f);
        // The cast gives null when the pool returns nothing or an effect of another type.
        // HasFootsteps is then false, and the movement methods use the teammate's behaviour
        // without sound.
        WalkingSound = dynamic_cast<CSoundEffect*>(effects->SpawnEffect(kWalkingSoundEffect, origin, this, false, 0));
        RunningSound = dynamic_cast<CSoundEffect*>(effects->SpawnEffect(kRunningSoundEffect, origin, this, false, 0));
        // Both sounds are stopped straight after spawning, so the unit is silent until its first
        // step starts one of them.
        for (CSoundEffect* sound : {WalkingSound, RunningSound})
            if (sound != nullptr)
                sound->Stop();
    }
    // The fists are made after the hand weapons, and the lines below attach whatever weapon is
    // current after this call to the right hand.
    CreateWeapon(nullptr, kFistsWeaponType, "Fists", false, std::string());
    if (CurrentWeapon)
        CurrentWeapon->AttachToBone(TeammateMesh(), "_R_Hand", TorvaneMath::CVector3(0.0f, 0.0f, 0.0f),
                                    TorvaneMath::CQuaternion());
    RpgRecord.LearnDoctrine("BasicUnarmed", false);
    ApplySceneStart();
    ApplyGameModeStart();
}

void CMainCharacterUnit::OnLeaveWorld()
{
    if (WalkingSound != nullptr)
        WalkingSound->Deactivate();
    WalkingSound = nullptr;
    // The running footsteps stay the pool's: an effect of the pool that is
    // not released by its user ends with the pool.
    RunningSound = nullptr;
    DestroyLantern();
    // Clears the shape pointers too, so the next entry into the world builds a new sphere and the
    // destructor's own call finds nothing to remove.
    RemoveSphere();
    CAIUnit::OnLeaveWorld();
}

void CMainCharacterUnit::CreateMainCharacterHandWeapons()
{
    struct SHandWeapon
    {
        int weaponType;
        const char* templateName;
        const char* bone;
    };
    static const SHandWeapon kHandWeapons[] = {
        {5, "Grenade", "_L_Hand"}, {9, "Flare", "_L_Hand"}, {11, "Mine", "_R_Hand"}};
    // All three hand weapons share this offset and rotation; only the bone differs from row to
    // row.
    const TorvaneMath::CVector3 place(0.214f, 0.03f, -0.047f);
    const TorvaneMath::CQuaternion turn(-0.227f, 0.806f, -0.142f, 0.527f);
    for (const SHandWeapon& row : kHandWeapons)
    {
        CreateWeapon(nullptr, row.weaponType, row.templateName, false, std::string());
        // Type 5 picks the grenade thrower, 9 the flare thrower and anything else the mine
        // planter. A new row in the table therefore needs its own branch here, or it would attach
        // the mine planter again, to the new row's bone.
        CWeapon* held = row.weaponType == 5   ? static_cast<CWeapon*>(GrenadeThrower.get())
                        : row.weaponType == 9 ? static_cast<CWeapon*>(FlareThrower.get())
                                              : static_cast<CWeapon*>(MinePlanter.get());
        if (held != nullptr)
            held->AttachToBone(TeammateMesh(), row.bone, place, turn);
    }
}

// --- the sphere --------------------------------------------------------------------------

void CMainCharacterUnit::CreateSphere()
{
    // When no body comes out of this, BodyBox stays null. SphereBody then returns null, and
    // Teleport sets the unit's position directly.
    BuildInWorld0(
        "the physics world of the main character's sphere", "The main character walks without its physics sphere: ",
        [this](TorvaneApi::IPhysicsInterface& physics, TorvaneApi::IWorld& world) {
            TorvaneMath::CVector3 centre = GetPosition();
            // With the feet at y = 10 the centre is at 10.5, and the radius of 0.3 puts the lowest
            // point at 10.2, clear of the ground at the start. PlaceShapes adds no such raise; it
            // uses the position it is given.
            centre.y += kSphereRaise;
            TorvaneApi::IDynamicShape* body = world.AddDynamicSphere(
                GetName() + "StaticGeometry", centre, TorvaneMath::CQuaternion(), TorvaneMath::CVector3(1.0f, 1.0f, 1.0f),
                physics.MaterialGetFromStock("MainCharacterMaterial"), kSphereRadius, nullptr, nullptr, nullptr);
            if (body == nullptr)
                return;
            body->SetDamping(10.0f, 0.0f);
            // Only the body's first static shape is kept, and SphereBody finds its way back to the
            // body from it. A body without static shapes therefore counts as no sphere.
            BodyBox = body->GetStaticShapeCount() > 0 ? body->GetStaticShape(0) : nullptr;
            if (BodyBox != nullptr)
            {
                // The sphere has the value 2 in both bitfields and the ragdoll box has 1, so the
                // two share no bit.
                BodyBox->SetCollisionBitfield(2);
                BodyBox->SetCategoryBitfield(2);
            }
            // The sphere is complete by now, so leaving here only means that RagdollBox stays
            // null, which PlaceShapes and RemoveSphere both check.
            if (!GetMainCharacterRagdollInteraction())
                return;
            RagdollBox = world.AddStaticBox(GetName() + "StaticGeometryCollisionRagdoll", GetPosition(),
                                            TorvaneMath::CQuaternion(), TorvaneMath::CVector3(1.0f, 1.0f, 1.0f), nullptr,
                                            kRagdollBoxSize, nullptr, nullptr);
            if (RagdollBox != nullptr)
            {
                RagdollBox->SetCollisionBitfield(1);
                RagdollBox->SetCategoryBitfield(1);
            }
        });
}

// Removal goes by name, so the two names must match those used in CreateSphere, and the unit's
// name must not change in between. Clearing the pointers makes a second call do nothing.
void CMainCharacterUnit::RemoveSphere()
{
    if (BodyBox != nullptr)
        RemoveDynamicShapeFromWorld(GetName() + "StaticGeometry");
    if (RagdollBox != nullptr)
        RemoveStaticShapeFromWorld(GetName() + "StaticGeometryCollisionRagdoll");
    BodyBox = nullptr;
    RagdollBox = nullptr;
}

TorvaneApi::IDynamicShape* CMainCharacterUnit::SphereBody() const
{
    return BodyBox != nullptr ? BodyBox->GetDynamicShape() : nullptr;
}

void CMainCharacterUnit::PlaceShapes(const TorvaneMath::CVector3& where)
{
    TorvaneApi::IDynamicShape* body = SphereBody();
    if (body == nullptr && RagdollBox == nullptr)
        return;
    TorvaneApi::IPhysicsInterface* physics = EngineApis().GetPhysics();
    // The lock is taken only when there is something to move, and it is held to the end of the
    // method, so the body, its geometry and the ragdoll box change place under one lock.
    CPhysicsSectionLock held(physics);
    if (body != nullptr)
    {
        body->SetPosition(where);
        BodyBox->SetPosition(where);
    }
    if (RagdollBox != nullptr)
        RagdollBox->SetPosition(where);
}

// --- position -------------------------------------------------------------------------------

void CMainCharacterUnit::MoveTo(const TorvaneMath::CVector3& where)
{
    // The shapes follow only a step the unit may take: the unit follows its
    // sphere, and a sphere set beyond an obstacle would carry it through.
    if (!IsCellPathClear(where))
    {
        HitObstacle();
        return;
    }
    PlaceShapes(where);
    CAIUnit::MoveTo(where);
}

void CMainCharacterUnit::MoveToActor(TorvaneApi::IActor* actor)
{
    if (actor == nullptr)
        return;
    const TorvaneMath::CVector3 target = actor->GetPosition();
    // The same test as in MoveTo, against the actor's position read once, so that the path check
    // and the shapes use the same point.
    if (!IsCellPathClear(target))
    {
        HitObstacle();
        return;
    }
    PlaceShapes(target);
    CAIUnit::MoveToActor(actor);
}

void CMainCharacterUnit::SetPosition(const TorvaneMath::CVector3& where)
{
    CTeammateUnit::SetPosition(where);
    // The unit follows its sphere each update; a place given from elsewhere
    // (out of a vehicle, a respawn) takes the sphere along, or the next
    // update would pull the unit back to where the sphere was left.
    if (TorvaneApi::IDynamicShape* body = SphereBody())
    {
        const TorvaneMath::CVector3 sphere = body->GetPosition();
        const float dx = sphere.x - where.x;
        const float dz = sphere.z - where.z;
        // Squared distances are compared, which avoids a root: the limit is 0.01 * 0.01 = 0.0001.
        // Offsets of 0.003 and 0.004 give 0.000025 and leave the sphere alone, while 0.03 on one
        // axis gives 0.0009 and moves it. Height does not count.
        if (dx * dx + dz * dz > kSphereFollowSlack * kSphereFollowSlack)
            PlaceShapes(where);
    }
    IUnitScene* scene = CurrentScene().GetUnitScene();
    // The map is revealed only once the scene has a path grid; positions set before that leave the
    // minimap untouched.
    if (scene != nullptr && scene->GetPathGrid() != nullptr)
        GameMapsView().GetMinimap().RevealArea(where.x, where.z);
}

void CMainCharacterUnit::Teleport(const TorvaneMath::CVector3& where)
{
    // Without its physics sphere nothing carries the unit along: it stands
    // where it is put.
    if (SphereBody() == nullptr)
        SetPosition(where);
    else if (IUnitScene* scene = CurrentScene().GetUnitScene())
        if (TorvaneApi::IActor* player = scene->GetHumanPlayer())
            player->SetPosition(where);
    // Runs in both cases, so the sphere moves even when there is no scene or player to place.
    // Without a sphere only a ragdoll box, if there is one, is moved.
    PlaceShapes(where);
}

void CMainCharacterUnit::HitObstacle()
{
    StopAtObstacle();
    // Each sound is tested by itself and not through HasFootsteps, so one that exists is stopped
    // even if the other was never made.
    if (WalkingSound != nullptr)
        WalkingSound->Stop();
    if (RunningSound != nullptr)
        RunningSound->Stop();
}

// --- movement and footsteps ------------------------------------------------------------------

bool CMainCharacterUnit::IsOverloaded() const
{
    // The const_cast is needed because the attribute lookup is not a const method; the attribute
    // is only read here.
    CRPGAttribute* encumbrance = const_cast<CUnitRpgManager&>(RpgRecord).GetSecondaryAttribute(RPG_ENCUMBRANCE);
    // With a maximum of 50, a load of 100 is still allowed and 101 is too much. A unit without the
    // attribute is not overloaded.
    return encumbrance != nullptr && encumbrance->current > 2.0f * encumbrance->maximum;
}

void CMainCharacterUnit::StartWalking(bool forward)
{
    if (!HasFootsteps())
    {
        CTeammateUnit::StartWalking(forward);
        return;
    }
    if (IsOverloaded())
        return;
    CTeammateUnit::StartWalking(forward);
    // Asked after the teammate's call, so the sound fits the state that call left. One sound
    // starts and the other stops, which keeps walking and running footsteps from overlapping.
    if (IsInRunState())
    {
        PlayFootsteps(RunningSound);
        WalkingSound->Stop();
    }
    else
    {
        RunningSound->Stop();
        PlayFootsteps(WalkingSound);
    }
}

void CMainCharacterUnit::StartStrafing(bool side)
{
    if (!HasFootsteps())
    {
        CTeammateUnit::StartStrafing(side);
        return;
    }
    if (IsOverloaded())
        return;
    CTeammateUnit::StartStrafing(side);
    PlayFootsteps(IsInRunState() ? RunningSound : WalkingSound);
}

void CMainCharacterUnit::StartRunning()
{
    if (!CanRun())
        return;
    CTeammateUnit::StartRunning();
    // Being allowed to run does not prove that the run began, so the running footsteps wait until
    // the state confirms it.
    if (HasFootsteps() && IsInRunState())
    {
        PlayFootsteps(RunningSound);
        WalkingSound->Stop();
    }
}

void CMainCharacterUnit::StopWalking()
{
    CTeammateUnit::StopWalking();
    if (!HasFootsteps())
        return;
    // Letting go of the walk key while strafing must not silence the unit, so the strafe state
    // decides whether the walking footsteps go on. StopStrafing does the same with the walk state.
    if (StrafeState != nullptr && StrafeState->IsActive())
        PlayFootsteps(WalkingSound);
    else
        WalkingSound->Stop();
    if (!IsInRunState())
        RunningSound->Stop();
}

void CMainCharacterUnit::StopStrafing()
{
    // Without both footsteps the unit still stops: nothing to sound then.
    CTeammateUnit::StopStrafing();
    if (!HasFootsteps())
        return;
    if (WalkState != nullptr && WalkState->IsActive())
        PlayFootsteps(WalkingSound);
    else
        WalkingSound->Stop();
}

void CMainCharacterUnit::StopRunning()
{
    CTeammateUnit::StopRunning();
    if (!HasFootsteps())
        return;
    // Read after the teammate's call: a unit that walks or strafes on drops from running to
    // walking footsteps, and one that stands still goes quiet.
    const bool moving = (WalkState != nullptr && WalkState->IsActive()) || (StrafeState != nullptr && StrafeState->IsActive());
    if (moving)
        PlayFootsteps(WalkingSound);
    else
        WalkingSound->Stop();
    RunningSound->Stop();
}

// --- per frame ----------------------------------------------------------------------------

void CMainCharacterUnit::Update(int elapsedMilliseconds)
{
    CTeammateUnit::Update(elapsedMilliseconds);
    for (int index = 0; index < RpgRecord.GetDoctrineCount(); ++index)
        if (CDoctrine* doctrine = RpgRecord.GetDoctrine(index))
            doctrine->Update(elapsedMilliseconds);
    // The cast gives null for a null attack state or one of another type. The idle tick runs only
    // while the state is inactive.
    if (auto* attack = dynamic_cast<CMainCharacterAttackState*>(AttackState))
        if (!attack->IsActive())
            attack->IdleTick(elapsedMilliseconds);
}

void CMainCharacterUnit::UpdateAI(int elapsedMilliseconds)
{
    CAIUnit::UpdateAI(elapsedMilliseconds);
    if (Lantern)
        Lantern->Update(elapsedMilliseconds);
    UpdateTiredness(elapsedMilliseconds);
    UpdateLowStamina(elapsedMilliseconds);
    UpdateLowHealth(elapsedMilliseconds);
}

// --- hits, fainting and revival ---------------------------------------------------------------

bool CMainCharacterUnit::IsDead() const
{
    CRPGAttribute* health = const_cast<CUnitRpgManager&>(RpgRecord).GetSecondaryAttribute(RPG_HEALTH);
    // A fainted unit with 0 health is down and so not dead; the same health without Down counts as
    // dead. A unit without a health attribute is never dead by this test.
    return health != nullptr && health->current <= 0.0f && !Down;
}

void CMainCharacterUnit::TakeHit(float damage, CWeapon* weapon, TorvaneApi::IActor* attacker, std::uint8_t kind,
                                 const TorvaneMath::CVector3& hitDirection)
{
    // A unit that is down takes no damage, and its camera does not shake either.
    if (Down)
        return;
    CTeammateUnit::TakeHit(damage, weapon, attacker, kind, hitDirection);
    // A hit breaks off what the player was working on.
    BreakOffWork();
    // The shake needs a scene, a player of the expected type and a controller, and is skipped when
    // one of them is lacking. A hit without a weapon counts as kind 1.
    if (IUnitScene* scene = CurrentScene().GetUnitScene())
        if (auto* player = dynamic_cast<CActorPlayer*>(scene->GetHumanPlayer()))
            if (CPlayerBaseController* controller = player->GetController())
                controller->StartCameraShake(weapon != nullptr ? weapon->kind : 1);
}

void CMainCharacterUnit::Faint()
{
    StopAllActions(true);
    // From here on TakeHit ignores hits and IsDead is false. The flag is set before the change is
    // noted, so that whoever reads it then sees the new value.
    Down = true;
    NoteFaintOrDeathChange();
    if (FaintState != nullptr)
        MoveToState(FaintState);
    if (Lantern)
        Lantern->SetVisible(false);
}

void CMainCharacterUnit::Revive()
{
    if (IdleState != nullptr)
        MoveToState(IdleState);
    // From here IsDead goes by health alone again, and health is not changed in this method: a
    // unit still at 0 counts as dead until it is refilled.
    Down = false;
    // Standing again, the main character's death is over: its empty health
    // refills and the scene takes its next death anew.
    DeathHandled = false;
    NoteFaintOrDeathChange();
}

// --- the scene's links -------------------------------------------------------------------------

void CMainCharacterUnit::ForgetLinkedActor(TorvaneApi::IActor* actor)
{
    if (actor == nullptr)
        return;
    // Only addresses are compared and nothing is called on the leaving actor. The distance is
    // cleared with the pointer, so no reach value remains for a target that is gone.
    if (ScavengedContainer == actor)
    {
        ScavengedContainer = nullptr;
        ScavengeDistance = -1.0f;
    }
    if (RevivedUnit != nullptr && static_cast<TorvaneApi::IActor*>(RevivedUnit) == actor)
    {
        RevivedUnit = nullptr;
        ReviveDistance = -1.0f;
    }
}

void CMainCharacterUnit::BreakOffWork()
{
    // Both targets are cast to the scavenging logic, which gives null for a null target or one
    // without that logic. Only work in progress is reset; a target in another state keeps it and
    // is merely forgotten.
    for (CScavengeLogic* work : {dynamic_cast<CScavengeLogic*>(RevivedUnit), dynamic_cast<CScavengeLogic*>(ScavengedContainer)})
        if (work != nullptr && work->GetScavengeState() == CScavengeLogic::kScavenging)
            work->Reset();
    RevivedUnit = nullptr;
    ScavengedContainer = nullptr;
    ResetReachDistances();
}

void CMainCharacterUnit::ResetReachDistances()
{
    ScavengeDistance = -1.0f;
    ReviveDistance = -1.0f;
}

}
