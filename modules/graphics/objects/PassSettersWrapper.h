#ifndef PRISMANE_PASSSETTERSWRAPPER_H
#define PRISMANE_PASSSETTERSWRAPPER_H

// What the API objects of materials and techniques share: the setters that
// change a render state of every pass they hold at once (Ogre's material and
// technique spell them alike). Numbers pass the value guard before Ogre sees
// them; enumeration values outside the API's ranges reach Ogre as its usual
// state (bridge/Converters.h), never as a number Ogre does not know.
//
// Kind is the table of differences between the two classes: the class name
// failures name, and the type the anisotropy arrives as.

#include "graphics/bridge/Converters.h"
#include "graphics/bridge/Wrapper.h"

#include <Core/ApiError.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreBlendMode.h>
#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreCommon.h>

#include <limits>
#include <string>
#include <type_traits>

namespace TorvaneApi
{

template <class I, class O, class Kind>
class CPassSettersWrapper : public CWrapper<I, O>
{
public:
    using CWrapper<I, O>::CWrapper;

    /// Sets the point size of every pass: above 0.
    void SetPointSize(float size) override
    {
        Target().setPointSize(Checked(size, "SetPointSize", Core::ValueGuard::Positive()));
    }
    /// Sets the ambient colour of every pass (the alpha is not used).
    void SetAmbient(const CColourValue& ambient) override { SetAmbient(ambient.r, ambient.g, ambient.b); }
    /// Sets the ambient colour of every pass: finite components.
    void SetAmbient(float red, float green, float blue) override
    {
        Target().setAmbient(Colour("SetAmbient", red, green, blue, 1.0f));
    }
    /// Sets the diffuse colour of every pass.
    void SetDiffuse(const CColourValue& diffuse) override { SetDiffuse(diffuse.r, diffuse.g, diffuse.b, diffuse.a); }
    /// Sets the diffuse colour of every pass: finite components.
    void SetDiffuse(float red, float green, float blue, float alpha) override
    {
        Target().setDiffuse(Colour("SetDiffuse", red, green, blue, alpha));
    }
    /// Sets the specular colour of every pass.
    void SetSpecular(const CColourValue& specular) override
    {
        SetSpecular(specular.r, specular.g, specular.b, specular.a);
    }
    /// Sets the specular colour of every pass: finite components.
    void SetSpecular(float red, float green, float blue, float alpha) override
    {
        Target().setSpecular(Colour("SetSpecular", red, green, blue, alpha));
    }
    /// Sets the shininess of every pass: finite.
    void SetShininess(float shininess) override { Target().setShininess(Checked(shininess, "SetShininess")); }
    /// Sets the self-illumination of every pass (the alpha is not used).
    void SetSelfIllumination(const CColourValue& selfIllumination) override
    {
        SetSelfIllumination(selfIllumination.r, selfIllumination.g, selfIllumination.b);
    }
    /// Sets the self-illumination of every pass: finite components.
    void SetSelfIllumination(float red, float green, float blue) override
    {
        Target().setSelfIllumination(Colour("SetSelfIllumination", red, green, blue, 1.0f));
    }
    /// Sets whether every pass tests depth.
    void SetDepthCheckEnabled(bool enabled) override { Target().setDepthCheckEnabled(enabled); }
    /// Sets whether every pass writes depth.
    void SetDepthWriteEnabled(bool enabled) override { Target().setDepthWriteEnabled(enabled); }
    /// Sets the depth comparison of every pass; equal for values outside the enumeration.
    void SetDepthFunction(COMPARE_FUNCTIONS function) override
    {
        Target().setDepthFunction(Ogre::CompareFunction(OgreCompareFunctionOf(function)));
    }
    /// Sets whether every pass writes colour.
    void SetColourWriteEnabled(bool enabled) override { Target().setColourWriteEnabled(enabled); }
    /// Sets the hardware culling of every pass; anticlockwise for values outside the enumeration.
    void SetCullingMode(CULLING_MODE mode) override
    {
        Target().setCullingMode(Ogre::CullingMode(OgreCullingModeOf(mode)));
    }
    /// Sets the engine's culling of every pass; back for values outside the enumeration.
    void SetManualCullingMode(MANUAL_CULLING_MODE mode) override
    {
        Target().setManualCullingMode(Ogre::ManualCullingMode(OgreManualCullingModeOf(mode)));
    }
    /// Sets whether every pass is lit.
    void SetLightingEnabled(bool enabled) override { Target().setLightingEnabled(enabled); }
    /// Sets the shading of every pass; Gouraud for values outside the enumeration.
    void SetShadingMode(SHADE_OPTIONS mode) override
    {
        Target().setShadingMode(Ogre::ShadeOptions(OgreShadeOptionsOf(mode)));
    }
    /// Sets the fog of every pass: no fog for modes outside the enumeration, a
    /// finite colour, a density not below 0, finite distances.
    void SetFog(bool overrideScene, FOG_MODE mode, const CColourValue& colour, float density, float linearStart,
                float linearEnd) override
    {
        const Ogre::ColourValue fogColour = Colour("SetFog", colour.r, colour.g, colour.b, colour.a);
        Checked(density, "SetFog", Core::ValueGuard::NotNegative());
        Checked(linearStart, "SetFog");
        Checked(linearEnd, "SetFog");
        Target().setFog(overrideScene, Ogre::FogMode(OgreFogModeOf(mode)), fogColour, density, linearStart,
                        linearEnd);
    }
    /// Sets the depth bias of every pass: finite.
    void SetDepthBias(float constantBias, float slopeScaleBias) override
    {
        Target().setDepthBias(Checked(constantBias, "SetDepthBias"), Checked(slopeScaleBias, "SetDepthBias"));
    }
    /// Sets the texture filtering of every unit; anisotropic for values outside the enumeration.
    void SetTextureFiltering(TEXTURE_FILTER_OPTIONS options) override
    {
        Target().setTextureFiltering(Ogre::TextureFilterOptions(OgreTextureFilterOptionsOf(options)));
    }
    /// Sets the anisotropy of every unit (a signed one must not be negative).
    void SetTextureAnisotropy(typename Kind::Anisotropy anisotropy) override
    {
        if constexpr (std::is_signed<typename Kind::Anisotropy>::value)
            Core::ValueGuard::CheckCount(anisotropy, std::numeric_limits<typename Kind::Anisotropy>::max(),
                                         [] { return Name("SetTextureAnisotropy"); });
        Target().setTextureAnisotropy(anisotropy);
    }
    /// Sets the scene blending of every pass from two factors; one for values outside the enumeration.
    void SetSceneBlending(SCENE_BLEND_FACTOR source, SCENE_BLEND_FACTOR destination) override
    {
        Target().setSceneBlending(Ogre::SceneBlendFactor(OgreSceneBlendFactorOf(source)),
                                  Ogre::SceneBlendFactor(OgreSceneBlendFactorOf(destination)));
    }
    /// Sets the scene blending of every pass from a type; add for values outside the enumeration.
    void SetSceneBlending(SCENE_BLEND_TYPE type) override
    {
        Target().setSceneBlending(Ogre::SceneBlendType(OgreSceneBlendTypeOf(type)));
    }

protected:
    /// The wrapped material or technique.
    O& Target() const { return *this->GetOgreObject(); }

    /// "TorvaneApi::C<class>::<operation>", made only when a failure names it.
    static std::string Name(const char* operation) { return Core::ApiFunction(Kind::kClassName, operation); }

    /// The number when it is finite and inside range; refused naming the operation otherwise.
    static float Checked(float value, const char* operation,
                         const Core::ValueGuard::SRange& range = Core::ValueGuard::AnyFinite())
    {
        return Core::ValueGuard::CheckFinite(value, [operation] { return Name(operation); }, range);
    }

private:
    /// Ogre's colour of four finite components.
    static Ogre::ColourValue Colour(const char* operation, float red, float green, float blue, float alpha)
    {
        return Ogre::ColourValue(Checked(red, operation), Checked(green, operation), Checked(blue, operation),
                                 Checked(alpha, operation));
    }
};

}

#endif
