/*
 * Answers seven editor interfaces with one object, so calls that arrive through different
 * interfaces land in a single ordered list. A caller walks from GetSceneEditor to one of the
 * sub-editors and gets the same object back each time. The editing operations write their line
 * first and then act, so a refused creation is still visible in the list. Some go on to change
 * real logic or scripting objects, while others leave nothing but the line. Tests fill the refused
 * names and the world before the stage runs and read the calls afterwards.
 */
#ifndef TESTSUPPORT_RECORDINGLOGICEDITOR_H
#define TESTSUPPORT_RECORDINGLOGICEDITOR_H

// The editor the logic stages' tests hand to the serializer: its scene
// records every call made on its editing objects, in order, and makes what
// it is asked for through the logic and scripting API objects, so that a
// stage can go on filling it.
//
//   TestSupport::CRecordingLogicEditor editor(logic, &scripting);
//   editor.refused.insert("Door");          // CreateEditor* of "Door" gives null
//   ... editor.calls == {"CreateEditorBehavior Door Default 0", "RegisterEditorBehavior Door", ...}

#include <TorvaneApi/Actor.h>
#include <TorvaneApi/Behavior.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/EventHandler.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneApi/Scripting.h>

#include <set>
#include <string>
#include <vector>

namespace TestSupport
{

class CRecordingLogicEditor : public TorvaneApi::IQuernelInterface,
                              public TorvaneApi::ISceneEditor,
                              public TorvaneApi::IBehaviorEditor,
                              public TorvaneApi::IComponentEditor,
                              public TorvaneApi::IActorEditor,
                              public TorvaneApi::ISceneScriptingEditor,
                              public TorvaneApi::IScenePhysicsEditor
{
public:
    /// Makes logic objects through `theLogic`, interpretors through `theScripting` (may be null).
    CRecordingLogicEditor(TorvaneApi::ILogicInterface& theLogic, TorvaneApi::IScriptingInterface* theScripting)
        : logic(theLogic), scripting(theScripting)
    {
    }

    // These three give null, so a stage tested with this editor must not depend on them.
    TorvaneApi::IEditorController* GetController() override { return nullptr; }
    TorvaneApi::IEditorSaveSelection* GetSaveSelection() override { return nullptr; }
    TorvaneApi::IEditorManager* GetEditorManager() override { return nullptr; }
    TorvaneApi::ISceneEditor* GetSceneEditor() override { return this; }

    // Each return converts this to the matching base. The getters write no line, so walking to a
    // sub-editor does not disturb an expected call list.
    TorvaneApi::IBehaviorEditor* GetBehaviorEditor() override { return this; }
    TorvaneApi::IComponentEditor* GetComponentEditor() override { return this; }
    TorvaneApi::IActorEditor* GetActorEditor() override { return this; }
    TorvaneApi::ISceneScriptingEditor* GetScriptingEditor() override { return this; }
    TorvaneApi::IScenePhysicsEditor* GetPhysicsEditor() override { return this; }

    TorvaneApi::IBehavior* CreateEditorBehavior(const std::string& name, const std::string& type, int flags) override
    {
        Record("CreateEditorBehavior " + name + " " + type + " " + std::to_string(flags));
        // The flags appear only in the recorded line; BehaviorAdd does not get them.
        return refused.count(name) != 0 ? nullptr : logic.BehaviorAdd(name, type, nullptr);
    }
    void RegisterEditorBehavior(const std::string& name) override { Record("RegisterEditorBehavior " + name); }

    TorvaneApi::IComponent* CreateEditorComponent(const std::string& name, const std::string& type,
                                                  const std::string& object, const std::string& owner1,
                                                  const std::string& owner2, const std::string& owner3,
                                                  TorvaneApi::IScriptingObject* scriptingObject) override
    {
        // Quotes keep empty texts visible: name "Mesh", type "Node" and owner1 "Door" with the
        // rest empty give "CreateEditorComponent Mesh Node '' 'Door' '' ''". The scripting object
        // is left out of the line, though ComponentAdd receives it.
        Record("CreateEditorComponent " + name + " " + type + " '" + object + "' '" + owner1 + "' '" + owner2 +
               "' '" + owner3 + "'");
        return refused.count(name) != 0 ? nullptr : logic.ComponentAdd(name, type, scriptingObject);
    }
    void RegisterEditorComponent(const std::string& name) override { Record("RegisterEditorComponent " + name); }

    TorvaneApi::IActor* CreateEditorActor(const std::string& name, const std::string& type,
                                          const std::string& archetype, int value1, int value2) override
    {
        Record("CreateEditorActor " + name + " " + type + " '" + archetype + "' " + std::to_string(value1) + " " +
               std::to_string(value2));
        // The archetype and both values end in the line; the actor is made from name and type
        // alone.
        return refused.count(name) != 0 ? nullptr : logic.ActorAdd(name, type, nullptr);
    }
    void RegisterEditorActor(const std::string& name) override { Record("RegisterEditorActor " + name); }
    void AddEditorComponent(const std::string& component, TorvaneApi::IActor* actor) override
    {
        // Reads the actor's name, so actor must not be null.
        Record("AddEditorComponent " + component + " " + actor->GetName());
        // Really adds the component, looked up in the logic by name, so it has to be created there
        // first.
        actor->ComponentAdd(logic.ComponentGet(component));
    }
    void AddEditorBehavior(const std::string& behavior, TorvaneApi::IActor* actor) override
    {
        // Leaves the actor itself unchanged, unlike AddEditorComponent.
        Record("AddEditorBehavior " + behavior + " " + actor->GetName());
    }
    void AddEditorChildActor(const std::string& child, TorvaneApi::IActor* actor) override
    {
        Record("AddEditorChildActor " + child + " " + actor->GetName());
    }

    /// A handler in the owner's blueprint: a system one below the custom range.
    TorvaneApi::IEventHandler* CreateEditorEventHandler(const std::string& name, int handlerID,
                                                        TorvaneApi::IComponent* owner) override
    {
        // The owner is needed even for a refused name, because the line includes its name.
        Record("CreateEditorEventHandler " + name + " " + std::to_string(handlerID) + " " + owner->GetName());
        // Checked before the blueprint is touched, so a refusal leaves it as it was.
        if (refused.count(name) != 0)
            return nullptr;
        TorvaneApi::IEventHandlerBlueprint* blueprint = owner->GetBlueprint();
        const auto id = static_cast<std::int16_t>(handlerID);
        // The last argument marks a system handler: with a first custom index of 100, id 99 gives
        // true and id 100 gives false. The id is narrowed to 16 bits while the line shows the full
        // int, so keep ids within that range.
        return blueprint->AddEventHandler(name, 0, nullptr, id, id < blueprint->GetFirstCustomHandlerIndex());
    }
    void AttachEditorBehavior(const std::string& behavior, TorvaneApi::IComponent* owner) override
    {
        Record("AttachEditorBehavior " + behavior + " " + owner->GetName());
        // Attaches the behavior that the logic holds under this name.
        owner->AttachBehavior(logic.BehaviorGet(behavior));
    }

    // Makes no process; CreateEditorInterpretor adds one when it finds no match.
    void CreateEditorProcess(const std::string& processType) override { Record("CreateEditorProcess " + processType); }
    /// The first interpretor of that type in a process of that type; one made
    /// ("EditorProcess", "EditorInterpretor") when there is none.
    TorvaneApi::IScriptingInterpretor* CreateEditorInterpretor(const std::string& processType,
                                                               const std::string& interpretorType) override
    {
        Record("CreateEditorInterpretor " + processType + " " + interpretorType);
        // Matches by type and ignores names. Scripting must not be null here, although the
        // constructor accepts null for tests that never ask for an interpretor. The refused names
        // are not consulted.
        for (TorvaneApi::IScriptingProcess* process : scripting->ProcessGetAll())
            if (process->GetType() == processType)
                for (TorvaneApi::IScriptingInterpretor* interpretor : process->InterpretorGetAll())
                    if (interpretor->GetType() == interpretorType)
                        return interpretor;
        return scripting->ProcessAdd("EditorProcess", processType)->InterpretorAdd("EditorInterpretor", interpretorType);
    }

    TorvaneApi::IWorld* GetEditorWorld() override
    {
        Record("GetEditorWorld");
        // Null until the test sets world.
        return world;
    }

    /// Every call, in order, with its arguments.
    std::vector<std::string> calls;
    /// Names the Create operations refuse (they give null).
    std::set<std::string> refused;
    /// What GetEditorWorld gives.
    TorvaneApi::IWorld* world = nullptr;

private:
    // Only appends; a test that wants a fresh list between steps clears calls itself.
    void Record(const std::string& call) { calls.push_back(call); }

    // Neither API object is owned, so both must outlive the editor's use.
    TorvaneApi::ILogicInterface& logic;
    TorvaneApi::IScriptingInterface* scripting;
};

}

#endif
