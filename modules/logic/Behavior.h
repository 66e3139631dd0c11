#ifndef AXILANE_BEHAVIOR_H
#define AXILANE_BEHAVIOR_H

#include <Core/Event.h>
#include <TorvaneApi/Behavior.h>

#include <string>

namespace Axilane
{

/// The behavior of the logic module: a logic object that carries game logic
/// through its event handlers. Its lifecycle operations (Start, Stop, Pause,
/// Reset, Enable, Disable) only raise the matching event on itself; the
/// handler decides what happens.
class CBehavior : public TorvaneApi::IBehavior
{
public:
    /// Enabled, with its own blueprint.
    CBehavior(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject, const std::string& theTypeName,
              TorvaneApi::IComponentFactory* theFactory);
    /// Deletes the blueprint.
    ~CBehavior() override;

    CBehavior(const CBehavior&) = delete;
    CBehavior& operator=(const CBehavior&) = delete;

    // --- IBehavior ----------------------------------------------------------

    void RegisterComponent(TorvaneApi::IComponent* component) override;
    void UnregisterComponent(TorvaneApi::IComponent* component) override;
    void UnregisterAllComponents() override;
    void Initialize() override;
    void Uninitialize() override;
    void Reset() override;
    void Start() override;
    void Stop() override;
    void Pause() override;

    /// Kept free for later use; null.
    virtual void* ReservedQuery(void* argument);

    // --- IComponent overrides -----------------------------------------------

    void SetAutomaticUpdate(bool automatic) override;
    void Disable() override;
    void Enable() override;
    void PublishScriptingVariables() override;
    int RaiseEvent(Core::IEvent* event) override;

    // --- Core::ISerializable: a behavior keeps nothing of its own -----------

    int PreSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;
    int Serialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;
    int PostSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;

    // --- properties ---------------------------------------------------------
    // The common table: only the lock, input, timeout and exact-execution
    // rows write fields; "Persistent", "Automatic_update", "Placeable" and
    // "Type_ID" answer the texts they were declared with.

private:
    const char* PropertyOwnerClass() const override { return "CBehavior"; }
    const char* PropertySourceFile() const override { return ".\\Behavior"; }
};

}

#endif
