/*
 * Puts an API object over an Ogre billboard chain, with a property table for text access and typed
 * methods for the chains and their elements. Element objects are made when first asked for and
 * owned by a map whose key joins the chain number with the address of the Ogre record. That
 * address stays with an element while its index shifts, but Ogre reuses records and rebuilds their
 * storage. Adding, removing and resizing therefore have to drop the affected map entries, and a
 * caller's element pointer ends with its entry. Chain and element numbers are checked through
 * CheckChain and Record before Ogre is asked.
 */
#include "graphics/objects/BillboardChain.h"

#include "graphics/bridge/Converters.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/bridge/ValueLimits.h"
#include "graphics/objects/Material.h"
#include "graphics/objects/SceneObjects.h"
#include "graphics/objects/SceneValueGuard.h"

#include <Core/ApiError.h>
#include <Core/PropertyTable.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreTagPoint.h>

#include <cstdint>
#include <vector>

namespace TorvaneApi
{

namespace
{

using Prismane::FixedText;
using Prismane::FromOgre;
using Prismane::ToOgre;
typedef Ogre::BillboardChain::Element Element;
typedef Core::CPropertyTable T;

const char* const kChainClass = "TorvaneApi::CBillboardChain::";

/// The function a refusal of a chain operation names.
std::string ChainFunction(const char* operation) { return std::string(kChainClass) + operation; }

/// Chain numbers are shown ten characters wide, five decimals.
std::string ChainPadded(float value) { return FixedText(value, 5, 10); }

std::string ChainBool(bool value) { return Core::PropertyText::FromBool(value); }

/// A float row's number, finite and inside range, or refused naming the row.
float ChainReal(const std::string& text, const char* row,
                const Core::ValueGuard::SRange& range = Core::ValueGuard::AnyFinite())
{
    return Core::ValueGuard::FiniteText<float>(text, ChainFunction(row), range);
}

/// An engine element of the caller's values, every number finite; its
/// orientation stays the identity (it counts only for chains that do not
/// face the camera, which the API does not make).
Element MakeChainElement(const TorvaneMath::CVector3& position, float width, float texCoord, const CColourValue& colour,
                    const char* operation)
{
    // Everything is checked before the element is built, so a refused number leaves the chain as
    // it was. Width and texture coordinate need only be finite; negative values and values above 1
    // pass.
    const auto function = [operation] { return ChainFunction(operation); };
    const Ogre::Vector3 place = Prismane::FiniteVector(position, function);
    Core::ValueGuard::CheckFinite(width, function);
    Core::ValueGuard::CheckFinite(texCoord, function);
    for (float channel : {colour.r, colour.g, colour.b, colour.a})
        Core::ValueGuard::CheckFinite(channel, function);
    return Element(place, width, texCoord, ToOgre(colour), Ogre::Quaternion::IDENTITY);
}

/// The most of one count that, times the other, the chain's storage may hold.
long long ChainCountBound(size_t other)
{
    // Ogre allocates chains times elements records, so the limit on one count depends on the
    // other. Division rounds down, which keeps the product within the limit: were the limit 1000,
    // three chains would allow 333 elements each, 999 in all. A count of 0 is treated as 1 to
    // avoid dividing by zero.
    return Prismane::Limits::kMaxBillboardChainRecords / static_cast<long long>(other == 0 ? 1 : other);
}

}

CBillboardChain::CBillboardChain(Ogre::BillboardChain* chain, const FacadeRef& theFacade)
    : CWrapper(chain, theFacade, Core::BOT_BILLBOARDCHAIN)
{
}

// The element objects go with their map; none calls back into this object.
CBillboardChain::~CBillboardChain() = default;

const Core::CPropertyTable& CBillboardChain::ClassProperties()
{
    // Built on the first call and shared by all chains; the accessors get their chain as an
    // argument.
    static const Core::CPropertyTable table = BuildPropertyTable();
    return table;
}

Core::CPropertyTable CBillboardChain::BuildPropertyTable()
{
    typedef CBillboardChain C;
    // Turns a pair of Ogre member functions into the getter and setter of a True/False row. The
    // member pointers are captured by value, since the table outlives this function.
    const auto boolRow = [](bool (Ogre::BillboardChain::*get)() const, void (Ogre::BillboardChain::*set)(bool)) {
        return std::make_pair([get](C& c) { return ChainBool((c.GetOgreObject()->*get)()); },
                              [set](C& c, const std::string& text) {
                                  (c.GetOgreObject()->*set)(Core::PropertyText::ToBool(text));
                              });
    };
    const auto texCoords = boolRow(&Ogre::BillboardChain::getUseTextureCoords,
                                   &Ogre::BillboardChain::setUseTextureCoords);
    const auto vertexColours = boolRow(&Ogre::BillboardChain::getUseVertexColours,
                                       &Ogre::BillboardChain::setUseVertexColours);
    const auto dynamic = boolRow(&Ogre::BillboardChain::getDynamic, &Ogre::BillboardChain::setDynamic);
    // Both rows edit one range that Ogre sets as a whole: 0 stands for its start, 1 for its end.
    const auto rangeRow = [](int end) {
        return std::make_pair(
            [end](C& c) { return ChainPadded(c.GetOgreObject()->getOtherTextureCoordRange()[end]); },
            [end](C& c, const std::string& text) {
                const Ogre::Real* range = c.GetOgreObject()->getOtherTextureCoordRange();
                const float value = ChainReal(text, end == 0 ? "Texture_coords_range_U" : "Texture_coords_range_V");
                // The end not being edited is written back as it was. With a range of 0 to 1,
                // writing "0.5" to the second row stores 0 to 0.5.
                c.GetOgreObject()->setOtherTextureCoordRange(end == 0 ? value : range[0], end == 1 ? value : range[1]);
            });
    };
    const auto rangeU = rangeRow(0);
    const auto rangeV = rangeRow(1);

    return Core::CPropertyTableBuilder<C>("TorvaneApi::CBillboardChain", "APIGraphicsInterface")
        .Linked("Name", Core::CPT_STRING, T::READ_ONLY, "The name of the billboard chain",
                [](C& c) { return c.GetOgreObject()->getName(); }, nullptr)
        .Linked("Parent_node", Core::CPT_STRING, T::READ_ONLY, "The parent node of the billboard chain",
                [](C& c) {
                    // A tag point is no scene node: the chain then names none.
                    auto* node = dynamic_cast<Ogre::SceneNode*>(c.GetOgreObject()->getParentNode());
                    // A detached chain gives an empty name too, since the cast of a null parent is
                    // null.
                    return node != nullptr ? node->getName() : std::string();
                },
                nullptr)
        .Stored("Template", Core::CPT_BOOL, T::READ_ONLY, "Whether or not this billboard chain is a template")
        .Stored("Parent_template", Core::CPT_STRING, T::READ_ONLY,
                "The template used to generate this billboard chain instance")
        .Linked("Material", Core::CPT_MATERIAL, T::WRITABLE, "The material used by this billboard chain",
                [](C& c) { return c.GetOgreObject()->getMaterialName(); },
                [](C& c, const std::string& text) { c.GetOgreObject()->setMaterialName(text); })
        .Linked("Render_queue_group", Core::CPT_STRING, T::WRITABLE,
                "The render queue this billboard chain is drawn in; queues are drawn in their order",
                [](C& c) { return GetStringFromRenderQueueGroup(c.GetOgreObject()->getRenderQueueGroup()); },
                [](C& c, const std::string& text) {
                    // Ogre's queue numbers are one byte wide, so only the low eight bits are
                    // passed on.
                    c.GetOgreObject()->setRenderQueueGroup(
                        static_cast<Ogre::uint8>(GetRenderQueueGroupFromString(text) & 0xFF));
                })
        .Options({"Render_queue_background", "Render_queue_skies_early", "Render_queue_1", "Render_queue_2",
                  "Render_queue_world_geometry", "Render_queue_3", "Render_queue_4", "Render_queue_main",
                  "Render_queue_6", "Render_queue_7", "Render_queue_world_geometry_2", "Render_queue_8",
                  "Render_queue_9", "Render_queue_skies_late", "Render_queue_overlay", "Render_queue_max"})
        .Linked("Override_polygon_mode", Core::CPT_STRING, T::WRITABLE,
                "Tells whether or not to override polygon mode from the current camera or the material this "
                "billboard chain is using",
                [](C& c) { return ChainBool(c.GetPolygonModeOverrideable()); },
                [](C& c, const std::string& text) { c.SetPolygonModeOverrideable(Core::PropertyText::ToBool(text)); })
        .Options({"False", "True"})
        .Linked("Rendering_distance", Core::CPT_FLOAT, T::WRITABLE,
                "The distance at which the billboard chain is not visible anymore relative to the current camera",
                [](C& c) { return ChainPadded(c.GetOgreObject()->getRenderingDistance()); },
                [](C& c, const std::string& text) {
                    // Zero is accepted, and to Ogre it means no distance limit.
                    // SetRenderingDistance applies the same range; checking here makes a refusal
                    // name the row.
                    c.GetOgreObject()->setRenderingDistance(
                        ChainReal(text, "Rendering_distance", Core::ValueGuard::NotNegative()));
                })
        .Linked("Max_chain_elements", Core::CPT_INT, T::READ_ONLY,
                "The maximum number of chain elements per chain. Each chain is a geometry which can be attached to "
                "nodes or bones",
                [](C& c) { return Core::PropertyText::FromNumber(static_cast<int>(c.GetMaxChainElements())); },
                [](C& c, const std::string& text) {
                    // Goes through the method rather than straight to Ogre, because the method
                    // drops the element objects before the storage is rebuilt. The count is
                    // checked here first so that a refusal names the row.
                    c.SetMaxChainElements(Core::ValueGuard::CountText<unsigned int>(
                        text, ChainCountBound(c.GetOgreObject()->getNumberOfChains()), ChainFunction("Max_chain_elements"),
                        1));
                })
        .Linked("Number_of_chains", Core::CPT_INT, T::READ_ONLY, "The number of chains part of this billboard chain",
                [](C& c) { return Core::PropertyText::FromNumber(static_cast<int>(c.GetNumberOfChains())); },
                [](C& c, const std::string& text) {
                    // Each count is bounded by the present value of the other, so the order of two
                    // changes can matter. Were the limit 1000, going from 10 chains of 100
                    // elements to 20 of 50 would need the elements lowered first: at 100 elements
                    // no more than 10 chains are allowed.
                    c.SetNumberOfChains(Core::ValueGuard::CountText<unsigned int>(
                        text, ChainCountBound(c.GetOgreObject()->getMaxChainElements()), ChainFunction("Number_of_chains"),
                        1));
                })
        .Linked("Use_texture_coords", Core::CPT_STRING, T::WRITABLE, "", texCoords.first, texCoords.second)
        .Options({"False", "True"})
        .Linked("Texture_coords_range_U", Core::CPT_FLOAT, T::WRITABLE,
                "The range of the U coordinate used by this billboard chain", rangeU.first, rangeU.second)
        .Linked("Texture_coords_range_V", Core::CPT_FLOAT, T::WRITABLE,
                "The range of the V coordinate used by this billboard chain", rangeV.first, rangeV.second)
        .Linked("Use_vertex_colours", Core::CPT_STRING, T::WRITABLE,
                "Whether or not this object uses the vertex colours specified into the geometry", vertexColours.first,
                vertexColours.second)
        .Options({"False", "True"})
        .Linked("Dynamic", Core::CPT_STRING, T::WRITABLE,
                "Whether or not the internal buffers are suitable for dynamic changing", dynamic.first, dynamic.second)
        .Options({"False", "True"})
        .Linked("Visible", Core::CPT_STRING, T::WRITABLE, "Tells whether or not this object is visible",
                [](C& c) { return ChainBool(c.GetOgreObject()->getVisible()); },
                [](C& c, const std::string& text) { c.GetOgreObject()->setVisible(Core::PropertyText::ToBool(text)); })
        .Options({"False", "True"})
        .Linked("Attached", Core::CPT_STRING, T::READ_ONLY,
                "Tells whether or not this object is attached to a node in the scene",
                [](C& c) { return ChainBool(c.GetOgreObject()->isAttached()); }, nullptr)
        .Options({"False", "True"})
        .Linked("In_scene", Core::CPT_STRING, T::READ_ONLY, "Tells whether or not this object is in scene",
                [](C& c) { return ChainBool(c.GetOgreObject()->isInScene()); }, nullptr)
        .Options({"False", "True"})
        .Linked("Texture_coords_direction", Core::CPT_STRING, T::WRITABLE, "",
                [](C& c) { return GetStringFromTexCoordDirection(c.GetOgreObject()->getTextureCoordDirection()); },
                [](C& c, const std::string& text) {
                    // The text is first turned into the API's direction value, whose number is
                    // then taken as Ogre's; the two enumerations have to agree.
                    c.GetOgreObject()->setTextureCoordDirection(
                        static_cast<Ogre::BillboardChain::TexCoordDirection>(GetTexCoordDirectionFromString(text)));
                })
        .Options({"U", "V"})
        .Stored("Prefab_state", Core::CPT_STRING, T::HIDDEN | T::NOT_SERIALIZED, "", "False")
        .Stored("Component", Core::CPT_BOOL, T::READ_ONLY,
                "Tells whether or not this object has a component attached. If it does it can attach to logical "
                "behavior, actors and execute scripted code")
        .DefaultOption(0)
        .Build();
}

// Makes the copy through the facade, then carries over the stored values, both counts and the
// elements chain by chain. Without a facade there is nothing to create the copy with, and the
// result is null.
Core::CBase* CBillboardChain::Clone(const std::string& name, Core::CBase*)
{
    IGraphicsInterface* graphics = GetFacade();
    if (graphics == nullptr)
        return nullptr;
    auto* copy = static_cast<CBillboardChain*>(graphics->BillboardChainAdd(name));
    Prismane::CopyCloneValues(*this, *copy);
    // The maximum first: a smaller default would push elements out at the
    // tail, and the number of chains rebuilds the storage.
    copy->SetMaxChainElements(GetMaxChainElements());
    copy->SetNumberOfChains(GetNumberOfChains());
    // The copy has the same capacity by now, so no element added below pushes out another.
    for (unsigned int chain = 0; chain < GetNumberOfChains(); ++chain)
    {
        // Each copy lands at the head: copying from the tail keeps the order.
        for (unsigned int element = GetChainElementNum(chain); element-- > 0;)
        {
            // With A, B, C from head to tail, the loop adds C, then B, then A, and the copy again
            // reads A, B, C. Asking for the source element also creates its API object in this
            // chain if it had none.
            auto* source = static_cast<CBillboardChainElement*>(GetChainElement(chain, element));
            // The reference points into this chain's storage. It stays good during the add, which
            // writes to the copy's storage.
            const Element& record = source->Record();
            IBillboardChainElement* made = copy->AddChainElement(chain, FromOgre(record.position), record.width,
                                                                 record.texCoord, FromOgre(record.colour));
            Prismane::CopyCloneValues(*source, *made);
            // Both sets of flags come from this chain, not from the source element.
            made->SetOwnerFlags(GetOwnerFlags());
            made->SetAccessLevelFlags(GetAccessLevelFlags());
        }
    }
    return copy;
}

void CBillboardChain::SetRenderingDistance(float distance)
{
    Core::ValueGuard::CheckFinite(distance, ChainFunction("SetRenderingDistance"), Core::ValueGuard::NotNegative());
    GetOgreObject()->setRenderingDistance(distance);
}

// Changing the capacity empties all chains, since Ogre lays out its records anew. Element pointers
// handed out earlier are invalid afterwards, and the caller has to add the elements again.
void CBillboardChain::SetMaxChainElements(unsigned int maxElements)
{
    Core::ValueGuard::CheckCount(maxElements, ChainCountBound(GetOgreObject()->getNumberOfChains()),
                                 ChainFunction("SetMaxChainElements"), 1);
    // After the check, so a refused count costs no element objects, and before the resize, so none
    // is left pointing at a record that has moved.
    DropAllElements();
    GetOgreObject()->setMaxChainElements(maxElements);
}

unsigned int CBillboardChain::GetMaxChainElements()
{
    return static_cast<unsigned int>(GetOgreObject()->getMaxChainElements());
}

// Empties all chains, just as SetMaxChainElements does, and follows the same order: check, drop
// the element objects, resize.
void CBillboardChain::SetNumberOfChains(unsigned int chains)
{
    Core::ValueGuard::CheckCount(chains, ChainCountBound(GetOgreObject()->getMaxChainElements()),
                                 ChainFunction("SetNumberOfChains"), 1);
    DropAllElements();
    GetOgreObject()->setNumberOfChains(chains);
}

unsigned int CBillboardChain::GetNumberOfChains()
{
    return static_cast<unsigned int>(GetOgreObject()->getNumberOfChains());
}

// The two flags are not exclusive. With both set, V is written last and wins; with neither, the
// direction stays as it is.
void CBillboardChain::SetTextureCoordDirection(bool useU, bool useV)
{
    if (useU)
        GetOgreObject()->setTextureCoordDirection(Ogre::BillboardChain::TCD_U);
    if (useV)
        GetOgreObject()->setTextureCoordDirection(Ogre::BillboardChain::TCD_V);
}

void CBillboardChain::SetOtherTextureCoordRange(float start, float end)
{
    // Both ends are checked before either is stored, so a refusal leaves the whole range
    // unchanged.
    const std::string function = ChainFunction("SetOtherTextureCoordRange");
    Core::ValueGuard::CheckFinite(start, function);
    Core::ValueGuard::CheckFinite(end, function);
    GetOgreObject()->setOtherTextureCoordRange(start, end);
}

unsigned int CBillboardChain::GetChainElementNum(unsigned int chain)
{
    CheckChain(chain, "GetChainElementNum");
    return static_cast<unsigned int>(GetOgreObject()->getNumChainElements(chain));
}

// The new element becomes index 0 and those already in the chain move up by one. In a full chain
// the tail element is lost: with room for three, adding D to A, B, C leaves D, A, B.
IBillboardChainElement* CBillboardChain::AddChainElement(unsigned int chain, TorvaneMath::CVector3 position,
                                                         float width, float texCoord, const CColourValue& colour)
{
    // Comes first, so a wrong chain number is reported before a wrong value, and nothing has been
    // added in either case.
    CheckChain(chain, "AddChainElement");
    GetOgreObject()->addChainElement(chain, MakeChainElement(position, width, texCoord, colour, "AddChainElement"));
    // A full chain gives its tail's record to the new head: whatever
    // pointed at it held another element.
    DropRecord(chain, &GetOgreObject()->getChainElement(chain, 0));
    // The entry was just dropped, so this creates a fresh object for the new head. Without the
    // drop, D in a full chain would be answered by the object made for C, along with C's stored
    // values.
    return GetChainElement(chain, 0);
}

void CBillboardChain::UpdateChainElement(unsigned int chain, unsigned int element, TorvaneMath::CVector3 position,
                                         float width, float texCoord, const CColourValue& colour)
{
    // Called for its checks alone; the record it returns is not needed.
    Record(chain, element, "UpdateChainElement");
    // The record is overwritten in place, so an API object already made for it stays valid and
    // shows the new values.
    GetOgreObject()->updateChainElement(chain, element,
                                        MakeChainElement(position, width, texCoord, colour, "UpdateChainElement"));
}

void CBillboardChain::UpdateChainElement(unsigned int chain, unsigned int element, IBillboardChainElement* from)
{
    // The cast gives null both for a null argument and for an element object of another class, so
    // one test refuses both.
    auto* source = dynamic_cast<CBillboardChainElement*>(from);
    if (source == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "No chain element given", ChainFunction("UpdateChainElement"),
                            Core::kGraphicsApiSource, __LINE__);
    Record(chain, element, "UpdateChainElement");
    // A copy: the source may be the very record being written.
    Element values = source->Record();
    // Keeps the same rule as MakeChainElement: elements written through the API carry the identity
    // orientation.
    values.orientation = Ogre::Quaternion::IDENTITY;
    GetOgreObject()->updateChainElement(chain, element, values);
}

// Returns the same object for an element on each call until its entry is dropped. The map owns it
// and the caller borrows it.
IBillboardChainElement* CBillboardChain::GetChainElement(unsigned int chain, unsigned int element)
{
    return Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, ChainFunction("GetChainElement"), [&] {
        const Element* record = &Record(chain, element, "GetChainElement");
        // The lookup inserts an empty slot when the key is new, and the test below fills it.
        // Should creating the object fail, the empty slot does no harm: the next call tries again.
        std::unique_ptr<CBillboardChainElement>& held = elements[ElementKey(chain, record)];
        if (held == nullptr)
            held = std::make_unique<CBillboardChainElement>(record, this, static_cast<short>(chain),
                                                            static_cast<int>(element));
        return held.get();
    });
}

