/*
 * Hands the common actor factory a fixed row without events; a static accessor gives the same row
 * without needing a factory object.
 */
#include "game/world/actors/factories/ActorFlickeringLightFactory.h"

#include "game/world/things/ActorFlickeringLight.h"

namespace Ashgrave
{

namespace
{

const SFactoryRow kFlickeringLightRow = {"ActorFlickeringLight", false, false, nullptr, 0};

}

CActorFlickeringLightFactory::CActorFlickeringLightFactory()
    : TGameActorFactory<CActorFlickeringLight>(kFlickeringLightRow)
{
}

const SFactoryRow& CActorFlickeringLightFactory::Row() { return kFlickeringLightRow; }

}
