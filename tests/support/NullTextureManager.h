#ifndef TESTSUPPORT_NULLTEXTUREMANAGER_H
#define TESTSUPPORT_NULLTEXTUREMANAGER_H

// The texture manager a render system would make, for headless tests: its
// textures have no pixels, which is enough for the manager's bookkeeping and
// for the rows that read a texture's settings.

#include <OGRE/OgreTexture.h>
#include <OGRE/OgreTextureManager.h>

namespace TestSupport
{

/// A texture without pixels.
class CNullTexture : public Ogre::Texture
{
public:
    CNullTexture(Ogre::ResourceManager* creator, const Ogre::String& name, Ogre::ResourceHandle handle,
                 const Ogre::String& group, bool isManual, Ogre::ManualResourceLoader* loader)
        : Ogre::Texture(creator, name, handle, group, isManual, loader)
    {
    }
    /// The base class cannot reach this class's freeing once it is destroyed.
    ~CNullTexture() override { unload(); }

protected:
    void createInternalResourcesImpl() override {}
    void freeInternalResourcesImpl() override {}
};

/// Makes null textures, in every format asked for.
class CNullTextureManager : public Ogre::TextureManager
{
public:
    Ogre::PixelFormat getNativeFormat(Ogre::TextureType, Ogre::PixelFormat format, int) override { return format; }

protected:
    Ogre::Resource* createImpl(const Ogre::String& name, Ogre::ResourceHandle handle, const Ogre::String& group,
                               bool isManual, Ogre::ManualResourceLoader* loader,
                               const Ogre::NameValuePairList*) override
    {
        return new CNullTexture(this, name, handle, group, isManual, loader);
    }
};

}

#endif
