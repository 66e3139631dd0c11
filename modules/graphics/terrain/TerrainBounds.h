#ifndef ET_TERRAINBOUNDS_H
#define ET_TERRAINBOUNDS_H

// The bounds of a terrain the kit builds, whatever asks for it (a scene's
// terrains file, a script, an editor): past them one terrain takes more
// than a frame can carry.

namespace ET
{
namespace Bounds
{

/// The most vertices along one side of a terrain: 2,049 (2,048 cells), the
/// largest page Ogre's own terrain component is built with. Its 4.2 million
/// vertices make 4,096 tiles of 33, a 16 MiB height field and light and
/// splatting maps of that size; 4,097 a side is four times all of it.
constexpr long long kMaxTerrainVerticesPerSide = 2049;

}
}

#endif
