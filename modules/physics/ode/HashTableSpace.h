#ifndef KINETAR_ODE_HASHTABLESPACE_H
#define KINETAR_ODE_HASHTABLESPACE_H

#include "physics/ode/Space.h"

namespace Kinetar
{
namespace Ode
{

/// A space that sorts geometries into grid cells of several sizes.
class CHashTableSpace : public CSpace
{
public:
    /// A space inside `parent` (null: a top space).
    explicit CHashTableSpace(CSpace* parent);
    /// The smallest and largest cell sizes, as powers of two.
    void SetLevels(int minLevel, int maxLevel) { dHashSpaceSetLevels(GetId(), minLevel, maxLevel); }
    /// The smallest cell size, as a power of two.
    int GetMinLevel() const;
    /// The largest cell size, as a power of two.
    int GetMaxLevel() const;
};

}
}

#endif
