#ifndef AXILANE_AXILANE_H
#define AXILANE_AXILANE_H

// The module object of the logic module library: the glue between the core
// library's module framework and the logic manager, which does the work.

#include <Core/ChildModule.h>

#include <cstdint>
#include <memory>

namespace Core
{
class ILog;
}

namespace TorvaneApi
{
class CLogicAPIInterface;
}

namespace Axilane
{

/// The log of the logic module, for every part of the library (the manager
/// warns through it). Null until the core library hands the module a log.
extern Core::ILog* axilaneLog;

class CAxilane : public Core::CChildModule
{
public:
    CAxilane();
    /// Leaves the logic manager without pointers to this module: the
    /// manager outlives it.
    ~CAxilane() override;

    CAxilane(const CAxilane&) = delete;
    CAxilane& operator=(const CAxilane&) = delete;

    /// Takes the configuration (no key of the "logic" section is used) and
    /// becomes the parent module of the logic queue.
    int InitializeData(Core::CIniPairs* values) override;
    /// Logs the stop; nothing else stops.
    int StopModule() override;
    /// One logic tick: the manager's update, in milliseconds.
    int UpdateModule(int64_t elapsedMilliseconds) override;
    /// The module's log, and the library's.
    int RegisterLogHandler(Core::ILog* newLog) override;
    /// Logs and deletes the module object; the manager stays.
    int EndModule() override;
    /// Publishes the logic API object (version 1.0) and hands it to the manager.
    int CreateInterfaces() override;
    /// Withdraws and deletes the API object.
    int DestroyInterfaces() override;
    /// Hands the manager the other modules' API objects it calls and the
    /// module's notification handler.
    int RegisterAditionalInterfaces(Core::CInterfaceCollectionsByModule* interfaces) override;

    /// Start (code 0x101) enables and starts the behaviors, then enables the
    /// components and the actors; stop (0x102) disables, stops and resets
    /// the behaviors, then disables the components and the actors. 1 for a
    /// null event, else the base's result.
    int RaiseEvent(Core::IEvent* event) override;

    /// Forwards to every actor, then every behavior; a project load then
    /// resets the manager's project and registers the built-in factories
    /// again, a scene load (by path or snapshot) resets the scene.
    int PreSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;
    /// Forwards to every actor, then every behavior.
    int Serialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;
    /// Forwards to every actor, then every behavior; after a scene load (by
    /// path or snapshot) hands the persistent objects' state over.
    int PostSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;

    /// The published API object; null outside CreateInterfaces..DestroyInterfaces.
    TorvaneApi::CLogicAPIInterface* GetApiObject() const { return apiObject.get(); }

private:
    /// One Info line in the module log, when there is a log.
    void WriteLog(const std::string& text);

    std::unique_ptr<TorvaneApi::CLogicAPIInterface> apiObject;
};

}

#endif
