/*
 * Describes the dedaro kinds in one table and gives each its unit class, which mostly just picks
 * its row. The shared base class draws the unit's speeds from the row when it is built, binds and
 * tunes the mesh's animations in LoadAnimationSet, and arms the unit through OnKindEnteredWorld
 * after the enemy's own entry into the world. Only the warden and the tall dedaro replace that
 * hook: the warden picks a random weapon and rolls its item bonuses, the tall one swaps in its
 * elite animations. Slot numbers tie the table, the fetch order and AnimationSlots together.
 */
#include "game/world/units/enemies/DedaroKinds.h"

#include "game/base/EngineApis.h"
#include "game/rules/rpg/ItemRolls.h"
#include "game/rules/rpg/ItemStats.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/units/Weapon.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsAnimations.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneMath/Matrix4.h>
#include <TorvaneMath/Quaternion.h>

#include <cstddef>
#include <exception>

namespace Ashgrave
{

namespace
{

// Serves both as the origin of blood and as the bone the spit weapon hangs on, so a kind's mesh
// needs a bone of this name.
const char* const kKindHeadBone = "_Head";

const SDedaroWeapon kMarauderGun = {27, "Marauder", "MarauderBoss", "_L_Hand"};
// Both template names are the same, so the spitter's weapon does not change with its enemy class.
const SDedaroWeapon kSpitterSpit = {20, "Spitter", "Spitter", kKindHeadBone};

// An empty animation name means the kind has no such animation and its slot stays null. A name may
// fill several slots, which then share one animation state, so a speed set for one slot changes
// the others too. The weapon entries point at the two constants above; a null there means the kind
// gets no fixed weapon.
const std::vector<SDedaroKind> kDedaroKinds = {
    {"DedaroBabyUnit", "dedaro_baby_ragdoll.mesh", 1.0f, 1.0f, 2.5f, {0.0f, 0.0f, 0.0f, 0.0f}, 10.0f, 1.0f, 13.0f,
     0.3f, 125, 3, 0, 0,
     {{"walk1", "walk2", "walk1", ""}, {"run_quad", "run_quad", "run_quad"}, {"stand1", "stand2"},
      {"atk1", "atk2", "atk3"}, {"hurt1", "hurt2", "hurt3", "hurt4"}, "spawn", "taunt"},
     0.0f, 0.0f, 0.75f, false, nullptr, false},
    {"DedaroCutUnit", "dedaro_m2_ragdoll.mesh", 1.0f, 1.0f, 3.5f, {0.0f, 0.1f, 0.0f, 0.0f}, 10.0f, 1.5f, 15.0f, 0.3f,
     133, 3, 0, 0,
     {{"walk1", "walk2", "walk1", ""}, {"run1", "run2", ""}, {"stand1", "stand2"}, {"atk1", "atk2", "atk3"}, {"hurt1", "hurt2", "hurt3", "hurt4"},
      "spawn", "taunt"},
     1.5f, 0.0f, 0.75f, false, nullptr, false},
    {"DedaroFatUnit", "dedaro_fat_mb_ragdoll.mesh", 1.4f, 1.0f, 2.0f, {0.0f, 0.3f, 0.0f, 0.0f}, 25.0f, 1.5f, 16.0f,
     1.0f, 139, 8, 143, 6,
     {{"walk1", "walk2", "walk1", ""}, {"run1", "run2", ""}, {"stand1", "stand2"}, {"atk1", "atk2", "atk3"}, {"hurt1", "hurt2", "hurt3", "hurt4"},
      "spawn", "taunt"},
     0.0f, 0.0f, 0.75f, false, nullptr, false},
    {"DedaroHalfUnit", "dedaro_half_ragdoll.mesh", 1.6f, 1.0f, 2.0f, {0.0f, -0.2f, 0.0f, 0.0f}, 15.0f, 1.5f, 12.0f,
     0.7f, 129, 4, 0, 0,
     {{"walk1", "walk2", "walk1", ""}, {"run1", "run2", ""}, {"stand1", "stand2"}, {"atk1", "atk2", "atk3"}, {"hurt1", "hurt2", "hurt3", "hurt4"},
      "spawn", "taunt"},
     0.0f, 1.5f, 0.0f, false, nullptr, false},
    // The hound's speed is drawn about 1 and then more than doubled: it
    // walks as fast as it runs, and its walk is its run.
    {"DedaroHoundUnit", "dedaro_hound_ragdoll.mesh", 1.0f, 2.2f, 1.0f, {0.0f, 0.0f, 0.0f, 0.0f}, 10.0f, 1.6f, 14.0f,
     0.3f, 1, 3, 0, 0,
     {{"run1", "run1", "run1", ""}, {"run1", "run1", ""}, {"stand1", "stand1"}, {"atk1", "atk2", "atk1"},
      {"hurt", "hurt", "hurt", "hurt"}, "spawn", "atk2"},
     0.0f, 0.0f, 0.75f, false, nullptr, false},
    {"DedaroMarauderGunnerUnit", "dedaro_marauder_ragdoll.mesh", 1.5f, 1.0f, 2.0f, {0.0f, -0.3f, 0.0f, 0.0f}, 10.0f,
     1.0f, 17.0f, 0.3f, 2, 8, 0, 0,
     {{"walk1", "walk2", "walk1", "walk2"}, {"run1", "run2", ""}, {"stand1", "stand2"}, {"atk4", "atk4", "atk4"},
      {"hurt1", "hurt2", "hurt3", "hurt4"}, "spawn", "taunt"},
     0.0f, 0.0f, 0.0f, true, &kMarauderGun, true},
    {"DedaroMarauderUnit", "dedaro_marauder_ragdoll.mesh", 1.5f, 1.0f, 4.0f, {0.0f, -0.3f, 0.0f, 0.0f}, 15.0f, 2.0f,
     18.0f, 0.5f, 139, 5, 0, 0,
     {{"walk1", "walk2", "walk1", "walk2"}, {"run1", "run2", ""}, {"stand1", "stand2"}, {"atk3", "atk3", "atk3"},
      {"hurt1", "hurt2", "hurt3", "hurt4"}, "spawn", "taunt"},
     0.0f, 0.0f, 0.0f, true, nullptr, false},
    {"DedaroWardenUnit", "dedaro_warden_ragdoll.mesh", 1.2f, 1.0f, 2.0f, {0.0f, 0.0f, 0.0f, 0.0f}, 10.0f, 1.0f, 20.0f,
     0.3f, 131, 3, 0, 0,
     {{"walk1", "walk2", "walk1", ""}, {"run1", "run2", ""}, {"stand1", "stand2"}, {"atk_hip", "atk_eye", ""}, {"hurt1", "hurt2", "hurt3", "hurt4"},
      "spawn", "taunt"},
     0.0f, 1.5f, 0.0f, false, nullptr, true},
    {"DedaroSpitUnit", "dedaro_spitting_ragdoll.mesh", 1.2f, 1.0f, 2.0f, {0.0f, 0.0f, 0.0f, 0.0f}, 10.0f, 1.0f, 19.0f,
     0.3f, 2, 8, 0, 0,
     {{"walk1", "walk2", "walk1", ""}, {"run1", "run2", ""}, {"stand1", "stand2"}, {"atk1", "atk1", "atk1"}, {"hurt1", "hurt2", "hurt3", "hurt4"},
      "spawn", "taunt"},
     0.0f, 1.5f, 0.0f, false, &kSpitterSpit, true},
    {"DedaroTallUnit", "dedaro_rall_mb_ragdoll.mesh", 1.0f, 1.0f, 4.0f, {0.0f, -0.3f, 0.0f, 0.0f}, 15.0f, 1.5f, 16.0f,
     0.5f, 137, 5, 0, 0,
     {{"walk1", "walk2", "walk1", "walk3"}, {"run1", "run2", "run3"}, {"stand1", "stand2"}, {"atk1", "atk2", "atk3"},
      {"hurt1", "hurt2", "hurt3", "hurt4"}, "spawn", "taunt"},
     1.5f, 0.0f, 0.0f, false, nullptr, false},
};

/// The slots in the order they are fetched, with whether they loop.
struct SKindFetchedSlot
{
    // An ENEMY_ number, used directly as the index into AnimationSlots.
    int slot;
    // Only false leads to a call, which switches looping off; a looping slot leaves its state as
    // the mesh gives it. One name must therefore not serve both a looping and a non-looping slot,
    // or the shared state stops looping for both.
    bool loops;
};
const SKindFetchedSlot kKindFetchOrder[] = {
    {ENEMY_WALK1, true},   {ENEMY_WALK2, true},   {ENEMY_WALK3, true},   {ENEMY_WALK4, true},
    {ENEMY_RUN1, true},    {ENEMY_RUN2, true},    {ENEMY_RUN3, true},    {ENEMY_STAND1, true},
    {ENEMY_STAND2, true},  {ENEMY_ATK1, false},   {ENEMY_ATK2, false},   {ENEMY_ATK3, false},
    {ENEMY_HURT1, false},  {ENEMY_HURT2, false},  {ENEMY_HURT3, false},  {ENEMY_HURT4, false},
    {ENEMY_SPAWN, false},  {ENEMY_TAUNT, false}};

// These groups pick the slots that get a common speed change in LoadAnimationSet.
const int kKindWalkSlots[] = {ENEMY_WALK1, ENEMY_WALK2, ENEMY_WALK3, ENEMY_WALK4};
const int kKindAttackSlots[] = {ENEMY_ATK1, ENEMY_ATK2, ENEMY_ATK3};
const int kKindHurtSlots[] = {ENEMY_HURT1, ENEMY_HURT2, ENEMY_HURT3, ENEMY_HURT4};

// Null when the unit has no mesh component or when the wrapped object is not a mesh instance, so
// callers must be ready for a missing mesh.
TorvaneApi::IMeshInstance* KindMesh(const CBaseUnit& unit)
{
    return unit.MeshComponent != nullptr
               ? dynamic_cast<TorvaneApi::IMeshInstance*>(unit.MeshComponent->GetWrappedObject())
               : nullptr;
}

}

const std::vector<SDedaroKind>& DedaroKinds() { return kDedaroKinds; }

// Compares the whole name, upper and lower case included. The result points into the constant
// table and stays valid as long as the program runs. An unknown name gives null, and the unit
// constructors below dereference the result at once, so every class's kTypeName must match a row
// exactly.
const SDedaroKind* FindDedaroKind(const std::string& typeName)
{
    for (const SDedaroKind& kind : kDedaroKinds)
        if (typeName == kind.typeName)
            return &kind;
    return nullptr;
}

// An unknown slot gives the same empty text as a slot the kind leaves out, so callers treat both
// as no animation. The result is never null as long as the table holds no null names.
const char* DedaroKindAnimationName(const SDedaroKind& kind, int slot)
{
    const SDedaroAnimationSet& set = kind.animations;
    switch (slot)
    {
    case ENEMY_WALK1: return set.walk[0];
    case ENEMY_WALK2: return set.walk[1];
    case ENEMY_WALK3: return set.walk[2];
    case ENEMY_WALK4: return set.walk[3];
    case ENEMY_RUN1: return set.run[0];
    case ENEMY_RUN2: return set.run[1];
    case ENEMY_RUN3: return set.run[2];
    case ENEMY_STAND1: return set.stand[0];
    case ENEMY_STAND2: return set.stand[1];
    case ENEMY_ATK1: return set.attack[0];
    case ENEMY_ATK2: return set.attack[1];
    case ENEMY_ATK3: return set.attack[2];
    case ENEMY_HURT1: return set.hurt[0];
    case ENEMY_HURT2: return set.hurt[1];
    case ENEMY_HURT3: return set.hurt[2];
    case ENEMY_HURT4: return set.hurt[3];
    case ENEMY_SPAWN: return set.spawn;
    case ENEMY_TAUNT: return set.taunt;
    default: return "";
    }
}

// --- the kind base ------------------------------------------------------------------------

CDedaroKindUnit::CDedaroKindUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                                 const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory,
                                 const SDedaroKind& theKind)
    : CEnemyUnit(name, theScriptingObject, theTypeName, theFactory), kind(theKind)
{
    // Each enemy of a kind walks at a speed of its own, about the kind's.
    const float drawn = static_cast<float>(RpgGame().GetRandom().Below(100)) * 0.001f + kind.speedBase;
    // For the hound, with base 1.0 and scale 2.2, a draw of 50 gives 0.05 + 1.0 = 1.05, and times
    // 2.2 a speed of 2.31. The draw adds less than 0.1 before scaling, so units of a kind differ
    // only slightly.
    const float speed = drawn * kind.speedScale;
    ForwardMovementSpeed = speed;
    // The run speed follows from the drawn speed, so a unit that walks faster than its fellows
    // also runs faster.
    RunningSpeed = kind.runFactor * speed;
    HitAngle = kind.hitAngle;
    SpeedFactor = kind.speedFactor;
    AttackPriority = kind.attackPriority;
    // The offsets are added after scaling, so they are absolute amounts. The half dedaro's -0.2
    // makes its second walk 0.2 slower than its forward speed, whatever was drawn.
    for (int walk = 0; walk < 4; ++walk)
        WalkSpeeds[walk] = speed + kind.walkOffsets[walk];
    CollisionBoxSide = kind.collisionSide;
}

