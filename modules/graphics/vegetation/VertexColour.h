#ifndef FORESTS_VERTEXCOLOUR_H
#define FORESTS_VERTEXCOLOUR_H

// The render system's packed vertex colour: the format billboard vertices
// and colour maps store, so a colour read from a map goes straight into a
// vertex.

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreHardwareVertexBuffer.h>

namespace Forests
{

/// The colour vertex element type of Ogre's current render system (ABGR when
/// there is none yet).
Ogre::VertexElementType vertexColourType();

/// The colour packed in the vertex colour type `type`.
Ogre::uint32 packVertexColour(const Ogre::ColourValue& colour, Ogre::VertexElementType type);

}

#endif
