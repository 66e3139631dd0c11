/*
 * Presents an Ogre ribbon trail through two routes that end in the same engine object: typed
 * methods, and a table of text properties whose rows parse, check and write strings. Typed setters
 * address one chain by index, while the per-chain rows read chain 0 and write all chains. Scene
 * nodes and bones share one engine list of followed nodes, each taking a chain, so the number of
 * chains has to be set before nodes are added. Failures carry a name made from the class and the
 * operation or row, which tells the caller which route failed.
 */
#include "graphics/objects/RibbonTrail.h"

#include "graphics/bridge/ApiLink.h"
#include "graphics/bridge/Converters.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/bridge/ValueLimits.h"
#include "graphics/objects/Bone.h"
#include "graphics/objects/Material.h"
#include "graphics/objects/Node.h"
#include "graphics/objects/SceneObjects.h"
#include "graphics/objects/TagPoint.h"

#include <Core/ApiError.h>
#include <Core/PropertyTable.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreBone.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreTagPoint.h>

#include <cstdint>

namespace TorvaneApi
{

namespace
{

typedef Core::CPropertyTable T;
typedef CRibbonTrail R;

// Takes row names as well as method names: a bad alpha text is reported under
// TorvaneApi::CRibbonTrail::Initial_alpha.
std::string TrailFunction(const char* operation) { return std::string("TorvaneApi::CRibbonTrail::") + operation; }

/// A number of a trail row or operation: finite and inside range.
float TrailReal(float value, const char* what, const Core::ValueGuard::SRange& range = Core::ValueGuard::AnyFinite())
{
    // The name goes in as a callable rather than a finished string, so building it is left to
    // CheckFinite.
    return Core::ValueGuard::CheckFinite(value, [what] { return TrailFunction(what); }, range);
}

/// A float row's number, finite and inside range, or refused naming the row.
float TrailText(const std::string& text, const char* row,
                const Core::ValueGuard::SRange& range = Core::ValueGuard::AnyFinite())
{
    return Core::ValueGuard::FiniteText<float>(text, TrailFunction(row), range);
}

std::string Bool(bool value) { return Core::PropertyText::FromBool(value); }
// Two formats exist because rows differ in how they show numbers, even for one engine value:
// Texture_coords_range_U uses this one and Other_texture_coords_start the next, though both read
// the start of the same range. Changing either alters the text callers get back.
std::string Padded(float value) { return Prismane::FixedText(value, 5, 10); }
std::string Plain(float value) { return Prismane::FixedText(value, 6); }

/// A per-chain value as chain 0 has it; a trail without chains shows "".
template <class Read>
std::string FirstChain(R& trail, Read read)
{
    const Ogre::RibbonTrail& ogre = *trail.GetOgreObject();
    // The readers passed in ask for chain 0 without a check of their own, so they must not run
    // when there is no chain.
    return ogre.getNumberOfChains() > 0 ? read(ogre) : std::string();
}

/// Writes every chain.
template <class Write>
void EveryChain(R& trail, Write write)
{
    // Reaches just the chains that exist at the time of the write. With no chains the loop does
    // nothing and the value is not kept for chains added later.
    Ogre::RibbonTrail& ogre = *trail.GetOgreObject();
    for (size_t chain = 0; chain < ogre.getNumberOfChains(); ++chain)
        write(ogre, chain);
}

/// The packed text of a colour (alpha dropped).
std::string PackedText(const Ogre::ColourValue& colour)
{
    return Core::PropertyText::FromNumber(static_cast<int>(PackColour(Prismane::FromOgre(colour))));
}

/// The opaque colour of a packed text.
Ogre::ColourValue Unpacked(const std::string& text)
{
    // A malformed colour is reported under SetPropertyValue, not under the row's own name as the
    // number rows do.
    return Prismane::ToOgre(UnpackColourText(text, TrailFunction("SetPropertyValue")));
}

/// A chain colour with its alpha replaced.
Ogre::ColourValue WithAlpha(Ogre::ColourValue colour, float alpha)
{
    // The colour came in by value, so the caller's colour stays as it was and red, green and blue
    // pass through unchanged.
    colour.a = alpha;
    return colour;
}

/// The API object the engine node's link holds that is a W, or null; none is made.
template <class W, class I>
I* LinkedApiOf(Ogre::Node* node)
{
    // The predicate passes over linked API objects of other classes. The outer cast then gives the
    // concrete type, and stays null when nothing matched.
    return dynamic_cast<W*>(Prismane::FindApiLink(node->getUserObjectBindings(), [](Core::IBaseApiInterface* api) {
        return dynamic_cast<W*>(api) != nullptr;
    }));
}

/// The engine node of a node or bone API object; null throws E_INVALID_POINTER.
template <class W, class I>
auto EngineNodeOf(I* api, const char* operation)
{
    // The cast yields null both for a null argument and for an object of another class, so one
    // test refuses the two cases. The return type follows the wrapper: callers get a node or a
    // bone, both usable as Ogre::Node.
    W* wrapper = dynamic_cast<W*>(api);
    if (wrapper == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "No object of the graphics module", TrailFunction(operation),
                            Core::kGraphicsApiSource, __LINE__);
    return wrapper->GetOgreObject();
}

}

const Core::CPropertyTable& CRibbonTrail::ClassProperties()
{
    // Built once, on the first call, and shared by all trails. The row functions therefore take
    // the trail as an argument and must not capture anything belonging to a single trail.
    static const Core::CPropertyTable table = BuildPropertyTable();
    return table;
}

Core::CPropertyTable CRibbonTrail::BuildPropertyTable()
{
    // Both texture direction entries read and write the same engine value.
    const auto directionRead = [](R& t) {
        return GetStringFromTexCoordDirection(t.GetOgreObject()->getTextureCoordDirection());
    };
    const auto directionWrite = [](R& t, const std::string& text) {
        // Goes through the typed setter, so text and typed calls share one mapping to Ogre's
        // enumeration.
        t.SetTextureCoordDirection(static_cast<TEXTURE_COORD_DIRECTION>(GetTexCoordDirectionFromString(text)));
    };
    // Makes the writer for one end of the range, 0 for the start and 1 for the end. The row name
    // is kept as a bare pointer for the life of the table, so it must be a string literal or live
    // as long.
    const auto rangeWrite = [](int end, const char* row) {
        return [end, row](R& t, const std::string& text) {
            const Ogre::Real* range = t.GetOgreObject()->getOtherTextureCoordRange();
            const float value = TrailText(text, row);
            // Ogre sets both ends at once, so the end not being written is read back and passed
            // again. With a range of 0 to 1, writing 0.25 to end 0 gives 0.25 to 1. The text was
            // parsed above, so a refused number changes neither end.
            t.GetOgreObject()->setOtherTextureCoordRange(end == 0 ? value : range[0], end == 1 ? value : range[1]);
        };
    };
    // The formatter is a parameter because the range rows come in two pairs that read the same two
    // numbers but print them differently.
    const auto rangeRead = [](int end, std::string (*format)(float)) {
        return [end, format](R& t) { return format(t.GetOgreObject()->getOtherTextureCoordRange()[end]); };
    };

    Core::CPropertyTableBuilder<R> builder("TorvaneApi::CRibbonTrail", Core::kGraphicsApiSource);
    // A null writer marks a row with nothing to set. Options belongs to the row just before it, so
    // a new row must not be put between a row and its Options.
    builder
        .Linked("Name", Core::CPT_STRING, T::READ_ONLY, "The name of the ribbon trail",
                [](R& t) { return t.GetOgreObject()->getName(); }, nullptr)
        .Linked("Parent_node", Core::CPT_STRING, T::READ_ONLY,
                "The parent node at which this ribbon trail is attached",
                [](R& t) {
                    // The cast gives null for a detached trail and also for one hanging from a tag
                    // point, which is not a scene node; both show an empty name.
                    Ogre::SceneNode* parent = dynamic_cast<Ogre::SceneNode*>(t.GetOgreObject()->getParentNode());
                    return parent != nullptr ? parent->getName() : std::string();
                },
                nullptr)
        .Stored("Template", Core::CPT_BOOL, T::READ_ONLY, "Whether or not this ribbon trail is a template", "False")
        .Stored("Parent_template", Core::CPT_STRING, T::READ_ONLY,
                "The template used to generate this ribbon trail instance")
        .Linked("Material", Core::CPT_MATERIAL, T::WRITABLE, "The name of the material used by this ribbon trail",
                [](R& t) { return t.GetOgreObject()->getMaterialName(); },
                [](R& t, const std::string& text) { t.GetOgreObject()->setMaterialName(text); })
        .Linked("Render_queue_group", Core::CPT_STRING, T::WRITABLE,
                "The render group this ribbon trail is part of. The render groups are defining ways of rendering "
                "groups of objects in a particular order with respect to other groups. Useful prioritizing "
                "transparent objects which cant otherwise respect correct transparency",
                [](R& t) { return GetStringFromRenderQueueGroup(t.GetOgreObject()->getRenderQueueGroup()); },
                [](R& t, const std::string& text) {
                    t.GetOgreObject()->setRenderQueueGroup(static_cast<Ogre::uint8>(GetRenderQueueGroupFromString(text)));
                })
        .Options({"Render_queue_background", "Render_queue_skies_early", "Render_queue_1", "Render_queue_2",
                  "Render_queue_world_geometry", "Render_queue_3", "Render_queue_4", "Render_queue_main",
                  "Render_queue_6", "Render_queue_7", "Render_queue_world_geometry_2", "Render_queue_8",
                  "Render_queue_9", "Render_queue_skies_late", "Render_queue_overlay", "Render_queue_max"})
        .Linked("Override_polygon_mode", Core::CPT_STRING, T::WRITABLE,
                "Tells whether or not it will override the polygon mode set by the current camera or the material "
                "this ribbon trail is using",
                [](R& t) { return Bool(t.GetOgreObject()->getPolygonModeOverrideable()); },
                [](R& t, const std::string& text) { t.SetPolygonModeOverrideable(Core::PropertyText::ToBool(text)); })
        .Options({"False", "True"})
        .Linked("Rendering_distance", Core::CPT_FLOAT, T::WRITABLE,
                "The distance at which this ribbon trail wont be shown regarding the position of the main camera",
                [](R& t) { return Padded(t.GetOgreObject()->getRenderingDistance()); },
                [](R& t, const std::string& text) {
                    t.GetOgreObject()->setRenderingDistance(
                        TrailText(text, "Rendering_distance", Core::ValueGuard::NotNegative()));
                })
        .Linked("Max_chain_elements", Core::CPT_INT, T::WRITABLE,
                "The maximum number of elements for each chain part of this ribbon trail",
                [](R& t) { return Core::PropertyText::FromNumber(static_cast<int>(t.GetMaxChainElements())); },
                [](R& t, const std::string& text) {
                    // The count is checked here under the row's name and once more in the setter
                    // against the same limit, so the two checks have to keep using one constant.
                    t.SetMaxChainElements(Core::ValueGuard::CountText<unsigned int>(
                        text, Prismane::Limits::kMaxRibbonTrailChainElements, TrailFunction("Max_chain_elements")));
                })
        .Linked("Number_of_chains", Core::CPT_INT, T::READ_ONLY,
                "The number of chains this ribbon trail defines. Each chain can be look at as a separate geometry "
                "which can be attached to a node or a bone and animated",
                [](R& t) { return Core::PropertyText::FromNumber(static_cast<int>(t.GetNumberOfChains())); },
                [](R& t, const std::string& text) {
                    // This row is marked READ_ONLY and still has a writer, unlike Name or
                    // Parent_node, whose writers are null.
                    t.SetNumberOfChains(Core::ValueGuard::CountText<unsigned int>(
                        text, Prismane::Limits::kMaxRibbonTrailChains, TrailFunction("Number_of_chains")));
                })
        .Linked("Use_texture_coords", Core::CPT_STRING, T::WRITABLE,
                "Tells whether or not the ribbon trail uses texture coordinates to render the material",
                [](R& t) { return Bool(t.GetOgreObject()->getUseTextureCoords()); },
                [](R& t, const std::string& text) {
                    t.GetOgreObject()->setUseTextureCoords(Core::PropertyText::ToBool(text));
                })
        .Options({"False", "True"})
        .Linked("Texture_coords_range_U", Core::CPT_FLOAT, T::WRITABLE, "This is the range for the U texture coordinate",
                rangeRead(0, Padded), rangeWrite(0, "Texture_coords_range_U"))
        .Linked("Texture_coords_range_V", Core::CPT_FLOAT, T::WRITABLE, "This is the range for the V texture coordinate",
                rangeRead(1, Padded), rangeWrite(1, "Texture_coords_range_V"))
        .Linked("Use_vertex_colours", Core::CPT_STRING, T::WRITABLE,
                "Tells whether or not the ribbon trail uses vertex colours specified into the geometry",
                [](R& t) { return Bool(t.GetOgreObject()->getUseVertexColours()); },
                [](R& t, const std::string& text) {
                    t.GetOgreObject()->setUseVertexColours(Core::PropertyText::ToBool(text));
                })
        .Options({"False", "True"})
        .Linked("Initial_colour", Core::CPT_COLOUR, T::WRITABLE,
                "The initial starting colour for all chains. This can be specified by script or code to be different "
                "for each chain",
                [](R& t) { return FirstChain(t, [](const Ogre::RibbonTrail& o) { return PackedText(o.getInitialColour(0)); }); },
                [](R& t, const std::string& text) {
                    // Parsed once before the loop, so a bad text fails before the first chain is
                    // changed. The write replaces the whole colour, alpha included, so a wanted
                    // Initial_alpha must be written after Initial_colour.
                    const Ogre::ColourValue colour = Unpacked(text);
                    EveryChain(t, [&](Ogre::RibbonTrail& o, size_t chain) { o.setInitialColour(chain, colour); });
                })
        .Linked("Initial_alpha", Core::CPT_FLOAT, T::WRITABLE,
                "The initial starting alpha for all chains. This can be specified by script or code to be different "
                "for each chain",
                [](R& t) { return FirstChain(t, [](const Ogre::RibbonTrail& o) { return Plain(o.getInitialColour(0).a); }); },
                [](R& t, const std::string& text) {
                    const float alpha = TrailText(text, "Initial_alpha");
                    EveryChain(t, [&](Ogre::RibbonTrail& o, size_t chain) {
                        // Each chain's own colour is read back first, so chains that differ keep
                        // their differences. With alpha 0.5, an opaque red chain becomes (1, 0, 0,
                        // 0.5) and an opaque blue one (0, 0, 1, 0.5).
                        o.setInitialColour(chain, WithAlpha(o.getInitialColour(chain), alpha));
                    });
                })
        .Linked("Colour_change", Core::CPT_COLOUR, T::WRITABLE,
                "The colour change for all chains. This can be specified by script or code to be different for each "
                "chain",
                [](R& t) { return FirstChain(t, [](const Ogre::RibbonTrail& o) { return PackedText(o.getColourChange(0)); }); },
                [](R& t, const std::string& text) {
                    // As with the initial colour, this overwrites the alpha part too, so
                    // Alpha_change has to be written after it.
                    const Ogre::ColourValue colour = Unpacked(text);
                    EveryChain(t, [&](Ogre::RibbonTrail& o, size_t chain) { o.setColourChange(chain, colour); });
                })
        .Linked("Alpha_change", Core::CPT_FLOAT, T::WRITABLE,
                "The alpha change for all chains. This can be specified by script or code to be different for each "
                "chain",
                [](R& t) { return FirstChain(t, [](const Ogre::RibbonTrail& o) { return Plain(o.getColourChange(0).a); }); },
                [](R& t, const std::string& text) {
                    const float alpha = TrailText(text, "Alpha_change");
                    EveryChain(t, [&](Ogre::RibbonTrail& o, size_t chain) {
                        // Replaces just the alpha part of each chain's fade, leaving its red,
                        // green and blue rates alone.
                        o.setColourChange(chain, WithAlpha(o.getColourChange(chain), alpha));
                    });
                })
        .Linked("Initial_width", Core::CPT_FLOAT, T::WRITABLE,
                "The initial width of all elements of all chains. This can be specified by scripting or code "
                "different for each chain",
                [](R& t) { return FirstChain(t, [](const Ogre::RibbonTrail& o) { return Plain(o.getInitialWidth(0)); }); },
                [](R& t, const std::string& text) {
                    const float width = TrailText(text, "Initial_width");
                    EveryChain(t, [&](Ogre::RibbonTrail& o, size_t chain) { o.setInitialWidth(chain, width); });
                })
        .Linked("Width_change", Core::CPT_FLOAT, T::WRITABLE,
                "The width change value of all elements of all chains. This can be specified by scripting or code "
                "different for each chain",
                [](R& t) { return FirstChain(t, [](const Ogre::RibbonTrail& o) { return Plain(o.getWidthChange(0)); }); },
                [](R& t, const std::string& text) {
                    // Any finite number is accepted, fractions and negatives included, which is
                    // wider than the unsigned argument of the typed SetWidthChange.
                    const float change = TrailText(text, "Width_change");
                    EveryChain(t, [&](Ogre::RibbonTrail& o, size_t chain) { o.setWidthChange(chain, change); });
                })
        .Linked("Other_texture_coords_start", Core::CPT_FLOAT, T::WRITABLE,
                "Other textures coordinates start values used by chain elements", rangeRead(0, Plain),
                rangeWrite(0, "Other_texture_coords_start"))
        .Linked("Other_texture_coords_end", Core::CPT_FLOAT, T::WRITABLE,
                "Other textures coordinates end values used by chain elements", rangeRead(1, Plain),
                rangeWrite(1, "Other_texture_coords_end"))
        .Linked("Texture_coords_direction", Core::CPT_STRING, T::WRITABLE,
                "The type of the texture coordinate to change from start to end", directionRead, directionWrite)
        .Options({"U", "V"})
        .Linked("Dynamic", Core::CPT_STRING, T::WRITABLE,
                "Tells whether or not buffers created for this object support dynamic alteration",
                [](R& t) { return Bool(t.GetOgreObject()->getDynamic()); },
                [](R& t, const std::string& text) { t.GetOgreObject()->setDynamic(Core::PropertyText::ToBool(text)); })
        .Options({"False", "True"})
        .Linked("Visible", Core::CPT_STRING, T::WRITABLE, "Tells whether or not this ribbon trail is visible",
                [](R& t) { return Bool(t.GetOgreObject()->getVisible()); },
                [](R& t, const std::string& text) { t.GetOgreObject()->setVisible(Core::PropertyText::ToBool(text)); })
        .Options({"False", "True"})
        .Linked("Attached", Core::CPT_STRING, T::READ_ONLY,
                "Tells whether or not this ribbon trail is attached to a node into the scene",
                [](R& t) { return Bool(t.GetOgreObject()->isAttached()); }, nullptr)
        .Options({"False", "True"})
        .Linked("In_scene", Core::CPT_STRING, T::READ_ONLY, "Tells whether or not this ribbon trail is in the scene",
                [](R& t) { return Bool(t.GetOgreObject()->isInScene()); }, nullptr)
        .Options({"False", "True"})
        .Linked("Trail_length", Core::CPT_FLOAT, T::WRITABLE, "Tells the trail length of each chain",
                [](R& t) { return Plain(t.GetOgreObject()->getTrailLength()); },
                [](R& t, const std::string& text) {
                    const float length = TrailText(text, "Trail_length");
                    // A negative length in text is raised to 0 rather than refused: "-3" stores 0,
                    // while SetTrailLength(-3) throws.
                    t.GetOgreObject()->setTrailLength(length > 0.0f ? length : 0.0f);
                })
        .Linked("Texture_coords_direction", Core::CPT_STRING, T::WRITABLE,
                "Tells the direction type of the texture coordinates", directionRead, directionWrite)
        .Options({"U", "V"})
        .Stored("Prefab_state", Core::CPT_STRING, T::HIDDEN | T::NOT_SERIALIZED, "", "False")
        .Stored("Component", Core::CPT_BOOL, T::READ_ONLY,
                "Tells whether or not this object has a component attached. If it does then it can attach to logical "
                "behaviors, actors and execute scripted code",
                "False")
        .DefaultOption(0);
    return builder.Build();
}

std::string& CRibbonTrail::GetName()
{
    // The interface returns a reference, so the name is copied into a member that outlives the
    // call. The copy is refreshed each time: editing it does not rename the trail, and the next
    // call overwrites the edit.
    trailName = GetOgreObject()->getName();
    return trailName;
}

// Gives null once the facade has gone, as the facade makes the new trail. Followed nodes have no
// row in the property table and are not added here, so the caller has to add them to the copy.
Core::CBase* CRibbonTrail::Clone(const std::string& name, Core::CBase*)
{
    IGraphicsInterface* graphics = GetFacade();
    if (graphics == nullptr)
        return nullptr;
    IRibbonTrail* copy = graphics->RibbonTrailAdd(name);
    Prismane::CopyCloneValues(*this, *copy);
    // The chain count is carried over by an explicit call, since its row is flagged READ_ONLY.
    copy->SetNumberOfChains(GetNumberOfChains());
    return copy;
}

// Guards the typed per-chain calls. The index is unsigned, so the upper bound is enough: with two
// chains 0 and 1 pass and 2 throws, and without chains every index throws.
void CRibbonTrail::CheckChain(unsigned int chain, const char* operation) const
{
    if (chain >= GetOgreObject()->getNumberOfChains())
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Chain cannot be found", TrailFunction(operation),
                            Core::kGraphicsApiSource, __LINE__);
}

