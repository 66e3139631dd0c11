#include "graphics/gui/resources/GUIResourceLinks.h"

#include "graphics/gui/resources/GUIResources.h"

#include "graphics/gui/GuiText.h"
#include "graphics/gui/GuiWrapperKeeper.h"

#include <CEGUI/Font.h>
#include <CEGUI/FontManager.h>
#include <CEGUI/Image.h>
#include <CEGUI/InputEvent.h>
#include <CEGUI/Scheme.h>
#include <CEGUI/SchemeManager.h>
#include <CEGUI/Texture.h>

#include <memory>
#include <unordered_map>

namespace TorvaneApi
{

using Prismane::GuiText::FromCegui;
using Prismane::GuiWrappers::Keep;

namespace
{

/// Links from CEGUI objects to their wrappers, by a key that outlives the
/// object where CEGUI reports a destruction only by name. A link counts only
/// for the object it was written for, so an object at a reused address, or
/// a new object under an old name, never answers with another's wrapper.
template <class Key, class Object, class Wrapper>
class CLinkTable
{
public:
    /// The wrapper linked to `object` under `key`; null when there is none.
    Wrapper* Linked(const Key& key, const Object* object) const
    {
        const auto link = links.find(key);
        return link != links.end() && link->second.object == object ? link->second.wrapper : nullptr;
    }
    /// Links `object` to `wrapper` under `key`, in place of any earlier link.
    Wrapper* Link(const Key& key, const Object* object, Wrapper* wrapper)
    {
        links[key] = CLink{object, wrapper};
        return wrapper;
    }
    /// The find rule: the linked wrapper, else `make()` linked from now on.
    template <class Make>
    Wrapper* Find(const Key& key, const Object* object, Make make)
    {
        Wrapper* linked = Linked(key, object);
        return linked != nullptr ? linked : Link(key, object, make());
    }
    /// Drops the link under `key`.
    void Forget(const Key& key) { links.erase(key); }
    /// Drops every link.
    void ForgetAll() { links.clear(); }
    /// Calls `each` with every linked wrapper.
    template <class Each>
    void ForEachWrapper(Each each) const
    {
        for (const auto& link : links)
            each(link.second.wrapper);
    }
    /// Drops the links whose key passes `test`.
    template <class Test>
    void ForgetIf(Test test)
    {
        for (auto link = links.begin(); link != links.end();)
            link = test(link->first) ? links.erase(link) : std::next(link);
    }

private:
    struct CLink
    {
        const Object* object;
        Wrapper* wrapper;
    };
    std::unordered_map<Key, CLink> links;
};

// Textures by address: they are destroyed only through the facade, which
// drops their links.
CLinkTable<const CEGUI::Texture*, CEGUI::Texture, CGUITexture> textureLinks;
// Images by name: the image manager reports no destruction; the facade and
// the image set wrappers drop the links of the images they destroy, and a
// link left over from an image destroyed elsewhere fails the address check.
CLinkTable<std::string, CEGUI::Image, CGUIImage> imageLinks;
// Fonts and schemes by name: their managers report destruction by name.
CLinkTable<std::string, CEGUI::Font, CGUIFont> fontLinks;
CLinkTable<std::string, CEGUI::Scheme, CGUIScheme> schemeLinks;
// Image sets are only names.
CLinkTable<std::string, void, CGUIImageSet> imageSetLinks;

/// Keeps a name-keyed table purged by a CEGUI resource manager's destruction
/// event; subscribes again when CEGUI was restarted (the old manager's end
/// cut the connection).
template <class Table>
void WatchDestruction(CEGUI::EventSet& manager, CEGUI::Event::Connection& connection, Table& table)
{
    if (connection.isValid() && connection->connected())
        return;
    connection = manager.subscribeEvent(CEGUI::ResourceEventSet::EventResourceDestroyed,
                                        [&table](const CEGUI::EventArgs& args) {
                                            table.Forget(
                                                FromCegui(static_cast<const CEGUI::ResourceEventArgs&>(args)
                                                              .resourceName));
                                            return true;
                                        });
}

void WatchFonts()
{
    static CEGUI::Event::Connection connection;
    WatchDestruction(CEGUI::FontManager::getSingleton(), connection, fontLinks);
}

void WatchSchemes()
{
    static CEGUI::Event::Connection connection;
    WatchDestruction(CEGUI::SchemeManager::getSingleton(), connection, schemeLinks);
}

}

IGUIFont* FindFontWrapper(const CEGUI::Font* font)
{
    if (font == nullptr)
        return nullptr;
    WatchFonts();
    return fontLinks.Find(FromCegui(font->getName()), font,
                          [font] { return Keep(std::make_unique<CGUIFont>(const_cast<CEGUI::Font&>(*font))); });
}

IGUIImage* FindImageWrapper(const CEGUI::Image* image)
{
    if (image == nullptr)
        return nullptr;
    return imageLinks.Find(FromCegui(image->getName()), image,
                           [image] { return Keep(std::make_unique<CGUIImage>(*image)); });
}

IGUITexture* FindTextureWrapper(CEGUI::Texture* texture)
{
    if (texture == nullptr)
        return nullptr;
    return textureLinks.Find(texture, texture, [texture] { return Keep(std::make_unique<CGUITexture>(*texture)); });
}

IGUIScheme* FindSchemeWrapper(CEGUI::Scheme* scheme)
{
    if (scheme == nullptr)
        return nullptr;
    WatchSchemes();
    return schemeLinks.Find(FromCegui(scheme->getName()), scheme,
                            [scheme] { return Keep(std::make_unique<CGUIScheme>(*scheme)); });
}

IGUIImageSet* FindImageSetWrapper(const std::string& name)
{
    return imageSetLinks.Find(name, nullptr, [&name] { return Keep(std::make_unique<CGUIImageSet>(name)); });
}

IGUIFont* NewFontWrapper(CEGUI::Font& font)
{
    WatchFonts();
    return fontLinks.Link(FromCegui(font.getName()), &font, Keep(std::make_unique<CGUIFont>(font)));
}

IGUITexture* NewTextureWrapper(CEGUI::Texture& texture)
{
    return textureLinks.Link(&texture, &texture, Keep(std::make_unique<CGUITexture>(texture)));
}

IGUIScheme* NewSchemeWrapper(CEGUI::Scheme& scheme)
{
    WatchSchemes();
    return schemeLinks.Link(FromCegui(scheme.getName()), &scheme, Keep(std::make_unique<CGUIScheme>(scheme)));
}

IGUIImageSet* NewImageSetWrapper(const std::string& name)
{
    return imageSetLinks.Link(name, nullptr, Keep(std::make_unique<CGUIImageSet>(name)));
}

void ForgetTextureWrapper(const CEGUI::Texture* texture)
{
    if (CGUITexture* wrapper = textureLinks.Linked(texture, texture))
        wrapper->Detach();
    textureLinks.Forget(texture);
}

void ForgetAllTextureWrappers()
{
    textureLinks.ForEachWrapper([](CGUITexture* wrapper) { wrapper->Detach(); });
    textureLinks.ForgetAll();
}

void ForgetImageSetWrapper(const std::string& name) { imageSetLinks.Forget(name); }

void ForgetAllImageSetWrappers() { imageSetLinks.ForgetAll(); }

void ForgetImageWrapper(const std::string& imageName) { imageLinks.Forget(imageName); }

void ForgetImageWrappers(const std::string& setName)
{
    const std::string prefix = setName + "/";
    imageLinks.ForgetIf([&prefix](const std::string& name) { return name.compare(0, prefix.size(), prefix) == 0; });
}

void ForgetAllImageWrappers() { imageLinks.ForgetAll(); }

CEGUI::Font* CeguiFontOf(IGUIFont* font)
{
    const auto* wrapper = dynamic_cast<CGUIFont*>(font);
    return wrapper != nullptr ? &wrapper->Font() : nullptr;
}

const CEGUI::Image* CeguiImageOf(IGUIImage* image)
{
    const auto* wrapper = dynamic_cast<CGUIImage*>(image);
    return wrapper != nullptr ? &wrapper->Image() : nullptr;
}

CEGUI::Texture* CeguiTextureOf(IGUITexture* texture)
{
    const auto* wrapper = dynamic_cast<CGUITexture*>(texture);
    return wrapper != nullptr ? wrapper->Texture() : nullptr;
}

std::string ImageSetNameOf(IGUIImageSet* imageSet) { return imageSet != nullptr ? imageSet->GetName() : std::string(); }

}
