/*
 * Sets up the factories of four effects that live on a scene node: bullet trails, deaths, ragdolls
 * and muzzle flashes. The shared template does the common work from a row and a set of parts;
 * trails and flashes add a hook that hangs their billboard set, and perhaps a light, on the node.
 * Their TakeDownNodeObjects removes these extras first and then passes on to the template.
 */
#include "game/world/effects/NodeEffectFactories.h"

#include "game/base/EngineApis.h"
#include "game/base/settings/GameSettings.h"
#include "game/base/settings/SettingsManager.h"

#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneMath/Vector3.h>

namespace Ashgrave
{

namespace
{

// The names in these rows must match the type numbers given below in the table of EffectTypes.cpp:
// 8, 16, 15 and 9.
const SFactoryRow kBulletTrailRow = {"EffectBulletTrail", false, false, nullptr, 0};
const SFactoryRow kDieRow = {"EffectDie", false, false, nullptr, 0};
const SFactoryRow kRagdollRow = {"EffectRagdoll", false, false, nullptr, 0};
const SFactoryRow kMuzzleFlashRow = {"EffectMuzzleFlash", false, false, nullptr, 0};

/// How long a death or a ragdoll stays (milliseconds).
const std::int16_t kBodyDuration = 12000;

/// The parts of an effect with only a node, timed or not.
SEffectNodeParts NodeParts(std::int32_t type, bool timed, std::int16_t duration)
{
    SEffectNodeParts parts;
    parts.effectType = type;
    parts.timed = timed;
    parts.duration = duration;
    return parts;
}

/// A billboard set of an effect, set up as trails and flashes are, attached to the node.
TorvaneApi::IBillboardSet* AddEffectBillboardSet(const std::string& name, const std::string& material)
{
    // Graphics must exist by now, as the pointer is used untested. The set is only created here;
    // the calling hook attaches it to the node.
    TorvaneApi::IBillboardSet* set = EngineApis().GetGraphics()->BillboardSetAdd(name);
    set->SetMaterialName(material);
    set->SetBillboardType(TorvaneApi::GBT_ORIENTED_COMMON);
    set->SetCastShadows(false);
    set->SetRenderQueueGroup(kEffectRenderQueueGroup);
    return set;
}

/// Removes a billboard set under the graphics section; nothing for null or without graphics.
void RemoveEffectBillboardSet(TorvaneApi::IBillboardSet* set)
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (set == nullptr || graphics == nullptr)
        return;
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    graphics->BillboardSetRemove(set);
}

/// A boolean of the game's settings.
bool SettingIsOn(const char* property) { return GameSettings().GetPropertyValueAsBool(property); }

}

CBulletTrailFactory::CBulletTrailFactory()
    : TEffectNodeFactory<CBulletTrailEffect>(kBulletTrailRow, NodeParts(8, false, 0))
{
    // The factory sets no duration: the trail keeps the moment its constructor gives it.
    EditParts().setsDuration = false;
    EditParts().afterSceneRoot = [](CEffect& effect, TorvaneApi::INode& node) {
        auto* trail = dynamic_cast<CBulletTrailEffect*>(&effect);
        if (trail == nullptr)
            return;
        // The effect's name keeps set names apart: "Effect12" gets "Effect12BulletTrail".
        trail->SetBillboardSet(AddEffectBillboardSet(effect.GetName() + "BulletTrail", "BulletTrail"));
        node.AttachBillboardSet(trail->GetBillboardSet());
    };
}

void CBulletTrailFactory::TakeDownNodeObjects(CEffect& effect)
{
    auto* trail = dynamic_cast<CBulletTrailEffect*>(&effect);
    if (trail != nullptr && effect.IsInstanced() && trail->GetBillboardSet() != nullptr)
    {
        // Removal comes before the pointer is cleared, because the set is reached through the
        // trail.
        RemoveEffectBillboardSet(trail->GetBillboardSet());
        trail->SetBillboardSet(nullptr);
    }
    TEffectNodeFactory<CBulletTrailEffect>::TakeDownNodeObjects(effect);
}

// The 12000 ms keep a body for 12 seconds; durations are 16-bit, so 32767 is the limit.
CEffectDieFactory::CEffectDieFactory()
    : TEffectNodeFactory<CDieEffect>(kDieRow, NodeParts(16, true, kBodyDuration))
{
}

CEffectRagdollFactory::CEffectRagdollFactory()
    : TEffectNodeFactory<CRagdollEffect>(kRagdollRow, NodeParts(CRagdollEffect::kType, true, kBodyDuration))
{
}

CMuzzleFlashFactory::CMuzzleFlashFactory()
    : TEffectNodeFactory<CMuzzleFlashEffect>(kMuzzleFlashRow, NodeParts(CMuzzleFlashEffect::kType, false, 0))
{
    // The flash keeps the 50 ms its constructor gives it.
    EditParts().setsDuration = false;
    EditParts().afterSceneRoot = [](CEffect& effect, TorvaneApi::INode& node) {
        auto* flash = dynamic_cast<CMuzzleFlashEffect*>(&effect);
        if (flash == nullptr)
            return;
        flash->SetBillboardSet(AddEffectBillboardSet(effect.GetName() + "MuzzleFlash", "MuzzleFlash"));
        // With its origin at the bottom centre, the billboard reaches its full 0.45 m out from the
        // node instead of lying half behind it.
        flash->GetBillboardSet()->SetBillboardOrigin(TorvaneApi::GBO_BOTTOM_CENTER);
        node.AttachBillboardSet(flash->GetBillboardSet());
        // Leaving here keeps the flash's light null, which the flash and the takedown both allow
        // for.
        if (!SettingIsOn("Muzzle_flash_light"))
            return;
        TorvaneApi::ILight* light = EngineApis().GetGraphics()->LightAdd(effect.GetName() + "MuzzleFlashLight");
        flash->SetLight(light);
        light->SetPosition(TorvaneMath::CVector3(0.0f, 0.0f, 0.0f));
        light->SetAttenuation(3.0f, 1.0f, 0.0f, 0.0f);
        light->SetDiffuseColour(TorvaneApi::CColourValue(1.0f, 1.0f, 0.5f, 1.0f));
        light->SetSpecularColour(TorvaneApi::CColourValue(1.0f, 1.0f, 1.0f, 1.0f));
        // The light starts hidden; the flash shows it only while active.
        light->SetVisible(false);
        light->SetPowerScale(1.0f);
        node.AttachLight(light);
        light->SetCastShadows(SettingIsOn("Muzzle_flash_light_shadow"));
    };
}

void CMuzzleFlashFactory::TakeDownNodeObjects(CEffect& effect)
{
    auto* flash = dynamic_cast<CMuzzleFlashEffect*>(&effect);
    if (flash != nullptr && effect.IsInstanced())
    {
        RemoveEffectBillboardSet(flash->GetBillboardSet());
        // This also clears the flash's billboard pointer, which went with the set.
        flash->SetBillboardSet(nullptr);
        TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
        if (flash->GetLight() != nullptr && graphics != nullptr)
        {
            TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
            graphics->LightRemove(flash->GetLight());
        }
        // Cleared even when graphics is gone and nothing could be removed, so no stale pointer
        // stays behind.
        flash->SetLight(nullptr);
    }
    TEffectNodeFactory<CMuzzleFlashEffect>::TakeDownNodeObjects(effect);
}

}