void CRibbonTrail::Follow(Ogre::Node* node, const char* operation)
{
    // A trail that follows the node it hangs on asks that node for its
    // place while the node tells it it moved: Ogre recurses until the stack
    // ends. A scene file can ask for it, so it is refused.
    if (node != nullptr && node == GetOgreObject()->getParentNode())
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "A trail cannot follow the node it is attached to",
                            TrailFunction(operation), Core::kGraphicsApiSource, __LINE__);
    // Ogre throws when every chain already has a node, for instance on a third node with two
    // chains; the caller sees that as E_INVALID_OPERATION under the name of the method it called.
    Prismane::TranslateOgreErrors(Core::E_INVALID_OPERATION, TrailFunction(operation),
                                  [&] { GetOgreObject()->addNode(node); });
}

void CRibbonTrail::SetRenderingDistance(float distance)
{
    GetOgreObject()->setRenderingDistance(TrailReal(distance, "SetRenderingDistance", Core::ValueGuard::NotNegative()));
}

void CRibbonTrail::AddNode(INode* node)
{
    // A null or foreign node is refused by EngineNodeOf before Follow compares it with the trail's
    // parent.
    Follow(EngineNodeOf<CNode>(node, "AddNode"), "AddNode");
}

void CRibbonTrail::RemoveNode(INode* node)
{
    // Does not go through Follow, as the parent rule and the chain limit matter just when a node
    // is added.
    GetOgreObject()->removeNode(EngineNodeOf<CNode>(node, "RemoveNode"));
}

