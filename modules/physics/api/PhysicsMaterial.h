#ifndef KINETAR_API_PHYSICSMATERIAL_H
#define KINETAR_API_PHYSICSMATERIAL_H

// The API object of one material of the stock. The stock owns the material
// record; the record releases this object when it is destroyed (its back
// link), so the object never outlives it.

#include <TorvaneApi/PhysicsInterface.h>

#include <cstdint>
#include <string>

namespace Kinetar
{
class CPhysicalMaterial;
struct CPhysicalMaterialValues;
}

namespace TorvaneApi
{
class CPhysicsAPIInterface;

class CPhysicsMaterial : public IPhysicsMaterial
{
public:
    /// The API object of record (not owned), made by facade (not owned).
    CPhysicsMaterial(Kinetar::CPhysicalMaterial* theRecord, CPhysicsAPIInterface* theFacade);
    /// Leaves the record alone: it is the record that goes first.
    ~CPhysicsMaterial() override;
    CPhysicsMaterial(const CPhysicsMaterial&) = delete;
    CPhysicsMaterial& operator=(const CPhysicsMaterial&) = delete;

    /// The wrapped record.
    Kinetar::CPhysicalMaterial* GetRecord() const { return record; }
    /// The material's rows.
    static const Core::CPropertyTable& ClassProperties();

    /// Destroys the object (its record's back link lets go of it).
    void ReleaseApiObject() override;
    /// The name shown ("Name"): the stock name until SetName changes it.
    std::string& GetName() override;
    /// A new stock material of that name carrying this one's stored texts
    /// (its physical values are a new material's); "Component" reads "False".
    Core::CBase* Clone(const std::string& name, Core::CBase* parent) override;

    // The operations of IPhysicsMaterial, as documented there: each reads or
    // writes one field of the record.
    void SetName(const std::string& name) override;
    void SetFriction(float value) override;
    void SetBounciness(float value) override;
    void SetErp(float value) override;
    void SetCfm(float value) override;
    void SetID(float value) override;
    void SetAffectedByGravity(bool value) override;
    void SetInitiallyEnabled(bool value) override;
    void SetMass(float value) override;
    void SetDensity(float value) override;
    void SetInitiallyAutomaticActivation(bool value) override;
    float GetFriction() override;
    float GetBounciness() override;
    float GetErp() override;
    float GetCfm() override;
    float GetID() override;
    bool GetAffectedByGravity() override;
    bool GetInitiallyEnabled() override;
    float GetMass() override;
    float GetDensity() override;
    bool GetInitiallyAutomaticActivation() override;
    void SetCategoryBitfiled(uint32_t bits) override;
    void SetCollisionBitfield(uint32_t bits) override;
    uint32_t GetCategoryBitfiled() override;
    uint32_t GetCollisionBitfield() override;
    void SetUseAdditionalFriction(bool value) override;
    void SetUseFirstFrictionDirection(bool value) override;
    void SetIsBouncy(bool value) override;
    void SetUseERP(bool value) override;
    void SetUseCFM(bool value) override;
    void SetUseIndependentMotion(bool value) override;
    void SetUseAdditionalIndependentMotion(bool value) override;
    void SetUseFSD(bool value) override;
    void SetUseAdditionalFSD(bool value) override;
    void SetUseFrictionPiramid(bool value) override;
    void SetUseAdditionalFrictionPiramid(bool value) override;
    void SetUseBothFrictionPiramids(bool value) override;
    void SetBouncinessVelocityTreshold(float value) override;
    void SetFSD(float value) override;
    void SetAdditionalFSD(float value) override;
    void SetAdditionalFrictionMU(float value) override;
    bool GetUseAdditionalFriction() override;
    bool GetUseFirstFrictionDirection() override;
    bool GetIsBouncy() override;
    bool GetUseERP() override;
    bool GetUseCFM() override;
    bool GetUseIndependentMotion() override;
    bool GetUseAdditionalIndependentMotion() override;
    bool GetUseFSD() override;
    bool GetUseAdditionalFSD() override;
    bool GetUseFrictionPiramid() override;
    bool GetUseAdditionalFrictionPiramid() override;
    bool GetUseBothFrictionPiramids() override;
    float GetBouncinessVelocityTreshold() override;
    float GetFSD() override;
    float GetAdditionalFSD() override;
    float GetAdditionalFrictionMU() override;
    void SetUserTag(int32_t tag) override;
    int32_t GetUserTag() override;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// The record's settings.
    Kinetar::CPhysicalMaterialValues& Values() const;

    Kinetar::CPhysicalMaterial* record;
    CPhysicsAPIInterface* facade;
};

}

#endif
