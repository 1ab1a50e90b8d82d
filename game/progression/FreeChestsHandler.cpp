#include "game/progression/FreeChestsHandler.h"

namespace hm::game {

void FreeChestsHandler::InitFreeChests() { ++_initCount; }

} // namespace hm::game
