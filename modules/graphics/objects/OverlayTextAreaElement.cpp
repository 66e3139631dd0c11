/*
 * Supplies the text area's property table, its cloning through the facade, and its font access by
 * name.
 */
#include "graphics/objects/OverlayTextAreaElement.h"

#include "graphics/objects/SceneObjects.h"

#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/Overlay/OgreFont.h>

namespace TorvaneApi
{

const Core::CPropertyTable& COverlayTextAreaElement::ClassProperties()
{
    // Built on the first call only; the reference returned stays valid until the program ends.
    static const Core::CPropertyTable table =
        BuildOverlayElementTable("TorvaneApi::COverlayTextAreaElement", OEK_TEXT_AREA);
    return table;
}

Core::CBase* COverlayTextAreaElement::Clone(const std::string& name, Core::CBase*)
{
    IGraphicsInterface* graphics = GetFacade();
    if (graphics == nullptr)
        return nullptr;
    IOverlayTextAreaElement* copy = graphics->CreateOverlayTextAreaElement(name, false);
    Prismane::CopyCloneValues(*this, *copy);
    return copy;
}

void COverlayTextAreaElement::SetFontName(std::string name)
{
    GetOgreObject()->setFontName(name, Ogre::RGN_AUTODETECT);
}

std::string COverlayTextAreaElement::GetFontName()
{
    // Without a font the pointer is empty, so it is tested before getName.
    const Ogre::FontPtr& font = GetOgreObject()->getFont();
    return font ? font->getName() : std::string();
}

}
