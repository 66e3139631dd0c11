#ifndef TESTSUPPORT_STUBGRAPHICSINTERFACE_H
#define TESTSUPPORT_STUBGRAPHICSINTERFACE_H

// A graphics module's API object that holds a render section and answers
// every other operation neutrally (null, nothing, empty), so a test double
// overrides only what its test uses.

#include <Core/os/CriticalSection.h>
#include <TorvaneApi/Graphics.h>

#include <string>
#include <vector>

class CStubGraphicsInterface : public TorvaneApi::IGraphicsInterface
{
public:
    void EnterContext() override { section.Enter(); }
    void LeaveContext() override { section.Leave(); }
    Core::Os::CCriticalSection* GetCriticalSection() override { return &section; }
    void ParticleSystemRemove(TorvaneApi::IParticleSystem*) override {}
    void CameraRemove(TorvaneApi::ICamera*) override {}
    void LightRemove(TorvaneApi::ILight*) override {}
    TorvaneApi::INode* NodeAdd(std::string) override { return nullptr; }
    void NodeRemove(TorvaneApi::INode*) override {}
    TorvaneApi::INode* NodeGet(std::string) override { return nullptr; }
    void MeshInstanceRemove(TorvaneApi::IMeshInstance*) override {}
    void BillboardSetRemove(TorvaneApi::IBillboardSet*) override {}
    void RibbonTrailRemove(TorvaneApi::IRibbonTrail*) override {}
    void BillboardChainRemove(TorvaneApi::IBillboardChain*) override {}
    void FrameCallbackAdd(int, Core::ICallback*) override {}
    void FrameCallbackRemove(int) override {}
    std::vector<TorvaneApi::IParticleSystem*> ParticleSystemGetAll() override { return {}; }
    std::vector<TorvaneApi::IMeshInstance*> MeshInstanceGetAll() override { return {}; }

    /// The render section EnterContext takes.
    Core::Os::CCriticalSection section;
};

#endif
