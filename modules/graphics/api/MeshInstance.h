#ifndef PRISMANE_MESHINSTANCE_H
#define PRISMANE_MESHINSTANCE_H

// The API object of a mesh instance (an Ogre entity).

#include "MovableWrapper.h"

#include <OGRE/OgreEntity.h>

#include <vector>

namespace TorvaneApi
{

/// Bone attachments have no API objects yet: the bone queries answer empty.
class CMeshInstance : public CMovableWrapper<IMeshInstance, Ogre::Entity>
{
public:
    CMeshInstance(Ogre::Entity* entity, const FacadeRef& facade) : CMovableWrapper(entity, facade, Core::BOT_ENTITY) {}
    std::vector<IMeshInstance*> GetBoneAttachedMeshInstances(IBone*) override { return {}; }
    std::vector<IParticleSystem*> GetBoneAttachedParticleSystems(IBone*) override { return {}; }
    std::vector<IBillboardSet*> GetBoneAttachedBillboardSets(IBone*) override { return {}; }
    std::vector<ILight*> GetBoneAttachedLights(IBone*) override { return {}; }
    std::vector<ICamera*> GetBoneAttachedCameras(IBone*) override { return {}; }
    std::vector<IBillboardChain*> GetBoneAttachedBillboardChains(IBone*) override { return {}; }
    std::vector<IRibbonTrail*> GetBoneAttachedRibbonTrails(IBone*) override { return {}; }
};

}

#endif
