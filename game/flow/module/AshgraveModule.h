#ifndef ASHGRAVE_ASHGRAVEMODULE_H
#define ASHGRAVE_ASHGRAVEMODULE_H

// The game module object ("Ashgrave"): a thin shell the core library drives.
// It finds the other modules' API objects, publishes the game's own, keeps
// the game's actor factories registered with the logic module across project
// loads, and hands everything else to the game singleton.

#include "game/base/GameLog.h"
#include "game/base/ModuleInterfaces.h"
#include "game/flow/module/PhysicsGeneralCollider.h"

#include <Core/ChildModule.h>

#include <memory>
#include <string>
#include <vector>

namespace Core
{
class CLog;
class ICallback;
}

namespace TorvaneApi
{
class IActorFactory;
}

namespace Ashgrave
{

class CDedaroGameAPIInterface;

/// The game's module object.
class CAshgraveModule : public Core::CChildModule
{
public:
    /// Names, priorities, the game's frame callback and the game log "Ashgrave.log", which the singleton receives.
    CAshgraveModule();
    ~CAshgraveModule() override;
    CAshgraveModule(const CAshgraveModule&) = delete;
    CAshgraveModule& operator=(const CAshgraveModule&) = delete;

    /// Project directory, profile and difficulty from the start-up values; the mouse factors from the section.
    int InitializeData(Core::CIniPairs* values) override;
    /// Deletes the game log.
    int StopModule() override;
    /// The game singleton's update.
    int UpdateModule(int64_t elapsedMilliseconds) override;
    /// The base, then remembers the handler as the module log handler.
    int RegisterLogHandler(Core::ILog* newLog) override;
    /// Frees the frame callback and the module.
    int EndModule() override;
    /// Publishes the game's API object ("Ashgrave" 1.0).
    int CreateInterfaces() override;
    /// Withdraws the API object and the frame callback.
    int DestroyInterfaces() override;
    /// Finds the other modules' API objects and the editor; hands them and the notifiable to the singleton.
    int RegisterAditionalInterfaces(Core::CInterfaceCollectionsByModule* interfaces) override;
    /// Game start (0x101), stop (0x102), pause (0x109), resume (0x10A), and the quit
    /// event, which ends (and saves) the running game; then the base.
    int RaiseEvent(Core::IEvent* event) override;
    /// Loads only: project (factories, fonts, the singleton's preparation), scene by path or snapshot
    /// (unloaded); a refused font's code, after the rest of the step.
    int PreSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;
    /// Nothing: 0.
    int Serialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;
    /// Loads only: project (the singleton's Initialize, then the end of the
    /// game when its title cannot show), scene by path or snapshot (callback, colliders, loaded).
    int PostSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;

    /// A factory this module registered: its type name and the factory.
    struct SRegisteredFactory
    {
        std::string typeName;
        TorvaneApi::IActorFactory* factory;   ///< may already be deleted by the logic module: compared, never used
    };

    /// Takes each listed factory out of the logic module, in list order, when
    /// the logic module still files that very factory under its type (the
    /// module then keeps it); empties the list.
    void UnregisterFactories();
    /// Makes and registers the factory of every table row with a maker, in
    /// table order, listing each; a refused one is deleted and its exception
    /// passes on (the rows before it stay registered and listed).
    void RegisterFactories();
    /// The factories registered since the last project load, in registration order.
    const std::vector<SRegisteredFactory>& GetRegisteredFactories() const { return registeredFactories; }
    /// True when the editor module "Loomwright" was found.
    bool IsEditorPresent() const { return editorPresent; }
    /// The published API object; null outside CreateInterfaces..DestroyInterfaces.
    CDedaroGameAPIInterface* GetApiObject() const { return apiObject.get(); }
    /// The graphics interface found; null without one.
    TorvaneApi::IGraphicsInterface* GetGraphics() const { return modules.graphics; }
    /// The sound interface found; null without one.
    TorvaneApi::ISoundInterface* GetSound() const { return modules.sound; }

private:
    /// One Info line in the module log (a line break added), when there is a log.
    void WriteLog(const std::string& text);
    /// Adds the frame callback (id 1) to the graphics module; already there is fine.
    void AddFrameCallback();
    /// The game's GUI fonts; a GUI failure is logged, the load goes on, and its code is the result.
    int LoadGUIFonts();
    /// After a project load outside the editor: when the title screen cannot
    /// offer its way out, an Error line in both logs names why, and a quit
    /// marked as a failure ends the engine.
    void EndWithoutTitle();
    /// Makes every physics world consult the game's general collider about its contacts.
    void HandColliderToWorlds();
    /// Deletes the game log, which the singleton then no longer has.
    void DeleteGameLog();

    bool editorPresent;
    std::vector<SRegisteredFactory> registeredFactories;   ///< in registration order; the logic module owns them
    /// Factories handed back by the logic module: actors made earlier may still name them.
    std::vector<std::unique_ptr<TorvaneApi::IActorFactory>> handedBackFactories;
    SModuleInterfaces modules;   ///< the other modules' API objects found, as handed to the game's manager
    std::unique_ptr<CGameLogFile> gameLog;
    std::unique_ptr<Core::ICallback> frameCallback;
    bool frameCallbackAdded;
    CAshgravePhysicsGeneralCollider generalCollider;
    CAshgraveWorldListener worldListener{generalCollider};   ///< what the worlds call; asks generalCollider
    std::unique_ptr<CDedaroGameAPIInterface> apiObject;
};

}

#endif