// Answers from the kind's row, the same source LoadAnimationSet binds from, so names and bound
// states agree.
std::string CDedaroKindUnit::GetSlotAnimationName(int slot) const { return DedaroKindAnimationName(kind, slot); }

std::string CDedaroKindUnit::GetRagdollMeshName() { return kind.ragdollMesh; }

// Works in two passes: first each slot is bound to its state, then the speeds are adjusted. The
// second pass needs all the slots bound, because it works on groups of them and because slots can
// share a state.
void CDedaroKindUnit::LoadAnimationSet(TorvaneApi::IMeshInstance& mesh)
{
    // Lives until the method returns, so it spans both the fetching and the speed changes below.
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
    TorvaneApi::IAnimationsCollection* animations = nullptr;
    try
    {
        animations = mesh.GetAnimationsCollection();
    }
    catch (const Core::CCoreException&)
    {
        // A mesh without animations: every slot stays empty.
    }
    catch (const std::exception&)
    {
    }
    for (const SKindFetchedSlot& fetched : kKindFetchOrder)
    {
        // A reference to the slot itself. It is cleared before anything can fail, so a pointer
        // from an earlier mesh is never left behind.
        TorvaneApi::IAnimationState*& bound = AnimationSlots[static_cast<std::size_t>(fetched.slot)];
        bound = nullptr;
        const std::string name = DedaroKindAnimationName(kind, fetched.slot);
        if (animations == nullptr || name.empty())
            continue;
        // Each slot has its own try, so one missing animation does not keep the later slots from
        // being bound.
        try
        {
            bound = animations->AnimationStateGet(name);
            if (bound != nullptr && !fetched.loops)
                bound->SetLoop(false);
        }
        catch (const Core::CCoreException&)
        {
            // An animation the mesh lacks leaves its slot empty; the states skip it.
            bound = nullptr;
        }
        catch (const std::exception&)
        {
            // The graphics module may pass the renderer's own refusal on as it is.
            bound = nullptr;
        }
    }
    auto stateOf = [this](int slot) { return AnimationSlots[static_cast<std::size_t>(slot)]; };
    // All speed changes share one try: the first refusal skips the rest, while speeds already set
    // remain.
    try
    {
        // Slots naming one animation share its state: each slot slows it once.
        for (int hurt : kKindHurtSlots)
            if (TorvaneApi::IAnimationState* state = stateOf(hurt))
                state->SetSpeed(state->GetSpeed() * 0.75f);
        // A speed of 0 in the row means leave the animation alone. Unlike the hurt factor, this
        // sets an absolute value, so slots sharing a state can set it repeatedly without adding
        // up.
        if (kind.attackSpeed > 0.0f)
            for (int attack : kKindAttackSlots)
                if (TorvaneApi::IAnimationState* state = stateOf(attack))
                    state->SetSpeed(kind.attackSpeed);
        if (kind.walkSpeed > 0.0f)
            for (int walk : kKindWalkSlots)
                if (TorvaneApi::IAnimationState* state = stateOf(walk))
                    state->SetSpeed(kind.walkSpeed);
        // Must come after the attack speed, which would otherwise overwrite the doubling: with
        // both set, the third attack ends at twice the kind's attack speed. Where all three attack
        // slots name one animation, the shared state makes all of them faster.
        if (kind.fastAtk3)
            if (TorvaneApi::IAnimationState* state = stateOf(ENEMY_ATK3))
                state->SetSpeed(state->GetSpeed() * 2.0f);
        // Comes last, so if the taunt shares its state with an attack, as the hound's does with
        // its second attack, a taunt speed replaces the one that attack had.
        if (kind.tauntSpeed > 0.0f)
            if (TorvaneApi::IAnimationState* state = stateOf(ENEMY_TAUNT))
                state->SetSpeed(kind.tauntSpeed);
    }
    catch (const Core::CCoreException&)
    {
        // The graphics module may refuse a speed; the animations play as they are.
    }
    catch (const std::exception&)
    {
    }
}

