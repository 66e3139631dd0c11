#ifndef TORVANEAPI_SCRIPTING_H
#define TORVANEAPI_SCRIPTING_H

// The scripting objects that logic objects hold and the interpretors and
// events behind them. The scripting module implements these; other modules
// only call them.

#include <Core/Base.h>

#include <string>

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
class IScriptingInterpretor;

/// A scripting process: a group of interpretors.
class IScriptingProcess : public Core::CBase
{
};

/// A Lua state with its scripting objects and files.
class IScriptingInterpretor : public Core::CBase
{
public:
    IScriptingInterpretor() : parentProcess(nullptr) {}

    /// The process that holds this interpretor.
    IScriptingProcess* GetParentProcess() const { return parentProcess; }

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

protected:
    IScriptingProcess* parentProcess;
};

/// The script-side object a logic object is linked to.
class IScriptingObject : public Core::CBase
{
public:
    IScriptingObject() : parentInterpretor(nullptr) {}

    /// The interpretor that holds this object.
    IScriptingInterpretor* GetParentInterpretor() const { return parentInterpretor; }

protected:
    IScriptingInterpretor* parentInterpretor;
};

/// The scripting module's API object ("ScriptModule", version 1.0). The
/// logic module only keeps the pointer for the objects it serves; its
/// services are declared here as their callers need them.
class IScriptingInterface : public Core::CBase
{
};

/// The source text of a scripting event, kept by the scripting module.
class IScriptingEventText : public Core::CBase
{
public:
    /// The script's source text.
    virtual std::string GetScriptText() const = 0;
    /// Replaces the script's source text.
    virtual void SetScriptText(const std::string& text) = 0;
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
    IScriptingEvent() : parentInterpretor(nullptr) {}

    /// Runs the event's script with the parameter text (or none); 0 on success.
    virtual int Run(const char* parameters) = 0;
    /// The interpretor the script runs in.
    IScriptingInterpretor* GetParentInterpretor() const { return parentInterpretor; }

protected:
    IScriptingInterpretor* parentInterpretor;
};

}

#endif
