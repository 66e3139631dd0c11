#ifndef TORVANEAPI_SCRIPTING_H
#define TORVANEAPI_SCRIPTING_H

// The scripting objects that logic objects hold and the interpretors and
// events behind them. The scripting module implements these; other modules
// only call them.

#include <Core/Base.h>

#include <cstdint>
#include <string>
#include <vector>

namespace TorvaneMath
{
class CDegree;
class CMatrix3;
class CMatrix4;
class CQuaternion;
class CRadian;
class CVector2;
class CVector3;
class CVector4;
}

namespace TorvaneApi
{
class IActor;
class IBehavior;
class IComponent;
class IContact;
class IScriptingEvent;
class IScriptingFile;
class IScriptingInterpretor;
class IScriptingObject;

/// What a failed script run or compile tells its caller: the Lua error text
/// and the line read from it. Callers that want a clean record initialise it.
struct CScriptingError_Struct
{
    std::string errorText;   ///< the text of the Lua error value
    int line = 0;            ///< the line number taken from the error text
};

/// An event's or object's named parameters: properties whose values are texts.
class IScriptingParameters : public Core::CBase
{
};

class IProcessFactory;
class IScriptingInterface;

/// A scripting process: a named group of interpretors, the top of the
/// scripting object tree.
class IScriptingProcess : public Core::CBase
{
public:
    IScriptingProcess() : parent(nullptr), processFactory(nullptr) {}

    /// The interpretor of that name; throws E_ITEM_NOT_FOUND when there is none.
    virtual IScriptingInterpretor* InterpretorGet(const std::string& name) = 0;
    /// Every interpretor in ascending name order.
    virtual std::vector<IScriptingInterpretor*> InterpretorGetAll() = 0;
    /// A new interpretor made by the interpretor factory of the type; throws
    /// E_ITEM_NOT_FOUND when no factory serves the type.
    virtual IScriptingInterpretor* InterpretorAdd(const std::string& name, const std::string& type) = 0;
    /// Destroys the interpretor through its factory and drops its entry.
    virtual void InterpretorRemove(IScriptingInterpretor* interpretor) = 0;
    /// Removes the interpretor of that name; throws E_ITEM_NOT_FOUND when there is none.
    virtual void InterpretorRemove(const std::string& name) = 0;
    /// Removes every interpretor, in name order.
    virtual void InterpretorRemoveAll() = 0;
    /// Called once by the factory after creating the process.
    virtual void InitProcess() = 0;
    /// The counterpart of InitProcess.
    virtual void ReleaseProcess() = 0;
    /// Reloads every interpretor, in name order.
    virtual void Reload() = 0;

    /// The API object that owns the process.
    IScriptingInterface* GetParent() const { return parent; }
    /// The factory that made the process; the objects below it reach their
    /// own factories through it.
    IProcessFactory* GetProcessFactory() const { return processFactory; }
    /// The process's type ("Lua").
    const std::string& GetType() const { return type; }

protected:
    IScriptingInterface* parent;        ///< not owned
    IProcessFactory* processFactory;    ///< not owned
    std::string type;
};

/// A Lua state with its scripting objects and files.
class IScriptingInterpretor : public Core::CBase
{
public:
    IScriptingInterpretor() : parentProcess(nullptr) {}

    /// The process that holds this interpretor.
    IScriptingProcess* GetParentProcess() const { return parentProcess; }

