/*
 * Builds an Ogre material that draws many ground textures by adding up passes, each limited to the
 * texture units of the shader level. The name lists arrive through the listener calls, which
 * rebuild at once, or through setters, which only store values until the next createMaterial. A
 * rebuild clears the techniques, copies the base material, then moves a cursor through the
 * textures and maps, one pass at a time. splitPasses decides for the whole material whether passes
 * bind whole maps or may stop inside one. The programs and the texture units of a pass are made
 * from the same counts, so the two must change together.
 */
#include "graphics/terrain/SplattingMaterial.h"

#include "graphics/terrain/GlslShaderGenerator.h"

#include <OGRE/OgreGpuProgramManager.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreTextureManager.h>
#include <OGRE/OgreTextureUnitState.h>

#include <algorithm>
#include <iostream>

namespace ET
{

namespace
{

/// Texture units per pass at shader levels 0, 1 and 2.
const unsigned int kUnitsPerPass[] = { 4, 6, 12 };

/// The highest level whose fragment syntax Ogre supports.
unsigned int supportedLevel()
{
    // The richest level is tried first, and level 0 is the fallback without any check. The
    // constructor asks once and keeps the answer, so Ogre's program manager must exist before a
    // material is made.
    const Ogre::GpuProgramManager& programs = Ogre::GpuProgramManager::getSingleton();
    if (programs.isSyntaxSupported("arbfp1") || programs.isSyntaxSupported("ps_2_0"))
        return 2;
    if (programs.isSyntaxSupported("ps_1_4") || programs.isSyntaxSupported("fp20"))
        return 1;
    return 0;
}

void printNameList(const char* heading, const NameList& names, const char* indent)
{
    std::cout << heading;
    for (const std::string& entry : names)
        std::cout << indent << entry << "\n";
}

}

SplattingMaterial::SplattingMaterial(const std::string& theName, const std::string& theGroup,
                                     Ogre::PixelFormat theMapFormat)
    : name(theName), group(theGroup), mapFormat(theMapFormat),
      material(Ogre::MaterialManager::getSingleton().create(theName, theGroup)), shaderLevel(supportedLevel()),
      generator(std::make_unique<GlslShaderGenerator>())
{
}

// Removal takes the material out of the manager's lists; the object itself lives on while any
// MaterialPtr still holds it.
SplattingMaterial::~SplattingMaterial()
{
    generator.reset();
    Ogre::MaterialManager::getSingleton().remove(name, group);
}

void SplattingMaterial::setSplatRepeat(Ogre::Real x, Ogre::Real z)
{
    splatRepeatX = x;
    splatRepeatZ = z;
}

void SplattingMaterial::setBaseMaterial(const std::string& baseName)
{
    baseMaterial = Ogre::MaterialManager::getSingleton().getByName(baseName);
}

void SplattingMaterial::setBaseMaterial(const Ogre::MaterialPtr& base) { baseMaterial = base; }

void SplattingMaterial::setMapsUseSecondUV(bool use) { mapsUseSecondUV = use; }

void SplattingMaterial::setMorphing(bool morph) { morphing = morph; }

void SplattingMaterial::setMaps(const NameList& names) { mapNames = names; }

void SplattingMaterial::setTextures(const NameList& names) { textureNames = names; }

void SplattingMaterial::loadTexture(const std::string& textureName) const
{
    // An empty name marks a free channel: it can never name a ground texture.
    if (textureName.empty())
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "A ground texture needs a name",
                    "ET::SplattingMaterial::loadTexture");
    Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
    const Ogre::ResourceManager::ResourceCreateOrRetrieveResult made = textures.createOrRetrieve(textureName, group);
    try
    {
        made.first->load();
    }
    catch (const Ogre::Exception&)
    {
        // The flag is true only when this call created the texture. One that was already there may
        // be in use elsewhere, so it stays even though loading failed.
        if (made.second)
            textures.remove(made.first);
        throw;
    }
}

void SplattingMaterial::renameTexture(const std::string& oldName, const std::string& newName)
{
    const NameList::iterator found = std::find(textureNames.begin(), textureNames.end(), oldName);
    if (found == textureNames.end())
        return;
    *found = newName;
    createMaterial();
}

// When a new texture also needs a new map, the manager calls this before mapsChanged. The first
// rebuild then runs with the old map list, and the second one completes the material.
void SplattingMaterial::texturesChanged(const NameList& names)
{
    printNameList("New splatting textures:\n", names, "");
    std::cout.flush();
    textureNames = names;
    createMaterial();
}

