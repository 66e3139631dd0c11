#ifndef PRISMANE_WRAPPER_H
#define PRISMANE_WRAPPER_H

// The base of the graphics module's API objects.

#include <TorvaneApi/Graphics.h>

#include <atomic>
#include <memory>

namespace Prismane
{
class IFacadeLinks;
}

namespace TorvaneApi
{

/// Where API objects find the facade that handed them out: its graphics
/// interface and the links it keeps for them (FacadeLinks.h), both faces of
/// one object. The facade empties it when it goes, so an API object that
/// outlives the facade (its Ogre object still there) answers null rather
/// than a dangling facade.
class CFacadeCell
{
public:
    /// The two faces of the facade that makes the cell (the same object).
    CFacadeCell(IGraphicsInterface* theFacade, Prismane::IFacadeLinks* theLinks) : facade(theFacade), links(theLinks)
    {
    }
    CFacadeCell(const CFacadeCell&) = delete;
    CFacadeCell& operator=(const CFacadeCell&) = delete;

    /// The facade, or null once it has gone.
    IGraphicsInterface* Get() const { return facade.load(); }
    /// The facade's links, or null once it has gone.
    Prismane::IFacadeLinks* Links() const { return links.load(); }
    /// The facade is going.
    void Clear()
    {
        facade.store(nullptr);
        links.store(nullptr);
    }

private:
    std::atomic<IGraphicsInterface*> facade;
    std::atomic<Prismane::IFacadeLinks*> links;
};

/// Shared by the facade and every API object it handed out.
typedef std::shared_ptr<CFacadeCell> FacadeRef;

/// What every API object of this module shares: the Ogre object it stands
/// for (borrowed: never created or destroyed here), the facade that handed
/// it out, and its release. Objects the scene machinery made before any
/// facade asked, or whose facade has gone, have none until a facade hands
/// them out (AdoptFacade).
template <class I, class O>
class CWrapper : public I
{
public:
    CWrapper(O* theObject, const FacadeRef& theFacade, Core::BASE_OBJECT_TYPE type = Core::BOT_NONE)
        : object(theObject), facade(theFacade)
    {
        this->SetName(theObject->getName());
        this->SetObjectType(type);
    }

    /// The wrapped Ogre object.
    O* GetOgreObject() const { return object; }
    /// The facade this object belongs to, or null.
    IGraphicsInterface* GetFacade() const { return facade ? facade->Get() : nullptr; }
    /// The links of the facade this object belongs to, or null.
    Prismane::IFacadeLinks* GetFacadeLinks() const { return facade ? facade->Links() : nullptr; }
    /// The facade's cell, for the objects this one hands out in turn.
    const FacadeRef& GetFacadeRef() const { return facade; }
    /// Gives an object without a facade (made before any, or whose facade
    /// has gone) to the next one handing it out.
    void AdoptFacade(const FacadeRef& newFacade)
    {
        if (GetFacade() == nullptr)
            facade = newFacade;
    }

    /// The Ogre object's link calls this when the Ogre object goes.
    void ReleaseApiObject() override { delete this; }

private:
    O* object;
    FacadeRef facade;
};

}

#endif