    /// The object of that name; throws E_ITEM_NOT_FOUND when there is none.
    virtual IScriptingObject* ObjectGet(const std::string& name) = 0;
    /// All objects in ascending name order (a copy of the list).
    virtual std::vector<IScriptingObject*> ObjectGetAll() = 0;
    /// A new object made by the object factory of the type; throws E_ALREADY_EXISTS
    /// when the name is taken, E_ITEM_NOT_FOUND when no factory serves the type.
    virtual IScriptingObject* ObjectAdd(const std::string& name, const std::string& type) = 0;
    /// Destroys the object through its factory and drops its entry.
    virtual void ObjectRemove(IScriptingObject* object) = 0;
    /// Removes the object of that name; throws E_ALREADY_EXISTS when there is none.
    virtual void ObjectRemove(const std::string& name) = 0;
    /// Removes every object, in name order.
    virtual void ObjectRemoveAll() = 0;
    /// Opens and fills the Lua state.
    virtual void InitInterpretor() = 0;
    /// Closes the Lua state, opens a new one and reloads every object.
    virtual void Reload() = 0;
    /// Runs the event's text; false when the event is inactive or fails
    /// (then the record, when given, holds the error and the event is made inactive).
    virtual bool ExecuteEvent(IScriptingEvent* event, CScriptingError_Struct* error) = 0;
    /// Compiles the event's text without running it; false on failure.
    virtual bool CompileEvent(IScriptingEvent* event, CScriptingError_Struct* error) = 0;
    /// Runs the text; false on failure.
    virtual bool ExecuteText(std::string text, CScriptingError_Struct* error) = 0;
    /// Runs the first length characters of the buffer; false on failure.
    virtual bool ExecuteBuffer(const char* buffer, int length, CScriptingError_Struct* error) = 0;
    /// Compiles the text without running it; false on failure.
    virtual bool CompileText(const std::string& text, CScriptingError_Struct* error) = 0;
    /// A new scripting file of that name, appended to the file list.
    virtual IScriptingFile* ScriptingFileAdd(const std::string& name) = 0;
    /// The first file of that name; throws E_FILE_NOT_FOUND when there is none.
    virtual IScriptingFile* ScriptingFileGet(const std::string& name) = 0;
    /// Takes the first file of that name out of the list without destroying it.
    virtual void ScriptingFileRemove(const std::string& name) = 0;
    /// The file list in the order of addition (a copy).
    virtual std::vector<IScriptingFile*> ScriptingFileGetAll() = 0;
    /// Destroys every file and empties the list.
    virtual void ScriptingFileRemoveAll() = 0;
    /// The language type text of the factory that made the interpretor ("LuaBind").
    const std::string& GetType() const { return type; }

    // Sets the Lua global `name` of this interpretor to the value; objects
    // are handed over by reference (the Lua value refers to them).
    virtual void SetGlobal(const std::string& name, IContact& value) = 0;
    virtual void SetGlobal(const std::string& name, const TorvaneMath::CMatrix4& value) = 0;
    virtual void SetGlobal(const std::string& name, const TorvaneMath::CMatrix3& value) = 0;
    virtual void SetGlobal(const std::string& name, const TorvaneMath::CDegree& value) = 0;
    virtual void SetGlobal(const std::string& name, const TorvaneMath::CRadian& value) = 0;
    virtual void SetGlobal(const std::string& name, const TorvaneMath::CQuaternion& value) = 0;
    virtual void SetGlobal(const std::string& name, const TorvaneMath::CVector4& value) = 0;
    virtual void SetGlobal(const std::string& name, const TorvaneMath::CVector2& value) = 0;
    virtual void SetGlobal(const std::string& name, const TorvaneMath::CVector3& value) = 0;
    virtual void SetGlobal(const std::string& name, IBehavior& value) = 0;
    virtual void SetGlobal(const std::string& name, IComponent& value) = 0;
    virtual void SetGlobal(const std::string& name, IActor& value) = 0;
    virtual void SetGlobal(const std::string& name, std::string value) = 0;
    virtual void SetGlobal(const std::string& name, bool value) = 0;
    virtual void SetGlobal(const std::string& name, double value) = 0;
    virtual void SetGlobal(const std::string& name, int value) = 0;
    virtual void SetGlobal(const std::string& name, Core::CBase& value) = 0;
    /// Sets the global `name` to nil. With `holder` given, only while the
    /// global still holds the object SetGlobal handed over from that address
    /// (the address of the object as the overload took it); true when the
    /// global was cleared.
    virtual bool ClearGlobal(const std::string& name, const void* holder = nullptr) = 0;

protected:
    IScriptingProcess* parentProcess;   ///< not owned
    std::string type;
};

/// The script-side object a logic object is linked to: the named holder of
/// scripting events inside one interpretor.
class IScriptingObject : public Core::CBase
{
public:
    IScriptingObject() : parentInterpretor(nullptr), parameters(nullptr) {}

    /// The interpretor that holds this object.
    IScriptingInterpretor* GetParentInterpretor() const { return parentInterpretor; }
    /// The object's parameter collection (owned; null after ParametersRemove).
    IScriptingParameters* ParametersGet() const { return parameters; }
    /// The type text of the factory that made the object ("Default").
    const std::string& GetType() const { return type; }

