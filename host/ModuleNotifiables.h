#ifndef HOST_MODULENOTIFIABLES_H
#define HOST_MODULENOTIFIABLES_H

// The notifiables the root module gives its child modules: the objects on
// which events raised or posted for a module arrive at the host.

#include <Core/Notifiable.h>

#include <string>

namespace Core
{
class IEventable;
}

/// What every engine module's notifiable does. Raised events in the range
/// 0x101 to 0x108 go, synchronously, to the first engine module present in
/// the order graphics, sound, database, logic, scripting, physics (whichever
/// module the notifiable belongs to); load and save requests go to the root
/// module, which runs every module's serialization hooks at once; posted
/// events enter the root module's queue with this notifiable as handler.
class CModuleNotifiable : public Core::CNotifiable
{
public:
    /// Forwards or ignores the event (see the class comment).
    int RaiseEvent(Core::IEvent* event) override;
    /// Queues the event with the root module; always 0.
    int PostEvent(Core::IEvent* event) override;
    /// Records the root module and looks up the engine modules' event receivers.
    int RegisterParentModule(Core::IModule* module) override;

protected:
    explicit CModuleNotifiable(const std::string& name);

private:
    // In the order raised events are offered to them.
    Core::IEventable* graphicEventable;
    Core::IEventable* soundEventable;
    Core::IEventable* databaseEventable;
    Core::IEventable* logicEventable;
    Core::IEventable* scriptEventable;
    Core::IEventable* physicsEventable;
};

/// The notifiable of the graphics module ("GraphicModule").
class CGraphicEngineNotifiable : public CModuleNotifiable
{
public:
    CGraphicEngineNotifiable() : CModuleNotifiable("GraphicEngineNotifiable") {}
};

/// The notifiable of the scripting module ("ScriptModule").
class CQuillexNotifiable : public CModuleNotifiable
{
public:
    CQuillexNotifiable() : CModuleNotifiable("QuillexNotifiable") {}
};

/// The notifiable of the logic module ("Axilane").
class CAxilaneNotifiable : public CModuleNotifiable
{
public:
    CAxilaneNotifiable() : CModuleNotifiable("AxilaneNotifiable") {}
};

/// The notifiable of the database module ("Vaultane").
class CVaultaneNotifiable : public CModuleNotifiable
{
public:
    CVaultaneNotifiable() : CModuleNotifiable("VaultaneNotifiable") {}
};

/// The notifiable of the sound module ("SoundModule").
class CSoundModuleNotifiable : public CModuleNotifiable
{
public:
    CSoundModuleNotifiable() : CModuleNotifiable("SoundModuleNotifiable") {}
};

/// The notifiable of the physics module ("PhysicModule").
class CKinetarNotifiable : public CModuleNotifiable
{
public:
    CKinetarNotifiable() : CModuleNotifiable("KinetarNotifiable") {}
};

/// The notifiable of every other child module: raised events are ignored
/// except load and save requests, which go to the root module; posted events
/// enter the root module's queue.
class CMainNotifiable : public Core::CNotifiable
{
public:
    CMainNotifiable();

    int RaiseEvent(Core::IEvent* event) override;
    int PostEvent(Core::IEvent* event) override;
    int RegisterParentModule(Core::IModule* module) override;
};

#endif