// Takes the element off the tail, the oldest one, and does nothing on an empty chain.
void CBillboardChain::RemoveChainElement(unsigned int chain)
{
    CheckChain(chain, "RemoveChainElement");
    const size_t count = GetOgreObject()->getNumChainElements(chain);
    if (count == 0)
        return;
    // Has to come before the removal: afterwards the index count - 1 is out of range and the
    // record can no longer be looked up. With three elements, index 2 is dropped.
    DropRecord(chain, &GetOgreObject()->getChainElement(chain, count - 1));
    GetOgreObject()->removeChainElement(chain);
}

// This getter and the three after it read the Ogre record directly and create no element object.
// Each passes its own name, so a refusal tells which one was called.
TorvaneMath::CVector3 CBillboardChain::GetChainElementPosition(unsigned int chain, unsigned int element)
{
    return FromOgre(Record(chain, element, "GetChainElementPosition").position);
}

float CBillboardChain::GetChainElementWidth(unsigned int chain, unsigned int element)
{
    return Record(chain, element, "GetChainElementWidth").width;
}

float CBillboardChain::GetChainElementTexCoord(unsigned int chain, unsigned int element)
{
    return Record(chain, element, "GetChainElementTexCoord").texCoord;
}

CColourValue CBillboardChain::GetChainElementColour(unsigned int chain, unsigned int element)
{
    return FromOgre(Record(chain, element, "GetChainElementColour").colour);
}

