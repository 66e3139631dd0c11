#ifndef TESTS_SUPPORT_GRAPHICS_MOTIONBLURREFUSAL_H
#define TESTS_SUPPORT_GRAPHICS_MOTIONBLURREFUSAL_H

// The refusals of the pixel motion blur's support test, as the pure tests
// and the one on our GL window both read them.

#include "graphics/effects/PixelMotionBlur.h"

#include <OGRE/OgreException.h>

#include <gtest/gtest.h>

#include <string>

namespace MotionBlurRefusal
{

inline const char* const NO_PROGRAMS =
    "Your card does not support vertex and fragment programs, so cannot run this demo. Sorry!";
inline const char* const NO_FRAGMENT_PROGRAMS =
    "Your card does not support advanced fragment programs, so cannot run this demo. Sorry!";
inline const char* const NOT_ON_GL =
    "sorry need to convert those shader to glsl before, try Ati's HLSL2GLSL ;)so cannot run this demo in GL until. "
    "Sorry!";

/// The description and line of the exception the call raises; fails the
/// test when it raises none or another kind.
struct Refusal
{
    std::string description;
    long line = 0;
};

template <class Call>
Refusal RefusalOf(Call call)
{
    try
    {
        call();
        ADD_FAILURE() << "not refused";
    }
    catch (const Ogre::InvalidStateException& e)
    {
        EXPECT_EQ("PixelMotionBlur::PixelMotionBlur", e.getSource());
        EXPECT_STREQ(".\\PixelMotionBlur", e.getFile());
        return {e.getDescription(), e.getLine()};
    }
    return {};
}

}

#endif
