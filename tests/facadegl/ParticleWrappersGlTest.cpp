// ParticleFX systems through their API objects on a real GL application with
// the ParticleFX plug-in: the system's, emitters' and affectors' rows, one
// API object per engine part, the parts' API objects going with the parts,
// and the faults of indexes, quotas and renderers.

#include "tests/support/FacadeScene.h"
#include "tests/support/ThrownException.h"

#include "graphics/facade/GraphicsAPIInterface.h"

#include <Core/WatchedPointer.h>

#include <OGRE/Ogre.h>
#include <OGRE/OgreParticleSystemRenderer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using TorvaneApi::IParticle;
using TorvaneApi::IParticleAffector;
using TorvaneApi::IParticleEmitter;
using TorvaneApi::IParticleSystem;

/// A renderer that draws nothing: a system drawn by something other than
/// the billboard renderer.
class CBlankRenderer : public Ogre::ParticleSystemRenderer
{
public:
    // Returns a reference, so the string has to outlive the renderer; a static one does.
    const Ogre::String& getType() const override { return kType; }
    void _updateRenderQueue(Ogre::RenderQueue*, std::list<Ogre::Particle*>&, bool) override {}
    void _setMaterial(Ogre::MaterialPtr&) override {}
    void _notifyCurrentCamera(Ogre::Camera*) override {}
    void _notifyAttached(Ogre::Node*, bool) override {}
    void _notifyParticleQuota(size_t) override {}
    void _notifyDefaultDimensions(Ogre::Real, Ogre::Real) override {}
    void setRenderQueueGroup(Ogre::uint8) override {}
    void setRenderQueueGroupAndPriority(Ogre::uint8, Ogre::ushort) override {}
    void setKeepParticlesInLocalSpace(bool) override {}
    Ogre::SortMode _getSortMode() const override { return Ogre::SM_DISTANCE; }
    void visitRenderables(Ogre::Renderable::Visitor*, bool) override {}

    // Shared by the renderer and its factory, so the type a system reports and the name its
    // renderer is made under cannot drift apart.
    static const Ogre::String kType;
};

const Ogre::String CBlankRenderer::kType = "blank";

// Makes the blank renderer when a system asks for the type "blank". What createInstance makes with
// new goes back through destroyInstance, so the factory has to stay alive until the last system
// using it has let its renderer go.
class CBlankRendererFactory : public Ogre::ParticleSystemRendererFactory
{
public:
    const Ogre::String& getType() const override { return CBlankRenderer::kType; }
    Ogre::ParticleSystemRenderer* createInstance(const Ogre::String&) override { return new CBlankRenderer(); }
    void destroyInstance(Ogre::ParticleSystemRenderer* renderer) override { delete renderer; }
};

// Gives the tests an application with the ParticleFX plug-in and an empty template, "WrapperBase",
// from which their systems are made. Systems and template are taken down again through the facade
// before the base class ends the application.
class ParticleWrappersGlTest : public TestSupport::FacadeSceneTest
{
protected:
    // The plug-in list is written before setup because the emitter and affector types used below,
    // such as Point, Box and LinearForce, come from Plugin_ParticleFX. Without it AddEmitter and
    // AddAffector would find no such types.
    void BeforeSetup(Prismane::CGraphicApplicationManager&) override
    {
        TestSupport::WriteFile(folder + "/Bin/main.cfg",
                               "[graphics_plugins]\nRenderSystem_GL\nCodec_STBI\nPlugin_ParticleFX\n[/graphics_plugins]\n");
    }

    void AfterSetup() override
    {
        // The base's setup comes first, as the next line already needs a working facade and Ogre's
        // particle manager.
        FacadeSceneTest::AfterSetup();
        ASSERT_NE(nullptr, facade->ParticleSystemCreateTemplate("WrapperBase", Ogre::RGN_DEFAULT));
    }

