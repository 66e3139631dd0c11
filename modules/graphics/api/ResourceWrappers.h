#ifndef PRISMANE_RESOURCEWRAPPERS_H
#define PRISMANE_RESOURCEWRAPPERS_H

// The API objects of Ogre's resources. Resources carry no user bindings:
// their links live in the facade's side table (ApiSideLinks.h), which
// releases an API object once its resource is gone.

#include <TorvaneApi/Graphics.h>

#include <OGRE/OgreTexture.h>

namespace TorvaneApi
{

/// A texture resource.
class CTexture : public ITexture
{
public:
    CTexture(Ogre::Texture* texture, Core::CBase* maker) : texture(texture), maker(maker)
    {
        SetName(texture->getName());
    }

    /// The wrapped texture.
    Ogre::Texture* GetOgreObject() const { return texture; }
    /// The facade that handed the texture out.
    Core::CBase* GetMaker() const { return maker; }
    /// The side table calls this when the texture's link goes.
    void ReleaseApiObject() override { delete this; }

private:
    Ogre::Texture* texture;   ///< borrowed
    Core::CBase* maker;       ///< not owned
};

}

#endif
