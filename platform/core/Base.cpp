/*
 * Copies the state of a base object and gives the plain answers for cloning and release. Copy
 * construction hands all four bases the source, while assignment passes on only
 * CPropertiesCollection and CStreamable before copying the object's own fields.
 */
#include <Core/Base.h>

namespace Core
{

CBase::CBase(const CBase& other)
    : CPropertiesCollection(other),
      CStreamable(other),
      IBaseApiInterface(other),
      CLifetimeReport(other),
      objectName(other.objectName),
      userData(other.userData),
      ownerFlags(other.ownerFlags),
      accessLevelFlags(other.accessLevelFlags),
      objectType(other.objectType)
{
}

CBase& CBase::operator=(const CBase& other)
{
    if (this == &other)
        return *this;
    CPropertiesCollection::operator=(other);
    CStreamable::operator=(other);
    objectName = other.objectName;
    userData = other.userData;
    ownerFlags = other.ownerFlags;
    accessLevelFlags = other.accessLevelFlags;
    objectType = other.objectType;
    return *this;
}

void CBase::SetName(const std::string& name) { objectName = name; }

std::string& CBase::GetName() { return objectName; }

CBase::BASE_OBJECT_TYPE CBase::GetObjectType() { return objectType; }

// Makes no copy here and answers null, so a caller has to test the result.
CBase* CBase::Clone(const std::string&, CBase*) { return nullptr; }

void CBase::ReleaseApiObject() {}

}
