#ifndef AXILANE_GUICOMPONENT_H
#define AXILANE_GUICOMPONENT_H

// The frame every component kind that stands for a GUI window shares (a
// button, a check box, a combo box, an edit box, a frame window, a list box,
// a multi-line edit box, a pop-up menu, a progress bar, a radio button, a
// scrollable pane, a sheet, a slider, a spinner, a tab button, a tab control).
//
// A GUI component is a resource component whose "Object" names a window of
// the GUI module. Linking it subscribes the window's GUI events of the kind,
// so a click or a selection change reaches the component's handlers, its
// parent actor and its script under the ids the kind's factory declares; a
// script run by such an event also sees "_id", the window's numeric ID. A
// kind is a short table of differences:
//
//   class CComponentGUIButton : public CGuiComponent<CComponentGUIButton, TorvaneApi::IComponentGUIButton>
//   {
//   public:
//       using CGuiComponent::CGuiComponent;
//       static constexpr const char* kClassName = "CComponentGUIButton";
//       static constexpr const char* kSourceFile = ".\\ComponentGUIButton.cpp";
//       static const SGuiEventTable& GuiEvents();   // PushButton with 44
//   };
//
// The events reach the component on the logic thread, at the tick after
// they fired (CGuiEventHandOver): the GUI module fires them on the graphics
// thread, where no handler or script may run.
//
// Several components may link one window: each keeps hearing its events
// until it unlinks, whatever the others do (the hand-over counts the
// listeners of a window's event and holds the one subscription the GUI
// module allows while any listens). A component that ends the window's
// subscription for all would silence the others without their knowing.
//
// The link is watched (the window wrappers are Core::CBase objects), so it
// reads null once the wrapper goes. A window the GUI module destroyed keeps
// its wrapper, which then answers code 7: the component treats such a
// window as unlinked when it reads its name, ends its subscriptions and
// links the next one.

#include "logic/components/GuiEventHandOver.h"
#include "logic/components/ResourceComponent.h"

#include <Core/Event.h>
#include <TorvaneApi/ComponentsGUI.h>
#include <TorvaneApi/GUI.h>

#include <string>
#include <vector>

namespace Axilane
{

/// The GUI events one kind subscribes, in linking order, and the order its
/// release ends them in.
struct SGuiEventTable
{
    std::vector<SGuiEvent> events;   ///< linking order
    bool releaseReversed;            ///< the release ends them last to first
};

/// The parts of the GUI frame that do not depend on the kind.
namespace GuiComponents
{

/// The GUI interface the logic manager holds. Without one (no GUI module
/// loaded) a Warning says that `row` of the component keeps its link, and
/// the answer is null.
TorvaneApi::IGUIInterface* GuiForLink(TorvaneApi::IComponent& component, const char* row);
/// The GUI interface the window names, else the one the logic manager holds; may be null.
TorvaneApi::IGUIInterface* GuiOf(TorvaneApi::IGUIWindow& window);
/// The window's name; empty for none and for a window the GUI module destroyed.
std::string WindowName(TorvaneApi::IGUIWindow* window);
/// The call flags of the component's handler for `id`; 0 without one.
uint16_t HandlerFlags(const TorvaneApi::IComponent& component, int id);
/// Sets the number "_id" to the window ID an event carries.
void PublishWindowId(TorvaneApi::IScriptingInterpretor& interpretor, void* data);
/// Throws what the GUI interface throws for a window of another widget class.
[[noreturn]] void RefuseWindowClass(const char* className, const char* sourceFile);
/// Warns that the component links its window without hearing its events:
/// neither the window nor the logic manager gives a GUI interface.
void WarnNoGuiForEvents(TorvaneApi::IComponent& component);

}

/// The frame of one GUI component kind: `Kind` is the kind class itself,
/// `Interface` the typed component interface it implements. The kind gives
/// kClassName, kSourceFile and GuiEvents(); PublishesIdUnder may narrow
/// when "_id" is published.
template <class Kind, class Interface>
class CGuiComponent : public CResourceComponent<Kind, Interface>
{
public:
    /// The kind's widget interface.
    typedef typename Interface::ObjectType Widget;

    using CResourceComponent<Kind, Interface>::CResourceComponent;

    /// Ends what the component still hears (a release came first as a rule).
    ~CGuiComponent() override { StopListening(); }

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties()
    {
        static const Core::CPropertyTable kindTable =
            WidgetLink(CGuiComponent::CommonRows(CGuiComponent::Rows(Kind::kClassName, Kind::kSourceFile),
                                                 kNotPlaceable))
                .Build();
        return kindTable;
    }

