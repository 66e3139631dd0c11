/*
 * Supplies the empty default, so listeners override it only when needed.
 */
#include "graphics/terrain/EditableListener.h"

namespace ET
{

void EditableListener::editableDestroyed(Editable*) {}

}
