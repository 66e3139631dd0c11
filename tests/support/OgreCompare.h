#ifndef TESTS_SUPPORT_OGRECOMPARE_H
#define TESTS_SUPPORT_OGRECOMPARE_H

// Comparisons of Ogre values within the rounding that rendering and float
// arithmetic leave: read-back pixels and computed positions.

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreVector.h>

#include <gtest/gtest.h>

#include <cmath>

namespace TestSupport
{

/// A solid colour drawn 1:1 and read back differs from what was written only
/// by rounding.
constexpr float kPixelTolerance = 6.0f / 255.0f;

/// Success when red, green and blue (alpha is not compared) each lie within
/// `tolerance` of `expected`; the failure names both colours.
inline ::testing::AssertionResult Near(const Ogre::ColourValue& actual, const Ogre::ColourValue& expected,
                                       float tolerance = kPixelTolerance)
{
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour (" << actual.r << ", " << actual.g << ", " << actual.b
                                         << "), expected (" << expected.r << ", " << expected.g << ", "
                                         << expected.b << ")";
}

/// Checks that `actual` lies within 1e-4 of `expected`.
inline void ExpectNear(const Ogre::Vector3& expected, const Ogre::Vector3& actual)
{
    EXPECT_TRUE(expected.positionEquals(actual, 1e-4f)) << "expected " << expected << ", got " << actual;
}

}

#endif
