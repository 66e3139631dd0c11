// A teammate's animation table and blend masks: the named states of its
// mesh, bound once per attached mesh instance, and the five per-bone weight
// arrays that let its legs walk while its upper body attacks.

#include "game/world/units/party/TeammateUnit.h"

#include "game/base/CriticalSectionLock.h"
#include "game/base/EngineApis.h"
#include "game/world/units/UnitGraphicsHold.h"

#include <Core/CoreException.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsAnimations.h>
#include <TorvaneApi/GraphicsMeshes.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <iterator>
#include <memory>

namespace Ashgrave
{

namespace
{

/// The bones of the lower body: 0 to 9.
constexpr std::size_t kTeammateLowerBodyBones = 10;

/// The binding's order.
const STeammateAnimationRow kTeammateAnimationRows[] = {
    {TEAMMATE_WALK, "walk", EAnimationLoop::Keep, 1.0f, false},
    {TEAMMATE_RUN_BACK, "run_back", EAnimationLoop::Keep, 1.0f, false},
    {TEAMMATE_STRAFE_LEFT, "strafe_left", EAnimationLoop::Keep, 1.0f, false},
    {TEAMMATE_STRAFE_RIGHT, "strafe_right", EAnimationLoop::Keep, 1.0f, false},
    {TEAMMATE_IDLE1, "idle1", EAnimationLoop::Keep, 1.0f, false},
    {TEAMMATE_RUN, "run", EAnimationLoop::Keep, 1.0f, false},
    {TEAMMATE_DEATH, "death", EAnimationLoop::Off, 1.0f, false},
    {TEAMMATE_ATK_SWING, "atk_swing", EAnimationLoop::Off, 1.0f, false},
    {TEAMMATE_ATK_SWING2, "atk_swing2", EAnimationLoop::Off, 1.0f, true},
    {TEAMMATE_ATK_SWING3, "atk_swing3", EAnimationLoop::Off, 1.0f, true},
    {TEAMMATE_ATK_SWING4, "atk_swing4", EAnimationLoop::Off, 1.0f, true},
    // The swing plays at twice its speed, once for all the slots sharing it.
    {TEAMMATE_ATK_SWING, nullptr, EAnimationLoop::Off, 2.0f, false},
    {TEAMMATE_ATK_GRENADE, "atk_grenade", EAnimationLoop::Keep, 1.0f, false},
    {TEAMMATE_BZK_ATK, "bzk_atk", EAnimationLoop::Off, 5.0f, false},
    {TEAMMATE_ATK_KNIFE, "atk_knife", EAnimationLoop::Off, 1.0f, false},
    {TEAMMATE_ATK_PISTOL, "atk_pistol", EAnimationLoop::Off, 5.0f, false},
    {TEAMMATE_ATK_RIFLE, "atk_rifle", EAnimationLoop::Off, 5.0f, false},
};

}

// The result points into the file's constant table, so nothing is copied or freed. BindAnimations
// takes the rows in their listed order, and that order matters: a row that falls back on the
// swing, or only changes its speed, needs the swing's own row before it.
STeammateAnimationTable CTeammateUnit::GetAnimationTable() const
{
    return {kTeammateAnimationRows, std::size(kTeammateAnimationRows)};
}

// Null both without a mesh component and when the wrapped object is not a mesh instance, so
// callers test the result before use.
TorvaneApi::IMeshInstance* CTeammateUnit::TeammateMesh() const
{
    return MeshComponent != nullptr ? dynamic_cast<TorvaneApi::IMeshInstance*>(MeshComponent->GetWrappedObject())
                                    : nullptr;
}

// Null means either a slot outside the table's range or one that BindAnimations left unbound;
// callers can't tell the two apart.
TorvaneApi::IAnimationState* CTeammateUnit::GetAnimation(int slot) const
{
    return slot >= 0 && slot < TEAMMATE_ANIMATION_SLOT_COUNT ? Animations[static_cast<std::size_t>(slot)] : nullptr;
}

void CTeammateUnit::OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* collection)
{
    // The base class goes first because TeammateMesh below reads MeshComponent.
    CAIUnit::OnComponentAttached(component, collection);
    if (component == nullptr || component->GetTypeName() != "MeshInstance")
        return;
    // A new mesh brings states of its own; the old ones are its predecessor's.
    Animations.fill(nullptr);
    // Only the flag is reset, since the masks belonged to the old mesh's states. The weight arrays
    // may still have the old bone count, but ApplyWeights ignores them until CreateBlendMasks has
    // run for the new mesh.
    BlendMasksCreated = false;
    if (TorvaneApi::IMeshInstance* mesh = TeammateMesh())
        BindAnimations(*mesh);
}

