#include "physics/ode/BodyMovable.h"

#include "physics/ode/Body.h"

#include <cstdint>
#include <string>

namespace Kinetar
{
namespace Ode
{

namespace
{

// A node refuses two attached objects of one name, and a body is often shown
// by an entity of its own name: the stand-in's name is its type, the body's
// name and the body's address, which no other object shares.
std::string NameFor(const CBody& body)
{
    return std::string(TorvaneApi::kDynamicShapeMovableType) + "/" + body.GetName() + "/" +
           std::to_string(reinterpret_cast<std::uintptr_t>(&body));
}

}

CBodyMovable::CBodyMovable(const CBody& theBody) : Ogre::MovableObject(NameFor(theBody)), body(theBody) {}

TorvaneApi::IDynamicShape* CBodyMovable::GetDynamicShape()
{
    return dynamic_cast<TorvaneApi::IDynamicShape*>(body.GetApiLink());
}

const Ogre::String& CBodyMovable::getMovableType() const
{
    static const Ogre::String type = TorvaneApi::kDynamicShapeMovableType;
    return type;
}

}
}
