#ifndef AXILANE_SCENECOMPONENT_H
#define AXILANE_SCENECOMPONENT_H

// The frame every component kind that stands for a scene object shares.
//
// Such a component links to one object of the graphics module (a camera, a
// node, a billboard, ...) and lets actors, scripts and scene files drive it
// through its property table and its transform operations. The kinds differ
// only in their link rows and in which transform operations reach their
// object, so a kind is a short table of differences over this class:
//
//   class CComponentCamera : public CSceneComponent<CComponentCamera, TorvaneApi::IComponentCamera>
//   {
//   public:
//       using CSceneComponent::CSceneComponent;
//       static const Core::CPropertyTable& ClassProperties();
//       TorvaneMath::CVector3& GetPosition() override
//       {
//           return Refreshed(position, [](TorvaneApi::ICamera& camera) { return camera.GetPosition(); });
//       }
//       ...
//   };
//
//   const Core::CPropertyTable& CComponentCamera::ClassProperties()
//   {
//       static const Core::CPropertyTable table =
//           NamedLink(CommonRows(Rows("CComponentCamera", ".\\ComponentCamera.cpp"), kPlaceable),
//                     "Object", Core::CPT_CAMERA, "The camera", &CComponentCamera::componentObject,
//                     &TorvaneApi::IGraphicsInterface::CameraGet)
//               .Build();
//       return table;
//   }
//
// The property flow (look-up, "Property not found", linked and stored rows)
// is the property table's: a kind writes no SetPropertyValue of its own.
//
// Links end with their objects: the object and owner links are watched
// pointers (Core::CWatchedPointer), cleared when the graphics module
// destroys the object, on any thread. The scene is changed and its objects
// destroyed under the render section; a caller on another thread than the
// graphics one brackets its use of a component's object with that section
// (TorvaneApi::CHeldGraphicsContext), as for any other scene call, so the
// object cannot go between the component reading its link and using it.
// Lock order: the logic section, the render section, then the watch lock
// (taken only inside the watch, with nothing called under it).

#include "logic/EventDispatch.h"

#include <Core/PropertyTable.h>
#include <TorvaneApi/ComponentsScene.h>
#include <TorvaneApi/EventHandler.h>
#include <TorvaneApi/Graphics.h>

#include <list>
#include <memory>
#include <string>

namespace Core
{
class IEvent;
}

namespace TorvaneApi
{
class IScriptingInterpretor;
}

