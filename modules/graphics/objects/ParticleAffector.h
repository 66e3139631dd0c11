#ifndef PRISMANE_PARTICLEAFFECTOR_H
#define PRISMANE_PARTICLEAFFECTOR_H

// The API object of one affector of a particle system, of any type: four
// fixed rows, then one row (or sub-collection) per parameter of its type,
// read and written in the parameter's own text form. Its system's API
// object makes and keeps it.

#include "graphics/objects/ParticleParameters.h"

#include <TorvaneApi/GraphicsParticles.h>

#include <OGRE/OgreParticleAffector.h>

namespace TorvaneApi
{

class CParticleSystem;

class CParticleAffector final : public IParticleAffector
{
public:
    /// The API object of `affector`, one of `system`'s (the system's API object).
    CParticleAffector(Ogre::ParticleAffector* affector, CParticleSystem* system);

    /// The four rows every affector shares.
    static const Core::CPropertyTable& ClassProperties();

    /// The wrapped affector.
    Ogre::ParticleAffector* GetOgreObject() const { return affector; }

    // The rows of the affector's type reach its parameters; the rest is the table's.
    void SetPropertyValue(int index, const std::string& value, Core::CPropertiesCollection* collection = nullptr) override;
    void SetPropertyValue(const std::string& name, const std::string& value,
                          Core::CPropertiesCollection* collection = nullptr) override;
    std::string GetPropertyValue(int index, Core::CPropertiesCollection* collection = nullptr) override;
    std::string GetPropertyValue(const std::string& name, Core::CPropertiesCollection* collection = nullptr) override;
    using IParticleAffector::SetPropertyValue;
    using IParticleAffector::GetPropertyValue;

    /// A new affector of the same type in the system `target` (null: this
    /// one's), with this one's values and texts.
    Core::CBase* Clone(const std::string& name, Core::CBase* target) override;

    IParticleSystem* GetParentSystem() override;
    /// Numbers are checked first; false for a name the type does not have.
    bool SetParameter(const std::string& name, const std::string& value) override;
    std::string GetParameter(const std::string& name) override { return affector->getParameter(name); }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    static Core::CPropertyTable BuildPropertyTable();
    /// The row `name` stands for in `collection`: whether it is a type row,
    /// and the sub-collection it is a component of (empty at the top level).
    bool IsTypeRow(const std::string& name, Core::CPropertiesCollection* collection, std::string& vector) const;
    /// The name of the type row at `index` of `collection` (null: this object); false for none.
    bool RowName(int index, Core::CPropertiesCollection* collection, std::string& name) const;
    std::string ReadTypeRow(const std::string& name, const std::string& vector);
    void WriteTypeRow(const std::string& name, const std::string& vector, const std::string& value);

    Ogre::ParticleAffector* affector;
    CParticleSystem* parent;
    SParameterRows typeRows;
};

}

#endif
