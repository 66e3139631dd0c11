#ifndef PRISMANE_PARTICLEEMITTER_H
#define PRISMANE_PARTICLEEMITTER_H

// The API object of one emitter of a particle system, of any type: fixed
// rows every emitter has, then one row per parameter of its own type. Its
// system's API object makes and keeps it.

#include "graphics/objects/Particle.h"
#include "graphics/objects/ParticleParameters.h"

#include <OGRE/OgreParticleEmitter.h>

namespace TorvaneApi
{

class CParticleSystem;

class CParticleEmitter final : public CParticleSide<IParticleEmitter>
{
public:
    /// The API object of `emitter`, one of `system`'s (the system's API object).
    CParticleEmitter(Ogre::ParticleEmitter* emitter, CParticleSystem* system);

    /// The rows every emitter shares.
    static const Core::CPropertyTable& ClassProperties();

    /// The wrapped emitter.
    Ogre::ParticleEmitter* GetOgreObject() const { return emitter; }

    // The rows of the emitter's type reach its parameters; the rest is the table's.
    void SetPropertyValue(int index, const std::string& value, Core::CPropertiesCollection* collection = nullptr) override;
    void SetPropertyValue(const std::string& name, const std::string& value,
                          Core::CPropertiesCollection* collection = nullptr) override;
    std::string GetPropertyValue(int index, Core::CPropertiesCollection* collection = nullptr) override;
    std::string GetPropertyValue(const std::string& name, Core::CPropertiesCollection* collection = nullptr) override;
    using CParticleSide<IParticleEmitter>::SetPropertyValue;
    using CParticleSide<IParticleEmitter>::GetPropertyValue;

    /// A new emitter of the same type in the system `target` (null: this
    /// one's), with this one's values and texts.
    Core::CBase* Clone(const std::string& name, Core::CBase* target) override;

    IParticleSystem* GetParent() override;
    void SetPosition(const TorvaneMath::CVector3& position) override;
    TorvaneMath::CVector3 GetPosition() override;
    void SetDirection(const TorvaneMath::CVector3& direction) override;
    TorvaneMath::CVector3 GetDirection() override;
    void SetAngle(const TorvaneMath::CRadian& angle) override;
    TorvaneMath::CRadian GetAngle() override;
    void SetParticleInitialVelocity(float speed) override;
    void SetParticleVelocity(float min, float max) override;
    float GetParticleVelocity() override { return emitter->getParticleVelocity(); }
    float GetParticleMinVelocity() override { return emitter->getMinParticleVelocity(); }
    float GetParticleMaxVelocity() override { return emitter->getMaxParticleVelocity(); }
    void SetEmissionRate(float rate) override;
    float GetEmissionRate() override { return emitter->getEmissionRate(); }
    void SetInitialTimeToLive(float time) override;
    void SetTimeToLive(float min, float max) override;
    float GetTimeToLive() override { return emitter->getTimeToLive(); }
    float GetMinTimeToLive() override { return emitter->getMinTimeToLive(); }
    float GetMaxTimeToLive() override { return emitter->getMaxTimeToLive(); }
    void SetInitialColour(const CColourValue& colour) override;
    void SetColour(const CColourValue& start, const CColourValue& end) override;
    CColourValue GetColour() override;
    CColourValue GetStartColour() override;
    CColourValue GetEndColour() override;
    void SetEnabled(bool enabled) override { emitter->setEnabled(enabled); }
    bool GetEnabled() override { return emitter->getEnabled(); }
    void SetStartTime(float time) override;
    float GetStartTime() override { return emitter->getStartTime(); }
    void SetInitialDuration(float duration) override;
    void SetDuration(float min, float max) override;
    float GetDuration() override { return emitter->getDuration(); }
    float GetDurationMin() override { return emitter->getMinDuration(); }
    float GetDurationMax() override { return emitter->getMaxDuration(); }
    void SetInitialRepeatDelay(float delay) override;
    void SetRepeatDelay(float min, float max) override;
    float GetRepeatDelay() override { return emitter->getRepeatDelay(); }
    float GetMinRepeatDelay() override { return emitter->getMinRepeatDelay(); }
    float GetMaxRepeatDelay() override { return emitter->getMaxRepeatDelay(); }
    /// Numbers are checked first; a parameter that renames what is emitted
    /// makes Ogre rebuild its emitted emitters, whose API objects then go
    /// (this one too, when it is one: nothing of it is used afterwards).
    void SetParameter(const std::string& name, const std::string& value) override;
    std::string GetParameter(const std::string& name) override { return emitter->getParameter(name); }
    /// The API object of the emitter's Ogre system (made when it has none).
    IParticleSystem* GetParentSystem() override;

protected:
    Ogre::Particle& Particle() const override { return *emitter; }
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    static Core::CPropertyTable BuildPropertyTable();
    /// The "Angle" row in degrees: the degrees it was given while the
    /// emitter keeps the angle they made, so that a load and a save give back
    /// the same text; else the emitter's angle in degrees.
    std::string AngleText() const;
    /// The "Angle" row from a text of degrees.
    void SetAngleText(const std::string& text);
    /// Whether the row `name` of `collection` (null: this object) is a type row.
    bool IsTypeRow(const std::string& name, Core::CPropertiesCollection* collection) const;
    /// Whether the row at `index` is a type row, and its name.
    bool TypeRowAt(int index, Core::CPropertiesCollection* collection, std::string& name) const;

    Ogre::ParticleEmitter* emitter;
    double angleDegrees = 0.0;   ///< the degrees the "Angle" row was given last
    float angleRadians = -1.0f;  ///< the emitter's angle those degrees made; -1: none given
    CParticleSystem* parent;
    /// The rows made from the emitter type's parameters.
    SParameterRows typeRows;
};

}

#endif
