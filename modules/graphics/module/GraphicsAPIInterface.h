#ifndef PRISMANE_GRAPHICSAPIINTERFACE_H
#define PRISMANE_GRAPHICSAPIINTERFACE_H

// The graphics module's API object, as far as the other modules call it yet.
// Every operation holds the render critical section: callers come from
// other threads while the graphics thread renders.
//
// Threads: any thread may call any operation, Detach included. Detach waits
// until no other thread holds the render critical section, then switches
// the object to a section of its own (the render section goes with the
// manager); a thread that was waiting to enter meanwhile ends up in the new
// section, and LeaveContext always leaves the section EnterContext entered.

#include <Core/Interface.h>
#include <Core/os/CriticalSection.h>
#include <TorvaneApi/Graphics.h>

#include <atomic>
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

    /// Enters the current context (the render critical section while
    /// attached), re-entrantly.
    void EnterContext() override;
    /// Leaves the context EnterContext entered.
    void LeaveContext() override;
    /// The current context; a caller that enters it directly must not
    /// outlive the attachment (EnterContext is safe across Detach).
    Core::Os::CCriticalSection* GetContext() override { return context.load(); }
    Core::Os::CCriticalSection* GetCriticalSection() override { return context.load(); }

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

    /// Registers a frame callback; a taken id keeps its first callback.
    /// Code 5 once detached.
    void AddCallback(int id, Core::ICallback* callback) override;
    /// Registers a frame callback; a taken id throws code 6, and code 5
    /// once detached.
    void FrameCallbackAdd(int id, Core::ICallback* callback) override;
    /// Removes a frame callback; no frame calls it once this returns. An
    /// unknown id throws code 5.
    void FrameCallbackRemove(int id) override;

    /// Forgets the manager before it goes: from then on the scene
    /// operations throw code 5 and the context is the object's own section.
    /// Waits for the threads inside the render critical section to leave;
    /// the calling thread must not be inside it.
    void Detach();

    /// The API object itself is owned by the module, which deletes it.
    void ReleaseApiObject() override {}

private:
    /// The scene manager; throws CCoreException 5 naming `operation` before
    /// the graphics are set up. Call inside the context.
    Ogre::SceneManager& Scene(const char* operation) const;
    /// The manager; throws CCoreException 5 naming `operation` once
    /// detached. Call inside the context.
    Prismane::CGraphicApplicationManager& Manager(const char* operation) const;
    /// Runs `work` inside the context, turning Ogre's failures into code 5.
    template <class Work>
    auto Guarded(const char* operation, Work work) -> decltype(work());

    /// Written by Detach only while it holds the render critical section,
    /// read only inside the context.
    Prismane::CGraphicApplicationManager* manager;
    std::atomic<Core::Os::CCriticalSection*> context;
    /// Threads between reading `context` and checking it again in
    /// EnterContext: Detach waits for them before the old section may go.
    std::atomic<int> entering;
    Core::Os::CCriticalSection ownContext;
};

}

#endif
