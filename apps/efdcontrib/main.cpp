// efdcontrib: the EFD Contribuições (PIS/COFINS) file of a period. It ignores its command line
// (backoffice starts it with its launch token); a second start brings the running one forward.
#include "apps/efdcontrib/programa_efdcontrib.h"

int main(int argc, char** argv) {
    return efdcontrib::ExecutarEfdContrib(argc, argv);
}
