#ifndef ET_SHADERGENERATOR_H
#define ET_SHADERGENERATOR_H

// Writes the GPU programs of a splatting pass: a vertex program that hands
// the coverage and ground texture coordinates on, and a fragment program
// that adds the ground textures weighted by their coverage. Each answers
// the name of its program, which already exists in Ogre's high-level
// program manager afterwards.

#include <OGRE/OgrePixelFormat.h>

#include <string>

namespace ET
{

class ShaderGenerator
{
public:
    /// The vertex program for `maps` coverage maps and `textures` ground
    /// textures at shader level 0, 1 or 2; coverage sampled with the second
    /// texture coordinates when secondUV, the detail morph applied when morphing.
    virtual std::string createVertexProgram(unsigned int maps, unsigned int textures, bool secondUV, bool morphing,
                                            unsigned int level) = 0;
    /// The fragment program for `maps` maps of `format` and `textures`
    /// textures, the first texture weighted by channel firstChannel of map 0.
    virtual std::string createFragmentProgram(Ogre::PixelFormat format, unsigned int maps, unsigned int textures,
                                              unsigned int firstChannel, unsigned int level) = 0;
    /// Owned through the concrete generator; the programs stay with Ogre.
    virtual ~ShaderGenerator() = default;
};

}

#endif
