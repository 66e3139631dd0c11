#ifndef ET_GLSLSHADERGENERATOR_H
#define ET_GLSLSHADERGENERATOR_H

// Splatting programs as GLSL 1.20 source written at run time. Programs are
// named after their shape (level, counts, options, map format), so passes
// of equal shape share one program: a name Ogre already knows is reused.
// Texture coordinates travel in gl_TexCoord[i], so that any vertex program
// pairs with any fragment program of the same level, as coordinate slots
// pair up.

#include "graphics/terrain/ShaderGenerator.h"

namespace ET
{

class GlslShaderGenerator : public ShaderGenerator
{
public:
    /// "ET/Programs/Vertex/" + level part + "S" maps "T" textures ["P"]["M"].
    std::string createVertexProgram(unsigned int maps, unsigned int textures, bool secondUV, bool morphing,
                                    unsigned int level) override;
    /// "ET/Programs/Fragment/" + level part + format name + "_S" maps "T" textures "C" first channel.
    std::string createFragmentProgram(Ogre::PixelFormat format, unsigned int maps, unsigned int textures,
                                      unsigned int firstChannel, unsigned int level) override;

    /// The name part of a shader level: "SM11_", "SM14_" or "SM20_".
    static std::string levelPart(unsigned int level);
    /// The vertex source of that shape.
    static std::string vertexSource(unsigned int maps, unsigned int textures, bool secondUV, bool morphing,
                                    unsigned int level);
    /// The fragment source of that shape.
    static std::string fragmentSource(Ogre::PixelFormat format, unsigned int maps, unsigned int textures,
                                      unsigned int firstChannel, unsigned int level);
};

}

#endif
