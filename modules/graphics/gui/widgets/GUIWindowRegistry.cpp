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

private:
    // Subscribes to the window manager's destruction notice once per
    // manager: the connection drops when its manager goes away.
    void Watch()
    {
        if (destroyed.isValid() && destroyed->connected())
            return;
        links.clear();
        names.clear();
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
        return false;
    }

    CEGUI::Event::Connection destroyed;
};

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
    return CTables::Current().names.emplace(name, window).second;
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

}
}
