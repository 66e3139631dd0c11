#ifndef AXILANE_TEXTURECOMPONENTS_H
#define AXILANE_TEXTURECOMPONENTS_H

// Components that carry a texture, an image or a GPU program, each found by
// name. The two GPU-program kinds link the same object for the same name (a
// high-level program of that name is preferred); the high-level kind
// publishes only itself and its behaviors to scripts, not its program.

#include "logic/components/ResourceComponent.h"
#include "logic/components/SceneComponentKinds.h"

namespace Axilane
{

/// A texture, found by name.
class CComponentTexture : public CResourceComponent<CComponentTexture, TorvaneApi::IComponentTexture>
{
public:
    using CResourceComponent::CResourceComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();
};

/// An image, found by name.
class CComponentImage : public CResourceComponent<CComponentImage, TorvaneApi::IComponentImage>
{
public:
    using CResourceComponent::CResourceComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();
};

/// A GPU program, found by name.
class CComponentGPUProgram : public CResourceComponent<CComponentGPUProgram, TorvaneApi::IComponentGPUProgram>
{
public:
    using CResourceComponent::CResourceComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();
};

/// A high-level GPU program, found by name like any GPU program.
class CComponentGPUHighLevelProgram
    : public CResourceComponent<CComponentGPUHighLevelProgram, TorvaneApi::IComponentGPUProgram>
{
public:
    using CResourceComponent::CResourceComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();
    /// Publishes "_parent" and the attached behaviors, as a plain component does: no "_object".
    void PublishScriptingVariables() override;
};

}

#endif
