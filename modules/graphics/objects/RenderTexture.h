#ifndef PRISMANE_RENDERTEXTURE_H
#define PRISMANE_RENDERTEXTURE_H

// The API object of a render texture: the render target of a texture made
// for rendering into. The texture owns its target, so the facade keys the
// target's link with the texture's weak reference: the link goes with it.

#include "graphics/objects/TextureTargetWrapper.h"

#include <OGRE/OgreRenderTexture.h>

#include <string>

namespace TorvaneApi
{

class CRenderTexture : public CTextureTargetWrapper<IRenderTexture, Ogre::RenderTexture>
{
public:
    /// The API object of `target`, handed out by the facade behind `facade`,
    /// named as its texture: Ogre names the target after the surface, while
    /// callers find and remove render textures by the texture's name.
    CRenderTexture(Ogre::RenderTexture* target, const FacadeRef& theFacade, const std::string& textureName);

    /// The render texture's property table (every render texture shares it).
    static const Core::CPropertyTable& ClassProperties();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
