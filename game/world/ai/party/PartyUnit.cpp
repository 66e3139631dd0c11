/*
 * Gives party units their default answers and installs their planners. Animations are looked up by
 * name on the unit's mesh, and each failure on that path ends as null, which callers treat as
 * nothing to play.
 */
#include "game/world/ai/party/PartyUnit.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/world/units/AIUnit.h"
#include "game/world/units/UnitScene.h"

#include <Core/CoreException.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsAnimations.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/HeldContext.h>

namespace Ashgrave
{

bool IPartyUnit::IsPlannerHeld() { return false; }

TorvaneApi::IAnimationState* IPartyUnit::GetAnimation(const std::string& name)
{
    CAIUnit& unit = GetPartyUnit();
    // A missing mesh component and a wrapped object of another kind both end as a null mesh.
    auto* mesh = unit.MeshComponent != nullptr
                     ? dynamic_cast<TorvaneApi::IMeshInstance*>(unit.MeshComponent->GetWrappedObject())
                     : nullptr;
    if (mesh == nullptr || name.empty())
        return nullptr;
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
    try
    {
        TorvaneApi::IAnimationsCollection* animations = mesh->GetAnimationsCollection();
        return animations != nullptr ? animations->AnimationStateGet(name) : nullptr;
    }
    catch (const Core::CCoreException&)
    {
        // A mesh without animations, or without this one, plays nothing for it.
        return nullptr;
    }
}

void IPartyUnit::FadeOutAnimation(const std::string& name, float)
{
    TorvaneApi::IAnimationState* animation = GetAnimation(name);
    if (animation == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
    try
    {
        // The default ignores the fade time and stops at once; a refusal by the graphics is
        // swallowed.
        animation->Stop();
    }
    catch (const Core::CCoreException&)
    {
    }
}

CBaseUnit* IPartyUnit::GetPlayerUnit()
{
    IUnitScene* scene = CurrentScene().GetUnitScene();
    return scene != nullptr ? scene->GetPlayerUnit() : nullptr;
}

CAIPlanner& IPartyUnit::GetOrderSlot() { return GetPartyUnit().GetAIPlanner(); }

void InstallPartyPlanner(IPartyUnit& party, std::unique_ptr<CAIPlanner> planner)
{
    CAIUnit& unit = party.GetPartyUnit();
    // The old planner goes first, even when the new one is null, so passing null just removes it.
    unit.DestroyPlanner();
    if (!planner)
        return;
    unit.Planner = std::move(planner);
    // The move above emptied the parameter, so Init must go through the unit's own pointer.
    unit.Planner->Init(&unit);
}

}
