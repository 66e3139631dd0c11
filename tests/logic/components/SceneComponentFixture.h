#ifndef TESTS_LOGIC_COMPONENTS_SCENECOMPONENTFIXTURE_H
#define TESTS_LOGIC_COMPONENTS_SCENECOMPONENTFIXTURE_H

// What every test of the scene-object component kinds shares: a graphics
// module whose look-ups answer the objects a test registers, the built-in
// factories that make the kinds, and checks of the failures the kinds raise.
//
//   TEST_F(CSceneComponentTest, CameraMoves)
//   {
//       FakeCamera camera("Main");
//       graphics.Add(camera);
//       auto& component = Make<Axilane::CComponentCamera>("Camera");
//       component.SetPropertyValue("Object", "Main");
//       ...
//   }

#include <gtest/gtest.h>

#include "tests/support/BuiltInComponents.h"
#include "tests/support/LogicFakes.h"
#include "tests/support/StubGraphicsInterface.h"

#include <Core/CoreException.h>
#include <TorvaneApi/Graphics.h>

#include "logic/LogicManager.h"
#include "logic/module/BuiltInFactories.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace SceneComponentTests
{

/// A graphics module whose look-ups by name answer the objects registered
/// with Add (of the family asked for) and throw code 5 otherwise, or the
/// failure a test sets for the family. A name registered with AddNull
/// answers null (an object without API object).
class FakeSceneGraphics : public CStubGraphicsInterface
{
public:
    /// Registers `object` under its name.
    void Add(Core::CBase& object) { objects[object.GetName()] = &object; }
    /// Registers a name whose look-up answers null.
    void AddNull(const std::string& name) { objects[name] = nullptr; }

    TorvaneApi::ICamera* CameraGet(std::string name) override { return Find<TorvaneApi::ICamera>(name); }
    TorvaneApi::ILight* LightGet(std::string name) override { return Find<TorvaneApi::ILight>(name); }
    TorvaneApi::INode* NodeGet(std::string name) override { return Find<TorvaneApi::INode>(name); }
    TorvaneApi::IMeshInstance* MeshInstanceGet(std::string name) override
    {
        return Find<TorvaneApi::IMeshInstance>(name);
    }
    TorvaneApi::IBillboardSet* BillboardSetGet(std::string name) override
    {
        return Find<TorvaneApi::IBillboardSet>(name);
    }
    TorvaneApi::IBillboardChain* BillboardChainGet(std::string name) override
    {
        return Find<TorvaneApi::IBillboardChain>(name);
    }
    TorvaneApi::IRibbonTrail* RibbonTrailGet(std::string name) override
    {
        return Find<TorvaneApi::IRibbonTrail>(name);
    }
    TorvaneApi::IParticleSystem* ParticleSystemGet(std::string name) override
    {
        return Find<TorvaneApi::IParticleSystem>(name);
    }
    TorvaneApi::IPath* PathGet(std::string name) override
    {
        return Find<TorvaneApi::IPath>(name, 6, "Path cannot be found");
    }
    TorvaneApi::IRenderableLine* RenderableLineGet(std::string name) override
    {
        return Find<TorvaneApi::IRenderableLine>(name);
    }
    TorvaneApi::IStaticGeometry* StaticGeometryGet(std::string name) override
    {
        return Find<TorvaneApi::IStaticGeometry>(name);
    }
    TorvaneApi::IPagedGeometry* PagedGeometryGet(std::string name) override
    {
        return Find<TorvaneApi::IPagedGeometry>(name, 5, "There is no paged geometry with the specified name");
    }
    TorvaneApi::ITerrain* TerrainGet(std::string name) override
    {
        return Find<TorvaneApi::ITerrain>(name, 5, "There is no terrain with the supplied name");
    }
    TorvaneApi::ITerrainBrush* TerrainGetBrush(std::string name) override
    {
        return Find<TorvaneApi::ITerrainBrush>(name, 5, "Cannot find specified brush");
    }

    /// How many look-ups were asked, found or not.
    int lookups = 0;

private:
    template <class T>
    T* Find(const std::string& name, int code = 5, const char* failure = "Object not found")
    {
        ++lookups;
        const auto found = objects.find(name);
        if (found != objects.end() && found->second == nullptr)
            return nullptr;
        T* object = found != objects.end() ? dynamic_cast<T*>(found->second) : nullptr;
        if (object == nullptr)
            throw Core::CCoreException(code, failure, "FakeSceneGraphics::Get", ".\\SceneComponentFixture", __LINE__);
        return object;
    }

    std::map<std::string, Core::CBase*> objects;
};

/// One kind's "Object" link by name: two objects the look-up finds, what a
/// failed look-up says, and how the kind's SetComponentObject unlinks.
struct CNamedLinkCase
{
    const char* typeName;
    Core::CBase* first;
    Core::CBase* second;
    const char* failure;
    std::function<void(TorvaneApi::IComponent&)> unlink;
};

/// A test with the fake graphics module set on the logic manager and the
/// built-in factories at hand; the components it makes are destroyed by
/// their factory at the end.
class CSceneComponentTest : public ::testing::Test, public TestSupport::CBuiltInComponents
{
protected:
    /// Checks a kind's "Object" link on a new component: linked by name,
    /// kept on an empty text and on a failed look-up (whose failure passes
    /// on), replaced by another name, and emptied by SetComponentObject(null).
    void ExpectNamedLink(const CNamedLinkCase& link);

    void SetUp() override
    {
        previousGraphics = manager->GetGraphicsInterface();
        manager->SetGraphicsInterface(&graphics);
    }

    void TearDown() override
    {
        DestroyComponents();
        manager->SetGraphicsInterface(previousGraphics);
    }


    Axilane::CLogicManager* manager = Axilane::CLogicManager::GetInstance();
    FakeSceneGraphics graphics;

private:
    TorvaneApi::IGraphicsInterface* previousGraphics = nullptr;
};

/// Expects `call` to throw a core exception of `code` whose description
/// contains `description` (and whose source is `source` when given).
inline void ExpectFailure(const std::function<void()>& call, int code, const std::string& description,
                          const std::string& source = std::string())
{
    try
    {
        call();
        ADD_FAILURE() << "no exception; expected \"" << description << "\"";
    }
    catch (const Core::CCoreException& failure)
    {
        EXPECT_EQ(failure.GetErrorCode(), code);
        EXPECT_NE(failure.GetDescription().find(description), std::string::npos)
            << failure.GetDescription();
        if (!source.empty())
        {
            EXPECT_EQ(failure.GetSourceFunction(), source);
        }
    }
}


inline void CSceneComponentTest::ExpectNamedLink(const CNamedLinkCase& link)
{
    SCOPED_TRACE(link.typeName);
    TorvaneApi::IComponent& component = Make(link.typeName);
    EXPECT_EQ(component.GetPropertyValue("Object"), "");

    component.SetPropertyValue("Object", link.first->GetName());
    EXPECT_EQ(component.GetWrappedObject(), link.first);
    component.SetPropertyValue("Object", "");
    ExpectFailure([&] { component.SetPropertyValue("Object", "Nowhere"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, link.failure);
    EXPECT_EQ(component.GetWrappedObject(), link.first);
    EXPECT_EQ(component.GetPropertyValue("Object"), link.first->GetName());

    component.SetPropertyValue("Object", link.second->GetName());
    EXPECT_EQ(component.GetWrappedObject(), link.second);
    link.unlink(component);
    EXPECT_EQ(component.GetWrappedObject(), nullptr);
    EXPECT_EQ(component.GetPropertyValue("Object"), "");
}
}

#endif
