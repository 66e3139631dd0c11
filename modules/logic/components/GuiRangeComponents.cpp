/*
 * Supplies the event tables of eight GUI component kinds and registers a creator for each kind by
 * name. A table row ties one GUI event to the id under which the component hears it. Each table is
 * a function-local static, built on the first call and then shared by reference among all
 * components of its kind, so it can hold nothing that belongs to a single instance.
 */
#include "logic/components/GuiRangeComponents.h"

#include <TorvaneApi/EventHandler.h>

namespace Axilane
{

// One GUI event row: the GUI interface's subscribe operation and id
// setter of the event, and the id the kind gives it.
#define AXILANE_GUI_EVENT(Kind, id) \
    SGuiEvent{&TorvaneApi::IGUIInterface::SubscribeWindowTo##Kind##Event, \
              &TorvaneApi::IGUIInterface::Set##Kind##EventId, id}

const SGuiEventTable& CComponentGUIProgressBar::GuiEvents()
{
    // The macro pastes its first argument into two member names: ProgressChangedProgressBar gives
    // SubscribeWindowToProgressChangedProgressBarEvent and SetProgressChangedProgressBarEventId.
    // Both must exist in IGUIInterface, or the row does not compile.
    static const SGuiEventTable table{{AXILANE_GUI_EVENT(ProgressChangedProgressBar, 65),
                                        AXILANE_GUI_EVENT(ProgressDoneProgressBar, 66)},
                                      false};
    return table;
}

const SGuiEventTable& CComponentGUIRadioButton::GuiEvents()
{
    static const SGuiEventTable table{{AXILANE_GUI_EVENT(SelectStateChangeRadioButton, 45)}, false};
    return table;
}

const SGuiEventTable& CComponentGUIScrollablePane::GuiEvents()
{
    static const SGuiEventTable table{{AXILANE_GUI_EVENT(ContentPaneChangedScrollablePane, 67)}, false};
    return table;
}

const SGuiEventTable& CComponentGUISheet::GuiEvents()
{
    // No rows, yet still a table: the function returns a reference, so a kind without
    // subscriptions needs an empty one.
    static const SGuiEventTable table{{}, false};
    return table;
}

const SGuiEventTable& CComponentGUISlider::GuiEvents()
{
    static const SGuiEventTable table{{AXILANE_GUI_EVENT(ValueChangedSlider, 72)}, false};
    return table;
}

const SGuiEventTable& CComponentGUISpinner::GuiEvents()
{
    static const SGuiEventTable table{{AXILANE_GUI_EVENT(ValueChangedSpinner, 78)}, false};
    return table;
}

const SGuiEventTable& CComponentGUITabButton::GuiEvents()
{
    static const SGuiEventTable table{{AXILANE_GUI_EVENT(ClickedTabButton, 79)}, false};
    return table;
}

const SGuiEventTable& CComponentGUITabControl::GuiEvents()
{
    static const SGuiEventTable table{{AXILANE_GUI_EVENT(SelectionChangedTabControl, 80)}, false};
    return table;
}

// A tab button's script sees "_id" only when it runs alone; run beside the
// parent's call it sees the usual variables only.
bool CComponentGUITabButton::PublishesIdUnder(uint16_t flags)
{
    // The mask drops the other flags: exclusive combined with them still gives true, and flags of
    // 0 give false.
    return (flags & TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE) != 0;
}

#undef AXILANE_GUI_EVENT

void AddGuiRangeComponents(SceneComponentCreators& creators)
{
    // Keys omit the class's "CComponent" prefix; assigning to a key already present replaces its
    // creator.
    creators["GUIProgressBar"] = &CreateSceneComponent<CComponentGUIProgressBar>;
    creators["GUIRadioButton"] = &CreateSceneComponent<CComponentGUIRadioButton>;
    creators["GUIScrollablePane"] = &CreateSceneComponent<CComponentGUIScrollablePane>;
    creators["GUISheet"] = &CreateSceneComponent<CComponentGUISheet>;
    creators["GUISlider"] = &CreateSceneComponent<CComponentGUISlider>;
    creators["GUISpinner"] = &CreateSceneComponent<CComponentGUISpinner>;
    creators["GUITabButton"] = &CreateSceneComponent<CComponentGUITabButton>;
    creators["GUITabControl"] = &CreateSceneComponent<CComponentGUITabControl>;
}

}