    /// The event of that name; throws E_ITEM_NOT_FOUND when there is none.
    virtual IScriptingEvent* EventGet(const std::string& name) = 0;
    /// All events in ascending name order (a copy of the list).
    virtual std::vector<IScriptingEvent*> EventGetAll() = 0;
    /// A new event made by the event factory of the type; throws E_ALREADY_EXISTS when
    /// the name is taken or no factory serves the type.
    virtual IScriptingEvent* EventAdd(const std::string& name, const std::string& type) = 0;
    /// Destroys the event through its factory and drops its entry.
    virtual void EventRemove(IScriptingEvent* event) = 0;
    /// Removes the event of that name; throws E_ALREADY_EXISTS when there is none.
    virtual void EventRemove(const std::string& name) = 0;
    /// Removes every event, in name order.
    virtual void EventRemoveAll() = 0;
    /// Whether an event of that name exists.
    virtual bool HasEvent(const std::string& name) = 0;
    /// Replaces the parameter collection by a new, empty one.
    virtual void ParametersSet() = 0;
    /// Destroys the parameter collection.
    virtual void ParametersRemove() = 0;
    /// Asks every event, in name order, to reload.
    virtual void Reload() = 0;
    /// No copy is made: null.
    virtual IScriptingObject* Clone() = 0;
    /// Runs the event in the parent interpretor (see the interpretor).
    virtual bool ExecuteEvent(IScriptingEvent* event, CScriptingError_Struct* error) = 0;
    /// Compiles the event in the parent interpretor without running it.
    virtual bool CompileEvent(IScriptingEvent* event, CScriptingError_Struct* error) = 0;

protected:
    IScriptingInterpretor* parentInterpretor;   ///< not owned
    IScriptingParameters* parameters;           ///< owned
    std::string type;
};

class IProcessFactory;

/// The scripting module's API object ("ScriptModule", version 1.0): the
/// processes by name and the process factories by type.
class IScriptingInterface : public Core::CBase
{
public:
    /// The process of that name; throws E_ITEM_NOT_FOUND when there is none.
    virtual IScriptingProcess* ProcessGet(const std::string& name) = 0;
    /// Every process in ascending name order (a copy of the registry).
    virtual std::vector<IScriptingProcess*> ProcessGetAll() = 0;
    /// A new process made by the factory of the type; throws E_ITEM_NOT_FOUND when no
    /// factory serves the type and E_ALREADY_EXISTS when the name is taken.
    virtual IScriptingProcess* ProcessAdd(const std::string& name, const std::string& type) = 0;
    /// Destroys the process through the factory of its type; throws E_ITEM_NOT_FOUND
    /// when no factory serves the type.
    virtual void ProcessRemove(IScriptingProcess* process) = 0;
    /// Removes the process of that name; throws E_ITEM_NOT_FOUND when there is none.
    virtual void ProcessRemove(const std::string& name) = 0;
    /// Removes every process, in name order.
    virtual void ProcessRemoveAll() = 0;
    /// Registers the factory under its type; throws E_ITEM_NOT_FOUND when the type is
    /// taken. The factory stays the caller's.
    virtual void RegisterProcessFactory(IProcessFactory* factory) = 0;
    /// Forgets the factory of the factory's type, without destroying it.
    virtual void UnregisterProcessFactory(IProcessFactory* factory) = 0;
    /// The types of the registered process factories, in order.
    virtual std::vector<std::string> ProcessGetRegisteredTypes() = 0;
    /// `name`, or the first numbered name after it that no process has.
    virtual std::string GetUniqueProcessName(std::string name) = 0;
    /// As GetUniqueProcessName among the interpretors of `process`.
    virtual std::string GetUniqueInterpretorName(std::string name, IScriptingProcess* process) = 0;
    /// As GetUniqueProcessName among the objects of `interpretor`.
    virtual std::string GetUniqueObjectName(std::string name, IScriptingInterpretor* interpretor) = 0;
    /// As GetUniqueProcessName among the events of `object`.
    virtual std::string GetUniqueEventName(std::string name, IScriptingObject* object) = 0;
};

/// One named piece of Lua source belonging to one interpretor.
class IScriptingFile : public Core::CBase
{
public:
    IScriptingFile() : parent(nullptr), runAtStartup(true) {}

