#include "game/devtools/KeyboardInput.h"

#include "engine/input/Input.h"

namespace hm::game {

void KeyboardInput::update() {
#if HM_DEV_TOOLS
    // Read and left alone: the key has no action bound yet.
    [[maybe_unused]] const bool released = Input::getKeyUp(KeyCode::P);
#endif
}

} // namespace hm::game
