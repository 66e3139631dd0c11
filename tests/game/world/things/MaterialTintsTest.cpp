// The tinted materials and the interactable glow: which passes the lists
// take, the colours the tints give them, and the glow's pulse while the
// key that shows pickable items is held, driven through the day and night.

#include "game/base/ramps/EaseRampColour.h"
#include "game/world/things/DayNightCycleManager.h"
#include "game/world/things/MaterialTints.h"

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameGraphicsFakes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Ashgrave::CEaseRampColour;
using Ashgrave::CMaterialTints;
using GameGraphicsFakes::CColourParameters;
using GameGraphicsFakes::CMaterialGraphics;
using GameGraphicsFakes::CShadedMaterial;
using GameGraphicsFakes::CShadedPass;
using TorvaneApi::CColourValue;

const CColourValue kTintLeaderBlue(0.38f, 0.69f, 1.0f, 1.0f);
const CColourValue kTintMinibossGold(1.0f, 0.78f, 0.05f, 1.0f);
const CColourValue kTintBossRed(0.9f, 0.0f, 0.0f, 1.0f);

std::string TintText(const CColourValue& colour)
{
    return std::to_string(colour.r) + " " + std::to_string(colour.g) + " " + std::to_string(colour.b) + " " +
           std::to_string(colour.a);
}

/// Every log line made outside the graphics context.
std::vector<std::string> TintsOutsideContext(const GameGraphicsFakes::CCallLog& log)
{
    std::vector<std::string> outside;
    for (const std::string& call : log.calls)
        if (call.find("(outside the context)") != std::string::npos)
            outside.push_back(call);
    return outside;
}

/// A barrel whose "Default" technique has the pass "Emissive" with a fragment program.
CColourParameters& AddGlowingBarrel(CMaterialGraphics& graphics)
{
    CShadedMaterial& barrel = graphics.AddMaterial(CMaterialTints::kGlowMaterial);
    barrel.AddTechnique("Fallback").AddPass("Emissive", true);
    return barrel.AddTechnique("Default").AddPass("Emissive", true).parameters;
}

TEST(MaterialTintsTest, TheListsTakeThePassesWithFragmentProgramsInNameOrderAndTheTintsColourThem)
{
    CMaterialGraphics graphics;
    // Added out of the lists' order: a list follows its names, not the graphics'.
    CShadedPass& baby = graphics.AddMaterial("dedaro_baby_leader").AddTechnique().AddPass("Skin", true);
    CShadedMaterial& leader = graphics.AddMaterial("Dedaro1_leader");
    CShadedPass& lit = leader.AddTechnique().AddPass("Lit", true, true);
    leader.techniques[0]->AddPass("Plain", false, true);   // no program: neither tinted nor wet
    CShadedPass& glow = leader.AddTechnique().AddPass("Glow", true);
    CShadedPass& rim = leader.techniques[1]->AddPass("Rim", true);
    CShadedPass& paving = graphics.AddMaterial("street_pave").AddTechnique().AddPass("Stone", true, true);
    graphics.AddMaterial("DedaroCut_miniboss").AddTechnique().AddPass("Skin", false);
    CShadedPass& boss = graphics.AddMaterial("dedaro_baby_boss").AddTechnique().AddPass("Skin", true);
    CShadedPass& plain = graphics.AddMaterial("Dedaro1").AddTechnique().AddPass("Skin", true, true);

    CMaterialTints tints;
    tints.Initialize(&graphics, false);
    EXPECT_EQ((std::vector<TorvaneApi::IPass*>{&paving}), tints.GetTintPasses(0));
    EXPECT_EQ((std::vector<TorvaneApi::IPass*>{&lit, &glow, &rim, &baby}), tints.GetTintPasses(1));
    EXPECT_TRUE(tints.GetTintPasses(2).empty()) << "the miniboss pass has no program";
    EXPECT_EQ((std::vector<TorvaneApi::IPass*>{&boss}), tints.GetTintPasses(3));
    // Every lit pass with a program is wet, in the graphics' order, tinted or not.
    EXPECT_EQ((std::vector<TorvaneApi::IPass*>{&lit, &paving, &plain}), tints.GetWetPasses());

    const CColourValue dusk(0.2f, 0.1f, 0.3f, 1.0f);
    tints.ApplyTints(dusk);
    const struct
    {
        CShadedPass* pass;
        std::vector<CColourValue> colours;
    } expected[] = {{&paving, {dusk}}, {&lit, {kTintLeaderBlue}}, {&glow, {kTintLeaderBlue}}, {&rim, {kTintLeaderBlue}},
                    {&baby, {kTintLeaderBlue}}, {&boss, {kTintBossRed}}, {&plain, {}}};
    for (const auto& row : expected)
    {
        SCOPED_TRACE(row.pass->GetName());
        EXPECT_EQ(row.colours, row.pass->parameters.colours);
    }
    EXPECT_EQ(std::vector<std::string>(), TintsOutsideContext(graphics.log));

    tints.Release();
    for (int list = 0; list < CMaterialTints::kTintListCount; ++list)
        EXPECT_TRUE(tints.GetTintPasses(list).empty()) << list;
    EXPECT_TRUE(tints.GetWetPasses().empty());
    tints.ApplyTints(dusk);
    EXPECT_EQ(1u, paving.parameters.colours.size()) << "released lists tint nothing";
}

