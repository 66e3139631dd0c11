/*
 * Gives a new module its starting values: -1 for id, library index and priorities, null for log
 * and managers, and inactive. Copies are made member by member, so a copy points to the same log
 * and managers.
 */
#include <Core/Module.h>

namespace Core
{

IModule::IModule()
    : id(-1),
      log(nullptr),
      libraryIndex(-1),
      coreFlags(0),
      initializationPriority(-1.0f),
      serializationPriority(-1.0f),
      runningPriority(-1.0f),
      updatingPriority(-1.0f),
      endingPriority(-1.0f),
      registerInterfacesPriority(-1.0f),
      active(false),
      timeManager(nullptr),
      resourceManager(nullptr),
      fixedUpdateFrameTime(0.0f),
      currentFrameTime(0.0f)
{
}

IModule::IModule(const IModule& other) = default;

IModule& IModule::operator=(const IModule& other) = default;

IModule::~IModule()
{
}

}
