#ifndef PRISMANE_SSAOGEOMETRYSCHEME_H
#define PRISMANE_SSAOGEOMETRYSCHEME_H

// The compositor "SSAO" renders the scene a second time in the material
// scheme "SSAO/GBuffer" to get each pixel's view-space normal and depth.
// Scene materials know nothing of that scheme, so while this object lives
// every material answers it with the technique of the material
// "SSAO/GBuffer".

#include <OGRE/OgreMaterial.h>
#include <OGRE/OgreMaterialManager.h>

namespace Prismane
{

class SSAOGeometryScheme : public Ogre::MaterialManager::Listener
{
public:
    /// The scheme the compositor's geometry pass renders in.
    static const char* const SCHEME_NAME;

    /// Loads the geometry material and starts answering the scheme.
    SSAOGeometryScheme();
    /// Stops answering the scheme.
    ~SSAOGeometryScheme() override;

    SSAOGeometryScheme(const SSAOGeometryScheme&) = delete;
    SSAOGeometryScheme& operator=(const SSAOGeometryScheme&) = delete;

    /// The geometry technique for any material asked for in the scheme.
    Ogre::Technique* handleSchemeNotFound(unsigned short schemeIndex, const Ogre::String& schemeName,
                                          Ogre::Material* originalMaterial, unsigned short lodIndex,
                                          const Ogre::Renderable* renderable) override;

private:
    Ogre::MaterialPtr geometryMaterial;
    Ogre::Technique* geometryTechnique;
};

}

#endif
