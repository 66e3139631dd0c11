#ifndef CORE_EVENT_H
#define CORE_EVENT_H

#include <list>

#include <Core/LifetimeReport.h>

namespace Core
{
class IEventable;
class INotifiable;

/// Event categories: the top 8 bits of an event type. A category keeps its
/// place in the word (it is not shifted down).
enum CORE_EVENT_CATEGORY : unsigned int
{
    CET_NONE = 0,
    CET_APPLICATION = 0x10000000,
    CET_QUIT = 0x20000000,
    CET_SAVE = 0x30000000,
    CET_LOAD = 0x40000000
};

/// Codes of the application category: the low 24 bits of an event type.
enum CORE_EVENT_CODE : unsigned int
{
    CET_START = 0x101,
    CET_STOP = 0x102,
    CET_RESUME = 0x104, ///< handled like a start
    CET_PAUSE = 0x105   ///< handled like a stop
};

/// Bits of the data value that load and save events carry.
enum SERIALIZATION_FLAGS : unsigned int
{
    SF_PROJECT = 0x1,
    SF_SCENE = 0x2,
    SF_BY_PATH = 0x40,
    SF_SNAPSHOT = 0x80,
    SF_PREFAB = 0x200
};

/// Mask of the category part of an event type.
const unsigned int EVENT_CATEGORY_MASK = 0xff000000u;
/// Mask of the code part of an event type.
const unsigned int EVENT_CODE_MASK = 0x00ffffffu;

/// An event: an ID, a type (category | code), the notifiable that handles it,
/// an untyped data pointer and an active flag.
///
/// Ownership: whoever posts an event hands it over; the queue that holds it
/// owns it, and whoever delivers it last frees it with Destroy(). Scripts
/// make and hold events too: their destruction is reported (CLifetimeReport).
class IEvent : public CLifetimeReport
{
public:
    IEvent()
        : id(-1), type(0), currentHandlingInterface(nullptr), data(nullptr), active(true)
    {
    }
    virtual ~IEvent() {}
    IEvent(const IEvent& other) = default;
    IEvent& operator=(const IEvent& other) = default;

    /// Frees the event (the object was made with new).
    virtual void Destroy() = 0;
    /// A new event of the same class with the same fields; the caller owns it.
    virtual IEvent* Copy() = 0;
    /// The receivers the event is meant for, or null when it names none.
    virtual std::list<IEventable*>* GetTargetList() = 0;

    int GetID() const { return id; }
    void SetID(int value) { id = value; }
    unsigned int GetType() const { return type; }
    void SetType(unsigned int value) { type = value; }
    INotifiable* GetCurrentHandlingInterface() const { return currentHandlingInterface; }
    void SetCurrentHandlingInterface(INotifiable* handler) { currentHandlingInterface = handler; }
    void* GetData() const { return data; }
    void SetData(void* value) { data = value; }
    bool GetActive() const { return active; }
    void SetActive(bool value) { active = value; }

protected:
    int id;
    unsigned int type;
    INotifiable* currentHandlingInterface;
    void* data;
    bool active;
};

/// The plain event: ID -1, type 0, no handler, no data, active.
class CEvent : public IEvent
{
public:
    CEvent();
    CEvent(const CEvent& other) = default;
    CEvent& operator=(const CEvent& other) = default;
    ~CEvent() override;

    /// delete this.
    void Destroy() override;
    /// new CEvent(*this).
    IEvent* Copy() override;
    /// Always null: a plain event names no receivers.
    std::list<IEventable*>* GetTargetList() override;
};

}

#endif
