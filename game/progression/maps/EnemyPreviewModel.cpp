/*
 * Builds display-only enemies by walking a template's transforms and recreating just the meshes on
 * fresh objects. create() looks the template up through the enemy table and hands it to copyOf(),
 * which makes a named root with a "Model" child and lets copyVisible() fill it. The count of
 * copied renderers travels back up the recursion and decides whether a branch, or the whole model,
 * is kept.
 */
#include "game/progression/maps/EnemyPreviewModel.h"

#include "engine/app/Debug.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/EnemyConfig.h"

namespace hm::game {

namespace {

// An id without an enum name is written as its number, so the log still tells which one failed.
std::string idName(EnemyIds id) {
    const auto name = enumToName(id);
    return name ? std::string(*name) : std::to_string(static_cast<int>(id));
}

// Copies what is drawn below `source` (its transforms and mesh renderers); hidden parts (effects
// that only show in play) stay out. Returns the number of renderers copied.
int copyVisible(const Transform* source, Transform* target) {
    int renderers = 0;
    const auto* filter = source->gameObject()->getComponent<MeshFilter>();
    const auto* renderer = source->gameObject()->getComponent<MeshRenderer>();
    // A node that fails this test adds nothing to the count, but its children are still visited
    // below.
    if (filter && renderer && renderer->enabled() && filter->sharedMesh()) {
        target->gameObject()->addComponent<MeshFilter>()->setSharedMesh(filter->sharedMesh());
        auto* copy = target->gameObject()->addComponent<MeshRenderer>();
        copy->setSharedMaterials(renderer->sharedMaterials());
        copy->shadowCastingMode = renderer->shadowCastingMode;
        ++renderers;
    }
    for (int i = 0; i < source->childCount(); ++i) {
        const Transform* child = source->getChild(i);
        // This reads the child's own flag and not that of its ancestors, so a template whose root
        // is inactive can still be copied.
        if (!child->gameObject()->activeSelf()) continue;
        GameObject* part = GameObject::create(child->gameObject()->name(), target);
        // Local values are carried over, so nested parts keep their pose relative to each other
        // under the new root.
        part->transform()->setLocalPosition(child->localPosition());
        part->transform()->setLocalRotation(child->localRotation());
        part->transform()->setLocalScale(child->localScale());
        const int copied = copyVisible(child, part->transform());
        // A branch with nothing to draw is left out.
        if (copied == 0) destroyImmediate(part);
        renderers += copied;
    }
    return renderers;
}

} // namespace

std::string EnemyPreviewModel::templatePath(EnemyIds id) {
    if (!EnemyConfig::hasInstance()) return {};
    const EnemySpecs* row = EnemyConfig::getSpecs(id);
    return row ? row->resourcePath : std::string();
}

GameObject* EnemyPreviewModel::create(EnemyIds id, Transform* parent, const std::string& name) {
    const std::string path = templatePath(id);
    GameObject* enemyTemplate = path.empty() ? nullptr : Resources::loadTemplate(path);
    if (!enemyTemplate) {
        Debug::logError("No enemy template to show for " + idName(id) + (path.empty() ? "" : " at " + path));
        return nullptr;
    }
    return copyOf(enemyTemplate, parent, name);
}

GameObject* EnemyPreviewModel::copyOf(GameObject* enemyTemplate, Transform* parent, const std::string& name) {
    if (!enemyTemplate) return nullptr;
    // A template without a "Model" child is copied from its own root.
    const Transform* body = enemyTemplate->transform()->find("Model");
    if (!body) body = enemyTemplate->transform();
    GameObject* root = GameObject::create(name, parent);
    GameObject* model = GameObject::create("Model", root->transform());
    // Only rotation and scale are taken from the body. Its local position is dropped, so an offset
    // inside the template does not shift the preview.
    model->transform()->setLocalRotation(body->localRotation());
    model->transform()->setLocalScale(body->localScale());
    if (copyVisible(body, model->transform()) == 0) {
        Debug::logError("The enemy template " + enemyTemplate->name() + " has nothing to show");
        destroyImmediate(root);
        return nullptr;
    }
    return root;
}

std::optional<Bounds> EnemyPreviewModel::boundsOf(GameObject* model) {
    if (!model) return std::nullopt;
    std::optional<Bounds> box;
    // The true argument takes in inactive children too, so a hidden model can be measured.
    for (MeshRenderer* renderer : model->getComponentsInChildren<MeshRenderer>(true)) {
        const Bounds b = renderer->bounds();
        // The first renderer's bounds start the box. Starting from a default box instead would
        // pull the world origin into the result.
        if (box) box->encapsulate(b);
        else box = b;
    }
    return box;
}

} // namespace hm::game
