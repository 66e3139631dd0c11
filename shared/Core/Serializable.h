#ifndef CORE_SERIALIZABLE_H
#define CORE_SERIALIZABLE_H

namespace Core
{
class ISerializableAdditionalData;

/// The load and save hooks of a module. For every load or save request the
/// core library calls PreSerialize on every module, then Serialize on every
/// module, then PostSerialize on every module, in serialization-priority order.
class ISerializable
{
public:
    virtual ~ISerializable() {}

    /// Prepares for a load (load true) or a save of `archive` (a path text
    /// for the engine's requests); `flags` carries the request's data value.
    virtual int PreSerialize(void* archive, bool load, void* flags, ISerializableAdditionalData* additionalData) = 0;
    /// Does the load or save.
    virtual int Serialize(void* archive, bool load, void* flags, ISerializableAdditionalData* additionalData) = 0;
    /// Finishes the load or save.
    virtual int PostSerialize(void* archive, bool load, void* flags, ISerializableAdditionalData* additionalData) = 0;
};

}

#endif
