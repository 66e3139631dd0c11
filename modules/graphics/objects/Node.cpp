/*
 * Carries the API's scene node operations over to an Ogre scene node and describes the node's
 * properties as table rows. Incoming numbers pass a finite, direction or rotation check before
 * they reach Ogre, and Ogre objects go back to the caller as the API objects linked to them.
 * Attached objects are told apart by kind tests, which the Has and GetAttached methods share. The
 * orientation rows work with a remembered unnormalised orientation, because their four parts
 * arrive one at a time while Ogre normalises at every write. Zone operations need a node of a zone
 * scene manager and refuse other nodes.
 */
#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/Node.h"

#include "graphics/bridge/GraphicsCeilings.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/UniqueNames.h"
#include "graphics/objects/ApiProjector.h"
#include "graphics/objects/ManualObject.h"
#include "graphics/objects/SceneObjects.h"
#include "graphics/objects/SceneValueGuard.h"

#include "graphics/scene/DynamicLineRenderable.h"
#include "graphics/scene/MovableText.h"

#include <Core/ApiError.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>
#include <TorvaneApi/Physics.h>

#include <OGRE/OgreBillboardChain.h>
#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreLight.h>
#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreParticleSystem.h>
#include <OGRE/OgreRibbonTrail.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/Plugins/PCZSceneManager/OgrePCZSceneManager.h>
#include <OGRE/Plugins/PCZSceneManager/OgrePCZSceneNode.h>
#include <OGRE/Plugins/PCZSceneManager/OgrePCZone.h>

#include <string>

