#pragma once

namespace hm {

// How many times any object has been moved under another parent (or to the top) since start:
// a lookup cached from a walk up the hierarchy is still good while this stays the same.
unsigned reparentCount();

}  // namespace hm
