#ifndef QUILLEX_LUABINDINTERPRETOR_H
#define QUILLEX_LUABINDINTERPRETOR_H

// The one interpretor kind: a Lua state (see LuaState.h) with the
// interpretor's scripting objects and files. The object, file and global
// operations live in LUABindInterpretorObjects.cpp; the state, the running
// of text and the reloading in LUABindInterpretor.cpp.

#include "scripting/LuaState.h"

#include <Core/Collection.h>
#include <TorvaneApi/Scripting.h>

#include <memory>
#include <string>
#include <vector>

namespace TorvaneApi
{

class IScriptingBinder;
class CScriptingEventText;

class CLUABindInterpretor : public IScriptingInterpretor
{
public:
    /// An interpretor named `name` of `type` under `parent`, without a Lua
    /// state until InitInterpretor.
    CLUABindInterpretor(IScriptingProcess* parent, const std::string& name, const std::string& theType);
    CLUABindInterpretor(const CLUABindInterpretor&) = delete;
    CLUABindInterpretor& operator=(const CLUABindInterpretor&) = delete;
    /// Removes the objects (those removed earlier too) and files and closes
    /// the state; reloads asked for meanwhile are ignored, and nothing queued
    /// for the interpretor is left.
    ~CLUABindInterpretor() override;

    IScriptingObject* ObjectGet(const std::string& name) override;
    std::vector<IScriptingObject*> ObjectGetAll() override;
    IScriptingObject* ObjectAdd(const std::string& name, const std::string& type) override;
    void ObjectRemove(IScriptingObject* object) override;
    void ObjectRemove(const std::string& name) override;
    void ObjectRemoveAll() override;

    /// Opens a new state (closing an open one). Asked for while a script is
    /// running, it waits until the outermost script call has returned: the
    /// running script's state must not be closed under it. Ignored, with a
    /// log line, while the state is being closed or the interpretor destroyed.
    void InitInterpretor() override;
    /// Calls each binder, in order, with the state; a null list does nothing.
    virtual void ApplyBindings(const std::vector<IScriptingBinder*>* binders);
    /// Replaces the state by a new one and reloads every object, in name
    /// order; everything scripts defined is gone. Waits, or is ignored, as
    /// InitInterpretor. Two reloads asked for during one call run twice.
    void Reload() override;

    bool ExecuteEvent(IScriptingEvent* event, CScriptingError_Struct* error) override;
    /// Raises a text event of this interpretor: sets `_event` and each
    /// parameter's global as SetGlobal would, then runs the event's kept
    /// chunk, all in one protected call (the cost of a raise is the script,
    /// not the crossings into Lua). Otherwise as ExecuteEvent after the
    /// globals are set: false, and the event inactive, when the script fails.
    bool RaiseEvent(CScriptingEventText& event, CScriptingError_Struct* error);
    bool CompileEvent(IScriptingEvent* event, CScriptingError_Struct* error) override;
    bool ExecuteText(std::string text, CScriptingError_Struct* error) override;
    bool ExecuteBuffer(const char* buffer, int length, CScriptingError_Struct* error) override;
    bool CompileText(const std::string& text, CScriptingError_Struct* error) override;

    IScriptingFile* ScriptingFileAdd(const std::string& name) override;
    IScriptingFile* ScriptingFileGet(const std::string& name) override;
    void ScriptingFileRemove(const std::string& name) override;
    std::vector<IScriptingFile*> ScriptingFileGetAll() override;
    void ScriptingFileRemoveAll() override;

    void SetGlobal(const std::string& name, IContact& value) override;
    void SetGlobal(const std::string& name, const TorvaneMath::CMatrix4& value) override;
    void SetGlobal(const std::string& name, const TorvaneMath::CMatrix3& value) override;
    void SetGlobal(const std::string& name, const TorvaneMath::CDegree& value) override;
    void SetGlobal(const std::string& name, const TorvaneMath::CRadian& value) override;
    void SetGlobal(const std::string& name, const TorvaneMath::CQuaternion& value) override;
    void SetGlobal(const std::string& name, const TorvaneMath::CVector4& value) override;
    void SetGlobal(const std::string& name, const TorvaneMath::CVector2& value) override;
    void SetGlobal(const std::string& name, const TorvaneMath::CVector3& value) override;
    void SetGlobal(const std::string& name, IBehavior& value) override;
    void SetGlobal(const std::string& name, IComponent& value) override;
    void SetGlobal(const std::string& name, IActor& value) override;
    void SetGlobal(const std::string& name, std::string value) override;
    void SetGlobal(const std::string& name, bool value) override;
    void SetGlobal(const std::string& name, double value) override;
    void SetGlobal(const std::string& name, int value) override;
    void SetGlobal(const std::string& name, Core::CBase& value) override;
    bool ClearGlobal(const std::string& name, const void* holder) override;

    /// Whether an object of that name exists.
    virtual bool HasObject(const std::string& name);

    /// The release hook: removes the objects and files and closes the state.
    void ReleaseApiObject() override;

    /// The Lua state, or null before InitInterpretor.
    lua_State* GetLuaState() const { return lua->Get(); }
    /// The state with its protected ways of running code.
    const Quillex::CLuaState& GetLua() const { return *lua; }

    /// The declared properties: "Name", "Type" and the hidden "Prefab_state".
    static const Core::CPropertyTable& ClassProperties();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// Compiles (and when `execute` runs) a text event's script; true for
    /// events that are not Lua text.
    bool RunEventScript(IScriptingEvent* event, bool execute, CScriptingError_Struct* error);
    /// Compiles (and runs) the text, when a state is open.
    bool RunText(const char* text, std::size_t length, bool execute, CScriptingError_Struct* error) const;
    /// Removes objects and files and closes the state (release and destruction).
    void RemoveAllAndClose();
    /// True (after a log line) when a reload or new state asked for now
    /// must be ignored: the state is closing or the interpretor going.
    bool RefusesRenewal(const char* what);

    std::unique_ptr<Quillex::CLuaState> lua;
    Core::CCollection<std::string, IScriptingObject> objects;   ///< owned, made by their factories
    std::vector<IScriptingFile*> files;                          ///< owned, in the order of addition
    bool destroying = false;                                      ///< the destructor has begun
};

}

#endif
