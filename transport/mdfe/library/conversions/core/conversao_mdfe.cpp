/*
 * Builds the code tables from the header's lists and defines the conversions that look codes and
 * printed texts up in them. The tables come first because the functions below use them. Version
 * numbers are derived from the version text, so the table stays their one source.
 */
#include "transport/mdfe/library/conversions/core/conversao_mdfe.h"

namespace transport::mdfe {

namespace {

using dfe::TTabelaCodigos;

DOC_TRANSP_TABELA(TVersaoMDFe, MDFE_LIST_TVersaoMDFe)
#define MDFE_TABELA(Type, ToStr, StrTo) DOC_TRANSP_TABELA(Type, MDFE_LIST_##Type)
MDFE_CODIGOS(MDFE_TABELA)

// indAltoDesemp has a table of its own over the core's indicator.
const TTabelaCodigos& TabelaTIndicador() {
    static const TTabelaCodigos tabela({
        {static_cast<int>(TIndicador::tiSim), "1", ""},
        {static_cast<int>(TIndicador::tiNao), "", ""},
    });
    return tabela;
}

}  // namespace

MDFE_CODIGOS(DOC_TRANSP_DEFINIR_LOOKUP)
DOC_TRANSP_DEFINIR_LOOKUP(TIndicador, IndAltoDesempToStr, StrToIndAltoDesemp)

DOC_TRANSP_DEFINIR_TEXTO(TRspSegMDFe, RspSegToTexto)
DOC_TRANSP_DEFINIR_TEXTO(TModalMDFe, ModalToTitulo)

QString VersaoMDFeToStr(TVersaoMDFe value) {
    return TabelaTVersaoMDFe().Codigo(static_cast<int>(value));
}

double VersaoMDFeToDbl(TVersaoMDFe value) {
    return documento::NumeroDaVersao(VersaoMDFeToStr(value), 0);
}

TVersaoMDFe DblToVersaoMDFe(bool& ok, double value) {
    // The comparison is exact: 3.0001 gives ve100 with ok false, just as 2 does.
    ok = value == 1 || value == 3;
    return value == 3 ? TVersaoMDFe::ve300 : TVersaoMDFe::ve100;
}

QString VersaoModalMDFe(TVersaoMDFe versao, TModalMDFe modal) {
    // A modal outside the enumeration has no code, which is how it is recognised here.
    if (ModalToStr(modal).isEmpty())
        return QString();
    return VersaoMDFeToStr(versao);
}

}  // namespace transport::mdfe
