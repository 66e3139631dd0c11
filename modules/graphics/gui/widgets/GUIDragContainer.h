#ifndef PRISMANE_GUIDRAGCONTAINER_H
#define PRISMANE_GUIDRAGCONTAINER_H

// The wrapper of CEGUI drag containers: windows the user drags with the
// mouse and drops on other windows. It has no property table of its own: by
// name it reaches the CEGUI window's properties, by index nothing (unless
// the caller hands in a collection).

#include "graphics/gui/widgets/GUIWindowFamily.h"

#include <TorvaneApi/GUIButtons.h>

#include <string>

namespace TorvaneApi
{

/// What the drag container changes in the window family.
struct CGUIDragContainerTraits : CGUIWindowTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUIDragContainer"
    static const bool kCommonRows = false; ///< no table: the CEGUI window's properties only
};

/// A drag container's wrapper.
class CGUIDragContainer : public CGUIWindowFamily<IGUIDragContainer, CGUIDragContainerTraits>
{
public:
    /// Wraps a drag container window for the facade.
    CGUIDragContainer(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);

    bool IsDraggingEnabled() override;
    void SetDraggingEnabled(bool value) override;
    bool IsBeingDragged() override;
    float GetPixelDragThreshold() override;
    void SetPixelDragThreshold(float pixels) override;
    float GetDragAlpha() override;
    void SetDragAlpha(float alpha) override;
    IGUIImage* GetDragCursorImage() override;
    void SetDragCursorImage(const std::string& imageSet, const std::string& image) override;
    void SetDragCursorImage(IGUIImage* image) override;
    IGUIWindow* GetCurrentDropTarget() override;
};

}

#endif
