/*
 * Builds the menu wrapper's templates and converts between CEGUI menu items and their engine
 * wrappers. A wrapper is looked up through the link on its window and made only when no menu item
 * wrapper is linked, so repeated requests give the same object.
 */
#include "graphics/gui/widgets/GUIMenu.inl"

namespace TorvaneApi
{

template class CGUIWindowFamily<IGUIMenu, CGUIMenuTraits>;
template class CGUIMenuFamily<IGUIMenu, CGUIMenuTraits>;

const char* const CGUIMenuTraits::kClassName = "TorvaneApi::CGUIMenu";

void CGUIMenuTraits::DefaultSizes(IGUIWindow& wrapper) { StartingSizes(wrapper, 120.0f, 32.0f); }

namespace MenuOperations
{

IGUIMenuItem* WrapMenuItem(CEGUI::MenuItem* item, CGUIAPIInterface* facade)
{
    if (item == nullptr)
        return nullptr;
    if (auto* linked = dynamic_cast<IGUIMenuItem*>(GuiWindowRegistry::LinkedWrapper(item)))
        return linked;
    // The keeper takes ownership, so the raw pointer stays valid after this function; linking it
    // lets the next call return at the check above.
    IGUIMenuItem* made = Prismane::GuiWrappers::Keep(std::make_unique<CGUIMenuItem>(item, facade));
    LinkWindowWrapper(item, made);
    return made;
}

CEGUI::MenuItem* MenuItemOf(IGUIMenuItem* item)
{
    // Every menu item wrapper wraps a CEGUI menu item.
    return static_cast<CEGUI::MenuItem*>(CeguiWindowOf(item));
}

CEGUI::MenuItem* CreateMenuItem(const CEGUI::MenuBase& menu, const std::string& name)
{
    // The item takes the menu's look ("TaharezLook/Menubar" gives
    // "TaharezLook/MenuItem"); a menu of a look without items gets CEGUI's
    // plain item.
    const CEGUI::String& menuType = menu.getType();
    const size_t slash = menuType.find('/');
    CEGUI::String type = "CEGUI/MenuItem";
    if (slash != CEGUI::String::npos)
    {
        const CEGUI::String looked = menuType.substr(0, slash) + "/MenuItem";
        const CEGUI::WindowFactoryManager& factories = CEGUI::WindowFactoryManager::getSingleton();
        // createWindow throws for a type it does not know, so the look's item type is taken only
        // when CEGUI has it as a Falagard mapping or a factory.
        if (factories.isFalagardMappedType(looked) || factories.isFactoryPresent(looked))
            type = looked;
    }
    return static_cast<CEGUI::MenuItem*>(
        CEGUI::WindowManager::getSingleton().createWindow(type, Prismane::GuiText::ToCegui(name)));
}

}

CGUIMenu::CGUIMenu(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade) : CGUIMenuFamily(ceguiWindow, guiFacade) {}

}
