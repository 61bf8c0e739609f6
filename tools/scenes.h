// The windows the snapshot tool can render, each brought to the state it is shown in.
#pragma once

#include <forms/program.h>

#include <QWidget>
#include <functional>
#include <vector>

struct Scene {
    const char* name;
    const char* what;
    forms::ProgramInfo program;
    // Starts the program and brings the window to show into its state; returns that window.
    std::function<QWidget*(forms::Program&)> prepare;
};

// Every scene file adds its scenes with one static `SceneRegistration`.
struct SceneRegistration {
    explicit SceneRegistration(std::vector<Scene> scenes);
};

const std::vector<Scene>& scenes();