    void TearDown() override
    {
        // The facade can be null when setup failed early; the base's teardown still has to run
        // then.
        if (facade)
        {
            // Systems go before the templates they were made from.
            facade->ParticleSystemRemoveAll();
            facade->ParticleSystemRemoveAllTemplates();
        }
        FacadeSceneTest::TearDown();
    }

    IParticleSystem* System(const std::string& name) { return facade->ParticleSystemAdd(name, "WrapperBase"); }

    /// A system whose pool exists (an update makes it), so particles can be made by hand.
    IParticleSystem* SystemWithPool(const std::string& name, unsigned int quota)
    {
        IParticleSystem* system = System(name);
        // Ogre updates only systems that hang from a node.
        if (!facade->HasNode(name + "Node"))
            facade->NodeAdd(name + "Node");
        // Attaching has to come before FastForward, or the update would do nothing and leave no
        // pool. The check for an existing node lets a test ask for the same system name again
        // after removing the system, as the loop in PartsApiObjectsGoWithTheirParts does with
        // "parts".
        facade->ParticleSystemAttachToNode(system, name + "Node");
        // Set before the update, which makes the pool at the size of the quota known by then.
        system->SetParticleQuota(quota);
        // Time and step are both 0.1, so this is a single update.
        system->FastForward(0.1f, 0.1f);
        return system;
    }
};

struct SParticleRowCase
{
    const char* collection;  ///< "" for the object's own rows
    const char* name;
    const char* written;
    // Differs from `written` where a value is refused, replaced by a default or reformatted.
    const char* read;
};

/// Writes and reads each row of `cases` on `object` (its sub-collections by name).
void ExpectRows(Core::CBase& object, const std::vector<SParticleRowCase>& cases)
{
    // Rows run in order on the same object and nothing is reset in between, so a row can build on
    // the one before: a valid value first, then a bad one that must replace it.
    for (const SParticleRowCase& row : cases)
    {
        Core::CPropertiesCollection* collection =
            row.collection[0] == '\0' ? nullptr : object.GetCollection(std::string(row.collection));
        // A failed ASSERT leaves only this function: the remaining rows are skipped, but the
        // calling test goes on.
        ASSERT_TRUE(row.collection[0] == '\0' || collection != nullptr) << row.collection;
        object.SetPropertyValue(std::string(row.name), row.written, collection);
        EXPECT_EQ(row.read, object.GetPropertyValue(std::string(row.name), collection))
            << row.collection << "/" << row.name << " = " << row.written;
    }
}

