/*
 * Ignores its arguments throughout: a value set here is not kept, and no index, name or null
 * collection is checked.
 */
#include "scripting/ScriptingParameters.h"

namespace TorvaneApi
{

void CScriptingParameters::SetPropertyValue(int, const std::string&, Core::CPropertiesCollection*) {}

void CScriptingParameters::SetPropertyValue(const std::string&, const std::string&, Core::CPropertiesCollection*) {}

std::string CScriptingParameters::GetPropertyValue(int, Core::CPropertiesCollection*)
{
    return std::string();
}

std::string CScriptingParameters::GetPropertyValue(const std::string&, Core::CPropertiesCollection*)
{
    // Known and unknown names answer alike, so this cannot tell whether a parameter exists.
    return std::string();
}

}
