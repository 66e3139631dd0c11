/*
 * Registers the two GLSL programs of the terrain's base pass with Ogre and binds their default
 * parameters. EnsureTerrainColourPrograms asks MakeProgram for each one and sets parameters only
 * on a program it has just made. Later calls find both names taken and change nothing.
 */
#include "graphics/scene/TerrainColourPrograms.h"

#include <OGRE/OgreGpuProgramParams.h>
#include <OGRE/OgreHighLevelGpuProgram.h>
#include <OGRE/OgreHighLevelGpuProgramManager.h>

namespace Prismane
{

// The header's extern declarations give these constants external linkage; without that include
// they would be local to this unit.
const char* const kTerrainMorphProgram = "ET/Programs/VSLodMorph2";
const char* const kTerrainColourProgram = "ET/Programs/PSColour";

namespace
{

/// The custom parameter the terrain patches set to their morph factor.
const std::size_t kMorphFactorIndex = 77;

// The morph moves a vertex only in height: blendWeights.x of 4 with morphFactor 0.5 raises it by
// 2.
const char* const kMorphSource = "#version 120\n"
                                 "attribute vec4 blendWeights;\n"
                                 "uniform float morphFactor;\n"
                                 "uniform mat4 worldViewProj;\n"
                                 "void main()\n"
                                 "{\n"
                                 "  vec4 iPos = gl_Vertex;\n"
                                 "  iPos.y += blendWeights.x * morphFactor;\n"
                                 "  gl_Position = worldViewProj * iPos;\n"
                                 "  gl_TexCoord[0] = vec4(gl_MultiTexCoord0.xy, 0.0, 1.0);\n"
                                 "}\n";

const char* const kColourSource = "#version 120\n"
                                  "uniform sampler2D colourMap;\n"
                                  "uniform sampler2D lightMap;\n"
                                  "void main()\n"
                                  "{\n"
                                  "  vec2 uv = gl_TexCoord[0].xy;\n"
                                  "  gl_FragColor = texture2D(colourMap, uv) * texture2D(lightMap, uv);\n"
                                  "}\n";

/// The program `name` made from the source, null when Ogre knows it already.
Ogre::HighLevelGpuProgramPtr MakeProgram(const char* name, Ogre::GpuProgramType type, const char* source)
{
    Ogre::HighLevelGpuProgramManager& programs = Ogre::HighLevelGpuProgramManager::getSingleton();
    // A null result makes the caller skip its parameter setup, so a definition from the media
    // keeps its own defaults.
    if (programs.resourceExists(name, Ogre::RGN_DEFAULT))
        return Ogre::HighLevelGpuProgramPtr();
    Ogre::HighLevelGpuProgramPtr program = programs.createProgram(name, Ogre::RGN_DEFAULT, "glsl", type);
    program->setSource(source);
    program->load();
    // A uniform the GLSL compiler dropped is then ignored when set by name, instead of throwing.
    program->getDefaultParameters()->setIgnoreMissingParams(true);
    return program;
}

}

void EnsureTerrainColourPrograms()
{
    if (const Ogre::HighLevelGpuProgramPtr vertex =
            MakeProgram(kTerrainMorphProgram, Ogre::GPT_VERTEX_PROGRAM, kMorphSource))
    {
        const Ogre::GpuProgramParametersSharedPtr defaults = vertex->getDefaultParameters();
        defaults->setNamedAutoConstant("worldViewProj", Ogre::GpuProgramParameters::ACT_WORLDVIEWPROJ_MATRIX);
        // ACT_CUSTOM reads the value from the renderable being drawn, so patches sharing the
        // program can each have their own morph factor.
        defaults->setNamedAutoConstant("morphFactor", Ogre::GpuProgramParameters::ACT_CUSTOM, kMorphFactorIndex);
    }
    if (const Ogre::HighLevelGpuProgramPtr fragment =
            MakeProgram(kTerrainColourProgram, Ogre::GPT_FRAGMENT_PROGRAM, kColourSource))
    {
        // GLSL samplers name no unit: the pass's units are the colour map, then the light map.
        const Ogre::GpuProgramParametersSharedPtr defaults = fragment->getDefaultParameters();
        // These numbers follow the order in which the pass creates its texture units; swapping the
        // units means swapping them here.
        defaults->setNamedConstant("colourMap", 0);
        defaults->setNamedConstant("lightMap", 1);
    }
}

}
