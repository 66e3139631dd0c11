// "gui": a TaharezLook push button on a sheet of its own, and an actor whose
// button component links it by name. The component's handler for the
// button's click (44) runs a Lua script that prints the button's ID ("_id")
// to the engine log, so a click in the window shows up in Main.log.
//
// What the word makes stays until the engine ends, so the run also shows
// the modules ending with a linked component alive: the GUI goes with the
// graphics thread and the scripting processes before the logic module ends
// its components, which must find them gone.

#include "tests/e2e/showcase/ShowcaseWords.h"

#include <TorvaneApi/Actor.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/EventHandler.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneApi/Scripting.h>

#include <stdexcept>

namespace Showcase
{

namespace
{

const char* const GuiSheetName = "Showcase/GuiSheet";
const char* const GuiButtonName = "Showcase/Button";
const char* const GuiActorName = "ShowcaseGuiActor";
const char* const GuiComponentName = "ShowcaseButton";
/// The scripting process that holds the click's script.
const char* const GuiProcessName = "ShowcaseGui";
/// The push button's click, as the button component hands it on.
const int ClickedEventId = 44;

/// The interfaces the word needs, or a throw that names the missing one.
void RequireGuiPlace(const CShowPlace& place)
{
    if (place.gui == nullptr)
        throw std::runtime_error("no GUI interface (GraphicModule 1.00001)");
    if (place.logic == nullptr)
        throw std::runtime_error("no logic interface (Axilane 1.0)");
    if (place.scripting == nullptr)
        throw std::runtime_error("no scripting interface (ScriptModule 1.0)");
}

/// The Lua event that prints the clicked button's ID.
TorvaneApi::IScriptingObject* ClickScriptObject(TorvaneApi::IScriptingInterface& scripting,
                                                TorvaneApi::IScriptingEvent*& clicked)
{
    TorvaneApi::IScriptingProcess* process = scripting.ProcessAdd(GuiProcessName, "Lua");
    TorvaneApi::IScriptingInterpretor* interpretor = process->InterpretorAdd("Showcase", "LuaBind");
    TorvaneApi::IScriptingObject* object = interpretor->ObjectAdd("ShowcaseButton", "Default");
    auto* text = dynamic_cast<TorvaneApi::IScriptingEventText*>(object->EventAdd("OnClicked", "LUAText"));
    if (text == nullptr)
        throw std::runtime_error("the Lua event is not a text event");
    text->SetScriptText("print(string.format('Showcase - button %d clicked', _id))");
    clicked = text;
    return object;
}

/// The sheet over the whole render area with the button on it, shown.
void ShowButton(TorvaneApi::IGUIInterface& gui)
{
    TorvaneApi::IGUIWindow* sheet = gui.WindowAdd("DefaultWindow", GuiSheetName, "");
    sheet->SetPosition(0.0f, 0.0f);
    sheet->SetSize(gui.GetRenderAreaWidth(), gui.GetRenderAreaHeight());
    TorvaneApi::IGUIWindow* button = gui.WindowAdd("TaharezLook/Button", GuiButtonName, "");
    button->SetPosition(GuiButtonLeft, GuiButtonTop);
    button->SetSize(GuiButtonWidth, GuiButtonHeight);
    button->SetID(GuiButtonId);
    button->SetText("Showcase");
    sheet->AddChildWindow(button);
    gui.SetRootSheet(sheet);
}

}

void ShowGui(const CShowPlace& place)
{
    RequireGuiPlace(place);
    ShowButton(*place.gui);
    TorvaneApi::IScriptingEvent* clicked = nullptr;
    TorvaneApi::IScriptingObject* script = ClickScriptObject(*place.scripting, clicked);
    TorvaneApi::ILogicInterface& logic = *place.logic;
    TorvaneApi::IActor* actor = logic.ActorAdd(GuiActorName, "Default", script);
    TorvaneApi::IComponent* button = logic.ComponentAdd(GuiComponentName, "GUIButton", script);
    actor->ComponentAdd(button);
    button->GetBlueprint()->AddEventHandler("On" + std::to_string(ClickedEventId),
                                            TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE, clicked,
                                            static_cast<int16_t>(ClickedEventId), true);
    button->SetPropertyValue("Object", GuiButtonName);
}

}