// Places blood at the head bone. Without a mesh the enemy's own answer is used, but a mesh lacking
// a skeleton or the head bone throws, so callers must expect an exception here.
TorvaneMath::CVector3 CDedaroKindUnit::GetBloodPosition()
{
    TorvaneApi::IMeshInstance* mesh = KindMesh(*this);
    if (mesh == nullptr)
        return CEnemyUnit::GetBloodPosition();
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
    TorvaneApi::IBone* head = mesh->HasSkeleton() ? mesh->GetSkeleton()->GetBone(std::string(kKindHeadBone)) : nullptr;
    if (head == nullptr)
        Core::ThrowApiError(Core::CCoreException::E_ITEM_NOT_FOUND, "The mesh has no head bone",
                            "CDedaroKindUnit::GetBloodPosition", "DedaroKinds", __LINE__);
    // The bone's position is taken relative to the mesh, so the node's place in the world is
    // added: a head at (0, 1.7, 0) under a node at (10, 0, 5) gives (10, 1.7, 5). A mesh hanging
    // on no node uses the unit's own position instead.
    TorvaneMath::CVector3 where = head->GetFullTransform().GetTrans();
    TorvaneApi::INode* node = mesh->GetParentNode();
    where += node != nullptr ? node->GetWorldPosition() : GetPosition();
    return where;
}

