// greetbanner: starts the greeting banner window.
#include "program.h"

int main(int argc, char** argv) {
    return forms::run<greetbanner::StartForm>(argc, argv, greetbanner::programInfo);
}
