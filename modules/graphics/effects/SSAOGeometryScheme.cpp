#include "graphics/effects/SSAOGeometryScheme.h"

#include <OGRE/OgreTechnique.h>

namespace Prismane
{

const char* const SSAOGeometryScheme::SCHEME_NAME = "SSAO/GBuffer";

SSAOGeometryScheme::SSAOGeometryScheme()
    : geometryMaterial(Ogre::MaterialManager::getSingleton().getByName(SCHEME_NAME)), geometryTechnique(nullptr)
{
    if (geometryMaterial)
    {
        geometryMaterial->load();
        // Asked for its best technique while the scheme is active, the
        // material would come back here: choose it now, once.
        const Ogre::Material::Techniques& supported = geometryMaterial->getSupportedTechniques();
        if (!supported.empty())
            geometryTechnique = supported.front();
    }
    Ogre::MaterialManager::getSingleton().addListener(this, SCHEME_NAME);
}

SSAOGeometryScheme::~SSAOGeometryScheme()
{
    Ogre::MaterialManager::getSingleton().removeListener(this, SCHEME_NAME);
}

Ogre::Technique* SSAOGeometryScheme::handleSchemeNotFound(unsigned short schemeIndex, const Ogre::String& schemeName,
                                                          Ogre::Material* originalMaterial, unsigned short lodIndex,
                                                          const Ogre::Renderable* renderable)
{
    // Without the material Ogre falls back to the objects' own techniques.
    return geometryTechnique;
}

}
