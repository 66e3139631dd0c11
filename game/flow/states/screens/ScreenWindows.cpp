/*
 * Carries out window operations by name: a step takes the GUI of the game it was built with, holds
 * its context, looks the window up through Find and does nothing when that yields null. Find turns
 * both an exception and a null answer into null and reports the name, so the steps need no error
 * handling for a missing window. The set of reported names belongs to the object, so each screen
 * with its own CScreenWindows gives its own warnings.
 */
#include "game/flow/states/screens/ScreenWindows.h"

#include "game/flow/GameManager.h"

#include <Core/Log.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <utility>

namespace Ashgrave
{

using TorvaneApi::CHeldContext;
using TorvaneApi::IGUIInterface;
using TorvaneApi::IGUIWindow;

CScreenWindows::CScreenWindows() : game(GetRPGGameManager()) {}

// Only a reference to the game is kept, so the game must outlive this object.
CScreenWindows::CScreenWindows(CGameManager& theGame, std::string screenName)
    : game(theGame), screen(std::move(screenName))
{
}

// This asks the singleton, while OwnGUI asks the game given at construction; the two differ when
// an object was built for another game.
IGUIInterface* CScreenWindows::GUI() { return GetRPGGameManager().GetGUI(); }

IGUIInterface* CScreenWindows::OwnGUI() const { return game.GetGUI(); }

IGUIWindow* CScreenWindows::Find(IGUIInterface& gui, const std::string& name)
{
    IGUIWindow* window = nullptr;
    try
    {
        // The GUI answers an unknown name with an exception, a test GUI with null.
        window = gui.WindowGet(name);
    }
    catch (const Core::CCoreException&)
    {
        window = nullptr;
    }
    // Reached for both kinds of absence, the caught exception and the plain null.
    if (window == nullptr)
        Report(name, "is missing");
    return window;
}

IGUIWindow* CScreenWindows::Find(const std::string& name)
{
    IGUIInterface* gui = OwnGUI();
    // Without a GUI nothing is reported, so the name's single warning is still available once a
    // GUI exists.
    if (gui == nullptr)
        return nullptr;
    CHeldContext<IGUIInterface> held(gui);
    return Find(*gui, name);
}

void CScreenWindows::Report(const std::string& name, const char* why)
{
    // The key is the name without the reason: a window already reported as missing is not reported
    // again for being of the wrong kind.
    if (!reported.insert(name).second)
        return;
    if (Core::ILog* log = game.GetGameLog())
        log->Write("Ashgrave - the window \"" + name + "\" " + why + "; " + ScreenLabel() + " goes on without it\n",
                   Core::LMT_WARNING);
}

// Unlike Report this remembers nothing, so a step that fails on every update writes a line every
// time.
void CScreenWindows::ReportFailure(const char* what, const Core::CCoreException& failure) const
{
    if (Core::ILog* log = game.GetGameLog())
        log->Write("Ashgrave - " + ScreenLabel() + " failed while " + what + ": " + failure.GetDescription() + "\n",
                   Core::LMT_WARNING);
}

std::string CScreenWindows::ScreenLabel() const { return screen.empty() ? "the screen" : "the " + screen + " screen"; }

void CScreenWindows::Show(const std::string& name)
{
    // Held here as well as inside Find, because the window is used after Find has returned and its
    // own hold has ended.
    CHeldContext<IGUIInterface> held(OwnGUI());
    if (IGUIWindow* window = Find(name))
        window->Show();
}

void CScreenWindows::Hide(const std::string& name)
{
    CHeldContext<IGUIInterface> held(OwnGUI());
    if (IGUIWindow* window = Find(name))
        window->Hide();
}

bool CScreenWindows::IsVisible(const std::string& name)
{
    CHeldContext<IGUIInterface> held(OwnGUI());
    IGUIWindow* window = Find(name);
    // A missing window counts as not visible.
    return window != nullptr && window->IsVisible();
}

void CScreenWindows::SetModal(const std::string& name, bool modal)
{
    CHeldContext<IGUIInterface> held(OwnGUI());
    if (IGUIWindow* window = Find(name))
        window->SetModalState(modal);
}

void CScreenWindows::SetEnabled(const std::string& name, bool enabled)
{
    CHeldContext<IGUIInterface> held(OwnGUI());
    if (IGUIWindow* window = Find(name))
        window->SetEnabled(enabled);
}

std::string CScreenWindows::GetText(const std::string& name)
{
    CHeldContext<IGUIInterface> held(OwnGUI());
    IGUIWindow* window = Find(name);
    // A caller can't tell a missing window from one with blank text.
    return window != nullptr ? window->GetText() : std::string();
}

void CScreenWindows::SetText(const std::string& name, const std::string& text)
{
    CHeldContext<IGUIInterface> held(OwnGUI());
    if (IGUIWindow* window = Find(name))
        window->SetText(text);
}

void CScreenWindows::ShowSheet(const std::string& sheet)
{
    IGUIInterface* gui = OwnGUI();
    CHeldContext<IGUIInterface> held(gui);
    // Without its sheet the screen leaves the GUI's root as it is: another
    // part's sheet (a scene's own buttons) stays usable.
    IGUIWindow* window = Find(sheet);
    if (window == nullptr)
        return;
    // `gui` can't be null here: without a GUI, Find returns null and the function has already
    // left.
    gui->SetRootSheet(window);
    gui->SignalRedraw();
    window->Show();
}

void CScreenWindows::HideSheet(const std::string& sheet)
{
    IGUIInterface* gui = OwnGUI();
    CHeldContext<IGUIInterface> held(gui);
    IGUIWindow* window = Find(sheet);
    if (window == nullptr)
        return;
    window->Hide();
    // The root is cleared without asking which sheet holds it, so hiding a sheet that another has
    // replaced as root also takes that other one off.
    gui->SetRootSheet(nullptr);
    gui->SignalRedraw();
}

// The name serves only as a test that the sheet exists; the window itself is not hidden, which is
// left to the caller.
void CScreenWindows::ReleaseRootSheet(const std::string& sheet)
{
    IGUIInterface* gui = OwnGUI();
    CHeldContext<IGUIInterface> held(gui);
    if (Find(sheet) == nullptr)
        return;
    gui->SetRootSheet(nullptr);
    gui->SignalRedraw();
}

void CScreenWindows::ShowMouseCursor(bool show)
{
    IGUIInterface* gui = OwnGUI();
    // No window look-up guards this step, so the missing GUI has to be tested here.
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
    IGUIInterface* gui = OwnGUI();
    if (gui == nullptr)
        return;
    CHeldContext<IGUIInterface> held(gui);
    gui->SignalRedraw();
}

}
