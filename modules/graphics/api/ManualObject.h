#ifndef PRISMANE_MANUALOBJECT_H
#define PRISMANE_MANUALOBJECT_H

// The API object of a manual object: geometry built at run time.

#include "OgreErrors.h"
#include "Wrapper.h"

#include <OGRE/OgreManualObject.h>

namespace TorvaneApi
{

/// A manual object of the scene. It shows no properties: every name asked
/// for is "Property not found" of this class.
class CManualObject : public CWrapper<IManualObject, Ogre::ManualObject>
{
public:
    CManualObject(Ogre::ManualObject* object, const FacadeRef& facade) : CWrapper(object, facade) {}

protected:
    /// The class a "Property not found" failure names.
    const char* _PropertyOwnerClass() const override { return "TorvaneApi::CManualObject"; }
    /// The source file a "Property not found" failure names.
    const char* _PropertySourceFile() const override { return Prismane::kApiSourceFile; }
};

}

#endif
