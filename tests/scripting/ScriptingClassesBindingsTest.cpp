// Scripts reaching the scripting module through its own classes: processes,
// interpretors, objects, events and parameters; scripts removing or
// reloading what runs them; and the graphics API global, which the
// member-less graphics classes make reachable.

#include "tests/scripting/BindingsFixture.h"
#include "tests/support/StubGraphicsInterface.h"

#include "scripting/LUAProcessFactory.h"
#include "scripting/ScriptingAPIInterface.h"
#include "scripting/TorvaneAPIApplication.h"

#include <Core/os/CriticalSection.h>

namespace
{

using TestSupport::CLuaCase;
using TorvaneApi::IScriptingEventText;

/// A scripting API object with the process "P", its interpretor "I", the
/// object "Door" and its text event "OnOpen", published to scripts as
/// `scapi`, with a graphics API object as `gapi`.
class ScriptingClassesBindingsTest : public TestSupport::CBindingsTest
{
protected:
    ScriptingClassesBindingsTest() { Build(); }
    ~ScriptingClassesBindingsTest() override { Dismantle(); }

    void Build()
    {
        api.RegisterProcessFactory(&factory);
        Quillex::CEngineInterfaces found;
        found.scripting = &api;
        found.graphics = &graphics;
        Quillex::CTorvaneAPIApplication::Shared().SetInterfaces(found);
        process = api.ProcessAdd("P", "Lua");
        processInterpretor = static_cast<TorvaneApi::CLUABindInterpretor*>(process->InterpretorAdd("I", "LuaBind"));
        object = processInterpretor->ObjectAdd("Door", "Default");
        event = static_cast<IScriptingEventText*>(object->EventAdd("OnOpen", "LUAText"));
        interpretor.Reload();
    }

    void Dismantle()
    {
        api.ProcessRemoveAll();
        api.UnregisterProcessFactory(&factory);
        Quillex::CTorvaneAPIApplication::Shared().SetInterfaces(Quillex::CEngineInterfaces());
    }

