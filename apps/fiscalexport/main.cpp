// fiscalexport: the accounting-integration file of a period. backoffice starts it with the
// installation's launch token as the only argument; without it the program does not start.
// A second start brings the running one forward.
#include "apps/fiscalexport/programa_fiscalexport.h"

int main(int argc, char** argv) {
    return fiscalexport::ExecutarFiscalexport(argc, argv);
}