void CRibbonTrail::AddBone(IBone* bone)
{
    // A bone is a node to Ogre, so it uses up a chain from the same supply: three chains can
    // follow two scene nodes and one bone.
    Follow(EngineNodeOf<CBone>(bone, "AddBone"), "AddBone");
}

void CRibbonTrail::RemoveBone(IBone* bone)
{
    GetOgreObject()->removeNode(EngineNodeOf<CBone>(bone, "RemoveBone"));
}

std::vector<INode*> CRibbonTrail::GetAttachedNodes()
{
    // Picks the scene nodes out of the shared list. A followed node that has no API object yet
    // gives a null entry, since none is made here, so callers must test each pointer.
    std::vector<INode*> nodes;
    for (Ogre::Node* followed : GetOgreObject()->getNodeIterator())
        if (dynamic_cast<Ogre::SceneNode*>(followed) != nullptr)
            nodes.push_back(LinkedApiOf<CNode, INode>(followed));
    return nodes;
}

std::vector<IBone*> CRibbonTrail::GetAttachedBones()
{
    // The counterpart for bones, with the same possible null entries. Ogre's tag points derive
    // from its bones, so they pass this type test too.
    std::vector<IBone*> bones;
    for (Ogre::Node* followed : GetOgreObject()->getNodeIterator())
        if (dynamic_cast<Ogre::Bone*>(followed) != nullptr)
            bones.push_back(LinkedApiOf<CBone, IBone>(followed));
    return bones;
}