TEST_F(ParticleWrappersGlTest, SystemRowsReadBackWhatReachedTheSystem)
{
    IParticleSystem* system = System("rows");
    // The node is what the rows "Parent_node" and "Attached" report further down.
    facade->NodeAdd("rowsNode");
    facade->ParticleSystemAttachToNode(system, "rowsNode");
    // Unknown texts do not keep the old value but fall back to a default: "nonsense" after
    // "Render_queue_overlay" reads "Render_queue_main". Names are matched by case, so "vertex"
    // turns "Vertex" back into "Texture". Many real numbers read back ten characters wide with
    // five decimals, so "40" becomes two spaces and "40.00000". "Fast_forward_time" acts when
    // written and reads 0 afterwards.
    ExpectRows(*system, {
        {"", "Material_name", "BaseWhite", "BaseWhite"},
        {"", "Render_queue_group", "Render_queue_overlay", "Render_queue_overlay"},
        {"", "Render_queue_group", "nonsense", "Render_queue_main"},
        {"Renderer", "Billboard_type", "Perpendicular self", "Perpendicular self"},
        {"Renderer", "Billboard_type", "nonsense", "Oriented common"},
        {"Renderer", "Billboard_origin", "Bottom right", "Bottom right"},
        {"Renderer", "Billboard_origin", "nonsense", "Center"},
        {"Renderer", "Billboard_rotation", "Vertex", "Vertex"},
        {"Renderer", "Billboard_rotation", "vertex", "Texture"},
        {"Renderer", "Renderer_type", "other", "billboard"},
        {"Common_direction", "X", "0.25", "   0.25000"},
        {"Common_up", "Z", "-2", "  -2.00000"},
        {"", "Accurate_facing", "True", "True"},
        {"", "Rendering_distance", "40", "  40.00000"},
        {"", "Particle_quota", "250", "250"},
        {"", "Fast_forward_time", "1", "0"},
        {"", "Default_particle_width", "3", "   3.00000"},
        {"", "Default_particle_height", "4", "   4.00000"},
        {"", "Cull_individually", "True", "True"},
        {"", "Iteration_interval", "0.5", "   0.50000"},
        {"", "Nonvisible_timeout", "2", "   2.00000"},
        {"", "Sorting", "True", "True"},
        {"", "Bounds_autoupdated", "False", "True"},
        {"", "Keep_particles_in_local_space", "True", "True"},
        {"", "Visible", "False", "False"},
        {"", "Max_emitted_emitters", "7", "7"},
        {"", "Serializable", "True", "True"},
        {"", "Parent_template", "Elsewhere", "Elsewhere"},
        // Shown, never written.
        {"", "Name", "other", "rows"},
        {"", "Parent_node", "other", "rowsNode"},
        {"", "Emitters_number", "9", "0"},
        {"", "Affectors_number", "9", "0"},
        {"", "Particle_number", "9", "0"},
        {"", "Attached", "False", "True"},
        {"", "In_scene", "True", "False"},
    });
    EXPECT_FLOAT_EQ(3.0f, system->GetDefaultWidth()) << "the height's row kept the width";

    // One component of a vector row: the others stay; no number reads as 0.
    system->SetCommonDirection(TorvaneMath::CVector3(1, 2, 3));
    system->SetPropertyValue("Y", "abc", system->GetCollection(std::string("Common_direction")));
    const TorvaneMath::CVector3 direction = system->GetCommonDirection();
    EXPECT_EQ((std::vector<float>{1, 0, 3}), (std::vector<float>{direction.x, direction.y, direction.z}));

    // "Point_rendering" is the accurate-facing flag seen once more.
    system->SetUseAccurateFacing(false);
    // The flag was just set to false, so the true read next can only come from this row.
    // IsPointRenderingEnabled stays false: the row does not reach Ogre's own point rendering.
    system->SetPropertyValue("Point_rendering", "True");
    EXPECT_TRUE(system->GetUseAccurateFacing());
    EXPECT_FALSE(system->IsPointRenderingEnabled());

    // A number outside the enumeration ends as GBT_POINT, while an unknown text in the table above
    // ended as "Oriented common". The two ways in have different defaults, and a change to one
    // must not be assumed to cover the other.
    system->SetBillboardType(static_cast<TorvaneApi::BILLBOARD_TYPES>(7));
    EXPECT_EQ(TorvaneApi::GBT_POINT, system->GetBillboardType());
    system->SetBillboardOrigin(static_cast<TorvaneApi::BILLBOARD_ORIGIN>(9));
    EXPECT_EQ(TorvaneApi::GBO_CENTER, system->GetBillboardOrigin());

    // Kept to show that the refused write below leaves the other rows as they were.
    const std::string before = system->GetPropertyValue("Material_name");
    const Core::CCoreException missing = TestSupport::Thrown([&] { system->SetPropertyValue("Nonsense", "1"); });
    EXPECT_EQ(Core::E_ITEM_NOT_FOUND, missing.GetErrorCode());
    EXPECT_EQ("TorvaneApi::CParticleSystem::SetPropertyValue", missing.GetSourceFunction());
    EXPECT_EQ(before, system->GetPropertyValue("Material_name"));
}

TEST_F(ParticleWrappersGlTest, EveryNewApiObjectGivesItsSystemTheStartingQuota)
{
    // Set on the Ogre template itself, so a new system would start with 500 if the quota were
    // simply inherited. Reading 100 shows that the API object sets its own starting value.
    Ogre::ParticleSystemManager::getSingleton().getTemplate("WrapperBase")->setParticleQuota(500);
    EXPECT_EQ(100u, System("quota")->GetParticleQuota());
}

