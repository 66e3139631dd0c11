#ifndef AXILANE_RENDERTARGETCOMPONENTS_H
#define AXILANE_RENDERTARGETCOMPONENTS_H

// Components that carry a render texture or a render window, each found by
// name among the render targets of its own kind: the name of a target of the
// other kind fails the look-up and keeps the link.

#include "logic/components/ResourceComponent.h"
#include "logic/components/SceneComponentKinds.h"

namespace Axilane
{

/// A render texture, found by name.
class CComponentRenderTexture
    : public CResourceComponent<CComponentRenderTexture, TorvaneApi::IComponentRenderTexture>
{
public:
    using CResourceComponent::CResourceComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();
};

/// A render window, found by name.
class CComponentRenderWindow : public CResourceComponent<CComponentRenderWindow, TorvaneApi::IComponentRenderWindow>
{
public:
    using CResourceComponent::CResourceComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();
};

}

#endif
