#ifndef ASHGRAVE_MODULEVALUES_H
#define ASHGRAVE_MODULEVALUES_H

// Values the whole game library shares: the mouse factors the player's
// camera controllers read (the module's section sets them at start, the
// settings change the rotation factor), and the log handler the core
// library gave the module, where the game writes the texts of caught
// exceptions. All are read and written on the module's thread.

#include <string>

namespace Core
{
class ILog;
}

namespace Ashgrave
{

/// The game library's module-wide values.
class CModuleValues
{
public:
    /// How far one wheel step moves the camera (0.01 unless set).
    static float GetMouseWheelFactor() { return mouseWheelFactor; }
    /// Sets the wheel factor.
    static void SetMouseWheelFactor(float factor) { mouseWheelFactor = factor; }
    /// How far mouse movement turns the camera (0.5 unless set).
    static float GetMouseRotationFactor() { return mouseRotationFactor; }
    /// Sets the rotation factor.
    static void SetMouseRotationFactor(float factor) { mouseRotationFactor = factor; }
    /// How far mouse movement turns a vehicle's camera (1.0 unless set).
    static float GetMouseVehicleRotationFactor() { return mouseVehicleRotationFactor; }
    /// Sets the vehicle rotation factor.
    static void SetMouseVehicleRotationFactor(float factor) { mouseVehicleRotationFactor = factor; }
    /// The core library's log for this module; null until registered.
    static Core::ILog* GetLogHandler() { return logHandler; }
    /// Remembers the module's log handler (null: nothing is written).
    static void SetLogHandler(Core::ILog* log) { logHandler = log; }
    /// Writes one line (a line break is added) to the module log handler, if any.
    static void WriteLog(const std::string& text, int type);

private:
    static float mouseWheelFactor;
    static float mouseRotationFactor;
    static float mouseVehicleRotationFactor;
    static Core::ILog* logHandler;
};

}

#endif
