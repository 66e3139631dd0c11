#ifndef QUILLEX_EVENTFACTORYTEXT_H
#define QUILLEX_EVENTFACTORYTEXT_H

// Makes the "LUAText" events, whose scripts are Lua text.

#include "scripting/ScriptingFactories.h"

namespace TorvaneApi
{

class CLUAProcessFactory;

class CEventFactoryText : public IEventFactory
{
public:
    /// A factory owned by `owner` (not owned here).
    explicit CEventFactoryText(CLUAProcessFactory* theOwner) : IEventFactory("LUAText"), owner(theOwner) {}

    /// A new "LUAText" event under `parent`; this factory makes one kind, so
    /// the requested type is not looked at.
    IScriptingEvent* Create(IScriptingObject* parent, const std::string& name, const std::string& type) override;
    /// Releases and deletes the event.
    void Destroy(IScriptingEvent* event) override;

    /// The process factory that made this one.
    CLUAProcessFactory* GetOwner() const { return owner; }

private:
    CLUAProcessFactory* owner;
};

}

#endif
