/*
 * Words the report lines for GUI files that are refused or fail, undoes a failed load, and loads
 * layouts with a filter on the looks they name. CheckedLoad in the header calls the first two:
 * RefusedFileLine before it runs the load, TakeOutFailedLoad from its catch blocks. The layout
 * load hands its file name and reporter to CEGUI as an untyped pointer, which the property
 * callback casts back.
 */
#include "graphics/gui/resources/GUIFileLoads.h"

#include <CEGUI/Window.h>
#include <CEGUI/WindowManager.h>
#include <CEGUI/falagard/WidgetLookManager.h>

namespace Prismane
{
namespace GuiText
{

namespace
{

/// What the layout load's property callback reports with.
struct SLayoutLooks
{
    const std::string& file;
    const LoadReporter& report;
};

/// CEGUI's property callback: a "LookNFeel" naming a look that is not
/// loaded is reported and not set; every other property is.
bool SetKnownLooksOnly(CEGUI::Window* window, CEGUI::String& name, CEGUI::String& value, void* data)
{
    // An empty value passes too: it names no look that could be missing.
    if (name != "LookNFeel" || value.empty() || CEGUI::WidgetLookManager::getSingleton().isWidgetLookAvailable(value))
        return true;
    const SLayoutLooks& layout = *static_cast<const SLayoutLooks*>(data);
    layout.report("the GUI layout '" + layout.file + "' gives the window '" + FromCegui(window->getName()) +
                  "' the look '" + FromCegui(value) + "', which is not loaded: the window keeps the look of its type");
    return false;
}

}

std::string RefusedFileLine(const std::string& file, const std::string& reason)
{
    return "the GUI file '" + file + "' is refused: " + reason;
}

void TakeOutFailedLoad(GuiFiles::CGuiLoadUndo& undo, const std::string& file, const std::string& message,
                       const LoadReporter& report)
{
    // Undone before anything is reported, so a reporter that throws cannot keep the undo from
    // running.
    const std::vector<std::string> kept = undo.TakeOut();
    report("the GUI file '" + file + "' is not loaded (" + message + "): what it loaded is taken out again");
    for (const std::string& refusal : kept)
        report("the GUI file '" + file + "' keeps a part the GUI does not let go: " + refusal);
}

CEGUI::Window* LoadLayoutWithKnownLooks(const std::string& file, const std::string& group,
                                        const LoadReporter& report)
{
    // Holds references to the arguments and lives on this stack frame, which is enough because
    // CEGUI calls the callback before loadLayoutFromFile returns.
    SLayoutLooks looks{file, report};
    return CEGUI::WindowManager::getSingleton().loadLayoutFromFile(ToCegui(file), ToCegui(group), SetKnownLooksOnly,
                                                                   &looks);
}

}
}
