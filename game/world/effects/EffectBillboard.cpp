/*
 * Adds, removes and turns an effect's billboard while holding the graphics section. The pointer
 * that adding and removing return is the caller's new held value and must be stored: a non-null
 * one makes the next add a no-op, a null one lets it create a billboard.
 */
#include "game/world/effects/EffectBillboard.h"

#include "game/base/EngineApis.h"

#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneMath/Vector3.h>

namespace Ashgrave
{

TorvaneApi::IBillboard* AddEffectBillboard(TorvaneApi::IBillboardSet* set, TorvaneApi::IBillboard* held, float width,
                                           float height)
{
    // A second start without an end between keeps the one billboard.
    if (set == nullptr || held != nullptr)
        return held;
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> section(EngineApis().GetGraphics());
    TorvaneApi::IBillboard* added =
        set->AddBillboard(TorvaneMath::CVector3(0.0f, 0.0f, 0.0f), TorvaneApi::CColourValue(1.0f, 1.0f, 1.0f, 1.0f));
    if (added != nullptr)
        added->SetDimensions(width, height);
    // Null when the set gave no billboard, so the next start tries again.
    return added;
}

TorvaneApi::IBillboard* RemoveEffectBillboard(TorvaneApi::IBillboardSet* set, TorvaneApi::IBillboard* held)
{
    // Without a set, a held pointer is dropped with no removal call.
    if (set == nullptr || held == nullptr)
        return nullptr;
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> section(EngineApis().GetGraphics());
    set->RemoveBillboard(held);
    return nullptr;
}

void PointEffectBillboards(TorvaneApi::IBillboardSet* set, const TorvaneMath::CVector3& direction)
{
    if (set == nullptr)
        return;
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> section(EngineApis().GetGraphics());
    // The direction goes to the set as a whole, so no billboard needs to be held yet.
    set->SetCommonDirection(direction);
}

}
