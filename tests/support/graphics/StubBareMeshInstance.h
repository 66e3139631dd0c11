#ifndef TESTS_SUPPORT_GRAPHICS_STUBBAREMESHINSTANCE_H
#define TESTS_SUPPORT_GRAPHICS_STUBBAREMESHINSTANCE_H

// A stub mesh instance with nothing hanging from its bones and no node: the
// double of a test that looks at a mesh's materials or sub-meshes only.

#include "tests/support/graphics/StubMeshInstance.h"

#include <vector>

class CStubBareMeshInstance : public CStubMeshInstance
{
public:
    std::vector<TorvaneApi::IMeshInstance*> GetBoneAttachedMeshInstances(TorvaneApi::IBone*) override { return {}; }
    std::vector<TorvaneApi::IParticleSystem*> GetBoneAttachedParticleSystems(TorvaneApi::IBone*) override { return {}; }
    std::vector<TorvaneApi::IBillboardSet*> GetBoneAttachedBillboardSets(TorvaneApi::IBone*) override { return {}; }
    std::vector<TorvaneApi::ILight*> GetBoneAttachedLights(TorvaneApi::IBone*) override { return {}; }
    std::vector<TorvaneApi::ICamera*> GetBoneAttachedCameras(TorvaneApi::IBone*) override { return {}; }
    std::vector<TorvaneApi::IBillboardChain*> GetBoneAttachedBillboardChains(TorvaneApi::IBone*) override
    {
        return {};
    }
    std::vector<TorvaneApi::IRibbonTrail*> GetBoneAttachedRibbonTrails(TorvaneApi::IBone*) override { return {}; }
    TorvaneApi::INode* GetParentNode() override { return nullptr; }
};

#endif