void CRibbonTrail::SetTrailLength(float length)
{
    // Ogre divides the length over the elements of a chain: length 100 with 20 elements puts about
    // 5 units in each segment, so changing either number changes how finely the trail bends.
    GetOgreObject()->setTrailLength(TrailReal(length, "SetTrailLength", Core::ValueGuard::NotNegative()));
}

void CRibbonTrail::SetMaxChainElements(unsigned int elements)
{
    // The limit bounds memory, because Ogre reserves this many elements for each chain: 20
    // elements and 4 chains make room for 80.
    Core::ValueGuard::CheckCount(elements, Prismane::Limits::kMaxRibbonTrailChainElements,
                                 TrailFunction("SetMaxChainElements"));
    GetOgreObject()->setMaxChainElements(elements);
}

void CRibbonTrail::SetNumberOfChains(unsigned int chains)
{
    Core::ValueGuard::CheckCount(chains, Prismane::Limits::kMaxRibbonTrailChains, TrailFunction("SetNumberOfChains"));
    // Ogre refuses to go below the number of nodes being followed, so with three followed nodes a
    // count of 2 fails as E_INVALID_OPERATION; remove a node first.
    Prismane::TranslateOgreErrors(Core::E_INVALID_OPERATION, TrailFunction("SetNumberOfChains"),
                                  [&] { GetOgreObject()->setNumberOfChains(chains); });
}

