// The component operations that go by more than one name: the handler
// naming (ListenToHandler, GetWrappedObject, PublishScriptingVariables), the
// listener naming (RegisterListener with IComponentListener, OnRegisteredTo,
// PublishScriptGlobals) and the link naming (LinkEventHandler,
// GetLinkedObject, PublishToScriptingObject). One scenario runs under each
// naming and must leave the same trace: the same effects on both sides of a
// link, the same hooks, the same results and the same failures.

#include "tests/support/LogicFakes.h"

#include "logic/Component.h"
#include "logic/EventHandlerBlueprint.h"

#include <Core/CoreException.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/EventHandler.h>

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

using TorvaneApi::IComponent;
using TorvaneApi::IEventHandler;

namespace ComponentOperationNames
{

// A listener is the handler whose targets the component joins, not a type
// of its own: code written against either name takes the other's objects.
static_assert(std::is_same<TorvaneApi::IComponentListener, IEventHandler>::value,
              "a component's listener is an event handler");

/// One naming of the operations: what a caller written against it calls.
struct CNaming
{
    const char* label;
    void (IComponent::*listen)(IEventHandler*);
    void (IComponent::*stop)(IEventHandler*);
    void (IComponent::*stopAll)();
    void (IComponent::*linkedHook)(IEventHandler*);
    void (IComponent::*unlinkedHook)(IEventHandler*);
    Core::CBase* (IComponent::*object)();
    void (IComponent::*publish)();
    void (IEventHandler::*registered)(IComponent*);
    void (IEventHandler::*unregistered)(IComponent*);
};

/// A kind that overrides the hooks and the wrapped object, as the component
/// kinds do: every name must reach the override.
class CProbe : public Axilane::CComponent
{
public:
    CProbe(const std::string& name, Core::CBase* theWrapped)
        : Axilane::CComponent(name, nullptr, "Probe", nullptr), wrapped(theWrapped)
    {
    }

    void OnHandlerTargetAdded(IEventHandler* handler) override { trace.push_back("added " + handler->GetName()); }
    void OnHandlerTargetRemoved(IEventHandler* handler) override { trace.push_back("removed " + handler->GetName()); }
    Core::CBase* GetWrappedObject() override { return wrapped; }

    std::vector<std::string> trace;
    Core::CBase* wrapped;
};

/// A handler that refuses every new target, as a failing listener does.
class CRefusingHandler : public IEventHandler
{
public:
    CRefusingHandler() : IEventHandler(nullptr, 0, nullptr) { SetName("OnRefused"); }

