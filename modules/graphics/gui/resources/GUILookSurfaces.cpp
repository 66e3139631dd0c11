#include "graphics/gui/resources/GUILookSurfaces.h"

#include <CEGUI/falagard/PropertyInitialiser.h>
#include <CEGUI/falagard/WidgetLookFeel.h>
#include <CEGUI/falagard/WidgetLookManager.h>

namespace Prismane
{
namespace GuiFiles
{

int DropLookSurfaces()
{
    CEGUI::WidgetLookManager* looks = CEGUI::WidgetLookManager::getSingletonPtr();
    if (!looks)
        return 0;
    int dropped = 0;
    // Only a look's own initialiser: one that inherits the setting follows
    // the look it inherits, which is in the map too.
    for (const auto& look : looks->getWidgetLookPointerMap())
        if (CEGUI::PropertyInitialiser* surface =
                look.second->retrievePropertyInitialiserFromList("AutoRenderingSurface", false))
            if (surface->getInitialiserValue() != "false")
            {
                surface->setInitialiserValue("false");
                ++dropped;
            }
    return dropped;
}

}
}
