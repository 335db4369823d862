#include "engine/scene/Scene.h"

namespace Engine {

Scene::~Scene() {
    // Objects and services refer to each other, so all fall silent before any is deleted.
    _root->TearDown();
    _context.Stop();
    _context.ReleaseAll();
}

void Scene::Open() {
    _root->Create();
    _context.Start();
}

} // namespace Engine