    void AddTarget(IComponent*) override
    {
        throw Core::CCoreException(Core::E_INVALID_OPERATION, "Target refused", "CRefusingHandler::AddTarget",
                                   ".\\ComponentOperationNamesTest", __LINE__);
    }
    void RemoveTarget(IComponent*) override {}
    void RemoveAllTargets() override {}
    void Signal(Core::IEvent*) override {}
};

/// An interpretor that takes no component global.
class CRefusingInterpretor : public LogicFakes::FakeScriptingInterpretor
{
public:
    using FakeScriptingInterpretor::SetGlobal;
    void SetGlobal(const std::string&, IComponent&) override
    {
        throw Core::CCoreException(Core::E_INVALID_POINTER, "Global refused", "CRefusingInterpretor::SetGlobal",
                                   ".\\ComponentOperationNamesTest", __LINE__);
    }
};

/// The names of the handlers, in order.
std::string Names(const std::list<IEventHandler*>& handlers)
{
    std::string text;
    for (IEventHandler* handler : handlers)
        text += (text.empty() ? "" : ",") + handler->GetName();
    return "[" + text + "]";
}

/// The trace of one call that may fail: its code and message, or "ok".
template <class Call>
std::string Outcome(Call call)
{
    try
    {
        call();
        return "ok";
    }
    catch (const Core::CCoreException& failure)
    {
        return Core::CCoreException::GetErrorCodeName(failure.GetErrorCode()) + " " + failure.GetDescription();
    }
}

/// Runs the whole scenario through one naming and gives what it saw.
std::vector<std::string> RunScenario(const CNaming& naming)
{
    std::vector<std::string> seen;
    Axilane::CEventHandlerBlueprint blueprint(nullptr);
    IEventHandler* hit = blueprint.AddEventHandler("OnHit", 0, nullptr, -1, false);
    IEventHandler* miss = blueprint.AddEventHandler("OnMiss", 0, nullptr, -1, false);
    IEventHandler* other = blueprint.AddEventHandler("OnOther", 0, nullptr, -1, false);
    Core::CBase lamp;
    CProbe probe("Ship", &lamp);
    auto note = [&](const std::string& step) {
        seen.push_back(step + ": listens " + Names(probe.GetListenedHandlers()) + ", hit targets " +
                       std::to_string(hit->GetTargets().size()) + ", hooks " + std::to_string(probe.trace.size()) +
                       (probe.trace.empty() ? "" : " last " + probe.trace.back()));
    };

    // Linking twice lists twice on both sides; null and an unknown handler
    // change nothing and call nobody.
    (probe.*naming.listen)(hit);
    (probe.*naming.listen)(hit);
    (probe.*naming.listen)(miss);
    note("linked");
    (probe.*naming.listen)(nullptr);
    (probe.*naming.stop)(other);
    (probe.*naming.stop)(nullptr);
    note("no-ops");
    (probe.*naming.stop)(hit);
    note("one unlinked");
    (probe.*naming.stopAll)();
    note("all unlinked");
    (probe.*naming.stopAll)();
    note("empty unlinked");

    // A handler that throws on the link: the same code and message, and the
    // component does not list it.
    CRefusingHandler refusing;
    seen.push_back(Outcome([&] { (probe.*naming.listen)(&refusing); }));
    note("refused");

    // The hooks under each name reach the kind's override.
    (probe.*naming.linkedHook)(miss);
    (probe.*naming.unlinkedHook)(miss);
    note("hooks");

    // The handler's side: a bare target, which the component hears but does
    // not list; telling a stranger it left changes nothing.
    (hit->*naming.registered)(&probe);
    note("registered");
    CProbe stranger("Buoy", nullptr);
    (hit->*naming.unregistered)(&stranger);
    (hit->*naming.unregistered)(&probe);
    note("unregistered");

    // The engine object the component stands for, and none.
    seen.push_back(std::string("object ") + ((probe.*naming.object)() == &lamp ? "lamp" : "other"));
    seen.push_back(std::string("no object ") + ((stranger.*naming.object)() == nullptr ? "null" : "set"));

    // Publishing: the component and its behaviors, nothing without a
    // scripting object, and an interpretor's failure reaching the caller.
    LogicFakes::FakeScriptingInterpretor interpretor;
    LogicFakes::FakeScriptingObject object("Brain", &interpretor);
    LogicFakes::NamedBehavior steer("Steer");
    Axilane::CComponent published("Hull", &object, "Plain", nullptr);
    published.AttachBehavior(&steer);
    (published.*naming.publish)();
    published.SetScriptingObject(nullptr);
    (published.*naming.publish)();
    for (const std::string& global : interpretor.globals)
        seen.push_back("global " + global);
    CRefusingInterpretor refusingInterpretor;
    LogicFakes::FakeScriptingObject refusedObject("Refused", &refusingInterpretor);
    published.SetScriptingObject(&refusedObject);
    seen.push_back(Outcome([&] { (published.*naming.publish)(); }));
    published.DetachBehavior(&steer);
    return seen;
}

const CNaming kNamings[] = {
    {"handler", &IComponent::ListenToHandler, &IComponent::StopListeningToHandler,
     &IComponent::StopListeningToAllHandlers, &IComponent::OnHandlerTargetAdded, &IComponent::OnHandlerTargetRemoved,
     &IComponent::GetWrappedObject, &IComponent::PublishScriptingVariables, &IEventHandler::AddTarget,
     &IEventHandler::RemoveTarget},
    // The listener naming gives the hooks and the object getter no names of
    // their own: it takes the handler naming's.
    {"listener", &IComponent::RegisterListener, &IComponent::UnregisterListener, &IComponent::UnregisterAllListeners,
     &IComponent::OnHandlerTargetAdded, &IComponent::OnHandlerTargetRemoved, &IComponent::GetWrappedObject,
     &IComponent::PublishScriptGlobals, &IEventHandler::OnRegisteredTo, &IEventHandler::OnUnregisteredFrom},
    // The link naming names no handler-side operation.
    {"link", &IComponent::LinkEventHandler, &IComponent::UnlinkEventHandler, &IComponent::UnlinkAllEventHandlers,
     &IComponent::OnEventHandlerLinked, &IComponent::OnEventHandlerUnlinked, &IComponent::GetLinkedObject,
     &IComponent::PublishToScriptingObject, &IEventHandler::AddTarget, &IEventHandler::RemoveTarget},
};

TEST(ComponentOperationNames, EveryNamingReachesTheSameBehaviour)
{
    const std::vector<std::string> expected = {
        "linked: listens [OnHit,OnHit,OnMiss], hit targets 2, hooks 3 last added OnMiss",
        "no-ops: listens [OnHit,OnHit,OnMiss], hit targets 2, hooks 3 last added OnMiss",
        "one unlinked: listens [OnHit,OnMiss], hit targets 1, hooks 4 last removed OnHit",
        "all unlinked: listens [], hit targets 0, hooks 6 last removed OnMiss",
        "empty unlinked: listens [], hit targets 0, hooks 6 last removed OnMiss",
        "E_INVALID_OPERATION Target refused",
        "refused: listens [], hit targets 0, hooks 6 last removed OnMiss",
        "hooks: listens [], hit targets 0, hooks 8 last removed OnMiss",
        "registered: listens [], hit targets 1, hooks 9 last added OnHit",
        "unregistered: listens [], hit targets 0, hooks 10 last removed OnHit",
        "object lamp",
        "no object null",
        "global _parent=Hull",
        "global _a_behavior0=Steer",
        "E_INVALID_POINTER Global refused",
    };
    for (const CNaming& naming : kNamings)
    {
        SCOPED_TRACE(naming.label);
        EXPECT_EQ(RunScenario(naming), expected);
    }
}

}
