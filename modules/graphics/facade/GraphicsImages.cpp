// The facade's image registry: images exist only here, owned by name; each
// links back to its API object through the side table.

#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/objects/Image.h"

#include <OGRE/OgreImage.h>

namespace TorvaneApi
{

// Both ImageAdd overloads end here. With a taken name the caller gets the API object of the image
// already registered, so two adds under one name share one object.
IImage* CGraphicsAPIInterface::RegisterImage(const std::string& name, std::unique_ptr<Ogre::Image> image)
{
    Ogre::Image* registered = images.GetInstance(name);
    if (registered == nullptr)
    {
        // Ownership passes from the unique_ptr to the registry here. `registered` keeps the raw
        // pointer, which is also the key of the side link.
        registered = image.release();
        images.AddInstance(name, registered);
    }
    // A taken name keeps its image: the new one is freed as `image` goes.
    if (Core::IBaseApiInterface* linked = GetSideLinks().Find(registered, imagesAlive))
        return dynamic_cast<IImage*>(linked);
    auto* made = new CImage(registered, name);
    GetSideLinks().SetLink(registered, made, imagesAlive);
    return made;
}

IImage* CGraphicsAPIInterface::ImageAdd(std::string name)
{
    CHeldGraphicsContext held(this);
    auto image = std::make_unique<Ogre::Image>();
    // The counter moves for named images too: if it stands at 0, adding "sky" makes the next
    // unnamed image "Image1".
    ++imageCounter;
    return RegisterImage(name, std::move(image));
}

IImage* CGraphicsAPIInterface::ImageAdd()
{
    CHeldGraphicsContext held(this);
    auto image = std::make_unique<Ogre::Image>();
    std::string name;
    // Skips numbers whose names callers took themselves. With the counter at 3 and "Image3" taken,
    // the image becomes "Image4" and the counter ends at 5.
    do
        name = "Image" + std::to_string(imageCounter++);
    while (images.GetInstance(name) != nullptr);
    return RegisterImage(name, std::move(image));
}

IImage* CGraphicsAPIInterface::ImageGet(std::string name)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "ImageGet", [&]() -> IImage* {
        Ogre::Image* image = images.GetInstance(name);
        if (image == nullptr)
            Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "Image with the supplied name cannot be found",
                                       "ImageGet", __LINE__);
        return dynamic_cast<IImage*>(GetSideLinks().Find(image, imagesAlive));
    });
}

void CGraphicsAPIInterface::ImageRemove(std::string name)
{
    Guarded(Core::E_INVALID_OPERATION, "ImageRemove", [&] {
        Ogre::Image* image = images.GetInstance(name);
        if (image == nullptr)
            return;
        // The link is keyed by the image's address, so it is dropped while the registry still
        // holds that image.
        GetSideLinks().Forget(image);
        images.RemoveInstance(name);
    });
}

void CGraphicsAPIInterface::ImageRemoveAll()
{
    Guarded(Core::E_INVALID_OPERATION, "ImageRemoveAll", [&] {
        for (Ogre::Image* image = images.GetFirstInstance(); image != nullptr; image = images.GetNextInstance())
            GetSideLinks().Forget(image);
        images.Release();
    });
}

}
