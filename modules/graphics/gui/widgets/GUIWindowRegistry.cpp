#include "graphics/gui/widgets/GUIWindowRegistry.h"

#include "graphics/gui/widgets/GUIWindowFamily.h"

#include <CEGUI/BoundSlot.h>
#include <CEGUI/InputEvent.h>
#include <CEGUI/WindowManager.h>

#include <map>
#include <unordered_map>

namespace TorvaneApi
{
namespace GuiWindowRegistry
{
namespace
{

// The tables of the running window manager. A new CEGUI start (another
// window manager) starts with empty tables: the old windows are all gone.
class CTables
{
public:
    static CTables& Current()
    {
        static CTables tables;
        tables.Watch();
        return tables;
    }

    std::unordered_map<const CEGUI::Window*, IGUIWindow*> links;
    std::map<std::string, CEGUI::Window*> names;
    /// The owner each registered window was made for.
    std::unordered_map<const CEGUI::Window*, GUI_OWNER> owners;

private:
    // Subscribes to the window manager's destruction notice once per
    // manager: the connection drops when its manager goes away.
    void Watch()
    {
        if (destroyed.isValid() && destroyed->connected())
            return;
        links.clear();
        names.clear();
        owners.clear();
        destroyed = CEGUI::WindowManager::getSingleton().subscribeEvent(
            CEGUI::WindowManager::EventWindowDestroyed,
            CEGUI::Event::Subscriber(&CTables::OnDestroyed, this));
    }

    bool OnDestroyed(const CEGUI::EventArgs& args)
    {
        const CEGUI::Window* window = static_cast<const CEGUI::WindowEventArgs&>(args).window;
        // The wrapper outlives its window (callers may still hold it): it
        // lets go of the window, so it refuses further use instead of
        // reaching freed memory.
        const auto linked = links.find(window);
        if (linked != links.end())
        {
            if (auto* core = dynamic_cast<CGUIWindowCore*>(linked->second))
                core->ForgetWindow();
            links.erase(linked);
        }
        for (auto entry = names.begin(); entry != names.end();)
            entry = entry->second == window ? names.erase(entry) : std::next(entry);
        owners.erase(window);
        return false;
    }

    CEGUI::Event::Connection destroyed;
};

/// The calling thread's current owner: the project's until a scope says otherwise.
thread_local GUI_OWNER currentOwner = GUI_OWNER_PROJECT;

}

IGUIWindow* LinkedWrapper(const CEGUI::Window* window)
{
    const auto& links = CTables::Current().links;
    const auto found = links.find(window);
    return found != links.end() ? found->second : nullptr;
}

void Link(CEGUI::Window* window, IGUIWindow* wrapper)
{
    auto& links = CTables::Current().links;
    if (wrapper != nullptr)
        links[window] = wrapper;
    else
        links.erase(window);
}

CEGUI::Window* Named(const std::string& name)
{
    const auto& names = CTables::Current().names;
    const auto found = names.find(name);
    return found != names.end() ? found->second : nullptr;
}

bool AddName(const std::string& name, CEGUI::Window* window)
{
    CTables& tables = CTables::Current();
    if (!tables.names.emplace(name, window).second)
        return false;
    tables.owners[window] = currentOwner;
    return true;
}

std::size_t NamedCount() { return CTables::Current().names.size(); }

bool Rename(CEGUI::Window* window, const std::string& name)
{
    auto& names = CTables::Current().names;
    for (auto entry = names.begin(); entry != names.end(); ++entry)
        if (entry->second == window)
        {
            if (entry->first == name)
                return true;
            if (names.count(name) != 0)
                return false;
            names.erase(entry);
            names.emplace(name, window);
            return true;
        }
    return true;
}

GUI_OWNER CurrentOwner() { return currentOwner; }

GUI_OWNER SetCurrentOwner(GUI_OWNER owner)
{
    const GUI_OWNER previous = currentOwner;
    currentOwner = owner;
    return previous;
}

GUI_OWNER OwnerOf(const CEGUI::Window* window)
{
    const CEGUI::Window* top = window;
    while (top->getParent() != nullptr)
        top = top->getParent();
    const auto& owners = CTables::Current().owners;
    const auto found = owners.find(top);
    return found != owners.end() ? found->second : GUI_OWNER_PROJECT;
}

std::vector<CEGUI::Window*> RootsOwnedBy(GUI_OWNER owner)
{
    std::vector<CEGUI::Window*> roots;
    for (const auto& entry : CTables::Current().names)
        if (entry.second->getParent() == nullptr && OwnerOf(entry.second) == owner)
            roots.push_back(entry.second);
    return roots;
}

bool IsRegistered(const CEGUI::Window* window) { return CTables::Current().owners.count(window) != 0; }

}
}