IMaterial* CBillboardChain::GetMaterial()
{
    // An Ogre exception raised during the lookup leaves here as an API error with the
    // item-not-found code.
    return Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, ChainFunction("GetMaterial"), [&]() -> IMaterial* {
        return CMaterial::Of(GetOgreObject()->getMaterial(), GetFacadeRef());
    });
}

INode* CBillboardChain::GetParentNode()
{
    // For a chain on a tag point, Ogre answers with the scene node of the entity that carries it.
    // The Parent_node row is empty in that case.
    return Prismane::LinkedNode(GetOgreObject()->getParentSceneNode(), GetFacadeRef());
}

ITagPoint* CBillboardChain::GetParentTagPoint()
{
    if (!GetOgreObject()->isParentTagPoint())
        return nullptr;
    // The static cast is valid only because the test above has shown the parent to be a tag point.
    return Prismane::LinkedObject<CTagPoint>(static_cast<Ogre::TagPoint*>(GetOgreObject()->getParentNode()),
                                             GetFacadeRef());
}

void CBillboardChain::SetPolygonModeOverrideable(bool overrideable)
{
    // The setting belongs to the Renderable base of the Ogre chain, which the cast selects.
    static_cast<Ogre::Renderable*>(GetOgreObject())->setPolygonModeOverrideable(overrideable);
}