namespace TorvaneApi
{

namespace
{

using Prismane::FromOgre;
using Prismane::ToOgre;
using Prismane::FixedText;
using Prismane::kVectorAxes;

typedef Core::CPropertyTable T;
typedef Core::CPropertyTableBuilder<CNode> NodeTableBuilder;

/// The movable type of the extended (ParticleUniverse) particle systems.
const char* const kParticleSystemExMovableType = "ePUParticleSystem";

// Gives the operation name that goes into an error, so a failure names the API method rather than
// the helper that raised it.
std::string Function(const char* operation) { return Core::ApiFunction("TorvaneApi::CNode", operation); }

// ---- values between the engine's math types and Ogre's --------------------

/// The operations that hand the space to Ogre as it is (the same numbers).
Ogre::Node::TransformSpace PassedSpace(TRANSFORM_SPACE space) { return static_cast<Ogre::Node::TransformSpace>(space); }

// ---- kinds of attached objects ----------------------------------------------

template <class O>
bool IsA(Ogre::MovableObject* object)
{
    // The cast also accepts derived classes: a camera passes as a frustum and a ribbon trail as a
    // billboard chain. A test that must tell such pairs apart has to exclude the derived class
    // itself.
    return dynamic_cast<O*>(object) != nullptr;
}

// Ogre's camera derives from its frustum, so the frustum test alone would take cameras for
// projectors.
bool IsProjector(Ogre::MovableObject* object) { return IsA<Ogre::Frustum>(object) && !IsA<Ogre::Camera>(object); }

bool IsParticleSystemEx(Ogre::MovableObject* object)
{
    // Ogre returns the type as a string object, so this compares the characters and not two
    // pointers. Going by the type name needs no cast to the particle library's class.
    return object->getMovableType() == kParticleSystemExMovableType;
}

bool IsDynamicShape(Ogre::MovableObject* object) { return object->getMovableType() == kDynamicShapeMovableType; }

// ---- the shape of the node tree -------------------------------------------------

/// True when candidate is node itself or one of its ancestors. The walk
/// ends at the top, as the tree holds no cycle: AddChildNode refuses the
/// one step that would close one.
bool IsSelfOrAncestor(const Ogre::Node* node, const Ogre::Node* candidate)
{
    // The walk starts at the node itself, which catches a node put under itself. With A over B
    // over C, asking whether A may go under C visits C, B and A, and finds the match at A.
    for (const Ogre::Node* up = node; up != nullptr; up = up->getParent())
        if (up == candidate)
            return true;
    return false;
}

/// True for the scene manager's root: it hangs under nothing, or the graph
/// the scene manager updates from it would no longer start at the top.
bool IsSceneRoot(Ogre::SceneNode* node)
{
    // A node without a creator cannot be compared with a root and counts as an ordinary node.
    Ogre::SceneManager* creator = node->getCreator();
    return creator != nullptr && creator->getRootSceneNode() == node;
}

/// The kinds the logic module's node parser looks for, in the order a kind
/// is chosen; others (billboard sets, projectors, bodies) are skipped.
bool IsWalkedKind(Ogre::MovableObject* object)
{
    // Derived classes pass too, so ribbon trails are walked through the billboard chain test.
    return IsA<Ogre::Entity>(object) || IsA<Ogre::ParticleSystem>(object) || IsA<Ogre::BillboardChain>(object) ||
           IsA<Ogre::Light>(object) || IsA<Ogre::Camera>(object) || IsA<Ogre::ManualObject>(object) ||
           IsA<Prismane::CDynamicLineRenderable>(object) || IsA<Prismane::CMovableText>(object);
}

/// The API object linked to the object; null when it has none.
template <class I, class O>
I* LinkedApi(O* object)
{
    // The link is read but not made here. The result is also null when the linked API object does
    // not implement the interface asked for.
    return dynamic_cast<I*>(Prismane::GetApiLink(Prismane::LinkBindingsOf(object)));
}

// ---- zones --------------------------------------------------------------------

Ogre::PCZSceneNode& ZoneNode(Ogre::SceneNode* node, const char* operation)
{
    // Zone data exists on this node class alone, so a node made by another kind of scene manager
    // fails the cast and is refused under the name of the calling operation.
    Ogre::PCZSceneNode* zoneNode = dynamic_cast<Ogre::PCZSceneNode*>(node);
    if (zoneNode == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "The node does not belong to a zone scene manager",
                            Function(operation), Core::kGraphicsApiSource, __LINE__);
    return *zoneNode;
}

/// The renderer zone of a zone API object of this module.
Ogre::PCZone* RendererZone(IZone* zone, const char* operation)
{
    // A null zone fails the cast just as a foreign one does, so the callers hand Ogre the zone of
    // a real wrapper.
    CWrapper<IZone, Ogre::PCZone>* wrapper = dynamic_cast<CWrapper<IZone, Ogre::PCZone>*>(zone);
    if (wrapper == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "Not a zone of the graphics module", Function(operation),
                            Core::kGraphicsApiSource, __LINE__);
    return wrapper->GetOgreObject();
}

// ---- the property table ---------------------------------------------------------

const char* const kNodeClass = "TorvaneApi::CNode";

/// A float row's number, finite, or refused naming the row.
float NodeReal(const std::string& text, const char* collection, const char* row)
{
    // The row's name is passed as a callable, so no text is put together at this point for a
    // number that is fine.
    return Core::ValueGuard::FiniteText<float>(
        text, [collection, row] { return Prismane::RowFunction(kNodeClass, collection, row); });
}

std::string NodeBool(bool value) { return Core::PropertyText::FromBool(value); }

/// True when an object on the node or below it is visible, or none hangs there.
bool ShowsAnything(const Ogre::SceneNode& node, bool& hasObjects)
{
    // Searches depth first and stops at the first visible object. The flag is set to true here but
    // never cleared, so the caller has to pass it in as false. It is dependable as "nothing hangs
    // here" when the result is false, because the whole subtree has then been walked.
    for (const Ogre::MovableObject* object : node.getAttachedObjects())
    {
        hasObjects = true;
        if (object->getVisible())
            return true;
    }
    // Children that are not scene nodes can carry no attached objects and are passed over.
    for (const Ogre::Node* child : node.getChildren())
        if (const Ogre::SceneNode* sceneChild = dynamic_cast<const Ogre::SceneNode*>(child))
            if (ShowsAnything(*sceneChild, hasObjects))
                return true;
    return false;
}

std::string VisibleText(const Ogre::SceneNode& node)
{
    bool hasObjects = false;
    // A subtree without objects reads as visible, one whose objects are all hidden reads as
    // hidden, and a single visible object anywhere below makes it visible. Without the second half
    // an empty node would save as hidden, and a later load would write that back.
    return NodeBool(ShowsAnything(node, hasObjects) || !hasObjects);
}

/// The writer of one vector component: the other two stay as they are.
template <class Get, class Set>
auto ComponentWriter(Get get, Set set, const char* collection, int axis)
{
    // A collection without a setter gets a null writer. The choice has to be made at compile time:
    // calling a null setter would not compile, and the two branches return different types.
    if constexpr (std::is_same<Set, std::nullptr_t>::value)
        return nullptr;
    else
        return [get, set, collection, axis](CNode& node, const std::string& text) {
            // The whole vector is read, changed in one place and written back. With a position of
            // 1, 2, 3, writing "5" to the Y row gives 1, 5, 3. A refused text throws before the
            // setter runs, so the node keeps its old value.
            Ogre::Vector3 value = get(*node.GetOgreObject());
            value[axis] = NodeReal(text, collection, kVectorAxes[axis]);
            set(*node.GetOgreObject(), value);
        };
}

/// A collection "X", "Y", "Z" over one vector of the node.
template <class Get, class Set>
void VectorCollection(NodeTableBuilder& builder, const char* collection, const std::string& what, unsigned int flags,
                      Get get, Set set)
{
    // The row functions stay in the table long after this call ends, so they capture their values
    // by copy. The collection name is captured as a bare pointer and must therefore be a string
    // literal, as the callers here pass.
    builder.Collection(collection);
    // The axis serves both as the index into the row names and as the index into the vector, so
    // the two must keep the same order.
    for (int axis = 0; axis < 3; ++axis)
        builder.Linked(kVectorAxes[axis], Core::CPT_FLOAT, flags,
                       std::string("The ") + kVectorAxes[axis] + " axis value of the node " + what,
                       [get, axis](CNode& node) { return FixedText(get(*node.GetOgreObject())[axis]); },
                       ComponentWriter(get, set, collection, axis));
    builder.EndCollection();
}

/// `orientation` as a load of its saved rows gives it back: each part read
/// from its six decimals, the whole normalised by Ogre.
Ogre::Quaternion ReloadedOrientation(const Ogre::Quaternion& orientation)
{
    // Sends the part through the text a save would write and the parser a load would use, so the
    // rounding is the real one and not an imitation of it.
    const auto read = [](Ogre::Real part) {
        return Core::ValueGuard::FiniteText<float>(FixedText(part), [] { return Function("World_orientation"); });
    };
    // Ogre's constructor takes W first, unlike the row order X, Y, Z, W.
    Ogre::Quaternion reloaded(read(orientation.w), read(orientation.x), read(orientation.y), read(orientation.z));
    reloaded.normalise();
    return reloaded;
}

/// True when the two orientations save as the same four texts.
bool SavesAlike(const Ogre::Quaternion& first, const Ogre::Quaternion& second)
{
    // Texts are compared because texts are what a file holds. Parts that differ beyond the last
    // written decimal count as equal, where a comparison of the floats would keep the search in
    // SavedOrientation going for nothing.
    return FixedText(first.w) == FixedText(second.w) && FixedText(first.x) == FixedText(second.x) &&
           FixedText(first.y) == FixedText(second.y) && FixedText(first.z) == FixedText(second.z);
}

/// The orientation a node's rows save: one whose reload saves the same texts
/// again. A load normalises the six-decimal parts, which can move a part by
/// one in its last decimal (a cube turned by a script saved W 0.999687 and
/// its reload 0.999688), so two saves of one scene would differ; the first
/// reloads already give such an orientation.
Ogre::Quaternion SavedOrientation(const Ogre::Quaternion& orientation)
{
    // The starting point is already one reload away from the node's own orientation, so the loop
    // compares reloaded values with each other.
    Ogre::Quaternion saved = ReloadedOrientation(orientation);
    // The bound ends the search even if the texts kept flipping between two neighbours. At most
    // five reloads feed the result, and if none settled, the last one is used.
    for (int step = 0; step < 4; ++step)
    {
        const Ogre::Quaternion reloaded = ReloadedOrientation(saved);
        if (SavesAlike(reloaded, saved))
            break;
        saved = reloaded;
    }
    return saved;
}

void OrientationCollection(NodeTableBuilder& builder)
{
    // Pointers to members let one pair of functions serve the four parts. The array is static and
    // filled with literals, so its strings outlive the builder.
    static const struct
    {
        const char* name;
        Ogre::Real Ogre::Quaternion::*component;
        const char* description;
    } rows[] = {{"X", &Ogre::Quaternion::x, "The X axis value of the node orientation"},
                {"Y", &Ogre::Quaternion::y, "The Y axis value of the node orientation"},
                {"Z", &Ogre::Quaternion::z, "The Z axis value of the node orientation"},
                {"W", &Ogre::Quaternion::w, "The W angle value of the node orientation"}};
    builder.Collection("Orientation");
    for (const auto& row : rows)
    {
        // Copies for the row functions to capture by value, since the loop variable is gone by the
        // time they run.
        Ogre::Real Ogre::Quaternion::*component = row.component;
        const char* name = row.name;
        // Written as given: the node keeps an orientation that is not
        // normalised. Ogre normalises it by its length, so the four parts
        // may not all become zero.
        builder.Linked(
            row.name, Core::CPT_FLOAT, T::READ_ONLY, row.description,
            [component](CNode& node) {
                // Reads the settled orientation rather than the node's own, so the four rows of
                // one node belong to the same normalised set.
                return FixedText(SavedOrientation(node.GetOgreObject()->getOrientation()).*component);
            },
            [component, name](CNode& node, const std::string& text) {
                const auto function = [name] { return Prismane::RowFunction(kNodeClass, "Orientation", name); };
                // The new part joins the three others as they were last written, not as Ogre
                // normalised them. A text that is no finite number is refused before anything is
                // combined.
                const Ogre::Quaternion orientation =
                    node.WrittenOrientationWith(component, Core::ValueGuard::FiniteText<float>(text, function));
                // The combined four parts are checked before the node is touched, so a refused
                // write leaves both the node and the remembered orientation unchanged.
                Core::ValueGuard::CheckQuaternion(orientation.w, orientation.x, orientation.y, orientation.z, function);
                node.SetWrittenOrientation(orientation);
            });
    }
    builder.EndCollection();
}

/// The world orientation the node gets once its scene is saved and loaded
/// back, composed as Ogre composes it. The angles saved beside the
/// orientation are derived from this one: derived from the orientation as
/// it is now, a scene turned by its scripts would save angles that its own
/// reload, holding the orientation to six decimals only, saves anew in the
/// last decimal, and two saves of one scene would differ. For a node loaded
/// from a file the two are the same.
Ogre::Quaternion ReloadedWorldOrientation(const Ogre::Node& node)
{
    // Settles the orientation as the rows would save it, then reloads it once more, which is what
    // the node holds after a load.
    const Ogre::Quaternion local = ReloadedOrientation(SavedOrientation(node.getOrientation()));
    const Ogre::Node* parent = node.getParent();
    // Climbs until a node has no parent or does not inherit orientation, and multiplies on the way
    // back with the parent on the left, since quaternion products do not commute. Each call walks
    // the chain anew and stores nothing.
    return parent != nullptr && node.getInheritOrientation() ? ReloadedWorldOrientation(*parent) * local : local;
}

void WorldOrientationCollection(NodeTableBuilder& builder)
{
    // The three angle getters of Ogre's quaternion share this signature, so a row can name its
    // getter as data.
    typedef Ogre::Radian (Ogre::Quaternion::*Angle)(bool) const;
    static const struct
    {
        const char* name;
        Angle angle;
        const char* description;
    } rows[] = {{"Pitch", &Ogre::Quaternion::getPitch, "The pitch angle value of the node world orientation"},
                {"Yaw", &Ogre::Quaternion::getYaw, "The yaw angle value of the node world orientation"},
                {"Roll", &Ogre::Quaternion::getRoll, "The roll angle value of the node world orientation"}};
    builder.Collection("World_orientation");
    for (const auto& row : rows)
    {
        Angle angle = row.angle;
        builder.Linked(
            row.name, Core::CPT_FLOAT, T::READ_ONLY, row.description,
            [angle](CNode& node) {
                const Ogre::Quaternion world = ReloadedWorldOrientation(*node.GetOgreObject());
                // The flag is Ogre's option to reproject the axis, which its getters use by
                // default. The angle is saved in degrees, so a quarter turn of about 1.570796
                // radians is written as about 90.
                return FixedText((world.*angle)(true).valueRadians() * Ogre::Math::fRad2Deg);
            },
            nullptr);
    }
    builder.EndCollection();
}

void TransformCollections(NodeTableBuilder& builder)
{
    // The getters return copies, which lets a component writer change its vector without touching
    // the node before the setter runs.
    const auto position = [](const Ogre::SceneNode& node) { return node.getPosition(); };
    const auto scale = [](const Ogre::SceneNode& node) { return node.getScale(); };
    VectorCollection(builder, "Position", "position", T::WRITABLE, position,
                     [](Ogre::SceneNode& node, const Ogre::Vector3& value) { node.setPosition(value); });
    // Derived values include the parents' transforms. No setter is passed, so these rows come out
    // without a writer.
    VectorCollection(builder, "World_position", "world position", T::READ_ONLY,
                     [](const Ogre::SceneNode& node) { return node._getDerivedPosition(); }, nullptr);
    OrientationCollection(builder);
    WorldOrientationCollection(builder);
    VectorCollection(builder, "Scale", "scale", T::WRITABLE, scale,
                     [](Ogre::SceneNode& node, const Ogre::Vector3& value) { node.setScale(value); });
    VectorCollection(builder, "World_scale", "world scale", T::READ_ONLY,
                     [](const Ogre::SceneNode& node) { return node._getDerivedScale(); }, nullptr);
}

void NodeRows(NodeTableBuilder& builder)
{
    // These rows keep no copy of their own: they ask the Ogre node at every read, so changes made
    // straight through Ogre show up too.
    builder
        .Linked("Name", Core::CPT_STRING, T::READ_ONLY, "The name of the node",
                [](CNode& node) { return node.GetOgreObject()->getName(); }, nullptr)
        .Linked("Parent_node", Core::CPT_STRING, T::READ_ONLY, "The parent node name of this node",
                [](CNode& node) {
                    // The root and a node taken out of the tree have no parent and give an empty
                    // text.
                    const Ogre::SceneNode* parent = node.GetOgreObject()->getParentSceneNode();
                    return parent != nullptr ? parent->getName() : std::string();
                },
                nullptr)
        .Linked("In_scene", Core::CPT_BOOL, T::READ_ONLY, "Tells whether or not this node is in scene",
                [](CNode& node) { return NodeBool(node.GetOgreObject()->isInSceneGraph()); }, nullptr)
        .Linked("Inherit_scale", Core::CPT_BOOL, T::WRITABLE,
                "Tells whether or not this node inherits scale from his parent",
                [](CNode& node) { return NodeBool(node.GetOgreObject()->getInheritScale()); },
                [](CNode& node, const std::string& text) {
                    // Changing the inheritance leaves the node's own scale alone. What changes is
                    // the world scale derived from it, for this node and those below.
                    node.GetOgreObject()->setInheritScale(Core::PropertyText::ToBool(text));
                })
        .Linked("Inherit_orientation", Core::CPT_BOOL, T::WRITABLE,
                "Tells whether or not this node inherits orientation from his parent",
                [](CNode& node) { return NodeBool(node.GetOgreObject()->getInheritOrientation()); },
                [](CNode& node, const std::string& text) {
                    node.GetOgreObject()->setInheritOrientation(Core::PropertyText::ToBool(text));
                });
}

void LinkAndTailRows(NodeTableBuilder& builder)
{
    // Stored rows are given no reader or writer here, in contrast to the linked ones, so their
    // values do not come from the Ogre node.
    builder.Stored("World_static_shape_link", Core::CPT_GEOMETRY, T::READ_ONLY | T::HIDDEN, "")
        .Stored("Static_shape_link", Core::CPT_GEOMETRY, T::READ_ONLY,
                "This is the name of the physical geometry which is tied to this node. The physical geometry will "
                "move with this node and vice-versa")
        // Reads the real visibility, so that a scene saved and loaded again
        // keeps it; an empty text (older scenes) leaves it as it is rather
        // than hiding the node and everything below it.
        .Linked("Visible", Core::CPT_BOOL, T::HIDDEN,
                "Tells whether or not this node will show any child mesh instances or not. This property will not "
                "hold the visibility value but only set it when the user asks",
                [](CNode& node) { return VisibleText(*node.GetOgreObject()); },
                [](CNode& node, const std::string& text) {
                    // The value is cascaded, so writing it reaches the objects on child nodes as
                    // well. That matches the reader, which looks through the whole subtree.
                    if (!text.empty())
                        node.GetOgreObject()->setVisible(Core::PropertyText::ToBool(text), true);
                })
        .Stored("Component", Core::CPT_BOOL, T::READ_ONLY,
                "Tells whether or not this object has a component attached. If it does then it can be used to "
                "attach to logical behaviors, actors and execute scripted code")
        .DefaultOption(0)
        .Stored("Prefab_state", Core::CPT_STRING, T::HIDDEN | T::NOT_SERIALIZED, "", "False")
        .Stored("Prefab_parent", Core::CPT_INT, T::HIDDEN | T::NOT_SERIALIZED, "", "0");
}

}

const Core::CPropertyTable& CNode::ClassProperties()
{
    // The function is called on the spot to fill the static, so the table is built at the first
    // use and the language guarantees that this happens once, even with several threads. The
    // returned reference stays valid until the program ends.
    static const Core::CPropertyTable table = [] {
        NodeTableBuilder builder("TorvaneApi::CNode", Core::kGraphicsApiSource);
        TransformCollections(builder);
        NodeRows(builder);
        LinkAndTailRows(builder);
        return builder.Build();
    }();
    return table;
}

Core::CBase* CNode::Clone(const std::string& name, Core::CBase*)
{
    // A new node has to come from the facade, so a node that has lost it cannot be cloned and the
    // caller gets null.
    IGraphicsInterface* graphics = GetFacade();
    if (graphics == nullptr)
        return nullptr;
    INode* copy = graphics->NodeAdd(name);
    // The copy is an independent node that receives this node's values. This method itself adds no
    // children and no attached objects to it.
    Prismane::CopyCloneValues(*this, *copy);
    return copy;
}

// ---- attached objects ----------------------------------------------------------

Ogre::MovableObject* CNode::AttachedNamed(const std::string& name, const char* operation) const
{
    // Ogre throws for a name that is not attached, and the caller sees that as an item not found
    // under the name of its own operation.
    return Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, Function(operation),
                                         [&] { return GetOgreObject()->getAttachedObject(name); });
}