namespace Axilane
{

/// Whether a kind shows the common "Placeable" row as its own flag.
enum ESceneComponentPlacing
{
    kNotPlaceable = 0,
    kPlaceable = 1
};

/// The parts of the frame that do not depend on the kind.
namespace SceneComponents
{

/// Writes the Warning that `row` of the component keeps its link because
/// the module called `moduleName` ("graphics", "GUI", "physics") is not loaded.
void WarnLinkKept(TorvaneApi::IComponent& component, const char* row, const char* moduleName);
/// `module` as the logic manager holds it; for none, the Warning of
/// WarnLinkKept, and the answer is null. Every frame's look-up rows take
/// their module interface through this one rule.
template <class Module>
Module* ModuleForLink(Module* module, TorvaneApi::IComponent& component, const char* row, const char* moduleName)
{
    if (module == nullptr)
        WarnLinkKept(component, row, moduleName);
    return module;
}
/// The graphics interface the logic manager holds. Without one (no
/// graphics module loaded) a Warning says that `row` of the component keeps
/// its link, and the answer is null.
TorvaneApi::IGraphicsInterface* GraphicsForLink(TorvaneApi::IComponent& component, const char* row);
/// The name of `object`; empty for none.
std::string NameOf(Core::CBase* object);
/// Decimal text of a whole number ("%d").
std::string NumberText(int value);
/// The event-handler blueprint a new component owns.
std::unique_ptr<TorvaneApi::IEventHandlerBlueprint> MakeBlueprint(TorvaneApi::IComponent& owner);
/// The event dispatch every component kind shares; inline, since every
/// report a trigger or a ray raises into a component passes here.
inline int Dispatch(TorvaneApi::IComponent& component, Core::IEvent* event)
{
    return DispatchEvent(component, event, DispatchForm::Component);
}
/// The interpretor of the component's scripting object, or null.
TorvaneApi::IScriptingInterpretor* InterpretorOf(const TorvaneApi::IComponent& component);
/// Publishes "_parent" (the component) and "_object" (its object; nil for none).
void PublishParentAndObject(TorvaneApi::IScriptingInterpretor& interpretor, TorvaneApi::IComponent& component,
                            Core::CBase* object);
/// Sets "_parent" and "_object" to nil while "_parent" still holds the
/// component, so scripts that run later without publishing do not reach a
/// released component.
void ForgetPublishedGlobals(TorvaneApi::IComponent& component);
/// Appends the one diagnostic line of a component: Info when linked, a
/// Warning "No component object attached" when not.
void AppendDiagnostics(std::list<TorvaneApi::CComponentMessage>& messages, bool linked);

/// Gives a kind's table the common rows it answers from the component:
/// "Automatic_update", "Persistent" and "Type_ID" and, for placeable kinds,
/// "Placeable" kept in the placeable flag. Every component frame starts its
/// table with these.
template <class Kind>
Core::CPropertyTableBuilder<Kind>& CommonRows(Core::CPropertyTableBuilder<Kind>& rows,
                                              ESceneComponentPlacing placing)
{
    rows.Access("Automatic_update", [](Kind& c) { return Core::PropertyText::FromBool(c.GetAutomaticUpdate()); },
                nullptr)
        .Access("Persistent", [](Kind& c) { return Core::PropertyText::FromBool(c.GetPersistent()); },
                [](Kind& c, const std::string& text) { c.SetPersistent(Core::PropertyText::ToBool(text)); })
        .Access("Type_ID", [](Kind& c) { return NumberText(c.GetTypeID()); }, nullptr);
    if (placing == kPlaceable)
        rows.Access("Placeable", [](Kind& c) { return Core::PropertyText::FromBool(c.GetPlaceable()); },
                    [](Kind& c, const std::string& text) { c.SetPlaceable(Core::PropertyText::ToBool(text)); });
    return rows;
}

}

/// The frame of one scene-object component kind: `Kind` is the kind class
/// itself, `Interface` the typed component interface it implements.
template <class Kind, class Interface>
class CSceneComponent : public Interface
{
public:
    /// The graphics interface type of the wrapped object.
    typedef typename Interface::ObjectType Object;