TEST_F(ParticleWrappersGlTest, EmitterRowsOfEachTypeReachTheEmitter)
{
    // Rows that hold for every emitter type tested here. Packed colours carry red in the lowest
    // byte, so 255 is full red and 16711680 (255 times 65536) is full blue; alpha has a row of its
    // own.
    const std::vector<SParticleRowCase> fixed = {
        {"", "Angle", "45", "45.000000"},
        {"", "Emission_rate", "30", "30.000000"},
        {"", "Start_time", "2", "   2.00000"},
        {"", "Enabled", "False", "False"},
        {"Position", "Y", "1.5", "   1.50000"},
        {"Direction", "Z", "-4", "  -1.00000"},  // Ogre keeps it a unit vector
        {"Velocity", "Velocity_max", "7", "   7.00000"},
        {"Time_to_live", "Initial_time_to_live", "3", "   3.00000"},
        {"Colour", "Colour_start", "255", "255"},
        {"Colour", "Colour_start_alpha", "0.5", "0.500000"},
        {"Colour", "Colour_end", "16711680", "16711680"},
        {"Duration", "Duration_max", "4", "   4.00000"},
        {"Repeat", "Initial_repeat", "1", "   1.00000"},
        {"", "Type", "Other", ""},  // read below: the type
    };
    struct SEmitterCase
    {
        const char* type;
        // Parameters that belong to this type, read back as the text Ogre gives for them.
        std::vector<SParticleRowCase> own;
    };
    const std::vector<SEmitterCase> types = {
        {"Point", {}},
        {"Box", {{"", "width", "12", "12"}, {"", "depth", "3.5", "3.5"}}},
        {"Ring", {{"", "inner_width", "0.25", "0.25"}, {"", "height", "8", "8"}}},
        {"Ellipsoid", {{"", "height", "6", "6"}}},
    };
    // One system takes all four emitters, so their indexes grow from 0 to 3 and show up in their
    // names.
    IParticleSystem* system = System("emitters");
    for (const SEmitterCase& type : types)
    {
        IParticleEmitter* emitter = system->AddEmitter(type.type);
        ASSERT_NE(nullptr, emitter) << type.type;
        // Clears X and Y before the "Direction" row runs. Writing Z as -4 then gives (0, 0, -4),
        // which Ogre normalises to (0, 0, -1); other components left in place would change the
        // -1.00000 expected there.
        emitter->SetDirection(TorvaneMath::CVector3(0, 0, 1));
        std::vector<SParticleRowCase> rows = fixed;
        // Relies on "Type" being the last entry of `fixed`, and has to run before the type's own
        // rows are appended, or back() would be one of those. Writing "Other" must leave the real
        // type in place.
        rows.back().read = type.type;
        rows.insert(rows.end(), type.own.begin(), type.own.end());
        ExpectRows(*emitter, rows);
        EXPECT_EQ(std::string(type.type), emitter->GetName());
        // The new emitter is the last one, so its index is the count less one: the third emitter,
        // a Ring, is named "2(Ring)".
        EXPECT_EQ(std::to_string(system->GetNumEmiters() - 1) + "(" + type.type + ")",
                  emitter->GetPropertyValue("Name"));
        // The row takes degrees and the method returns radians: 45 degrees is about 0.785398.
        EXPECT_NEAR(Ogre::Math::PI / 4, emitter->GetAngle().valueRadians(), 1e-5);
        EXPECT_FLOAT_EQ(0.5f, emitter->GetStartColour().a) << "the packed colour kept the alpha";
        // The alpha row was written after the packed colour, so full red here shows that changing
        // the alpha left the colour alone.
        EXPECT_FLOAT_EQ(1.0f, emitter->GetStartColour().r);
        EXPECT_EQ(Core::E_ITEM_NOT_FOUND,
                  TestSupport::Thrown([&] { emitter->GetPropertyValue("Nonsense"); }).GetErrorCode());
    }
}