    TorvaneApi::ScriptingProcesses processes;
    Core::Os::CCriticalSection section;
    TorvaneApi::CScriptingAPIInterface api{&processes, &section};
    TorvaneApi::CLUAProcessFactory factory{&api};
    CStubGraphicsInterface graphics;
    TorvaneApi::IScriptingProcess* process = nullptr;
    TorvaneApi::CLUABindInterpretor* processInterpretor = nullptr;
    TorvaneApi::IScriptingObject* object = nullptr;
    IScriptingEventText* event = nullptr;
};

TEST_F(ScriptingClassesBindingsTest, ScriptsWalkProcessesInterpretorsObjectsAndEvents)
{
    event->SetScriptingText("opened = true");
    Global("textEvent", event);
    const CLuaCase cases[] = {
        {"type(scapi:ProcessGetAll()) .. #scapi:ProcessGetAll()", "table1"},
        {"table.concat(scapi:ProcessGetRegisteredTypes(), ',')", "Lua"},
        {"scapi:ProcessGet('missing')", "error: IScriptingInterface:ProcessGet() threw an exception"},
        {"scapi:ProcessGetAll()[1]:GetParent():ProcessGet('P'):GetType()", "Lua"},
        {"(function() door = scapi:ProcessGet('P'):InterpretorGet('I'):ObjectGet('Door') return 'found' end)()",
         "found"},
        {"#scapi:ProcessGet('P'):InterpretorGetAll() .. #door:GetParentInterpretor():ObjectGetAll()", "11"},
        {"door:GetType() .. ' ' .. tostring(door:HasEvent('OnOpen'))", "Default true"},
        {"door:EventGet('OnOpen'):GetParentObject():GetType() .. door:EventGet('OnOpen'):GetEventTypeID()",
         "Default1"},
        {"#door:EventGetAll()", "1"},
        // An event reached as an event answers the event entries only.
        {"door:EventGet('OnOpen'):GetScriptingText()", "error: 'GetScriptingText' (a nil value)"},
        {"door:ParametersGet():AddProperty('Speed'):GetName()", "Speed"},
        {"door:ParametersGet():GetProperty('Speed'):GetName() .. tostring(door:ParametersGet():HasOwnerFlags(0))",
         "Speedtrue"},
        {"door:ParametersGet():GetProperty(2)", "nil"},
        {"door:EventAdd('OnClose', 'LUAText'):GetType()", "LUAText"},
        {"(function() door:EventRemove(door:EventGet('OnClose')) return 'removed' end)()", "removed"},
        {"door:HasEvent('OnClose')", "false"},
        {"door:EventRemove('OnClose')", "error: IScriptingObject:EventRemove() threw an exception"},
        // nil in the place of the object to remove is refused, not passed on.
        {"door:EventRemove(nil)", "error: IScriptingObject:EventRemove() threw an exception"},
        {"door:GetParentInterpretor():ObjectRemove(nil)",
         "error: IScriptingInterpretor:ObjectRemove() threw an exception"},
        {"scapi:ProcessGet('P'):InterpretorRemove(nil)",
         "error: IScriptingProcess:InterpretorRemove() threw an exception"},
        {"scapi:ProcessRemove(nil)", "error: IScriptingInterface:ProcessRemove() threw an exception"},
        {"scapi.ProcessGetAll(nil)", "error: No matching"},
        // A text event reached as its own class answers the event entries too,
        // and passes where an event is taken.
        {"textEvent:GetScriptingText() .. ' ' .. textEvent:GetType() .. ' ' .. textEvent:GetParentObject():GetType()",
         "opened = true LUAText Default"},
        {"(function() textEvent:SetEventTypeID(7); return textEvent:GetEventTypeID() end)()", "7"},
        {"(function() door:EventRemove(textEvent) return 'removed' end)()", "removed"},
        {"door:HasEvent('OnOpen')", "false"},
    };
    ExpectCases(cases);
}

TEST_F(ScriptingClassesBindingsTest, ScriptRemovingOrReloadingWhatRunsItEndsCleanly)
{
    struct Case
    {
        const char* script;
        const char* what;
    };
    const Case cases[] = {
        {"scapi:ProcessGet('P'):InterpretorGet('I'):Reload()", "interpretor reload"},
        {"scapi:ProcessGet('P'):InterpretorGet('I'):InitInterpretor()", "interpretor init"},
        {"scapi:ProcessGet('P'):Reload()", "process reload"},
        {"scapi:ProcessGet('P'):InterpretorGet('I'):ObjectRemove('Door')", "object by name"},
        {"local i = scapi:ProcessGet('P'):InterpretorGet('I')\ni:ObjectRemove(i:ObjectGet('Door'))", "object"},
        {"scapi:ProcessGet('P'):InterpretorRemove('I')", "interpretor"},
        {"scapi:ProcessRemove('P')", "process"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Dismantle();
        Build();
        const int failuresBefore = log.Count("ran to the end");
        // The failure after the call makes the event write to itself once
        // more before it returns: it must still be there.
        event->SetScriptingText(std::string(c.script) + "\nerror('ran to the end')");
        event->Execute(nullptr);
        EXPECT_EQ(failuresBefore + 1, log.Count("ran to the end"));
    }
}

TEST_F(ScriptingClassesBindingsTest, GraphicsApiIsAnObjectOnlyWhenTheModuleIsThere)
{
    const CLuaCase present[] = {
        {"type(gapi)", "userdata"},
        {"gapi:NodeGet('x')", "nil"},   // the call reaches the stub, whose null is nil
        {"INode ~= nil and IMesh ~= nil and IMeshInstance ~= nil and IPlane ~= nil and ICamera ~= nil"
         " and IGraphicsInterface ~= nil and IGUIInterface ~= nil",
         "true"},
    };
    ExpectCases(present);

    Dismantle();
    interpretor.Reload();
    const CLuaCase absent[] = {{"tostring(gapi) .. tostring(scapi)", "nilnil"}};
    ExpectCases(absent);
    Build();
}

}
