/*
 * Tells how long the text of an MDF-e element may be, by looking up the element's name in a
 * constant table that holds one row per name. The search itself is left to dfe::ProcurarTamanho,
 * which receives both ends of the table and the name.
 */
#include "transport/mdfe/library/xml/core/mdfe_tamanhos.h"

#include <iterator>

#include "dfe/xml/core/texto_recebido.h"

namespace transport::mdfe {

namespace {

// maxLength or length of each element's type in the official schemas, in byte order of the
// names; base64Binary lengths count decoded bytes and are left out.
const dfe::TTamanhoElemento kTamanhos[] = {
    {"MMSI", 9},
    {"NroContrato", 20},
    {"PIN", 9},
    {"PIX", 60},
    {"RENAVAM", 11},
    {"cAerDes", 4},
    {"cAerEmb", 4},
    {"cEmbComb", 10},
    {"cEmbar", 10},
    {"cInt", 10},
    {"cPrtDest", 5},
    {"cPrtEmb", 5},
    {"cTermCarreg", 8},
    {"cTermDescarreg", 8},
    {"chCTe", 44},
    {"chMDFe", 44},
    {"chNFe", 44},
    {"codAgPorto", 16},
    {"codAgencia", 10},
    {"codBanco", 5},
    {"email", 60},
    {"grEmb", 6},
    {"idEstrangeiro", 20},
    {"idUnidCarga", 20},
    {"idUnidCargaVazia", 20},
    {"idUnidTransp", 20},
    {"idUnidTranspVazia", 20},
    {"infAdFisco", 2000},
    {"infCpl", 5000},
    {"irin", 10},
    {"matr", 6},
    {"nApol", 20},
    {"nAver", 40},
    {"nLacre", 60},
    {"nNF", 20},
    {"nVag", 8},
    {"nVoo", 9},
    {"nac", 4},
    {"nro", 60},
    {"prtTrans", 60},
    {"qTotProd", 20},
    {"qVolTipo", 60},
    {"qrCodMDFe", 1000},
    {"respSeg", 1},
    {"serie", 3},
    {"tpVag", 3},
    {"verAplic", 20},
    {"verProc", 20},
    {"xBairro", 60},
    {"xBalsa", 60},
    {"xClaRisco", 40},
    {"xComp", 60},
    {"xContato", 60},
    {"xCpl", 60},
    {"xDest", 3},
    {"xEmbar", 60},
    {"xFant", 60},
    {"xLgr", 255},
    {"xMotivo", 255},
    {"xMsg", 255},
    {"xMun", 60},
    {"xMunCarrega", 60},
    {"xMunDescarga", 60},
    {"xNome", 60},
    {"xNomeAE", 150},
    {"xOri", 3},
    {"xPais", 60},
    {"xPref", 10},
    {"xProd", 120},
    {"xSeg", 30},
    {"xSolic", 8000},
    {"xTermCarreg", 60},
    {"xTermDescarreg", 60},
};

}  // namespace

// A new row has to keep the table's byte order, where capitals come before small letters: PIN
// stands before cAerDes, and nVoo before nac. As an example, xMun gives 60. The longest row is
// xSolic with 8000, the same figure as kMaiorTextoMDFe in the header, so a longer row means
// changing both.
int TamanhoMaximoMDFe(const char* elemento) {
    return dfe::ProcurarTamanho(std::begin(kTamanhos), std::end(kTamanhos), elemento);
}

}  // namespace transport::mdfe
