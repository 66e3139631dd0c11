#ifndef PRISMANE_KITOBJECTWRAPPER_H
#define PRISMANE_KITOBJECTWRAPPER_H

// The base of the API objects of the terrain and vegetation objects: the
// engine object it stands for (borrowed: its manager owns it and releases
// this object through the object's link when it goes) and, for the kinds
// made with one, the facade that handed it out.

#include "bridge/Wrapper.h"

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

private:
    O* object;
    FacadeRef facade;
};

}

#endif
