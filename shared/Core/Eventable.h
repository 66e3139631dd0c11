#ifndef CORE_EVENTABLE_H
#define CORE_EVENTABLE_H

#include <string>

#include <Core/Event.h>

namespace Core
{

/// A receiver of events, known by its name and its ID. Called synchronously.
class IEventable
{
public:
    IEventable() : eventableID(-1) {}
    virtual ~IEventable() {}
    IEventable(const IEventable& other) = default;
    IEventable& operator=(const IEventable& other) = default;

    /// Receives an event. The caller keeps the event.
    virtual int RaiseEvent(IEvent* event) = 0;

    std::string GetIEventableName() const { return eventableName; }
    int GetIEventableID() const { return eventableID; }
    void SetIEventableID(int value) { eventableID = value; }
    void SetIEventableName(const std::string& value) { eventableName = value; }

protected:
    std::string eventableName;
    int eventableID; ///< -1 until someone assigns one
};

/// The default receiver: ignores what it receives.
class CEventable : public IEventable
{
public:
    CEventable();
    explicit CEventable(const std::string& name, int id = -1);
    CEventable(const CEventable& other) = default;
    CEventable& operator=(const CEventable& other) = default;
    ~CEventable() override;

    /// Returns 0 and does nothing.
    int RaiseEvent(IEvent* event) override;

    /// Splits an event type: the category (type & 0xff000000, left in place)
    /// goes to *category when that is not null; returns the code (type & 0xffffff).
    static unsigned int TranslateEventType(unsigned int type, unsigned int* category)
    {
        if (category != nullptr)
            *category = type & EVENT_CATEGORY_MASK;
        return type & EVENT_CODE_MASK;
    }
};

}

#endif
