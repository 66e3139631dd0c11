#ifndef PRISMANE_PARTICLESYSTEM_H
#define PRISMANE_PARTICLESYSTEM_H

// The API object of an Ogre particle system, of the scene or a template of
// the particle-system manager; it lives as long as the system (its link)
// and keeps the API objects of the system's emitters, affectors and
// particles, releasing each when its part goes.

#include "graphics/objects/MovableWrapper.h"
#include "graphics/objects/ParticleChildren.h"

#include <TorvaneApi/Graphics.h>

#include <OGRE/OgreParticleSystem.h>

namespace Ogre
{
class BillboardParticleRenderer;
}

namespace TorvaneApi
{

class CParticleSystem : public CMovableWrapper<IParticleSystem, Ogre::ParticleSystem>
{
public:
    /// The API object of the system; its quota becomes 100 (every time one
    /// is made, also for a system that had one before).
    CParticleSystem(Ogre::ParticleSystem* system, const FacadeRef& theFacade);

    /// The system's property table (every system shares it).
    static const Core::CPropertyTable& ClassProperties();

    /// A new system of that name from this one's "Parent_template" through
    /// the facade, then a copy of this one (emitters, affectors, settings and
    /// their texts); the second argument is not used. Null without a facade.
    Core::CBase* Clone(const std::string& name, Core::CBase* unused) override;

