#ifndef KINETAR_API_PHYSICSAPIINTERFACE_H
#define KINETAR_API_PHYSICSAPIINTERFACE_H

// The physics module's one API object: the registry of worlds, the stock of
// materials, object constructors, debug switches, stepping and picking. It
// forwards to the module's world manager; the API objects it hands out are
// released by their engine objects, never by it.
//
// Threads: its operations take no lock of their own beyond what the manager
// takes while stepping and synchronising; callers beside the graphics thread
// bracket their calls with EnterContext/LeaveContext.

#include <Core/Interface.h>
#include <TorvaneApi/Physics.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Core
{
namespace Os
{
class CCriticalSection;
}
}

namespace Kinetar
{
class CPhysicsApplicationManager;
}

namespace TorvaneApi
{
class CObjectConstructor;
class IGraphicsInterface;

class CPhysicsAPIInterface : public Core::CInterface, public IPhysicsInterface
{
public:
    /// A facade over the module's world manager; section is the module
    /// critical section (not owned). Flags are kept for the module.
    CPhysicsAPIInterface(int theFlags, Core::Os::CCriticalSection* theSection);
    ~CPhysicsAPIInterface() override;
    CPhysicsAPIInterface(const CPhysicsAPIInterface&) = delete;
    CPhysicsAPIInterface& operator=(const CPhysicsAPIInterface&) = delete;

    /// The graphics module's API object whose render section picks and mesh
    /// reads hold and that the worlds' debug displays draw through (null:
    /// headless, nothing to hold or draw).
    void SetGraphicsInterface(IGraphicsInterface* graphics);
    /// The graphics module's API object, or null.
    IGraphicsInterface* GetGraphicsInterface() const { return graphicsInterface; }
    /// The flags the module created it with.
    int GetFlags() const { return flags; }

    /// The facade's rows (debug switch and statistics).
    static const Core::CPropertyTable& ClassProperties();

    // The operations of IPhysicsInterface, as documented there.
    void EnterContext() override;
    void LeaveContext() override;
    Core::Os::CCriticalSection* GetCriticalSection() override { return section; }
    void Log(const std::string& text) override;
    bool SetUsePhysics(bool use) override;
    bool GetUsePhysics() override;
    void SetShowDebugObjects(bool show) override;
    bool GetShowDebugObjects() override;
    void SetShowDebugContacts(bool show) override;
    bool GetShowDebugContacts() override;
    IWorld* WorldAdd(const std::string& name, const TorvaneMath::CVector3& gravity, float cfm, float erp,
                     float contactCorrectionVelocity, float contactSurfaceLayer) override;
    bool WorldRemove(const std::string& name) override;
    void WorldsPause(bool pause) override;
    IWorld* WorldGet(const std::string& name) override;
    bool HasWorld(const std::string& name) override;
    IObjectConstructor* ObjectConstructorAdd(Core::CBase* graphicsObject, IWorld* world) override;
    void ObjectConstructorRemove(IObjectConstructor* constructor) override;
    IPhysicsMaterial* MaterialAddToStock(const std::string& name) override;
    void MaterialRemoveFromStock(IPhysicsMaterial* material) override;
    void MaterialRemoveFromStock(const std::string& name) override;
    IPhysicsMaterial* MaterialGetFromStock(const std::string& name) override;
    void MaterialRemoveAllFromStock() override;
    IPhysicsMaterial* MaterialNewCopy(const std::string& name, IPhysicsMaterial* source) override;
    void MaterialCopy(IPhysicsMaterial* destination, IPhysicsMaterial* source) override;
    bool MaterialExistsInStock(const std::string& name) override;
    std::vector<IPhysicsMaterial*> MaterialGetAll() override;
    std::vector<IWorld*> WorldGetAll() override;
    IStaticShape* PickStaticShape(Core::CBase* camera, float x, float y, float width, float height,
                                  float length) override;
    std::vector<std::pair<int, IStaticShape*>> PickStaticShapes(Core::CBase* camera, float x, float y, float width,
                                                                float height, float length) override;
    void StepWorlds(uint32_t milliseconds) override;
    void SynchroniseWorlds() override;
    std::string GetFreeDynamicShapeName(IWorld* world, const std::string& base) override;
    std::string GetFreeStaticShapeName(IWorld* world, const std::string& base) override;
    std::string GetFreeCollisionGroupName(IWorld* world, const std::string& base) override;
    std::string GetFreeForceName(IWorld* world, const std::string& base) override;
    std::string GetFreeTriggerName(IWorld* world, const std::string& base) override;
    std::string GetFreeRayName(IWorld* world, const std::string& base) override;
    std::string GetFreeJointName(IWorld* world, const std::string& base) override;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// The module's world manager.
    static Kinetar::CPhysicsApplicationManager& Manager();
    /// The first free name of base, asking lookup whether a name is taken.
    template <class Lookup>
    static std::string FreeName(IWorld* world, const std::string& base, Lookup lookup);

    int flags;
    Core::Os::CCriticalSection* section;
    IGraphicsInterface* graphicsInterface = nullptr;
    /// Every object constructor made, kept until the facade goes.
    std::vector<std::unique_ptr<CObjectConstructor>> constructors;
};

}

#endif