void CTeammateUnit::OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* collection)
{
    // The states belong to the mesh going away.
    if (component != nullptr && component == MeshComponent)
    {
        Animations.fill(nullptr);
        BlendMasksCreated = false;
    }
    // Called last, so that the test above still compares with MeshComponent as it was before the
    // base class handles the detachment.
    CAIUnit::OnComponentDetached(component, collection);
}

// Fills Animations from the table, row by row. Speed factors multiply the state's current speed,
// so a second run on the same states would compound them: a factor of 5 takes 1.0 to 5.0, then to
// 25.0.
void CTeammateUnit::BindAnimations(TorvaneApi::IMeshInstance& mesh)
{
    const CUnitGraphicsHold hold;
    try
    {
        TorvaneApi::IAnimationsCollection* animations = mesh.GetAnimationsCollection();
        if (animations == nullptr)
            return;
        const STeammateAnimationTable bound = GetAnimationTable();
        for (std::size_t index = 0; index < bound.count; ++index)
        {
            const STeammateAnimationRow& row = bound.rows[index];
            // The row's slot is used as an index without a range check, so each table row must
            // name a valid slot.
            TorvaneApi::IAnimationState*& slot = Animations[static_cast<std::size_t>(row.slot)];
            if (row.name == nullptr)
            {
                // A row without a name binds nothing and only scales the state already in its
                // slot. Swing slots that fell back share that state and speed up with it, from 1.0
                // to 2.0; a variant with a state of its own keeps its speed.
                if (slot != nullptr)
                    slot->SetSpeed(slot->GetSpeed() * row.speedFactor);
                continue;
            }
            // Asking first keeps a missing swing variant from ending the whole binding, as a
            // failed AnimationStateGet would.
            if (row.fallsBackOnSwing && !animations->AnimationStateIsRegistered(row.name))
            {
                slot = Animations[TEAMMATE_ATK_SWING];
                continue;
            }
            slot = animations->AnimationStateGet(row.name);
            if (slot == nullptr)
                continue;
            if (row.loop != EAnimationLoop::Keep)
                slot->SetLoop(row.loop == EAnimationLoop::On);
            if (row.speedFactor != 1.0f)
                slot->SetSpeed(slot->GetSpeed() * row.speedFactor);
        }
    }
    catch (const Core::CCoreException&)
    {
        // A mesh without one of the states ends the binding there; the
        // states found so far stay bound, the others are skipped.
    }
    catch (const std::exception&)
    {
        // The graphics module may pass the renderer's own refusal on as it is.
    }
}

// Collects the distinct states of slots first to end - 1, skipping empty ones. Several slots can
// hold the same swing state; without the duplicate test its mask would be created or destroyed
// more than once.
std::vector<TorvaneApi::IAnimationState*> CTeammateUnit::BoundStates(int first, int end) const
{
    std::vector<TorvaneApi::IAnimationState*> bound;
    for (int slot = first; slot < end; ++slot)
    {
        TorvaneApi::IAnimationState* state = Animations[static_cast<std::size_t>(slot)];
        if (state != nullptr && std::find(bound.begin(), bound.end(), state) == bound.end())
            bound.push_back(state);
    }
    return bound;
}