bool CNode::HasOfKind(const std::string& name, KindTest isKind) const
{
    // A question about a missing name is answered with false, so the exception Ogre raises for it
    // ends here. A name that belongs to an object of another kind is false as well.
    try
    {
        return isKind(GetOgreObject()->getAttachedObject(name));
    }
    catch (const Ogre::Exception&)
    {
        return false;
    }
}

template <class I>
I* CNode::LinkedOfKind(const std::string& name, KindTest isKind, const char* operation) const
{
    // There are three outcomes: a name that is not attached throws, an object of another kind
    // gives null, and so does one of the right kind without a suitable API object. Callers have to
    // be ready for null as well as for the error.
    Ogre::MovableObject* attached = AttachedNamed(name, operation);
    return isKind(attached) ? LinkedApi<I>(attached) : nullptr;
}

bool CNode::HasDynamicShapeAttached()
{
    // This question takes no name, so it cannot use the lookup by name and goes through the
    // attached objects.
    for (Ogre::MovableObject* attached : GetOgreObject()->getAttachedObjects())
        if (IsDynamicShape(attached))
            return true;
    return false;
}

// These questions differ in the kind test alone, and none of them throws for a name that is not
// attached.
bool CNode::HasManualObjectAttached(const std::string& name) { return HasOfKind(name, IsA<Ogre::ManualObject>); }
bool CNode::HasMeshInstanceAttached(const std::string& name) { return HasOfKind(name, IsA<Ogre::Entity>); }
bool CNode::HasParticleSystemExAttached(const std::string& name) { return HasOfKind(name, IsParticleSystemEx); }
bool CNode::HasParticleSystemAttached(const std::string& name) { return HasOfKind(name, IsA<Ogre::ParticleSystem>); }
bool CNode::HasLightAttached(const std::string& name) { return HasOfKind(name, IsA<Ogre::Light>); }
bool CNode::HasBillboardSetAttached(const std::string& name) { return HasOfKind(name, IsA<Ogre::BillboardSet>); }
bool CNode::HasCameraAttached(const std::string& name) { return HasOfKind(name, IsA<Ogre::Camera>); }
// A camera's name gives false here although a camera is a frustum, as the projector test leaves
// cameras out.
bool CNode::HasProjectorAttached(const std::string& name) { return HasOfKind(name, IsProjector); }
// The name of a ribbon trail gives true here as well as in the next question, because Ogre derives
// the trail from the chain. A plain chain is no trail, so the reverse does not hold.
bool CNode::HasBillboardChainAttached(const std::string& name) { return HasOfKind(name, IsA<Ogre::BillboardChain>); }
bool CNode::HasRibbonTrailAttached(const std::string& name) { return HasOfKind(name, IsA<Ogre::RibbonTrail>); }