TEST_F(ParticleWrappersGlTest, AffectorRowsComeFromTheTypesParameters)
{
    IParticleSystem* system = System("affectors");
    IParticleAffector* force = system->AddAffector("LinearForce");
    // A vector parameter becomes a sub-collection with a row per component. The pointer is kept
    // because "X" can be read only together with it; without the collection the same name is not
    // found.
    Core::CPropertiesCollection* vector = force->GetCollection(std::string("force_vector"));
    ASSERT_NE(nullptr, vector);
    ExpectRows(*force, {
        {"force_vector", "Y", "-5", "-5.000000"},
        {"", "force_application", "add", "add"},
        {"", "Type", "Other", "LinearForce"},
    });
    EXPECT_EQ("0.000000", force->GetPropertyValue("X", vector)) << "one component changed";
    EXPECT_EQ(Core::E_ITEM_NOT_FOUND, TestSupport::Thrown([&] { force->GetPropertyValue("X"); }).GetErrorCode());

    IParticleAffector* fader = system->AddAffector("ColourFader");
    ExpectRows(*fader, {{"", "red", "-0.25", "-0.25"}, {"", "alpha", "0.5", "0.5"}});
    // The index counts affectors of every type in the system, so the fader added after the force
    // is number 1.
    EXPECT_EQ("1(ColourFader)", fader->GetPropertyValue("Name"));
    EXPECT_EQ("ColourFader", fader->GetName());
    // An unknown parameter gives false or an empty string, whereas an unknown property row throws.
    EXPECT_FALSE(fader->SetParameter("nonsense", "1"));
    EXPECT_EQ("", fader->GetParameter("nonsense"));

    // A colour parameter: the packed colour and its alpha, each keeping the other.
    IParticleAffector* interpolator = system->AddAffector("ColourInterpolator");
    // Starts with black and an alpha of 0.75. Writing 255 sets red to 255/255 = 1 and must keep
    // the alpha, giving "1 0 0 0.75"; writing the alpha as 0.25 must then keep the 255.
    interpolator->SetParameter("colour0", "0 0 0 0.75");
    interpolator->SetPropertyValue("colour0", "255");
    EXPECT_EQ("1 0 0 0.75", interpolator->GetParameter("colour0"));
    interpolator->SetPropertyValue("colour0_alpha", "0.25");
    EXPECT_EQ("255", interpolator->GetPropertyValue("colour0"));
    EXPECT_EQ("0.250000", interpolator->GetPropertyValue("colour0_alpha"));
}

TEST_F(ParticleWrappersGlTest, EachEnginePartHasOneApiObject)
{
    IParticleSystem* system = SystemWithPool("once", 10);
    IParticleEmitter* first = system->AddEmitter("Point");
    // Same type as the first, so the API object has to be tied to the engine's emitter and not to
    // its type.
    EXPECT_NE(first, system->AddEmitter("Point")) << "each added emitter is new";
    EXPECT_EQ(first, system->GetEmitter(0));
    // Asking twice must give the same pointer, not a fresh wrapper for each call.
    EXPECT_EQ(system->GetEmitter(1), system->GetEmitter(1));
    IParticleAffector* affector = system->AddAffector("LinearForce");
    EXPECT_EQ(affector, system->GetAffector(0));
    EXPECT_EQ(system, first->GetParentSystem());
    EXPECT_EQ(system, affector->GetParentSystem());

    IParticle* particle = system->CreateParticle();
    ASSERT_NE(nullptr, particle);
    EXPECT_EQ(particle, system->GetParticle(0));
    // The index is valid but the particle is of the wrong kind, which gives null; an index past
    // the count throws instead.
    EXPECT_EQ(nullptr, system->GetEmitterParticle(0)) << "a plain particle is no emitter";

    // An unknown name gives null here, while AddEmitter throws for an unknown type.
    EXPECT_EQ(nullptr, system->CreateEmitter("nobody")) << "no emitted emitter of that name";
}