    /// Runs the script text in the parent interpretor; false on failure
    /// (the record, when given, holds the error).
    virtual bool Execute(CScriptingError_Struct* error) = 0;
    /// Compiles the script text without running it; false on failure.
    virtual bool Compile(CScriptingError_Struct* error) = 0;

    /// The interpretor that owns the file.
    IScriptingInterpretor* GetParent() const { return parent; }
    /// Whether the start-up walk after a scene load runs the file.
    bool IsRunAtStartup() const { return runAtStartup; }

    /// The Lua source; the database module reads and writes it directly.
    std::string scriptText;

protected:
    IScriptingInterpretor* parent;   ///< not owned
    bool runAtStartup;
};

/// The source text of a scripting file, kept by the scripting module.
class IScriptingFileText : public Core::CBase
{
public:
    /// The file's source text.
    virtual std::string GetScriptText() const = 0;
    /// Replaces the file's source text.
    virtual void SetScriptText(const std::string& text) = 0;
};

/// A script run in answer to an event.
class IScriptingEvent : public Core::CBase
{
public:
    IScriptingEvent()
        : parentInterpretor(nullptr), parentObject(nullptr), parameters(nullptr), eventTypeID(1), active(true)
    {
    }

    /// The interpretor the script runs in (its object's).
    IScriptingInterpretor* GetParentInterpretor() const { return parentInterpretor; }
    /// The scripting object that holds the event.
    IScriptingObject* GetParentObject() const { return parentObject; }
    /// The event's parameter collection (owned; null after ParametersRemove).
    IScriptingParameters* ParametersGet() const { return parameters; }
    /// The type text of the factory that made the event ("LUAText").
    std::string GetType() const { return type; }
    /// How the script is run; 1 means Lua text, the only kind that runs.
    int16_t GetEventTypeID() const { return eventTypeID; }
    /// Changes how the script is run (see GetEventTypeID).
    void SetEventTypeID(int16_t id) { eventTypeID = id; }
    /// Whether the event runs when raised; a failed run clears it.
    bool IsActive() const { return active; }
    /// Sets whether the event runs when raised.
    void SetActive(bool value) { active = value; }

    /// Replaces the parameter collection by a new, empty one.
    virtual void ParametersSet() = 0;
    /// Destroys the parameter collection.
    virtual void ParametersRemove() = 0;
    /// No copy is made: null.
    virtual IScriptingEvent* Clone() = 0;
    /// Publishes `_event` and the parameters as globals and runs the script;
    /// a failure goes to the record, or to the log when there is none.
    virtual void Execute(CScriptingError_Struct* error) = 0;
    /// Compiles the script without running it; as Execute for failures.
    virtual void Compile(CScriptingError_Struct* error) = 0;
    /// Forgets what was prepared for the interpretor's previous state.
    virtual void Reload() = 0;
    /// Runs the event as Execute without a record: 0 when it ran (or had
    /// nothing to run), 1 when it failed or is inactive.
    virtual int Run(const char* parameters) = 0;

protected:
    IScriptingInterpretor* parentInterpretor;   ///< not owned
    IScriptingObject* parentObject;     ///< not owned
    IScriptingParameters* parameters;   ///< owned
    std::string type;
    int16_t eventTypeID;
    bool active;
};

/// A scripting event whose script is Lua text.
class IScriptingEventText : public IScriptingEvent
{
public:
    /// The script's source text.
    const std::string& GetScriptingText() const { return scriptingText; }
    /// Replaces the script's source text (and what was compiled from the old one).
    virtual void SetScriptingText(const std::string& text) = 0;
    /// The script's source text (the serializers' name).
    virtual std::string GetScriptText() const { return scriptingText; }
    /// Replaces the script's source text (the serializers' name).
    virtual void SetScriptText(const std::string& text) { SetScriptingText(text); }
    /// The precompiled form of the script: always null, since events run
    /// their text only (bytecode is never loaded).
    char* GetScriptingBinary() const { return scriptingBinary; }
    /// The length of the precompiled form: always 0.
    long GetScriptingBinaryLength() const { return scriptingBinaryLength; }

protected:
    std::string scriptingText;
    char* scriptingBinary = nullptr;    ///< never filled: see GetScriptingBinary
    long scriptingBinaryLength = 0;     ///< never filled: see GetScriptingBinaryLength
};

}

#endif
