#ifndef PRISMANE_KITOBJECTWRAPPER_H
#define PRISMANE_KITOBJECTWRAPPER_H

// The base of the API objects of the terrain and vegetation objects: the
// engine object it stands for (borrowed: its manager owns it and releases
// this object through the object's link when it goes) and, for the kinds
// made with one, the facade that handed it out.

#include "graphics/bridge/Wrapper.h"

#include <TorvaneApi/TorvaneAPIInterface.h>

#include <type_traits>
#include <utility>

namespace TorvaneApi
{

template <class I, class O>
class CKitObjectWrapper : public I
{
public:
    /// Stands for `object`, named after it; links nothing (the facade does).
    CKitObjectWrapper(O* theObject, const FacadeRef& theFacade) : object(theObject), facade(theFacade)
    {
        this->SetName(theObject->GetName());
    }
    /// Stands for `object`, which has no name of its own, under `name`.
    CKitObjectWrapper(O* theObject, const std::string& name, const FacadeRef& theFacade)
        : object(theObject), facade(theFacade)
    {
        this->SetName(name);
    }

    /// The wrapped engine object.
    O* GetEngineObject() const { return object; }
    /// The facade that handed it out; null when made without one or once
    /// the facade has gone.
    IGraphicsInterface* GetParent() const { return facade ? facade->Get() : nullptr; }
    /// The object's link calls this when the object goes.
    void ReleaseApiObject() override { delete this; }

protected:
    /// The facade handle, handed to the API objects this one makes.
    const FacadeRef& GetFacadeRef() const { return facade; }

private:
    O* object;
    FacadeRef facade;
};

/// The link of an engine object: its own member, or the object itself for
/// the kits' objects, which derive from the link.
template <class O>
CTorvaneAPIInterface& KitLinkOf(O& object)
{
    if constexpr (std::is_base_of<CTorvaneAPIInterface, O>::value)
        return object;
    else
        return object.ApiLink();
}

/// The API object of class W linked to the engine object, made (with the
/// object and `args`) and linked when the link holds none of that class.
template <class W, class O, class... Args>
W* LinkedKitObject(O& object, Args&&... args)
{
    CTorvaneAPIInterface& link = KitLinkOf(object);
    if (W* linked = dynamic_cast<W*>(link.GetInterface()))
        return linked;
    W* const made = new W(&object, std::forward<Args>(args)...);
    link.SetInterface(made);
    return made;
}

}

#endif
