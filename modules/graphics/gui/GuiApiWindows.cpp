/*
 * Creates, loads, finds and removes GUI windows by name for the facade, and handles the root
 * sheet, the window under the mouse, the default tooltip and window owners. CEGUI 0.8 no longer
 * keeps window names unique across the system, so GuiWindowRegistry maps each registered name to
 * its window and the lookups here go through it. A new window passes the name and ceiling checks,
 * is made by CEGUI, gets a wrapper, and is linked to it last. A loaded layout is first renamed and
 * registered as a whole, then only its root is wrapped. `sheets` additionally tracks the sheets
 * made by WindowAdd and is cleared alongside removals.
 */
#include "graphics/gui/GuiAPIInterface.h"

#include "graphics/bridge/GraphicsCeilings.h"

#include "graphics/gui/GuiWrapperKeeper.h"

#include "graphics/gui/GUIManager.h"
#include "graphics/gui/GuiText.h"
#include "graphics/gui/resources/GUIFileLoads.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"
#include "graphics/gui/widgets/GUIWindowFamily.h"
#include "graphics/gui/widgets/GUIWindowRegistry.h"

#include <Core/CoreException.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIWindow.h>

#include <CEGUI/Exceptions.h>
#include <CEGUI/GUIContext.h>
#include <CEGUI/System.h>
#include <CEGUI/Window.h>
#include <CEGUI/WindowManager.h>
#include <CEGUI/widgets/Tooltip.h>

#include <OgreException.h>

#include <vector>