bool CBillboardChain::GetPolygonModeOverrideable()
{
    return static_cast<Ogre::Renderable*>(GetOgreObject())->getPolygonModeOverrideable();
}

void CBillboardChain::SetRenderQueueGroup(unsigned short group)
{
    // Larger numbers are not refused but lose their high bits: 300 becomes 44.
    GetOgreObject()->setRenderQueueGroup(static_cast<Ogre::uint8>(group & 0xFF));
}

// This is the position of the parent node in the world; the chain's elements play no part in it. A
// detached chain gives the origin.
TorvaneMath::CVector3 CBillboardChain::GetAbsolutePosition()
{
    const Ogre::Node* node = GetOgreObject()->getParentNode();
    return node != nullptr ? FromOgre(node->_getDerivedPosition()) : TorvaneMath::CVector3(0, 0, 0);
}

TorvaneMath::CQuaternion CBillboardChain::GetAbsoluteOrientation()
{
    const Ogre::Node* node = GetOgreObject()->getParentNode();
    // The identity stands for "not turned" when there is no parent.
    return FromOgre(node != nullptr ? node->_getDerivedOrientation() : Ogre::Quaternion::IDENTITY);
}

// Searches by the object's address, because the caller passes no key, so the cost grows with the
// number of objects held. An element that is not in the map is ignored. The Ogre record stays in
// its chain, and GetChainElement makes a new object for it when asked.
void CBillboardChain::DropElement(const CBillboardChainElement* element)
{
    for (auto held = elements.begin(); held != elements.end(); ++held)
        if (held->second.get() == element)
        {
            // Destroys the element object, so the pointer passed in is dead from here on. The
            // iterator is invalid as well, which is why the loop must end at once.
            elements.erase(held);
            return;
        }
}

