#include "GUIResourceLinks.h"

#include <TorvaneApi/GraphicsTypes.h>

namespace TorvaneApi
{

IGUIFont* FindFontWrapper(const CEGUI::Font*) { NotYetImplemented("TorvaneApi::FindFontWrapper"); }

IGUIImage* FindImageWrapper(const CEGUI::Image*) { NotYetImplemented("TorvaneApi::FindImageWrapper"); }

IGUITexture* FindTextureWrapper(CEGUI::Texture*) { NotYetImplemented("TorvaneApi::FindTextureWrapper"); }

CEGUI::Font* CeguiFontOf(IGUIFont*) { NotYetImplemented("TorvaneApi::CeguiFontOf"); }

const CEGUI::Image* CeguiImageOf(IGUIImage*) { NotYetImplemented("TorvaneApi::CeguiImageOf"); }

CEGUI::Texture* CeguiTextureOf(IGUITexture*) { NotYetImplemented("TorvaneApi::CeguiTextureOf"); }

}
