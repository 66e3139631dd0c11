// The application manager's utilities: colour names, the silenced message
// box, the debug-information overlay built on the sample project's overlay
// and font, and the removal of every object under a scene node.
#include <gtest/gtest.h>
#include "tests/support/BuildTree.h"
#include "tests/support/ProcessWatchdog.h"
#include "tests/support/XDisplay.h"

#include "graphics/application/GraphicApplicationManager.h"

#include <Core/Log.h>

#include "tests/support/TempFolder.h"

#include <OGRE/Ogre.h>
#include <OGRE/Overlay/OgreFont.h>
#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayContainer.h>
#include <OGRE/Overlay/OgreOverlayManager.h>
#include <OGRE/Overlay/OgreTextAreaOverlayElement.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>

using namespace Prismane;


namespace
{

TEST(DebugUtilities, ColourNamesAreExactAndOthersAreBlack)
{
    struct SCase
    {
        const char* name;
        // Expected components on Ogre's scale from 0 to 1.
        float red, green, blue;
    };
    // The long fractions are steps of 1/255: Pink's green 0.70980394 is 181/255 and its blue
    // 0.77254903 is 197/255.
    const SCase cases[] = {
        {"Red", 1, 0, 0},
        {"Green", 0, 1, 0},
        {"Blue", 0, 0, 1},
        {"White", 1, 1, 1},
        {"Black", 0, 0, 0},
        {"Gray", 0.5f, 0.5f, 0.5f},
        {"DarkGray", 0.2f, 0.2f, 0.2f},
        {"Yellow", 1, 1, 0},
        {"Cyan", 0, 1, 1},
        {"Pink", 1, 0.70980394f, 0.77254903f},
        {"Magenta", 1, 0, 1},
        {"DarkRed", 0.54509807f, 0, 0},
        {"Wheat", 1, 0.90588236f, 0.72941178f},
        {"Gold", 1, 0.84313726f, 0},
        // Exact text only: case, blanks and other names give black.
        {"gold", 0, 0, 0},
        {"RED", 0, 0, 0},
        {" Red", 0, 0, 0},
        {"Orange", 0, 0, 0},
        {"", 0, 0, 0},
    };
    for (const SCase& c : cases)
    {
        // The quotes keep the blank in " Red" and the empty name visible in a failure message.
        SCOPED_TRACE(std::string("\"") + c.name + "\"");
        const Ogre::ColourValue colour = CGraphicApplicationManager::GetColourFromString(c.name);
        EXPECT_FLOAT_EQ(colour.r, c.red);
        EXPECT_FLOAT_EQ(colour.g, c.green);
        EXPECT_FLOAT_EQ(colour.b, c.blue);
        // Alpha is 1 for unknown names too, so they give opaque black, not a transparent colour.
        EXPECT_EQ(colour.a, 1.0f);
    }
}

TEST(DebugUtilities, MessageBoxShowsOnlyWhenSwitchedOn)
{
    // Setup is not called: the message box switch works without a window or an Ogre root.
    CGraphicApplicationManager manager;
    EXPECT_EQ(manager.GetShowMessageBoxes(), 1);

    // The box's text is expected on stderr. Reading the captured text also ends the capture, so
    // the silent case below starts a new one.
    testing::internal::CaptureStderr();
    manager.MessageBoxA("Mesh not found", "Graphics");
    const std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_NE(shown.find("Mesh not found"), std::string::npos);
    EXPECT_NE(shown.find("Graphics"), std::string::npos);

    manager.SetShowMessageBoxes(0);
    testing::internal::CaptureStderr();
    manager.MessageBoxA("Mesh not found", "Graphics");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

class CInformation : public Core::IDebugInformation
{
public:
    // The flag is inherited, so it is assigned in the body; a member initializer list cannot name
    // a base class's field.
    explicit CInformation(bool use) { useDebugInformation = use; }
    bool GetUseDebugInformation() override { return useDebugInformation; }
    void SetUseDebugInformation(bool use) override { useDebugInformation = use; }
};

/// Runs body on a thread of its own with the application set up on the
/// sample project, as the module runs its graphics thread.
void WithSampleApplication(const std::function<void(CGraphicApplicationManager&)>& body)
{
    // Set-up reads its configuration relative to the working folder, so the change must come
    // before Setup.
    TestSupport::CWorkingFolder inBin(TestSupport::SampleFolder() + "/Bin");
    bool setUp = false;
    // The manager is created, used and destroyed on this one thread, because only the thread that
    // set it up may render. The join makes it possible to capture locals by reference and to read
    // setUp afterwards without a lock.
    std::thread([&] {
        CGraphicApplicationManager application;
        application.SetResolution("320 x 240");
        application.SetDriver("OpenGL Rendering Subsystem");
        setUp = application.Setup();
        if (setUp)
            body(application);
    }).join();
    // A failed set-up skips body and is reported here, on the calling thread. The assertion leaves
    // only this helper; the calling test goes on.
    ASSERT_TRUE(setUp);
}

// Looks at direct children only, so a text in a nested panel needs a call with that panel. Returns
// null when no text area has exactly this caption.
Ogre::TextAreaOverlayElement* TextWithCaption(Ogre::OverlayContainer* container, const std::string& caption)
{
    for (const auto& child : container->getChildren())
        if (child.second->getTypeName() == "TextArea" && child.second->getCaption() == caption)
            return static_cast<Ogre::TextAreaOverlayElement*>(child.second);
    return nullptr;
}

/// The names of element and everything inside it.
void CollectNames(Ogre::OverlayElement* element, std::set<std::string>& names)
{
    names.insert(element->getName());
    // Only containers have children; a plain element ends the recursion.
    if (element->isContainer())
        for (const auto& child : static_cast<Ogre::OverlayContainer*>(element)->getChildren())
            CollectNames(child.second, names);
}

TEST(DebugUtilities, OverlayListsTheTreesOfTheInformationsInUse)
{
    TORVANE_REQUIRE_X_DISPLAY();
    TestSupport::ProcessWatchdog watchdog("debug overlay test", std::chrono::seconds(180));

    // Keys order the walk: "A" (not in use) comes first.
    CInformation unused(false), used(true);
    // Given a name of its own so that it would be recognisable if it were listed by mistake.
    unused.GetDebugInformation()->SetCollectionName("Sound");
    Core::CPropertiesCollection* tree = used.GetDebugInformation();
    tree->SetCollectionName("Physics");
    // Neither read-only nor linked, so this one is expected in the plain text colour.
    tree->AddProperty("Bodies")->SetValue("3");
    Core::CCoreProperty* gravity = tree->AddProperty("Gravity");
    gravity->SetValue("-9.81");
    gravity->SetReadonly(true);
    Core::CCoreProperty* step = tree->AddProperty("Step");
    step->SetValue("0.01");
    step->SetReadonly(true);
    // Both flags are set on purpose, to show which colour takes precedence.
    step->SetLinked(true);
    tree->AddCollection("World")->AddProperty("Size")->SetValue("10");
    // Filled with the addresses of the two locals above, which are declared earlier and so outlive
    // it.
    Core::CCollection<std::string, Core::IDebugInformation> informations;
    informations.AddInstance("A", &unused);
    informations.AddInstance("B", &used);

    WithSampleApplication([&](CGraphicApplicationManager& application) {
        // Five different colours, so that a line drawn in another role's colour fails the
        // comparison.
        const Ogre::ColourValue head = Ogre::ColourValue(0.3f, 0.3f, 0.3f), special = Ogre::ColourValue::Red,
                                text = Ogre::ColourValue::White, readonly = Ogre::ColourValue::Blue,
                                module = Ogre::ColourValue::Green;
        application.SetHeadColour(head);
        application.SetSpecialColour(special);
        application.SetTextColour(text);
        application.SetReadonlyColour(readonly);
        application.SetModuleColour(module);
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        Ogre::Overlay* overlay = overlays.getByName("Torvane/DebugInformationOverlay");
        // Inside this lambda a failed assertion returns from the lambda only; the manager is still
        // torn down in the usual way.
        ASSERT_TRUE(overlay);

        application.ConstructDebugInformationOverlay(informations);

        // The skipped information takes no place: the used one is module 0 at x = 0.
        ASSERT_TRUE(overlays.hasOverlayElement("Module0"));
        // Module1 would exist if the unused information had been counted.
        EXPECT_FALSE(overlays.hasOverlayElement("Module1"));
        auto* panel = static_cast<Ogre::OverlayContainer*>(overlays.getOverlayElement("Module0"));
        EXPECT_EQ(overlay->getChild("Module0"), panel);
        // In relative metrics 1.0 is the full screen width, so the single module spans the screen.
        EXPECT_EQ(panel->getMetricsMode(), Ogre::GMM_RELATIVE);
        EXPECT_EQ(panel->getLeft(), 0.0f);
        EXPECT_EQ(panel->getWidth(), 1.0f);

        struct SLine
        {
            const char* caption;
            Ogre::ColourValue colour;
            float top;
        };
        // Each line starts 14 pixels below the one before: World is the fourth after the heading,
        // at 4 * 14 = 56.
        const SLine lines[] = {
            {"Module = Physics", module, 0},
            {"Bodies = 3", text, 14},
            {"Gravity = -9.81", readonly, 28},
            {"Step = 0.01", special, 42}, // linked wins over read-only
            {"World", head, 56},
        };
        for (const SLine& line : lines)
        {
            SCOPED_TRACE(line.caption);
            Ogre::TextAreaOverlayElement* element = TextWithCaption(panel, line.caption);
            ASSERT_TRUE(element);
            EXPECT_EQ(element->getColour(), line.colour);
            EXPECT_EQ(element->getMetricsMode(), Ogre::GMM_PIXELS);
            EXPECT_FLOAT_EQ(element->getTop(), line.top);
            ASSERT_TRUE(element->getFont());
            EXPECT_EQ(element->getFont()->getName(), "TrebuchetMSBold");
            EXPECT_EQ(element->getCharHeight(), 12.0f);
        }

        // The sub-collection's panel, beside its heading, lists its properties.
        Ogre::OverlayContainer* subPanel = nullptr;
        // The lines are text areas, which are not containers, so the one container among the
        // children is the sub-collection's panel.
        for (const auto& child : panel->getChildren())
            if (child.second->isContainer())
                subPanel = static_cast<Ogre::OverlayContainer*>(child.second);
        ASSERT_TRUE(subPanel);
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix; the rest of the name is left open because it changes with each build.
        EXPECT_EQ(subPanel->getName().rfind("SubProperty", 0), 0u);
        EXPECT_FLOAT_EQ(subPanel->getLeft(), 25.0f);
        // The same top as the World heading, with the panel moved 25 pixels to the right.
        EXPECT_FLOAT_EQ(subPanel->getTop(), 56.0f);
        Ogre::TextAreaOverlayElement* size = TextWithCaption(subPanel, "Size = 10");
        ASSERT_TRUE(size);
        // The manager finds a property by the name of its text element; the pointer must be the
        // tree's own property, not a copy.
        EXPECT_EQ(application.GetDebugOverlayProperty(size->getName()), tree->GetCollection("World")->GetProperty("Size"));

        // The registered texts follow their properties.
        Ogre::TextAreaOverlayElement* bodies = TextWithCaption(panel, "Bodies = 3");
        // Copied, because the second build destroys this element and the name is still needed to
        // look for it afterwards.
        const std::string bodiesName = bodies->getName();
        tree->GetProperty("Bodies")->SetValue("4");
        // Changing the property does not touch the overlay by itself; this call rewrites the
        // caption of the existing element.
        application.UpdateDebugData();
        EXPECT_EQ(bodies->getCaption(), "Bodies = 4");

        // A second build replaces the first one's panel with elements of new
        // names; the old texts are gone and no longer updated.
        std::set<std::string> first;
        // Must be collected before the second build, after which panel no longer points to a live
        // element.
        CollectNames(panel, first);
        application.ConstructDebugInformationOverlay(informations);
        ASSERT_TRUE(overlays.hasOverlayElement("Module0"));
        std::set<std::string> second;
        CollectNames(overlays.getOverlayElement("Module0"), second);
        // The tree has the same shape as before, so both builds should make equally many elements.
        EXPECT_EQ(second.size(), first.size());
        for (const std::string& name : second)
        {
            // These two names are made from the module's place, which is 0 again, so they are
            // expected to return; the others must be new.
            if (name != "Module0" && name != "ModuleName0")
            {
                EXPECT_EQ(first.count(name), 0u) << name << " was reused";
            }
        }
        EXPECT_FALSE(overlays.hasOverlayElement(bodiesName));
        EXPECT_EQ(application.GetDebugOverlayProperty(bodiesName), nullptr);
        // The new text is built from the property's present value, 4, not from the value at the
        // first build.
        EXPECT_TRUE(TextWithCaption(static_cast<Ogre::OverlayContainer*>(overlays.getOverlayElement("Module0")),
                                    "Bodies = 4"));
        // Runs once more after the rebuild, when an entry left over from the first build would
        // lead to a destroyed element.
        application.UpdateDebugData();
    });
}

TEST(DebugUtilities, DetachEntitiesFromNodeDestroysEverythingBelowTheNode)
{
    TORVANE_REQUIRE_X_DISPLAY();
    TestSupport::ProcessWatchdog watchdog("node removal test", std::chrono::seconds(180));

    WithSampleApplication([&](CGraphicApplicationManager& application) {
        Ogre::SceneManager* scene = application.GetSceneManager();
        // One mesh is shared by the entities below, and the pointer held here keeps the mesh
        // object reachable after they are destroyed, so its loaded state can be checked.
        Ogre::MeshPtr plane = Ogre::MeshManager::getSingleton().createPlane(
            "DebugOverlayTest/Plane", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME,
            Ogre::Plane(Ogre::Vector3::UNIT_Y, 0), 10, 10, 1, 1, true, 1, 1, 1, Ogre::Vector3::UNIT_Z);
        Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode("Holder");
        node->attachObject(scene->createEntity("First", plane));
        node->attachObject(scene->createEntity("Second", plane));
        Ogre::SceneNode* child = node->createChildSceneNode("Child");
        // A light on a child node covers two cases at once: objects that are not entities, and
        // nodes deeper than the one passed in.
        child->attachObject(scene->createLight("Lamp"));

        // The result is not a count: three objects go here and it is 1, as it is below for a
        // single one.
        EXPECT_EQ(application.DetachEntitiesFromNode(node, 0), 1);
        EXPECT_FALSE(scene->hasEntity("First"));
        EXPECT_FALSE(scene->hasEntity("Second"));
        EXPECT_FALSE(scene->hasLight("Lamp"));
        // The nodes themselves stay, now empty.
        EXPECT_EQ(node->numAttachedObjects(), 0u);
        EXPECT_EQ(child->numAttachedObjects(), 0u);
        EXPECT_TRUE(scene->hasSceneNode("Child"));
        // With the flag at 0 only the entities go; their mesh stays loaded.
        EXPECT_TRUE(plane->isLoaded());

        // With the flag the entity's mesh is unloaded as well.
        node->attachObject(scene->createEntity("Third", plane));
        EXPECT_EQ(application.DetachEntitiesFromNode(node, 1), 1);
        EXPECT_FALSE(scene->hasEntity("Third"));
        // The mesh object still exists through plane; only its loaded data has been dropped.
        EXPECT_FALSE(plane->isLoaded());
    });
}

}
