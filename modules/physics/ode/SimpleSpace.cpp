/*
 * Creates ODE's simple space and hands it to CSpace to own.
 */
#include "physics/ode/SimpleSpace.h"

namespace Kinetar
{
namespace Ode
{

CSimpleSpace::CSimpleSpace(CSpace* parent) : CSpace(dSimpleSpaceCreate(parent ? parent->GetId() : nullptr)) {}

}
}