void CRibbonTrail::SetInitialColour(unsigned int chain, CColourValue colour)
{
    CheckChain(chain, "SetInitialColour");
    // The alpha given here is kept, whereas the Initial_colour row carries no alpha.
    GetOgreObject()->setInitialColour(chain, Prismane::ToOgre(colour));
}

CColourValue CRibbonTrail::GetInitialColour(unsigned int chain)
{
    CheckChain(chain, "GetInitialColour");
    return Prismane::FromOgre(GetOgreObject()->getInitialColour(chain));
}

void CRibbonTrail::SetColourChange(unsigned int chain, CColourValue change)
{
    CheckChain(chain, "SetColourChange");
    // Ogre subtracts this amount from the colour each second: a red of 1 with a change of 0.25 is
    // gone after four seconds.
    GetOgreObject()->setColourChange(chain, Prismane::ToOgre(change));
}

void CRibbonTrail::SetInitialWidth(unsigned int chain, unsigned int width)
{
    CheckChain(chain, "SetInitialWidth");
    // The typed interface takes whole widths only; a fractional width has to go through the
    // Initial_width row.
    GetOgreObject()->setInitialWidth(chain, static_cast<Ogre::Real>(width));
}

void CRibbonTrail::SetWidthChange(unsigned int chain, unsigned int change)
{
    CheckChain(chain, "SetWidthChange");
    // The width shrinks by this much per second, so width 10 with a change of 2 reaches zero after
    // five seconds.
    GetOgreObject()->setWidthChange(chain, static_cast<Ogre::Real>(change));
}

