#include "transport/mdfe/library/conversions/core/conversao_mdfe.h"

#include "dfe/codes/core/tabela_codigos.h"

namespace transport::mdfe {

namespace {

using dfe::TTabelaCodigos;

#define MDFE_LINHA(m, codigo, texto) {static_cast<int>(E::m), codigo, texto},
#define MDFE_TABELA(Type)                                                   \
    const TTabelaCodigos& Tabela##Type() {                                  \
        using E = Type;                                                     \
        static const TTabelaCodigos tabela({MDFE_LIST_##Type(MDFE_LINHA)}); \
        return tabela;                                                      \
    }

MDFE_TABELA(TVersaoMDFe)
MDFE_TABELA(TTpEmitenteMDFe)
MDFE_TABELA(TModalMDFe)
MDFE_TABELA(TTransportadorMDFe)
MDFE_TABELA(TRspSegMDFe)
MDFE_TABELA(TCarga)
MDFE_TABELA(TIndPag)
MDFE_TABELA(TComp)
MDFE_TABELA(TtpValePed)
MDFE_TABELA(TcategCombVeic)
MDFE_TABELA(TtpAntecip)

// indAltoDesemp has a table of its own over the core's indicator.
const TTabelaCodigos& TabelaTIndicador() {
    static const TTabelaCodigos tabela({
        {static_cast<int>(TIndicador::tiSim), "1", ""},
        {static_cast<int>(TIndicador::tiNao), "", ""},
    });
    return tabela;
}

}  // namespace

#define MDFE_DEFINE_LOOKUP(Type, ToStr, StrTo)                 \
    QString ToStr(Type value) {                                \
        return Tabela##Type().Codigo(static_cast<int>(value)); \
    }                                                          \
    Type StrTo(bool& ok, const QString& s) {                   \
        return static_cast<Type>(Tabela##Type().Valor(ok, s)); \
    }

MDFE_DEFINE_LOOKUP(TTpEmitenteMDFe, TpEmitenteToStr, StrToTpEmitente)
MDFE_DEFINE_LOOKUP(TModalMDFe, ModalToStr, StrToModal)
MDFE_DEFINE_LOOKUP(TTransportadorMDFe, TransportadorToStr, StrToTransportador)
MDFE_DEFINE_LOOKUP(TRspSegMDFe, RspSegToStr, StrToRspSeg)
MDFE_DEFINE_LOOKUP(TCarga, CargaToStr, StrToCarga)
MDFE_DEFINE_LOOKUP(TIndPag, IndPagToStr, StrToIndPag)
MDFE_DEFINE_LOOKUP(TComp, CompToStr, StrToComp)
MDFE_DEFINE_LOOKUP(TtpValePed, tpValePedToStr, StrTotpValePed)
MDFE_DEFINE_LOOKUP(TcategCombVeic, categCombVeicToStr, StrTocategCombVeic)
MDFE_DEFINE_LOOKUP(TtpAntecip, tpAntecipToStr, StrTotpAntecip)
MDFE_DEFINE_LOOKUP(TIndicador, IndAltoDesempToStr, StrToIndAltoDesemp)

QString RspSegToTexto(TRspSegMDFe value) {
    return TabelaTRspSegMDFe().Texto(static_cast<int>(value));
}

QString VersaoMDFeToStr(TVersaoMDFe value) {
    return TabelaTVersaoMDFe().Codigo(static_cast<int>(value));
}

double VersaoMDFeToDbl(TVersaoMDFe value) {
    switch (value) {
        case TVersaoMDFe::ve100:
            return 1;
        case TVersaoMDFe::ve300:
            return 3;
    }
    return 0;
}

TVersaoMDFe DblToVersaoMDFe(bool& ok, double value) {
    ok = value == 1 || value == 3;
    return value == 3 ? TVersaoMDFe::ve300 : TVersaoMDFe::ve100;
}

QString VersaoModalMDFe(TVersaoMDFe versao, TModalMDFe modal) {
    if (ModalToStr(modal).isEmpty())
        return QString();
    return VersaoMDFeToStr(versao);
}

}  // namespace transport::mdfe
