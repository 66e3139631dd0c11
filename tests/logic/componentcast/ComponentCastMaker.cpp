// ComponentCastMaker: makes a typed component in this library's code, so
// that its virtual table and type information come from here and the cast
// back from IComponent crosses a library boundary, as it does when one
// module casts a component another module made.

#include "tests/logic/componentcast/ComponentCastMaker.h"

#include <TorvaneApi/ComponentsScene.h>
// The link watches the camera: its class must be complete where it is set.
#include <TorvaneApi/GraphicsCameras.h>

namespace
{

class CCastCamera : public TorvaneApi::IComponentCamera
{
public:
    explicit CCastCamera(TorvaneApi::ICamera* camera) : IComponentCamera("CastCamera", nullptr, "Camera", nullptr)
    {
        SetComponentObject(camera);
    }
};

}

extern "C" __attribute__((visibility("default"))) TorvaneApi::IComponent* MakeCameraComponent(
    TorvaneApi::ICamera* camera)
{
    return new CCastCamera(camera);
}
