// capitals: starts the region and capitals window, with the run time's messages in Italian.
#include "form1.h"

int main(int argc, char** argv) {
    return forms::run<capitals::Form1>(argc, argv,
                                       {.title = u"capitals",
                                        .language = forms::Language::Italian,
                                        .desktopFileName = "it.greet.capitals"});
}
