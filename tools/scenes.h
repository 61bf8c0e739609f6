// The windows the snapshot tool can render, each brought to the state it is shown in.
#pragma once

#include <forms/program.h>

#include <QString>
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

const std::vector<Scene>& scenes();
