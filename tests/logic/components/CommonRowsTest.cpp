// What every scene-object component kind shares: its factory makes the
// kind's own class, the common rows read and write the component's state the
// same way in every kind, unknown properties name the kind, and events and
// scripting globals go through one frame.

#include "tests/logic/components/SceneComponentFixture.h"
#include "tests/support/graphics/StubCamera.h"

#include "logic/Component.h"

#include <Core/Event.h>
#include <TorvaneApi/EventHandler.h>
#include <TorvaneApi/GraphicsCameras.h>

namespace
{

using SceneComponentTests::CSceneComponentTest;
using TorvaneApi::IComponent;

// One line of the table below. The entries are filled by position, so the order of the fields
// matters, and setting a late field means spelling out the ones before it, as "DynamicShape" does.
struct KindCase
{
    // Serves both as the name given to Make and as the text expected back from GetTypeName() and
    // the "Type" row.
    const char* typeName;
    // Cannot be derived from the type name: "MeshInstance" is made by CComponentEntity and
    // "StaticShape" by CComponentGeometry.
    const char* className;   ///< the class a "Property not found" names
    bool placeable;          ///< shows "Placeable" as its flag
    // Gives ".\ComponentBillboard.cpp" for "Billboard", but ".\ComponentGraph" for "Graph", whose
    // entry sets an empty suffix.
    const char* fileSuffix = ".cpp";   ///< after the class name in the source-file text
    bool holdsValue = false;           ///< a value kind: links nothing, its diagnostic is Info
    // Where this is false, the row ignores the write and goes on reading "True".
    bool writesAutomaticUpdate = false;   ///< "Automatic_update" sets the flag
};

// The CommonRowsTest cases walk this whole table, so a kind added here is covered by all of them
// at once. An entry with a wrong flag fails in the test that reads that flag.
const KindCase kKinds[] = {
    {"AnimationsCollection", "CComponentAnimationsCollection", false},
    {"AnimationState", "CComponentAnimationState", false},
    {"Billboard", "CComponentBillboard", true},
    {"BillboardChain", "CComponentBillboardChain", true},
    {"BillboardChainElement", "CComponentBillboardChainElement", true},
    {"BillboardSet", "CComponentBillboardSet", true},
    {"Bone", "CComponentBone", true},
    {"Camera", "CComponentCamera", true},
    {"MeshInstance", "CComponentEntity", false},
    {"Light", "CComponentLight", true},
    {"Node", "CComponentNode", true},
    {"PagedGeometry", "CComponentPagedGeometry", false},
    {"ParticleAffector", "CComponentParticleAffector", false},
    {"ParticleEmitter", "CComponentParticleEmitter", true},
    {"ParticleSystem", "CComponentParticleSystem", false},
    {"Path", "CComponentPath", false},
    {"PathFlow", "CComponentPathFlow", false},
    {"RenderableLine", "CComponentRenderableLine", false},
    {"RibbonTrail", "CComponentRibbonTrail", false},
    {"SkeletonInstance", "CComponentSkeletonInstance", false},
    {"StaticGeometry", "CComponentStaticGeometry", false},
    {"SubmeshInstance", "CComponentSubEntity", false},
    {"Terrain", "CComponentTerrain", false},
    {"TerrainBrush", "CComponentTerrainBrush", false},
    {"Graph", "CComponentGraph", false, ""},
    {"GraphNode", "CComponentGraphNode", true, ""},
    {"SoundListener", "CComponentSoundListener", false, ""},
    {"SoundSource", "CComponentSoundSource", true, ""},
    {"SoundBuffer", "CComponentSoundBuffer", false, ""},
    {"SoundStream", "CComponentSoundStream", true, ""},
    {"SoundEffect", "CComponentSoundEffect", true, ""},
    {"SoundEffectSlot", "CComponentSoundEffectSlot", false, ""},
    {"SoundFilter", "CComponentSoundFilter", false, ""},
    {"World", "CComponentWorld", false, ""},
    {"PhysicsMaterial", "CComponentPhysicsMaterial", false, ""},
    {"DynamicShape", "CComponentBody", true, "", false, true},
    {"StaticShape", "CComponentGeometry", true, ""},
    {"CollisionGroup", "CComponentSpace", false, ""},
    {"TriggeredArea", "CComponentTriggeredArea", true, ""},
    {"Force", "CComponentForce", true, ""},
    {"Joint", "CComponentJoint", true, ""},
    {"Ragdoll", "CComponentRagdoll", true, ""},
    {"Ray", "CComponentRay", true, ""},
    {"Trigger", "CComponentTrigger", true, ""},
    {"Bool", "CComponentBool", false, "", true},
    {"Integer", "CComponentInteger", false, "", true},
    {"Float", "CComponentFloat", false, "", true},
    {"String", "CComponentString", false, "", true},
    {"Degree", "CComponentDegree", false, "", true},
    {"Radian", "CComponentRadian", false, "", true},
    {"Vector2", "CComponentVector2", false, "", true},
    {"Vector3", "CComponentVector3", false, "", true},
    {"Vector4", "CComponentVector4", false, "", true},
    {"Matrix3", "CComponentMatrix3", false, "", true},
    {"Matrix4", "CComponentMatrix4", false, "", true},
    {"Quaternion", "CComponentQuaternion", false, "", true},
};

/// One write of a common row and what reading the row gives afterwards.
struct RowCase
{
    // A row may appear several times with different texts, as "Locked" and "Update_timeout" do;
    // each entry is tried on a component of its own.
    const char* row;
    const char* written;
    // Equals `written` where the row accepts the text. Otherwise it is what the component shows
    // regardless: "Name" keeps "component", the name it has when Make is given only a type.
    const char* read;
};

// Rows the component shows from its state ignore writes (name, type, type
// ID, automatic update); flags take only the exact text "True"; the update
// timeout keeps 16 bits of what atoi reads.
const RowCase kRows[] = {
    {"Name", "other", "component"},
    {"Type_ID", "7", "0"},
    {"Automatic_update", "False", "True"},
    {"Locked", "true", "False"},
    {"Locked", "True", "True"},
    {"Persistent", "True", "True"},
    {"Accept_keyboard_input", "True", "True"},
    {"Accept_mouse_input", "yes", "False"},
    {"Accept_joystick_input", "True", "True"},
    {"Exact_execution_timeout", "True", "True"},
    {"Update_timeout", "70000", "4464"},
    {"Update_timeout", "-5", "-5"},
    {"Update_timeout", "abc", "0"},
    {"Update_timeout", "  12ms", "12"},
    {"Description", "A lamp post", "A lamp post"},
    {"Role", "Headlight", "Headlight"},
    {"Parent_actor", "Ship", ""},
    {"Scripting_object", "Brain", ""},
};

class CommonRowsTest : public CSceneComponentTest
{
};

TEST_F(CommonRowsTest, EachFactoryMakesItsKindUnlinked)
{
    for (const KindCase& kind : kKinds)
    {
        // One loop covers all kinds, so the trace is what tells which kind a failure belongs to.
        SCOPED_TRACE(kind.typeName);
        IComponent& component = Make(kind.typeName);
        // The cast would succeed for a CComponent and for anything derived from it, so a factory
        // that makes the plain component instead of its own class fails here.
        EXPECT_EQ(dynamic_cast<Axilane::CComponent*>(&component), nullptr) << "a plain component";
        EXPECT_EQ(component.GetTypeName(), kind.typeName);
        EXPECT_EQ(component.GetPropertyValue("Type"), kind.typeName);
        EXPECT_EQ(component.GetWrappedObject(), nullptr);
        EXPECT_TRUE(component.GetVisible());

        std::list<TorvaneApi::CComponentMessage> messages;
        component.GetDiagnostics(messages);
        // Must be fatal: front() on an empty list is undefined.
        ASSERT_EQ(messages.size(), 1u);
        // A value kind has nothing to link and so reports type 0 without text from the start. The
        // other kinds report type 2 until an object is linked.
        EXPECT_EQ(messages.front().type, kind.holdsValue ? 0 : 2);
        EXPECT_EQ(messages.front().text, kind.holdsValue ? "" : "No component object attached");
    }
}

TEST_F(CommonRowsTest, CommonRowsReadAndWriteTheSameStateInEveryKind)
{
    for (const KindCase& kind : kKinds)
        for (const RowCase& row : kRows)
        {
            SCOPED_TRACE(std::string(kind.typeName) + " " + row.row + " = '" + row.written + "'");
            // A new component for each pair keeps the entries independent: "Locked" set to "True"
            // by one entry cannot leak into another that expects "False".
            IComponent& component = Make(kind.typeName);
            component.SetPropertyValue(row.row, row.written);
            // For "DynamicShape" the write of "False" lands, so the written text is expected
            // instead of the table's "True". The row name is wrapped in a std::string because
            // comparing two char pointers would compare addresses.
            const bool written = kind.writesAutomaticUpdate && std::string(row.row) == "Automatic_update";
            EXPECT_EQ(component.GetPropertyValue(row.row), written ? row.written : row.read);
        }
}

TEST_F(CommonRowsTest, RowsLandInTheComponentState)
{
    for (const KindCase& kind : kKinds)
    {
        SCOPED_TRACE(kind.typeName);
        IComponent& component = Make(kind.typeName);
        // Written through the rows but read back through the getters, so a row that kept a copy of
        // its own instead of the component's state would fail.
        component.SetPropertyValue("Locked", "True");
        component.SetPropertyValue("Update_timeout", "70000");
        component.SetPropertyValue("Persistent", "True");
        component.SetPropertyValue("Accept_mouse_input", "True");
        EXPECT_TRUE(component.GetLocked());
        // Only 16 bits are kept: 70000 - 65536 = 4464. They are signed, which is why "-5" in the
        // row table survives unchanged.
        EXPECT_EQ(component.GetUpdateTimeout(), 4464);
        EXPECT_TRUE(component.GetPersistent());
        EXPECT_TRUE(component.GetAcceptMouseInput());
        EXPECT_EQ(component.GetPropertyValue("Type_ID"), "0");
    }
}

TEST_F(CommonRowsTest, OnlyPlaceableKindsKeepThePlaceableFlag)
{
    for (const KindCase& kind : kKinds)
    {
        SCOPED_TRACE(kind.typeName);
        IComponent& component = Make(kind.typeName);
        // What a kind without the flag shows in this row is not fixed here. The test only requires
        // that the write leaves that text alone.
        const std::string before = component.GetPropertyValue("Placeable");
        component.SetPropertyValue("Placeable", "True");
        EXPECT_EQ(component.GetPlaceable(), kind.placeable);
        EXPECT_EQ(component.GetPropertyValue("Placeable"), kind.placeable ? "True" : before);
        if (kind.placeable)
        {
            // The flag is on at this point, so reading "False" afterwards shows that an inexact
            // text clears the flag and is not merely ignored.
            component.SetPropertyValue("Placeable", "true");
            EXPECT_EQ(component.GetPropertyValue("Placeable"), "False");
        }
    }
}

TEST_F(CommonRowsTest, UnknownPropertiesNameTheKindAndItsFile)
{
    for (const KindCase& kind : kKinds)
    {
        SCOPED_TRACE(kind.typeName);
        IComponent& component = Make(kind.typeName);
        const std::string className = kind.className;
        // Drops the leading "C" of the class name: "CComponentBone" becomes ".\ComponentBone.cpp".
        const std::string file = ".\\" + className.substr(1) + kind.fileSuffix;
        // The names select the call below and also complete the expected source function, for
        // example "CComponentBone::SetPropertyValue".
        for (const char* operation : {"SetPropertyValue", "GetPropertyValue"})
        {
            try
            {
                // The write goes by name and the read by index, so both ways of addressing a
                // property are tried. Index 1000 relies on no kind having that many properties.
                if (std::string(operation) == "SetPropertyValue")
                    component.SetPropertyValue("Colour", "Red");
                else
                    component.GetPropertyValue(1000);
                // Reached only when nothing was thrown. The failure is not fatal, so the remaining
                // operations and kinds are still checked.
                ADD_FAILURE() << operation << " did not fail";
            }
            catch (const Core::CCoreException& failure)
            {
                EXPECT_EQ(failure.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
                EXPECT_EQ(failure.GetDescription(), "Property not found");
                EXPECT_EQ(failure.GetSourceFunction(), className + "::" + operation);
                EXPECT_EQ(failure.GetSourceFile(), file);
            }
        }
        // The component stays usable after both failures, and the rejected "Red" has not ended up
        // in another text row.
        EXPECT_EQ(component.GetPropertyValue("Description"), "");
    }
}

// ---- events and scripting globals ---------------------------------------------------

/// A camera that only has a name.
typedef LogicFakes::Instanced<CStubCamera, Core::BOT_CAMERA> Lens;

// Supplies one interpretor, a scripting object and a script that records its runs. A component
// takes part by being made with `object`, and its blueprint by getting `script` as a handler.
class SceneEventsTest : public CSceneComponentTest
{
protected:
    // Declared first because the object and the script both take its address.
    LogicFakes::FakeScriptingInterpretor interpretor{"Lua"};
    LogicFakes::FakeScriptingObject object{"Brain", &interpretor};
    LogicFakes::FakeScriptingEvent script{"OnUpdate", &interpretor};
    // Shared by all raises of a test; Raise sets its ID each time.
    Core::CEvent event;

    // Hands back the result of RaiseEvent, which is 0 when no handler was called. ID 0 is the one
    // that reaches the handlers registered as "OnUpdate".
    int Raise(IComponent& component, int id)
    {
        event.SetID(id);
        return component.RaiseEvent(&event);
    }
};

TEST_F(SceneEventsTest, EventsWithoutHandlerDoNothing)
{
    IComponent& component = Make("Camera", "Eye", &object);
    // The blueprint does have a handler, but only for "OnUpdate". Without it the test could not
    // tell an event that lacks a handler from a blueprint that has none at all.
    component.GetBlueprint()->AddEventHandler("OnUpdate", TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE, &script, 0,
                                              true);
    // ID 0 is left out on purpose, as it would run the script.
    for (int id : {-1, 1, 9, 500})
        EXPECT_EQ(Raise(component, id), 0) << id;
    EXPECT_EQ(script.runs, 0);
    // The globals are not published either when there is no handler to run.
    EXPECT_TRUE(interpretor.globals.empty());
}

TEST_F(SceneEventsTest, ParentExclusiveWithoutParentActorCallsNothing)
{
    IComponent& component = Make("Camera", "Eye", &object);
    // Both flags are set, and the exclusive parent call wins: the script is skipped even though
    // there is no parent actor to take the event.
    component.GetBlueprint()->AddEventHandler(
        "OnUpdate", TorvaneApi::EHCC_CALL_PARENT_EVENT_EXCLUSIVE | TorvaneApi::EHCC_CALL_SCRIPT_EVENT, &script, 0, true);
    EXPECT_EQ(Raise(component, 0), 0);
    EXPECT_EQ(script.runs, 0);
}

TEST_F(SceneEventsTest, ScriptRunsAfterTheGlobalsAndUnlinkedObjectIsNil)
{
    Lens lens("Mast");
    // Must be registered before "Object" is written, since the link is looked up by name in the
    // graphics fake.
    graphics.Add(lens);
    IComponent& unlinked = Make("Camera", "Loose", &object);
    IComponent& linked = Make("Camera", "Rigging", &object);
    linked.SetPropertyValue("Object", "Mast");
    std::vector<std::string> seen;
    // Copies the globals at the moment the script runs. Checking them after Raise would not show
    // whether they were set before the script or after it.
    script.onRun = [&] { seen = interpretor.globals; };
    for (IComponent* component : {&unlinked, &linked})
        component->GetBlueprint()->AddEventHandler("OnUpdate", TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE, &script,
                                                   0, true);

    Raise(unlinked, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"_parent=Loose", "_object=nil"}));
    // The fake appends each assignment to a list, so without clearing it the second comparison
    // would see four entries instead of two.
    interpretor.globals.clear();
    Raise(linked, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"_parent=Rigging", "_object=Mast"}));
    // One script serves both blueprints, hence two runs in total.
    EXPECT_EQ(script.runs, 2);
}

