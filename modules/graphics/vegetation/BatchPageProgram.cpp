#include "graphics/vegetation/BatchPageProgram.h"

#include <OGRE/OgreGpuProgram.h>
#include <OGRE/OgreHardwareVertexBuffer.h>
#include <OGRE/OgreHighLevelGpuProgram.h>
#include <OGRE/OgreHighLevelGpuProgramManager.h>
#include <OGRE/OgreResourceGroupManager.h>

#include <sstream>

namespace Forests
{

namespace
{

// The GLSL type of a coordinate of `count` floats.
std::string coordType(int count) { return count <= 1 ? "float" : "vec" + std::to_string(count); }

// The coordinate as the four components a gl_TexCoord output takes.
std::string asTexCoord(const std::string& value, int count)
{
    switch (count)
    {
    case 1:
        return "vec4(" + value + ", 0.0, 0.0, 1.0)";
    case 2:
        return "vec4(" + value + ", 0.0, 1.0)";
    case 3:
        return "vec4(" + value + ", 1.0)";
    default:
        return value;
    }
}

// The coordinates copied through: for wind all but the added params and origin.
std::size_t passedCoords(const BatchPageProgram::Format& format)
{
    const std::size_t count = format.texCoords.size();
    return format.wind && count >= 2 ? count - 2 : count;
}

// Inputs come through the attribute names Ogre's GL system binds by
// semantic, so every coordinate arrives whatever texture units a pass has.
void writeInputs(std::ostream& out, const BatchPageProgram::Format& format)
{
    out << "attribute vec4 vertex;\n" << "attribute vec3 normal;\n";
    if (format.colour)
        out << "attribute vec4 colour;\n";
    for (std::size_t n = 0; n < format.texCoords.size(); ++n)
        out << "attribute " << coordType(format.texCoords[n]) << " uv" << n << ";\n";
    if (format.lit)
        out << "uniform vec4 objSpaceLight;\n" << "uniform vec4 lightDiffuse;\n" << "uniform vec4 lightAmbient;\n";
    if (format.fade)
        out << "uniform vec3 camPos;\n";
    out << "uniform mat4 worldViewProj;\n" << "uniform float fadeGap;\n" << "uniform float invisibleDist;\n";
    if (format.wind)
        out << "uniform float time;\n";
}

void writeColour(std::ostream& out, const BatchPageProgram::Format& format)
{
    if (format.lit)
        out << "  vec3 light = normalize(objSpaceLight.xyz - (vertex.xyz * objSpaceLight.w));\n"
            << "  float diffuseFactor = max(dot(normal, light), 0.0);\n"
            << "  vec4 color = (lightAmbient + diffuseFactor * lightDiffuse)" << (format.colour ? " * colour" : "")
            << ";\n";
    else
        out << "  vec4 color = " << (format.colour ? "colour" : "vec4(1.0, 1.0, 1.0, 1.0)") << ";\n";
    // Alpha 1 at the visible distance down to 0 at the invisible one, in the
    // x-z plane; a negative gap (fading in) makes it rise instead.
    if (format.fade)
        out << "  float dist = distance(camPos.xz, vertex.xz);\n"
            << "  color.a *= (invisibleDist - dist) / fadeGap;\n";
    out << "  gl_FrontColor = color;\n";
}

// x sways with the entity's phase by the squared relative height, y by the
// squared sideways offset with a phase that runs along the vertex.
void writeWindPosition(std::ostream& out, std::size_t params)
{
    out << "  vec4 params = uv" << params << ";\n"
        << "  vec4 originPos = uv" << params + 1 << ";\n"
        << "  float radiusCoeff = params.x;\n"
        << "  float heightCoeff = params.y;\n"
        << "  float factorX = params.z;\n"
        << "  float factorY = params.w;\n"
        << "  vec4 tmpPos = vertex;\n"
        << "  tmpPos.y += sin(time + originPos.z + tmpPos.y + tmpPos.x) * radiusCoeff * radiusCoeff * factorY;\n"
        << "  tmpPos.x += sin(time + originPos.z) * heightCoeff * heightCoeff * factorX;\n"
        << "  gl_Position = worldViewProj * tmpPos;\n";
}

}  // namespace

BatchPageProgram::Format BatchPageProgram::describe(const Ogre::VertexDeclaration& decl, bool fade, bool lit,
                                                    bool wind)
{
    Format format;
    format.fade = fade;
    format.lit = lit;
    format.wind = wind;
    for (const Ogre::VertexElement& element : decl.getElements())
    {
        if (element.getSemantic() == Ogre::VES_DIFFUSE)
            format.colour = true;
        else if (element.getSemantic() == Ogre::VES_TEXTURE_COORDINATES)
            format.texCoords.push_back(Ogre::VertexElement::getTypeCount(element.getType()));
    }
    return format;
}

std::string BatchPageProgram::name(const Format& format)
{
    std::string text = "BatchPage_";
    if (format.fade)
        text += "fade_";
    if (format.lit)
        text += "lit_";
    if (format.colour)
        text += "clr_";
    for (int count : format.texCoords)
        text += std::to_string(count) + "_";
    return text + "vp";
}

std::string BatchPageProgram::source(const Format& format)
{
    std::ostringstream out;
    out << "#version 120\n";
    writeInputs(out, format);
    out << "void main()\n" << "{\n";
    writeColour(out, format);
    for (std::size_t n = 0; n < passedCoords(format); ++n)
        out << "  gl_TexCoord[" << n << "] = " << asTexCoord("uv" + std::to_string(n), format.texCoords[n]) << ";\n";
    if (format.wind && format.texCoords.size() >= 2)
        writeWindPosition(out, passedCoords(format));
    else
        out << "  gl_Position = worldViewProj * vertex;\n";
    out << "  gl_FogFragCoord = gl_Position.z;\n" << "}\n";
    return out.str();
}

std::string BatchPageProgram::make(const Format& format)
{
    const std::string programName = name(format);
    Ogre::HighLevelGpuProgramManager& programs = Ogre::HighLevelGpuProgramManager::getSingleton();
    if (programs.getByName(programName, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME))
        return programName;
    Ogre::HighLevelGpuProgramPtr program = programs.createProgram(
        programName, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, "glsl", Ogre::GPT_VERTEX_PROGRAM);
    program->setSource(source(format));
    program->load();
    return programName;
}

}  // namespace Forests