// Chain numbers start at 0: with two chains, 0 and 1 pass and 2 is refused as not found.
void CBillboardChain::CheckChain(unsigned int chain, const char* operation) const
{
    if (chain >= GetOgreObject()->getNumberOfChains())
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "No chain " + std::to_string(chain), ChainFunction(operation),
                            Core::kGraphicsApiSource, __LINE__);
}

// Checks the chain first, since the element count is asked of that chain. The reference points
// into Ogre's storage: resizing invalidates it, and adding to a full chain can put another
// element's values behind it.
const Element& CBillboardChain::Record(unsigned int chain, unsigned int element, const char* operation) const
{
    CheckChain(chain, operation);
    if (element >= GetOgreObject()->getNumChainElements(chain))
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND,
                            "No element " + std::to_string(element) + " in chain " + std::to_string(chain),
                            ChainFunction(operation), Core::kGraphicsApiSource, __LINE__);
    return GetOgreObject()->getChainElement(chain, element);
}

void CBillboardChain::DropRecord(unsigned int chain, const Element* record)
{
    // The record serves only as part of the key and is not read. Erasing a key that is not there
    // does nothing, so records without an API object need no test.
    elements.erase(ElementKey(chain, record));
}

// Destroys all element objects at once. Callers run it before Ogre rebuilds the storage their
// records lie in.
void CBillboardChain::DropAllElements() { elements.clear(); }

}
