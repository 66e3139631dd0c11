#include "graphics/vegetation/VertexColour.h"

#include <OGRE/OgreRenderSystem.h>
#include <OGRE/OgreRoot.h>

namespace Forests
{

Ogre::VertexElementType vertexColourType()
{
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    Ogre::RenderSystem* system = root != nullptr ? root->getRenderSystem() : nullptr;
    if (system == nullptr)
        return Ogre::VET_COLOUR_ABGR;
    // Deprecated in this Ogre, where it answers ABGR everywhere; asked all the
    // same, so a render system that still packs ARGB gets its own order.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return system->getColourVertexElementType();
#pragma GCC diagnostic pop
}

Ogre::uint32 packVertexColour(const Ogre::ColourValue& colour, Ogre::VertexElementType type)
{
    return type == Ogre::VET_COLOUR_ARGB ? colour.getAsARGB() : colour.getAsABGR();
}

}
