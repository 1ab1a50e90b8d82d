#pragma once

namespace hm::game {

// Makes the process-wide services the game needs from its first frame: the analytics SDK with
// the facade `SWRVE` beside it, then `GameData` (which loads or creates the profile as it wakes).
// Call it while the first scene is being built, or once a scene is active; the objects persist
// across scene loads. A second call finds them and makes nothing.
void createCoreServices();

} // namespace hm::game
