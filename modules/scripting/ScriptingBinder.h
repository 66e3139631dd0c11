#ifndef QUILLEX_SCRIPTINGBINDER_H
#define QUILLEX_SCRIPTINGBINDER_H

// Something that binds further classes into an interpretor's Lua state on
// request (ApplyBindings), beside the fixed registration steps.

struct lua_State;

namespace TorvaneApi
{

/// Binds its classes into a Lua state.
class IScriptingBinder
{
public:
    virtual ~IScriptingBinder() {}
    /// Binds into `state`.
    virtual void Bind(lua_State* state) = 0;
};

}

#endif
