// greetwin: starts the launcher window.
#include "form1.h"

int main(int argc, char** argv) {
    return forms::run<greetwin::Form1>(
        argc, argv, {.title = u"greetwin", .desktopFileName = "it.greet.greetwin"});
}
