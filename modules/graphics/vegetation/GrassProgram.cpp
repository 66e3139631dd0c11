/*
 * Builds a GLSL vertex shader as text for one set of grass settings and attaches it to an unlit
 * copy of a base material. The material call derives a name from the settings and looks for a
 * finished copy under it. Only when there is none does it clone the base, create the program from
 * the joined source pieces if that name is still free, and bind the parameters. The name thus
 * serves as the cache key for programs and materials alike. The conditions that pick source pieces
 * recur in the parameter binding, and the two must stay in step.
 */
#include "graphics/vegetation/GrassProgram.h"

#include "graphics/vegetation/GrassLayer.h"

#include <OGRE/OgreGpuProgramParams.h>
#include <OGRE/OgreHighLevelGpuProgram.h>
#include <OGRE/OgreHighLevelGpuProgramManager.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreTechnique.h>

#include <locale>
#include <sstream>

namespace Forests
{

namespace
{

/// A float as the standard stream writes it by default (six significant
/// digits, no trailing zeros), whatever the process locale.
Ogre::String grassNumberText(float value)
{
    std::ostringstream text;
    // A new stream takes the global locale, which might write 1.5 with a comma; the same settings
    // must give the same name wherever they are looked up.
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

// The source in pieces, in the order they are joined; which pieces join
// depends on the settings (GrassProgram::source).
const char* const kGrassHeader = "#version 120\n";
const char* const kGrassWindUniforms =
    "uniform float time;\n"
    "uniform float frequency;\n"
    "uniform vec4 direction;\n";
const char* const kGrassGrowUniform = "uniform float grassHeight;\n";
// The distance is horizontal and taken before later pieces move the vertex, so the four corners of
// a sprite fade alike.
const char* const kGrassCommonStart =
    "uniform mat4 worldViewProj;\n"
    "uniform vec3 camPos;\n"
    "uniform float fadeRange;\n"
    "uniform vec4 ambientColor;\n"
    "void main()\n"
    "{\n"
    "\tvec4 oColor;\n"
    "\toColor.rgb = ambientColor.rgb;\n"
    "\tvec4 position = gl_Vertex;\n"
    "\tfloat dist = distance(camPos.xz, position.xz);\n";
const char* const kGrassOpaque = "\toColor.a = 1.0;\n";
// Stays at 1 or above up to half of fadeRange, then falls to 0 at fadeRange: with a fadeRange of
// 80, a distance of 60 gives 2 - 1.5 = 0.5.
const char* const kGrassAlphaFade = "\toColor.a = 2.0 - (2.0 * dist / fadeRange);\n";
// Saved before the sprite piece spreads the corners, so both tips of a sprite sway in one phase.
const char* const kGrassOldX = "\tfloat oldposx = position.x;\n";
// A sprite's four corners share one position; the normal carries the
// corner's offset sideways (x) and up (y).
const char* const kGrassSprite =
    "\tvec3 dirVec = position.xyz - camPos;\n"
    "\tvec3 p = normalize(cross(vec3(0.0, 1.0, 0.0), dirVec));\n"
    "\tposition += vec4(p.x * gl_Normal.x, gl_Normal.y, p.z * gl_Normal.x, 0.0);\n";
// Only the tips (texture v = 0) sway, out of phase along x.
const char* const kGrassSway =
    "\tif (gl_MultiTexCoord0.y == 0.0) {\n"
    "\t\tfloat offset = sin(time + oldposx * frequency);\n"
    "\t\tposition += direction * offset;\n"
    "\t}\n";
// Continues the if block that ends the sway piece, so it has to follow that piece directly.
const char* const kGrassBlendAfterSway = "\telse {\n";
const char* const kGrassBlendAlone = "\tif (gl_MultiTexCoord0.y != 0.0) {\n";
// The factor is 0 at a tenth of fadeRange and 1 at 0.35 of it, as 4 * (0.35 - 0.1) = 1. The clamp
// comes first because the faded alpha exceeds 1 near the camera.
const char* const kGrassBlend =
    "\t\toColor.a = clamp(oColor.a, 0.0, 1.0) * 4.0 * ((dist / fadeRange) - 0.1);\n"
    "\t}\n";
// Sinking starts at half of fadeRange and is complete at fadeRange. This offset does not clash
// with the one in the sway piece, which is local to its if block.
const char* const kGrassGrow =
    "\tfloat offset = (2.0 * dist / fadeRange) - 1.0;\n"
    "\tposition.y -= grassHeight * clamp(offset, 0.0, 1.0);\n";
const char* const kGrassEnd =
    "\tgl_Position = worldViewProj * position;\n"
    "\tgl_FrontColor = oColor;\n"
    "\tgl_TexCoord[0] = gl_MultiTexCoord0;\n"
    "}\n";

}

bool GrassProgram::grows(const GrassProgramSettings& settings)
{
    return settings.fadeTechnique == FADETECH_GROW || settings.fadeTechnique == FADETECH_ALPHAGROW;
}

Ogre::String GrassProgram::name(const GrassProgramSettings& settings)
{
    Ogre::String text = "GrassVS_";
    if (settings.animate)
        text += "anim_";
    if (settings.blend)
        text += "blend_";
    text += std::to_string(settings.renderTechnique) + "_" + std::to_string(settings.fadeTechnique) + "_";
    // Without growing, the height reaches neither source nor parameters, so layers that differ
    // only in height can share.
    if (grows(settings))
        text += grassNumberText(settings.maxHeight) + "_";
    // The range is not in the source text, but setParameters stores a value derived from it in the
    // shared material, so it must tell names apart.
    return text + grassNumberText(settings.farViewDist) + "_vp";
}

float GrassProgram::fadeRange(float farViewDist)
{
    // A far range of 100 gives about 81.65.
    return farViewDist / 1.2247449f;
}

Ogre::String GrassProgram::source(const GrassProgramSettings& settings)
{
    Ogre::String text = kGrassHeader;
    if (settings.animate)
        text += kGrassWindUniforms;
    if (grows(settings))
        text += kGrassGrowUniform;
    text += kGrassCommonStart;
    // Only pure growing stays opaque; FADETECH_ALPHAGROW takes the alpha fade here and the sinking
    // piece below.
    text += settings.fadeTechnique == FADETECH_GROW ? kGrassOpaque : kGrassAlphaFade;
    text += kGrassOldX;
    if (settings.renderTechnique == GRASSTECH_SPRITE)
        text += kGrassSprite;
    if (settings.animate)
        text += kGrassSway;
    if (settings.blend)
    {
        text += settings.animate ? kGrassBlendAfterSway : kGrassBlendAlone;
        text += kGrassBlend;
    }
    if (grows(settings))
        text += kGrassGrow;
    return text + kGrassEnd;
}

Ogre::MaterialPtr GrassProgram::material(const Ogre::MaterialPtr& base, const GrassProgramSettings& settings)
{
    const Ogre::String programName = name(settings);
    const Ogre::String materialName = base->getName() + "_" + programName;
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    // Made once and shared: its program and parameters were set then.
    Ogre::MaterialPtr existing = materials.getByName(materialName, base->getGroup());
    if (existing)
        return existing;

    Ogre::MaterialPtr copy = base->clone(materialName);
    copy->setLightingEnabled(false);
    Ogre::HighLevelGpuProgramManager& programs = Ogre::HighLevelGpuProgramManager::getSingleton();
    // Another base material with equal settings may have made the program already. It must exist
    // before setParameters, which refers to it by name.
    if (!programs.getByName(programName, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME))
        createProgram(programName, settings);
    setParameters(copy, programName, settings);
    return copy;
}

void GrassProgram::createProgram(const Ogre::String& programName, const GrassProgramSettings& settings)
{
    Ogre::HighLevelGpuProgramPtr program = Ogre::HighLevelGpuProgramManager::getSingleton().createProgram(
        programName, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, "glsl", Ogre::GPT_VERTEX_PROGRAM);
    program->setSource(source(settings));
    program->load();
}

void GrassProgram::setParameters(const Ogre::MaterialPtr& copy, const Ogre::String& programName,
                                 const GrassProgramSettings& settings)
{
    typedef Ogre::GpuProgramParameters P;
    Ogre::Pass* pass = copy->getTechnique(0)->getPass(0);
    pass->setVertexProgram(programName, true);
    Ogre::GpuProgramParametersSharedPtr params = pass->getVertexProgramParameters();
    params->setNamedAutoConstant("worldViewProj", P::ACT_WORLDVIEWPROJ_MATRIX);
    // The shader compares this with the untransformed gl_Vertex, so the camera has to be given in
    // object space too.
    params->setNamedAutoConstant("camPos", P::ACT_CAMERA_POSITION_OBJECT_SPACE);
    params->setNamedAutoConstant("fadeRange", P::ACT_CUSTOM, 1);
    if (settings.animate)
    {
        // Set by the loader every frame.
        params->setNamedAutoConstant("time", P::ACT_CUSTOM, 1);
        params->setNamedAutoConstant("frequency", P::ACT_CUSTOM, 1);
        params->setNamedAutoConstant("direction", P::ACT_CUSTOM, 4);
    }
    // The uniform is declared only in growing sources, and OGRE by default throws when a named
    // parameter is not in the program.
    if (grows(settings))
    {
        params->setNamedAutoConstant("grassHeight", P::ACT_CUSTOM, 1);
        // A little more than the tallest blade, so it sinks out of sight.
        params->setNamedConstant("grassHeight", settings.maxHeight * 1.05f);
    }
    params->setNamedConstant("fadeRange", fadeRange(settings.farViewDist));
    params->setNamedAutoConstant("ambientColor", P::ACT_AMBIENT_LIGHT_COLOUR, 0);
}

}
