/*
 * Copy returns a new heap object, and Destroy deletes the event itself, so it needs new.
 */
#include <Core/SerializableEvent.h>

namespace Core
{

CSerializableEvent::CSerializableEvent() : archive(nullptr), additionalData(nullptr) {}

CSerializableEvent::~CSerializableEvent() {}

void CSerializableEvent::Destroy()
{
    delete this;
}

IEvent* CSerializableEvent::Copy()
{
    return new CSerializableEvent(*this);
}

}
