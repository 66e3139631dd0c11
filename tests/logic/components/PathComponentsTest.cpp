// Path and path-flow components: the path link by name, the flow link by
// index inside the path, and what setting the component object derives.

#include "tests/logic/components/SceneComponentFixture.h"
#include "tests/support/graphics/StubPath.h"
#include "tests/support/graphics/StubPathFlow.h"

#include "logic/components/PathComponents.h"

#include <TorvaneApi/GraphicsParticles.h>

namespace
{

using Axilane::CComponentPath;
using Axilane::CComponentPathFlow;
using SceneComponentTests::CSceneComponentTest;
using SceneComponentTests::ExpectFailure;
using TorvaneApi::IPath;
using TorvaneApi::IPathFlow;

/// A flow that knows its index and its path.
class FakeFlow : public LogicFakes::Instanced<CStubPathFlow>
{
public:
    // Index and path are fixed at construction and have to match the flow's place in the list that
    // SetUp gives the path.
    FakeFlow(const std::string& name, short theIndex, IPath* thePath) : Instanced(name), index(theIndex), path(thePath)
    {
    }
    short GetIndex() override { return index; }
    IPath* GetParent() override { return path; }

    short index;
    IPath* path;
};

/// A path whose flows are found by index, failing as the graphics module does.
class FakePath : public LogicFakes::Instanced<CStubPath>
{
public:
    using Instanced::Instanced;
    IPathFlow* GetFlow(unsigned int index) override
    {
        // The index is unsigned, so a negative number converted to it becomes very large and fails
        // here as well. For the track's two flows, 2 is the first index to fail.
        if (index >= flows.size())
            throw Core::CCoreException(5, "Flow cannot be found", "FakePath::GetFlow", ".\\Test", __LINE__);
        return flows[index];
    }

    std::vector<IPathFlow*> flows;
};

class PathTest : public CSceneComponentTest
{
protected:
    void SetUp() override
    {
        CSceneComponentTest::SetUp();
        // The order has to follow the indices given to the flows, 0 and 1. The loop gets no flows,
        // so every index fails there.
        track.flows = {&first, &second};
        graphics.Add(track);
        graphics.Add(loop);
    }

    FakePath track{"Track"};
    FakePath loop{"Loop"};
    FakeFlow first{"First", 0, &track};
    FakeFlow second{"Second", 1, &track};
};

TEST_F(PathTest, PathLinksByNameAndKeepsItsLinkOnFailure)
{
    auto& path = Make<CComponentPath>("Path");
    EXPECT_EQ(path.GetPropertyValue("Object"), "");
    path.SetPropertyValue("Object", "Track");
    EXPECT_EQ(path.GetComponentObject(), &track);
    path.SetPropertyValue("Object", "");
    // A missing path arrives as E_ALREADY_EXISTS, while a missing flow arrives as
    // E_ITEM_NOT_FOUND. Code that catches these must not expect one code for both.
    ExpectFailure([&] { path.SetPropertyValue("Object", "Nowhere"); },
                  Core::CCoreException::E_ALREADY_EXISTS, "Path cannot be found");
    EXPECT_EQ(path.GetPropertyValue("Object"), "Track");
}

TEST_F(PathTest, FlowLinksByIndexInsideItsPath)
{
    auto& flow = Make<CComponentPathFlow>("PathFlow");
    // Without a path the index is ignored; it is not remembered for the path set afterwards.
    flow.SetPropertyValue("Object", "1");   // no path yet
    EXPECT_EQ(flow.GetComponentObject(), nullptr);
    EXPECT_EQ(flow.GetPropertyValue("Object"), "");

    flow.SetPropertyValue("Path", "Track");
    flow.SetPropertyValue("Object", "1");
    EXPECT_EQ(flow.GetComponentObject(), &second);
    EXPECT_EQ(flow.GetPropertyValue("Object"), "1");
    // Index 2 passes through the component to the path, whose exception comes back out. The second
    // flow is still linked after this failure and the empty text that follows.
    ExpectFailure([&] { flow.SetPropertyValue("Object", "2"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "Flow cannot be found");
    flow.SetPropertyValue("Object", "");
    EXPECT_EQ(flow.GetComponentObject(), &second);

    // Whole numbers read as atoi does.
    const std::pair<const char*, IPathFlow*> texts[] = {{"abc", &first}, {"1st", &second}, {" +0", &first}};
    // "abc" has no digits and gives 0, "1st" stops after the 1, and " +0" skips the blank and the
    // sign. The expected flow alternates, so each pass must really change the link.
    for (const auto& text : texts)
    {
        flow.SetPropertyValue("Object", text.first);
        EXPECT_EQ(flow.GetComponentObject(), text.second) << text.first;
    }

    // Another path keeps the flow until "Object" is set again.
    flow.SetPropertyValue("Object", "1");
    flow.SetPropertyValue("Path", "Loop");
    EXPECT_EQ(flow.GetPropertyValue("Path"), "Loop");
    // The loop has no flow 1, yet "1" is still read, because the index comes from the linked flow
    // and not from a search in the current path.
    EXPECT_EQ(flow.GetPropertyValue("Object"), "1");
    ExpectFailure([&] { flow.SetPropertyValue("Path", "Nowhere"); },
                  Core::CCoreException::E_ALREADY_EXISTS, "Path cannot be found");
    EXPECT_EQ(flow.GetPropertyValue("Path"), "Loop");
}

TEST_F(PathTest, SetComponentObjectTakesTheFlowsPathAndNullUnlinksBoth)
{
    auto& flow = Make<CComponentPathFlow>("PathFlow");
    // The flow's GetParent supplies the path and its GetIndex the "1", so no property has to be
    // set beforehand.
    flow.SetComponentObject(&second);
    EXPECT_EQ(flow.GetPropertyValue("Path"), "Track");
    EXPECT_EQ(flow.GetPropertyValue("Object"), "1");

    flow.SetComponentObject(nullptr);
    EXPECT_EQ(flow.GetWrappedObject(), nullptr);
    EXPECT_EQ(flow.GetPropertyValue("Path"), "");
    EXPECT_EQ(flow.GetPropertyValue("Object"), "");

    // A path alone is not a linked flow.
    flow.SetPropertyValue("Path", "Track");
    std::list<TorvaneApi::CComponentMessage> messages;
    flow.GetDiagnostics(messages);
    // Setting "Path" does not satisfy the diagnostics; they ask for the flow itself.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front().text, "No component object attached");
}

}