TEST_F(SceneEventsTest, ReleaseClearsTheGlobalsOnlyWhileTheyHoldTheComponent)
{
    Lens lens("Mast");
    graphics.Add(lens);
    IComponent& first = Make("Camera", "First", &object);
    IComponent& second = Make("Camera", "Second", &object);
    first.SetPropertyValue("Object", "Mast");

    first.PublishScriptingVariables();
    // Empties only the fake's list of assignments. The component still counts as the last one
    // published, so its release has to write the two nil entries.
    interpretor.globals.clear();
    first.ReleaseApiObject();
    EXPECT_EQ(interpretor.globals, (std::vector<std::string>{"_parent=nil", "_object=nil"}));

    // Another component published since: its globals stay.
    first.PublishScriptingVariables();
    // Publishing second takes the globals over. Releasing the first component must then write
    // nothing, or it would wipe values that belong to the second.
    second.PublishScriptingVariables();
    interpretor.globals.clear();
    first.ReleaseApiObject();
    EXPECT_TRUE(interpretor.globals.empty());
}

TEST_F(SceneEventsTest, LinkingWithoutGraphicsModuleKeepsTheLink)
{
    Lens lens("Mast");
    graphics.Add(lens);
    IComponent& component = Make("Camera");
    component.SetPropertyValue("Object", "Mast");
    // Nothing named "Boom" is registered, so with the module present the write below would fail.
    // Without it the write is ignored: no exception and no change to the link.
    manager->SetGraphicsInterface(nullptr);
    component.SetPropertyValue("Object", "Boom");
    // Put back before the checks, so that the link is read under normal conditions.
    manager->SetGraphicsInterface(&graphics);
    EXPECT_EQ(component.GetWrappedObject(), &lens);
    EXPECT_EQ(component.GetPropertyValue("Object"), "Mast");
}

}
