#ifndef KINETAR_ODE_SIMPLESPACE_H
#define KINETAR_ODE_SIMPLESPACE_H

#include "physics/ode/Space.h"

namespace Kinetar
{
namespace Ode
{

/// A space that tests every pair: best for a handful of geometries.
class CSimpleSpace : public CSpace
{
public:
    /// A space inside `parent` (null: a top space).
    explicit CSimpleSpace(CSpace* parent);
};

}
}

#endif
