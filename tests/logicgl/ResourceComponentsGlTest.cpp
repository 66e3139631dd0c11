// Resource components over a real GL application: the material chain found
// by name in Ogre's own material, every link of it ending when the material
// is removed, and the globals a component publishes read back in Lua.

#include "tests/logicgl/LogicSceneTest.h"

#include "scripting/LUABindInterpretor.h"
#include "tests/support/LogicFakes.h"

#include <TorvaneApi/Behavior.h>
#include <TorvaneApi/ComponentsResources.h>
#include <TorvaneApi/GraphicsResources.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

using TorvaneApi::IComponent;

// Checks how components name parts of an Ogre material and what they publish to Lua. MakeStone
// builds a four-level chain of named parts, and Linked writes a component's rows in the order
// given, which matters because a part is looked up inside the parent named before it. The first
// test follows links made by name and by object until the material is removed. The second attaches
// behaviours, publishes the globals and lets a Lua script compare them with the same objects set
// under other names.
class ResourceComponentsGlTest : public TestSupport::LogicSceneTest
{
protected:
    /// A material "Stone" with technique "Lit", pass "Base" and texture unit "Diffuse".
    void MakeStone()
    {
        Ogre::MaterialPtr stone = Ogre::MaterialManager::getSingleton().create("Stone", "General");
        // A material created by Ogre already has one technique with one pass, so both are fetched
        // at index 0 and named; the texture unit has to be created.
        Ogre::Technique* lit = stone->getTechnique(0);
        lit->setName("Lit");
        Ogre::Pass* base = lit->getPass(0);
        base->setName("Base");
        base->createTextureUnitState()->setName("Diffuse");
    }

    /// A component of `type` whose link rows are written in this order.
    IComponent* Linked(const std::string& type, const std::vector<std::pair<const char*, const char*>>& rows)
    {
        // The name comes from the type alone, "PassPart" for a Pass, so a second call with the
        // same type in one test would repeat it.
        IComponent* component = Component(type + "Part", type);
        for (const auto& row : rows)
            component->SetPropertyValue(row.first, row.second);
        return component;
    }
};

TEST_F(ResourceComponentsGlTest, TheChainIsFoundInOgresMaterialAndEndsWithIt)
{
    MakeStone();
    IComponent* unit = Linked("TextureUnitState",
                              {{"Material", "Stone"}, {"Technique", "Lit"}, {"Pass", "Base"}, {"Object", "Diffuse"}});
    // The order is deliberate: "Base" is written before its technique is known and is dropped, and
    // writing Technique afterwards does not bring it back. The row has to be written again below.
    IComponent* pass = Linked("Pass", {{"Material", "Stone"}, {"Object", "Base"}, {"Technique", "Lit"}});
    IComponent* material = Linked("Material", {{"Object", "Stone"}});
    EXPECT_EQ(unit->GetPropertyValue("Object"), "Diffuse");
    EXPECT_EQ(unit->GetPropertyValue("Pass"), "Base");
    EXPECT_EQ(pass->GetPropertyValue("Object"), "") << "a pass before its technique is ignored";
    pass->SetPropertyValue("Object", "Base");
    EXPECT_EQ(pass->GetPropertyValue("Object"), "Base");

    auto* typed = dynamic_cast<TorvaneApi::IComponentTextureUnitState*>(unit);
    ASSERT_NE(typed, nullptr);
    IComponent* copy = Component("Copy", "TextureUnitState");
    // The copy gets the texture unit itself and no names, so its four rows must be worked out from
    // the object up to the material.
    dynamic_cast<TorvaneApi::IComponentTextureUnitState&>(*copy).SetComponentObject(typed->GetComponentObject());
    for (const char* row : {"Material", "Technique", "Pass", "Object"})
        EXPECT_EQ(copy->GetPropertyValue(row), unit->GetPropertyValue(row)) << row;

    // One removal has to end links at three depths, including the one made by object.
    facade->MaterialRemove("Stone");
    for (IComponent* component : {unit, pass, material, copy})
    {
        SCOPED_TRACE(component->GetName());
        EXPECT_EQ(component->GetWrappedObject(), nullptr);
        EXPECT_EQ(component->GetPropertyValue("Object"), "");
    }
    for (const char* row : {"Material", "Technique", "Pass"})
        EXPECT_EQ(unit->GetPropertyValue(row), "") << row;
}

TEST_F(ResourceComponentsGlTest, PublishedGlobalsReadBackInLua)
{
    MakeStone();
    TorvaneApi::CLUABindInterpretor interpretor(nullptr, "main", "LuaBind");
    interpretor.InitInterpretor();
    LogicFakes::FakeScriptingObject brain("Brain", &interpretor);
    LogicFakes::NamedBehavior steer("Steer"), fire("Fire"), dock("Dock");
    IComponent* material = api.ComponentAdd("Skin", "Material", &brain);
    ASSERT_NE(material, nullptr);
    material->SetPropertyValue("Object", "Stone");
    // Attached before publishing, and in this order, because the script expects the numbers to
    // follow it: steer is 0, fire 1, dock 2.
    for (LogicFakes::NamedBehavior* behavior : {&steer, &fire, &dock})
        material->AttachBehavior(behavior);
    material->PublishScriptingVariables();
    // The same objects under names of the test's own, to compare with.
    interpretor.SetGlobal("skin", *material);
    interpretor.SetGlobal("steer", steer);
    interpretor.SetGlobal("fire", fire);
    interpretor.SetGlobal("dock", dock);

    TorvaneApi::CScriptingError_Struct error;
    // Comparing with skin, steer, fire and dock checks identity, not just presence. The ~= test
    // guards against an equality that would hold between two different behaviours, and index 3
    // must be nil after three attachments.
    EXPECT_TRUE(interpretor.ExecuteText("assert(_parent == skin, 'parent')\n"
                                        "assert(_parent:GetTypeName() == 'Material', 'type')\n"
                                        "assert(_object ~= nil, 'object')\n"
                                        "assert(_a_behavior0 == steer and _a_behavior0 ~= fire, 'steer')\n"
                                        "assert(_a_behavior1 == fire, 'fire')\n"
                                        "assert(_a_behavior2 == dock, 'dock')\n"
                                        "assert(_a_behavior3 == nil, 'no fourth')\n",
                                        &error))
        << error.errorText;
    // Reset here, while the interpreter, the brain and the behaviours are still alive: the
    // component was given pointers to these locals, which end with the test body.
    logic->ResetScene();
    logic->ResetProject();
}

}
