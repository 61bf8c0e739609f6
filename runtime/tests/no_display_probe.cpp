// A program with the test window, started with its messages in Italian when its first argument
// is "it": the tests start it where it cannot open its window, or on a palette screen.
#include "sampler_form.h"

#include <cstring>

int main(int argc, char** argv) {
    const bool italian = argc > 1 && std::strcmp(argv[1], "it") == 0;
    return forms::run<sampler::Sampler>(
        argc, argv,
        {.title = u"sampler",
         .language = italian ? forms::Language::Italian : forms::Language::Default});
}
