#ifndef PRISMANE_WRAPPER_H
#define PRISMANE_WRAPPER_H

// The base of the graphics module's API objects.

#include <TorvaneApi/Graphics.h>

namespace TorvaneApi
{

/// What every API object of this module shares: the Ogre object it stands
/// for (borrowed: never created or destroyed here), the API object that
/// made it, and its release. The maker is the facade for the objects the
/// facade hands out; objects the scene machinery made before any facade
/// asked have none until a facade hands them out (AdoptMaker).
template <class I, class O>
class CWrapper : public I
{
public:
    CWrapper(O* object, Core::CBase* maker, Core::BASE_OBJECT_TYPE type = Core::BOT_NONE)
        : object(object), maker(maker)
    {
        this->SetName(object->getName());
        this->SetObjectType(type);
    }

    /// The wrapped Ogre object.
    O* GetOgreObject() const { return object; }
    /// The API object that made this one (the facade, or an owning wrapper);
    /// null when none has handed it out yet.
    Core::CBase* GetMaker() const { return maker; }
    /// The facade this object belongs to, or null.
    IGraphicsInterface* GetFacade() const { return dynamic_cast<IGraphicsInterface*>(maker); }
    /// Gives an object made without a maker to the first one handing it out.
    void AdoptMaker(Core::CBase* newMaker)
    {
        if (maker == nullptr)
            maker = newMaker;
    }

    /// The Ogre object's link calls this when the Ogre object goes.
    void ReleaseApiObject() override { delete this; }

private:
    O* object;
    Core::CBase* maker;   ///< not owned
};

}

#endif
