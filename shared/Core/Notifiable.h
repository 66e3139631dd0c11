#ifndef CORE_NOTIFIABLE_H
#define CORE_NOTIFIABLE_H

#include <string>

namespace Core
{
class IEvent;
class IModule;

/// Something events are handed to: at once (RaiseEvent) or for later
/// (PostEvent). Modules bind to notifiables by their exact name.
class INotifiable
{
public:
    INotifiable() : parentModule(nullptr) {}
    virtual ~INotifiable() {}
    INotifiable(const INotifiable& other) = default;
    INotifiable& operator=(const INotifiable& other) = default;

    /// Handles the event at once. The caller keeps the event.
    virtual int RaiseEvent(IEvent* event) = 0;
    /// Takes the event over and handles it later.
    virtual int PostEvent(IEvent* event) = 0;
    /// Remembers the module this notifiable works for.
    virtual int RegisterParentModule(IModule* module) = 0;

    std::string GetNotifiableName() const { return notifiableName; }
    IModule* GetParentModule() const { return parentModule; }

protected:
    std::string notifiableName;
    IModule* parentModule;
};

/// The default notifiable. It has no handler and no queue of its own:
/// RaiseEvent accepts and ignores the event, PostEvent raises it at once and
/// then destroys it (the poster handed it over). Derived notifiables
/// override both to deliver or queue.
class CNotifiable : public INotifiable
{
public:
    explicit CNotifiable(IModule* parent = nullptr, const std::string& name = std::string());
    CNotifiable(const CNotifiable& other) = default;
    CNotifiable& operator=(const CNotifiable& other) = default;
    ~CNotifiable() override;

    /// 0 for an event, non-zero for null.
    int RaiseEvent(IEvent* event) override;
    /// RaiseEvent, then Destroy(); non-zero for null.
    int PostEvent(IEvent* event) override;
    /// Stores the module (null allowed); returns 0.
    int RegisterParentModule(IModule* module) override;
};

}

#endif
