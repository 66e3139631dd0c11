#ifndef KINETAR_API_OBJECTCONSTRUCTOR_H
#define KINETAR_API_OBJECTCONSTRUCTOR_H

// The API object that measures a mesh instance (through an entity informer
// it owns) to build shapes fitting it. The facade makes and keeps every
// object constructor: removing one frees its informer only, so a caller
// still holding it meets an empty constructor rather than freed memory (it
// measures nothing and builds nothing).

#include <TorvaneApi/PhysicsInterface.h>

#include <ode/ode.h>

#include <functional>
#include <memory>

namespace Kinetar
{
class CPhysicsApplication;

namespace Ode
{
class CEntityInformer;
class CGeometry;
}
}

namespace TorvaneApi
{

class CObjectConstructor : public IObjectConstructor
{
public:
    /// Takes the informer; world (not owned) is the world it builds for.
    CObjectConstructor(std::unique_ptr<Kinetar::Ode::CEntityInformer> theInformer, IWorld* theWorld);
    ~CObjectConstructor() override;
    CObjectConstructor(const CObjectConstructor&) = delete;
    CObjectConstructor& operator=(const CObjectConstructor&) = delete;

    /// Its rows: none of its own.
    static const Core::CPropertyTable& ClassProperties();

    /// The mesh measurer, or null once removed.
    Kinetar::Ode::CEntityInformer* GetInformer() const { return informer.get(); }
    /// Frees the mesh measurer (nothing when it is gone already).
    void DestroyInformer();

    /// Does nothing: the facade that made the object destroys it.
    void ReleaseApiObject() override {}
    /// The world given at creation.
    IWorld* GetWorld() override { return world; }
    /// 0 once the informer is gone.
    float GetRadius() override;
    /// Zero once the informer is gone.
    TorvaneMath::CVector3 GetSize() override;
    IDynamicShape* CreateDynamicSphere(float mass, IWorld* target, ICollisionGroup* group) override;
    IDynamicShape* CreateDynamicBox(float mass, IWorld* target, ICollisionGroup* group) override;
    IStaticShape* CreateStaticTriangleMesh(IWorld* target, ICollisionGroup* group) override;
    IStaticShape* CreateStaticBox(IWorld* target, ICollisionGroup* group) override;
    IStaticShape* CreateOrientedCapsule(unsigned char bone, IWorld* target, ICollisionGroup* group) override;
    IStaticShape* CreateOrientedBox(unsigned char bone, IWorld* target, ICollisionGroup* group) override;
    IStaticShape* CreateAlignedBox(unsigned char bone, IWorld* target, ICollisionGroup* group) override;
    /// Adds the entity named as the instance, in the module's scene; null: E_INVALID_POINTER.
    void Assign(IMeshInstance* instance) override;
    void UnAssign() override {}

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// What one creating operation names in its failure.
    struct SCreation
    {
        const char* function; ///< "TorvaneApi::CObjectConstructor::CreateStaticBox"
        const char* message;  ///< the E_INVALID_OPERATION text
    };
    /// Builds a geometry with the informer in the target's space.
    using StaticMaker =
        std::function<std::unique_ptr<Kinetar::Ode::CGeometry>(const Kinetar::Ode::CEntityInformer&, dSpaceID)>;

    /// What every creating operation does around its building: checks the
    /// target, enters the render section, and runs `build(application,
    /// space)` under the target world's lock; any failure is `creation`'s.
    template <class Shape, class Build>
    Shape* Create(const SCreation& creation, IWorld* target, ICollisionGroup* group, Build build);
    /// The one routine of the static creating operations.
    IStaticShape* CreateStatic(const SCreation& creation, IWorld* target, ICollisionGroup* group,
                               const StaticMaker& make);
    /// The one routine of the dynamic creating operations (a sphere or a box).
    IDynamicShape* CreateDynamic(const SCreation& creation, float mass, bool sphere, IWorld* target,
                                 ICollisionGroup* group);

    std::unique_ptr<Kinetar::Ode::CEntityInformer> informer;
    IWorld* world;
};

}

#endif
