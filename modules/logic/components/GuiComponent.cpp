/*
 * Non-template helpers that the GUI component frame calls while it links, names and raises. They
 * keep no state: the GUI interface comes from the window or the logic manager on each call, so a
 * null answer means that neither has one at that moment. When an event is raised, the call flags
 * are read first and the window ID is published later, as the script's variables are set.
 */
#include "logic/components/GuiComponent.h"

#include "logic/LogicManager.h"
#include "logic/module/Axilane.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <TorvaneApi/EventHandler.h>
#include <TorvaneApi/Scripting.h>

#include <cstdint>

namespace Axilane
{
namespace GuiComponents
{

namespace
{

void WarnWithoutGui(TorvaneApi::IComponent& component, const std::string& what)
{
    if (axilaneLog != nullptr)
        axilaneLog->Write("Logic - The " + component.GetTypeName() + " component '" + component.GetName() + "' " + what +
                              ": no GUI module is loaded\n",
                          Core::LMT_WARNING);
}

}

TorvaneApi::IGUIInterface* GuiForLink(TorvaneApi::IComponent& component, const char* row)
{
    return SceneComponents::ModuleForLink(CLogicManager::GetInstance()->GetGUIInterface(), component, row, "GUI");
}

TorvaneApi::IGUIInterface* GuiOf(TorvaneApi::IGUIWindow& window)
{
    TorvaneApi::IGUIInterface* gui = window.GetGUIInterface();
    return gui != nullptr ? gui : CLogicManager::GetInstance()->GetGUIInterface();
}

std::string WindowName(TorvaneApi::IGUIWindow* window)
{
    // No window and a destroyed window both read as empty text, so a caller can't tell them apart
    // by name. Other error codes pass on.
    if (window == nullptr)
        return std::string();
    try
    {
        return window->GetName();
    }
    catch (const Core::CCoreException& failure)
    {
        // The GUI module destroyed the window; its wrapper refuses everything.
        if (failure.GetErrorCode() != Core::E_INVALID_OPERATION)
            throw;
        return std::string();
    }
}

uint16_t HandlerFlags(const TorvaneApi::IComponent& component, int id)
{
    const TorvaneApi::IEventHandlerBlueprint* blueprint = component.GetBlueprint();
    // The range is checked on the full int, before the cast to int16_t: with ten slots, id 65536
    // gives 0 here instead of wrapping to slot 0.
    if (blueprint == nullptr || id < 0 || id >= blueprint->GetSlotCount())
        return 0;
    const TorvaneApi::IEventHandler* handler = blueprint->GetEventHandler(static_cast<int16_t>(id));
    return handler != nullptr ? handler->GetCallConvention() : 0;
}

void PublishWindowId(TorvaneApi::IScriptingInterpretor& interpretor, void* data)
{
    // The GUI module passes the ID number itself in the data pointer.
    interpretor.SetGlobal("_id", static_cast<double>(reinterpret_cast<std::uintptr_t>(data)));
}

void RefuseWindowClass(const char* className, const char* sourceFile)
{
    throw Core::CCoreException(Core::E_INVALID_OPERATION, "Invalid control type trying to subscribe to GUI event",
                               std::string(className) + "::SetComponentObject", sourceFile, __LINE__);
}

void WarnNoGuiForEvents(TorvaneApi::IComponent& component)
{
    WarnWithoutGui(component, "links its window without hearing its events");
}

}
}
