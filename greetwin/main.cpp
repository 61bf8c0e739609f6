// greetwin: starts the launcher window.
#include "program.h"

int main(int argc, char** argv) {
    return forms::run<greetwin::StartForm>(argc, argv, greetwin::programInfo);
}