bool CNode::HasRenderableLineAttached(const std::string& name)
{
    return HasOfKind(name, IsA<Prismane::CDynamicLineRenderable>);
}

bool CNode::HasMovableTextAttached(const std::string& name) { return HasOfKind(name, IsA<Prismane::CMovableText>); }

// Ogre has no "is an object of this name attached": search the list.
bool CNode::HasObjectAttached(const std::string& name)
{
    // Looks at the name and not at the kind, so it also finds kinds that have no question of their
    // own.
    for (const Ogre::MovableObject* attached : GetOgreObject()->getAttachedObjects())
        if (attached->getName() == name)
            return true;
    return false;
}

// Objects made straight through Ogre get their API objects here, so that the
// logic module finds them when it walks a node tree.
std::vector<Core::CBase*> CNode::GetAllAttachedObjects()
{
    return Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, Function("GetAllAttachedObjects"), [&] {
        std::vector<Core::CBase*> objects;
        for (Ogre::MovableObject* attached : GetOgreObject()->getAttachedObjects())
        {
            // Left out without an error, so the result can be shorter than the node's own list.
            // Positions in it are therefore no valid indexes for DetachObject.
            if (!IsWalkedKind(attached))
                continue;
            Core::CBase* api = Prismane::LinkedMovable(attached, GetFacadeRef());
            // The first lookup receives the facade and may still give nothing. The second gets the
            // object alone, and an object that neither can resolve is left out, so the result
            // holds no null entries.
            if (api == nullptr)
                api = Prismane::FindLinkedMovable(attached);
            if (api != nullptr)
                objects.push_back(api);
        }
        return objects;
    });
}

IDynamicShape* CNode::GetAttachedDynamicShape()
{
    // A node is expected to carry one body: the first one in the list answers and the rest are not
    // looked at.
    for (Ogre::MovableObject* attached : GetOgreObject()->getAttachedObjects())
        if (IsDynamicShape(attached))
        {
            // The physics module's stand-in answers for its body; this module
            // never links that one, so the interface is all it knows.
            auto* carrier = dynamic_cast<IDynamicShapeCarrier*>(attached);
            // Null here means that the object has the body's type name but does not offer the
            // carrier interface. A node without a body takes the error below instead.
            return carrier != nullptr ? carrier->GetDynamicShape() : nullptr;
        }
    // The call throws and does not come back, which is why no return follows it.
    Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "There is no registered body for this node",
                        Function("GetAttachedDynamicShape"), Core::kGraphicsApiSource, __LINE__);
}

IParticleSystemEx* CNode::GetAttachedParticleSystemEx(const std::string& name)
{
    // Uses the type name test, so the attached object is recognised without a cast to the particle
    // library's class.
    return LinkedOfKind<IParticleSystemEx>(name, IsParticleSystemEx, "GetAttachedParticleSystemEx");
}

IParticleSystem* CNode::GetAttachedParticleSystem(const std::string& name)
{
    return LinkedOfKind<IParticleSystem>(name, IsA<Ogre::ParticleSystem>, "GetAttachedParticleSystem");
}

IManualObject* CNode::GetAttachedManualObject(const std::string& name)
{
    return LinkedOfKind<IManualObject>(name, IsA<Ogre::ManualObject>, "GetAttachedManualObject");
}

IMeshInstance* CNode::GetAttachedMeshInstance(const std::string& name)
{
    return LinkedOfKind<IMeshInstance>(name, IsA<Ogre::Entity>, "GetAttachedMeshInstance");
}

ILight* CNode::GetAttachedLight(const std::string& name)
{
    // The light and the other plain getters share one contract through LinkedOfKind: an error for
    // an unknown name, null for a name of another kind.
    return LinkedOfKind<ILight>(name, IsA<Ogre::Light>, "GetAttachedLight");
}

IBillboardSet* CNode::GetAttachedBillboardSet(const std::string& name)
{
    return LinkedOfKind<IBillboardSet>(name, IsA<Ogre::BillboardSet>, "GetAttachedBillboardSet");
}

