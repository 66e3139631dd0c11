#ifndef ET_SPLATTINGMATERIAL_H
#define ET_SPLATTINGMATERIAL_H

// The Ogre material of a splatted terrain: passes that each sample a few
// coverage maps and ground textures and add them up, as many passes as the
// hardware's texture units need. It listens to a splatting manager and
// rebuilds whenever the texture or map list changes; progress goes to
// standard output.

#include "graphics/terrain/ShaderGenerator.h"
#include "graphics/terrain/SplattingListener.h"

#include <OGRE/OgreMaterial.h>
#include <OGRE/OgrePixelFormat.h>

#include <memory>
#include <string>

namespace ET
{

class SplattingMaterial : public SplattingListener
{
public:
    /// Makes the material `name` in `group` for maps of `mapFormat`, and
    /// picks the shader level the GPU program manager supports.
    SplattingMaterial(const std::string& name, const std::string& group, Ogre::PixelFormat mapFormat);
    /// Removes the material from the material manager.
    ~SplattingMaterial() override;

    /// How often a ground texture repeats across the terrain along x and z.
    void setSplatRepeat(Ogre::Real x, Ogre::Real z);
    /// The material (found by name) whose details come first; none when unknown.
    void setBaseMaterial(const std::string& name);
    /// The material whose details come first; may be null.
    void setBaseMaterial(const Ogre::MaterialPtr& material);
    /// Whether coverage maps use the vertices' second texture coordinates.
    void setMapsUseSecondUV(bool use);
    /// Whether the vertex program applies the detail morph.
    void setMorphing(bool morph);
    /// Replaces the coverage map names; no rebuild.
    void setMaps(const NameList& names);
    /// Replaces the ground texture names; no rebuild.
    void setTextures(const NameList& names);
    /// The ground texture names.
    const NameList& getTextures() const { return textureNames; }
    /// Loads ground texture `textureName` the way this material's texture units
    /// find theirs (by name, in the material's group), so that a name is
    /// refused before any unit would draw it blank: Ogre's exception when it
    /// cannot be loaded, and a texture made only for the try is dropped again.
    void loadTexture(const std::string& textureName) const;
    /// Draws ground texture `oldName` as `newName` from now on: the first
    /// entry of that name takes the new one (as the manager renames its
    /// channel) and the passes are rebuilt at once. An unknown name changes
    /// nothing.
    void renameTexture(const std::string& oldName, const std::string& newName);

    /// Prints the new texture list, takes it and rebuilds.
    void texturesChanged(const NameList& names) override;
    /// Prints the new map list, takes it and rebuilds.
    void mapsChanged(const NameList& names) override;
    /// Rebuilds the material's passes from the lists.
    void createMaterial();

    /// The material built.
    const Ogre::MaterialPtr& getMaterial() const { return material; }
    /// 0, 1 or 2: what the programs may use.
    unsigned int getShaderLevel() const { return shaderLevel; }

private:
    /// Where the next pass starts: texture, map, and channel within that map.
    struct SPassCursor
    {
        unsigned int texture = 0;
        unsigned int map = 0;
        unsigned int channel = 0;
    };

    /// Texture units one pass may use at the shader level.
    unsigned int unitsPerPass() const;
    /// Whether passes must split maps (one map's channels over two passes).
    bool splitPasses() const;
    /// A pass binding whole maps.
    void createWholePass(Ogre::Technique* technique, unsigned int index, SPassCursor& cursor);
    /// A pass that may start and end inside a map.
    void createSplitPass(Ogre::Technique* technique, unsigned int index, SPassCursor& cursor);
    /// The pass at `index`, added on top of the ones before it.
    Ogre::Pass* createPass(Ogre::Technique* technique, unsigned int index) const;
    /// The pass's texture units and the vertex program's repeat constants.
    void bindPass(Ogre::Pass* pass, const SPassCursor& cursor, unsigned int maps, unsigned int textures) const;

    std::string name;
    std::string group;
    Ogre::PixelFormat mapFormat;
    Ogre::MaterialPtr material;
    Ogre::MaterialPtr baseMaterial;
    bool mapsUseSecondUV = false;
    bool morphing = false;
    NameList mapNames;
    NameList textureNames;
    Ogre::Real splatRepeatX = 1;
    Ogre::Real splatRepeatZ = 1;
    unsigned int shaderLevel = 0;
    std::unique_ptr<ShaderGenerator> generator;
};

}

#endif
