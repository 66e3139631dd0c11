/*
 * Gives an Ogre particle system its API object: typed calls, a table of text rows, and API objects
 * for its emitters, affectors and particles. Values are checked before they reach Ogre, by the Ps
 * helpers for both calls and rows. Child API objects are made on first request and kept in
 * `children` under the address of their Ogre object, so asking again gives the same one. Whatever
 * destroys Ogre children must therefore first drop their API objects. On a system without the
 * billboard renderer, the typed billboard calls throw, while the renderer rows read as blank and
 * ignore writes.
 */
#include "graphics/objects/ParticleSystem.h"

#include "graphics/bridge/Converters.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/bridge/ValueLimits.h"
#include "graphics/objects/Particle.h"
#include "graphics/objects/ParticleAffector.h"
#include "graphics/objects/ParticleEmitter.h"
#include "graphics/objects/SceneObjects.h"

#include <Core/ApiError.h>
#include <Core/PropertyTable.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreBillboardParticleRenderer.h>
#include <OGRE/OgreSceneNode.h>

#include <cmath>
#include <memory>

namespace TorvaneApi
{

namespace
{

using Prismane::FixedText;
using Prismane::FromOgre;
using Prismane::ToOgre;
using Prismane::kVectorAxes;

typedef Core::CPropertyTable PsT;
typedef CParticleSystem PsS;
namespace PsVG = Core::ValueGuard;
namespace PsText = Core::PropertyText;

/// Every new API object gives its system this quota.
constexpr unsigned int PskStartQuota = 100;

// Gives the full name an error carries: "Clear" becomes "TorvaneApi::CParticleSystem::Clear".
std::string PsFunction(const char* operation) { return std::string("TorvaneApi::CParticleSystem::") + operation; }

// Its result is what callers hand on to Ogre, so the check can sit inside the argument. Without a
// range any finite number passes, negatives included; callers that need a narrower range must say
// so.
float PsReal(float value, const char* operation, const PsVG::SRange& range = PsVG::AnyFinite())
{
    // The name is made only for a refusal: rows are written in bulk at loads.
    return PsVG::CheckFinite(value, [operation] { return PsFunction(operation); }, range);
}

// The same check for a number that arrives as text. The refusal names the row instead of a method,
// which tells a bad saved value from a bad call.
float PsRealText(const std::string& text, const char* row, const PsVG::SRange& range = PsVG::AnyFinite())
{
    return PsVG::FiniteText<float>(text, [row] { return PsFunction(row); }, range);
}

std::string PsPadded(float value) { return FixedText(value, 5, 10); }

std::string PsCount(std::size_t value) { return PsText::FromNumber(static_cast<int>(value)); }

/// The renderer rows answer nothing on a system drawn by another renderer.
template <class R>
auto PsRendererRead(R read)
{
    // The renderer is looked up at each read, so the row follows the system if its renderer is
    // replaced. `read` is captured by value because the lambda outlives this function in the
    // table. The explicit std::string gives both branches one type even when a reader returns a
    // plain character pointer.
    return [read](PsS& s) {
        Ogre::BillboardParticleRenderer* renderer = s.BillboardRenderer();
        return renderer != nullptr ? std::string(read(*renderer)) : std::string();
    };
}

/// ... and take no value there.
template <class W>
auto PsRendererWrite(W write)
{
    // Without a billboard renderer the text is not even parsed, so a malformed number raises no
    // refusal there.
    return [write](PsS& s, const std::string& text) {
        if (Ogre::BillboardParticleRenderer* renderer = s.BillboardRenderer())
            write(*renderer, text);
    };
}

/// One component of the renderer's common direction or common up vector.
struct PsCRendererVectorRow
{
    // Member pointers let a single pair of lambdas serve both vectors; the getter and setter
    // stored together must belong to the same vector.
    const Ogre::Vector3& (Ogre::BillboardParticleRenderer::*get)() const;
    void (Ogre::BillboardParticleRenderer::*set)(const Ogre::Vector3&);
    int axis;
    // The name used in refusals. It is the collection's name, so a bad X, Y or Z of "Common_up" is
    // reported under "Common_up" alike.
    const char* row;
};

// Adds one collection with a row for each of the three axes. `what` appears just in the
// descriptions, while `collection` names both the group and its refusals.
void PsRendererVectorRows(Core::CPropertyTableBuilder<PsS>& builder, const char* collection,
                        const Ogre::Vector3& (Ogre::BillboardParticleRenderer::*get)() const,
                        void (Ogre::BillboardParticleRenderer::*set)(const Ogre::Vector3&), const char* what)
{
    static const char* const lower[] = {"x", "y", "z"};
    builder.Collection(collection);
    for (int axis = 0; axis < 3; ++axis)
    {
        // Both lambdas below copy this struct, since it ends with the loop pass while they stay in
        // the table.
        const PsCRendererVectorRow r{get, set, axis, collection};
        builder.Linked(kVectorAxes[axis], Core::CPT_FLOAT, PsT::WRITABLE,
                       std::string("The ") + lower[axis] + " component of the " + what +
                           " used to orient this particle system's particles. In order for this to take effect the "
                           "billboard type parameter should use one of the common direction type",
                       PsRendererRead([r](Ogre::BillboardParticleRenderer& b) { return PsPadded((b.*r.get)()[r.axis]); }),
                       PsRendererWrite([r](Ogre::BillboardParticleRenderer& b, const std::string& text) {
                           // Ogre takes the vector as a whole, so the current one is read, one
                           // component replaced and the result written back. With (0, 1, 0),
                           // writing "2" to the first axis gives (2, 1, 0). A refused text leaves
                           // before the setter runs, and the old vector stays.
                           Ogre::Vector3 vector = (b.*r.get)();
                           vector[r.axis] = PsRealText(text, r.row);
                           (b.*r.set)(vector);
                       }));
    }
    builder.EndCollection();
}

/// The billboard type the API passes on (1-4 as they are, anything else point).
BILLBOARD_TYPES PsApiBillboardType(int type)
{
    // The range test relies on the types between the two limits being numbered without gaps. A 3
    // is kept and a 7 becomes point, with no error. The setter and the getter both use it, so a
    // caller does not receive a type outside the API's set.
    return type >= GBT_ORIENTED_COMMON && type <= GBT_PERPENDICULAR_SELF ? static_cast<BILLBOARD_TYPES>(type) : GBT_POINT;
}

/// The origin the API passes on (0-8, anything else the centre).
BILLBOARD_ORIGIN PsApiBillboardOrigin(int origin)
{
    // Works like the billboard type filter, but falls back to the centre: 8 is kept, 9 and -1
    // become GBO_CENTER.
    return origin >= GBO_TOP_LEFT && origin <= GBO_BOTTOM_RIGHT ? static_cast<BILLBOARD_ORIGIN>(origin) : GBO_CENTER;
}

}

// The table is built at the first call and shared by all particle systems, so its rows must take
// the system as an argument and cannot hold anything belonging to one object. The reference stays
// valid while the program runs.
const Core::CPropertyTable& CParticleSystem::ClassProperties()
{
    static const Core::CPropertyTable table = BuildPropertyTable();
    return table;
}

// Rows are added in the order of these calls, and Options follows directly on the row whose
// choices it lists. A row inserted in between would come between a row and its choices.
Core::CPropertyTable CParticleSystem::BuildPropertyTable()
{
    typedef Ogre::BillboardParticleRenderer B;
    Core::CPropertyTableBuilder<PsS> builder("TorvaneApi::CParticleSystem", "APIGraphicsInterface");
    // Wraps a typed getter and setter in the text form the table wants. Plain function pointers
    // are taken, so the lambdas passed in must capture nothing. The helper itself holds the
    // builder by reference and is of use only inside this function.
    const auto boolRow = [&builder](const char* name, unsigned int flags, const char* description, bool (*get)(PsS&),
                                    void (*set)(PsS&, bool)) {
        // A read-only row must hand the builder a null writer. Wrapping the null pointer in a
        // lambda would look like a real writer and crash when called.
        if (set == nullptr)
            builder.Linked(name, Core::CPT_BOOL, flags, description, [get](PsS& s) { return PsText::FromBool(get(s)); },
                           nullptr);
        else
            builder.Linked(name, Core::CPT_BOOL, flags, description, [get](PsS& s) { return PsText::FromBool(get(s)); },
                           [set](PsS& s, const std::string& text) { set(s, PsText::ToBool(text)); });
    };
    builder
        .Linked("Name", Core::CPT_STRING, PsT::READ_ONLY, "The name of the particle system",
                [](PsS& s) { return s.GetOgreObject()->getName(); }, nullptr)
        .Linked("Parent_node", Core::CPT_STRING, PsT::READ_ONLY,
                "The parent node of the particle system. This is blank if the system is not in the scene yet",
                [](PsS& s) {
                    // A tag point is no scene node: it names nothing here.
                    Ogre::ParticleSystem& system = *s.GetOgreObject();
                    Ogre::Node* node = system.getParentNode();
                    // Blank both for a system without a parent and for one attached to a tag
                    // point.
                    return node != nullptr && !system.isParentTagPoint() ? node->getName() : std::string();
                },
                nullptr);
    boolRow("Serializable", PsT::WRITABLE,
            "If this is true then this particle system will be saved once you save the project. Any other particle "
            "system loaded from script files from disk will be overriden when the project/scene is loaded",
            [](PsS& s) { return s.IsSerializable(); }, [](PsS& s, bool on) { s.SetSerializable(on); });
    builder
        .Linked("Material_name", Core::CPT_MATERIAL, PsT::WRITABLE,
                "The material used by this particle system. Each particle emitted by emitters of this particle system "
                "will use this material",
                [](PsS& s) { return s.GetOgreObject()->getMaterialName(); },
                [](PsS& s, const std::string& text) { s.GetOgreObject()->setMaterialName(text); })
        .Linked("Render_queue_group", Core::CPT_STRING, PsT::WRITABLE,
                "The render queue group used by this particle system. Use with caution. Is defining the priority of "
                "this particle system rendering operation into the system",
                [](PsS& s) { return GetStringFromRenderQueueGroup(s.GetOgreObject()->getRenderQueueGroup()); },
                [](PsS& s, const std::string& text) {
                    // The row holds the group's name, while Ogre stores an 8-bit number, so the
                    // text is translated and then narrowed. The reader above goes the other way.
                    s.GetOgreObject()->setRenderQueueGroup(static_cast<Ogre::uint8>(GetRenderQueueGroupFromString(text)));
                })
        .Options({"Render_queue_background", "Render_queue_skies_early", "Render_queue_1", "Render_queue_2",
                  "Render_queue_world_geometry", "Render_queue_3", "Render_queue_4", "Render_queue_main",
                  "Render_queue_6", "Render_queue_7", "Render_queue_world_geometry_2", "Render_queue_8",
                  "Render_queue_9", "Render_queue_skies_late", "Render_queue_overlay", "Render_queue_max"})
        .Collection("Renderer")
        .Linked("Renderer_type", Core::CPT_STRING, PsT::WRITABLE, "The render type used by this particle system.",
                [](PsS& s) { return s.GetRendererType(); }, nullptr)
        .Linked("Billboard_type", Core::CPT_STRING, PsT::WRITABLE,
                "The type of the billboard used by the billboard renderer. This is defining the direction of all the "
                "particles in this system regarding to the current camera",
                PsRendererRead([](B& b) { return GetStringFromBillboardType(b.getBillboardType()); }),
                PsRendererWrite([](B& b, const std::string& text) {
                    // The cast keeps the number, so the API's billboard types and Ogre's must be
                    // numbered alike.
                    b.setBillboardType(static_cast<Ogre::BillboardType>(GetBillboardTypeFromString(text)));
                }))
        .Options({"Point", "Oriented common", "Oriented self", "Perpendicular common", "Perpendicular self"})
        .Linked("Billboard_origin", Core::CPT_STRING, PsT::WRITABLE, "The origin of each particle regarding its local space",
                PsRendererRead([](B& b) { return GetStringFromBillboardOrigin(b.getBillboardOrigin()); }),
                PsRendererWrite([](B& b, const std::string& text) {
                    b.setBillboardOrigin(static_cast<Ogre::BillboardOrigin>(GetBillboardOriginFromString(text)));
                }))
        .Options({"Top left", "Top center", "Top right", "Center left", "Center", "Center right", "Bottom left",
                  "Bottom center", "Bottom right"})
        .Linked("Billboard_rotation", Core::CPT_STRING, PsT::WRITABLE,
                "The rotation method used for particles. Each look better with specific materials",
                PsRendererRead([](B& b) { return GetStringFromBillboardRotationType(b.getBillboardRotationType()); }),
                PsRendererWrite([](B& b, const std::string& text) {
                    // Exactly "Vertex" selects vertex rotation. Any other text, including "vertex"
                    // in lower case, selects texture coordinates without an error.
                    b.setBillboardRotationType(text == "Vertex" ? Ogre::BBR_VERTEX : Ogre::BBR_TEXCOORD);
                }))
        .Options({"Texture", "Vertex"})
        .EndCollection();
    // These come after the "Renderer" collection has been closed, so the two vectors become groups
    // beside it and not inside it. Their rows still go through the billboard renderer.
    PsRendererVectorRows(builder, "Common_direction", &B::getCommonDirection, &B::setCommonDirection, "common direction");
    PsRendererVectorRows(builder, "Common_up", &B::getCommonUpVector, &B::setCommonUpVector, "common up");
    // "Point_rendering" shows the accurate-facing flag a second time: the
    // scenes saved under this key stored that flag.
    for (const char* name : {"Accurate_facing", "Point_rendering"})
        builder.Linked(name, Core::CPT_BOOL, PsT::WRITABLE,
                       name[0] == 'A' ? "Tells if the system will do more calculations to orient the particles "
                                        "correctly. By default the orientation is aproximated"
                                      : "Tells whether or not this particle system will use point rendering method",
                       PsRendererRead([](B& b) { return PsText::FromBool(b.getUseAccurateFacing()); }),
                       PsRendererWrite([](B& b, const std::string& text) { b.setUseAccurateFacing(PsText::ToBool(text)); }));
    // Most of these rows mirror a setting, but "Fast_forward_time" is an action: writing it
    // advances the system at once in steps of 0.1, and reading it answers "0" because no time is
    // stored. Writing the same text twice advances twice.
    builder
        .Linked("Rendering_distance", Core::CPT_FLOAT, PsT::WRITABLE,
                "This is the distance at which the particle system is not shown anymore. Use it to hide particle "
                "systems which are far enough to not be clearely visible. By default it uses a 0 disance meaning it "
                "will be shown no matter the distance",
                [](PsS& s) { return PsPadded(s.GetOgreObject()->getRenderingDistance()); },
                [](PsS& s, const std::string& text) {
                    // Negative distances are refused. Zero is accepted, being the value the
                    // description gives for showing the system at any distance.
                    s.GetOgreObject()->setRenderingDistance(PsRealText(text, "Rendering_distance", PsVG::NotNegative()));
                })
        .Linked("Emitters_number", Core::CPT_INT, PsT::READ_ONLY, "This tells how many emitters this particle system has",
                [](PsS& s) { return PsCount(s.GetNumEmiters()); }, nullptr)
        .Linked("Affectors_number", Core::CPT_INT, PsT::READ_ONLY,
                "This tells how many affectors this particle system has",
                [](PsS& s) { return PsCount(s.GetNumAffectors()); }, nullptr)
        .Linked("Particle_quota", Core::CPT_INT, PsT::WRITABLE,
                "This tells how many particles this particle system can have. Even if the emitters request call for a "
                "higher number this is the maximum the system will emmit",
                [](PsS& s) { return PsCount(s.GetParticleQuota()); },
                [](PsS& s, const std::string& text) {
                    // The limit is tested here on the text and again in SetParticleQuota. The
                    // first test makes the refusal name the row.
                    s.SetParticleQuota(PsVG::CountText<unsigned int>(text, Prismane::Limits::kMaxParticleQuota,
                                                                   PsFunction("Particle_quota")));
                })
        .Linked("Fast_forward_time", Core::CPT_FLOAT, PsT::WRITABLE,
                "This is the time in milliseconds which will be used to advance the particle system when it is "
                "created. Useful when we want to show a particle system quickly in its full form",
                [](PsS&) { return std::string("0"); },
                [](PsS& s, const std::string& text) { s.FastForward(PsRealText(text, "Fast_forward_time"), 0.1f); })
        .Linked("Default_particle_width", Core::CPT_FLOAT, PsT::WRITABLE,
                "The default particle width. This is the initial width and can be changed using special affectors",
                [](PsS& s) { return PsPadded(s.GetOgreObject()->getDefaultWidth()); },
                [](PsS& s, const std::string& text) {
                    // Ogre sets both dimensions in one call, so the current height is passed back
                    // unchanged. For a 100 by 50 default, writing "20" here gives 20 by 50.
                    Ogre::ParticleSystem& system = *s.GetOgreObject();
                    system.setDefaultDimensions(PsRealText(text, "Default_particle_width", PsVG::NotNegative()),
                                                system.getDefaultHeight());
                })
        .Linked("Default_particle_height", Core::CPT_FLOAT, PsT::WRITABLE,
                "The default particle height. This is the initial width and can be changed using special affectors",
                [](PsS& s) { return PsPadded(s.GetOgreObject()->getDefaultHeight()); },
                [](PsS& s, const std::string& text) {
                    // The mirror of the width row: the current width is passed back, and a refused
                    // height leaves both as they were.
                    Ogre::ParticleSystem& system = *s.GetOgreObject();
                    system.setDefaultDimensions(system.getDefaultWidth(),
                                                PsRealText(text, "Default_particle_height", PsVG::NotNegative()));
                });
    boolRow("Cull_individually", PsT::WRITABLE,
            "This tells whether or not the particles will be culled individually with the scene. By default the whole "
            "particle system is culled altogheter",
            [](PsS& s) { return s.GetCullIndividually(); }, [](PsS& s, bool on) { s.SetCullIndividually(on); });
    // "Iteration_interval" tests the text just for being finite and leaves the sign to
    // SetIterationInterval. A text of "-1" is therefore refused under the name of that method,
    // while "nan" is refused under the name of the row.
    builder
        .Linked("Particle_number", Core::CPT_INT, PsT::READ_ONLY | PsT::HIDDEN, "", [](PsS&) { return std::string("0"); },
                nullptr)
        .Linked("Iteration_interval", Core::CPT_FLOAT, PsT::WRITABLE,
                "This tells the iteration interval to be used by this particle system to update its apparence. By "
                "default this is 0 and frame ellapsed time is used",
                [](PsS& s) { return PsPadded(s.GetIterationInterval()); },
                [](PsS& s, const std::string& text) { s.SetIterationInterval(PsRealText(text, "Iteration_interval")); })
        .Linked("Nonvisible_timeout", Core::CPT_FLOAT, PsT::WRITABLE,
                "This is the timeout to be used when this particle system is not visible. Generally, particle systems "
                "are updated even if they are not in view or visible. This will tell after how much time it will stop "
                "updating when not visible",
                [](PsS& s) { return PsPadded(s.GetNonVisibleUpdateTimeout()); },
                [](PsS& s, const std::string& text) {
                    // Split the same way: finite here, not negative in the setter.
                    s.SetNonVisibleUpdateTimeout(PsRealText(text, "Nonvisible_timeout"));
                });
    boolRow("Sorting", PsT::WRITABLE,
            "This will tell whether or not the particles of this system are sorted regarding the distance to the "
            "camera. Some effects may look better sorted at a small calculus expense",
            [](PsS& s) { return s.GetSortingEnabled(); }, [](PsS& s, bool on) { s.SetSortingEnabled(on); });
    boolRow("Bounds_autoupdated", PsT::WRITABLE,
            "This tells whether or not the particle system is autoupdating its bounds when emitting particles",
            [](PsS&) { return true; }, [](PsS& s, bool on) { s.SetBoundsAutoUpdated(on, 0.0f); });
    builder.DefaultOption(0);
    boolRow("Keep_particles_in_local_space", PsT::WRITABLE,
            "This tells whether or not the particles are considerated being in local space. When not in local space "
            "the emitted particles dont care if the emitter is moved while they are alive. When in local space they "
            "follow the emitter keeping the position to it constant",
            [](PsS& s) { return s.GetKeepParticlesInLocalSpace(); },
            [](PsS& s, bool on) { s.SetKeepParticlesInLocalSpace(on); });
    boolRow("Attached", PsT::READ_ONLY, "This tells whether or not the particle system is attached to a node",
            [](PsS& s) { return s.IsAttached(); }, nullptr);
    boolRow("In_scene", PsT::READ_ONLY, "This tells wether or not this particle system is part of the scene",
            [](PsS& s) { return s.IsInScene(); }, nullptr);
    boolRow("Visible", PsT::WRITABLE,
            "This tells if the particle system is visible. We can use this to hide/show the particle system whenever "
            "we want",
            [](PsS& s) { return s.IsVisible(); }, [](PsS& s, bool on) { s.SetVisible(on); });
    // The stored rows at the end have no reader or writer function; the property object keeps
    // their text itself. Clone depends on "Parent_template" among them, so renaming that row means
    // changing Clone too.
    builder
        .Linked("Max_emitted_emitters", Core::CPT_INT, PsT::WRITABLE,
                "The maximum number of emitters emitted by this particle system",
                [](PsS& s) { return PsCount(s.GetEmittedEmitterQuota()); },
                [](PsS& s, const std::string& text) {
                    // Emitted emitters share the upper limit of the particle quota; they have no
                    // limit constant of their own.
                    s.SetEmittedEmitterQuota(PsVG::CountText<unsigned int>(text, Prismane::Limits::kMaxParticleQuota,
                                                                         PsFunction("Max_emitted_emitters")));
                })
        .Stored("Parent_template", Core::CPT_STRING, PsT::READ_ONLY,
                "The parent template from which this particle system was spawned")
        .Stored("Prefab_state", Core::CPT_STRING, PsT::HIDDEN | PsT::NOT_SERIALIZED, "", "False")
        .Stored("Component", Core::CPT_BOOL, PsT::READ_ONLY,
                "Tells whether or not this object has a component attached. If it does then it can be attached to "
                "logical behaviors, actors and run scripted code",
                "False")
        .DefaultOption(0);
    return builder.Build();
}

CParticleSystem::CParticleSystem(Ogre::ParticleSystem* system, const FacadeRef& theFacade)
    : CMovableWrapper(system, theFacade, Core::BOT_PARTICLESYSTEM)
{
    // This runs whenever an API object is made, so code that wants another quota has to set it
    // after construction.
    system->setParticleQuota(PskStartQuota);
}

// Answers null in two cases: the system has no renderer yet, or it has one of another kind,
// because the cast passes null through. Callers must test the result or use Billboards, which
// throws instead.
Ogre::BillboardParticleRenderer* CParticleSystem::BillboardRenderer() const
{
    return dynamic_cast<Ogre::BillboardParticleRenderer*>(GetOgreObject()->getRenderer());
}

// The throwing form, for typed calls that have no way to answer "not applicable". `operation` is
// the public method's name, so the error points at the call that was made.
Ogre::BillboardParticleRenderer& CParticleSystem::Billboards(const char* operation) const
{
    Ogre::BillboardParticleRenderer* renderer = BillboardRenderer();
    if (renderer == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "The particle system is not drawn by the billboard renderer",
                            PsFunction(operation), Core::kGraphicsApiSource, __LINE__);
    return *renderer;
}

// Valid indexes run from 0 to count - 1: with 3 emitters, index 3 is refused, and with none every
// index is. The caller picks the error code, so methods can report the same mistake under
// different codes. Call this before the index is used on any Ogre list.
void CParticleSystem::CheckIndex(std::size_t index, std::size_t count, Core::CCoreException::ERROR_CODE code,
                                 const char* operation) const
{
    // Ogre asserts on an index past its lists (and reads past them without
    // assertions).
    if (index >= count)
        Core::ThrowApiError(code,
                            "Index " + std::to_string(index) + " out of range: the particle system '" +
                                GetOgreObject()->getName() + "' holds " + std::to_string(count),
                            PsFunction(operation), Core::kGraphicsApiSource, __LINE__);
}

// Finds or makes the API object of an emitter. `kind` matters just when one is made: it decides
// which later sweep drops the object, and an object already kept stays under its first kind.
IParticleEmitter* CParticleSystem::EmitterOf(Ogre::ParticleEmitter* emitter, CParticleChildren::CHILD_KIND kind)
{
    // The key has to be the address of the Particle base. Ogre's emitter class has more than one
    // base, so the same emitter can have a different address as an emitter than as a particle.
    // Forget in RemoveEmitter converts the pointer in the same way.
    const Ogre::Particle* part = emitter;
    if (IParticleEmitter* kept = children.Find<IParticleEmitter>(part))
        return kept;
    return children.Keep(part, kind, std::make_unique<CParticleEmitter>(emitter, this));
}

// Ogre keeps emitted emitters among the live particles, so the type is tested first. Such a
// particle gets an emitter API object; wrapping it as a plain particle would hide its emitter
// operations.
IParticle* CParticleSystem::ParticleOf(Ogre::Particle* particle)
{
    if (particle->mParticleType == Ogre::Particle::Emitter)
        return EmitterOf(static_cast<Ogre::ParticleEmitter*>(particle), CParticleChildren::CK_EMITTED_EMITTER);
    // An ordinary particle is kept under its own address, so repeated requests for it give the
    // same API object.
    if (IParticle* kept = children.Find<IParticle>(particle))
        return kept;
    return children.Keep(particle, CParticleChildren::CK_PARTICLE, std::make_unique<CParticle>(particle));
}

// The shared entry for access by index. The index counts live particles, so it stands for the same
// particle only until that list changes.
Ogre::Particle* CParticleSystem::LiveParticle(unsigned int index, const char* operation) const
{
    CheckIndex(index, GetOgreObject()->getNumParticles(), Core::E_ITEM_NOT_FOUND, operation);
    return GetOgreObject()->getParticle(index);
}

// Builds the copy in layers: a new system from the same template, then Ogre's own settings, then
// the property values of the system and of its children. The second argument is ignored.
Core::CBase* CParticleSystem::Clone(const std::string& name, Core::CBase*)
{
    IGraphicsInterface* graphics = GetFacade();
    // Without the facade there is nothing to create the system with, so the answer is null and not
    // an exception.
    if (graphics == nullptr)
        return nullptr;
    // The cast is unchecked and relies on the facade making its particle systems as
    // CParticleSystem.
    CParticleSystem* copy =
        static_cast<CParticleSystem*>(graphics->ParticleSystemAdd(name, GetPropertyValue("Parent_template")));
    // This must precede the loops below. It replaces the emitters and affectors the template gave
    // the copy with copies of this system's, so equal indexes then mean matching children.
    CopyTo(copy);
    Prismane::CopyCloneValues(*this, *copy);
    // GetEmitter makes API objects on both sides where none exist yet. The counts agree after
    // CopyTo; otherwise the index check on the copy would throw.
    for (unsigned short index = 0; index < GetNumEmiters(); ++index)
        Prismane::CopyCloneValues(*GetEmitter(index), *copy->GetEmitter(index));
    // The same pairing by index for the affectors.
    for (unsigned short index = 0; index < GetNumAffectors(); ++index)
        Prismane::CopyCloneValues(*GetAffector(index), *copy->GetAffector(index));
    return copy;
}

// Ogre's failures, such as an unknown type, leave as an API error that names this method. The
// emitted emitters' API objects are dropped after a successful add, so a failed one leaves them
// alone. Do not hold a pointer to one of them across this call.
IParticleEmitter* CParticleSystem::AddEmitter(const std::string& type)
{
    return Prismane::TranslateOgreErrors(Core::E_ALREADY_EXISTS, PsFunction("AddEmitter"), [&] {
        Ogre::ParticleEmitter* emitter = GetOgreObject()->addEmitter(type);
        ForgetEmittedEmitters();
        return EmitterOf(emitter, CParticleChildren::CK_EMITTER);
    });
}

IParticleAffector* CParticleSystem::AddAffector(const std::string& type)
{
    return Prismane::TranslateOgreErrors(Core::E_ALREADY_EXISTS, PsFunction("AddAffector"), [&]() -> IParticleAffector* {
        Ogre::ParticleAffector* affector = GetOgreObject()->addAffector(type);
        // Kept without looking for an earlier one, since the affector was created on the line
        // before.
        return children.Keep(affector, CParticleChildren::CK_AFFECTOR,
                             std::make_unique<CParticleAffector>(affector, this));
    });
}

// Answers the same API object for an emitter at each call until it is removed. The index is
// checked before Ogre sees it.
IParticleEmitter* CParticleSystem::GetEmitter(unsigned short index)
{
    CheckIndex(index, GetNumEmiters(), Core::E_ALREADY_EXISTS, "GetEmitter");
    return EmitterOf(GetOgreObject()->getEmitter(index), CParticleChildren::CK_EMITTER);
}

IParticleAffector* CParticleSystem::GetAffector(unsigned short index)
{
    CheckIndex(index, GetNumAffectors(), Core::E_ALREADY_EXISTS, "GetAffector");
    Ogre::ParticleAffector* affector = GetOgreObject()->getAffector(index);
    // The key is the affector's own pointer, with no conversion to a base as for emitters.
    // AddAffector and RemoveAffector use the same form, and all three must agree.
    if (IParticleAffector* kept = children.Find<IParticleAffector>(affector))
        return kept;
    return children.Keep(affector, CParticleChildren::CK_AFFECTOR, std::make_unique<CParticleAffector>(affector, this));
}

void CParticleSystem::RemoveEmitter(unsigned short index)
{
    // Must come first, because the next step already fetches the emitter at this index in order to
    // forget it.
    CheckIndex(index, GetNumEmiters(), Core::E_ITEM_NOT_FOUND, "RemoveEmitter");
    // The API objects go first: their watchers may still look at them.
    children.Forget(static_cast<const Ogre::Particle*>(GetOgreObject()->getEmitter(index)));
    ForgetEmittedEmitters();
    // Ogre closes the gap, so later emitters move down: after removing 0 of three, the former 1 is
    // the new 0. A loop that removes several should run from the end.
    GetOgreObject()->removeEmitter(index);
}

// Affectors own no emitted emitters, so just the one API object is dropped before Ogre destroys
// the affector.
void CParticleSystem::RemoveAffector(unsigned short index)
{
    CheckIndex(index, GetNumAffectors(), Core::E_ITEM_NOT_FOUND, "RemoveAffector");
    children.Forget(GetOgreObject()->getAffector(index));
    GetOgreObject()->removeAffector(index);
}

// Both groups of API objects go before the Ogre emitters: those added directly, then the emitted
// ones, which are kept under another kind. Particle API objects stay.
void CParticleSystem::RemoveAllEmitters()
{
    children.ForgetKind(CParticleChildren::CK_EMITTER);
    ForgetEmittedEmitters();
    GetOgreObject()->removeAllEmitters();
}

// As with the emitters, the API objects are dropped while the affectors they refer to still exist.
void CParticleSystem::RemoveAllAffectors()
{
    children.ForgetKind(CParticleChildren::CK_AFFECTOR);
    GetOgreObject()->removeAllAffectors();
}

// A quota above the limit is refused and not cut down to it, so the old quota stays in force.
void CParticleSystem::SetParticleQuota(unsigned int quota)
{
    GetOgreObject()->setParticleQuota(
        PsVG::CheckCount(quota, Prismane::Limits::kMaxParticleQuota, PsFunction("SetParticleQuota")));
}

void CParticleSystem::FastForward(float time, float interval)
{
    // Both values are checked before the division: a zero interval would give infinity or NaN, and
    // a NaN would slip through the comparison with the limit. For a time of 10 and an interval of
    // 0.1 the quotient is about 100 steps.
    PsReal(time, "FastForward");
    PsReal(interval, "FastForward", PsVG::Positive());
    // Ogre steps from 0 to the time by the interval, updating every particle each step.
    if (time / interval > static_cast<float>(Prismane::Limits::kMaxFastForwardSteps))
        PsVG::RefuseNamed("Too many steps: " + std::to_string(time / interval) + " (at most " +
                            std::to_string(Prismane::Limits::kMaxFastForwardSteps) + ")",
                        PsFunction("FastForward"));
    // A negative time gets this far, as it is finite and its quotient is below the limit; counting
    // up from 0, Ogre then takes no step.
    GetOgreObject()->fastForward(time, interval);
}

// Any finite factor passes, zero and negatives included; NaN and infinity are refused.
void CParticleSystem::SetSpeedFactor(float factor) { GetOgreObject()->setSpeedFactor(PsReal(factor, "SetSpeedFactor")); }

// Both arguments are checked before Ogre is called, so a bad height does not leave a new width
// behind.
void CParticleSystem::SetDefaultDimensions(float width, float height)
{
    GetOgreObject()->setDefaultDimensions(PsReal(width, "SetDefaultDimensions", PsVG::NotNegative()),
                                          PsReal(height, "SetDefaultDimensions", PsVG::NotNegative()));
}

// Drops the API objects of particles and of emitted emitters, since both are live particles that
// Ogre is about to clear. The system's own emitters and affectors, and their API objects, remain.
void CParticleSystem::Clear()
{
    children.ForgetKind(CParticleChildren::CK_PARTICLE);
    ForgetEmittedEmitters();
    GetOgreObject()->clear();
}

// Zero is allowed and, as the row's description says, means that the elapsed frame time is used.
void CParticleSystem::SetIterationInterval(float interval)
{
    GetOgreObject()->setIterationInterval(PsReal(interval, "SetIterationInterval", PsVG::NotNegative()));
}

void CParticleSystem::SetNonVisibleUpdateTimeout(float timeout)
{
    GetOgreObject()->setNonVisibleUpdateTimeout(PsReal(timeout, "SetNonVisibleUpdateTimeout", PsVG::NotNegative()));
}

// The time is checked even when updating is being switched off, so an invalid one is refused in
// either case.
void CParticleSystem::SetBoundsAutoUpdated(bool autoUpdate, float stopIn)
{
    GetOgreObject()->setBoundsAutoUpdated(autoUpdate, PsReal(stopIn, "SetBoundsAutoUpdated", PsVG::NotNegative()));
}

// Answers blank for a system that has no renderer, and works for any renderer kind, unlike the
// billboard calls.
std::string CParticleSystem::GetRendererType()
{
    Ogre::ParticleSystemRenderer* renderer = GetOgreObject()->getRenderer();
    return renderer != nullptr ? renderer->getType() : std::string();
}

// For an emitted emitter the result is its emitter API object seen through the particle interface.
IParticle* CParticleSystem::GetParticle(unsigned int index)
{
    return ParticleOf(LiveParticle(index, "GetParticle"));
}

// There are two ways to fail: a full quota answers null, while an Ogre exception leaves as an API
// error. Callers need to handle both.
IParticle* CParticleSystem::CreateParticle()
{
    return Prismane::TranslateOgreErrors(Core::E_INVALID_OPERATION, PsFunction("CreateParticle"), [&]() -> IParticle* {
        Ogre::Particle* particle = GetOgreObject()->createParticle();
        if (particle == nullptr)
            return nullptr;  // the quota is full
        return ParticleOf(particle);
    });
}

// `name` selects among the emitters this system may emit. Running out of them is a normal result
// and answers null.
IParticleEmitter* CParticleSystem::CreateEmitter(const std::string& name)
{
    return Prismane::TranslateOgreErrors(Core::E_INVALID_OPERATION, PsFunction("CreateEmitter"),
                                         [&]() -> IParticleEmitter* {
                                             Ogre::Particle* particle = GetOgreObject()->createEmitterParticle(name);
                                             if (particle == nullptr)
                                                 return nullptr;  // none of that name free
                                             // The cast is sound because this Ogre call hands out
                                             // emitters only. The kind files the object with the
                                             // emitted ones, so removing the system's direct
                                             // emitters by kind does not cover it.
                                             return EmitterOf(static_cast<Ogre::ParticleEmitter*>(particle),
                                                              CParticleChildren::CK_EMITTED_EMITTER);
                                         });
}

IParticleEmitter* CParticleSystem::GetEmitterParticle(unsigned int index)
{
    Ogre::Particle* particle = LiveParticle(index, "GetEmitterParticle");
    // An index past the end has already thrown. A live particle that is no emitter answers null,
    // so a caller can walk all particles and pick out the emitters.
    if (particle->mParticleType != Ogre::Particle::Emitter)
        return nullptr;
    return EmitterOf(static_cast<Ogre::ParticleEmitter*>(particle), CParticleChildren::CK_EMITTED_EMITTER);
}

void CParticleSystem::SetEmittedEmitterQuota(unsigned int quota)
{
    GetOgreObject()->setEmittedEmitterQuota(
        PsVG::CheckCount(quota, Prismane::Limits::kMaxParticleQuota, PsFunction("SetEmittedEmitterQuota")));
}

// A type outside the API's range is set as point without an error, but a missing billboard
// renderer throws.
void CParticleSystem::SetBillboardType(BILLBOARD_TYPES type)
{
    Billboards("SetBillboardType").setBillboardType(static_cast<Ogre::BillboardType>(PsApiBillboardType(type)));
}

// Passes through the same filter as the setter.
BILLBOARD_TYPES CParticleSystem::GetBillboardType()
{
    return PsApiBillboardType(Billboards("GetBillboardType").getBillboardType());
}

void CParticleSystem::SetUseAccurateFacing(bool accurate)
{
    Billboards("SetUseAccurateFacing").setUseAccurateFacing(accurate);
}

bool CParticleSystem::GetUseAccurateFacing() { return Billboards("GetUseAccurateFacing").getUseAccurateFacing(); }

void CParticleSystem::SetBillboardOrigin(BILLBOARD_ORIGIN origin)
{
    // An unknown origin is set as the centre; what GetBillboardOrigin then reports is the centre,
    // not the value passed.
    Billboards("SetBillboardOrigin").setBillboardOrigin(static_cast<Ogre::BillboardOrigin>(PsApiBillboardOrigin(origin)));
}

BILLBOARD_ORIGIN CParticleSystem::GetBillboardOrigin()
{
    return PsApiBillboardOrigin(Billboards("GetBillboardOrigin").getBillboardOrigin());
}

// Just GBR_VERTEX selects vertex rotation; any other value falls to texture coordinates, as in the
// "Billboard_rotation" row.
void CParticleSystem::SetBillboardRotationType(BILLBOARD_ROTATION_TYPE type)
{
    Billboards("SetBillboardRotationType").setBillboardRotationType(type == GBR_VERTEX ? Ogre::BBR_VERTEX : Ogre::BBR_TEXCOORD);
}

BILLBOARD_ROTATION_TYPE CParticleSystem::GetBillboardRotationType()
{
    return Billboards("GetBillboardRotationType").getBillboardRotationType() == Ogre::BBR_VERTEX ? GBR_VERTEX
                                                                                                  : GBR_TEXCOORD;
}

void CParticleSystem::SetCommonDirection(const TorvaneMath::CVector3& direction)
{
    // The renderer is fetched before the numbers are checked, so on a system with another renderer
    // that error comes first, even when the vector is bad too.
    Ogre::BillboardParticleRenderer& renderer = Billboards("SetCommonDirection");
    for (float part : {direction.x, direction.y, direction.z})
        PsReal(part, "SetCommonDirection");
    // Reached after all three parts have passed, so a vector with one NaN changes nothing. The
    // length is not checked or adjusted here.
    renderer.setCommonDirection(ToOgre(direction));
}

TorvaneMath::CVector3 CParticleSystem::GetCommonDirection()
{
    return FromOgre(Billboards("GetCommonDirection").getCommonDirection());
}

// Follows the same order as SetCommonDirection: the renderer, then every part, then a single
// write.
void CParticleSystem::SetCommonUpVector(const TorvaneMath::CVector3& up)
{
    Ogre::BillboardParticleRenderer& renderer = Billboards("SetCommonUpVector");
    for (float part : {up.x, up.y, up.z})
        PsReal(part, "SetCommonUpVector");
    renderer.setCommonUpVector(ToOgre(up));
}

// The result is a converted copy, so changing it does not reach the renderer.
TorvaneMath::CVector3 CParticleSystem::GetCommonUpVector()
{
    return FromOgre(Billboards("GetCommonUpVector").getCommonUpVector());
}

// Sets Ogre's own point rendering flag. The "Point_rendering" row reads and writes another flag,
// so a change made here does not show in that row.
void CParticleSystem::SetPointRenderingEnabled(bool enabled)
{
    Billboards("SetPointRenderingEnabled").setPointRenderingEnabled(enabled);
}

bool CParticleSystem::IsPointRenderingEnabled()
{
    return Billboards("IsPointRenderingEnabled").isPointRenderingEnabled();
}

void CParticleSystem::CopyTo(IParticleSystem* target)
{
    // A null target and one of another class both give null here, so the one test below refuses
    // them together.
    CParticleSystem* other = dynamic_cast<CParticleSystem*>(target);
    if (other == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "No particle system to copy to", PsFunction("CopyTo"),
                            Core::kGraphicsApiSource, __LINE__);
    // Copying onto itself is treated as done, and the API objects of its children stay valid. On
    // any other target they are all dropped, so pointers to its emitters, affectors or particles
    // must be fetched again after the copy.
    if (other == this)
        return;  // Ogre would empty the system before copying from it
    // The assignment destroys the target's emitters and affectors (and its
    // emitted emitters) and clears its particles: their API objects go first.
    other->children.ForgetAll();
    *other->GetOgreObject() = *GetOgreObject();
}

}