void SplattingMaterial::mapsChanged(const NameList& names)
{
    printNameList("New splatting maps:\n", names, "");
    std::cout.flush();
    mapNames = names;
    createMaterial();
}

void SplattingMaterial::createMaterial()
{
    printNameList("Creating material with maps:\n", mapNames, "  ");
    printNameList("and splatting textures:\n", textureNames, "  ");
    // Clearing first keeps passes from piling up over repeated rebuilds. Without a base material
    // no technique is left, which is why one may have to be created below.
    material->removeAllTechniques();
    if (baseMaterial)
        baseMaterial->copyDetailsTo(material);
    material->load();
    std::cout.flush();
    // Either list can still be empty, as when a listener has just been added and has its textures
    // but not its maps. The material then holds only what the base gave it.
    if (textureNames.empty() || mapNames.empty())
        return;

    Ogre::Technique* technique = material->getBestTechnique(0);
    if (!technique)
        technique = material->createTechnique();
    std::cout << "Checking whether to split passes..." << std::endl;
    const bool split = splitPasses();
    std::cout << "Creating passes..." << std::endl;
    SPassCursor cursor;
    // The loop ends when either list runs out. Every pass takes at least one texture, so the
    // cursor always moves on.
    for (unsigned int index = 0; cursor.texture < textureNames.size() && cursor.map < mapNames.size(); ++index)
    {
        std::cout << "New pass at curTex = " << cursor.texture << " and curMap = " << cursor.map << std::endl;
        if (split)
            createSplitPass(technique, index, cursor);
        else
            createWholePass(technique, index, cursor);
    }
}

// The clamp keeps the index inside the three-entry table.
unsigned int SplattingMaterial::unitsPerPass() const { return kUnitsPerPass[std::min(shaderLevel, 2u)]; }

bool SplattingMaterial::splitPasses() const
{
    const int count = static_cast<int>(Ogre::PixelUtil::getComponentCount(mapFormat));
    const int units = static_cast<int>(unitsPerPass());
    // A whole map needs one unit for itself and one for each of its channels. Four components and
    // 12 units give 4 * (12 / 5) = 8 textures per pass; with 4 units the result is 0, meaning that
    // no whole map fits and splitting is the only way.
    const int perPass = count * (units / (count + 1));
    if (perPass == 0)
        return true;
    const int textures = static_cast<int>(textureNames.size());
    // Rounds up: 9 textures at 8 per pass give (9 + 7) / 8 = 2 passes.
    const int conservative = (textures + perPass - 1) / perPass;
    // Walk the textures as split passes would take them: a map costs a unit
    // whenever its channels run out.
    int unitsLeft = 0;
    int channel = 0;
    int passes = 0;
    for (int texture = 0; texture < textures; ++texture)
    {
        if (channel == count)
        {
            channel = 0;
            --unitsLeft;
        }
        // The count is signed because it can drop below zero. With 3 components and 4 units, three
        // textures use up both the units and the channels; the fourth then pays for a new map,
        // reaches -1 and starts a new pass.
        if (unitsLeft <= 0)
        {
            ++passes;
            // One unit goes to the map that the pass starts with, even if the previous pass has
            // already bound it.
            unitsLeft = units - 1;
        }
        ++channel;
        --unitsLeft;
    }
    std::cout << "Estimate: Conservative " << conservative << " passes, " << "Split " << passes << " passes.\n";
    return passes > conservative;
}

void SplattingMaterial::createWholePass(Ogre::Technique* technique, unsigned int index, SPassCursor& cursor)
{
    const unsigned int count = static_cast<unsigned int>(Ogre::PixelUtil::getComponentCount(mapFormat));
    // At least 1 here, since splitPasses forces splitting when no whole map fits. Four components,
    // 12 units, 3 maps and 10 textures give a pass of 2 maps and 8 textures, then one of 1 map and
    // 2 textures.
    const unsigned int maps =
        std::min(unitsPerPass() / (count + 1), static_cast<unsigned int>(mapNames.size()) - cursor.map);
    const unsigned int textures =
        std::min(maps * count, static_cast<unsigned int>(textureNames.size()) - cursor.texture);
    Ogre::Pass* pass = createPass(technique, index);
    pass->setVertexProgram(generator->createVertexProgram(maps, textures, mapsUseSecondUV, morphing, shaderLevel));
    pass->setFragmentProgram(generator->createFragmentProgram(mapFormat, maps, textures, 0, shaderLevel));
    std::cout.flush();
    bindPass(pass, cursor, maps, textures);
    cursor.texture += textures;
    cursor.map += maps;
}