unsigned int CRibbonTrail::GetInitialWidth(unsigned int chain)
{
    CheckChain(chain, "GetInitialWidth");
    // The fraction is cut off, not rounded: a width of 2.75 set through the property row reads
    // back as 2.
    return static_cast<unsigned int>(GetOgreObject()->getInitialWidth(chain));
}

unsigned int CRibbonTrail::GetWidthChange(unsigned int chain)
{
    CheckChain(chain, "GetWidthChange");
    // A change of 0.5 set through the row reads as 0 here although the trail does narrow; the
    // Width_change row shows the exact value.
    return static_cast<unsigned int>(GetOgreObject()->getWidthChange(chain));
}

CColourValue CRibbonTrail::GetColourChange(unsigned int chain)
{
    CheckChain(chain, "GetColourChange");
    return Prismane::FromOgre(GetOgreObject()->getColourChange(chain));
}

unsigned int CRibbonTrail::GetMaxChainElements()
{
    return static_cast<unsigned int>(GetOgreObject()->getMaxChainElements());
}

unsigned int CRibbonTrail::GetNumberOfChains()
{
    return static_cast<unsigned int>(GetOgreObject()->getNumberOfChains());
}

void CRibbonTrail::SetTextureCoordDirection(TEXTURE_COORD_DIRECTION direction)
{
    // Anything other than GTCD_V becomes U, so an unexpected value still ends in a valid
    // direction.
    GetOgreObject()->setTextureCoordDirection(direction == GTCD_V ? Ogre::BillboardChain::TCD_V
                                                                  : Ogre::BillboardChain::TCD_U);
}

