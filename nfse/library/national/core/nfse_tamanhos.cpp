/*
 * Holds the text limits of the national layout by element name and answers queries on them. The
 * rows are constant data, and the lookup hands their range to dfe::ProcurarTamanho. The national
 * XML reader passes the lookup as a function to two length checks, one on the raw text before the
 * parse and one on the parsed tree, so a changed row changes both.
 */
#include "nfse/library/national/core/nfse_tamanhos.h"

#include <iterator>

#include "dfe/xml/core/texto_recebido.h"

namespace nfse::library {

namespace {

// maxLength or length of each element's type in the official schemas, in byte order of the
// names; base64Binary lengths count decoded bytes and are left out.
const dfe::TTamanhoElemento kTamanhos[] = {
    {"CAEPF", 14},
    {"CNPJ", 14},
    {"CPF", 11},
    {"IM", 15},
    {"NIF", 40},
    {"cCIB", 8},
    {"cEndPost", 11},
    {"cIntContrib", 20},
    {"cMunDocFiscal", 7},
    {"cObra", 30},
    {"cVerifNFSeMun", 9},
    {"chNFSe", 50},
    {"chNFSeRej", 50},
    {"chNFe", 44},
    {"chSubstda", 50},
    {"chaveDFe", 50},
    {"docRef", 255},
    {"email", 80},
    {"idAtvEvt", 30},
    {"idDocTec", 40},
    {"inscImobFisc", 30},
    {"modNFS", 15},
    {"nDFSe", 13},
    {"nDI", 12},
    {"nDPS", 15},
    {"nDoc", 255},
    {"nDocFisc", 255},
    {"nDocFiscal", 255},
    {"nNFS", 7},
    {"nNFSe", 13},
    {"nNFSeMun", 15},
    {"nRE", 12},
    {"nro", 60},
    {"refNFSe", 50},
    {"serie", 5},
    {"serieNFS", 15},
    {"tpMoeda", 3},
    {"verAplic", 20},
    {"xBairro", 60},
    {"xCidade", 60},
    {"xCpl", 156},
    {"xDescOutDed", 150},
    {"xDescServ", 2000},
    {"xDoc", 255},
    {"xDocFiscal", 255},
    {"xEstProvReg", 60},
    {"xFant", 150},
    {"xInfComp", 2000},
    {"xItemPed", 60},
    {"xLgr", 255},
    {"xLocEmi", 150},
    {"xLocIncid", 150},
    {"xLocPrestacao", 150},
    {"xLocalidadeIncid", 600},
    {"xMotivo", 255},
    {"xNBS", 600},
    {"xNome", 300},
    {"xOutInf", 2000},
    {"xPed", 60},
    {"xTipoChaveDFe", 255},
    {"xTpReeRepRes", 150},
    {"xTribMun", 600},
    {"xTribNac", 600},
};

}  // namespace

// A new row must keep the byte order, where capitals come before small letters: "chNFSeRej" stands
// before "chNFe" because 'S' sorts before 'e'.
int TamanhoMaximoNFSe(const char* elemento) {
    return dfe::ProcurarTamanho(std::begin(kTamanhos), std::end(kTamanhos), elemento);
}

}  // namespace nfse::library
