#include "ObjectConstructor.h"

#include "PhysicsApiCommon.h"

#include <EntityInformer.h>

#include <Core/PropertyTable.h>

namespace TorvaneApi
{

CObjectConstructor::CObjectConstructor(std::unique_ptr<Kinetar::Ode::CEntityInformer> informer, IWorld* world)
    : informer(std::move(informer)), world(world)
{
}

CObjectConstructor::~CObjectConstructor() = default;

const Core::CPropertyTable& CObjectConstructor::ClassProperties()
{
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<CObjectConstructor>("TorvaneApi::CObjectConstructor",
                                                        Kinetar::Api::kApiSourceFile)
            .Build();
    return table;
}

void CObjectConstructor::DestroyInformer() { informer.reset(); }

}