ICamera* CNode::GetAttachedCamera(const std::string& name)
{
    // A projector's name gives null here, since a plain frustum does not pass the camera test.
    return LinkedOfKind<ICamera>(name, IsA<Ogre::Camera>, "GetAttachedCamera");
}

// A projector's frustum carries its projector's link like any other object.
IProjector* CNode::GetAttachedProjector(const std::string& name)
{
    // The lookup throws for an unknown name. Beyond that this getter is stricter than its
    // neighbours: a wrong kind or a missing link is an error too, so its callers never receive
    // null.
    Ogre::MovableObject* attached = AttachedNamed(name, "GetAttachedProjector");
    IProjector* projector = IsProjector(attached) ? LinkedApi<IProjector>(attached) : nullptr;
    if (projector == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "There is no projector with the specified name into the system",
                            Function("GetAttachedProjector"), Core::kGraphicsApiSource, __LINE__);
    return projector;
}

IMovableText* CNode::GetAttachedMovableText(const std::string& name)
{
    return LinkedOfKind<IMovableText>(name, IsA<Prismane::CMovableText>, "GetAttachedMovableText");
}

IBillboardChain* CNode::GetAttachedBillboardChain(const std::string& name)
{
    // A ribbon trail passes this kind test, so whether its name gives an object or null is decided
    // by the interface its linked API object implements.
    return LinkedOfKind<IBillboardChain>(name, IsA<Ogre::BillboardChain>, "GetAttachedBillboardChain");
}

IRibbonTrail* CNode::GetAttachedRibbonTrail(const std::string& name)
{
    return LinkedOfKind<IRibbonTrail>(name, IsA<Ogre::RibbonTrail>, "GetAttachedRibbonTrail");
}

IRenderableLine* CNode::GetAttachedRenderableLine(const std::string& name)
{
    return LinkedOfKind<IRenderableLine>(name, IsA<Prismane::CDynamicLineRenderable>, "GetAttachedRenderableLine");
}

// ---- attaching -------------------------------------------------------------------

template <class O, class I, class W>
void CNode::AttachWrapped(I* api, const char* operation)
{
    // The wrapper class leads to the Ogre object behind the interface. A null argument and an
    // implementation from elsewhere both fail the cast and are refused before the node changes.
    W* wrapper = dynamic_cast<W*>(api);
    if (wrapper == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Not a scene object of the graphics module", Function(operation),
                            Core::kGraphicsApiSource, __LINE__);
    // Ogre lets an object hang from one parent at a time, so an object that is attached elsewhere
    // has to be detached there first.
    GetOgreObject()->attachObject(wrapper->GetOgreObject());
}

void CNode::AttachManualObject(IManualObject* manualObject)
{
    // The manual object's wrapper wraps its movable-sharing interface, not IManualObject.
    AttachWrapped<Ogre::ManualObject, IManualObject, CManualObject>(manualObject, "AttachManualObject");
}

void CNode::AttachMeshInstance(IMeshInstance* meshInstance)
{
    // The renderer type is named, the interface follows from the argument, and the wrapper class
    // is the declared default. An object whose wrapper is built on another interface must name the
    // wrapper itself, as the manual object does.
    AttachWrapped<Ogre::Entity>(meshInstance, "AttachMeshInstance");
}

void CNode::AttachParticleSystem(IParticleSystem* particleSystem)
{
    AttachWrapped<Ogre::ParticleSystem>(particleSystem, "AttachParticleSystem");
}

void CNode::AttachLight(ILight* light) { AttachWrapped<Ogre::Light>(light, "AttachLight"); }

void CNode::AttachBillboardSet(IBillboardSet* billboardSet)
{
    AttachWrapped<Ogre::BillboardSet>(billboardSet, "AttachBillboardSet");
}

void CNode::AttachCamera(ICamera* camera) { AttachWrapped<Ogre::Camera>(camera, "AttachCamera"); }

void CNode::AttachBillboardChain(IBillboardChain* billboardChain)
{
    AttachWrapped<Ogre::BillboardChain>(billboardChain, "AttachBillboardChain");
}

void CNode::AttachRibbonTrail(IRibbonTrail* ribbonTrail)
{
    AttachWrapped<Ogre::RibbonTrail>(ribbonTrail, "AttachRibbonTrail");
}

void CNode::AttachRenderableLine(IRenderableLine* renderableLine)
{
    AttachWrapped<Prismane::CDynamicLineRenderable>(renderableLine, "AttachRenderableLine");
}

void CNode::AttachMovableText(IMovableText* movableText)
{
    AttachWrapped<Prismane::CMovableText>(movableText, "AttachMovableText");
}

void CNode::AttachParticleSystemEx(IParticleSystemEx* particleSystemEx)
{
    // Attaching needs the particle library's real class, because the wrapper type is formed from
    // it, while the kind test gets by with the type name.
    AttachWrapped<ParticleUniverse::ParticleSystem>(particleSystemEx, "AttachParticleSystemEx");
}

// Projectors are wrapped as a plain frustum, the same class their kind test looks for.
void CNode::AttachProjector(IProjector* projector) { AttachWrapped<Ogre::Frustum>(projector, "AttachProjector"); }

void CNode::DetachObject(const std::string& name) { GetOgreObject()->detachObject(name); }

void CNode::DetachObject(unsigned short index)
{
    // With two objects attached, index 2 is refused here and does not reach Ogre. Detaching
    // changes the list, so an index taken before a detach may name another object afterwards.
    if (index >= GetOgreObject()->getAttachedObjects().size())
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "No attached object " + std::to_string(index),
                            Function("DetachObject"), Core::kGraphicsApiSource, __LINE__);
    GetOgreObject()->detachObject(index);
}

// The objects lose their parent but are not destroyed, and can be attached again.
void CNode::DetachAllObjects() { GetOgreObject()->detachAllObjects(); }

// ---- children ----------------------------------------------------------------------

Ogre::SceneNode* CNode::ChildAt(unsigned short index, const char* operation) const
{
    // Shared by the methods that take a child index, so the bounds rule sits in one place: with
    // three children, 0 to 2 pass and 3 is refused.
    const Ogre::Node::ChildNodeMap& children = GetOgreObject()->getChildren();
    if (index >= children.size())
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "No child node " + std::to_string(index), Function(operation),
                            Core::kGraphicsApiSource, __LINE__);
    // Ogre's list holds the base node type. The children of a scene node are scene nodes, as
    // AddChildNode and MakeChild put in no others, so the unchecked cast holds.
    return static_cast<Ogre::SceneNode*>(children[index]);
}

unsigned short CNode::GetNodesCount() { return GetOgreObject()->numChildren(); }

INode* CNode::GetChildNode(unsigned short index)
{
    // The facade reference goes along with the node, unlike in GetParentNode, which reads an
    // existing link and gives null when there is none.
    return Prismane::LinkedNode(ChildAt(index, "GetChildNode"), GetFacadeRef());
}

INode* CNode::GetChildNode(const std::string& name)
{
    // Ogre throws for an unknown name, which reaches the caller as an item not found.
    Ogre::Node* child = Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, Function("GetChildNode"),
                                                      [&] { return GetOgreObject()->getChild(name); });
    return Prismane::LinkedNode(static_cast<Ogre::SceneNode*>(child), GetFacadeRef());
}

