/*
 * Carries a type string, a data address and a flag between objects. The derived class hands its
 * copying to the base, which transfers these three members, so a member added to the base must be
 * added to both of its copy operations.
 */
#include <Core/SerializableObject.h>

namespace Core
{

ISerializableObject::ISerializableObject(const ISerializableObject& other)
    : serializableType(other.serializableType),
      serializableData(other.serializableData),
      serializable(other.serializable)
{
}

ISerializableObject& ISerializableObject::operator=(const ISerializableObject& other)
{
    serializableType = other.serializableType;
    serializableData = other.serializableData;
    serializable = other.serializable;
    return *this;
}

CSerializableObject::CSerializableObject(const CSerializableObject& other) : ISerializableObject(other) {}

CSerializableObject& CSerializableObject::operator=(const CSerializableObject& other)
{
    ISerializableObject::operator=(other);
    return *this;
}

void CSerializableObject::SetSerializableType(const std::string& type) { serializableType = type; }

std::string CSerializableObject::GetSerializableType() const { return serializableType.Get(); }

// Keeps the address alone, not the bytes behind it: after an object is copied, both give out the
// same pointer.
void CSerializableObject::SetSerializableData(void* data) { serializableData = data; }

void* CSerializableObject::GetSerializableData() const { return serializableData; }

bool CSerializableObject::IsSerializable() const { return serializable; }

void CSerializableObject::SetSerializable(bool value) { serializable = value; }

}
