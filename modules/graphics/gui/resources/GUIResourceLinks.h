#ifndef PRISMANE_GUIRESOURCELINKS_H
#define PRISMANE_GUIRESOURCELINKS_H

// How CEGUI's fonts, images and textures get, and find again, their API
// wrappers (the find rule: the linked wrapper, else a new one linked from
// then on), and the CEGUI object a wrapper stands for. CEGUI 0.8 keeps no
// link back to a wrapper: the links live in side tables.

namespace CEGUI
{
class Font;
class Image;
class Texture;
}

namespace TorvaneApi
{

class IGUIFont;
class IGUIImage;
class IGUITexture;

/// The font's wrapper (find rule); null for null.
IGUIFont* FindFontWrapper(const CEGUI::Font* font);
/// The image's wrapper (find rule); null for null.
IGUIImage* FindImageWrapper(const CEGUI::Image* image);
/// The texture's wrapper (find rule); null for null.
IGUITexture* FindTextureWrapper(CEGUI::Texture* texture);

/// The CEGUI font a font wrapper stands for; null for null.
CEGUI::Font* CeguiFontOf(IGUIFont* font);
/// The CEGUI image an image wrapper stands for; null for null.
const CEGUI::Image* CeguiImageOf(IGUIImage* image);
/// The CEGUI texture a texture wrapper stands for; null for null.
CEGUI::Texture* CeguiTextureOf(IGUITexture* texture);

}

#endif
