#ifndef CORE_SERIALIZABLEEVENT_H
#define CORE_SERIALIZABLEEVENT_H

#include <Core/Event.h>

namespace Core
{

/// Extra data a load or save request may carry to the modules' hooks.
class ISerializableAdditionalData
{
public:
    virtual ~ISerializableAdditionalData() {}
};

/// A load or save request: an event with an archive (the engine's requests
/// put a pointer to a path text there) and optional additional data. The
/// event does not own either; copies point to the same ones.
class CSerializableEvent : public CEvent
{
public:
    CSerializableEvent();
    CSerializableEvent(const CSerializableEvent& other) = default;
    CSerializableEvent& operator=(const CSerializableEvent& other) = default;
    ~CSerializableEvent() override;

    void Destroy() override;
    /// A new CSerializableEvent with the same fields, archive and additional data.
    IEvent* Copy() override;

    void* GetArchive() const { return archive; }
    void SetArchive(void* value) { archive = value; }
    ISerializableAdditionalData* GetAdditionalData() const { return additionalData; }
    void SetAdditionalData(ISerializableAdditionalData* value) { additionalData = value; }

protected:
    void* archive;
    ISerializableAdditionalData* additionalData;
};

}

#endif
