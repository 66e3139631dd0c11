#ifndef PRISMANE_API_TEXTUREUNITSTATE_H
#define PRISMANE_API_TEXTUREUNITSTATE_H

// The API object of one texture unit of a pass. Units have no user
// bindings: the API object of the unit's pass keeps it and releases it
// with itself (CPass::UnitWrapperOf), so it never outlives its pass. It
// keeps no pointer to its pass's API object: that is found again from the
// unit's pass when asked for.
//
// A unit that projects its texture from a projector's frustum hands Ogre a
// raw pointer to that frustum. So the unit and the projector know of each
// other: whichever goes first ends the projection (the unit tells the
// projector it no longer projects; the projector makes every unit it still
// projects drop projective texturing), and the frustum is never used once
// gone.

#include "graphics/bridge/Wrapper.h"

#include <Core/PropertyTable.h>
#include <Core/WatchedPointer.h>

#include <OGRE/OgreTextureUnitState.h>

#include <string>

namespace TorvaneApi
{

class CProjector;

/// Borrows the unit: its pass creates and destroys it. Ogre's failures
/// pass unchanged; numbers a caller gives are refused (E_INVALID_OPERATION) when Ogre
/// cannot take them.
class CTextureUnitState : public CWrapper<ITextureUnitState, Ogre::TextureUnitState>
{
public:
    /// The unit's API object, with the facade of its pass's.
    CTextureUnitState(Ogre::TextureUnitState* unit, const FacadeRef& theFacade);
    CTextureUnitState(const CTextureUnitState&) = delete;
    CTextureUnitState& operator=(const CTextureUnitState&) = delete;
    /// Tells the projector it projects (if any) that this unit no longer
    /// does; never touches the unit, which its pass may have deleted already.
    ~CTextureUnitState() override;

    /// The unit's API object, kept by its pass's API object (made for both
    /// when missing). Null for null.
    static CTextureUnitState* Of(Ogre::TextureUnitState* unit, const FacadeRef& theFacade);

    /// The unit's property table (every unit shares it).
    static const Core::CPropertyTable& ClassProperties();

    /// Renames the unit.
    void SetName(const std::string& name) override;
    /// The unit's own name.
    std::string& GetName() override;
    /// A new unit named `name` at the end of the same pass, with this unit's
    /// stored texts and no projector; `unused` is not used.
    Core::CBase* Clone(const std::string& name, Core::CBase* unused) override;

