#ifndef PRISMANE_API_ANIMATION_H
#define PRISMANE_API_ANIMATION_H

// The API object of a renderer animation (node, skeletal or vertex tracks).
// Ogre animations carry no user bindings: their link back lives in the
// facade's side table (ApiSideLinks.h).

#include "graphics/bridge/ApiSideLinks.h"
#include "graphics/bridge/Wrapper.h"

#include <OGRE/OgreAnimation.h>

#include <memory>

namespace TorvaneApi
{

/// Borrows the animation: whoever owns it (the scene manager, a mesh, a
/// skeleton) creates and destroys it.
class CAnimation : public CWrapper<IAnimation, Ogre::Animation>
{
public:
    CAnimation(Ogre::Animation* animation, const FacadeRef& theFacade) : CWrapper(animation, theFacade) {}

    /// The animation's property table (every animation shares it).
    static const Core::CPropertyTable& ClassProperties();

    /// The renderer animation's own name.
    std::string& GetName() override;

    float GetLength() override { return GetOgreObject()->getLength(); }
    unsigned short GetNumNodeTracks() override { return GetOgreObject()->getNumNodeTracks(); }
    bool HasNodeTrack(unsigned short handle) override { return GetOgreObject()->hasNodeTrack(handle); }
    unsigned short GetNumNumericTracks() override { return GetOgreObject()->getNumNumericTracks(); }
    bool HasNumericTrack(unsigned short handle) override { return GetOgreObject()->hasNumericTrack(handle); }
    unsigned short GetNumVertexTracks() override { return GetOgreObject()->getNumVertexTracks(); }
    bool HasVertexTrack(unsigned short handle) override { return GetOgreObject()->hasVertexTrack(handle); }
    void DestroyNodeTrack(unsigned short handle) override { GetOgreObject()->destroyNodeTrack(handle); }
    void DestroyNumericTrack(unsigned short handle) override { GetOgreObject()->destroyNumericTrack(handle); }
    void DestroyVertexTrack(unsigned short handle) override { GetOgreObject()->destroyVertexTrack(handle); }
    void DestroyAllTracks() override { GetOgreObject()->destroyAllTracks(); }
    void DestroyAllNodeTracks() override { GetOgreObject()->destroyAllNodeTracks(); }
    void DestroyAllNumericTracks() override { GetOgreObject()->destroyAllNumericTracks(); }
    void DestroyAllVertexTracks() override { GetOgreObject()->destroyAllVertexTracks(); }
    /// Poses the entity the mesh instance wraps; E_INVALID_POINTER for another object.
    void Apply(IMeshInstance* meshInstance, float timePosition, float weight, bool software, bool hardware) override;
    /// Poses the skeleton with one more weight per bone; E_INVALID_POINTER for a skeleton of another module.
    void Apply(ISkeleton* skeleton, float timePosition, float weight, const std::vector<float>* blendMask,
               float scale) override;
    /// Poses the skeleton; E_INVALID_POINTER for a skeleton of another module.
    void Apply(ISkeleton* skeleton, float timePosition, float weight, float scale) override;
    void Apply(float timePosition, float weight, float scale) override;
    /// Values other than linear and spline leave the mode as it is.
    void SetInterpolationMode(INTERPOLATION_MODE mode) override;
    INTERPOLATION_MODE GetInterpolationMode() override;
    /// Values other than linear and spherical leave the mode as it is.
    void SetRotationInterpolationMode(ROTATION_INTERPOLATION_MODE mode) override;
    ROTATION_INTERPOLATION_MODE GetRotationInterpolationMode() override;
    /// Also drops the node tracks that change nothing.
    void Optimise() override { GetOgreObject()->optimise(true); }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// What GetName hands out by reference, refreshed on each call.
    std::string name;
};

}

namespace Prismane
{

/// The animation's API object: the one the side table links to while
/// `alive` (the animation's owner) lasts, otherwise a new one for `facade`,
/// linked. Null for null. Meshes, skeletons and the facade share this step.
TorvaneApi::CAnimation* LinkedAnimation(Ogre::Animation* animation, CApiSideLinks& links,
                                        const TorvaneApi::FacadeRef& facade, const std::weak_ptr<void>& alive);

}

#endif
