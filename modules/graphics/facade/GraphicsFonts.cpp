// The facade's font rows: Ogre's font manager (part of its overlay system)
// is the registry, each font links back to its API object through the side
// table.

#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/facade/AnyResourceGroup.h"
#include "graphics/facade/ResourceRemovalWatch.h"
#include "graphics/objects/Font.h"

#include <OGRE/Overlay/OgreFontManager.h>

namespace TorvaneApi
{

namespace
{

/// The font manager; code `code` naming the operation before the overlay
/// system exists.
Ogre::FontManager& Fonts(Core::CCoreException::ERROR_CODE code, const char* operation)
{
    return Prismane::OgreManager<Ogre::FontManager>(operation, code);
}

}

IFont* CGraphicsAPIInterface::FontGet(std::string name)
{
    const char* operation = "FontGet";
    return Guarded(Core::E_ITEM_NOT_FOUND, operation, [&]() -> IFont* {
        Ogre::FontPtr font = Fonts(Core::E_ITEM_NOT_FOUND, operation).getByName(name, Prismane::AnyGroup());
        if (!font)
            Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "Font " + name + " cannot be found", operation,
                                       __LINE__);
        CFont* wrapper = GetSideLinks().FindOrMake<CFont>(font, facadeRef);
        wrapper->AdoptFacade(facadeRef);
        return wrapper;
    });
}

void CGraphicsAPIInterface::FontRemove(IFont* font)
{
    if (font == nullptr)
        Prismane::ThrowFacadeError(Core::E_ALREADY_EXISTS, "No font given", "FontRemove", __LINE__);
    FontRemove(font->GetName());
}

void CGraphicsAPIInterface::FontRemove(std::string name)
{
    const char* operation = "FontRemove";
    Guarded(Core::E_ALREADY_EXISTS, operation, [&] {
        Ogre::FontManager& fonts = Fonts(Core::E_ALREADY_EXISTS, operation);
        // The removal watch releases the font's API object.
        if (Ogre::FontPtr font = fonts.getByName(name, Prismane::AnyGroup()))
            fonts.remove(font);
    });
}

void CGraphicsAPIInterface::FontRemoveAll()
{
    const char* operation = "FontRemoveAll";
    Guarded(Core::E_ALREADY_EXISTS, operation, [&] {
        Ogre::FontManager& fonts = Fonts(Core::E_ALREADY_EXISTS, operation);
        Prismane::ForgetResources(fonts, GetSideLinks());
        fonts.removeAll();
    });
}

}
