#include "logic/components/GuiWidgetComponents.h"

namespace Axilane
{

// One GUI event row: the GUI interface's subscribe operation and id
// setter of the event, and the id the kind gives it.
#define AXILANE_GUI_EVENT(Kind, id) \
    SGuiEvent{&TorvaneApi::IGUIInterface::SubscribeWindowTo##Kind##Event, \
              &TorvaneApi::IGUIInterface::Set##Kind##EventId, id}

const SGuiEventTable& CComponentGUIButton::GuiEvents()
{
    static const SGuiEventTable table{{AXILANE_GUI_EVENT(PushButton, 44)}, false};
    return table;
}

const SGuiEventTable& CComponentGUICheckButton::GuiEvents()
{
    static const SGuiEventTable table{{AXILANE_GUI_EVENT(CheckStateChangeCheckBox, 46)}, false};
    return table;
}

const SGuiEventTable& CComponentGUICombobox::GuiEvents()
{
    static const SGuiEventTable table{{AXILANE_GUI_EVENT(SelectionChangedComboBox, 50),
                                        AXILANE_GUI_EVENT(TextAcceptedComboBox, 51),
                                        AXILANE_GUI_EVENT(SelectionAcceptedComboBox, 49)},
                                      true};
    return table;
}

const SGuiEventTable& CComponentGUIEditbox::GuiEvents()
{
    static const SGuiEventTable table{{AXILANE_GUI_EVENT(TextAcceptEditBox, 47)}, false};
    return table;
}

const SGuiEventTable& CComponentGUIFrameWindow::GuiEvents()
{
    static const SGuiEventTable table{{}, false};
    return table;
}

const SGuiEventTable& CComponentGUIListbox::GuiEvents()
{
    // The list box's own selection event: the item-list-box one is raised by
    // item list boxes only, which the list box link cannot hold.
    static const SGuiEventTable table{{AXILANE_GUI_EVENT(SelectionChangedListBox, 56)}, false};
    return table;
}

const SGuiEventTable& CComponentGUIMultilineEditbox::GuiEvents()
{
    // The event the kind declares (61): a caret-moved subscription under an
    // id the kind has no handler place for would never arrive.
    static const SGuiEventTable table{{AXILANE_GUI_EVENT(TextSelectionChangedMultiLineEditBox, 61)}, false};
    return table;
}

const SGuiEventTable& CComponentGUIPopupMenu::GuiEvents()
{
    static const SGuiEventTable table{{AXILANE_GUI_EVENT(PopupOpenedMenuBase, 84),
                                        AXILANE_GUI_EVENT(PopupClosedMenuBase, 85)},
                                      false};
    return table;
}

#undef AXILANE_GUI_EVENT

void AddGuiWidgetComponents(SceneComponentCreators& creators)
{
    creators["GUIButton"] = &CreateSceneComponent<CComponentGUIButton>;
    creators["GUICheckButton"] = &CreateSceneComponent<CComponentGUICheckButton>;
    creators["GUICombobox"] = &CreateSceneComponent<CComponentGUICombobox>;
    creators["GUIEditbox"] = &CreateSceneComponent<CComponentGUIEditbox>;
    creators["GUIFrameWindow"] = &CreateSceneComponent<CComponentGUIFrameWindow>;
    creators["GUIListbox"] = &CreateSceneComponent<CComponentGUIListbox>;
    creators["GUIMultilineEditbox"] = &CreateSceneComponent<CComponentGUIMultilineEditbox>;
    creators["GUIPopupMenu"] = &CreateSceneComponent<CComponentGUIPopupMenu>;
}

}