    /// Ends the previous window's subscriptions, links `widget` and subscribes
    /// its GUI events of the kind (a refusal of the GUI interface passes on,
    /// the window staying linked). Null unlinks, ending every subscription.
    void SetComponentObject(Widget* widget) override
    {
        // The same window again keeps its one subscription per event, and
        // the events it fired since the last tick stay on their way.
        if (widget != nullptr && listenedWindow == static_cast<TorvaneApi::IGUIWindow*>(widget))
            return;
        StopListening();
        this->componentObject = widget;
        if (widget == nullptr || Kind::GuiEvents().events.empty())
            return;
        TorvaneApi::IGUIWindow& window = *widget;
        TorvaneApi::IGUIInterface* gui = GuiComponents::GuiOf(window);
        if (gui == nullptr)
        {
            GuiComponents::WarnNoGuiForEvents(*this);
            return;
        }
        listenedWindow = &window;
        for (const SGuiEvent& event : Kind::GuiEvents().events)
            CGuiEventHandOver::GetInstance().Listen(*this, *gui, window, event);
    }

    /// Ends the window's subscriptions (never throws), then the frame's
    /// release: the behaviors let the component go and its globals are cleared.
    /// The window stays linked.
    void ReleaseApiObject() override
    {
        StopListening();
        CResourceComponent<Kind, Interface>::ReleaseApiObject();
    }

    /// Dispatches the event as every component does; a script it runs also
    /// sees "_id" (the event's data, the window's ID) while a window is linked.
    int RaiseEvent(Core::IEvent* event) override
    {
        // Kept in members, never restored afterwards: the dispatch may
        // destroy the component.
        raisedPublishesId =
            event != nullptr && Kind::PublishesIdUnder(GuiComponents::HandlerFlags(*this, event->GetID()));
        raisedData = event != nullptr ? event->GetData() : nullptr;
        return SceneComponents::Dispatch(*this, event);
    }

    /// The frame's variables, then "_id" for the event being raised.
    void PublishScriptingVariables() override
    {
        CResourceComponent<Kind, Interface>::PublishScriptingVariables();
        TorvaneApi::IScriptingInterpretor* interpretor = SceneComponents::InterpretorOf(*this);
        if (raisedPublishesId && interpretor != nullptr && this->componentObject != nullptr)
            GuiComponents::PublishWindowId(*interpretor, raisedData);
    }

    /// Whether a script run under a handler of these call flags sees "_id": always.
    static bool PublishesIdUnder(uint16_t) { return true; }

protected:
    typedef typename CResourceComponent<Kind, Interface>::Builder Builder;

    /// Adds "Object": its text names the window the GUI interface's
    /// WindowGet finds (its failure passes on), linked with
    /// SetComponentObject; empty text or no GUI module keeps the link. A
    /// window of another widget class unlinks and throws code 7.
    static Builder& WidgetLink(Builder& rows)
    {
        return rows.Linked(
            "Object", Core::CPT_STRING, Core::CPropertyTable::READ_ONLY, std::string(),
            [](Kind& c) { return GuiComponents::WindowName(c.componentObject.Get()); },
            [](Kind& c, const std::string& text) {
                if (text.empty())
                    return;
                if (TorvaneApi::IGUIInterface* gui = GuiComponents::GuiForLink(c, "Object"))
                    c.LinkFound(gui->WindowGet(text));
            });
    }

private:
    /// Links a window found by name: one of the kind's widget class, else
    /// the previous link ends and code 7 says why.
    void LinkFound(TorvaneApi::IGUIWindow* window)
    {
        Widget* widget = dynamic_cast<Widget*>(window);
        if (widget == nullptr && window != nullptr)
        {
            SetComponentObject(nullptr);
            GuiComponents::RefuseWindowClass(Kind::kClassName, Kind::kSourceFile);
        }
        SetComponentObject(widget);
    }

    /// Stops hearing the window last subscribed, in the kind's release order.
    void StopListening() noexcept
    {
        TorvaneApi::IGUIWindow* window = listenedWindow;
        if (window == nullptr)
            return;
        listenedWindow = nullptr;
        const SGuiEventTable& kinds = Kind::GuiEvents();
        CGuiEventHandOver& handOver = CGuiEventHandOver::GetInstance();
        if (kinds.releaseReversed)
            for (auto event = kinds.events.rbegin(); event != kinds.events.rend(); ++event)
                handOver.Stop(*this, window, *event);
        else
            for (const SGuiEvent& event : kinds.events)
                handOver.Stop(*this, window, event);
    }

    /// The window whose events the component listens to, by address only:
    /// its wrapper may be gone when the component stops listening.
    TorvaneApi::IGUIWindow* listenedWindow = nullptr;
    void* raisedData = nullptr;        ///< the data of the event raised last
    bool raisedPublishesId = false;    ///< whether its script sees "_id"
};

}

#endif
