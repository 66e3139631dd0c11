// Overlays and overlay elements through the facade: one API object per
// overlay or element however it is found, removals that leave no link
// behind, the enumerations' guards, tiling, look-ups across overlays and
// clones that copy values.

#include "HeadlessFacade.h"
#include "ReleaseProbe.h"
#include "ThrownException.h"

#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayContainer.h>
#include <OGRE/Overlay/OgreOverlayManager.h>
#include <OGRE/Overlay/OgreOverlaySystem.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{

using TorvaneApi::IOverlay;
using TorvaneApi::IOverlayContainer;
using TorvaneApi::IOverlayPanelElement;
using TestSupport::ExpectCoreException;
using TestSupport::Thrown;

const std::string kFacade = "TorvaneApi::CGraphicsAPIInterface::";

class OverlayTest : public ::testing::Test
{
protected:
    OverlayTest()
    {
        // The engine's application makes the overlay system; the headless
        // harness has none.
        if (Ogre::OverlayManager::getSingletonPtr() == nullptr)
            overlaySystem = std::make_unique<Ogre::OverlaySystem>();
    }

    TorvaneApi::CGraphicsAPIInterface& Facade() { return headless.facade; }
    static Ogre::OverlayManager& Overlays() { return Ogre::OverlayManager::getSingleton(); }

    /// Destroyed after the facade, which releases the API objects first.
    std::unique_ptr<Ogre::OverlaySystem> overlaySystem;
    TestSupport::CHeadlessFacade headless;
};

TEST_F(OverlayTest, EachOverlayHasOneApiObject)
{
    IOverlay* hud = Facade().OverlayAdd("Hud");
    EXPECT_EQ(hud, Facade().OverlayGet("Hud"));
    EXPECT_EQ(hud, Facade().OverlayGet("Hud"));

    // Made by a script, not by the facade.
    Overlays().create("Scripted");
    IOverlay* scripted = Facade().OverlayGet("Scripted");
    EXPECT_NE(hud, scripted);
    EXPECT_EQ(scripted, Facade().OverlayGet("Scripted"));
    EXPECT_EQ("Scripted", scripted->GetName());

    ExpectCoreException([&] { Facade().OverlayGet("Nowhere"); }, 5,
                        "No overlay with the specified name registered to the system", kFacade + "OverlayGet");
    EXPECT_EQ(5, Thrown([&] { Facade().OverlayAdd("Hud"); }).GetErrorCode());
}

TEST_F(OverlayTest, EachElementHasOneApiObjectOfItsKind)
{
    IOverlayPanelElement* map = Facade().CreateOverlayPanelElement("Map", false);
    EXPECT_EQ(map, Facade().GetOverlayPanelElement("Map", false));
    EXPECT_EQ(static_cast<IOverlayContainer*>(map), Facade().GetOverlayContainer("Map", false))
        << "a panel is a container";
    EXPECT_EQ("Map", map->GetName());

    Overlays().createOverlayElement("Panel", "Scripted");
    IOverlayPanelElement* scripted = Facade().GetOverlayPanelElement("Scripted", false);
    EXPECT_NE(map, scripted);
    EXPECT_EQ(scripted, Facade().GetOverlayPanelElement("Scripted", false));

    EXPECT_EQ(6, Thrown([&] { Facade().CreateOverlayPanelElement("Map", false); }).GetErrorCode());
    Facade().CreateOverlayTextAreaElement("Label", false);
    const struct
    {
        const char* name;
        const char* operation;
        std::function<void(const std::string&)> get;
    } refusals[] = {
        {"Missing", "GetOverlayPanelElement", [&](const std::string& n) { Facade().GetOverlayPanelElement(n, false); }},
        {"Map", "GetOverlayTextAreaElement",
         [&](const std::string& n) { Facade().GetOverlayTextAreaElement(n, false); }},
        {"Map", "GetOverlayBorderPanelElement",
         [&](const std::string& n) { Facade().GetOverlayBorderPanelElement(n, false); }},
        {"Label", "GetOverlayContainer", [&](const std::string& n) { Facade().GetOverlayContainer(n, false); }},
    };
    for (const auto& refusal : refusals)
    {
        const Core::CCoreException thrown = Thrown([&] { refusal.get(refusal.name); });
        EXPECT_EQ(5, thrown.GetErrorCode()) << refusal.operation << " " << refusal.name;
        EXPECT_EQ(kFacade + refusal.operation, thrown.GetSourceFunction());
    }
}

