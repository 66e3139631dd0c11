#ifndef TORVANEAPI_GRAPHICSCOMPOSITORS_H
#define TORVANEAPI_GRAPHICSCOMPOSITORS_H

// A compositor applied to a viewport and the chain of such applications on
// one viewport. The graphics module does not hand these out yet: scripts
// meet them only through each other, so no class implements them.

#include <Core/Base.h>
#include <TorvaneApi/GraphicsTypes.h>

#include <string>

namespace TorvaneApi
{

class ICompositorChain;

/// One compositor applied to one viewport, a link of its viewport's chain.
class ICompositorInstance : public Core::CBase
{
public:
    /// Switches the compositor's effect on or off.
    virtual void SetEnabled(bool enabled) = 0;
    /// Whether the compositor's effect is on.
    virtual bool GetEnabled() = 0;
    /// The name of the texture that stands for the local texture `name`.
    virtual std::string GetTextureInstanceName(const std::string& name) = 0;
    /// The compositor applied.
    virtual ICompositor* GetCompositor() = 0;
    /// The chain this instance is a link of.
    virtual ICompositorChain* GetChain() = 0;
};

/// The compositors applied to one viewport, in the order they run.
class ICompositorChain : public Core::CBase
{
public:
    /// Applies the compositor's technique `technique` at `position` (past
    /// the end appends); the new link.
    virtual ICompositorInstance* AddCompositor(ICompositor* compositor, unsigned int position,
                                               unsigned int technique) = 0;
    /// Removes the link at `position`.
    virtual void RemoveCompositor(unsigned int position) = 0;
    /// The number of links.
    virtual unsigned int GetNumCompositors() = 0;
    /// Removes every link.
    virtual void RemoveAllCompositors() = 0;
    /// The link at `index`.
    virtual ICompositorInstance* GetCompositor(unsigned int index) = 0;
    /// The link that renders the scene itself, before the others run.
    virtual ICompositorInstance* GetOriginalSceneCompositor() = 0;
    /// Switches the link at `position` on or off.
    virtual void SetCompositorEnabled(unsigned int position, bool enabled) = 0;
    /// Makes the chain rebuild itself before the next frame.
    virtual void MarkDirty() = 0;
    /// The viewport the chain draws on.
    virtual IViewport* GetViewport() = 0;
    /// Forgets the link given without destroying it.
    virtual void RemoveInstance(ICompositorInstance* instance) = 0;
};

}

#endif
