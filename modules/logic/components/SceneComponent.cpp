/*
 * Holds the steps of the component frame that do not depend on the kind: resolving the graphics
 * interface for a link row, naming links, and publishing a component to its interpretor and
 * withdrawing it again. Publishing and withdrawing belong together, since "_parent" marks whose
 * globals are currently set.
 */
#include "logic/components/SceneComponent.h"

#include "logic/EventDispatch.h"
#include "logic/EventHandlerBlueprint.h"
#include "logic/LogicManager.h"
#include "logic/module/Axilane.h"

#include <Core/Log.h>
#include <Core/PropertyText.h>
#include <TorvaneApi/Scripting.h>

namespace Axilane
{
namespace SceneComponents
{

void WarnLinkKept(TorvaneApi::IComponent& component, const char* row, const char* moduleName)
{
    if (axilaneLog != nullptr)
        axilaneLog->Write("Logic - The " + component.GetTypeName() + " component '" + component.GetName() + "' keeps its \"" +
                              row + "\" link: no " + moduleName + " module is loaded\n",
                          Core::LMT_WARNING);
}

TorvaneApi::IGraphicsInterface* GraphicsForLink(TorvaneApi::IComponent& component, const char* row)
{
    // A null answer has already been logged here, so the row setters simply skip their look-up.
    return ModuleForLink(CLogicManager::GetInstance()->GetGraphicsInterface(), component, row, "graphics");
}

// An unlinked row reads as empty text, and the look-up rows ignore empty text, so writing a read
// value back does not disturb the link.
std::string NameOf(Core::CBase* object) { return object != nullptr ? object->GetName() : std::string(); }

std::string NumberText(int value) { return Core::PropertyText::FromNumber(value); }

// Runs inside the CSceneComponent constructor, before the Kind part of the owner exists, so
// virtual calls on the owner do not reach the kind's overrides yet.
std::unique_ptr<TorvaneApi::IEventHandlerBlueprint> MakeBlueprint(TorvaneApi::IComponent& owner)
{
    return std::make_unique<CEventHandlerBlueprint>(&owner);
}

TorvaneApi::IScriptingInterpretor* InterpretorOf(const TorvaneApi::IComponent& component)
{
    TorvaneApi::IScriptingObject* object = component.GetScriptingObject();
    return object != nullptr ? object->GetParentInterpretor() : nullptr;
}

void PublishParentAndObject(TorvaneApi::IScriptingInterpretor& interpretor, TorvaneApi::IComponent& component,
                            Core::CBase* object)
{
    interpretor.SetGlobal("_parent", component);
    // An unlinked component publishes nil: a script tests `_object` rather
    // than meeting a value that stands for no object.
    if (object != nullptr)
        interpretor.SetGlobal("_object", *object);
    else
        interpretor.ClearGlobal("_object");
}

// If A publishes and then B does so in the same interpretor, releasing A finds "_parent" naming B,
// and B's "_object" stays.
void ForgetPublishedGlobals(TorvaneApi::IComponent& component)
{
    TorvaneApi::IScriptingInterpretor* interpretor = InterpretorOf(component);
    if (interpretor == nullptr)
        return;
    // "_object" was published with "_parent": while "_parent" is this
    // component, "_object" is its object.
    if (interpretor->ClearGlobal("_parent", &component))
        interpretor->ClearGlobal("_object");
}

void AppendDiagnostics(std::list<TorvaneApi::CComponentMessage>& messages, bool linked)
{
    // The Info entry has empty text, so a linked component still adds exactly one message.
    if (linked)
        messages.push_back(TorvaneApi::CComponentMessage{Core::LMT_INFO, std::string()});
    else
        messages.push_back(TorvaneApi::CComponentMessage{Core::LMT_WARNING, "No component object attached"});
}

}
}
