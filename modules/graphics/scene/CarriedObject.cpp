#include "graphics/scene/CarriedObject.h"

#include <OGRE/OgreException.h>
#include <OGRE/OgreMovableObject.h>
#include <OGRE/OgreTagPoint.h>

#include <memory>

namespace Prismane
{

namespace
{

const char* const kCarryKey = "Prismane::CarriedObject";

/// Lives in the carrying tag point's bindings; going, it detaches the
/// object. It compares pointers only: the tag point may be mid-destruction.
class CCarryGuard
{
public:
    CCarryGuard(Ogre::MovableObject& theObject, Ogre::TagPoint& theTagPoint)
        : object(&theObject), tagPoint(&theTagPoint)
    {
    }
    CCarryGuard(const CCarryGuard&) = delete;
    CCarryGuard& operator=(const CCarryGuard&) = delete;
    ~CCarryGuard()
    {
        if (object->getParentNode() == tagPoint)
            object->_notifyAttached(nullptr);
    }

    /// The carried object (alive: its destructor removes the guard first).
    Ogre::MovableObject* Object() const { return object; }

private:
    Ogre::MovableObject* object;
    const Ogre::Node* tagPoint;
};

typedef std::shared_ptr<CCarryGuard> GuardPtr;

/// The tag point's guard, or null.
CCarryGuard* GuardOf(Ogre::TagPoint& tagPoint)
{
    const Ogre::Any& held = tagPoint.getUserObjectBindings().getUserAny(kCarryKey);
    return held.has_value() ? Ogre::any_cast<GuardPtr>(held).get() : nullptr;
}

/// Ends the tag point's carry, when it has one.
void DropCarry(Ogre::TagPoint& tagPoint)
{
    CCarryGuard* guard = GuardOf(tagPoint);
    if (guard == nullptr)
        return;
    if (tagPoint.getChildObject() == guard->Object())
        tagPoint.setChildObject(nullptr);
    tagPoint.getUserObjectBindings().eraseUserAny(kCarryKey);
}

}

void CarryOnTagPoint(Ogre::TagPoint& tagPoint, Ogre::MovableObject& object)
{
    if (object.getParentNode() == &tagPoint && tagPoint.getChildObject() == &object)
        return;
    if (object.isAttached())
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS,
                    "Object already attached to a sceneNode or a Bone", "CarryOnTagPoint");
    DropCarry(tagPoint);
    tagPoint.setChildObject(&object);
    object._notifyAttached(&tagPoint, true);
    tagPoint.getUserObjectBindings().setUserAny(kCarryKey, Ogre::Any(std::make_shared<CCarryGuard>(object, tagPoint)));
}

void ReleaseCarrier(Ogre::MovableObject& object)
{
    if (!object.isParentTagPoint())
        return;
    auto& tagPoint = static_cast<Ogre::TagPoint&>(*object.getParentNode());
    // Also for a tag point of the mesh instance's list: Ogre frees that one
    // for reuse with its child pointer left as it was.
    if (tagPoint.getChildObject() == &object)
        tagPoint.setChildObject(nullptr);
    CCarryGuard* guard = GuardOf(tagPoint);
    if (guard != nullptr && guard->Object() == &object)
        tagPoint.getUserObjectBindings().eraseUserAny(kCarryKey);
}

}
