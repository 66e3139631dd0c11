#ifndef CORE_SERIALIZABLEOBJECT_H
#define CORE_SERIALIZABLEOBJECT_H

#include <string>

#include <Core/SideString.h>

namespace Core
{

/// Root of every property-carrying object: a serializable type text, an
/// untyped data pointer and the serializable flag that the save stages read
/// (an object or property whose flag is false is left out of saved files).
class ISerializableObject
{
public:
    // Construction and destruction are inline: every engine object runs
    // them, and objects such as billboards' are made by thousands a frame.
    ISerializableObject() : serializableData(nullptr), serializable(true) {}
    ISerializableObject(const ISerializableObject& other);
    ISerializableObject& operator=(const ISerializableObject& other);
    virtual ~ISerializableObject() {}

    virtual void SetSerializableType(const std::string& type) = 0;
    virtual std::string GetSerializableType() const = 0;
    virtual void SetSerializableData(void* data) = 0;
    virtual void* GetSerializableData() const = 0;
    virtual bool IsSerializable() const = 0;
    virtual void SetSerializable(bool serializable) = 0;

protected:
    CSideString serializableType;   ///< empty on nearly every object
    void* serializableData;   ///< not owned
    bool serializable;        ///< true from construction: objects are saved unless switched off
};

/// The plain implementation: the six operations read and write the fields.
class CSerializableObject : public ISerializableObject
{
public:
    CSerializableObject() {}
    CSerializableObject(const CSerializableObject& other);
    CSerializableObject& operator=(const CSerializableObject& other);
    ~CSerializableObject() override {}

    void SetSerializableType(const std::string& type) override;
    std::string GetSerializableType() const override;
    void SetSerializableData(void* data) override;
    void* GetSerializableData() const override;
    bool IsSerializable() const override;
    void SetSerializable(bool serializable) override;
};

}

#endif
