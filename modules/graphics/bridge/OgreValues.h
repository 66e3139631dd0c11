#ifndef PRISMANE_OGREVALUES_H
#define PRISMANE_OGREVALUES_H

// The API's values as Ogre's and back, and the fixed-decimal text property
// values are written in. Quaternions go component by component by name: the
// engine keeps x, y, z, w, Ogre w first.

#include "graphics/bridge/Converters.h"

#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneMath/Matrix3.h>
#include <TorvaneMath/Matrix4.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector3.h>

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreMatrix3.h>
#include <OGRE/OgreMatrix4.h>
#include <OGRE/OgreNode.h>
#include <OGRE/OgrePixelFormat.h>
#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include <charconv>
#include <cstddef>
#include <string>

namespace Prismane
{

/// The renderer's pixel format of an API one (see OgrePixelFormatOf).
inline Ogre::PixelFormat OgreFormat(int apiFormat)
{
    return static_cast<Ogre::PixelFormat>(TorvaneApi::OgrePixelFormatOf(apiFormat));
}

inline Ogre::Vector3 ToOgre(const TorvaneMath::CVector3& v) { return Ogre::Vector3(v.x, v.y, v.z); }

/// The API vector seen as Ogre's, without a copy, for a per-frame setter
/// that hands it straight on by reference (a node's move then ends in a
/// jump to Ogre's setter). Both are three floats x, y, z and nothing else;
/// Ogre reads the vector in its own library.
inline const Ogre::Vector3& AsOgre(const TorvaneMath::CVector3& v)
{
    static_assert(sizeof(TorvaneMath::CVector3) == sizeof(Ogre::Vector3) && sizeof(Ogre::Vector3) == 3 * sizeof(float),
                  "the API's and Ogre's vectors must both be three floats");
    return reinterpret_cast<const Ogre::Vector3&>(v);
}

inline TorvaneMath::CVector3 FromOgre(const Ogre::Vector3& v) { return TorvaneMath::CVector3(v.x, v.y, v.z); }

inline Ogre::Quaternion ToOgre(const TorvaneMath::CQuaternion& q) { return Ogre::Quaternion(q.w, q.x, q.y, q.z); }

inline TorvaneMath::CQuaternion FromOgre(const Ogre::Quaternion& q)
{
    return TorvaneMath::CQuaternion(q.w, q.x, q.y, q.z);
}

inline Ogre::ColourValue ToOgre(const TorvaneApi::CColourValue& c) { return Ogre::ColourValue(c.r, c.g, c.b, c.a); }

inline TorvaneApi::CColourValue FromOgre(const Ogre::ColourValue& c)
{
    return TorvaneApi::CColourValue(c.r, c.g, c.b, c.a);
}

inline Ogre::Matrix3 ToOgre(const TorvaneMath::CMatrix3& m)
{
    return Ogre::Matrix3(m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2], m[2][0], m[2][1], m[2][2]);
}

inline TorvaneMath::CMatrix3 FromOgre(const Ogre::Matrix3& m)
{
    return TorvaneMath::CMatrix3(m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2], m[2][0], m[2][1], m[2][2]);
}

inline Ogre::Matrix4 ToOgre(const TorvaneMath::CMatrix4& m)
{
    Ogre::Matrix4 converted;
    for (std::size_t row = 0; row < 4; ++row)
        for (std::size_t column = 0; column < 4; ++column)
            converted[row][column] = m[row][column];
    return converted;
}

/// Ogre's general and affine matrices alike, element for element.
template <class M>
TorvaneMath::CMatrix4 MatrixFromOgre(const M& m)
{
    TorvaneMath::CMatrix4 converted;
    for (std::size_t row = 0; row < 4; ++row)
        for (std::size_t column = 0; column < 4; ++column)
            converted[row][column] = m[row][column];
    return converted;
}

inline TorvaneMath::CMatrix4 FromOgre(const Ogre::Matrix4& m) { return MatrixFromOgre(m); }

inline TorvaneMath::CMatrix4 FromOgre(const Ogre::Affine3& m) { return MatrixFromOgre(m); }

/// The space a node operation is relative to: parent and world by their
/// numbers, anything else local.
inline Ogre::Node::TransformSpace ToOgre(TorvaneApi::TRANSFORM_SPACE space)
{
    if (space == TorvaneApi::GTS_PARENT)
        return Ogre::Node::TS_PARENT;
    return space == TorvaneApi::GTS_WORLD ? Ogre::Node::TS_WORLD : Ogre::Node::TS_LOCAL;
}

/// The names of a vector's components in order, which are also the rows of
/// a vector property's collection.
inline constexpr const char* kVectorAxes[] = {"X", "Y", "Z"};

/// A real number with `decimals` fixed decimals, right-aligned in `width`
/// characters, as "%f" ("%10.5f" with 5 and 10) writes it, whatever the
/// process locale.
inline std::string FixedText(double value, int decimals = 6, std::size_t width = 0)
{
    char buffer[64];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    if (text.size() < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

}

#endif
