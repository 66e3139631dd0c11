/*
 * Runs a muzzle flash's visible parts around the common effect start and stop: starting adds the
 * billboard and lights the lamp, stopping undoes both. The billboard set and light are handed in
 * from outside, and the light may be missing.
 */
#include "game/world/effects/MuzzleFlashEffect.h"

#include "game/base/EngineApis.h"
#include "game/world/effects/EffectBillboard.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/HeldContext.h>

namespace Ashgrave
{

CMuzzleFlashEffect::CMuzzleFlashEffect(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                                       const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CEffect(name, theScriptingObject, theTypeName, theFactory)
{
    SetEffectType(kType);
    SetTimed(true, kDuration);
}

void CMuzzleFlashEffect::Activate()
{
    Billboard = AddEffectBillboard(BillboardSet, Billboard, kWidth, kLength);
    ShowLight(true);
    CEffect::Activate();
}

void CMuzzleFlashEffect::Deactivate()
{
    ShowLight(false);
    Billboard = RemoveEffectBillboard(BillboardSet, Billboard);
    CEffect::Deactivate();
}

void CMuzzleFlashEffect::PointAlong(const TorvaneMath::CVector3& shot)
{
    PointEffectBillboards(BillboardSet, shot);
}

void CMuzzleFlashEffect::SetBillboardSet(TorvaneApi::IBillboardSet* set)
{
    BillboardSet = set;
    // The old billboard belonged to the previous set, so keeping it would pair it with the wrong
    // one.
    Billboard = nullptr;
}

void CMuzzleFlashEffect::ShowLight(bool show)
{
    // Without a light, the graphics section is not entered at all.
    if (Light == nullptr)
        return;
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
    Light->SetVisible(show);
}

}