TEST(MaterialTintsTest, EveryRankTakesItsSixteenMaterialsAndASceneWithoutThemTintsNothing)
{
    CMaterialGraphics graphics;
    const char* const ranks[] = {"_leader", "_miniboss", "_boss"};
    for (const char* rank : ranks)
        for (const char* stem : CMaterialTints::kEliteMaterialStems)
            graphics.AddMaterial(std::string(stem) + rank).AddTechnique().AddPass("Skin", true);
    CMaterialTints tints;
    tints.Initialize(&graphics, false);
    const CColourValue colours[] = {kTintLeaderBlue, kTintMinibossGold, kTintBossRed};
    tints.ApplyTints(CColourValue(0.0f, 0.0f, 0.0f, 1.0f));
    for (int rank = 0; rank < 3; ++rank)
    {
        SCOPED_TRACE(ranks[rank]);
        ASSERT_EQ(16u, tints.GetTintPasses(rank + 1).size());
        for (int index = 0; index < 16; ++index)
        {
            auto& material = *graphics.materials[static_cast<size_t>(rank * 16 + index)];
            EXPECT_EQ(material.techniques[0]->passes[0].get(), tints.GetTintPasses(rank + 1)[index])
                << material.GetName();
            EXPECT_EQ((std::vector<CColourValue>{colours[rank]}), material.techniques[0]->passes[0]->parameters.colours)
                << material.GetName();
        }
    }

    CMaterialGraphics bare;
    bare.AddMaterial("Rock").AddTechnique().AddPass("Stone", true);
    CMaterialTints none;
    none.Initialize(&bare, false);
    for (int list = 0; list < CMaterialTints::kTintListCount; ++list)
        EXPECT_TRUE(none.GetTintPasses(list).empty()) << list;
    none.ApplyTints(CColourValue());
    EXPECT_TRUE(bare.materials[0]->techniques[0]->passes[0]->parameters.colours.empty());
}

TEST(MaterialTintsTest, OnlyTheBarrelsDefaultEmissivePassWithAProgramGlowsAndOnlyOutsideTheEditor)
{
    const struct
    {
        const char* what;
        const char* technique;
        const char* pass;
        bool program;
        bool editor;
        size_t glowing;
    } cases[] = {
        {"the barrel's glow", "Default", "Emissive", true, false, 1},
        {"in the editor", "Default", "Emissive", true, true, 0},
        {"no program", "Default", "Emissive", false, false, 0},
        {"another pass", "Default", "Diffuse", true, false, 0},
        {"another technique", "Fallback", "Emissive", true, false, 0},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.what);
        CMaterialGraphics graphics;
        CShadedPass& pass = graphics.AddMaterial(CMaterialTints::kGlowMaterial)
                                .AddTechnique(row.technique)
                                .AddPass(row.pass, row.program);
        CMaterialTints tints;
        tints.Initialize(&graphics, row.editor);
        ASSERT_EQ(row.glowing, tints.GetGlowParameters().size());
        EXPECT_FALSE(tints.GetFresnelAnimation());
        EXPECT_EQ(graphics.ambient, tints.GetGlowColourA());
        EXPECT_EQ(CColourValue(1.5f, 1.5f, 1.5f, 1.0f), tints.GetGlowColourB());
        if (row.glowing == 1)
        {
            // Left at rest: the ambient light, the first pulse ready but not begun.
            EXPECT_EQ((std::vector<CColourValue>{graphics.ambient, graphics.ambient}), pass.parameters.colours);
            EXPECT_EQ(&pass.parameters, tints.GetGlowParameters().front());
        }
        // Held for 0.3 s, one run: in the editor the pulse never runs.
        tints.SetFresnelAnimation(true);
        for (int frame = 0; frame < 30; ++frame)
            tints.Update(10);
        EXPECT_EQ(row.editor, tints.GetGlowColourA() == graphics.ambient);
        EXPECT_EQ(std::vector<std::string>(), TintsOutsideContext(graphics.log));
    }
}

