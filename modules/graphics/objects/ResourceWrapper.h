#ifndef PRISMANE_RESOURCEWRAPPER_H
#define PRISMANE_RESOURCEWRAPPER_H

// What the API objects of Ogre resources (textures, fonts, compositors)
// share: loading, unloading and the resource group, each forwarded to the
// resource as it is. Whether the resource is loaded by hand is left to each
// class, as the interfaces spell that operation differently.

#include "graphics/bridge/Wrapper.h"

#include <string>

namespace TorvaneApi
{

template <class I, class O>
class CResourceWrapper : public CWrapper<I, O>
{
public:
    using CWrapper<I, O>::CWrapper;

    /// Loads the resource in the calling thread.
    void Load() override { this->GetOgreObject()->load(false); }
    /// Reloads the resource.
    void Reload() override { this->GetOgreObject()->reload(); }
    /// Whether the resource can be reloaded.
    bool IsReloadable() override { return this->GetOgreObject()->isReloadable(); }
    /// Unloads the resource.
    void Unload() override { this->GetOgreObject()->unload(); }
    /// Touches the resource (loading it when needed).
    void Touch() override { this->GetOgreObject()->touch(); }
    /// Whether the resource is loaded.
    bool IsLoaded() override { return this->GetOgreObject()->isLoaded(); }
    /// A copy of the resource group's name.
    std::string GetGroup() override { return this->GetOgreObject()->getGroup(); }
    /// Moves the resource to that group.
    void ChangeGroupOwnership(const std::string& group) override
    {
        this->GetOgreObject()->changeGroupOwnership(group);
    }

protected:
    /// Whether the resource is loaded by hand.
    bool ManuallyLoaded() const { return this->GetOgreObject()->isManuallyLoaded(); }
};

}

#endif
