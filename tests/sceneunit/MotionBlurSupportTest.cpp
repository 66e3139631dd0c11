// Pixel motion blur's support test without a window: it refuses every
// render system with "GL" in its name, and otherwise picks the compositor
// and post-process material by the card's shader models.

#include "graphics/effects/PixelMotionBlur.h"

#include "tests/support/graphics/MotionBlurRefusal.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace MotionBlurRefusal;

namespace
{

// Builds a card description by hand, so the support test runs with no render system loaded. The
// one programs flag sets both the vertex and the fragment capability, so these cases never
// describe a card that has one without the other.
Ogre::PixelMotionBlur::Support Card(const std::string& renderSystem, bool programs,
                                    const std::set<std::string>& syntaxes)
{
    Ogre::PixelMotionBlur::Support support;
    support.renderSystemName = renderSystem;
    support.vertexPrograms = programs;
    support.fragmentPrograms = programs;
    // The set is captured by value because the parameter dies when this function returns, while
    // the callback lives on inside the returned description.
    support.syntaxSupported = [syntaxes](const Ogre::String& syntax) { return syntaxes.count(syntax) != 0; };
    return support;
}

}

// The case table fixes the precedence: missing programs win over everything, then a missing usable
// fragment syntax, and the GL refusal comes last. So an OpenGL card with arbfp1 but no programs
// reports NO_PROGRAMS, and one with only glsl reports NO_FRAGMENT_PROGRAMS.
TEST(MotionBlurSupportTest, RefusalsComeInOrderAndGLIsAlwaysRefused)
{
    struct Case
    {
        Ogre::PixelMotionBlur::Support card;
        const char* description;
        long line;
    } cases[] = {
        {Card("Direct3D9 Rendering Subsystem", false, {"ps_3_0", "ps_2_0"}), NO_PROGRAMS, 38},
        {Card("OpenGL Rendering Subsystem", false, {"arbfp1"}), NO_PROGRAMS, 38},
        {Card("Direct3D9 Rendering Subsystem", true, {"vs_1_1", "ps_1_1"}), NO_FRAGMENT_PROGRAMS, 49},
        {Card("OpenGL Rendering Subsystem", true, {"glsl"}), NO_FRAGMENT_PROGRAMS, 49},
        // Whatever a GL card supports, the effect does not run on it.
        {Card("OpenGL Rendering Subsystem", true, {"arbfp1"}), NOT_ON_GL, 56},
        {Card("OpenGL 3+ Rendering Subsystem", true, {"arbfp1", "ps_2_0", "ps_3_0"}), NOT_ON_GL, 56},
        {Card("OpenGL ES 2.x Rendering Subsystem", true, {"ps_1_4"}), NOT_ON_GL, 56},
    };
    for (const Case& c : cases)
    {
        const Refusal refusal = RefusalOf([&c] { Ogre::PixelMotionBlur::testSupport(c.card); });
        EXPECT_EQ(c.description, refusal.description) << c.card.renderSystemName;
        EXPECT_EQ(c.line, refusal.line) << c.card.renderSystemName;
    }
}

TEST(MotionBlurSupportTest, ShaderModelThreePicksThePS3CompositorElsePS2)
{
    // ps_3_0 alone decides the choice: paired with arbfp1 it still gives the PS3 pair, while
    // ps_1_4 by itself is enough for the PS2 pair.
    struct Case
    {
        std::set<std::string> syntaxes;
        const char* compositor;
        const char* material;
    } cases[] = {
        {{"ps_2_0", "ps_3_0"}, "PixelMotionBlur/Compositor_PS3", "PixelMotionBlur/PostProcess3"},
        {{"arbfp1", "ps_3_0"}, "PixelMotionBlur/Compositor_PS3", "PixelMotionBlur/PostProcess3"},
        {{"ps_2_0"}, "PixelMotionBlur/Compositor_PS2", "PixelMotionBlur/PostProcess2"},
        {{"ps_1_4"}, "PixelMotionBlur/Compositor_PS2", "PixelMotionBlur/PostProcess2"},
    };
    for (const Case& c : cases)
    {
        const Ogre::PixelMotionBlur::Choice choice =
            Ogre::PixelMotionBlur::testSupport(Card("Direct3D9 Rendering Subsystem", true, c.syntaxes));
        // A set is sorted, so a failure in the first case is labelled ps_2_0. A new case needs at
        // least one syntax, or there is nothing to dereference.
        EXPECT_EQ(c.compositor, choice.compositorName) << *c.syntaxes.begin();
        EXPECT_EQ(c.material, choice.postProcessMaterialName) << *c.syntaxes.begin();
    }
}
