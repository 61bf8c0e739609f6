// greetstyle: starts the styled greeting window.
#include "form1.h"

int main(int argc, char** argv) {
    return forms::run<greetstyle::Form1>(
        argc, argv, {.title = u"greetstyle", .desktopFileName = "it.greet.greetstyle"});
}
