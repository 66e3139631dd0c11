/*
 * Forwards the extended system interface to one ParticleUniverse system. Plain reads and switches
 * go straight through here, while the calls defined out of line take in API values such as
 * distances, times, vectors and technique objects. System() gives the wrapped object to the calls
 * shown here, so the state of the effect stays in the system and not in this object. What the
 * class adds is a child token: technique objects made for this system watch it, which lets them
 * tell when their owner has gone.
 */
#ifndef PRISMANE_PARTICLESYSTEMEX_H
#define PRISMANE_PARTICLESYSTEMEX_H

// The API object of an extended particle system; it lives as long as the
// system (its link). Its technique API objects hang from the techniques'
// links, so destroying a technique, or the system, releases them.

#include "graphics/bridge/Wrapper.h"
#include "graphics/objects/ParentLink.h"

#include "graphics/particleuniverse/ParticleSystemManager.h"

#include <TorvaneApi/Graphics.h>

namespace TorvaneApi
{

// Stores nothing but the child token besides what the wrapper base holds, so two reads in a row
// may differ while the system runs.
class CParticleSystemEx : public CWrapper<IParticleSystemEx, ParticleUniverse::ParticleSystem>
{
public:
    /// The API object of the system, handed out by the facade.
    CParticleSystemEx(ParticleUniverse::ParticleSystem* system, const FacadeRef& theFacade);

    /// What the technique API objects this one made watch.
    const CParentToken& GetChildToken() const { return childToken; }

    /// Null: an extended system is not cloned, and nothing is made.
    Core::CBase* Clone(const std::string& name, Core::CBase* base) override;

    void SetRenderingDistance(float distance) override;
    float GetRenderingDistance() override { return System().getRenderingDistance(); }
    INode* GetParentNode() override;
    ITagPoint* GetParentTagPoint() override;
    void SetVisibilityFlags(unsigned int flags) override { System().setVisibilityFlags(flags); }
    unsigned int GetVisibilityFlags() override { return System().getVisibilityFlags(); }
    void AddVisibilityFlags(unsigned int flags) override { System().addVisibilityFlags(flags); }
    void RemoveVisibilityFlags(unsigned int flags) override { System().removeVisibilityFlags(flags); }
    void SetCastShadows(bool cast) override { System().setCastShadows(cast); }
    bool GetCastShadows() override { return System().getCastShadows(); }
    void SetRenderQueueGroup(unsigned char group) override;
    unsigned int GetRenderQueueGroup() override { return System().getRenderQueueGroup(); }
    void SetSystemOption(int) override {}
    TorvaneMath::CVector3 GetDerivedPosition() override;
    TorvaneMath::CQuaternion GetDerivedOrientation() override;
    // This flag is the system's keep-local setting, read here and written by the setter below it.
    bool GetSystemFlag() override { return System().isKeepLocal(); }
    void SetSystemFlag(bool flag) override { System().setKeepLocal(flag); }
    // The running time since the system was started, as the system counts it, and not a value a
    // caller has stored earlier.
    float GetSystemValue() override { return System().getTimeElapsedSinceStart(); }
    std::string GetResourceGroupName() override { return System().getResourceGroupName(); }
    void SetResourceGroupName(const std::string& group) override { System().setResourceGroupName(group); }
    unsigned int GetNumTechniques() override;
    std::string GetMovableType() override { return System().getMovableType(); }
    void SetNonVisibleUpdateTimeout(float timeout) override;
    void Prepare() override { System().prepare(); }
    void Start() override { System().start(); }
    void Stop(float stopTime) override;
    void Stop() override { System().stop(); }
    void Pause(float pauseTime) override;
    void Pause() override { System().pause(); }
    void Resume() override { System().resume(); }
    void SetFastForward(float time, float interval) override;
    std::string GetMainCameraName() override { return System().getMainCameraName(); }
    // The name arrives as this method's own copy, so it can be moved on; the string must not be
    // read here after the move.
    void SetMainCameraName(std::string cameraName) override { System().setMainCameraName(std::move(cameraName)); }
    void FastForward() override { System().fastForward(); }
    // Answers whether the system is in a scene, not whether it can be moved.
    bool GetMovableFlag() override { return System().isInScene(); }
    unsigned int GetNumEmittedTechniques() override;
    float GetIterationInterval() override { return System().getIterationInterval(); }
    void SetIterationInterval(float interval) override;
    float GetFixedTimeout() override { return System().getFixedTimeout(); }
    void SetFixedTimeout(float timeout) override;
    void SetBoundsAutoUpdated(bool autoUpdate, float stopIn) override;
    TorvaneMath::CVector3 GetScale() override;
    void SetScale(const TorvaneMath::CVector3& scale) override;
    // Hands on the reference the system gives, so it is bound to the system's lifetime; a caller
    // that keeps the number should copy it.
    const float& GetScaleVelocity() override { return System().getScaleVelocity(); }
    void SetScaleVelocity(const float& scale) override;
    const float& GetScaleTime() override { return System().getScaleTime(); }
    void SetScaleTime(const float& scale) override;
    void StopFade() override { System().stopFade(); }
    bool GetVisible() override { return System().getVisible(); }
    void SetVisible(bool visible) override { System().setVisible(visible); }
    IParticleTechniqueEx* CreateTechnique() override;
    void AddTechnique(IParticleTechniqueEx* technique) override;
    IParticleTechniqueEx* GetTechnique(const std::string& name) override;
    IParticleTechniqueEx* GetTechnique(unsigned int index) override;
    void DestroyTechnique(unsigned int index) override;
    void DestroyTechnique(IParticleTechniqueEx* technique) override;
    void DestroyAllTechniques() override;

protected:
    const char* PropertyOwnerClass() const override { return "TorvaneApi::CParticleSystemEx"; }
    const char* PropertySourceFile() const override;

private:
    // Dereferenced without a test, so the Ogre object must still be there at each call. A const
    // method gets a system it can change.
    ParticleUniverse::ParticleSystem& System() const { return *GetOgreObject(); }

    // Goes with this object. CParticleTechniqueEx builds its owner link from it, and its
    // GetParentSystem answers null afterwards.
    CParentToken childToken;
};

}

#endif
