/*
 * Finds GUI windows by name and runs the screens' common steps on them. The window and sheet
 * methods go through Find, which gives null for a missing window and warns once per name, so each
 * step can simply be skipped. The cursor and redraw calls need no window and check the GUI
 * themselves. The set of reported names is the only state, and each CScreenWindows object has its
 * own.
 */
#include "states/screens/ScreenWindows.h"

#include "GameManager.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

namespace Ashgrave
{

using TorvaneApi::CHeldContext;
using TorvaneApi::IGUIInterface;
using TorvaneApi::IGUIWindow;

IGUIInterface* CScreenWindows::GUI() { return GetRPGGameManager().GetGUI(); }

IGUIWindow* CScreenWindows::Find(const std::string& name)
{
    IGUIInterface* gui = GUI();
    if (gui == nullptr)
        return nullptr;
    CHeldContext<IGUIInterface> held(gui);
    IGUIWindow* window = nullptr;
    try
    {
        window = gui->WindowGet(name);
    }
    catch (const Core::CCoreException&)
    {
        // An unknown name may come back as an exception; it is treated just like a null answer.
        window = nullptr;
    }
    // The name is recorded only when the window is missing, and insert's second value is true only
    // the first time. It is recorded even if there is no log to write to.
    if (window == nullptr && reported.insert(name).second)
        if (Core::ILog* log = GetRPGGameManager().GetGameLog())
            log->Write("The GUI has no window \"" + name + "\": the screen goes on without it\n",
                       Core::LMT_WARNING);
    return window;
}

void CScreenWindows::Show(const std::string& name)
{
    // Find's own hold ends when it returns, so this outer one keeps the context held while the
    // window is used. The other methods that work on a found window do the same.
    CHeldContext<IGUIInterface> held(GUI());
    if (IGUIWindow* window = Find(name))
        window->Show();
}

void CScreenWindows::Hide(const std::string& name)
{
    CHeldContext<IGUIInterface> held(GUI());
    if (IGUIWindow* window = Find(name))
        window->Hide();
}

bool CScreenWindows::IsVisible(const std::string& name)
{
    CHeldContext<IGUIInterface> held(GUI());
    IGUIWindow* window = Find(name);
    // A missing window counts as not visible, so the caller cannot tell the two cases apart.
    return window != nullptr && window->IsVisible();
}

void CScreenWindows::SetModal(const std::string& name, bool modal)
{
    CHeldContext<IGUIInterface> held(GUI());
    if (IGUIWindow* window = Find(name))
        window->SetModalState(modal);
}

void CScreenWindows::SetEnabled(const std::string& name, bool enabled)
{
    CHeldContext<IGUIInterface> held(GUI());
    if (IGUIWindow* window = Find(name))
        window->SetEnabled(enabled);
}

std::string CScreenWindows::GetText(const std::string& name)
{
    CHeldContext<IGUIInterface> held(GUI());
    IGUIWindow* window = Find(name);
    // An empty result can mean either an empty text or no window.
    return window != nullptr ? window->GetText() : std::string();
}

void CScreenWindows::SetText(const std::string& name, const std::string& text)
{
    CHeldContext<IGUIInterface> held(GUI());
    if (IGUIWindow* window = Find(name))
        window->SetText(text);
}

void CScreenWindows::ShowSheet(const std::string& sheet)
{
    IGUIInterface* gui = GUI();
    CHeldContext<IGUIInterface> held(gui);
    // Without its sheet the screen leaves the GUI's root as it is: another
    // part's sheet (a scene's own buttons) stays usable.
    IGUIWindow* window = Find(sheet);
    if (window == nullptr)
        return;
    // The GUI pointer needs no check of its own here: without a GUI, Find returns null and the
    // method has already left.
    gui->SetRootSheet(window);
    gui->SignalRedraw();
    window->Show();
}

void CScreenWindows::HideSheet(const std::string& sheet)
{
    IGUIInterface* gui = GUI();
    CHeldContext<IGUIInterface> held(gui);
    IGUIWindow* window = Find(sheet);
    if (window == nullptr)
        return;
    window->Hide();
    // Clears whatever root sheet is set, without comparing it with the sheet just hidden.
    gui->SetRootSheet(nullptr);
    gui->SignalRedraw();
}

void CScreenWindows::ReleaseRootSheet(const std::string& sheet)
{
    IGUIInterface* gui = GUI();
    CHeldContext<IGUIInterface> held(gui);
    // The sheet serves only as a condition here. Unlike HideSheet, this does not hide it, so its
    // own visibility is left as it was.
    if (Find(sheet) == nullptr)
        return;
    gui->SetRootSheet(nullptr);
    gui->SignalRedraw();
}

void CScreenWindows::ShowMouseCursor(bool show)
{
    IGUIInterface* gui = GUI();
    // No look-up by name happens here to catch a missing GUI, so the pointer is checked directly,
    // as in Redraw below.
    if (gui == nullptr)
        return;
    CHeldContext<IGUIInterface> held(gui);
    if (show)
        gui->MouseCursorShow();
    else
        gui->MouseCursorHide();
}

void CScreenWindows::Redraw()
{
    IGUIInterface* gui = GUI();
    if (gui == nullptr)
        return;
    CHeldContext<IGUIInterface> held(gui);
    gui->SignalRedraw();
}

}