void CTeammateUnit::CreateBlendMasks()
{
    TorvaneApi::IMeshInstance* mesh = TeammateMesh();
    if (mesh == nullptr)
        return;
    const CUnitGraphicsHold hold;
    // Old masks go before new ones are made. DestroyBlendMasks also empties the weight arrays, so
    // it has to run before they are filled, and it takes its own graphics hold inside this one.
    if (BlendMasksCreated)
        DestroyBlendMasks();
    // Without a skeleton the count is 0 and the arrays stay empty, which makes ApplyWeights return
    // early.
    const std::size_t bones = mesh->HasSkeleton() && mesh->GetSkeleton() != nullptr ? mesh->GetSkeleton()->GetNumBones() : 0;
    FullWeights.assign(bones, 1.0f);
    MovementWeights.assign(bones, 1.0f);
    AttackWeights.assign(bones, 1.0f);
    LowerBodyWeights.assign(bones, 1.0f);
    UpperBodyWeights.assign(bones, 1.0f);
    for (std::size_t bone = 0; bone < bones; ++bone)
    {
        // The two arrays complement each other: with 30 bones, bones 0 to 9 get 1 in the lower
        // array and 0 in the upper, and bones 10 to 29 the reverse. With ten bones or fewer the
        // upper array is all zeros.
        const bool lower = bone < kTeammateLowerBodyBones;
        LowerBodyWeights[bone] = lower ? 1.0f : 0.0f;
        UpperBodyWeights[bone] = lower ? 0.0f : 1.0f;
    }
    for (TorvaneApi::IAnimationState* state : BoundStates(0, kTeammateAttackGroupEnd))
        state->CreateBlendMask(static_cast<unsigned int>(bones), true);
    // Must be set before the weights are applied, because ApplyWeights does nothing while it is
    // false.
    BlendMasksCreated = true;
    ApplyFullBodyBlendMask();
}

// Needs the states the masks were created on to be bound still. A repeated call finds the flag
// false and touches no state.
void CTeammateUnit::DestroyBlendMasks()
{
    if (BlendMasksCreated)
    {
        const CUnitGraphicsHold hold;
        for (TorvaneApi::IAnimationState* state : BoundStates(0, kTeammateAttackGroupEnd))
            state->DestroyBlendMask();
    }
    BlendMasksCreated = false;
    for (std::vector<float>* weights :
         {&FullWeights, &MovementWeights, &LowerBodyWeights, &AttackWeights, &UpperBodyWeights})
        weights->clear();
}

void CTeammateUnit::ApplyWeights(int first, int end, const std::vector<float>& weights)
{
    // A state gets weights only once its mask exists, and never more than its bones.
    if (!BlendMasksCreated || weights.empty())
        return;
    const CUnitGraphicsHold hold;
    // Only a bare pointer is passed, so the array must hold one weight for each bone the mask was
    // created with.
    for (TorvaneApi::IAnimationState* state : BoundStates(first, end))
        state->SetBlendMaskData(weights.data());
}

// CreateBlendMasks fills both arrays with 1.0, so while they are unchanged this has the same
// effect as ApplyFullBodyBlendMask.
void CTeammateUnit::ApplySeparateBlendMasks()
{
    ApplyWeights(0, kTeammateAttackGroupFirst, MovementWeights);
    ApplyWeights(kTeammateAttackGroupFirst, kTeammateAttackGroupEnd, AttackWeights);
}

// Movement states drive only the lower bones and attack states only the rest, so neither group
// pulls on the other's bones. This lasts until another of the Apply methods replaces the weights.
void CTeammateUnit::ApplySplitBodyBlendMasks()
{
    ApplyWeights(0, kTeammateAttackGroupFirst, LowerBodyWeights);
    ApplyWeights(kTeammateAttackGroupFirst, kTeammateAttackGroupEnd, UpperBodyWeights);
}

void CTeammateUnit::ApplySeparateBlendMasksAlt() { ApplySeparateBlendMasks(); }

void CTeammateUnit::ApplyFullBodyBlendMask() { ApplyWeights(0, kTeammateAttackGroupEnd, FullWeights); }

}
