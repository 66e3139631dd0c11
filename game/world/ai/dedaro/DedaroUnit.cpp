#include "game/world/ai/dedaro/DedaroUnit.h"

#include "game/base/EngineApis.h"
#include "game/world/units/AIUnit.h"

#include <Core/CoreException.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsAnimations.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/HeldContext.h>

namespace Ashgrave
{

namespace
{

/// The mesh instance the unit's mesh component wraps, or null.
TorvaneApi::IMeshInstance* DedaroMesh(CBaseUnit& unit)
{
    return unit.MeshComponent != nullptr
               ? dynamic_cast<TorvaneApi::IMeshInstance*>(unit.MeshComponent->GetWrappedObject())
               : nullptr;
}

}

TorvaneApi::IAnimationState* IDedaroUnit::GetAnimation(EDedaroAnimation slot)
{
    TorvaneApi::IMeshInstance* mesh = DedaroMesh(GetDedaroUnit());
    if (mesh == nullptr)
        return nullptr;
    const std::string name = GetAnimationName(slot);
    if (name.empty())
        return nullptr;
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
    try
    {
        TorvaneApi::IAnimationsCollection* animations = mesh->GetAnimationsCollection();
        return animations != nullptr ? animations->AnimationStateGet(name) : nullptr;
    }
    catch (const Core::CCoreException&)
    {
        // A mesh without animations, or without this one: the slot stays empty.
        return nullptr;
    }
}

bool IsDedaroSlotFilled(IDedaroUnit& dedaro, EDedaroAnimation slot)
{
    if (dedaro.GetAnimationName(slot).empty())
        return false;
    // Without a mesh the slots are what the kind names; with one, what it has.
    return DedaroMesh(dedaro.GetDedaroUnit()) == nullptr || dedaro.GetAnimation(slot) != nullptr;
}

}
