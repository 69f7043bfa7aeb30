/*
 * Hands a map's pan limits to the camera manager, either as the map starts while the base is
 * showing or when FactoryManager calls Init on the first entry.
 */
#include "base/map/LevelConfig.h"

#include "base/camera/CameraManager.h"
#include "base/map/FactoryManager.h"
#include "engine/scene/Binder.h"

namespace Factory {

void LevelConfig::Bind(Engine::Binder& bind) {
    bind.Field("isSetCameraOffset", isSetCameraOffset);
    bind.Field("xMin", xMin);
    bind.Field("xMax", xMax);
    bind.Field("yMin", yMin);
    bind.Field("yMax", yMax);
}

void LevelConfig::OnStart() {
    if (FactoryManager::Instance()->IsEnterFactory) Init();
}

void LevelConfig::Init() {
    // Without the flag, the bounds already set on the camera stay in force.
    if (isSetCameraOffset) Manager::CameraManager::Instance()->panBounds = {{xMin, yMin}, {xMax, yMax}};
}

}  // namespace Factory