// Both outputs are always set, and always as a pair from the same source. The furious pair is used
// only while the unit has a forced target and its kind names such an effect; 0 there means the
// kind has none.
void CDedaroKindUnit::GetHitGrowlEffect(int& effectType, int& drawBound)
{
    if (kind.furiousEffect != 0 && HasForcedTarget())
    {
        effectType = kind.furiousEffect;
        drawBound = kind.furiousDraw;
        return;
    }
    effectType = kind.growlEffect;
    drawBound = kind.growlDraw;
}

// The enemy's own entry comes first because the kind's hook builds on it: the tall dedaro's hook,
// for one, reads AnimationSlots, which must be filled by then.
void CDedaroKindUnit::OnEnterWorld()
{
    CEnemyUnit::OnEnterWorld();
    OnKindEnteredWorld();
}

void CDedaroKindUnit::OnKindEnteredWorld()
{
    if (kind.weapon == nullptr)
        return;
    // Classes 2 and 3 take the elite template; class 1 keeps the common one here, although the
    // tall dedaro counts it among its elite classes.
    const bool elite = EnemyClass == 2 || EnemyClass == 3;
    CreateWeapon(nullptr, kind.weapon->weaponType, elite ? kind.weapon->eliteTemplate : kind.weapon->templateName,
                 false, std::string());
    // Must follow CreateWeapon, since it attaches whatever weapon the unit holds at that moment.
    // The zero offset and default turn put the weapon right on the bone.
    AttachWeapon(kind.weapon->bone, TorvaneMath::CVector3(0.0f, 0.0f, 0.0f), TorvaneMath::CQuaternion());
}

