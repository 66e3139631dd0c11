#ifndef ET_ARRAY2D_H
#define ET_ARRAY2D_H

// A width x height grid of values in one buffer, row after row: heights,
// brush intensities and error tables of floats, colour maps, the tiles of a
// page. Element (x, z) lies at x + z * width.

#include "graphics/bridge/ValueLimits.h"

#include <Core/ValueGuard.h>

#include <cassert>
#include <cstddef>
#include <vector>

namespace ET
{

template <class T>
class Array2D
{
public:
    /// width x height elements, each `fill`. The size comes from callers
    /// (scripts, images, light map requests), so it is bounded before the
    /// buffer is made.
    Array2D(unsigned int theWidth, unsigned int theHeight, const T& fill = T())
        : width(theWidth), height(theHeight), count(checkedCount(theWidth, theHeight)), elements(count, fill)
    {
    }

    /// Number of columns (x).
    unsigned int getWidth() const { return width; }
    /// Number of rows (z).
    unsigned int getHeight() const { return height; }
    /// width x height.
    std::size_t getCount() const { return count; }

    /// The element at column x of row z; callers keep x < width, z < height.
    T& at(unsigned int x, unsigned int z)
    {
        assert(x < width && z < height);
        return elements[x + static_cast<std::size_t>(z) * width];
    }
    /// The element at column x of row z; callers keep x < width, z < height.
    const T& at(unsigned int x, unsigned int z) const
    {
        assert(x < width && z < height);
        return elements[x + static_cast<std::size_t>(z) * width];
    }

    /// The whole buffer, row after row.
    T* data() { return elements.data(); }
    /// The whole buffer, row after row.
    const T* data() const { return elements.data(); }

private:
    static std::size_t checkedCount(unsigned int theWidth, unsigned int theHeight)
    {
        const char* function = "ET::Array2D::Array2D";
        Core::ValueGuard::CheckCount(theWidth, Prismane::Limits::kMaxTerrainArraySide, function);
        Core::ValueGuard::CheckCount(theHeight, Prismane::Limits::kMaxTerrainArraySide, function);
        const unsigned long long total = static_cast<unsigned long long>(theWidth) * theHeight;
        Core::ValueGuard::CheckCount(total, Prismane::Limits::kMaxTerrainArrayElements, function);
        return static_cast<std::size_t>(total);
    }

    unsigned int width;
    unsigned int height;
    std::size_t count;
    std::vector<T> elements;
};

}

#endif
