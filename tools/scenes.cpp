// The list of scenes, filled by the scene files of the programs.
#include "scenes.h"

namespace {
std::vector<Scene>& registry() {
    static std::vector<Scene> all;
    return all;
}
}  // namespace

SceneRegistration::SceneRegistration(std::vector<Scene> added) {
    for (Scene& s : added) registry().push_back(std::move(s));
}

const std::vector<Scene>& scenes() { return registry(); }
