#ifndef ASHGRAVE_MATERIALTINTS_H
#define ASHGRAVE_MATERIALTINTS_H

// The fragment-program colour "FresnelColour" of the scene's special
// materials: the street paving takes the ambient light, the elite dedaros
// glow by rank (leaders blue, minibosses gold, bosses red), and the
// interactable barrels pulse while the player holds the key that shows the
// pickable items. The day and night holds one of these; it also keeps the
// lit passes rain makes wet, which it collects with the tints.
//
// The passes and parameter sets are the graphics module's: they are
// gathered when the scene starts and forgotten when it ends, never freed
// here. Missing materials, techniques and passes are skipped silently.
//
// Threads: the game module's update thread; every graphics call runs
// inside the graphics interface's context (its render section).

#include "game/base/ramps/EaseRampColour.h"

#include <TorvaneApi/ColourValue.h>

#include <string>
#include <vector>

namespace TorvaneApi
{
class IGraphicsInterface;
class IGPUProgramParameters;
class IPass;
}

namespace Ashgrave
{

/// The tinted passes, the wet passes and the interactable glow of one scene.
class CMaterialTints
{
public:
    /// How many tint lists there are: the paving, then leaders, minibosses, bosses.
    static constexpr int kTintListCount = 4;
    /// How many elite materials each rank has.
    static constexpr int kEliteMaterialCount = 16;
    /// The elite materials' names without their rank ("Dedaro1" ...).
    static const char* const kEliteMaterialStems[kEliteMaterialCount];
    /// The material whose passes follow the ambient light.
    static const char* const kPavingMaterial;
    /// The material whose "Emissive" pass pulses.
    static const char* const kGlowMaterial;

    /// Nothing collected, the glow at rest with its ramp finished.
    CMaterialTints();

    /// Collects the tint lists and the wet passes from the graphics
    /// interface's materials and, outside the editor, the glow's parameter
    /// sets, then leaves the glow at rest in the ambient colour with its
    /// first pulse ready. A null interface collects nothing.
    void Initialize(TorvaneApi::IGraphicsInterface* graphics, bool editor);
    /// Forgets every list and the graphics interface.
    void Release();

    /// Sets "FresnelColour" of every tinted pass: the paving's to `ambient`,
    /// the ranks' to their fixed colours.
    void ApplyTints(const TorvaneApi::CColourValue& ambient);
    /// Switches the glow pulse on or off; either way the glow shows the
    /// ambient light at once.
    void SetFresnelAnimation(bool on);
    /// Whether the glow pulse is on.
    bool GetFresnelAnimation() const { return glowAnimationOn; }
    /// Gives every glow parameter set the scene's ambient light.
    void ResetInteractableGlow();
    /// One frame of the glow pulse (`milliseconds` elapsed).
    void UpdateInteractableGlow(int milliseconds);
    /// The per-frame step the day and night takes: the glow pulse, while it
    /// is on and the game is not in the editor.
    void Update(int milliseconds);

    /// The passes of tint list `list` (0 paving, 1 leaders, 2 minibosses,
    /// 3 bosses), in collection order; another number gives an empty list.
    const std::vector<TorvaneApi::IPass*>& GetTintPasses(int list) const;
    /// The lit passes with fragment programs, which rain makes wet.
    const std::vector<TorvaneApi::IPass*>& GetWetPasses() const { return wetPasses; }
    /// The glow's parameter sets.
    const std::vector<TorvaneApi::IGPUProgramParameters*>& GetGlowParameters() const { return glowParameters; }
    /// The colour the next pulse starts from.
    const TorvaneApi::CColourValue& GetGlowColourA() const { return glowColourA; }
    /// The colour the next pulse goes to.
    const TorvaneApi::CColourValue& GetGlowColourB() const { return glowColourB; }

private:
    /// Appends every pass of the named materials that has fragment program parameters.
    void CollectTintPasses(const char* const* names, int count, const char* suffix,
                           std::vector<TorvaneApi::IPass*>& passes);
    void CollectWetPasses();
    void CollectGlowParameters();
    /// Sets "FresnelColour" of every glow parameter set.
    void SetGlowColour(const TorvaneApi::CColourValue& colour);

    TorvaneApi::IGraphicsInterface* graphics = nullptr;   ///< not owned; null before Initialize
    bool editor = false;
    std::vector<TorvaneApi::IPass*> tintPasses[kTintListCount];
    std::vector<TorvaneApi::IPass*> wetPasses;
    std::vector<TorvaneApi::IGPUProgramParameters*> glowParameters;
    std::vector<std::string> glowMaterialNames;
    CEaseRampColour glowRamp;
    TorvaneApi::CColourValue glowColourA;
    TorvaneApi::CColourValue glowColourB;
    bool glowAnimationOn = false;
};

}

#endif
