// The back-office program (see programa_backoffice.h). It takes no login or other test
// hook from its environment; the screenshot program is apps/backoffice/captura.cpp, built
// with the tests only.
#include "apps/backoffice/programa_backoffice.h"

int main(int argc, char** argv) {
    return backoffice::ExecutarBackoffice(argc, argv);
}