// Does nothing while the unit holds no weapon, so callers need not check whether CreateWeapon gave
// one.
void CDedaroKindUnit::AttachWeapon(const std::string& bone, const TorvaneMath::CVector3& offset,
                                   const TorvaneMath::CQuaternion& turn)
{
    if (CWeapon* weapon = GetCurrentWeapon())
        weapon->AttachToBone(KindMesh(*this), bone, offset, turn);
}

// The ammunition is topped up after the enemy's own update, so rounds spent during that update are
// already replaced before the next one. Kinds without the flag use up what they have.
void CDedaroKindUnit::UpdateAI(int elapsedMilliseconds)
{
    CEnemyUnit::UpdateAI(elapsedMilliseconds);
    if (!kind.neverRunsDry)
        return;
    if (CWeapon* weapon = GetCurrentWeapon())
        weapon->SetAmmunition(100, true);
}

// --- the kinds ------------------------------------------------------------------------------

CDedaroBabyUnit::CDedaroBabyUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                                 const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CDedaroKindUnit(name, theScriptingObject, theTypeName, theFactory, *FindDedaroKind(kTypeName))
{
}

// Every kind's constructor looks its row up by the class's own kTypeName, not by the type name
// passed in, which only goes on to the base class. A wrong name from a factory therefore cannot
// give a unit another kind's values.
CDedaroCutUnit::CDedaroCutUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                               const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CDedaroKindUnit(name, theScriptingObject, theTypeName, theFactory, *FindDedaroKind(kTypeName))
{
}

