/*
 * Finds a screen's banner frame by its built name, slot 2 giving "waku2", and sets its visibility.
 */
#include "shell/Scene.h"

#include <exception>

namespace tavro {

void Scene::showWaku(Container* screen, int slot, bool visible) {
    if (!screen) return;
    try {
        if (DisplayObject* waku = screen->child("waku" + std::to_string(slot))) waku->setVisible(visible);
    } catch (const std::exception&) {
    }
}

}  // namespace tavro
