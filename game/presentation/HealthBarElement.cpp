#include "game/presentation/HealthBarElement.h"

#include "game/presentation/ScreenFollow.h"

namespace hm::game {

void HealthBarElement::lateUpdate() { followOwnerOnScreen(transform(), _owner.get(), worldOffset); }

} // namespace hm::game
