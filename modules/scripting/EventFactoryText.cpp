/*
 * Makes scripting events of the factory's one type and ends them by calling the release hook
 * before deleting.
 */
#include "scripting/EventFactoryText.h"

#include "scripting/ScriptingEventText.h"

namespace TorvaneApi
{

IScriptingEvent* CEventFactoryText::Create(IScriptingObject* parent, const std::string& name, const std::string&)
{
    return new CScriptingEventText(parent, name, GetTypeName());
}

void CEventFactoryText::Destroy(IScriptingEvent* event)
{
    event->ReleaseApiObject();
    delete event;
}

}
