#include "graphics/gui/widgets/GUIPushButton.h"

#include "graphics/gui/widgets/GUIWindowFamily.inl"

#include "graphics/gui/resources/GUIImageSets.h"

#include <CEGUI/ImageManager.h>

namespace TorvaneApi
{

template class CGUIWindowFamily<IGUIPushButton, CGUIPushButtonTraits>;

const char* const CGUIPushButtonTraits::kClassName = "TorvaneApi::CGUIPushButton";

namespace
{

// The CEGUI image property of each state and the image a set names for it.
const struct
{
    const char* property;
    const char* image;
} kStateImages[] = {
    {"NormalImage", "ButtonNormal"},
    {"HoverImage", "ButtonHover"},
    {"PushedImage", "ButtonPushed"},
    {"DisabledImage", "ButtonDisabled"},
};

}

std::string CGUIPushButtonTraits::ImageSet(IGUIWindow& button)
{
    const auto windowHeld = WindowOf(button);
    CEGUI::Window& window = *windowHeld;
    if (!window.isPropertyPresent("NormalImage"))
        return std::string();
    return Prismane::GuiImageSets::SetNameOf(WindowFamilyDetail::Text(window.getProperty("NormalImage")));
}

void CGUIPushButtonTraits::SetImageSet(IGUIWindow& button, const std::string& value)
{
    if (value.empty())
        return;
    const auto windowHeld = WindowOf(button);
    CEGUI::Window& window = *windowHeld;
    Prismane::GuiText::Converting<
        CEGUI::Exception>(Core::E_ITEM_NOT_FOUND, "TorvaneApi::CGUIPushButton::SetPropertyValue", [&] {
        for (const auto& state : kStateImages)
        {
            const CEGUI::String image = WindowFamilyDetail::Text(Prismane::GuiImageSets::ImageName(value, state.image));
            // CEGUI takes an image it does not have as no image at all: its
            // own lookup refuses it, with its message, before the state changes.
            CEGUI::ImageManager::getSingleton().get(image);
            window.setProperty(state.property, image);
        }
    });
}

CGUIPushButton::CGUIPushButton(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIButtonFamily(ceguiWindow, guiFacade)
{
}

}
