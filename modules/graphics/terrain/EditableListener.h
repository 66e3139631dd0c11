#ifndef ET_EDITABLELISTENER_H
#define ET_EDITABLELISTENER_H

namespace ET
{

class Editable;

/// What hears that an editable area goes away.
class EditableListener
{
public:
    /// Listeners are owned elsewhere.
    virtual ~EditableListener() = default;
    /// The editable is being destroyed; does nothing by default.
    virtual void editableDestroyed(Editable* editable);
};

}

#endif
