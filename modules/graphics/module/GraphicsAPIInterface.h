#ifndef PRISMANE_GRAPHICSAPIINTERFACE_H
#define PRISMANE_GRAPHICSAPIINTERFACE_H

// The graphics module's API object, as far as the other modules call it yet.
// Every operation holds the render critical section: callers come from
// other threads while the graphics thread renders.

#include <Core/Interface.h>
#include <Core/os/CriticalSection.h>
#include <TorvaneApi/Graphics.h>

#include <string>
#include <vector>

namespace Prismane
{
class CGraphicApplicationManager;
}

namespace Ogre
{
class SceneManager;
}

namespace TorvaneApi
{

class CGraphicsAPIInterface : public Core::CInterface, public IGraphicsInterface
{
public:
    CGraphicsAPIInterface(Prismane::CGraphicApplicationManager* manager, Core::Os::CCriticalSection* context);

    void EnterContext() override;
    void LeaveContext() override;
    Core::Os::CCriticalSection* GetContext() override { return context; }
    Core::Os::CCriticalSection* GetCriticalSection() override { return context; }

    INode* NodeGet(const std::string& name) override;
    INode* NodeAdd(const std::string& name) override;

    void CameraRemove(ICamera* camera) override;
    void LightRemove(ILight* light) override;
    void NodeRemove(INode* node) override;
    void BillboardSetRemove(IBillboardSet* billboardSet) override;
    void BillboardChainRemove(IBillboardChain* billboardChain) override;
    void RibbonTrailRemove(IRibbonTrail* ribbonTrail) override;
    void MeshInstanceRemove(IMeshInstance* meshInstance) override;
    void ParticleSystemRemove(IParticleSystem* particleSystem) override;

    void ParticleSystemGetAll(std::vector<IParticleSystem*>& list) override;
    void MeshInstanceGetAll(std::vector<IMeshInstance*>& list) override;

    void AddCallback(int id, Core::ICallback* callback) override;

    /// Forgets the manager before it goes: from then on the scene
    /// operations throw code 5 and the context is the object's own section.
    void Detach();

    /// The API object itself is owned by the module, which deletes it.
    void ReleaseApiObject() override {}

private:
    /// The scene manager; throws CCoreException 5 naming `operation` before
    /// the graphics are set up.
    Ogre::SceneManager& Scene(const char* operation) const;

    Prismane::CGraphicApplicationManager* manager;
    Core::Os::CCriticalSection* context;
    Core::Os::CCriticalSection ownContext;
};

}

#endif
