#ifndef PRISMANE_GUIRESOURCELINKS_H
#define PRISMANE_GUIRESOURCELINKS_H

// How CEGUI's fonts, images, textures, schemes and image sets get, and find
// again, their API wrappers, and the CEGUI object a wrapper stands for.
//
// Two rules hand out wrappers: the find rule gives the linked wrapper, else a
// new one linked from then on; the new rule always makes a new wrapper and
// links it in place of any earlier one (which is neither changed nor freed).
// CEGUI 0.8 keeps no link back to a wrapper: the links live in side tables,
// purged when CEGUI destroys the object, so an object at a reused address
// never answers with a stale wrapper.

#include <string>

namespace CEGUI
{
class Font;
class Image;
class Scheme;
class Texture;
}

namespace TorvaneApi
{

class IGUIFont;
class IGUIImage;
class IGUIImageSet;
class IGUIScheme;
class IGUITexture;

/// The font's wrapper (find rule); null for null.
IGUIFont* FindFontWrapper(const CEGUI::Font* font);
/// The image's wrapper (find rule); null for null.
IGUIImage* FindImageWrapper(const CEGUI::Image* image);
/// The texture's wrapper (find rule); null for null.
IGUITexture* FindTextureWrapper(CEGUI::Texture* texture);
/// The scheme's wrapper (find rule); null for null.
IGUIScheme* FindSchemeWrapper(CEGUI::Scheme* scheme);
/// The wrapper of the image set of that name (find rule).
IGUIImageSet* FindImageSetWrapper(const std::string& name);

/// A new wrapper of the font, linked from now on (new rule).
IGUIFont* NewFontWrapper(CEGUI::Font& font);
/// A new wrapper of the texture, linked from now on (new rule).
IGUITexture* NewTextureWrapper(CEGUI::Texture& texture);
/// A new wrapper of the scheme, linked from now on (new rule).
IGUIScheme* NewSchemeWrapper(CEGUI::Scheme& scheme);
/// A new wrapper of the image set of that name, linked from now on (new rule).
IGUIImageSet* NewImageSetWrapper(const std::string& name);

/// Drops the texture's link and detaches its wrapper, which stays (it
/// refuses from now on). Called before CEGUI destroys the texture, which
/// tells nobody.
void ForgetTextureWrapper(const CEGUI::Texture* texture);
/// Drops every texture link and detaches the wrappers (before the renderer
/// destroys every texture).
void ForgetAllTextureWrappers();
/// Drops the link of the image set of that name.
void ForgetImageSetWrapper(const std::string& name);
/// Drops every image set link.
void ForgetAllImageSetWrappers();

/// Drops the link of the image of that full name ("set/image").
void ForgetImageWrapper(const std::string& imageName);
/// Drops the links of the images of that image set.
void ForgetImageWrappers(const std::string& setName);
/// Drops every image link.
void ForgetAllImageWrappers();

/// The CEGUI font a font wrapper stands for; null for null.
CEGUI::Font* CeguiFontOf(IGUIFont* font);
/// The CEGUI image an image wrapper stands for; null for null.
const CEGUI::Image* CeguiImageOf(IGUIImage* image);
/// The CEGUI texture a texture wrapper stands for; null for null.
CEGUI::Texture* CeguiTextureOf(IGUITexture* texture);
/// The name of the image set a wrapper stands for; empty for null.
std::string ImageSetNameOf(IGUIImageSet* imageSet);

}

#endif