    /// A component not linked to any object yet; `scriptingObject` may be null.
    CSceneComponent(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                    const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
        : Interface(name, theScriptingObject, theTypeName, theFactory)
    {
        this->blueprint = SceneComponents::MakeBlueprint(*this);
    }

    /// Frees the blueprint first: its handlers detach from objects still alive.
    ~CSceneComponent() override { this->blueprint.reset(); }

    /// Dispatches the event through the handler of its ID.
    int RaiseEvent(Core::IEvent* event) override { return SceneComponents::Dispatch(*this, event); }

    /// The linked object, or null.
    Core::CBase* GetWrappedObject() override { return this->componentObject.Get(); }

    /// Publishes "_parent", "_object" and the attached behaviors in the
    /// scripting object's interpretor; nothing without a scripting object.
    void PublishScriptingVariables() override
    {
        TorvaneApi::IScriptingInterpretor* interpretor = SceneComponents::InterpretorOf(*this);
        if (interpretor == nullptr)
            return;
        SceneComponents::PublishParentAndObject(*interpretor, *this, GetWrappedObject());
        this->PublishAttachedBehaviors(interpretor);
    }

    /// One line: Info when linked, Warning "No component object attached" when not.
    void GetDiagnostics(std::list<TorvaneApi::CComponentMessage>& messages) override
    {
        SceneComponents::AppendDiagnostics(messages, this->componentObject != nullptr);
    }

    /// Leaves the attached behaviors and clears the globals it published.
    void ReleaseApiObject() override
    {
        TorvaneApi::IComponent::ReleaseApiObject();
        SceneComponents::ForgetPublishedGlobals(*this);
    }

protected:
    typedef Core::CPropertyTableBuilder<Kind> Builder;

    /// A kind's table builder: the class a "Property not found" names
    /// ("CComponentCamera"), its source file (".\\ComponentCamera.cpp") and
    /// the common rows first.
    static Builder Rows(const char* className, const char* sourceFile)
    {
        // Returned as a temporary, never moved: the builder points into itself.
        return Builder(className, sourceFile, &TorvaneApi::IComponent::ClassProperties());
    }

    const Core::CPropertyTable* GetClassPropertyTable() const override { return &Kind::ClassProperties(); }

    /// Starts a kind's table: the common rows, with "Automatic_update",
    /// "Persistent" and "Type_ID" read from the component and, for placeable
    /// kinds, "Placeable" kept in the placeable flag.
    static Builder& CommonRows(Builder&& rows, ESceneComponentPlacing placing)
    {
        return SceneComponents::CommonRows(rows, placing);
    }

    /// Adds the read-only link row `row`: its text names the object the
    /// graphics interface's `lookup` finds, kept in `link`; reading gives the
    /// linked object's name. An empty text, a failed look-up (its exception
    /// goes on) or a missing graphics interface keep the link as it was.
    template <class Target, class Holder>
    static Builder& NamedLink(Builder& rows, const char* row, Core::COREPROPERTY_TYPE type, const char* description,
                              Core::CWatchedPointer<Target> Holder::*link,
                              Target* (TorvaneApi::IGraphicsInterface::*lookup)(std::string))
    {
        return rows.Linked(
            row, type, Core::CPropertyTable::READ_ONLY, description,
            [link](Kind& c) { return SceneComponents::NameOf(c.*link); },
            [link, lookup, row](Kind& c, const std::string& text) {
                if (text.empty())
                    return;
                if (TorvaneApi::IGraphicsInterface* graphics = SceneComponents::GraphicsForLink(c, row))
                {
                    c.*link = (graphics->*lookup)(text);
                    c.LinkRowWritten();
                }
            });
    }

public:
    /// A link row of the kind was written. Kinds that keep something taken
    /// from a linked object declare their own, which drops it: the row may
    /// have linked another object.
    void LinkRowWritten() {}

protected:

    /// Copies what `read` takes from the linked object into `cache` and
    /// answers the cache; with nothing linked, the cache as it is.
    template <class Value, class Read>
    Value& Refreshed(Value& cache, Read read)
    {
        if (Object* object = this->componentObject.Get())
            cache = read(*object);
        return cache;
    }

    /// Hands `value` to the linked object through `write`. With nothing
    /// linked the cache keeps it, so the component still answers what it
    /// was given.
    template <class Value, class Write>
    void Forwarded(Value& cache, const Value& value, Write write)
    {
        if (Object* object = this->componentObject.Get())
            write(*object, value);
        else
            cache = value;
    }

    /// Shows or hides the linked object through `show`, then records the flag.
    template <class Show>
    void ShownLinked(bool shown, Show show)
    {
        if (Object* object = this->componentObject.Get())
            show(*object, shown);
        this->visible = shown;
    }
};

/// Makes a component of `Kind` (the factories' creation step).
template <class Kind>
TorvaneApi::IComponent* CreateSceneComponent(const std::string& name, TorvaneApi::IScriptingObject* scriptingObject,
                                             const std::string& typeName, TorvaneApi::IComponentFactory* factory)
{
    return new Kind(name, scriptingObject, typeName, factory);
}

}

#endif
