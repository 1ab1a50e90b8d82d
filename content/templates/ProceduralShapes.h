#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"

namespace hm::content {

// The looks a template's stand-in art is built from until modelled art exists.
enum class Look { Sphere, Capsule, Cylinder, Cube, Quad, Cone, Diamond, Helicopter };

// "#RRGGBB" or "#RRGGBBAA"; magenta for a text that is not a colour, so a typo shows.
Color colorFromHex(const std::string& hex);

// A lit material of one colour, shared by every copy of the template that holds it.
std::shared_ptr<Material> colouredMaterial(Color color);

// A child object showing a coloured primitive mesh. No collider: templates add the colliders
// their gameplay needs themselves.
GameObject* addShape(GameObject* parent, PrimitiveType type, Color color, Vector3 scale, Vector3 localPosition = {},
                     Quaternion localRotation = Quaternion::identity(), const std::string& name = "Shape");

// The child or children that make up a look, scaled to `scale` and standing on the object's origin
// where that makes sense (pick-ups and bodies), centred on it otherwise (effects, projectiles).
void addLook(GameObject* parent, Look look, Color color, Vector3 scale);

} // namespace hm::content
