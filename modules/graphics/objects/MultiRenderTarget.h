#ifndef PRISMANE_MULTIRENDERTARGET_H
#define PRISMANE_MULTIRENDERTARGET_H

// The API object of a target that renders into several textures at once.
// The render system owns the target; the facade drops the link when it
// destroys the target.

#include "graphics/objects/TextureTargetWrapper.h"

#include <OGRE/OgreRenderTexture.h>

namespace TorvaneApi
{

class CMultiRenderTarget : public CTextureTargetWrapper<IMultiRenderTarget, Ogre::MultiRenderTarget>
{
public:
    /// The API object of `target`, handed out by the facade behind `facade`.
    CMultiRenderTarget(Ogre::MultiRenderTarget* target, const FacadeRef& theFacade);

    /// The target's property table (every multiple render target shares it).
    static const Core::CPropertyTable& ClassProperties();

    /// Binds the render texture as that colour attachment (below the renderer's
    /// attachment count, attachment 0 first); E_INVALID_POINTER for no render
    /// texture of this module, Ogre's failures E_ALREADY_EXISTS.
    void BindSurface(unsigned int attachment, IRenderTexture* target) override;
    /// Unbinds that colour attachment (below the renderer's attachment count, not
    /// attachment 0: the target is sized by it); Ogre's failures E_ALREADY_EXISTS.
    void UnbindSurface(unsigned int attachment) override;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
