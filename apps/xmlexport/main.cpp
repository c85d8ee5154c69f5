// xmlexport: checks the period's NFC-e against their XML and SEFAZ and exports the period's
// fiscal XML for the accountant. backoffice starts it from its menu without arguments.
#include "apps/xmlexport/programa_xmlexport.h"

int main(int argc, char** argv) {
    return xmlexport::ExecutarXmlexport(argc, argv);
}