INode* CNode::RemoveChild(unsigned short index)
{
    // The child is fetched before it is removed, because afterwards the same index may name its
    // neighbour or nothing.
    Ogre::SceneNode* child = ChildAt(index, "RemoveChild");
    GetOgreObject()->removeChild(child);
    // The removed node still exists and belongs to its scene manager, so its API object can be
    // returned and the node added somewhere else.
    return Prismane::LinkedNode(child, GetFacadeRef());
}

INode* CNode::RemoveChild(const std::string& name)
{
    // Ogre returns the node it removed, so no separate lookup is needed before the removal.
    Ogre::Node* child = Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, Function("RemoveChild"),
                                                      [&] { return GetOgreObject()->removeChild(name); });
    return Prismane::LinkedNode(static_cast<Ogre::SceneNode*>(child), GetFacadeRef());
}

// The children are cut loose with their own subtrees intact and are not destroyed, unlike in
// RemoveAndDestroyChild.
void CNode::RemoveAllChildren() { GetOgreObject()->removeAllChildren(); }

void CNode::RemoveAndDestroyChild(unsigned short index)
{
    // Ogre destroys the child together with the nodes below it, so pointers to those Ogre nodes
    // must not be used afterwards.
    GetOgreObject()->removeAndDestroyChild(ChildAt(index, "RemoveAndDestroyChild"));
}

void CNode::RemoveAndDestroyChild(const std::string& name) { GetOgreObject()->removeAndDestroyChild(name); }

void CNode::AddChildNode(INode* child)
{
    // The Ogre node behind the argument is needed for the checks below, and a null or foreign node
    // has none to offer.
    CNode* node = dynamic_cast<CNode*>(child);
    if (node == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Not a node of the graphics module", Function("AddChildNode"),
                            Core::kGraphicsApiSource, __LINE__);
    // Ogre takes a node under itself or under its own descendant and then
    // walks the cycle until the stack runs out; the scene root under any
    // node closes the same loop from the top.
    if (IsSelfOrAncestor(GetOgreObject(), node->GetOgreObject()))
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND,
                            "The node '" + node->GetName() + "' is this node or one of its ancestors",
                            Function("AddChildNode"), Core::kGraphicsApiSource, __LINE__);
    // The ancestor test misses a root when this node is itself detached, since its walk then never
    // reaches the top of the tree. This second test covers that case.
    if (IsSceneRoot(node->GetOgreObject()))
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "The scene root hangs under no node", Function("AddChildNode"),
                            Core::kGraphicsApiSource, __LINE__);
    // Ogre refuses a child that already has a parent, so moving a node takes a RemoveChild first.
    // The refusal arrives as an item not found.
    Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, Function("AddChildNode"),
                                  [&] { GetOgreObject()->addChild(node->GetOgreObject()); });
}

INode* CNode::GetParentNode()
{
    Ogre::SceneNode* parent = GetOgreObject()->getParentSceneNode();
    // Null stands for no parent as well as for a parent without an API object, so it does not
    // prove that the node is detached.
    return parent != nullptr ? LinkedApi<INode>(parent) : nullptr;
}

INode* CNode::MakeChild(const std::string& name, const TorvaneMath::CVector3& translate,
                        const TorvaneMath::CQuaternion& rotate)
{
    // The ceiling is consulted before the node is made, so a refusal leaves nothing behind to
    // undo. Errors carry the public name CreateChildNode, because both of its overloads end here.
    Prismane::CGraphicsCeilings::AdmitNode(*GetOgreObject()->getCreator(), Function("CreateChildNode"));
    Ogre::SceneNode* made = Prismane::TranslateOgreErrors(Core::E_ALREADY_EXISTS, Function("CreateChildNode"), [&] {
        // The arguments are checked before Ogre is called, so a refused vector or rotation creates
        // no node. A name already in use fails inside Ogre and becomes an already exists error.
        return GetOgreObject()->createChildSceneNode(name, Prismane::FiniteVector(translate, [&] { return Function("CreateChildNode"); }),
                                                     Prismane::Rotation(rotate, [&] { return Function("CreateChildNode"); }));
    });
    // The link is made before the zone is set, and the zone step below works on the Ogre node
    // directly.
    CNode* api = Prismane::LinkedNode(made, GetFacadeRef());
    // On a zone scene a node belongs to a zone from the start, as the
    // facade's own nodes do.
    if (Ogre::PCZSceneNode* zoneNode = dynamic_cast<Ogre::PCZSceneNode*>(made))
        if (Ogre::PCZSceneManager* zones = dynamic_cast<Ogre::PCZSceneManager*>(made->getCreator()))
            zoneNode->setHomeZone(zones->getDefaultZone());
    return api;
}

// Ogre tracks only named nodes: a node it names itself is lost to NodeGet
// and to scene saving, so it gets a free name of the node family.
INode* CNode::CreateChildNode(const TorvaneMath::CVector3& translate, const TorvaneMath::CQuaternion& rotate)
{
    // The facade picks the name when there is one. Without it the name is sought directly in the
    // scene manager that created this node, so an unnamed child can still be made.
    IGraphicsInterface* graphics = GetFacade();
    const std::string name =
        graphics != nullptr
            ? graphics->NodeGetUniqueName("Node")
            : Prismane::CUniqueNames().Next(*GetOgreObject()->getCreator(), Prismane::CUniqueNames::NODE, "Node");
    return MakeChild(name, translate, rotate);
}

INode* CNode::CreateChildNode(const std::string& name, const TorvaneMath::CVector3& translate,
                              const TorvaneMath::CQuaternion& rotate)
{
    return MakeChild(name, translate, rotate);
}

// ---- transforms ---------------------------------------------------------------------

void CNode::SetFixedAxis(bool useFixed, const TorvaneMath::CVector3& axis)
{
    GetOgreObject()->setFixedYawAxis(useFixed, Prismane::FiniteVector(axis, [&] { return Function("SetFixedAxis"); }));
}

// A second name for the same operation, so an error raised through it is reported under
// SetFixedAxis.
void CNode::SetFixedYawAxis(bool useFixed, const TorvaneMath::CVector3& axis) { SetFixedAxis(useFixed, axis); }

void CNode::Yaw(const TorvaneMath::CRadian& angle)
{
    // Yaw, pitch and roll always turn about the node's own axes. A turn in another space goes
    // through Rotate.
    GetOgreObject()->yaw(Prismane::FiniteAngle(angle, [&] { return Function("Yaw"); }), Ogre::Node::TS_LOCAL);
}

void CNode::Pitch(const TorvaneMath::CRadian& angle)
{
    GetOgreObject()->pitch(Prismane::FiniteAngle(angle, [&] { return Function("Pitch"); }), Ogre::Node::TS_LOCAL);
}

void CNode::Roll(const TorvaneMath::CRadian& angle)
{
    GetOgreObject()->roll(Prismane::FiniteAngle(angle, [&] { return Function("Roll"); }), Ogre::Node::TS_LOCAL);
}

void CNode::SetDirection(const TorvaneMath::CVector3& direction)
{
    // Turns the node so that its local negative Z axis, Ogre's default facing, points along the
    // given vector. The vector is read in the node's local space, so the same call made twice
    // generally turns it twice.
    GetOgreObject()->setDirection(Prismane::DirectionVector(direction, [&] { return Function("SetDirection"); }), Ogre::Node::TS_LOCAL);
}