TEXTURE_COORD_DIRECTION CRibbonTrail::GetTextureCoordDirection()
{
    return GetOgreObject()->getTextureCoordDirection() == Ogre::BillboardChain::TCD_V ? GTCD_V : GTCD_U;
}

void CRibbonTrail::SetOtherTextureCoordRange(float start, float end)
{
    // Both numbers are checked before Ogre is called, so a bad end leaves the start unchanged too.
    // The start may be greater than the end. Ogre uses this range for the coordinate that does not
    // run along the trail.
    GetOgreObject()->setOtherTextureCoordRange(TrailReal(start, "SetOtherTextureCoordRange"),
                                               TrailReal(end, "SetOtherTextureCoordRange"));
}

IMaterial* CRibbonTrail::GetMaterial()
{
    return CMaterial::Of(GetOgreObject()->getMaterial(), GetFacadeRef());
}

INode* CRibbonTrail::GetParentNode()
{
    return Prismane::LinkedNode(GetOgreObject()->getParentSceneNode(), GetFacadeRef());
}

ITagPoint* CRibbonTrail::GetParentTagPoint()
{
    // Must precede the static_cast below, which would misread a scene node as a tag point.
    if (!GetOgreObject()->isParentTagPoint())
        return nullptr;
    return Prismane::LinkedObject<CTagPoint>(static_cast<Ogre::TagPoint*>(GetOgreObject()->getParentNode()),
                                             GetFacadeRef());
}

