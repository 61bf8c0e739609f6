// greetstyle: starts the styled greeting window.
#include "program.h"

int main(int argc, char** argv) {
    return forms::run<greetstyle::StartForm>(argc, argv, greetstyle::programInfo);
}
