#ifndef KINETAR_API_OBJECTCONSTRUCTOR_H
#define KINETAR_API_OBJECTCONSTRUCTOR_H

// The API object that measures a mesh instance (through an entity informer
// it owns) to build shapes fitting it. The facade makes and keeps every
// object constructor: removing one frees its informer only, so a caller
// still holding it meets an empty constructor rather than freed memory.

#include <TorvaneApi/PhysicsInterface.h>

#include <memory>

namespace Kinetar
{
namespace Ode
{
class CEntityInformer;
}
}

namespace TorvaneApi
{

class CObjectConstructor : public IObjectConstructor
{
public:
    /// Takes the informer; world (not owned) is the world it builds for.
    CObjectConstructor(std::unique_ptr<Kinetar::Ode::CEntityInformer> informer, IWorld* world);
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

protected:
    const Core::CPropertyTable* _GetPropertyTable() const override { return &ClassProperties(); }

private:
    std::unique_ptr<Kinetar::Ode::CEntityInformer> informer;
    IWorld* world;
};

}

#endif
