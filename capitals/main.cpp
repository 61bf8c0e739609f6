// capitals: starts the region and capitals window, with the run time's messages in Italian.
#include "program.h"

int main(int argc, char** argv) {
    return forms::run<capitals::StartForm>(argc, argv, capitals::programInfo);
}