// With 4 components, 4 units, 8 textures and 2 maps, the first pass binds map 0 and textures 0 to
// 2. The second binds map 0 again for texture 3, then map 1 for texture 4. The third binds map 1
// with textures 5 to 7, starting at channel 1.
void SplattingMaterial::createSplitPass(Ogre::Technique* technique, unsigned int index, SPassCursor& cursor)
{
    const unsigned int count = static_cast<unsigned int>(Ogre::PixelUtil::getComponentCount(mapFormat));
    if (cursor.channel == count)
        cursor.channel = 0;
    // Kept before the loop advances the cursor: the fragment program must know at which channel of
    // its first map the textures begin.
    const unsigned int firstChannel = cursor.channel;
    unsigned int maps = 1;
    unsigned int textures = 0;
    unsigned int unitsLeft = unitsPerPass() - 1;
    while (unitsLeft >= 1 && cursor.texture + textures < textureNames.size())
    {
        if (cursor.channel == count)
        {
            // Reset before the break as well, so that channel 0 after the loop also means that the
            // last bound map is used up.
            cursor.channel = 0;
            // A further map needs its own unit and one for a texture.
            if (unitsLeft < 2)
                break;
            ++maps;
            --unitsLeft;
        }
        ++textures;
        --unitsLeft;
        ++cursor.channel;
    }
    // Keeps bindPass from reading past the end of mapNames.
    maps = std::min(maps, static_cast<unsigned int>(mapNames.size()) - cursor.map);
    Ogre::Pass* pass = createPass(technique, index);
    pass->setVertexProgram(generator->createVertexProgram(maps, textures, mapsUseSecondUV, morphing, shaderLevel));
    pass->setFragmentProgram(generator->createFragmentProgram(mapFormat, maps, textures, firstChannel, shaderLevel));
    bindPass(pass, cursor, maps, textures);
    cursor.texture += textures;
    // A map whose channels are not used up is bound again by the next pass.
    const bool mapUsedUp = cursor.channel == 0 || cursor.channel == count;
    // The channel equals count when units or textures ran out exactly at the end of a map, and 0
    // when the loop broke off there. Anywhere else the last map stays current for the next pass.
    cursor.map += mapUsedUp ? maps : maps - 1;
}

Ogre::Pass* SplattingMaterial::createPass(Ogre::Technique* technique, unsigned int index) const
{
    Ogre::Pass* pass = technique->createPass();
    // Ogre appends the new pass behind those copied from the base material; moving it to index
    // lines the splatting passes up in order ahead of them.
    technique->movePass(pass->getIndex(), index);
    // The first pass keeps the default blending and the later ones add to it. Coverage over all
    // channels sums to one, so a texel with 0.3 in one pass and 0.7 in the next comes out at full
    // strength.
    if (index > 0)
        pass->setSceneBlending(Ogre::SBT_ADD);
    pass->setLightingEnabled(false);
    return pass;
}

void SplattingMaterial::bindPass(Ogre::Pass* pass, const SPassCursor& cursor, unsigned int maps,
                                 unsigned int textures) const
{
    // Units are numbered in order of creation, maps before textures: with 2 maps, the first ground
    // texture sits in unit 2.
    for (unsigned int i = 0; i < maps; ++i)
        pass->createTextureUnitState(mapNames[cursor.map + i]);
    for (unsigned int k = 0; k < textures; ++k)
    {
        // A free channel (a terrain made without a first texture, one whose
        // texture was removed) has no texture: its unit stays empty, so the
        // later textures keep their samplers.
        const std::string& texture = textureNames[cursor.texture + k];
        Ogre::TextureUnitState* const unit = pass->createTextureUnitState();
        if (!texture.empty())
            unit->setTextureName(texture);
    }
    // The vertex program must already be set on the pass, as both callers do, because the
    // parameters belong to it. Ignoring missing names lets a program without these constants pass
    // without an exception.
    const Ogre::GpuProgramParametersSharedPtr parameters = pass->getVertexProgramParameters();
    parameters->setIgnoreMissingParams(true);
    parameters->setNamedConstant("splatRepeatX", splatRepeatX);
    parameters->setNamedConstant("splatRepeatZ", splatRepeatZ);
}

}