TEST_F(ParticleWrappersGlTest, AParticleTakesItsOwnSizeAndRotation)
{
    // CreateParticle takes its particle from the pool, so the system has to be updated once
    // beforehand.
    IParticle* particle = SystemWithPool("sizes", 10)->CreateParticle();
    ASSERT_NE(nullptr, particle);
    particle->SetDimensions(2, 3);
    EXPECT_TRUE(particle->HasOwnDimensions());
    EXPECT_EQ((std::vector<float>{2, 3}), (std::vector<float>{particle->GetOwnWidth(), particle->GetOwnHeight()}));
    particle->ResetDimensions();
    EXPECT_FALSE(particle->HasOwnDimensions());
    particle->SetRotation(TorvaneMath::CRadian(Ogre::Math::HALF_PI));
    EXPECT_FLOAT_EQ(Ogre::Math::HALF_PI, particle->GetRotation().valueRadians());
    const Core::CCoreException missing = TestSupport::Thrown([&] { particle->GetPropertyValue("Name"); });
    EXPECT_EQ(Core::E_ITEM_NOT_FOUND, missing.GetErrorCode());
    EXPECT_EQ("TorvaneApi::CParticle::GetPropertyValue", missing.GetSourceFunction());
    // A width that is not a number must be refused with a definite error code; the test leaves
    // open which one.
    EXPECT_NE(Core::CCoreException::E_UNKNOWN,
              TestSupport::Thrown([&] { particle->SetDimensions(NAN, 1); }).GetErrorCode());
}

TEST_F(ParticleWrappersGlTest, CloneAndCopyToCarryEmittersAffectorsAndValues)
{
    IParticleSystem* source = System("source");
    source->SetDefaultDimensions(5, 6);
    IParticleEmitter* box = source->AddEmitter("Box");
    box->SetParameter("width", "12");
    box->SetPosition(TorvaneMath::CVector3(1, 2, 3));
    IParticleAffector* force = source->AddAffector("LinearForce");
    force->SetPropertyValue("Y", "-5", force->GetCollection(std::string("force_vector")));

    // Run on both the clone and the copy target. The counts are asserted first because
    // GetEmitter(0) and GetAffector(0) throw when there is nothing at that index. A different
    // pointer for the box shows that the copy has an emitter of its own.
    const auto expectCopy = [&](IParticleSystem* copy) {
        ASSERT_EQ(1, copy->GetNumEmiters());
        ASSERT_EQ(1, copy->GetNumAffectors());
        IParticleEmitter* copiedBox = copy->GetEmitter(0);
        EXPECT_NE(box, copiedBox);
        EXPECT_EQ("Box", copiedBox->GetName());
        EXPECT_EQ("12", copiedBox->GetParameter("width"));
        EXPECT_FLOAT_EQ(2.0f, copiedBox->GetPosition().y);
        EXPECT_EQ(force->GetParameter("force_vector"), copy->GetAffector(0)->GetParameter("force_vector"));
        EXPECT_FLOAT_EQ(6.0f, copy->GetDefaultHeight());
    };

    // The cast gives null if Clone returned something other than a particle system, which the next
    // line catches.
    auto* clone = dynamic_cast<IParticleSystem*>(source->Clone("clone", nullptr));
    ASSERT_NE(nullptr, clone);
    expectCopy(clone);
    EXPECT_EQ(clone, facade->ParticleSystemGet("clone"));
    EXPECT_EQ("False", clone->GetPropertyValue("Component"));
    // Both emitters are first in their systems, so both names are "0(Box)".
    EXPECT_EQ(box->GetPropertyValue("Name"), clone->GetEmitter(0)->GetPropertyValue("Name"));

    IParticleSystem* target = System("target");
    // Gives the target two emitters of other types. CopyTo must replace them: appending would
    // leave three, and expectCopy wants exactly one, a Box.
    target->AddEmitter("Ring");
    target->AddEmitter("Point");
    source->CopyTo(target);
    expectCopy(target);
    EXPECT_EQ(Core::E_INVALID_POINTER, TestSupport::Thrown([&] { source->CopyTo(nullptr); }).GetErrorCode());
}