void CRibbonTrail::SetPolygonModeOverrideable(bool overrideable)
{
    GetOgreObject()->setPolygonModeOverrideable(overrideable);
}

void CRibbonTrail::SetRenderQueueGroup(unsigned short group)
{
    // Ogre's group is 8 bits wide, so the mask keeps the low byte: 5 stays 5, and 300 becomes 44.
    GetOgreObject()->setRenderQueueGroup(static_cast<Ogre::uint8>(group & 0xFF));
}

TorvaneMath::CVector3 CRibbonTrail::GetAbsolutePosition()
{
    Ogre::Node* parent = GetOgreObject()->getParentNode();
    // This is the world position of the node the trail hangs on, not of the nodes it follows; a
    // detached trail reports the origin.
    return parent != nullptr ? Prismane::FromOgre(parent->_getDerivedPosition()) : TorvaneMath::CVector3(0, 0, 0);
}

TorvaneMath::CQuaternion CRibbonTrail::GetAbsoluteOrientation()
{
    Ogre::Node* parent = GetOgreObject()->getParentNode();
    // A detached trail reports no rotation, matching the origin given by GetAbsolutePosition.
    return Prismane::FromOgre(parent != nullptr ? parent->_getDerivedOrientation() : Ogre::Quaternion::IDENTITY);
}

}
