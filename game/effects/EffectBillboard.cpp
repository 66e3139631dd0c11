/*
 * Adds and removes an effect's single billboard while the caller keeps the pointer: each function
 * takes the billboard held and returns the one to hold next.
 */
#include "game/effects/EffectBillboard.h"

#include "game/EngineApis.h"

#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneMath/Vector3.h>

namespace Ashgrave
{

TorvaneApi::IBillboard* AddEffectBillboard(TorvaneApi::IBillboardSet* set, TorvaneApi::IBillboard* held)
{
    // A second start without an end between keeps the one billboard.
    if (set == nullptr || held != nullptr)
        return held;
    // Taken after the early return, so a repeated start does not enter the section.
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> section(EngineApis().GetGraphics());
    return set->AddBillboard(TorvaneMath::CVector3(0.0f, 0.0f, 0.0f), TorvaneApi::CColourValue(1.0f, 1.0f, 1.0f, 1.0f));
}

TorvaneApi::IBillboard* RemoveEffectBillboard(TorvaneApi::IBillboardSet* set, TorvaneApi::IBillboard* held)
{
    // With a null set the held pointer is dropped without a removal.
    if (set == nullptr || held == nullptr)
        return nullptr;
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> section(EngineApis().GetGraphics());
    set->RemoveBillboard(held);
    return nullptr;
}

}