namespace
{

/// SetPosition on the Ogre node `node`: what a node component calls for a
/// node it moves every frame, so the move reads no API object.
void MoveOgreNode(void* node, const TorvaneMath::CVector3& position)
{
    // Checked first, then handed on as it is: a move taken costs the test
    // and a jump to Ogre's setter, with no copy of the vector.
    Prismane::CheckFiniteVector(position.x, position.y, position.z, [] { return Function("SetPosition"); });
    // Nothing checks the cast: the pointer has to come from an Ogre scene node pointer, as it does
    // in GetPositionMove and SetPosition.
    static_cast<Ogre::SceneNode*>(node)->setPosition(Prismane::AsOgre(position));
}

TorvaneMath::CVector3 ReadOgreNode(const void* node)
{
    // The same rule for the pointer applies as in MoveOgreNode, and the position is relative to
    // the parent.
    return FromOgre(static_cast<const Ogre::SceneNode*>(node)->getPosition());
}

// Lives as long as the program, so the address handed out in a position move does not expire.
const SPositionCalls kOgreNodeCalls{&MoveOgreNode, &ReadOgreNode};

}

// Goes through the same function as the moves handed out, so both ways share one check and one
// error name.
void CNode::SetPosition(const TorvaneMath::CVector3& position) { MoveOgreNode(GetOgreObject(), position); }

SPositionMove CNode::GetPositionMove()
{
    SPositionMove move;
    // This is the bare Ogre node without ownership, so the move is valid as long as that node
    // exists. Whoever keeps it has to drop it when the node is destroyed.
    move.target = GetOgreObject();
    move.calls = &kOgreNodeCalls;
    return move;
}

void CNode::SetOrientation(const TorvaneMath::CQuaternion& orientation)
{
    // The remembered orientation is left alone here. WrittenOrientationWith notices the difference
    // from the node and starts from the node's orientation instead.
    GetOgreObject()->setOrientation(Prismane::Rotation(orientation, [&] { return Function("SetOrientation"); }));
}

// Zero and negative scales are taken: hiding by scaling and mirroring use them.
void CNode::SetScale(const TorvaneMath::CVector3& scale)
{
    GetOgreObject()->setScale(Prismane::FiniteVector(scale, [&] { return Function("SetScale"); }));
}

TorvaneMath::CVector3 CNode::GetScale() { return FromOgre(GetOgreObject()->getScale()); }

TorvaneMath::CVector3 CNode::GetPosition() { return FromOgre(GetOgreObject()->getPosition()); }

Ogre::Quaternion CNode::WrittenOrientationWith(Ogre::Real Ogre::Quaternion::*part, Ogre::Real value) const
{
    // Ogre keeps the orientation normalised. Writing "X" into it and then
    // "Y" into the normalised result would give another rotation than the
    // four saved parts, so the parts go into the orientation as written,
    // unless something else turned the node since.
    Ogre::Quaternion normalised = writtenOrientation;
    // Take an identity node loading 0.5 for all four parts. Writing X gives W 1, X 0.5, which Ogre
    // holds as about 0.894 and 0.447. Y is then added to the unnormalised 1 and 0.5, and after Z
    // and W the parts are exactly 0.5 each.
    normalised.normalise();
    const Ogre::Quaternion& current = GetOgreObject()->getOrientation();
    // The exact comparison works because the remembered value is normalised by the same Ogre
    // routine the node uses. If something else turned the node, the two differ and the node's own
    // orientation is the base.
    Ogre::Quaternion orientation = normalised == current ? writtenOrientation : current;
    orientation.*part = value;
    return orientation;
}

void CNode::SetWrittenOrientation(const Ogre::Quaternion& orientation)
{
    GetOgreObject()->setOrientation(orientation);
    // Kept as it was given, not as Ogre now holds it, because the next part has to join the
    // unnormalised set.
    writtenOrientation = orientation;
}

TorvaneMath::CQuaternion CNode::GetOrientation() { return FromOgre(GetOgreObject()->getOrientation()); }

void CNode::LookAt(const TorvaneMath::CVector3& target, TRANSFORM_SPACE relativeTo,
                   const TorvaneMath::CVector3& localDirection)
{
    // The target is a point and must be finite. The local direction, the side of the node that
    // ends up facing the target, goes through the direction check.
    GetOgreObject()->lookAt(Prismane::FiniteVector(target, [&] { return Function("LookAt"); }), ToOgre(relativeTo),
                            Prismane::DirectionVector(localDirection, [&] { return Function("LookAt"); }));
}

// With cascade the child nodes' objects follow. Without it the setting reaches the objects on this
// node alone.
void CNode::SetVisible(bool visible, bool cascade) { GetOgreObject()->setVisible(visible, cascade); }

// Each object flips its own state, so a mixed group stays mixed and does not become uniform.
void CNode::FlipVisibility(bool cascade) { GetOgreObject()->flipVisibility(cascade); }

void CNode::Scale(const TorvaneMath::CVector3& scale)
{
    // Multiplies the present scale, whereas SetScale replaces it: scaling by 2 and then by 3
    // leaves a node of scale 1 at 6.
    GetOgreObject()->scale(Prismane::FiniteVector(scale, [&] { return Function("Scale"); }));
}

void CNode::Translate(const TorvaneMath::CMatrix3& axes, const TorvaneMath::CVector3& move,
                      TRANSFORM_SPACE relativeTo)
{
    // The move is measured along the given axes: Ogre multiplies the matrix by the vector and
    // translates by the result, so identity axes give a plain translation.
    GetOgreObject()->translate(Prismane::FiniteAxes(axes, [&] { return Function("Translate"); }),
                               Prismane::FiniteVector(move, [&] { return Function("Translate"); }), PassedSpace(relativeTo));
}

void CNode::Translate(const TorvaneMath::CMatrix3& axes, float x, float y, float z, TRANSFORM_SPACE relativeTo)
{
    GetOgreObject()->translate(Prismane::FiniteAxes(axes, [&] { return Function("Translate"); }),
                               Prismane::FiniteVector(x, y, z, [&] { return Function("Translate"); }), PassedSpace(relativeTo));
}

void CNode::Translate(float x, float y, float z, TRANSFORM_SPACE relativeTo)
{
    GetOgreObject()->translate(Prismane::FiniteVector(x, y, z, [&] { return Function("Translate"); }), PassedSpace(relativeTo));
}

void CNode::Translate(const TorvaneMath::CVector3& move, TRANSFORM_SPACE relativeTo)
{
    // This overload converts the space with ToOgre, while the three above pass its number on
    // through PassedSpace.
    GetOgreObject()->translate(Prismane::FiniteVector(move, [&] { return Function("Translate"); }), ToOgre(relativeTo));
}

void CNode::Rotate(const TorvaneMath::CVector3& axis, const TorvaneMath::CRadian& angle, TRANSFORM_SPACE relativeTo)
{
    // Ogre builds the rotation from the axis as given: a zero axis is no rotation.
    GetOgreObject()->rotate(Prismane::DirectionVector(axis, [&] { return Function("Rotate"); }),
                            Prismane::FiniteAngle(angle, [&] { return Function("Rotate"); }), PassedSpace(relativeTo));
}

void CNode::Rotate(const TorvaneMath::CQuaternion& rotation, TRANSFORM_SPACE relativeTo)
{
    // The quaternion overload also takes its space through ToOgre, unlike the one with axis and
    // angle.
    GetOgreObject()->rotate(Prismane::Rotation(rotation, [&] { return Function("Rotate"); }), ToOgre(relativeTo));
}