CDedaroFatUnit::CDedaroFatUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                               const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CDedaroKindUnit(name, theScriptingObject, theTypeName, theFactory, *FindDedaroKind(kTypeName))
{
}

CDedaroHalfUnit::CDedaroHalfUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                                 const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CDedaroKindUnit(name, theScriptingObject, theTypeName, theFactory, *FindDedaroKind(kTypeName))
{
}

CDedaroHoundUnit::CDedaroHoundUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                                   const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CDedaroKindUnit(name, theScriptingObject, theTypeName, theFactory, *FindDedaroKind(kTypeName))
{
}

// Uses the same mesh as the plain marauder but has a row of its own, with other attack animations
// and a fixed weapon on the left hand.
CDedaroMarauderGunnerUnit::CDedaroMarauderGunnerUnit(const std::string& name,
                                                     TorvaneApi::IScriptingObject* theScriptingObject,
                                                     const std::string& theTypeName,
                                                     TorvaneApi::IComponentFactory* theFactory)
    : CDedaroKindUnit(name, theScriptingObject, theTypeName, theFactory, *FindDedaroKind(kTypeName))
{
}

CDedaroMarauderUnit::CDedaroMarauderUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                                         const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CDedaroKindUnit(name, theScriptingObject, theTypeName, theFactory, *FindDedaroKind(kTypeName))
{
}

// The warden's row names no weapon; it is chosen in OnKindEnteredWorld instead.
CDedaroWardenUnit::CDedaroWardenUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                                     const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CDedaroKindUnit(name, theScriptingObject, theTypeName, theFactory, *FindDedaroKind(kTypeName))
{
}