    IParticleEmitter* AddEmitter(const std::string& type) override;
    IParticleAffector* AddAffector(const std::string& type) override;
    IParticleEmitter* GetEmitter(unsigned short index) override;
    IParticleAffector* GetAffector(unsigned short index) override;
    void RemoveEmitter(unsigned short index) override;
    void RemoveAffector(unsigned short index) override;
    void RemoveAllEmitters() override;
    void RemoveAllAffectors() override;
    unsigned short GetNumEmiters() override { return GetOgreObject()->getNumEmitters(); }
    unsigned short GetNumAffectors() override { return GetOgreObject()->getNumAffectors(); }
    unsigned int GetParticleQuota() override { return static_cast<unsigned int>(GetOgreObject()->getParticleQuota()); }
    /// Bounded: the pool is allocated up to it.
    void SetParticleQuota(unsigned int quota) override;
    void SetMaterialName(const std::string& name) override { GetOgreObject()->setMaterialName(name); }
    std::string GetMaterialName() override { return GetOgreObject()->getMaterialName(); }
    /// The number of steps is bounded: each one updates the whole system.
    void FastForward(float time, float interval) override;
    void SetSpeedFactor(float factor) override;
    float GetSpeedFactor() override { return GetOgreObject()->getSpeedFactor(); }
    void SetDefaultDimensions(float width, float height) override;
    void SetCullIndividually(bool cull) override { GetOgreObject()->setCullIndividually(cull); }
    bool GetCullIndividually() override { return GetOgreObject()->getCullIndividually(); }
    void Clear() override;
    unsigned int GetParticleNumber() override { return GetNumParticles(); }
    void SetIterationInterval(float interval) override;
    float GetIterationInterval() override { return GetOgreObject()->getIterationInterval(); }
    void SetNonVisibleUpdateTimeout(float timeout) override;
    float GetNonVisibleUpdateTimeout() override { return GetOgreObject()->getNonVisibleUpdateTimeout(); }
    float GetDefaultWidth() override { return GetOgreObject()->getDefaultWidth(); }
    float GetDefaultHeight() override { return GetOgreObject()->getDefaultHeight(); }
    void SetSortingEnabled(bool enabled) override { GetOgreObject()->setSortingEnabled(enabled); }
    bool GetSortingEnabled() override { return GetOgreObject()->getSortingEnabled(); }
    void SetBoundsAutoUpdated(bool autoUpdate, float stopIn) override;
    void SetKeepParticlesInLocalSpace(bool keep) override { GetOgreObject()->setKeepParticlesInLocalSpace(keep); }
    bool GetKeepParticlesInLocalSpace() override { return GetOgreObject()->getKeepParticlesInLocalSpace(); }
    bool IsAttached() override { return GetOgreObject()->isAttached(); }
    bool IsInScene() override { return GetOgreObject()->isInScene(); }
    bool IsVisible() override { return GetOgreObject()->isVisible(); }
    std::string GetRendererType() override;
    unsigned int GetNumParticles() override { return static_cast<unsigned int>(GetOgreObject()->getNumParticles()); }
    IParticle* GetParticle(unsigned int index) override;
    IParticle* CreateParticle() override;
    IParticleEmitter* CreateEmitter(const std::string& name) override;
    IParticleEmitter* GetEmitterParticle(unsigned int index) override;
    unsigned int GetEmittedEmitterQuota() override
    {
        return static_cast<unsigned int>(GetOgreObject()->getEmittedEmitterQuota());
    }
    /// Bounded like the particle quota.
    void SetEmittedEmitterQuota(unsigned int quota) override;
    std::string GetOrigin() override { return GetOgreObject()->getOrigin(); }
    void SetBillboardType(BILLBOARD_TYPES type) override;
    BILLBOARD_TYPES GetBillboardType() override;
    void SetUseAccurateFacing(bool accurate) override;
    bool GetUseAccurateFacing() override;
    void SetBillboardOrigin(BILLBOARD_ORIGIN origin) override;
    BILLBOARD_ORIGIN GetBillboardOrigin() override;
    void SetBillboardRotationType(BILLBOARD_ROTATION_TYPE type) override;
    BILLBOARD_ROTATION_TYPE GetBillboardRotationType() override;
    void SetCommonDirection(const TorvaneMath::CVector3& direction) override;
    TorvaneMath::CVector3 GetCommonDirection() override;
    void SetCommonUpVector(const TorvaneMath::CVector3& up) override;
    TorvaneMath::CVector3 GetCommonUpVector() override;
    void SetPointRenderingEnabled(bool enabled) override;
    bool IsPointRenderingEnabled() override;
    /// A null target throws E_INVALID_POINTER; the target's old emitters,
    /// affectors and particles lose their API objects.
    void CopyTo(IParticleSystem* target) override;
    void SetRenderQueueGroup(unsigned short group) override
    {
        GetOgreObject()->setRenderQueueGroup(static_cast<Ogre::uint8>(group & 0xFF));
    }
    unsigned short GetRenderQueueGroup() override { return GetOgreObject()->getRenderQueueGroup(); }

    /// The emitted emitters' API objects go: Ogre is rebuilding them.
    void ForgetEmittedEmitters() { children.ForgetKind(CParticleChildren::CK_EMITTED_EMITTER); }
    /// The billboard renderer, or null when the system draws with another.
    Ogre::BillboardParticleRenderer* BillboardRenderer() const;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    static Core::CPropertyTable BuildPropertyTable();
    /// The billboard renderer, or E_INVALID_OPERATION naming `operation`.
    Ogre::BillboardParticleRenderer& Billboards(const char* operation) const;
    /// The emitter or affector index, or E_ITEM_NOT_FOUND naming `operation`.
    void CheckIndex(std::size_t index, std::size_t count, Core::CCoreException::ERROR_CODE code,
                    const char* operation) const;
    /// The API object kept for an emitter, or a new one kept as `kind`.
    IParticleEmitter* EmitterOf(Ogre::ParticleEmitter* emitter, CParticleChildren::CHILD_KIND kind);
    /// The API object kept for a particle (an emitter's own when it is one).
    IParticle* ParticleOf(Ogre::Particle* particle);
    /// The live particle at index, or E_ITEM_NOT_FOUND naming `operation`.
    Ogre::Particle* LiveParticle(unsigned int index, const char* operation) const;

    CParticleChildren children;
};

}

#endif
