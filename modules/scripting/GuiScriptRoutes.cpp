#include "scripting/GuiScriptRoutes.h"

#include "logic/components/GuiEventHandOver.h"

#include <Core/Eventable.h>
#include <Core/LifetimeReport.h>
#include <Core/LinkWatch.h>
#include <Core/WatchedPointer.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>

#include <iterator>

namespace Quillex
{

/// The hand-over's record of one event kind: scripts set the kind's event
/// id themselves, so the record has no id setter.
struct CGuiScriptRoutes::SKindEvent
{
    GuiSubscription subscribe;
    Axilane::SGuiEvent event;
};

/// What the hand-over's route calls for a script's receiver: the receiver,
/// as long as it lives. Receivers with a destruction report (scripting
/// objects, every engine object) are watched; others are taken as living
/// until the script ends their subscription.
class CGuiScriptRoutes::CRelay : public Core::IEventable, private Core::CLinkWatch
{
public:
    CRelay(Core::IEventable& receiver, TorvaneApi::IGUIWindow& theWindow) : window(&theWindow)
    {
        Watch(&receiver, dynamic_cast<const Core::CLifetimeReport*>(&receiver));
    }

    /// Hands the delivered event on. The receiver may end this relay's
    /// subscription meanwhile: nothing of the relay is touched after the call.
    int RaiseEvent(Core::IEvent* event) override
    {
        Core::IEventable* receiver = static_cast<Core::IEventable*>(Target());
        return receiver != nullptr ? receiver->RaiseEvent(event) : 0;
    }

    /// The window's wrapper, null once it went (with the GUI interface that made it).
    Core::CWatchedPointer<TorvaneApi::IGUIWindow> window;
};

CGuiScriptRoutes& CGuiScriptRoutes::GetInstance()
{
    static CGuiScriptRoutes routes;
    return routes;
}

CGuiScriptRoutes::CGuiScriptRoutes()
{
    // Made first, the hand-over outlives the routes that listen to it.
    Axilane::CGuiEventHandOver::GetInstance();
}

CGuiScriptRoutes::~CGuiScriptRoutes()
{
    while (!relays.empty())
        StopRelay(relays.begin()->first);
}

void CGuiScriptRoutes::Subscribe(TorvaneApi::IGUIInterface& gui, TorvaneApi::IGUIWindow* window,
                                 Core::IEventable* receiver, GuiSubscription subscribe)
{
    // No window is the GUI interface's to refuse; nothing is routed for it.
    if (window == nullptr)
    {
        (gui.*subscribe)(nullptr, receiver);
        return;
    }
    StopRelaysOfGoneWindows();
    const SKindEvent& kind = KindEvent(subscribe);
    const RelayKey key(window, &kind);
    StopRelay(key);
    if (receiver == nullptr)
        return;
    auto relay = std::make_unique<CRelay>(*receiver, *window);
    // A refusal leaves the hand-over without a route and frees the relay.
    Axilane::CGuiEventHandOver::GetInstance().Listen(*relay, gui, *window, kind.event);
    relays.emplace(key, std::move(relay));
}

const CGuiScriptRoutes::SKindEvent& CGuiScriptRoutes::KindEvent(GuiSubscription subscribe)
{
    for (const std::unique_ptr<SKindEvent>& known : kindEvents)
        if (known->subscribe == subscribe)
            return *known;
    kindEvents.push_back(std::make_unique<SKindEvent>(SKindEvent{subscribe, {subscribe, nullptr, 0}}));
    return *kindEvents.back();
}

void CGuiScriptRoutes::StopRelaysOfGoneWindows() noexcept
{
    for (auto relay = relays.begin(); relay != relays.end();)
    {
        const auto next = std::next(relay);
        if (relay->second->window.Get() == nullptr)
            StopRelay(relay->first);
        relay = next;
    }
}

void CGuiScriptRoutes::StopRelay(RelayKey key) noexcept
{
    const auto found = relays.find(key);
    if (found == relays.end())
        return;
    // Taken out first: the hand-over's Stop may reach the GUI module, and a
    // window wrapper that went is only compared, never called.
    std::unique_ptr<CRelay> relay = std::move(found->second);
    relays.erase(found);
    Axilane::CGuiEventHandOver::GetInstance().Stop(*relay, key.first, key.second->event);
}

}
