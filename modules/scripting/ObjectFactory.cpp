/*
 * Makes scripting objects on the heap and destroys them by first releasing their API side, then
 * deleting them.
 */
#include "scripting/ObjectFactory.h"

#include "scripting/ScriptingObject.h"

namespace TorvaneApi
{

IScriptingObject* CObjectFactory::Create(IScriptingInterpretor* parent, const std::string& name)
{
    return new CScriptingObject(parent, name, GetTypeName());
}

void CObjectFactory::Destroy(IScriptingObject* object)
{
    object->ReleaseApiObject();
    delete object;
}

}
