// greetbanner: starts the greeting banner window.
#include "form1.h"

int main(int argc, char** argv) {
    return forms::run<greetbanner::Form1>(
        argc, argv, {.title = u"greetbanner", .desktopFileName = "it.greet.greetbanner"});
}
