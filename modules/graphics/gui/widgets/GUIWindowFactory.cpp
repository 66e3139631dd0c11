#include "GUIWindowFactory.h"

#include <TorvaneApi/GraphicsTypes.h>

namespace TorvaneApi
{

IGUIWindow* AllocWindowClass(CEGUI::Window*, CGUIAPIInterface*) { NotYetImplemented("TorvaneApi::AllocWindowClass"); }

IGUIWindow* FindWindowWrapper(CEGUI::Window*, CGUIAPIInterface*) { NotYetImplemented("TorvaneApi::FindWindowWrapper"); }

void LinkWindowWrapper(CEGUI::Window*, IGUIWindow*) { NotYetImplemented("TorvaneApi::LinkWindowWrapper"); }

CEGUI::Window* CeguiWindowOf(IGUIWindow*) { NotYetImplemented("TorvaneApi::CeguiWindowOf"); }

}