TEST_F(OverlayTest, RemovalsReleaseTheElementsApiObjects)
{
    const auto alive = std::make_shared<int>(0);
    const std::function<void()> removals[] = {
        [&] { Facade().DestroyOverlayElement("Gone", false); },
        [&] { Facade().DestroyAllOverlayElements(false); },
    };
    for (const auto& remove : removals)
    {
        Facade().CreateOverlayPanelElement("Gone", false)->SetPropertyValue("Caption", "Old");
        TestSupport::CReleaseProbe probe;
        Facade().GetSideLinks().SetLink(Overlays().getOverlayElement("Gone"), &probe, alive);
        remove();
        EXPECT_EQ(1, probe.releases) << "the element's links go with it";
        EXPECT_EQ(5, Thrown([&] { Facade().GetOverlayPanelElement("Gone", false); }).GetErrorCode());

        // A script's element of the same name is a new one.
        Overlays().createOverlayElement("Panel", "Gone");
        EXPECT_EQ("", Facade().GetOverlayPanelElement("Gone", false)->GetPropertyValue("Caption"));
        Facade().DestroyOverlayElement("Gone", false);
    }

    // Templates and instances go separately.
    Facade().CreateOverlayPanelElement("Kept", false);
    TestSupport::CReleaseProbe probe;
    Facade().GetSideLinks().SetLink(Overlays().getOverlayElement("Kept"), &probe, alive);
    Facade().CreateOverlayPanelElement("Template", true);
    Facade().DestroyAllOverlayElements(true);
    EXPECT_EQ(0, probe.releases);
    EXPECT_FALSE(Overlays().hasOverlayElement("Template", true));
    EXPECT_TRUE(Overlays().hasOverlayElement("Kept"));
    Facade().DestroyOverlayElement("Kept", false);
    EXPECT_EQ(1, probe.releases);
    EXPECT_EQ(5, Thrown([&] { Facade().DestroyOverlayElement("Kept", false); }).GetErrorCode());
}

TEST_F(OverlayTest, EnumerationsOutsideTheirValuesChangeNothing)
{
    IOverlayPanelElement* panel = Facade().CreateOverlayPanelElement("Panel", false);
    const struct
    {
        const char* what;
        std::function<void(int)> set;
        std::function<int()> get;
    } kinds[] = {
        {"metrics mode", [&](int v) { panel->SetMetricsMode(static_cast<TorvaneApi::METRICS_MODE>(v)); },
         [&] { return static_cast<int>(panel->GetMetricsMode()); }},
        {"horizontal alignment",
         [&](int v) { panel->SetHorizontalAllignement(static_cast<TorvaneApi::HORIZONTAL_ALLIGNEMENT>(v)); },
         [&] { return static_cast<int>(panel->GetHorizontalAllignement()); }},
        {"vertical alignment",
         [&](int v) { panel->SetVerticalAllignement(static_cast<TorvaneApi::VERTICAL_ALLIGNEMENT>(v)); },
         [&] { return static_cast<int>(panel->GetVerticalAllignement()); }},
    };
    for (const auto& kind : kinds)
    {
        for (int value : {0, 1, 2})
        {
            kind.set(value);
            EXPECT_EQ(value, kind.get()) << kind.what;
        }
        kind.set(3);
        kind.set(-1);
        EXPECT_EQ(2, kind.get()) << kind.what;
    }
}

TEST_F(OverlayTest, TilesReadLayerZero)
{
    IOverlayPanelElement* panel = Facade().CreateOverlayPanelElement("Tiled", false);
    panel->SetTiling(2, 3, 0);
    panel->SetTiling(5, 7, 1);
    EXPECT_FLOAT_EQ(2, panel->GetTileX());
    EXPECT_FLOAT_EQ(3, panel->GetTileY());
}

