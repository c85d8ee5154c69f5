// sintegragen: the SINTEGRA file of a period. It ignores its command line (backoffice starts it
// with its launch token); a second start brings the running one forward.
#include "apps/sintegragen/programa_sintegragen.h"

int main(int argc, char** argv) {
    return sintegragen::ExecutarSintegragen(argc, argv);
}
