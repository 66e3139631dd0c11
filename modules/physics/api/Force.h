#ifndef KINETAR_API_FORCE_H
#define KINETAR_API_FORCE_H

// The API object of one force of a world. A thin view: its values are read
// live from the wrapped engine force. The force owns this object through its
// back link and releases it when it is destroyed, so the pointer held here
// is always valid.

#include <TorvaneApi/Physics.h>

#include <Core/PropertyTable.h>

#include <string>

namespace Kinetar
{
class CForce_;
class CPhysicsApplication;
}

namespace TorvaneApi
{

class CWorld;

/// A force (object type 44): its vectors, kind, falloff, radius, duration,
/// the dynamic shapes it affects and the static shape it follows.
class CForce : public IForce
{
public:
    /// Wraps force, made in application for world (neither owned).
    CForce(Kinetar::CForce_* theForce, Kinetar::CPhysicsApplication* theApplication, CWorld* theWorld);
    /// Touches nothing: the force is being destroyed.
    ~CForce() override = default;
    CForce(const CForce&) = delete;
    CForce& operator=(const CForce&) = delete;

    /// The class's property table (every force shares it).
    static const Core::CPropertyTable& ClassProperties();

    /// The wrapped engine force.
    Kinetar::CForce_* GetEngineForce() const { return force; }

    // ---- Core::CBase --------------------------------------------------------
    /// Deletes this object (the force's link is the only owner).
    void ReleaseApiObject() override;
    /// The engine force's name.
    std::string& GetName() override;
    /// A new force of that name through the world with this force's kind,
    /// falloff, vectors and radius; enabled, unlimited, affecting nothing.
    Core::CBase* Clone(const std::string& name, Core::CBase* unused) override;

    // ---- IForce -------------------------------------------------------------
    IWorld* GetWorld() override;
    void SetEnabled(bool enabled) override;
    bool GetEnabled() override;
    void SetAction(FORCE_ACTION action) override;
    FORCE_ACTION GetAction() override;
    void SetForce(TorvaneMath::CVector3 value) override;
    void SetType(FORCE_TYPE type) override;
    FORCE_TYPE GetType() override;
    TorvaneMath::CVector3 GetForce() override;
    void SetPosition(const TorvaneMath::CVector3& position) override;
    TorvaneMath::CVector3 GetPosition() override;
    void SetApplyAt(const TorvaneMath::CVector3& point) override;
    TorvaneMath::CVector3 GetApplyAt() override;
    void SetDistanceFactor(float factor) override;
    float GetDistanceFactor() override;
    void SetDisableParameters(unsigned int count) override;
    void SetAffectAllDynamicShapes(bool all) override;
    void AddAffectedDynamicShape(IDynamicShape* shape) override;
    void RemoveAffectedDynamicShape(IDynamicShape* shape) override;
    void CleanAffectedDynamicShapes() override;
    void SetAutomaticDisableCount(unsigned int count) override;
    /// Null stops following.
    void SetParentStaticShape(IStaticShape* shape) override;
    IStaticShape* GetParentStaticShape() override;

    /// Follows the static shape of that name in the world; an unknown name
    /// leaves the followed shape as it was.
    void SetParentStaticShapeName(const std::string& name);

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    Kinetar::CForce_* force;
    Kinetar::CPhysicsApplication* application;
    CWorld* world;
};

}

#endif
