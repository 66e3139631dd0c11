#ifndef PRISMANE_MANUALOBJECT_H
#define PRISMANE_MANUALOBJECT_H

// The API object of a manual object: geometry built at run time.

#include "bridge/OgreErrors.h"
#include "bridge/Wrapper.h"

#include <OGRE/OgreManualObject.h>

#include <string>

namespace TorvaneApi
{

/// A manual object of the scene. It shows no properties: every name asked
/// for is "Property not found" of this class.
class CManualObject : public CWrapper<IManualObject, Ogre::ManualObject>
{
public:
    CManualObject(Ogre::ManualObject* object, const FacadeRef& facade) : CWrapper(object, facade) {}

    /// A new mesh of that name and group made from the sections, its API
    /// object linked for this object's facade; Ogre's failures (a name in
    /// use) pass through.
    IMesh* ConvertToMesh(std::string meshName, std::string groupName) override;

protected:
    /// The class a "Property not found" failure names.
    const char* _PropertyOwnerClass() const override { return "TorvaneApi::CManualObject"; }
    /// The source file a "Property not found" failure names.
    const char* _PropertySourceFile() const override { return Prismane::kApiSourceFile; }
};

}

#endif
