// Precompiled for the binding units only: luabind and the Boost headers it
// pulls in cost most of each unit's compile time and memory.
#include <boost/ref.hpp>
#include <luabind/luabind.hpp>
#include <luabind/operator.hpp>

#include "scripting/bindings/BindingCasts.h"
#include "scripting/bindings/LuaConverters.h"
