/*
 * Writes GLSL 1.20 splatting source as text and registers it with Ogre as vertex and fragment
 * programs. The two create methods compose a name from their arguments, build the source and pass
 * both to makeProgram, which answers a program only when it is new, so default parameters are set
 * once per name. The vertex and fragment sources meet in the gl_TexCoord slots: coverage maps come
 * first, textures after them, and both sides ask sharesCoordinates how many slots there are. A
 * change to that layout has to be made in both.
 */
#include "graphics/terrain/GlslShaderGenerator.h"

#include <OGRE/OgreGpuProgramParams.h>
#include <OGRE/OgreHighLevelGpuProgram.h>
#include <OGRE/OgreHighLevelGpuProgramManager.h>

#include <iostream>
#include <sstream>

namespace ET
{

namespace
{

/// The patches fill this custom constant of their renderables with their morph factor.
const std::size_t kMorphFactorIndex = 77;

/// Level 2 hands one coordinate pair to all maps and one to all textures;
/// the lower levels one per sampled texture, as their hardware interpolates
/// no coordinates of its own.
bool sharesCoordinates(unsigned int level) { return level >= 2; }

/// The letters r, g, b, a of the components the format stores.
std::string swizzleOf(Ogre::PixelFormat format)
{
    // getBitDepths fills the array in the order red, green, blue, alpha, with 0 for a component
    // the format lacks. Eight bits each of red, green and blue and no alpha therefore give "rgb".
    int depths[4];
    Ogre::PixelUtil::getBitDepths(format, depths);
    std::string swizzle;
    for (int component = 0; component < 4; ++component)
        if (depths[component] != 0)
            swizzle += "rgba"[component];
    return swizzle;
}

/// The GLSL type holding `components` values.
std::string coverageType(std::size_t components)
{
    // GLSL has no vec1, so a single component has to be a plain float.
    return components > 1 ? "vec" + std::to_string(components) : "float";
}

/// Makes the program unless Ogre knows the name; prints new source. Answers
/// the program, null when it was already there.
Ogre::HighLevelGpuProgramPtr makeProgram(const std::string& name, Ogre::GpuProgramType type, const char* kind,
                                         const std::string& source)
{
    Ogre::HighLevelGpuProgramManager& programs = Ogre::HighLevelGpuProgramManager::getSingleton();
    // A known name wins and the new source is dropped, so whatever changes the source must also
    // change the name. Creating a second resource of the same name would throw.
    if (programs.resourceExists(name, "General"))
        return Ogre::HighLevelGpuProgramPtr();
    Ogre::HighLevelGpuProgramPtr program = programs.createProgram(name, "General", "glsl", type);
    program->setSource(source);
    std::cout << "Generated " << kind << " shader " << name << ":\n" << source << "\n";
    program->load();
    // A GLSL compiler may remove uniforms that do not affect the result. Setting one of those by
    // name would then throw, so this has to be in place before the callers set their named
    // constants.
    program->getDefaultParameters()->setIgnoreMissingParams(true);
    return program;
}

}

std::string GlslShaderGenerator::levelPart(unsigned int level)
{
    // Levels above 2 share the part of level 2. That is sound because the sources differ only by
    // sharesCoordinates, which also treats them alike.
    return level >= 2 ? "SM20_" : level == 1 ? "SM14_" : "SM11_";
}

std::string GlslShaderGenerator::createVertexProgram(unsigned int maps, unsigned int textures, bool secondUV,
                                                     bool morphing, unsigned int level)
{
    std::ostringstream name;
    // One map and three textures with second coordinates and morphing at level 2 give
    // "ET/Programs/Vertex/SM20_S1T3PM".
    name << "ET/Programs/" << "Vertex/" << levelPart(level) << "S" << maps << "T" << textures
         << (secondUV ? "P" : "") << (morphing ? "M" : "");
    const Ogre::HighLevelGpuProgramPtr program = makeProgram(
        name.str(), Ogre::GPT_VERTEX_PROGRAM, "vertex", vertexSource(maps, textures, secondUV, morphing, level));
    if (program)
    {
        const Ogre::GpuProgramParametersSharedPtr defaults = program->getDefaultParameters();
        defaults->setNamedAutoConstant("worldViewProj", Ogre::GpuProgramParameters::ACT_WORLDVIEWPROJ_MATRIX);
        // The morphFactor uniform is declared only in morphing sources. Ogre fills it for each
        // renderable from that renderable's custom parameter.
        if (morphing)
            defaults->setNamedAutoConstant("morphFactor", Ogre::GpuProgramParameters::ACT_CUSTOM, kMorphFactorIndex);
    }
    return name.str();
}

std::string GlslShaderGenerator::createFragmentProgram(Ogre::PixelFormat format, unsigned int maps,
                                                       unsigned int textures, unsigned int firstChannel,
                                                       unsigned int level)
{
    // One PF_A8R8G8B8 map and four textures from channel 0 at level 2 give
    // "ET/Programs/Fragment/SM20_PF_A8R8G8B8_S1T4C0". The format belongs in the name because it
    // decides the swizzle and the components per map.
    std::ostringstream name;
    name << "ET/Programs/" << "Fragment/" << levelPart(level) << Ogre::PixelUtil::getFormatName(format) << "_"
         << "S" << maps << "T" << textures << "C" << firstChannel;
    const Ogre::HighLevelGpuProgramPtr program =
        makeProgram(name.str(), Ogre::GPT_FRAGMENT_PROGRAM, "fragment",
                    fragmentSource(format, maps, textures, firstChannel, level));
    if (program)
    {
        // GLSL samplers name no unit of their own: bind them in the order
        // the pass creates its texture units, maps first.
        const Ogre::GpuProgramParametersSharedPtr defaults = program->getDefaultParameters();
        // With two maps and five textures, map0 and map1 read units 0 and 1, and tex0 to tex4 read
        // units 2 to 6. Samplers are set as integers, hence the casts.
        for (unsigned int i = 0; i < maps; ++i)
            defaults->setNamedConstant("map" + std::to_string(i), static_cast<int>(i));
        for (unsigned int k = 0; k < textures; ++k)
            defaults->setNamedConstant("tex" + std::to_string(k), static_cast<int>(maps + k));
    }
    return name.str();
}

std::string GlslShaderGenerator::vertexSource(unsigned int maps, unsigned int textures, bool secondUV,
                                              bool morphing, unsigned int level)
{
    // From level 2 on, slot 0 serves the maps and slot 1 the textures. Below that, two maps and
    // three textures take slots 0 to 1 and 2 to 4.
    const unsigned int mapCoords = sharesCoordinates(level) ? 1 : maps;
    const unsigned int textureCoords = sharesCoordinates(level) ? 1 : textures;
    std::ostringstream out;
    out << "#version 120\n";
    if (morphing)
        out << "attribute vec4 blendWeights;\n";
    out << "uniform float splatRepeatX;\n" << "uniform float splatRepeatZ;\n";
    if (morphing)
        out << "uniform float morphFactor;\n";
    out << "uniform mat4 worldViewProj;\n" << "void main()\n" << "{\n" << "  vec4 iPos = gl_Vertex;\n"
        << "  vec2 iUV0 = gl_MultiTexCoord0.xy;\n";
    if (secondUV)
        out << "  vec2 iUV1 = gl_MultiTexCoord1.xy;\n";
    // blendWeights.x holds the vertex's height offset at full morph, and a factor of 0 leaves the
    // vertex where it is. The shift must come before gl_Position is computed from iPos.
    if (morphing)
        out << "  iPos.y += (blendWeights.x * morphFactor);\n";
    out << "  gl_Position = worldViewProj * iPos;\n";
    for (unsigned int i = 0; i < mapCoords; ++i)
        out << "  gl_TexCoord[" << i << "] = vec4(" << (secondUV ? "iUV1" : "iUV0") << ", 0.0, 1.0);\n";
    // The repeat is applied only after the map coordinates are written. Moved above that loop, it
    // would tile the coverage maps along with the textures whenever there is no second coordinate
    // set.
    out << "  iUV0.x *= splatRepeatX;\n" << "  iUV0.y *= splatRepeatZ;\n";
    for (unsigned int i = mapCoords; i < mapCoords + textureCoords; ++i)
        out << "  gl_TexCoord[" << i << "] = vec4(iUV0, 0.0, 1.0);\n";
    out << "}\n";
    return out.str();
}

std::string GlslShaderGenerator::fragmentSource(Ogre::PixelFormat format, unsigned int maps, unsigned int textures,
                                                unsigned int firstChannel, unsigned int level)
{
    const std::string swizzle = swizzleOf(format);
    const std::size_t components = swizzle.size();
    const unsigned int coordinates = sharesCoordinates(level) ? 2 : maps + textures;
    std::ostringstream out;
    out << "#version 120\n";
    for (unsigned int i = 0; i < maps; ++i)
        out << "uniform sampler2D map" << i << ";\n";
    for (unsigned int i = 0; i < textures; ++i)
        out << "uniform sampler2D tex" << i << ";\n";
    out << "void main()\n" << "{\n";
    for (unsigned int i = 0; i < coordinates; ++i)
        out << "  vec2 uv" << i << " = gl_TexCoord[" << i << "].xy;\n";
    // The swizzle packs the stored components to the front of covN, so the weights below can be
    // picked by position, whatever letters the format uses.
    for (unsigned int i = 0; i < maps; ++i)
        out << "  " << coverageType(components) << " cov" << i << " = texture2D(map" << i << ", "
            << (sharesCoordinates(level) ? "uv0" : "uv" + std::to_string(i)) << ")." << swizzle << ";\n";
    // Textures take the map components in turn. With three components, first channel 1 and four
    // textures, the weights are cov0.y, cov0.z, cov1.x and cov1.y, so two maps are needed. The
    // wrap tests for equality, so firstChannel must be below the component count.
    unsigned int channel = firstChannel;
    unsigned int map = 0;
    for (unsigned int k = 0; k < textures; ++k, ++channel)
    {
        if (channel == components)
        {
            channel = 0;
            ++map;
        }
        // The first texture opens the assignment and later ones add to it; the semicolon follows
        // after the loop. The weighted sum is not normalised, so the brightness depends on what
        // the weights add up to.
        out << (k == 0 ? "  gl_FragColor = " : "        + ") << "texture2D(tex" << k << ", uv"
            << (sharesCoordinates(level) ? 1 : maps + k) << ") * cov" << map;
        // GLSL 1.20 has no swizzle of a scalar: a one-component map is its own weight.
        if (components > 1)
            out << "." << "xyzw"[channel];
        out << "\n";
    }
    out << "  ;\n" << "}\n";
    return out.str();
}

}
