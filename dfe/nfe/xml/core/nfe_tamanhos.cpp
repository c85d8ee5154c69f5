/*
 * Answers how long the text of a named NF-e element may be, from a fixed table searched by binary
 * search. The table is constant and the search keeps no state, so calls do not affect each other.
 * The search only works while the names stay sorted by byte value, which nothing checks at build
 * or run time.
 */
#include "dfe/nfe/xml/core/nfe_tamanhos.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace dfe::nfe {

namespace {

// One row of the table; the name points to a string literal, so it lives as long as the program.
struct Tamanho {
    // Matched exactly and with case: "CNPJ" and "CNPJPag" are separate rows.
    const char* nome;
    // Counted in characters and above 0 in each row, which leaves 0 free to mean "no maximum
    // known".
    int maximo;
};

// From leiauteNFe_v4.00.xsd and tiposBasico_v4.00.xsd (maxLength or length of the element's
// type), in byte order of the names; base64Binary lengths count decoded bytes and are left out.
const Tamanho kTamanhos[] = {
    {"CMT", 9},           {"CNPJ", 14},         {"CNPJFab", 14},     {"CNPJPag", 14},
    {"CNPJProd", 14},     {"CNPJReceb", 14},    {"CPF", 11},         {"CPFRespTec", 11},
    {"IE", 14},           {"IEST", 14},         {"IM", 15},          {"RNTC", 20},
    {"VIN", 1},           {"balsa", 20},        {"cAgreg", 20},      {"cAut", 128},
    {"cBarra", 30},       {"cBarraTrib", 30},   {"cCor", 4},         {"cCorDENATRAN", 2},
    {"cEnq", 3},          {"cExportador", 60},  {"cFabricante", 60}, {"cProd", 60},
    {"cProdFisco", 14},   {"cSelo", 60},        {"cServico", 20},    {"cStat", 4},
    {"chNFe", 44},        {"chassi", 17},       {"chaveAcesso", 44}, {"cilin", 4},
    {"descANP", 95},      {"descr", 256},       {"dist", 4},         {"email", 60},
    {"esp", 60},          {"idCadIntTran", 60}, {"idTermPag", 40},   {"infAdFisco", 2000},
    {"infAdProd", 500},   {"infCpl", 5000},     {"lota", 3},         {"marca", 60},
    {"matr", 60},         {"nCano", 15},        {"nDAR", 60},        {"nDI", 15},
    {"nDraw", 20},        {"nDup", 60},         {"nFat", 60},        {"nLacre", 60},
    {"nLote", 20},        {"nMotor", 21},       {"nProc", 60},       {"nProcesso", 30},
    {"nProt", 17},        {"nRECOPI", 20},      {"nRec", 15},        {"nReceituario", 30},
    {"nSerie", 15},       {"nVol", 60},         {"natOp", 60},       {"nro", 60},
    {"pesoB", 9},         {"pesoL", 9},         {"pot", 4},          {"qrCode", 1000},
    {"refCTe", 44},       {"refNFe", 44},       {"refNFeSig", 44},   {"repEmi", 60},
    {"safra", 9},         {"serieGuia", 9},     {"tpComb", 2},       {"tpPint", 1},
    {"uCom", 6},          {"uEmb", 8},          {"uTrib", 6},        {"urlChave", 85},
    {"vagao", 20},        {"verAplic", 20},     {"verProc", 20},     {"xAgente", 60},
    {"xBairro", 60},      {"xCont", 60},        {"xContato", 60},    {"xCor", 40},
    {"xCpl", 60},         {"xDed", 60},         {"xEmb", 8},         {"xEnder", 60},
    {"xFant", 60},        {"xJust", 256},       {"xLgr", 60},        {"xLocDesemb", 60},
    {"xLocDespacho", 60}, {"xLocExporta", 60},  {"xMotivo", 255},    {"xMotivoIsencao", 255},
    {"xMsg", 200},        {"xMun", 60},         {"xNEmp", 22},       {"xNome", 60},
    {"xOrgao", 60},       {"xPag", 60},         {"xPais", 60},       {"xPed", 60},
    {"xProd", 120},       {"xSolic", 5000},     {"xTexto", 60},
};

}  // namespace

// The name must be a valid, terminated string, because it goes straight to strcmp.
int TamanhoMaximoNFe(const char* elemento) {
    // Finds the first row not below the name. In byte order capitals come before small letters, so
    // "VIN" precedes "balsa" and "nRECOPI" precedes "nRec"; a row added in dictionary order could
    // become unreachable.
    const auto it = std::lower_bound(
        std::begin(kTamanhos), std::end(kTamanhos), elemento,
        [](const Tamanho& t, const char* nome) { return std::strcmp(t.nome, nome) < 0; });
    // The row found may be only a neighbour: "vTroco" lands on "vagao" and gives 0. A name beyond
    // "xTexto" yields the end, so that test must come first, before the row is read.
    return it != std::end(kTamanhos) && std::strcmp(it->nome, elemento) == 0 ? it->maximo : 0;
}

}  // namespace dfe::nfe