namespace TorvaneApi
{
namespace
{

using Prismane::GuiText::Converting;

// The one context whose root window, mouse and default tooltip are used here. It needs a live
// CEGUI::System.
CEGUI::GUIContext& Context() { return CEGUI::System::getSingleton().getDefaultGUIContext(); }

// The error CEGUI 0.7 raised for a name no window had.
[[noreturn]] void ThrowUnknownName(const std::string& name, const char* function)
{
    Prismane::GuiText::Throw(Core::CCoreException::E_INVALID_OPERATION,
                             "A Window object named '" + name + "' does not exist within the system", function);
}

// The error CEGUI 0.7 raised for a name already in use.
[[noreturn]] void ThrowTakenName(const std::string& name, const char* function)
{
    Prismane::GuiText::Throw(Core::CCoreException::E_INVALID_OPERATION,
                             "A Window object named '" + name + "' already exists within the system", function);
}

// The layout's windows that carry names of their own: CEGUI's automatic
// parts of a widget are found by their fixed names and stay as they are.
void NamedWindows(CEGUI::Window* window, std::vector<CEGUI::Window*>& found)
{
    // Stopping here leaves out everything below the automatic window as well.
    if (window->isAutoWindow())
        return;
    // A parent goes in before its children: a root A with a child B and an automatic part C gives
    // A, B.
    found.push_back(window);
    for (size_t index = 0; index < window->getChildCount(); ++index)
        NamedWindows(window->getChildAtIdx(index), found);
}

// Gives the loaded windows the prefix CEGUI 0.8 no longer applies and
// registers their names; a name already registered refuses the whole layout.
void AdoptLayout(CEGUI::Window* root, const std::string& prefix, const char* function)
{
    std::vector<CEGUI::Window*> windows;
    NamedWindows(root, windows);
    // Renaming is finished for the whole layout before any name is registered, so the registry
    // sees only final names. With the prefix "Shop_", a window "Buy" is registered as "Shop_Buy";
    // an empty prefix leaves names as the file has them.
    for (CEGUI::Window* window : windows)
        if (!prefix.empty())
            window->setName(Prismane::GuiText::ToCegui(prefix) + window->getName());
    // Keeps the texts themselves, since the error below needs the refused name after its window
    // has been destroyed.
    std::vector<std::string> names;
    for (CEGUI::Window* window : windows)
    {
        names.push_back(Prismane::GuiText::FromCegui(window->getName()));
        // Names are added one at a time, so a clash inside the layout counts too: with two windows
        // called "Ok" under different parents, the second is refused and the layout goes with it.
        if (!GuiWindowRegistry::AddName(names.back(), window))
        {
            CEGUI::WindowManager::getSingleton().destroyWindow(root);   // purges the names added so far
            ThrowTakenName(names.back(), function);
        }
    }
}

}

// Both refusals, taken name and window ceiling, come before CEGUI creates anything, so they leave
// nothing to undo. The third parameter is ignored.
IGUIWindow* CGUIAPIInterface::WindowAdd(const std::string& type, const std::string& name, const std::string&)
{
    const auto held = Gui();
    const char* const function = "TorvaneApi::CGUIAPIInterface::WindowAdd";
    // A window asked for without a name (a tooltip, an image made in code)
    // gets one CEGUI makes up, unique, and is registered under that: an
    // empty name is no name to be taken.
    if (!name.empty() && GuiWindowRegistry::Named(name) != nullptr)
        ThrowTakenName(name, function);
    Prismane::CGraphicsCeilings::AdmitWindow(GuiWindowRegistry::NamedCount(), function,
                                              Prismane::GuiText::kApiSourceFile);
    CEGUI::WindowManager& windows = CEGUI::WindowManager::getSingleton();
    CEGUI::Window* window = Converting<CEGUI::Exception>(Core::E_INVALID_OPERATION, function, [&] {
        return windows.createWindow(Prismane::GuiText::ToCegui(type), Prismane::GuiText::ToCegui(name));
    });
    // Declared outside the try so the handler can release it: it is still null if AllocWindowClass
    // threw, and set if a later step did.
    IGUIWindow* wrapper = nullptr;
    try
    {
        wrapper = AllocWindowClass(window, this);
        // A cast to a reference throws std::bad_cast on a mismatch, which ends in the same
        // cleanup.
        dynamic_cast<CGUIWindowCore&>(*wrapper).ApplyDefaultSizes();
    }
    catch (...)
    {
        // A window nobody can reach must not stay behind, nor its unlinked wrapper.
        Prismane::GuiWrappers::Release(wrapper);
        windows.destroyWindow(window);
        throw;
    }
    // For a window created without a name, the name CEGUI made up is read back, so the registry
    // and `sheets` use the name that WindowGet will be asked for.
    const std::string registered = name.empty() ? Prismane::GuiText::FromCegui(window->getName()) : name;
    GuiWindowRegistry::AddName(registered, window);
    if (type == "DefaultWindow")
        if (auto* sheet = dynamic_cast<IGUISheet*>(wrapper))
            sheets.AddInstance(registered, sheet);   // an entry of that name stays
    // Done only after the try has succeeded; up to then the handler above is what frees the
    // wrapper.
    LinkWindowWrapper(window, wrapper);
    return wrapper;
}

void CGUIAPIInterface::WindowRemove(const std::string& name)
{
    const auto held = Gui();
    const char* const function = "TorvaneApi::CGUIAPIInterface::WindowRemove";
    // Cleared before the lookup, so the entry goes even when the name turns out to be unknown and
    // the call throws.
    sheets.ClearInstance(name);
    CEGUI::Window* window = GuiWindowRegistry::Named(name);
    if (window == nullptr)
        ThrowUnknownName(name, function);
    // No registry call is needed, as destroying a window purges its name. CEGUI only moves the
    // window to its dead pool here and frees the memory later.
    Converting<CEGUI::Exception>(Core::E_INVALID_OPERATION, function,
                                 [&] { CEGUI::WindowManager::getSingleton().destroyWindow(window); });
}

void CGUIAPIInterface::WindowRemove(IGUIWindow* window)
{
    const auto held = Gui();
    const char* const function = "TorvaneApi::CGUIAPIInterface::WindowRemove";
    if (window == nullptr)
        Prismane::GuiText::Throw(Core::CCoreException::E_INVALID_POINTER, "No window to remove", function);
    CEGUI::Window* ceguiWindow = CeguiWindowOf(window);
    if (ceguiWindow == nullptr)
        Prismane::GuiText::Throw(Core::CCoreException::E_INVALID_OPERATION, "The GUI window of this object was destroyed",
                                 function);
    // Must come before the destroy, because the name is read from the window. Other kinds of
    // window have no entry in `sheets`.
    if (dynamic_cast<IGUISheet*>(window) != nullptr)
        sheets.ClearInstance(window->GetName());
    Converting<CEGUI::Exception>(Core::E_INVALID_OPERATION, function,
                                 [&] { CEGUI::WindowManager::getSingleton().destroyWindow(ceguiWindow); });
}

// An unknown name throws; IsWindowPresent answers the same question without an exception.
IGUIWindow* CGUIAPIInterface::WindowGet(const std::string& name)
{
    const auto held = Gui();
    CEGUI::Window* window = GuiWindowRegistry::Named(name);
    if (window == nullptr)
        ThrowUnknownName(name, "TorvaneApi::CGUIAPIInterface::WindowGet");
    return FindWindowWrapper(window, this);
}

bool CGUIAPIInterface::IsWindowPresent(const std::string& name)
{
    const auto held = Gui();
    return GuiWindowRegistry::Named(name) != nullptr;
}

void CGUIAPIInterface::WindowRemoveAll()
{
    const auto held = Gui();
    Converting<CEGUI::Exception>(Core::E_INVALID_OPERATION, "TorvaneApi::CGUIAPIInterface::WindowRemoveAll",
                                 [] { CEGUI::WindowManager::getSingleton().destroyAllWindows(); });
    // Reached only if CEGUI destroyed its windows without throwing.
    sheets.Clear();
}

// The flag has no effect: the call goes on with an empty prefix, so the layout keeps the names in
// its file.
IGUIWindow* CGUIAPIInterface::LoadWindowLayout(const std::string& fileName, bool)
{
    const auto held = Gui();
    return LoadWindowLayout(fileName, std::string());
}

IGUIWindow* CGUIAPIInterface::LoadWindowLayout(const std::string& fileName, const std::string& namePrefix)
{
    const auto held = Gui();
    const char* const function = "TorvaneApi::CGUIAPIInterface::LoadWindowLayout";
    // Asked before the file is read, so a refusal leaves no windows behind.
    Prismane::CGraphicsCeilings::AdmitWindow(GuiWindowRegistry::NamedCount(), function,
                                              Prismane::GuiText::kApiSourceFile);
    CEGUI::Window* root = nullptr;
    try
    {
        root = Converting<CEGUI::Exception>(Core::E_INVALID_OPERATION, function, [&] {
            return Prismane::GuiText::CheckedLoad(
                Prismane::GuiFiles::EKind::Layout, fileName, std::string(), held->GetLoadReporter(),
                Core::E_INVALID_OPERATION, function, Prismane::GuiText::kApiSourceFile,
                [&] { return Prismane::GuiText::LoadLayoutWithKnownLooks(fileName, std::string(), held->GetLoadReporter()); });
        });
    }
    catch (const Ogre::Exception& failure)
    {
        // Ogre, as CEGUI's resource provider, reports the missing file.
        Prismane::GuiText::Throw(Core::E_INVALID_OPERATION, failure.getDescription(), function);
    }
    // Needs no cleanup here: on a taken name AdoptLayout destroys the root itself before it
    // throws.
    AdoptLayout(root, namePrefix, function);
    IGUIWindow* wrapper = nullptr;
    try
    {
        wrapper = AllocWindowClass(root, this);
    }
    catch (...)
    {
        // The root takes its child windows with it. No wrapper needs releasing, since the
        // allocation is the only step in this try.
        CEGUI::WindowManager::getSingleton().destroyWindow(root);
        throw;
    }
    // Only the root is wrapped at load; the layout's other named windows are reached through
    // WindowGet.
    LinkWindowWrapper(root, wrapper);
    return wrapper;
}

void CGUIAPIInterface::SetRootSheet(IGUIWindow* sheet)
{
    const auto held = Gui();
    // CEGUI does not destroy the former root sheet when another takes its place, so it stays
    // registered and can be set again.
    Context().setRootWindow(CeguiWindowOf(sheet));
}

IGUIWindow* CGUIAPIInterface::GetRootSheet()
{
    const auto held = Gui();
    return Converting<CEGUI::Exception>(Core::E_ITEM_NOT_FOUND, "TorvaneApi::CGUIAPIInterface::GetRootSheet", [this] {
        CEGUI::Window* root = Context().getRootWindow();
        // A context without a root sheet gives null, whereas GetWindowContainingMouse throws when
        // there is no window to return.
        return root != nullptr ? FindWindowWrapper(root, this) : nullptr;
    });
}

IGUIWindow* CGUIAPIInterface::GetWindowContainingMouse()
{
    const auto held = Gui();
    const char* const function = "TorvaneApi::CGUIAPIInterface::GetWindowContainingMouse";
    return Converting<CEGUI::Exception>(Core::E_ITEM_NOT_FOUND, function, [this, function] {
        CEGUI::Window* window = Context().getWindowContainingMouse();
        if (window == nullptr)
            Prismane::GuiText::Throw(Core::CCoreException::E_ITEM_NOT_FOUND, "GUI window cannot be find", function);
        return FindWindowWrapper(window, this);
    });
}

void CGUIAPIInterface::SetDefaultTooltip(IGUITooltip* tooltip)
{
    const auto held = Gui();
    // A window that is not a CEGUI tooltip casts to null, and setting null leaves the context
    // without a default tooltip object.
    Context().setDefaultTooltipObject(dynamic_cast<CEGUI::Tooltip*>(CeguiWindowOf(tooltip)));
}

// The owners live in the window registry beside the names: a window is
// tagged when its name is registered, a layout's windows as WindowAdd's.
GUI_OWNER CGUIAPIInterface::SetCurrentOwner(GUI_OWNER owner) { return GuiWindowRegistry::SetCurrentOwner(owner); }

// The owner that names registered from now on are tagged with.
GUI_OWNER CGUIAPIInterface::GetCurrentOwner() { return GuiWindowRegistry::CurrentOwner(); }

GUI_OWNER CGUIAPIInterface::GetWindowOwner(IGUIWindow* window)
{
    // The window and the registry change inside the context only.
    const Prismane::CHeldGui held(this);
    const char* const function = "TorvaneApi::CGUIAPIInterface::GetWindowOwner";
    if (window == nullptr)
        Prismane::GuiText::Throw(Core::CCoreException::E_INVALID_POINTER, "No window", function);
    CEGUI::Window* ceguiWindow = CeguiWindowOf(window);
    if (ceguiWindow == nullptr)
        Prismane::GuiText::Throw(Core::CCoreException::E_INVALID_OPERATION, "The GUI window of this object was destroyed",
                                 function);
    // Gives the owner recorded at registration: a window added under one owner keeps it after
    // SetCurrentOwner switches to another.
    return GuiWindowRegistry::OwnerOf(ceguiWindow);
}

}
