// Components made through the logic API for the scene objects of a running
// graphics application: setting their transforms and visibility moves and
// shows the Ogre objects, and a script reaches a component through its
// typed class.

#include "tests/logicgl/LogicSceneTest.h"

#include "scripting/LUABindInterpretor.h"
#include "tests/support/MeshFixtures.h"

#include <TorvaneApi/Scripting.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <memory>

namespace
{

using TorvaneApi::IComponent;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

// Drives scene objects through generic components and checks the outcome on the Ogre side. Each
// test adds objects through the facade and ties components to them by name with Linked. Values
// written through a component are looked up in Ogre's scene manager or the facade, and one is
// changed there to see the component read it back. The script test takes the same route from Lua,
// where the generic component is turned into its typed class to reach and drop the link. The cube
// mesh outlives the facade's objects that show it.
class SceneComponentsGlTest : public TestSupport::LogicSceneTest
{
protected:
    void AfterSetup() override
    {
        // The base setup runs first, since a mesh can only be made once Ogre is up.
        LogicSceneTest::AfterSetup();
        fixtures = std::make_unique<TestSupport::CMeshFixtures>();
        fixtures->Keep(TestSupport::MakeSharedCubeMesh("GlCrate"));
    }

    /// The meshes the facade's objects showed.
    void AfterFacadeWent() override { fixtures.reset(); }

    /// A component of `type` made through the logic API and linked to `object`.
    IComponent* Linked(const std::string& type, const std::string& object)
    {
        // Object and type together keep names apart: "mast" and "Node" give "mastNode".
        IComponent* component = api.ComponentAdd(object + type, type, nullptr);
        component->SetPropertyValue("Object", object);
        return component;
    }

    // Holds the cube mesh from AfterSetup until AfterFacadeWent, not until the destructor, so that
    // it is let go at a fixed point of the shutdown.
    std::unique_ptr<TestSupport::CMeshFixtures> fixtures;
};

TEST_F(SceneComponentsGlTest, ComponentsMoveAndShowTheirSceneObjects)
{
    facade->NodeAdd("mast");
    facade->LightAdd("lamp");
    facade->CameraAdd("spy");
    TorvaneApi::IMeshInstance* crate = facade->MeshInstanceAdd("crate", "GlCrate");
    // The crate hangs on the mast, so the node moved and scaled below carries a real mesh when the
    // frames are rendered.
    facade->MeshInstanceAttachToNode(crate, "mast");
    facade->StaticGeometryAdd("rocks", TorvaneApi::GSGT_NORMAL, false);

    IComponent* node = Linked("Node", "mast");
    IComponent* light = Linked("Light", "lamp");
    IComponent* camera = Linked("Camera", "spy");
    IComponent* mesh = Linked("MeshInstance", "crate");
    IComponent* rocks = Linked("StaticGeometry", "rocks");
    for (IComponent* component : {node, light, camera, mesh, rocks})
        EXPECT_NE(component->GetWrappedObject(), nullptr) << component->GetTypeName();

    node->SetPosition(CVector3(1, 2, 3));
    node->SetScale(CVector3(2, 2, 2));
    light->SetPosition(CVector3(0, 10, 0));
    light->SetDirection(CVector3(0, -1, 0));
    camera->SetPosition(CVector3(0, 5, 20));
    camera->SetDirection(CVector3(0, 0, -1));
    mesh->SetVisible(false);
    // A static geometry has no node of its own to move; its position shows up as Ogre's origin for
    // the region grid.
    rocks->SetPosition(CVector3(4, 0, 4));

    EXPECT_EQ(Scene()->getSceneNode("mast")->getPosition(), Ogre::Vector3(1, 2, 3));
    EXPECT_EQ(Scene()->getSceneNode("mast")->getScale(), Ogre::Vector3(2, 2, 2));
    EXPECT_EQ(facade->LightGet("lamp")->GetDirection(), CVector3(0, -1, 0));
    EXPECT_FALSE(Scene()->getEntity("crate")->getVisible());
    EXPECT_EQ(Scene()->getStaticGeometry("rocks")->getOrigin(), Ogre::Vector3(4, 0, 4));

    // The getters read the objects back, moved behind the components' backs.
    Scene()->getSceneNode("mast")->setPosition(7, 8, 9);
    // The component itself set (1, 2, 3), so (7, 8, 9) can only come from the node.
    EXPECT_EQ(node->GetPosition(), CVector3(7, 8, 9));
    EXPECT_EQ(camera->GetPosition(), CVector3(0, 5, 20));
    EXPECT_EQ(light->GetPosition(), CVector3(0, 10, 0));
    EXPECT_EQ(rocks->GetPosition(), CVector3(4, 0, 4));
    EXPECT_TRUE(RenderFrames(2)) << log.Text();
}

TEST_F(SceneComponentsGlTest, AScriptReachesAComponentThroughItsTypedClass)
{
    facade->NodeAdd("mast");
    IComponent* node = Linked("Node", "mast");
    TorvaneApi::CLUABindInterpretor interpretor(nullptr, "main", "LuaBind");
    interpretor.InitInterpretor();
    interpretor.SetGlobal("mast", *node);

    TorvaneApi::CScriptingError_Struct error;
    // The first move is made while linked and reaches the node. After SetComponentObject(nil) the
    // second stays in the component, so the node keeps (4, 5, 6) while the component answers (9,
    // 9, 9). The variable typed is local to this chunk, but linked and unlinked are globals.
    ASSERT_TRUE(interpretor.ExecuteText("local typed = Torvane.ToComponentNode(mast)\n"
                                        "linked = typed:GetComponentObject() ~= nil\n"
                                        "mast:SetPosition(Vector3(4, 5, 6))\n"
                                        "typed:SetComponentObject(nil)\n"
                                        "mast:SetPosition(Vector3(9, 9, 9))\n"
                                        "unlinked = typed:GetComponentObject() == nil\n",
                                        &error))
        << error.errorText;
    EXPECT_EQ(Scene()->getSceneNode("mast")->getPosition(), Ogre::Vector3(4, 5, 6));
    EXPECT_EQ(node->GetWrappedObject(), nullptr);
    EXPECT_EQ(node->GetPosition(), CVector3(9, 9, 9));
    // A separate chunk per flag works because globals outlast the chunk that set them, and a
    // failure then names the flag.
    for (const char* flag : {"linked", "unlinked"})
        EXPECT_TRUE(interpretor.ExecuteText(std::string("assert(") + flag + ")", &error)) << flag;
}

}
