#ifndef KINETAR_TRIGGERSMANAGER_H
#define KINETAR_TRIGGERSMANAGER_H

// The triggers of one world: a contact of a trigger's geometry is reported
// to the trigger, never made a contact joint. It holds no triggers yet.

namespace Kinetar
{
class CTrigger_;

namespace Ode
{
class CContact;
class CGeometry;
}

class CTriggersManager
{
public:
    /// Hands a contact of `trigger`'s geometry with `other` to the trigger.
    void HandleContact(CTrigger_* trigger, Ode::CGeometry* other, Ode::CContact* contact) {}
    /// Destroys every trigger.
    void Release() {}
};

}

#endif
