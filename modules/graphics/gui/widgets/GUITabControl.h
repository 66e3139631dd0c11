#ifndef PRISMANE_GUITABCONTROL_H
#define PRISMANE_GUITABCONTROL_H

// The wrapper of CEGUI tab controls.

#include "graphics/gui/widgets/GUIWindowFamily.h"

#include <TorvaneApi/GUIContainers.h>

namespace TorvaneApi
{

/// What the tab control adds to the window family.
struct CGUITabControlTraits : CGUIWindowTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUITabControl"

    /// "Tab_position" ("Top" or "Bottom"), right before "Component".
    template <class B>
    static void OwnRows(B& rows)
    {
        rows.Linked("Tab_position", Core::CPT_STRING, Core::CPropertyTable::WRITABLE, std::string(),
                    [](IGUITabControl& tabs) { return PositionText(tabs); },
                    [](IGUITabControl& tabs, const std::string& value) { SetPosition(tabs, value); })
            .Options({"Top", "Bottom"});
    }
    /// 500 by 500, sizes 10 by 10 to 1024 by 1024.
    static void DefaultSizes(IGUIWindow& wrapper);

private:
    static std::string PositionText(IGUITabControl& tabs);
    /// Every text sets a position: "Bottom" exactly is the bottom, any other the top.
    static void SetPosition(IGUITabControl& tabs, const std::string& value);
};

/// A tab control's wrapper.
class CGUITabControl : public CGUIWindowFamily<IGUITabControl, CGUITabControlTraits>
{
public:
    /// Wraps a tab control window for the facade.
    CGUITabControl(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);

    unsigned int GetTabCount() override;
    GUI_TABPANEPOSITION GetTabPanePosition() override;
    void SetTabPanePosition(GUI_TABPANEPOSITION position) override;
    void SetSelectedTab(unsigned int id) override;
    void SetSelectedTab(const std::string& name) override;
    void SetSelectedTabAtIndex(unsigned int index) override;
    void MakeTabVisible(unsigned int id) override;
    void MakeTabVisible(const std::string& name) override;
    void MakeTabVisibleAtIndex(unsigned int index) override;
    IGUIWindow* GetTabContentsAtIndex(unsigned int index) override;
    IGUIWindow* GetTabContents(unsigned int id) override;
    IGUIWindow* GetTabContents(const std::string& name) override;
    bool IsTabContentsSelected(IGUIWindow* contents) override;
    unsigned int GetSelectedTabIndex() override;
    float GetTabHeight() override;
    float GetTabTextPxadding() override;
};

}

#endif
