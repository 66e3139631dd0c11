#ifndef TORVANEAPI_DATABASESERIALIZERINTERFACE_H
#define TORVANEAPI_DATABASESERIALIZERINTERFACE_H

// The base of every storage format: remembers its version and reads or
// writes nothing. A format overrides what it supports.

#include <TorvaneApi/Database.h>

namespace TorvaneApi
{

class CDatabaseSerializerInterface : public IDatabaseSerializerInterface
{
public:
    /// A format of `version`, compared exactly when a serializer chooses one.
    explicit CDatabaseSerializerInterface(float theVersion) : version(theVersion) {}

    /// Does nothing and succeeds: the base format stores nothing.
    bool Serialize(void* archive, bool load, std::uint16_t data, Core::ISerializableAdditionalData* additional) override;
    /// The version given at construction.
    float GetVersion() override { return version; }
    /// Does nothing.
    void SerializeFiltered(void* archive, bool load, std::uint16_t data, DatabaseNameList first,
                           DatabaseNameList second) override;
    /// Does nothing.
    void SerializeObject(Core::CBase* object, bool load, std::uint16_t data,
                         Core::ISerializableAdditionalData* additional) override;

protected:
    const char* PropertyOwnerClass() const override;
    const char* PropertySourceFile() const override;

private:
    float version;
};

}

#endif
