#ifndef QUILLEX_SCRIPTINGFACTORIES_H
#define QUILLEX_SCRIPTINGFACTORIES_H

// The factories that make every level of the scripting tree, each chosen by
// its type name: process factories (kept by the API object) and the
// interpretor, object and event factories a process factory keeps for the
// objects below its processes.

#include <Core/Base.h>
#include <Core/Registry.h>

#include <string>
#include <utility>
#include <vector>

namespace TorvaneApi
{

class IScriptingEvent;
class IScriptingInterpretor;
class IScriptingObject;
class IScriptingProcess;

/// What every scripting factory is: a named type, the key it is registered under.
class IScriptingFactory : public Core::CBase
{
public:
    /// The type name of what the factory makes.
    const std::string& GetTypeName() const { return typeName; }

protected:
    explicit IScriptingFactory(std::string theTypeName) : typeName(std::move(theTypeName)) {}

private:
    std::string typeName;
};

/// Makes the interpretors of one type.
class IInterpretorFactory : public IScriptingFactory
{
public:
    /// A new, initialised interpretor named `name` under `parent`.
    virtual IScriptingInterpretor* Create(IScriptingProcess* parent, const std::string& name) = 0;
    /// Releases and deletes the interpretor.
    virtual void Destroy(IScriptingInterpretor* interpretor) = 0;

protected:
    using IScriptingFactory::IScriptingFactory;
};

/// Makes the scripting objects of one type.
class IObjectFactory : public IScriptingFactory
{
public:
    /// A new scripting object named `name` under `parent`.
    virtual IScriptingObject* Create(IScriptingInterpretor* parent, const std::string& name) = 0;
    /// Releases and deletes the object.
    virtual void Destroy(IScriptingObject* object) = 0;

protected:
    using IScriptingFactory::IScriptingFactory;
};

/// Makes the scripting events of one type.
class IEventFactory : public IScriptingFactory
{
public:
    /// A new event named `name` under `parent`; `type` is the caller's
    /// requested type, which a factory of one kind may ignore.
    virtual IScriptingEvent* Create(IScriptingObject* parent, const std::string& name, const std::string& type) = 0;
    /// Releases and deletes the event.
    virtual void Destroy(IScriptingEvent* event) = 0;

protected:
    using IScriptingFactory::IScriptingFactory;
};

/// Interpretor factories by type.
typedef Core::CFactoryRegistry<IInterpretorFactory> InterpretorFactories;
/// Scripting-object factories by type.
typedef Core::CFactoryRegistry<IObjectFactory> ObjectFactories;
/// Scripting-event factories by type.
typedef Core::CFactoryRegistry<IEventFactory> EventFactories;

/// Makes the processes of one type and keeps the factories for everything
/// below them.
class IProcessFactory : public IScriptingFactory
{
public:
    /// A new, initialised process named `name`.
    virtual IScriptingProcess* Create(const std::string& name) = 0;
    /// Releases (removing its interpretors) and deletes the process.
    virtual void Destroy(IScriptingProcess* process) = 0;
    /// Registers the factory under its type; throws E_ITEM_NOT_FOUND when the type is taken.
    virtual void RegisterInterpretorFactory(IInterpretorFactory* factory) = 0;
    /// Registers the factory under its type; throws E_ITEM_NOT_FOUND when the type is taken.
    virtual void RegisterObjectFactory(IObjectFactory* factory) = 0;
    /// Registers the factory under its type; throws E_ITEM_NOT_FOUND when the type is taken.
    virtual void RegisterEventFactory(IEventFactory* factory) = 0;
    /// The registered interpretor types, in order.
    virtual std::vector<std::string> InterpretorGetRegisteredTypes() = 0;
    /// The registered scripting-object types, in order.
    virtual std::vector<std::string> ObjectGetRegisteredTypes() = 0;
    /// The registered event types, in order.
    virtual std::vector<std::string> EventGetRegisteredTypes() = 0;
    /// The interpretor factories; processes find theirs here by type.
    virtual InterpretorFactories& GetInterpretorFactories() = 0;
    /// The scripting-object factories; interpretors find theirs here by type.
    virtual ObjectFactories& GetObjectFactories() = 0;
    /// The event factories; scripting objects find theirs here by type.
    virtual EventFactories& GetEventFactories() = 0;

protected:
    using IScriptingFactory::IScriptingFactory;
};

/// The process factories by the type of process they make.
typedef Core::CFactoryRegistry<IProcessFactory> ProcessFactories;

}

#endif
