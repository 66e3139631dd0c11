#ifndef AXILANE_RESOURCECOMPONENT_H
#define AXILANE_RESOURCECOMPONENT_H

// The frame every component kind that stands for a render resource shares
// (a material and its techniques, passes and texture units, a texture, an
// image, a GPU program, a compositor, an overlay and its elements, a render
// target).
//
// A resource component is a scene-object component without a transform: it
// links one object of the graphics module by name, publishes it to scripts
// and reports whether it is linked, all as the scene frame does. What it
// adds is the parent chain: a technique is found in the material the
// component links, a pass in its technique, a texture unit in its pass, so
// a kind keeps one watched link per parent and resolves a link row only
// when the links above it are set:
//
//   class CComponentPass : public CResourceComponent<CComponentPass, TorvaneApi::IComponentPass>
//   {
//       ...
//       Core::CWatchedPointer<TorvaneApi::IMaterial> materialLink;
//       Core::CWatchedPointer<TorvaneApi::ITechnique> techniqueLink;
//   };
//
//   NamedLink(rows, "Material", CPT_MATERIAL, ..., &CComponentPass::materialLink, &IGraphicsInterface::MaterialGet)
//   ChainLink(rows, "Technique", CPT_TECHNIQUE, ..., &CComponentPass::techniqueLink,
//             &CComponentPass::materialLink, &IMaterial::GetTechnique, HasMaterial)
//
// Every link, the object's and the parents', is a watched pointer: when the
// graphics module removes a resource its API object goes, and each
// component that linked it reads null from then on (one mechanism for all
// kinds, whatever road removed the resource).
//
// A widget frame is the same frame over the GUI interface: it derives from
// this class, adds a row builder like LookedUpLink that resolves through the
// GUI interface the logic manager holds, and overrides ReleaseApiObject for
// what its widgets release beyond the common step.

#include "logic/components/SceneComponent.h"

#include <TorvaneApi/ComponentsResources.h>

#include <string>

namespace TorvaneApi
{
class ITrigger;
class IWorld;
}

namespace Axilane
{

/// The parts of the resource frame that do not depend on the kind.
namespace ResourceComponents
{

/// Links `trigger` to a trigger component: the previous trigger (if any)
/// loses the component as its receiver, the new one takes `receiver` and
/// the component's object event ids (enter 31, leave 33, in 32, set in that
/// order), and `world` becomes the trigger's world. A null trigger clears
/// the object and world links after the previous trigger let go.
void LinkTrigger(Core::CWatchedPointer<TorvaneApi::ITrigger>& link, Core::CWatchedPointer<TorvaneApi::IWorld>& world,
                 Core::IEventable& receiver, TorvaneApi::ITrigger* trigger);

}

/// The frame of one render-resource component kind: `Kind` is the kind
/// class itself, `Interface` the typed component interface it implements.
template <class Kind, class Interface>
class CResourceComponent : public CSceneComponent<Kind, Interface>
{
public:
    using CSceneComponent<Kind, Interface>::CSceneComponent;

protected:
    typedef typename CSceneComponent<Kind, Interface>::Builder Builder;
    typedef typename CSceneComponent<Kind, Interface>::Object Object;

    /// Adds the read-only link row `row` whose text `lookup` resolves
    /// through the graphics interface, kept in `link`; for look-ups that take
    /// more than the name (a GPU program's preference, an overlay element's
    /// template flag). Empty text, a failed look-up (its exception goes on)
    /// or a missing graphics interface keep the link.
    template <class Target, class Holder>
    static Builder& LookedUpLink(Builder& rows, const char* row, Core::COREPROPERTY_TYPE type,
                                 const char* description, Core::CWatchedPointer<Target> Holder::*link,
                                 Target* (*lookup)(TorvaneApi::IGraphicsInterface&, const std::string&))
    {
        return rows.Linked(
            row, type, Core::CPropertyTable::READ_ONLY, description,
            [link](Kind& c) { return SceneComponents::NameOf(c.*link); },
            [link, lookup, row](Kind& c, const std::string& text) {
                if (text.empty())
                    return;
                if (TorvaneApi::IGraphicsInterface* graphics = SceneComponents::GraphicsForLink(c, row))
                    c.*link = lookup(*graphics, text);
            });
    }

    /// Adds the read-only link row `row` whose text names a child of the
    /// object in `parent` (found with the parent's `find`), kept in `link`.
    /// While `ready` says a link above is missing, or the text is empty,
    /// the row ignores what it is given; a failed look-up keeps the link.
    template <class Target, class Parent, class LinkHolder, class ParentHolder>
    static Builder& ChainLink(Builder& rows, const char* row, Core::COREPROPERTY_TYPE type, const char* description,
                              Core::CWatchedPointer<Target> LinkHolder::*link,
                              Core::CWatchedPointer<Parent> ParentHolder::*parent,
                              Target* (Parent::*find)(const std::string&), bool (*ready)(const Kind&))
    {
        return rows.Linked(
            row, type, Core::CPropertyTable::READ_ONLY, description,
            [link](Kind& c) { return SceneComponents::NameOf(c.*link); },
            [link, parent, find, ready](Kind& c, const std::string& text) {
                if (text.empty() || !ready(c))
                    return;
                // Read once: the parent may go between a test and its use.
                if (Parent* holder = (c.*parent).Get())
                    c.*link = (holder->*find)(text);
            });
    }

    /// Adds the read-only link row `row` that only names what `link` holds:
    /// the kind has no look-up by name, so written text changes nothing.
    template <class Target, class Holder>
    static Builder& ShownLink(Builder& rows, const char* row, Core::COREPROPERTY_TYPE type, const char* description,
                              Core::CWatchedPointer<Target> Holder::*link)
    {
        return rows.Linked(row, type, Core::CPropertyTable::READ_ONLY, description,
                           [link](Kind& c) { return SceneComponents::NameOf(c.*link); }, nullptr);
    }

    /// The trigger link rule, for a kind whose object is a trigger.
    void LinkTrigger(TorvaneApi::ITrigger* trigger)
    {
        ResourceComponents::LinkTrigger(this->componentObject, this->world, static_cast<Core::CEventable&>(*this),
                                        trigger);
        if (trigger != nullptr)
            this->acceptTriggerEvents = true;
    }
};

}

#endif
