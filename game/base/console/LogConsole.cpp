/*
 * Sets the look, parent and size of two windows the GUI owns, making its window calls under a held
 * GUI context. SetWindows has to come first: without a frame AttachTo does nothing, and SetSize
 * skips whichever window is null. The frame is left hidden and nothing here shows it.
 */
#include "game/base/console/LogConsole.h"

#include "game/base/EngineApis.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/HeldContext.h>

namespace Ashgrave
{

void CLogConsole::SetWindows(TorvaneApi::IGUIWindow* frame, TorvaneApi::IGUIListbox* list)
{
    frameWindow = frame;
    listWindow = list;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(GetGUI());
    if (listWindow != nullptr)
    {
        listWindow->SetSortingEnabled(false);
        // Lets the list keep its own alpha of 0.5 although the frame's is set to 0 below.
        listWindow->SetInheritsAlpha(false);
        listWindow->SetAlpha(0.5f);
    }
    if (frameWindow != nullptr)
    {
        frameWindow->Hide();
        frameWindow->SetAlpha(0.0f);
    }
}

void CLogConsole::AttachTo(TorvaneApi::IGUIWindow* parent)
{
    if (parent == nullptr || frameWindow == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(GetGUI());
    parent->AddChildWindow(frameWindow);
}

void CLogConsole::SetSize(float width, float height)
{
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(GetGUI());
    if (frameWindow != nullptr)
    {
        frameWindow->SetWidth(width);
        frameWindow->SetHeight(height);
    }
    if (listWindow != nullptr)
    {
        // A frame of 400 by 200 gives a list of 376 by 190.
        listWindow->SetWidth(width - kListMarginWidth);
        listWindow->SetHeight(height - kListMarginHeight);
    }
}

TorvaneApi::IGUIInterface* CLogConsole::GetGUI() const { return EngineApis().GetGUI(); }

CLogConsole& GetLogConsole()
{
    static CLogConsole console;
    return console;
}

}
