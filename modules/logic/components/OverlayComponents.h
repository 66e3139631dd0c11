#ifndef AXILANE_OVERLAYCOMPONENTS_H
#define AXILANE_OVERLAYCOMPONENTS_H

// Components that carry a compositor, an overlay or an overlay element. The
// overlay kinds keep the common "Placeable" row as their flag, and an
// overlay component shown or hidden shows or hides its overlay. The graphics
// module offers no look-up of a compositor by name, so a compositor
// component is linked only with SetComponentObject.

#include "logic/components/ResourceComponent.h"
#include "logic/components/SceneComponentKinds.h"

namespace Axilane
{

/// A compositor, linked with SetComponentObject only.
class CComponentCompositor : public CResourceComponent<CComponentCompositor, TorvaneApi::IComponentCompositor>
{
public:
    using CResourceComponent::CResourceComponent;

    /// The common rows, then "Object", which only names the compositor.
    static const Core::CPropertyTable& ClassProperties();
};

/// An overlay, found by name; it shows and hides with the component.
class CComponentOverlay : public CResourceComponent<CComponentOverlay, TorvaneApi::IComponentOverlay>
{
public:
    using CResourceComponent::CResourceComponent;

    /// The common rows with "Placeable", then "Object".
    static const Core::CPropertyTable& ClassProperties();
    /// Shows or hides the linked overlay, then records the flag (only the flag when unlinked).
    void SetVisible(bool shown) override;
};

/// An overlay panel element, found by name among the elements (not the templates).
class CComponentOverlayPanelElement
    : public CResourceComponent<CComponentOverlayPanelElement, TorvaneApi::IComponentOverlayPanelElement>
{
public:
    using CResourceComponent::CResourceComponent;

    /// The common rows with "Placeable", then "Object".
    static const Core::CPropertyTable& ClassProperties();
};

/// An overlay text-area element, found by name among the elements (not the templates).
class CComponentOverlayTextAreaElement
    : public CResourceComponent<CComponentOverlayTextAreaElement, TorvaneApi::IComponentOverlayTextAreaElement>
{
public:
    using CResourceComponent::CResourceComponent;

    /// The common rows with "Placeable", then "Object".
    static const Core::CPropertyTable& ClassProperties();
};

}

#endif