    /// The pass's API object, or null without a facade.
    IPass* GetParent() override;
    /// The texture's name.
    std::string GetTextureName() override { return GetOgreObject()->getTextureName(); }
    /// Sets the texture; a type outside the list is 2D.
    void SetTextureName(const std::string& name, TEXTURE_TYPE type, int unused1, bool unused2) override;
    /// Sets a cube map of the six face textures; E_INVALID_POINTER for no names.
    void SetCubicTextureName(const std::string* names, bool forUVW) override;
    /// Sets one cube map texture.
    void SetCubicTextureName(const std::string& name, bool forUVW) override;
    /// Sets an animated texture of `numFrames` named frames (at most
    /// Limits::kMaxAnimatedTextureFrames) lasting `duration` seconds (not
    /// negative); E_INVALID_POINTER for no names.
    void SetAnimatedTextureName(const std::string* names, unsigned int numFrames, float duration) override;
    /// Sets an animated texture of `numFrames` frames named after the base
    /// name, within the same bounds.
    void SetAnimatedTextureName(const std::string& baseName, unsigned int numFrames, float duration) override;
    /// Shows that frame.
    void SetCurrentFrame(unsigned int frame) override { GetOgreObject()->setCurrentFrame(frame); }
    /// The frame shown.
    unsigned int GetCurrentFrame() override { return GetOgreObject()->getCurrentFrame(); }
    /// The texture name of that frame.
    std::string GetFrameTextureName(unsigned int frame) override;
    /// Sets the texture name of that frame.
    void SetFrameTextureName(const std::string& name, unsigned int frame) override;
    /// Adds a frame (up to Limits::kMaxAnimatedTextureFrames).
    void AddFrameTextureName(const std::string& name) override;
    /// Removes that frame.
    void DeleteFrameTextureName(unsigned int frame) override { GetOgreObject()->deleteFrameTextureName(frame); }
    /// The number of frames.
    unsigned int GetNumFrames() override { return GetOgreObject()->getNumFrames(); }
    /// Whether the texture is a cube map.
    bool IsCubic() override { return GetOgreObject()->getTextureType() == Ogre::TEX_TYPE_CUBE_MAP; }
    /// Whether the texture is a volume.
    bool Is3D() override { return GetOgreObject()->getTextureType() == Ogre::TEX_TYPE_3D; }
    /// The texture's type; 2D for any type outside the list.
    TEXTURE_TYPE GetTextureType() override;
    /// The texture coordinate set used.
    unsigned int GetTextureCoordSet() override { return GetOgreObject()->getTextureCoordSet(); }
    /// Sets the texture coordinate set used: 0 to Limits::kMaxTextureUnitCoordSet.
    void SetTextureCoordSet(unsigned int set) override;
    /// Sets both scroll offsets.
    void SetTextureScroll(float u, float v) override;
    /// Sets the U scroll offset.
    void SetTextureUScroll(float value) override;
    /// The U scroll offset.
    float GetTextureUScroll() override { return GetOgreObject()->getTextureUScroll(); }
    /// Sets the V scroll offset.
    void SetTextureVScroll(float value) override;
    /// The V scroll offset.
    float GetTextureVScroll() override { return GetOgreObject()->getTextureVScroll(); }
    /// Sets the U scale: finite, not 0.
    void SetTextureUScale(float value) override;
    /// The U scale.
    float GetTextureUScale() override { return GetOgreObject()->getTextureUScale(); }
    /// Sets the V scale: finite, not 0.
    void SetTextureVScale(float value) override;
    /// The V scale.
    float GetTextureVScale() override { return GetOgreObject()->getTextureVScale(); }
    /// Sets both scales: finite, not 0.
    void SetTextureScale(float u, float v) override;
    /// Sets the texture's rotation.
    void SetTextureRotate(const TorvaneMath::CRadian& angle) override;
    /// The texture's rotation.
    TorvaneMath::CRadian GetTextureRotate() override;
    /// Sets the addressing mode of each coordinate; a mode outside the list is clamp.
    void SetTextureAddressingMode(TEXTURE_ADDRESSING_MODE u, TEXTURE_ADDRESSING_MODE v,
                                  TEXTURE_ADDRESSING_MODE w) override;
    /// Sets the colour of the border addressing mode.
    void SetTextureBorderColour(const CColourValue& colour) override;
    /// The colour of the border addressing mode.
    CColourValue GetTextureBorderColour() override;
    /// Sets the detailed colour blending; values outside the lists are add and current.
    void SetColourOperationEx(LAYER_BLEND_OPERATION_EX operation, LAYER_BLEND_SOURCE source1,
                              LAYER_BLEND_SOURCE source2, const CColourValue& argument1, const CColourValue& argument2,
                              float manualBlend) override;
    /// Sets the simple colour blending; an operation outside the list is add.
    void SetColourOperation(LAYER_BLEND_OPERATION operation) override;
    /// Sets the multipass blend factors; outside the list one and zero.
    void SetColourOpMultipassFallback(SCENE_BLEND_FACTOR source, SCENE_BLEND_FACTOR destination) override;
    /// The source factor of the multipass blending.
    SCENE_BLEND_FACTOR GetColourBlendFallbackSrc() override;
    /// The destination factor of the multipass blending.
    SCENE_BLEND_FACTOR GetColourBlendFallbackDest() override;
    /// Sets the detailed alpha blending; values outside the lists are add and current.
    void SetAlphaOperation(LAYER_BLEND_OPERATION_EX operation, LAYER_BLEND_SOURCE source1, LAYER_BLEND_SOURCE source2,
                           float argument1, float argument2, float manualBlend) override;
    /// Turns environment mapping on or off; a type outside the list is curved.
    void SetEnvironmentMap(bool enable, ENV_MAP_TYPE type) override;
    /// Scrolls the texture at these speeds.
    void SetScrollAnimation(float uSpeed, float vSpeed) override;
    /// Rotates the texture at this speed.
    void SetRotateAnimation(float speed) override;
    /// Animates a texture transform along a wave; outside the lists rotate and sine.
    void SetTransformAnimation(TEXTURE_TRANSFORM_TYPE type, WAVE_FORM_TYPE waveType, float base, float frequency,
                               float phase, float amplitude) override;
    /// Removes every animation and effect, a projection included (its
    /// projector stays the unit's until RemoveProjector).
    void RemoveAllEffects() override;
    /// Whether the unit has no texture.
    bool IsBlank() override { return GetOgreObject()->isBlank(); }
    /// Removes the texture.
    void SetBlank() override { GetOgreObject()->setBlank(); }
    /// The length of the texture animation in seconds.
    float GetAnimationDuration() override { return GetOgreObject()->getAnimationDuration(); }
    /// Sets each texture filter; options outside the list are none.
    void SetTextureFiltering(FILTER_OPTIONS minification, FILTER_OPTIONS magnification, FILTER_OPTIONS mip) override;
    /// Sets one texture filter; a filter outside the list is minification.
    void SetTextureFiltering(FILTER_TYPE type, FILTER_OPTIONS options) override;
    /// Sets all texture filters at once; options outside the list are none.
    void SetTextureFiltering(TEXTURE_FILTER_OPTIONS options) override;
    /// The filtering of one texture filter.
    FILTER_OPTIONS GetTextureFiltering(FILTER_TYPE type) override;
    /// Sets the anisotropy level.
    void SetTextureAnisotropy(unsigned int level) override { GetOgreObject()->setTextureAnisotropy(level); }
    /// The anisotropy level.
    unsigned int GetTextureAnisotropy() override { return GetOgreObject()->getTextureAnisotropy(); }
    /// Whether texture coordinates are generated relative to the view.
    bool HasViewRelativeTextureCoordinateGeneration() override;
    /// Whether the unit is loaded.
    bool IsLoaded() override { return GetOgreObject()->isLoaded(); }
    /// Sets the alias materials address the texture by.
    void SetTextureNameAlias(const std::string& alias) override;
    /// The alias materials address the texture by.
    std::string GetTextureNameAlias() override;
    /// Sets the mipmap bias.
    void SetTextureMipmapBias(float bias) override;
    /// The mipmap bias.
    float GetTextureMipmapBias() override { return GetOgreObject()->getTextureMipmapBias(); }
    /// Projects the texture from the projector's frustum; E_INVALID_POINTER
    /// for no projector of this module.
    void SetProjector(IProjector* projector) override;
    /// The projector projecting the texture, or null.
    IProjector* GetProjector() override;
    /// Stops projecting the texture.
    void RemoveProjector() override;

    /// The projector is going: the unit stops projecting from it.
    void OnProjectorGone();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// Forgets the projector on both sides (the unit's projection is left as it is).
    void ForgetProjector();

    /// The unit's pass (borrowed): alive while this object is, since the
    /// pass's API object releases this one when the pass goes.
    Ogre::Pass* const pass;
    /// The projector whose frustum the texture is projected from, or null.
    Core::CWatchedPointer<CProjector> projector;
};

}

#endif
