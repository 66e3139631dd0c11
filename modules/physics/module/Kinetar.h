#ifndef KINETAR_KINETAR_H
#define KINETAR_KINETAR_H

// The module object of the physics module library ("PhysicModule"): it
// publishes the physics API object, steps the worlds on every update,
// switches them on and off on the start and stop events and clears them
// before a project or a scene is loaded.

#include <Core/ChildModule.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Core
{
namespace Os
{
class CCriticalSection;
}
}

namespace TorvaneApi
{
class CPhysicsAPIInterface;
class IGraphicsInterface;
}

namespace Kinetar
{

class CKinetar : public Core::CChildModule
{
public:
    CKinetar();
    ~CKinetar() override;

    CKinetar(const CKinetar&) = delete;
    CKinetar& operator=(const CKinetar&) = delete;

    /// Takes the module log, which ODE's reports and the worlds' collision
    /// Warnings go to as well.
    int RegisterLogHandler(Core::ILog* newLog) override;
    /// Logs, then the base's; the "physics" section has no keys of its own.
    int InitializeData(Core::CIniPairs* values) override;
    /// Steps every world by the elapsed time.
    int UpdateModule(int64_t elapsedMilliseconds) override;
    /// No handlers of its own: 0.
    int RegisterAdditionalHandlers() override;
    /// No handlers of its own: null.
    Core::INotifiable* GetInternalHandlers() override;
    /// Logs, then the base's.
    int CreateInternalHandlers() override;
    /// Logs; there are no handlers to delete.
    int DestroyInternalHandlers() override;
    /// Releases every world, logs and deletes the module object.
    int EndModule() override;
    /// No running method: 0.
    int GetRunningMethod() override;
    /// Publishes the API object ("PhysicModule" 1.0).
    int CreateInterfaces() override;
    /// Deletes the API object.
    int DestroyInterfaces() override;
    /// Finds the graphics module's API object; without one the module works on.
    int RegisterAditionalInterfaces(Core::CInterfaceCollectionsByModule* interfaces) override;
    /// No tasks: 0.
    int RegisterTasks() override;
    /// Start resumes every world and wakes its bodies; stop pauses every world.
    int RaiseEvent(Core::IEvent* event) override;
    /// Project loads and scene loads by path or snapshot drop every world;
    /// every load and save takes the graphics module's current scene.
    int PreSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;
    /// Nothing to do: 0.
    int Serialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;
    /// After a scene load by path or snapshot runs the worlds' load hooks and
    /// leaves every world stepping.
    int PostSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;

    /// The published API object; null outside CreateInterfaces..DestroyInterfaces.
    TorvaneApi::CPhysicsAPIInterface* GetApiObject() const { return apiObject.get(); }
    /// The graphics module's API object; null when there is none.
    TorvaneApi::IGraphicsInterface* GetGraphicsInterface() const { return graphics; }

private:
    /// One Info line in the module log, when there is a log.
    void WriteLog(const std::string& text);
    /// Resumes every world and wakes every body in it.
    void StartWorlds();
    /// Pauses every world.
    void StopWorlds();

    /// Lent to the API object, whose callers bracket their calls with it.
    std::unique_ptr<Core::Os::CCriticalSection> criticalSection;
    std::unique_ptr<TorvaneApi::CPhysicsAPIInterface> apiObject;
    /// Not owned; cleared with the API object, since the graphics module may
    /// withdraw its own first.
    TorvaneApi::IGraphicsInterface* graphics = nullptr;
};

}

#endif
