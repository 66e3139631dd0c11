/*
 * Looks materials up by name and keeps raw pointers to their passes and parameter sets, then
 * writes one named colour constant into them. Initialize must come first: it gathers the lists
 * that ApplyTints and the glow steps later walk without searching again. The glow is a small state
 * machine around one ramp: Update advances it, the two end colours swap when it finishes, and a
 * process-wide flag decides on which finishes the ambient light is restored. Release drops the
 * pointers and must run before the graphics objects they point to go away.
 */
#include "game/world/things/MaterialTints.h"

#include <Core/CoreException.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsResources.h>
#include <TorvaneApi/HeldContext.h>

#include <cstdint>
#include <functional>
#include <utility>

namespace Ashgrave
{

// Each stem is joined to a rank's suffix before the lookup, so "Dedaro1" with "_leader" asks for
// "Dedaro1_leader". The spelling and the letter case go into the lookup exactly as written here.
const char* const CMaterialTints::kEliteMaterialStems[kEliteMaterialCount] = {
    "Dedaro1",        "Dedaro1_1",     "Dedaro1_2",       "Dedaro1_3",      "Dedaro1_4",     "Dedaro1_5",
    "dedaro1_half",   "dedaro_fat_mb", "dedaro_m2",       "dedaro_nazi",    "dedaro_spitting", "DedaroCut",
    "DedaroTall",     "Dedaro_Hound",  "dedaro_marauder", "dedaro_baby"};
const char* const CMaterialTints::kPavingMaterial = "street_pave";
const char* const CMaterialTints::kGlowMaterial = "barrel_interactable";

namespace
{

const char* const kTintConstant = "FresnelColour";

/// The ranks' tint lists 1-3: the suffix of their materials and their fixed colour.
struct STintRank
{
    const char* suffix;
    TorvaneApi::CColourValue colour;
};

// The order is tied to the tint lists: entry 0 fills and colours list 1, entry 2 list 3. Moving an
// entry changes which list GetTintPasses returns for a rank.
const STintRank kTintRanks[CMaterialTints::kTintListCount - 1] = {
    {"_leader", TorvaneApi::CColourValue(0.38f, 0.69f, 1.0f, 1.0f)},
    {"_miniboss", TorvaneApi::CColourValue(1.0f, 0.78f, 0.05f, 1.0f)},
    {"_boss", TorvaneApi::CColourValue(0.9f, 0.0f, 0.0f, 1.0f)}};

/// Where the glow rises to, before the pulse's scale.
const TorvaneApi::CColourValue kGlowPeak(1.5f, 1.5f, 1.5f, 1.0f);
/// The pulse's scale of the ramp's colour, and its speed (0.2 s a way).
const float kGlowScale = 0.2f;
const float kGlowSpeed = 5.0f;

/// Flips at the end of every half pulse, for every glow of the process;
/// the glow returns to the plain ambient light when it flips back.
bool gGlowReturnToggle = false;

/// The answer of a lookup, or null when the graphics interface has no such object.
template <class Object>
Object* TintLookup(const std::function<Object*()>& lookup)
{
    // Only the core exception is turned into null; any other exception type passes through to the
    // caller.
    try
    {
        return lookup();
    }
    catch (const Core::CCoreException&)
    {
        return nullptr;
    }
}

/// Runs a step over the graphics module's objects; one it refuses is skipped.
void SkipRefusedTint(const std::function<void()>& step)
{
    try
    {
        step();
    }
    catch (const Core::CCoreException&)
    {
    }
}

/// Every pass of every technique of the material, in order; what the
/// material lacks or refuses is passed over.
void ForEachTintPass(TorvaneApi::IMaterial& material, const std::function<void(TorvaneApi::IPass&)>& visit)
{
    // The count stays 0 when the material refuses to give it, so the loop below does not run.
    std::uint16_t techniques = 0;
    SkipRefusedTint([&] { techniques = material.GetNumTechniques(); });
    for (std::uint16_t index = 0; index < techniques; ++index)
        SkipRefusedTint([&] {
            // The guards are nested on purpose: a pass that throws loses only itself, while a
            // throw from the technique's own calls loses that technique and the loop goes on with
            // the next.
            TorvaneApi::ITechnique* technique = material.GetTechnique(index);
            const std::uint16_t passes = technique == nullptr ? 0 : technique->GetNumPasses();
            for (std::uint16_t at = 0; at < passes; ++at)
                SkipRefusedTint([&] {
                    if (TorvaneApi::IPass* pass = technique->GetPass(at))
                        visit(*pass);
                });
        });
}

}

// A finished ramp is what makes the first UpdateInteractableGlow call start a pulse instead of
// advancing one that has no colours yet.
CMaterialTints::CMaterialTints() { glowRamp.done = true; }

void CMaterialTints::Initialize(TorvaneApi::IGraphicsInterface* theGraphics, bool inEditor)
{
    // A second start without a release collects afresh rather than twice.
    Release();
    graphics = theGraphics;
    editor = inEditor;
    if (graphics == nullptr)
        return;
    // The context is held for the whole collection, since the collecting methods call the graphics
    // interface without taking it themselves. ResetInteractableGlow takes it again inside this
    // hold.
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    const char* const paving[] = {kPavingMaterial};
    CollectTintPasses(paving, 1, "", tintPasses[0]);
    for (int rank = 0; rank < kTintListCount - 1; ++rank)
        CollectTintPasses(kEliteMaterialStems, kEliteMaterialCount, kTintRanks[rank].suffix, tintPasses[rank + 1]);
    CollectWetPasses();
    // The ambient light is read once here as the pulse's low end; a later change of ambient light
    // reaches the resting glow through ResetInteractableGlow, not these two colours.
    glowColourA = graphics->AmbientLightGet();
    glowColourB = kGlowPeak;
    glowMaterialNames.assign(1, kGlowMaterial);
    // In the editor the glow's parameter list stays empty, so setting the glow colour there loops
    // over nothing.
    if (editor)
        return;
    CollectGlowParameters();
    // Readies the first pulse from the ambient light and leaves the glow at rest.
    SetFresnelAnimation(true);
    UpdateInteractableGlow(0);
    SetFresnelAnimation(false);
}

void CMaterialTints::CollectTintPasses(const char* const* names, int count, const char* suffix,
                                       std::vector<TorvaneApi::IPass*>& passes)
{
    for (int index = 0; index < count; ++index)
    {
        const std::string name = std::string(names[index]) + suffix;
        TorvaneApi::IMaterial* material =
            TintLookup<TorvaneApi::IMaterial>([&] { return graphics->MaterialGet(name); });
        if (material == nullptr)
            continue;
        // Only passes with fragment parameters are kept, and ApplyTints relies on that when it
        // uses the parameters without a null test.
        ForEachTintPass(*material, [&](TorvaneApi::IPass& pass) {
            if (pass.GetFragmentProgramParameters() != nullptr)
                passes.push_back(&pass);
        });
    }
}

void CMaterialTints::CollectWetPasses()
{
    // Walks all materials rather than a list of names, so a pass can be in both a tint list and
    // this one.
    for (TorvaneApi::IMaterial* material : graphics->MaterialGetAll())
        if (material != nullptr)
            ForEachTintPass(*material, [&](TorvaneApi::IPass& pass) {
                if (pass.GetIteratePerLight() && pass.GetFragmentProgramParameters() != nullptr)
                    wetPasses.push_back(&pass);
            });
}

void CMaterialTints::CollectGlowParameters()
{
    for (const std::string& name : glowMaterialNames)
    {
        using TorvaneApi::IPass;
        using TorvaneApi::ITechnique;
        // Each lookup runs only when the one before it found something, so a missing material,
        // technique or pass ends as null parameters and the name is skipped.
        TorvaneApi::IMaterial* material =
            TintLookup<TorvaneApi::IMaterial>([&] { return graphics->MaterialGet(name); });
        ITechnique* technique =
            material == nullptr ? nullptr : TintLookup<ITechnique>([&] { return material->GetTechnique("Default"); });
        IPass* pass =
            technique == nullptr ? nullptr : TintLookup<IPass>([&] { return technique->GetPass("Emissive"); });
        TorvaneApi::IGPUProgramParameters* parameters =
            pass == nullptr ? nullptr : pass->GetFragmentProgramParameters();
        if (parameters != nullptr)
            glowParameters.push_back(parameters);
    }
}

void CMaterialTints::Release()
{
    for (std::vector<TorvaneApi::IPass*>& passes : tintPasses)
        passes.clear();
    wetPasses.clear();
    glowParameters.clear();
    graphics = nullptr;
}

const std::vector<TorvaneApi::IPass*>& CMaterialTints::GetTintPasses(int list) const
{
    // The empty list is static because the method returns a reference, which must outlive the
    // call.
    static const std::vector<TorvaneApi::IPass*> none;
    return list < 0 || list >= kTintListCount ? none : tintPasses[list];
}

void CMaterialTints::ApplyTints(const TorvaneApi::CColourValue& ambient)
{
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    for (int list = 0; list < kTintListCount; ++list)
    {
        // List 0 takes the caller's colour; the others are shifted by one, so list 3 reads entry
        // 2, the "_boss" red.
        const TorvaneApi::CColourValue& colour = list == 0 ? ambient : kTintRanks[list - 1].colour;
        for (TorvaneApi::IPass* pass : tintPasses[list])
            pass->GetFragmentProgramParameters()->SetNamedConstant(kTintConstant, colour);
    }
}

void CMaterialTints::SetFresnelAnimation(bool on)
{
    glowAnimationOn = on;
    ResetInteractableGlow();
}

void CMaterialTints::ResetInteractableGlow()
{
    if (graphics == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    SetGlowColour(graphics->AmbientLightGet());
}

void CMaterialTints::SetGlowColour(const TorvaneApi::CColourValue& colour)
{
    for (TorvaneApi::IGPUProgramParameters* parameters : glowParameters)
        parameters->SetNamedConstant(kTintConstant, colour);
}

void CMaterialTints::UpdateInteractableGlow(int milliseconds)
{
    const float seconds = static_cast<float>(milliseconds) * 0.001f;
    // A call that finds the ramp finished only starts the next half pulse: it writes no colour and
    // its elapsed time is not counted.
    if (glowRamp.done)
    {
        glowRamp.Start(glowColourA, glowColourB, kGlowSpeed, 0.0f, 0.0f, true);
        return;
    }
    const TorvaneApi::CColourValue colour = glowRamp.Update(seconds);
    {
        const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
        // The scale applies on writing only, so a peak component of 1.5 is shown as 0.3 while the
        // ramp itself still runs to 1.5.
        SetGlowColour(colour * kGlowScale);
    }
    if (!glowRamp.done)
        return;
    // Swapping the ends makes the next half pulse run the other way. With the flag at false, the
    // first finish only sets it; the second clears it and puts the ambient light back.
    std::swap(glowColourA, glowColourB);
    const bool returning = gGlowReturnToggle;
    gGlowReturnToggle = !gGlowReturnToggle;
    if (returning)
        ResetInteractableGlow();
}

void CMaterialTints::Update(int milliseconds)
{
    if (!editor && glowAnimationOn)
        UpdateInteractableGlow(milliseconds);
}

}
