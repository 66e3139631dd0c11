#ifndef PRISMANE_API_IMAGE_H
#define PRISMANE_API_IMAGE_H

// The API object of an image of the facade's image registry. Ogre's images
// have no name: the object carries the name the registry keeps the image
// under.

#include <TorvaneApi/Graphics.h>

#include <OGRE/OgreImage.h>

#include <string>

namespace TorvaneApi
{

/// Borrows the image: the facade's registry owns and deletes it, and then
/// releases this object through the side table.
class CImage : public IImage
{
public:
    /// The API object of `image`, registered under `name`.
    CImage(Ogre::Image* theImage, const std::string& name);

    /// The wrapped image.
    Ogre::Image* GetOgreObject() const { return image; }

    /// The side table calls this when the image leaves the registry.
    void ReleaseApiObject() override { delete this; }

private:
    Ogre::Image* image;
};

}

#endif