// Derived values combine the node with its parents, and Ogre brings them up to date on request if
// the node is marked as changed.
TorvaneMath::CVector3 CNode::GetAbsolutePosition() { return FromOgre(GetOgreObject()->_getDerivedPosition()); }

TorvaneMath::CVector3 CNode::GetAbsoluteScale() { return FromOgre(GetOgreObject()->_getDerivedScale()); }

TorvaneMath::CQuaternion CNode::GetAbsoluteOrientation()
{
    return FromOgre(GetOgreObject()->_getDerivedOrientation());
}

bool CNode::IsInSceneGraph() { return GetOgreObject()->isInSceneGraph(); }

// Switching tracking on needs a node to track: without one it is switched off.
void CNode::SetAutoTracking(bool enabled, INode* target, const TorvaneMath::CVector3& localDirection,
                            const TorvaneMath::CVector3& offset)
{
    // A null or foreign target ends the tracking whatever the enabled argument says, and the two
    // vectors are then not looked at.
    CNode* tracked = dynamic_cast<CNode*>(target);
    if (tracked == nullptr)
    {
        GetOgreObject()->setAutoTracking(false);
        return;
    }
    GetOgreObject()->setAutoTracking(enabled, tracked->GetOgreObject(),
                                     Prismane::DirectionVector(localDirection, [&] { return Function("SetAutoTracking"); }),
                                     Prismane::FiniteVector(offset, [&] { return Function("SetAutoTracking"); }));
}

INode* CNode::GetAutoTrackTarget()
{
    Ogre::SceneNode* target = GetOgreObject()->getAutoTrackTarget();
    // Null means that nothing is tracked or that the tracked node has no API object.
    return target != nullptr ? LinkedApi<INode>(target) : nullptr;
}

TorvaneMath::CVector3 CNode::GetAutoTrackOffset() { return FromOgre(GetOgreObject()->getAutoTrackOffset()); }

TorvaneMath::CVector3 CNode::GetAutoTrackLocalDirection()
{
    return FromOgre(GetOgreObject()->getAutoTrackLocalDirection());
}

// The initial values are the ones Ogre recorded as the node's starting state, from which animation
// is applied, and not the current transform.
TorvaneMath::CVector3 CNode::GetInitialPosition() { return FromOgre(GetOgreObject()->getInitialPosition()); }

TorvaneMath::CQuaternion CNode::GetInitialOrientation() { return FromOgre(GetOgreObject()->getInitialOrientation()); }

TorvaneMath::CVector3 CNode::GetInitialScale() { return FromOgre(GetOgreObject()->getInitialScale()); }

void CNode::ForceUpdate(bool updateChildren, bool parentHasChanged)
{
    // Ogre updates the tree by itself when it renders. Calling this is for code that needs current
    // world transforms before that.
    GetOgreObject()->_update(updateChildren, parentHasChanged);
}

// The columns of the matrix are the node's local axes, taken from its own orientation without the
// parents.
TorvaneMath::CMatrix3 CNode::GetLocalAxes() { return FromOgre(GetOgreObject()->getLocalAxes()); }

TorvaneMath::CMatrix4 CNode::GetFullTransform() { return FromOgre(GetOgreObject()->_getFullTransform()); }

TorvaneMath::CMatrix4 CNode::GetUnscaledWorldTransform()
{
    Ogre::Affine3 transform;
    // Rotation and position are the world ones and the scale is fixed at one, so a mesh node
    // scaled by 10 gives the same axes as an unscaled one. The parents' scale still shows in the
    // position, because that was derived with it.
    transform.makeTransform(GetOgreObject()->_getDerivedPosition(), Ogre::Vector3::UNIT_SCALE,
                            GetOgreObject()->_getDerivedOrientation());
    return FromOgre(transform);
}

// ---- zones ------------------------------------------------------------------------------

// Zones get their API objects from the facade's zone family, which keeps one
// per zone.
IZone* CNode::GetHomeZone()
{
    // The kind of node is settled first, so a node outside a zone scene gets that error even when
    // it has no facade either.
    Ogre::PCZSceneNode& node = ZoneNode(GetOgreObject(), "GetHomeZone");
    IGraphicsInterface* graphics = GetFacade();
    if (graphics == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "The node has no graphics interface", Function("GetHomeZone"),
                            Core::kGraphicsApiSource, __LINE__);
    return Prismane::TranslateOgreErrors(Core::E_INVALID_OPERATION, Function("GetHomeZone"), [&]() -> IZone* {
        Ogre::PCZone* zone = node.getHomeZone();
        // The zone is looked up by name at the facade, so repeated calls reach the zone's one API
        // object. A node without a home zone gives null and not an error.
        return zone != nullptr ? graphics->ZoneGet(zone->getName()) : nullptr;
    });
}

void CNode::SetHomeZone(IZone* zone)
{
    // Both helpers throw before Ogre is called, so a wrong node or a wrong zone leaves the home
    // zone as it was.
    ZoneNode(GetOgreObject(), "SetHomeZone").setHomeZone(RendererZone(zone, "SetHomeZone"));
}

void CNode::AnchorToHomeZone(IZone* zone)
{
    // Sets the home zone and also pins the node to it, so that moving it does not hand it over to
    // another zone.
    ZoneNode(GetOgreObject(), "AnchorToHomeZone").anchorToHomeZone(RendererZone(zone, "AnchorToHomeZone"));
}

bool CNode::IsAnchored() { return ZoneNode(GetOgreObject(), "IsAnchored").isAnchored(); }

// Concerns zones other than the home zone, which the node may reach into through portals.
void CNode::AllowToVisit(bool allow) { ZoneNode(GetOgreObject(), "AllowToVisit").allowToVisit(allow); }

bool CNode::AllowedToVisit() { return ZoneNode(GetOgreObject(), "AllowedToVisit").allowedToVisit(); }

void CNode::AddZoneToVisitingZonesMap(IZone* zone)
{
    ZoneNode(GetOgreObject(), "AddZoneToVisitingZonesMap")
        .addZoneToVisitingZonesMap(RendererZone(zone, "AddZoneToVisitingZonesMap"));
}

// Empties the node's own record of visited zones. ClearNodeFromVisitedZones also takes the node
// out of the lists those zones keep.
void CNode::ClearVisitingZonesMap() { ZoneNode(GetOgreObject(), "ClearVisitingZonesMap").clearVisitingZonesMap(); }

void CNode::ClearNodeFromVisitedZones()
{
    ZoneNode(GetOgreObject(), "ClearNodeFromVisitedZones").clearNodeFromVisitedZones();
}

void CNode::RemoveReferencesToZone(IZone* zone)
{
    // Drops the zone both as home and as visited zone, so the node holds no pointer to it when the
    // zone is about to be destroyed.
    ZoneNode(GetOgreObject(), "RemoveReferencesToZone")
        .removeReferencesToZone(RendererZone(zone, "RemoveReferencesToZone"));
}

bool CNode::IsVisitingZone(IZone* zone)
{
    // Answers from the node's record of visited zones.
    return ZoneNode(GetOgreObject(), "IsVisitingZone").isVisitingZone(RendererZone(zone, "IsVisitingZone"));
}

void CNode::UpdateZoneData() { ZoneNode(GetOgreObject(), "UpdateZoneData").updateZoneData(); }

void CNode::Enable(bool enabled) { ZoneNode(GetOgreObject(), "Enable").enable(enabled); }

bool CNode::IsEnabled() { return ZoneNode(GetOgreObject(), "IsEnabled").isEnabled(); }

}
