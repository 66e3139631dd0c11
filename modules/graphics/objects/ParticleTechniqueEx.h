#ifndef PRISMANE_PARTICLETECHNIQUEEX_H
#define PRISMANE_PARTICLETECHNIQUEEX_H

// The API object of one technique of an extended particle system. It hangs
// from the technique's link, so destroying the technique (or its system)
// releases it; it names the system API object that made it for good, and
// answers null once that one has gone.

#include "graphics/bridge/Wrapper.h"
#include "graphics/objects/ParentLink.h"

#include "graphics/particleuniverse/ParticleTechnique.h"

#include <TorvaneApi/Graphics.h>

namespace TorvaneApi
{

class CParticleSystemEx;

class CParticleTechniqueEx : public CWrapper<IParticleTechniqueEx, ParticleUniverse::ParticleTechnique>
{
public:
    /// The API object of `technique`, made by `owner`.
    CParticleTechniqueEx(ParticleUniverse::ParticleTechnique* technique, CParticleSystemEx* owner);

    /// What the emitter and affector API objects this one made watch.
    const CParentToken& GetChildToken() const { return childToken; }
    /// The technique's name as the technique holds it.
    std::string& GetName() override;

    IParticleSystemEx* GetParentSystem() override;
    unsigned int GetVisualParticleQuota() override;
    void SetVisualParticleQuota(unsigned int quota) override;
    unsigned int GetEmittedEmitterQuota() override;
    void SetEmittedEmitterQuota(unsigned int quota) override;
    unsigned int GetEmittedTechniqueQuota() override;
    void SetEmittedTechniqueQuota(unsigned int quota) override;
    unsigned int GetEmittedAffectorQuota() override;
    void SetEmittedAffectorQuota(unsigned int quota) override;
    unsigned int GetEmittedSystemQuota() override;
    void SetEmittedSystemQuota(unsigned int quota) override;
    float GetDefaultWidth() override { return Technique().getDefaultWidth(); }
    void SetDefaultWidth(float width) override;
    float GetDefaultHeight() override { return Technique().getDefaultHeight(); }
    void SetDefaultHeight(float height) override;
    float GetDefaultDepth() override { return Technique().getDefaultDepth(); }
    void SetDefaultDepth(float depth) override;
    TorvaneMath::CVector3 GetDerivedPosition() override;
    std::string GetMaterialName() override { return Technique().getMaterialName(); }
    IMaterial* GetMaterial() override;
    void SetMaterialName(const std::string& name) override { Technique().setMaterialName(name); }
    IParticleEmitterEx* CreateEmitter(const std::string& type) override;
    void AddEmitter(IParticleEmitterEx* emitter) override;
    void RemoveEmitter(IParticleEmitterEx* emitter) override;
    IParticleEmitterEx* GetEmitter(const std::string& name) override;
    IParticleEmitterEx* GetEmitter(unsigned int index) override;
    unsigned int GetNumEmitters() override;
    void DestroyEmitter(IParticleEmitterEx* emitter) override;
    void DestroyEmitter(unsigned int index) override { Technique().destroyEmitter(static_cast<size_t>(index)); }
    void DestroyAllEmitters() override { Technique().destroyAllEmitters(); }
    unsigned int GetNumEmittedEmitters() override;
    IParticleAffectorEx* CreateAffector(const std::string& type) override;
    void AddAffector(IParticleAffectorEx* affector) override;
    void RemoveAffector(IParticleAffectorEx* affector) override;
    IParticleAffectorEx* GetAffector(const std::string& name) override;
    IParticleAffectorEx* GetAffector(unsigned int index) override;
    unsigned int GetNumAffectors() override;
    void DestroyAffector(IParticleAffectorEx* affector) override;
    void DestroyAffector(unsigned int index) override { Technique().destroyAffector(static_cast<size_t>(index)); }
    void DestroyAllAffectors() override { Technique().destroyAllAffectors(); }
    unsigned int GetNumEmittedAffectors() override;

protected:
    const char* PropertyOwnerClass() const override { return "TorvaneApi::CParticleTechniqueEx"; }
    const char* PropertySourceFile() const override;

private:
    ParticleUniverse::ParticleTechnique& Technique() const { return *GetOgreObject(); }

    CParentLink<CParticleSystemEx> owner;
    CParentToken childToken;
    /// What GetName hands out by reference, refreshed at each call.
    std::string nameSeen;
};

}

#endif