// Holds a part's API object through a watched pointer, which turns null when the object is
// destroyed, then removes the part in a different way for each case and looks at the pointer
// again.
TEST_F(ParticleWrappersGlTest, PartsApiObjectsGoWithTheirParts)
{
    struct SRemovalCase
    {
        const char* what;
        std::function<Core::CBase*(IParticleSystem&)> make;
        std::function<void(IParticleSystem&)> remove;
    };
    // The explicit return type turns emitters, affectors and particles into the common base, so
    // one `make` signature fits all three.
    const auto emitter = [](IParticleSystem& s) -> Core::CBase* { return s.AddEmitter("Point"); };
    const auto affector = [](IParticleSystem& s) -> Core::CBase* { return s.AddAffector("LinearForce"); };
    const auto particle = [](IParticleSystem& s) -> Core::CBase* { return s.CreateParticle(); };
    // "CopyTo onto it" copies from a system with no emitters, so the target's own emitter has to
    // go. In the last two cases the whole system is removed, and its parts' API objects must go
    // with it.
    const std::vector<SRemovalCase> cases = {
        {"RemoveEmitter", emitter, [](IParticleSystem& s) { s.RemoveEmitter(0); }},
        {"RemoveAllEmitters", emitter, [](IParticleSystem& s) { s.RemoveAllEmitters(); }},
        {"RemoveAffector", affector, [](IParticleSystem& s) { s.RemoveAffector(0); }},
        {"RemoveAllAffectors", affector, [](IParticleSystem& s) { s.RemoveAllAffectors(); }},
        {"Clear", particle, [](IParticleSystem& s) { s.Clear(); }},
        {"CopyTo onto it", emitter, [this](IParticleSystem& s) { System("empty")->CopyTo(&s); }},
        {"its system's removal", affector, [this](IParticleSystem& s) { facade->ParticleSystemRemove(&s); }},
        {"its system's removal", particle, [this](IParticleSystem& s) { facade->ParticleSystemRemove(&s); }},
    };
    for (const SRemovalCase& removal : cases)
    {
        IParticleSystem* system = SystemWithPool("parts", 10);
        Core::CWatchedPointer<Core::CBase> part = removal.make(*system);
        // Has to hold before the removal; otherwise a null afterwards would prove nothing.
        ASSERT_NE(nullptr, part.Get()) << removal.what;
        // After the two system removals `system` points to nothing usable, so from here on only
        // the watched pointer is read.
        removal.remove(*system);
        EXPECT_EQ(nullptr, part.Get()) << removal.what;
        // Frees the names "parts" and "empty" for the next round, whichever way the part was
        // removed.
        facade->ParticleSystemRemoveAll();
    }
}