// Replaces the base hook without calling it, which loses nothing while the warden's row has no
// fixed weapon. It collects the names of all templates of Type 1 marked for wardens, picks one at
// random, puts it in the right hand and gives it item stats of its own.
void CDedaroWardenUnit::OnKindEnteredWorld()
{
    CRPGTemplateManager& templates = RpgGame().GetTemplates();
    std::vector<std::string> weapons;
    const int count = templates.GetItemsTemplateCount();
    for (int index = 0; index < count; ++index)
    {
        CRPGItemsTemplate* item = templates.GetItemsTemplate(static_cast<unsigned int>(index));
        if (item != nullptr && item->GetPropertyValueAsInt("Type") == 1 &&
            item->GetPropertyValueAsInt("Use_by_warden") != 0)
            weapons.push_back(item->GetPropertyValue("Name"));
    }
    // Without a weapon meant for it the warden fights with its bare hands.
    if (weapons.empty())
        return;
    // The empty list has already been turned away, so the bound is at least 1. With three names
    // the index is 0, 1 or 2, each name having the same chance; a name listed twice would have
    // double.
    const std::string picked = weapons[static_cast<std::size_t>(RpgGame().GetRandom().Below(static_cast<int>(weapons.size())))];
    CRPGItemsTemplate* item = templates.FindItemsTemplate(picked);
    if (item == nullptr)
        return;
    // Subtype is the weapon type number, the same property ArmWithWeaponTemplate reads for other
    // units.
    CreateWeapon(nullptr, item->GetPropertyValueAsInt("Subtype"), picked, false, std::string());
    // Seats the grip in the hand: the offset shifts the weapon slightly from the bone, and the
    // four turn values have squares adding up to about 1, so they rotate without scaling. Changing
    // the hand bone means finding both anew.
    AttachWeapon("_R_Hand", TorvaneMath::CVector3(0.166f, -0.03f, -0.058f),
                 TorvaneMath::CQuaternion(0.378f, -0.479f, 0.782f, -0.126f));
    // The carried weapon is an item of its own: its template's rarity, or
    // one rolled for it, and the random bonuses that rarity brings.
    CWeapon* weapon = GetCurrentWeapon();
    // Without a held weapon or a template behind it there is nothing to read a rarity from, so the
    // item stats stay untouched.
    if (weapon == nullptr || weapon->rpgTemplate == nullptr)
        return;
    CRPGItemsTemplate& weaponTemplate = *weapon->rpgTemplate;
    // A reference into this weapon, so the rarity and bonuses belong to this one item and the
    // shared template stays as it is.
    CItemStats& stats = weapon->itemStats;
    stats.rarity = weaponTemplate.GetPropertyValueAsInt("Rarity");
    if (stats.rarity == CItemStats::kUnrolled)
        stats.rarity = RollItemRarity();
    // If the roll gives no rarity either, 0 takes its place. The item then carries a settled
    // rarity, and the check below skips the bonuses.
    if (stats.rarity == CItemStats::kUnrolled)
        stats.rarity = 0;
    // The weapon's attack type, 1 for strikes, 2 for shots and 3 for grenades and mines, goes in
    // along with the template's highest damage.
    if (stats.rarity != 0)
        GenerateRandomItemBonuses(stats, stats.rarity, weapon->attackType,
                                  weaponTemplate.GetPropertyValueAsInt("Max_damage"), 0,
                                  weaponTemplate.GetPropertyValueAsInt("Subtype"));
}

// The enemy's own death runs first, and the weapon is dropped afterwards whatever the silent flag
// says.
void CDedaroWardenUnit::Die(bool silent)
{
    CEnemyUnit::Die(silent);
    // The wave spawner's silent removal may leave the weapon on the ground too.
    DropCarriedWeapon();
}

CDedaroSpitUnit::CDedaroSpitUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                                 const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CDedaroKindUnit(name, theScriptingObject, theTypeName, theFactory, *FindDedaroKind(kTypeName))
{
}

// This row is the only one with animations named walk3 and run3; they sit in the fourth walk and
// third run slots, where OnKindEnteredWorld looks for the elite set.
CDedaroTallUnit::CDedaroTallUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                                 const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CDedaroKindUnit(name, theScriptingObject, theTypeName, theFactory, *FindDedaroKind(kTypeName))
{
}

// Gives enemy classes 1 to 3 their own way of moving by pointing the common walk and run slots at
// the elite states. Only the pointers change: WalkSpeeds stay by slot, so the second walk keeps
// its -0.3 offset while playing the elite animation. Attacks, hurts and stands are left as they
// were.
void CDedaroTallUnit::OnKindEnteredWorld()
{
    CDedaroKindUnit::OnKindEnteredWorld();
    // Any class outside 1 to 3 keeps the animations that LoadAnimationSet bound.
    if (EnemyClass < 1 || EnemyClass > 3)
        return;
    // A mesh without the elite animations keeps the common ones.
    if (AnimationSlots[ENEMY_WALK4] != nullptr)
        for (int walk : {ENEMY_WALK1, ENEMY_WALK2, ENEMY_WALK3})
            AnimationSlots[static_cast<std::size_t>(walk)] = AnimationSlots[ENEMY_WALK4];
    // Checked apart from the walk, so a mesh with only one of the two elite animations still uses
    // that one.
    if (AnimationSlots[ENEMY_RUN3] != nullptr)
        for (int run : {ENEMY_RUN1, ENEMY_RUN2})
            AnimationSlots[static_cast<std::size_t>(run)] = AnimationSlots[ENEMY_RUN3];
}

}