TEST(MaterialTintsTest, AHeldKeyPulsesTheGlowUpAndBackAndEveryOtherReturnShowsThePlainAmbientLight)
{
    GameFaceFakes::CHandedApis apis;
    const GameFaceFakes::CHandedPlace place;
    CMaterialGraphics graphics;
    apis.graphics = &graphics;
    CColourParameters& glow = AddGlowingBarrel(graphics);
    const CColourValue ambient = graphics.ambient;
    const CColourValue peak(1.5f, 1.5f, 1.5f, 1.0f);

    Ashgrave::CDayNightCycleManager dayNight;
    dayNight.Initialize(nullptr, 1200, 12.0f, true);
    dayNight.SetFresnelAnimation(true);
    EXPECT_EQ(ambient, glow.colours.back()) << "the key's press shows the ambient light at once";

    // The return to the plain light comes on every other end of a run, and
    // which ends those are is one toggle of the whole process: wait for one,
    // then follow two runs.
    auto frame = [&] {
        const size_t before = glow.colours.size();
        dayNight.Update(10);
        return std::vector<CColourValue>(glow.colours.begin() + static_cast<long>(before), glow.colours.end());
    };
    int waited = 0;
    for (std::vector<CColourValue> set = frame(); !(set.size() == 2 && set[1] == ambient); set = frame())
        ASSERT_LT(++waited, 100) << "no run ended in the plain ambient light";

    // The next run goes from one end to the other, 20 frames of 10 ms after
    // the one that starts it, to the other end times 0.2.
    const CColourValue from = dayNight.GetMaterialTints().GetGlowColourA();
    const CColourValue to = dayNight.GetMaterialTints().GetGlowColourB();
    EXPECT_TRUE((from == ambient && to == peak) || (from == peak && to == ambient))
        << TintText(from) << " " << TintText(to);
    EXPECT_TRUE(frame().empty()) << "the frame that starts a run sets no colour";
    for (int step = 1; step < 20; ++step)
    {
        const std::vector<CColourValue> set = frame();
        ASSERT_EQ(1u, set.size()) << step;
        const CColourValue expected = (from + (to - from) * (0.05f * static_cast<float>(step))) * 0.2f;
        EXPECT_NEAR(expected.r, set[0].r, 1e-5f) << step;
        EXPECT_NEAR(expected.b, set[0].b, 1e-5f) << step;
    }
    EXPECT_EQ(std::vector<CColourValue>{to * 0.2f}, frame()) << "the 20th frame reaches the end";
    EXPECT_EQ(from, dayNight.GetMaterialTints().GetGlowColourB()) << "the next run goes back";

    // 21 frames later it is back, and that end shows the plain ambient light.
    EXPECT_TRUE(frame().empty());
    for (int step = 1; step < 20; ++step)
        ASSERT_EQ(1u, frame().size()) << step;
    EXPECT_EQ((std::vector<CColourValue>{from * 0.2f, ambient}), frame());

    // Letting the key go shows the ambient light at once and stops the pulse.
    dayNight.SetFresnelAnimation(false);
    EXPECT_EQ(ambient, glow.colours.back());
    const size_t resting = glow.colours.size();
    for (int step = 0; step < 30; ++step)
        dayNight.Update(10);
    EXPECT_EQ(resting, glow.colours.size());
    EXPECT_EQ(std::vector<std::string>(), TintsOutsideContext(graphics.log));

    dayNight.Release();
    EXPECT_TRUE(dayNight.GetMaterialTints().GetGlowParameters().empty());
}

TEST(MaterialTintsTest, AColourRampOfEqualEndsIsDoneAtOnceAndOtherwiseBlendsEveryComponent)
{
    CEaseRampColour ramp;
    const CColourValue grey(0.5f, 0.5f, 0.5f, 1.0f);
    ramp.Start(grey, grey, 5.0f, 0.0f, 0.0f, false);
    EXPECT_TRUE(ramp.done);
    EXPECT_EQ(grey, ramp.Update(0.01f));

    // One differing component is enough for a run.
    const CColourValue clear(0.5f, 0.5f, 0.5f, 0.0f);
    ramp.Start(grey, clear, 5.0f, 0.0f, 0.0f, true);
    EXPECT_FALSE(ramp.done);
    const CColourValue half = ramp.Update(0.1f);
    EXPECT_EQ(TintText(CColourValue(0.5f, 0.5f, 0.5f, 0.5f)), TintText(half));
    EXPECT_EQ(clear, ramp.Update(0.1f));
    EXPECT_TRUE(ramp.done);
}

}

TEST(MaterialTintsTest, TheClockTintsThePavingWithItsAmbientLightOnEverySecondMinuteItTurns)
{
    GameFaceFakes::CHandedApis apis;
    const GameFaceFakes::CHandedPlace place;
    CMaterialGraphics graphics;
    apis.graphics = &graphics;
    CShadedPass& paving = graphics.AddMaterial("street_pave").AddTechnique().AddPass("Stone", true, true);

    Ashgrave::CDayNightCycleManager dayNight;
    // A time factor of 60: every second of the game's frames turns one minute.
    dayNight.Initialize(nullptr, 1200, 60.0f, true);
    std::vector<size_t> tinted;
    for (int update = 1; update <= 5; ++update)
    {
        const size_t before = paving.parameters.colours.size();
        dayNight.Update(1000);
        dayNight.Update(10);   // a frame that turns no minute tints nothing
        if (paving.parameters.colours.size() > before)
            tinted.push_back(static_cast<size_t>(update));
    }
    EXPECT_EQ((std::vector<size_t>{1, 3, 5}), tinted);

    // Applying the time of day at once tints at once, with a sun or without.
    const size_t before = paving.parameters.colours.size();
    dayNight.ApplyTimeOfDay();
    EXPECT_EQ(before, paving.parameters.colours.size()) << "without a sun the time of day does nothing";
}
