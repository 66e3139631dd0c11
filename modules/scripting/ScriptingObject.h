#ifndef QUILLEX_SCRIPTINGOBJECT_H
#define QUILLEX_SCRIPTINGOBJECT_H

#include <Core/Registry.h>
#include <TorvaneApi/Scripting.h>

namespace TorvaneApi
{

class IEventFactory;

/// The scripting object of type "Default": the named holder of scripting
/// events inside one interpretor, which logic objects are linked to. Events
/// are made and destroyed through the event factories of the object's
/// process factory.
class CScriptingObject : public IScriptingObject
{
public:
    /// An object named `name` of type `type` under `parent`, with an empty
    /// parameter collection and no events.
    CScriptingObject(IScriptingInterpretor* parent, const std::string& name, const std::string& theType);
    CScriptingObject(const CScriptingObject&) = delete;
    CScriptingObject& operator=(const CScriptingObject&) = delete;
    /// Deletes the events still held (without their factories) and the parameters.
    ~CScriptingObject() override;

    IScriptingEvent* EventGet(const std::string& name) override;
    std::vector<IScriptingEvent*> EventGetAll() override;
    IScriptingEvent* EventAdd(const std::string& name, const std::string& type) override;
    /// Takes the event out at once; while a script runs on this thread its
    /// destruction waits until the outermost call returns (it may be the
    /// event whose script asked for it).
    void EventRemove(IScriptingEvent* event) override;
    void EventRemove(const std::string& name) override;
    void EventRemoveAll() override;
    bool HasEvent(const std::string& name) override;
    void ParametersSet() override;
    void ParametersRemove() override;
    void Reload() override;
    IScriptingObject* Clone() override { return nullptr; }
    bool ExecuteEvent(IScriptingEvent* event, CScriptingError_Struct* error) override;
    bool CompileEvent(IScriptingEvent* event, CScriptingError_Struct* error) override;
    /// Removes every event: the object is going away.
    void ReleaseApiObject() override { EventRemoveAll(); }

    /// The declared properties: "Name", "Type" (both read-only) and the hidden "Prefab_state".
    static const Core::CPropertyTable& ClassProperties();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// The event factory registered for `type`, or null.
    IEventFactory* EventFactoryFor(const std::string& type) const;

    Core::CNamedFamily<IScriptingEvent> events;   ///< owned
};

}

#endif