TEST_F(ParticleWrappersGlTest, IndexesPastTheCountsAndFullQuotasAreRefused)
{
    // A quota of 1 makes the second CreateParticle fail. The emitter is added only after the
    // update that made the pool, so it has had no chance to fill the single place itself.
    IParticleSystem* system = SystemWithPool("faults", 1);
    system->AddEmitter("Point");
    system->AddAffector("LinearForce");
    ASSERT_NE(nullptr, system->CreateParticle());
    EXPECT_EQ(nullptr, system->CreateParticle()) << "the quota is full";

    struct SIndexCase
    {
        // Also the last part of the function name expected in the exception, so it must be spelled
        // exactly like the method.
        const char* operation;
        std::function<void()> call;
        Core::CCoreException::ERROR_CODE code;
    };
    // The system holds one emitter, one affector and one particle, so index 1 is the first past
    // the end; 65535 is the largest 16-bit index. The codes differ between operations, so each
    // case names its own.
    const std::vector<SIndexCase> cases = {
        {"GetEmitter", [&] { system->GetEmitter(1); }, Core::E_ALREADY_EXISTS},
        {"GetAffector", [&] { system->GetAffector(1); }, Core::E_ALREADY_EXISTS},
        {"GetParticle", [&] { system->GetParticle(1); }, Core::E_ITEM_NOT_FOUND},
        {"GetEmitterParticle", [&] { system->GetEmitterParticle(1); }, Core::E_ITEM_NOT_FOUND},
        {"RemoveEmitter", [&] { system->RemoveEmitter(1); }, Core::E_ITEM_NOT_FOUND},
        {"RemoveAffector", [&] { system->RemoveAffector(65535); }, Core::E_ITEM_NOT_FOUND},
        {"AddEmitter", [&] { system->AddEmitter("Nonsense"); }, Core::E_ALREADY_EXISTS},
        {"AddAffector", [&] { system->AddAffector("Nonsense"); }, Core::E_ALREADY_EXISTS},
    };
    for (const SIndexCase& fault : cases)
    {
        const Core::CCoreException thrown = TestSupport::Thrown(fault.call);
        EXPECT_EQ(fault.code, thrown.GetErrorCode()) << fault.operation;
        EXPECT_EQ(std::string("TorvaneApi::CParticleSystem::") + fault.operation, thrown.GetSourceFunction());
    }
    // The refused additions and removals must have left the one emitter and one affector in place.
    EXPECT_EQ(1, system->GetNumEmiters());
    EXPECT_EQ(1, system->GetNumAffectors());
    // 1000 seconds in steps of 0.0001 would be ten million updates.
    EXPECT_NE(Core::CCoreException::E_UNKNOWN,
              TestSupport::Thrown([&] { system->FastForward(1000, 0.0001f); }).GetErrorCode());
    // 1u << 30 asks for 1,073,741,824 particles.
    EXPECT_NE(Core::CCoreException::E_UNKNOWN,
              TestSupport::Thrown([&] { system->SetParticleQuota(1u << 30); }).GetErrorCode());
}

TEST_F(ParticleWrappersGlTest, BillboardSettingsOnAnotherRendererAreRefused)
{
    CBlankRendererFactory factory;
    Ogre::ParticleSystemManager::getSingleton().addRendererFactory(&factory);
    IParticleSystem* system = System("blank");
    // Set on Ogre's own system, found under the name the facade gave it, so the API object meets a
    // renderer it did not choose.
    Scene()->getParticleSystem("blank")->setRenderer(CBlankRenderer::kType);

    // Setters and getters alike have to throw, since the values they deal with exist only on a
    // billboard renderer.
    const std::vector<std::function<void()>> calls = {
        [&] { system->SetBillboardType(TorvaneApi::GBT_POINT); },
        [&] { system->GetBillboardOrigin(); },
        [&] { system->SetUseAccurateFacing(true); },
        [&] { system->GetCommonDirection(); },
        [&] { system->SetCommonUpVector(TorvaneMath::CVector3(0, 1, 0)); },
        [&] { system->IsPointRenderingEnabled(); },
        [&] { system->SetBillboardRotationType(TorvaneApi::GBR_VERTEX); },
    };
    for (const auto& call : calls)
        EXPECT_EQ(Core::E_INVALID_OPERATION, TestSupport::Thrown(call).GetErrorCode());
    Core::CPropertiesCollection* renderer = system->GetCollection(std::string("Renderer"));
    // The property rows are more lenient than the methods: a write does nothing and a read gives
    // an empty string, so listing the properties of such a system does not throw. The renderer's
    // type can still be read.
    system->SetPropertyValue("Billboard_type", "Point", renderer);
    EXPECT_EQ("", system->GetPropertyValue("Billboard_type", renderer));
    EXPECT_EQ("", system->GetPropertyValue("Accurate_facing"));
    EXPECT_EQ("blank", system->GetRendererType());

    // The system's renderer goes back to its factory, which lives only as long as the test.
    facade->ParticleSystemRemove(system);
}

}
