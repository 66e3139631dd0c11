/*
 * The actor adds no state or behaviour of its own: construction is handed on to CActor, and both
 * scene hooks are empty.
 */
#include "game/world/actors/AICoverArea.h"

namespace Ashgrave
{

CAICoverArea::CAICoverArea(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                           const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CActor(name, theScriptingObject, theTypeName, theFactory)
{
}

CAICoverArea::~CAICoverArea() = default;

void CAICoverArea::OnAddedToScene() {}

void CAICoverArea::OnRemovedFromScene() {}

}
