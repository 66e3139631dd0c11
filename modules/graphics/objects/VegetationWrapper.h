#ifndef PRISMANE_VEGETATIONWRAPPER_H
#define PRISMANE_VEGETATIONWRAPPER_H

// What the API objects of the vegetation kit share: they declare no
// properties (any name is "Property not found" of their own class), every
// number they pass on must be finite, and an API object passed in must be
// one of this module's.

#include "graphics/objects/KitObjectWrapper.h"

#include <Core/ApiError.h>
#include <Core/ValueGuard.h>
#include <TorvaneMath/Rectangle.h>
#include <TorvaneMath/Vector3.h>

#include <OGRE/OgreCommon.h>
#include <OGRE/OgreVector.h>

#include <string>

namespace TorvaneApi
{

template <class I, class O>
class CVegetationWrapper : public CKitObjectWrapper<I, O>
{
public:
    /// Stands for `theObject` as the API class `theClassName` ("TorvaneApi::CGrassLayer").
    CVegetationWrapper(O* theObject, const std::string& name, const FacadeRef& theFacade, const char* theClassName)
        : CKitObjectWrapper<I, O>(theObject, name, theFacade), className(theClassName)
    {
    }

protected:
    /// No property: any name is "Property not found" of this class.
    const char* PropertyOwnerClass() const override { return className; }
    /// The graphics API's source file, as in its other failures.
    const char* PropertySourceFile() const override { return Core::kGraphicsApiSource; }

    /// The qualified name of one of its operations.
    std::string Function(const char* operation) const { return Core::ApiFunction(className, operation); }
    /// A finite number (in range), refused naming the operation.
    float Real(float value, const char* operation,
               const Core::ValueGuard::SRange& range = Core::ValueGuard::AnyFinite()) const
    {
        return Core::ValueGuard::CheckFinite(value, [&] { return Function(operation); }, range);
    }
    /// A vector of finite numbers.
    Ogre::Vector3 Vector(const TorvaneMath::CVector3& v, const char* operation) const
    {
        return Ogre::Vector3(Real(v.x, operation), Real(v.y, operation), Real(v.z, operation));
    }
    /// A rectangle of finite sides, left, top, right, bottom.
    Ogre::TRect<Ogre::Real> Rect(const TorvaneMath::CRectangle& r, const char* operation) const
    {
        return Ogre::TRect<Ogre::Real>(Real(r.left, operation), Real(r.top, operation), Real(r.right, operation),
                                       Real(r.bottom, operation));
    }
    /// The kit's rectangle as the API's.
    static TorvaneMath::CRectangle ApiRect(const Ogre::TRect<Ogre::Real>& r)
    {
        return TorvaneMath::CRectangle(r.left, r.top, r.right, r.bottom);
    }
    /// A map filter (0 none, 1 bilinear): the tree loaders store any number.
    int Filter(int filter, const char* operation) const
    {
        return Core::ValueGuard::CheckFinite(filter, [&] { return Function(operation); },
                                             Core::ValueGuard::Between(0, 1));
    }
    /// A map channel (0 red .. 4 the whole colour).
    int Channel(int channel, const char* operation) const
    {
        return Core::ValueGuard::CheckFinite(channel, [&] { return Function(operation); },
                                             Core::ValueGuard::Between(0, 4));
    }
    /// The wrapper of class W behind an API object of this module; refused
    /// (E_ITEM_NOT_FOUND) for null or one of another kind.
    template <class W, class A>
    W& Ours(A* api, const char* operation) const
    {
        W* const ours = dynamic_cast<W*>(api);
        if (ours == nullptr)
            Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Not an object of the graphics module", Function(operation),
                                Core::kGraphicsApiSource, __LINE__);
        return *ours;
    }

private:
    const char* className;
};

}

#endif