TEST_F(OverlayTest, OverlaysFindElementsOfOtherOverlays)
{
    IOverlay* hud = Facade().OverlayAdd("Hud");
    IOverlay* map = Facade().OverlayAdd("Map");
    IOverlayPanelElement* frame = Facade().CreateOverlayPanelElement("Frame", false);
    map->Add2dElement(frame);
    EXPECT_EQ(Overlays().getOverlayElement("Frame"),
              static_cast<Ogre::OverlayElement*>(Overlays().getByName("Map")->getChild("Frame")));

    EXPECT_EQ(static_cast<IOverlayContainer*>(frame), hud->OverlayGetContainer("Frame"));
    EXPECT_EQ(frame, hud->OverlayGetPanelElement("Frame"));
    ExpectCoreException([&] { hud->OverlayGetTextAreaElement("Frame"); }, 5, "The overlay element is of another kind",
                        "TorvaneApi::COverlay::OverlayGetTextAreaElement");
    EXPECT_EQ(7, Thrown([&] { map->Add2dElement(nullptr); }).GetErrorCode());

    hud->SetElementText("Frame", "\xC3\x9C" "ber");
    EXPECT_EQ(std::wstring(L"\u00DCber"), frame->GetWideCaption());
    EXPECT_EQ(5, Thrown([&] { hud->SetElementText("Missing", "x"); }).GetErrorCode());
}

TEST_F(OverlayTest, UnsupportedLookUpsAreCode4)
{
    IOverlay* hud = Facade().OverlayAdd("Hud");
    ExpectCoreException([&] { Facade().GetOverlayElement("Hud", false); }, 4, "Not yet implemented",
                        kFacade + "GetOverlayElement");
    ExpectCoreException([&] { hud->GetElementAt(0, 0); }, 4, "Feature not supported",
                        "TorvaneApi::COverlay::GetElementAt");
    ExpectCoreException([&] { hud->OverlayGetElement("Hud"); }, 4, "Feature not supported",
                        "TorvaneApi::COverlay::OverlayGetElement");
}

TEST_F(OverlayTest, ClonesCopyValuesIntoTheirOwnTables)
{
    IOverlayPanelElement* original = Facade().CreateOverlayPanelElement("Minimap", false);
    original->SetMetricsMode(TorvaneApi::GGMM_PIXELS);
    original->SetDimensions(20, 40);
    original->SetMaterialName("BaseWhite");
    original->SetPropertyValue("Caption", "Map");
    original->SetPropertyValue("u2", "0.5", original->GetCollection("UV"));
    original->SetPropertyValue("Component", "True");
    EXPECT_EQ("", original->GetPropertyValue("Width")) << "the table keeps texts only";

    auto* copy = dynamic_cast<IOverlayPanelElement*>(original->Clone("MinimapCopy", nullptr));
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(copy, Facade().GetOverlayPanelElement("MinimapCopy", false));
    EXPECT_EQ("MinimapCopy", copy->GetName());
    EXPECT_EQ("Map", copy->GetPropertyValue("Caption"));
    EXPECT_EQ("0.5", copy->GetPropertyValue("u2", copy->GetCollection("UV")));
    EXPECT_EQ("False", copy->GetPropertyValue("Component"));
    EXPECT_EQ("True", original->GetPropertyValue("Component")) << "the original keeps its own table";

    // The renderer's element starts afresh.
    const Ogre::OverlayElement& fresh = *Overlays().createOverlayElement("Panel", "Fresh");
    EXPECT_EQ(fresh.getWidth(), copy->GetWidth());
    EXPECT_EQ(fresh.getMetricsMode(), static_cast<Ogre::GuiMetricsMode>(copy->GetMetricsMode()));
    EXPECT_EQ("", copy->GetMaterialName());

    // The copy's table is its own too.
    copy->SetPropertyValue("Caption", "Copy");
    EXPECT_EQ("Map", original->GetPropertyValue("Caption"));
}

}
