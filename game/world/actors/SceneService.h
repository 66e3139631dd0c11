#ifndef ASHGRAVE_SCENESERVICE_H
#define ASHGRAVE_SCENESERVICE_H

// A scene-wide service the game does not have (effect pool, music, day
// and night, vegetation, path grid, decals, pickup hints, camera
// controllers). The scene actor drives each of them at its place in the
// frame and in the release; the step does nothing, and the first step that
// reaches the service says so in the game log, once per service.

#include <string>

namespace Ashgrave
{

/// The stand-in of one scene-wide service.
class CSceneService
{
public:
    /// The service of that name, as the log line calls it.
    explicit CSceneService(std::string theName);

    /// One frame slice of the service; notes the service.
    void Update(int elapsedMilliseconds);
    /// Lets go of what the service holds; notes the service.
    void Release();
    /// Any other step of the service; notes the service.
    void Reach();

    /// The service's name.
    const std::string& GetName() const { return name; }
    /// Whether a step has reached the service.
    bool WasReached() const { return reached; }

private:
    std::string name;
    bool reached = false;
};

}

#endif
