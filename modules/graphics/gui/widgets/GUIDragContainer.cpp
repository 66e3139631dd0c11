#include "graphics/gui/widgets/GUIDragContainer.h"

#include "graphics/gui/widgets/GUIWindowFamily.inl"

#include "graphics/gui/resources/GUIImageSets.h"

#include <CEGUI/widgets/DragContainer.h>

namespace TorvaneApi
{

template class CGUIWindowFamily<IGUIDragContainer, CGUIDragContainerTraits>;

const char* const CGUIDragContainerTraits::kClassName = "TorvaneApi::CGUIDragContainer";

namespace
{
Prismane::CHeldGuiObject<CEGUI::DragContainer> Drag(Prismane::CHeldGuiObject<CEGUI::Window>&& window)
{
    return std::move(window).As<CEGUI::DragContainer>();
}
}

CGUIDragContainer::CGUIDragContainer(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIWindowFamily(ceguiWindow, guiFacade)
{
}

bool CGUIDragContainer::IsDraggingEnabled() { return Drag(Live())->isDraggingEnabled(); }
void CGUIDragContainer::SetDraggingEnabled(bool value) { Drag(Live())->setDraggingEnabled(value); }
bool CGUIDragContainer::IsBeingDragged() { return Drag(Live())->isBeingDragged(); }
float CGUIDragContainer::GetPixelDragThreshold() { return Drag(Live())->getPixelDragThreshold(); }
void CGUIDragContainer::SetPixelDragThreshold(float pixels) { Drag(Live())->setPixelDragThreshold(pixels); }
float CGUIDragContainer::GetDragAlpha() { return Drag(Live())->getDragAlpha(); }
void CGUIDragContainer::SetDragAlpha(float alpha) { Drag(Live())->setDragAlpha(alpha); }

IGUIImage* CGUIDragContainer::GetDragCursorImage()
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "GetDragCursorImage",
                   [this] { return FindImageWrapper(Drag(Live())->getDragCursorImage()); });
}

void CGUIDragContainer::SetDragCursorImage(const std::string& imageSet, const std::string& image)
{
    Drag(Live())->setDragCursorImage(WindowFamilyDetail::Text(Prismane::GuiImageSets::ImageName(imageSet, image)));
}

void CGUIDragContainer::SetDragCursorImage(IGUIImage* image) { Drag(Live())->setDragCursorImage(CeguiImageOf(image)); }

IGUIWindow* CGUIDragContainer::GetCurrentDropTarget()
{
    return WrapAs<IGUIWindow>("GetCurrentDropTarget",
                              [this] { return Drag(Live())->getCurrentDropTarget(); });
}

}
