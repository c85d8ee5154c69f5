// efdicmsipi: the EFD ICMS/IPI file of a period. It ignores its command line (backoffice starts
// it with its launch token); a second start brings the running one forward.
#include "apps/efdicmsipi/programa_efdicmsipi.h"

int main(int argc, char** argv) {
    return efdicmsipi::ExecutarEfdIcmsIpi(argc, argv);
}
