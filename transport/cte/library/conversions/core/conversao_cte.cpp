#include "transport/cte/library/conversions/core/conversao_cte.h"

#include "dfe/base/core/dfe_exception.h"
#include "transport/cte/library/conversions/core/tabela_codigos.h"

namespace transport::cte {

namespace {

#define CTE_LINHA(m, codigo, texto) {static_cast<int>(E::m), codigo, texto},
#define CTE_TABELA(Type)                                                  \
    const TTabelaCodigos& Tabela##Type() {                                \
        using E = Type;                                                   \
        static const TTabelaCodigos tabela({CTE_LIST_##Type(CTE_LINHA)}); \
        return tabela;                                                    \
    }

CTE_TABELA(TVersaoCTe)
CTE_TABELA(TModeloCTe)
CTE_TABELA(TFormaPagamento)
CTE_TABELA(TTipoCTe)
CTE_TABELA(TTipoServico)
CTE_TABELA(TRetira)
CTE_TABELA(TTomador)
CTE_TABELA(TLotacao)
CTE_TABELA(TDirecao)
CTE_TABELA(TTipoTrafego)
CTE_TABELA(TTipoDataPeriodo)
CTE_TABELA(TTipoHorarioIntervalo)
CTE_TABELA(TTipoDocumento)
CTE_TABELA(TTipoDocumentoAnterior)
CTE_TABELA(TTipoPropriedade)
CTE_TABELA(TTrafegoMutuo)
CTE_TABELA(TindNegociavel)
CTE_TABELA(TTipoVeiculo)
CTE_TABELA(TRspSeg)
CTE_TABELA(TEspecie)
CTE_TABELA(TpInfManu)
CTE_TABELA(TpUniMed)
CTE_TABELA(TtpFretamento)
CTE_TABELA(TtpComp)
CTE_TABELA(TtpNumerario)
CTE_TABELA(TCRT)
CTE_TABELA(TtpMotivo)
CTE_TABELA(TtpPrest)
CTE_TABELA(TModeloNF)
CTE_TABELA(TclassDuto)
CTE_TABELA(TtpContratacao)

}  // namespace

#define CTE_DEFINE_LOOKUP(Type, ToStr, StrTo)                  \
    QString ToStr(Type value) {                                \
        return Tabela##Type().Codigo(static_cast<int>(value)); \
    }                                                          \
    Type StrTo(bool& ok, const QString& s) {                   \
        return static_cast<Type>(Tabela##Type().Valor(ok, s)); \
    }

CTE_DEFINE_LOOKUP(TVersaoCTe, VersaoCTeToStr, StrToVersaoCTe)
CTE_DEFINE_LOOKUP(TModeloCTe, ModeloCTeToStr, StrToModeloCTe)
CTE_DEFINE_LOOKUP(TFormaPagamento, FormaPagamentoToStr, StrToFormaPagamento)
CTE_DEFINE_LOOKUP(TTipoCTe, TipoCTeToStr, StrToTipoCTe)
CTE_DEFINE_LOOKUP(TTipoServico, TipoServicoToStr, StrToTipoServico)
CTE_DEFINE_LOOKUP(TRetira, RetiraToStr, StrToRetira)
CTE_DEFINE_LOOKUP(TTomador, TomadorToStr, StrToTomador)
CTE_DEFINE_LOOKUP(TLotacao, LotacaoToStr, StrToLotacao)
CTE_DEFINE_LOOKUP(TDirecao, DirecaoToStr, StrToDirecao)
CTE_DEFINE_LOOKUP(TTipoTrafego, TipoTrafegoToStr, StrToTipoTrafego)
CTE_DEFINE_LOOKUP(TTipoDataPeriodo, TipoDataPeriodoToStr, StrToTipoDataPeriodo)
CTE_DEFINE_LOOKUP(TTipoHorarioIntervalo, TipoHorarioIntervaloToStr, StrToTipoHorarioIntervalo)
CTE_DEFINE_LOOKUP(TTipoDocumento, TipoDocumentoToStr, StrToTipoDocumento)
CTE_DEFINE_LOOKUP(TTipoDocumentoAnterior, TipoDocumentoAnteriorToStr, StrToTipoDocumentoAnterior)
CTE_DEFINE_LOOKUP(TTipoPropriedade, TipoPropriedadeToStr, StrToTipoPropriedade)
CTE_DEFINE_LOOKUP(TTrafegoMutuo, TrafegoMutuoToStr, StrToTrafegoMutuo)
CTE_DEFINE_LOOKUP(TindNegociavel, indNegociavelToStr, StrToindNegociavel)
CTE_DEFINE_LOOKUP(TTipoVeiculo, TipoVeiculoToStr, StrToTipoVeiculo)
CTE_DEFINE_LOOKUP(TRspSeg, RspSegToStr, StrToRspSeg)
CTE_DEFINE_LOOKUP(TEspecie, EspecieToStr, StrToEspecie)
CTE_DEFINE_LOOKUP(TpInfManu, pInfManuToStr, StrTopInfManu)
CTE_DEFINE_LOOKUP(TpUniMed, pUniMedToStr, StrTopUniMed)
CTE_DEFINE_LOOKUP(TtpFretamento, tpFretamentoToStr, StrTotpFretamento)
CTE_DEFINE_LOOKUP(TtpComp, tpCompToStr, StrTotpComp)
CTE_DEFINE_LOOKUP(TtpNumerario, tpNumerarioToStr, StrTotpNumerario)
CTE_DEFINE_LOOKUP(TCRT, CRTCTeToStr, StrToCRTCTe)
CTE_DEFINE_LOOKUP(TtpMotivo, tpMotivoToStr, StrTotpMotivo)
CTE_DEFINE_LOOKUP(TtpPrest, tpPrestToStr, StrTotpPrest)

#define CTE_DEFINE_TEXTO(Type, ToTexto)                       \
    QString ToTexto(Type value) {                             \
        return Tabela##Type().Texto(static_cast<int>(value)); \
    }

CTE_DEFINE_TEXTO(TModeloCTe, ModeloCTeToPrefixo)
CTE_DEFINE_TEXTO(TFormaPagamento, FormaPagamentoToDescricao)
CTE_DEFINE_TEXTO(TTipoCTe, TipoCTeToDescricao)
CTE_DEFINE_TEXTO(TTipoServico, TipoServicoToDescricao)
CTE_DEFINE_TEXTO(TTomador, TomadorToDescricao)
CTE_DEFINE_TEXTO(TRspSeg, RspSegToDescricao)
CTE_DEFINE_TEXTO(TtpMotivo, tpMotivoToDescricao)

#define CTE_DEFINE_INDEXED(Type, ToStr, StrTo)                         \
    QString ToStr(Type value) {                                        \
        return Tabela##Type().CodigoPorOrdem(static_cast<int>(value)); \
    }                                                                  \
    Type StrTo(const QString& s) {                                     \
        return static_cast<Type>(Tabela##Type().ValorExato(s, #Type)); \
    }

CTE_DEFINE_INDEXED(TModeloNF, ModeloNFToStr, StrToModeloNF)
CTE_DEFINE_INDEXED(TclassDuto, classDutoToStr, StrToclassDuto)
CTE_DEFINE_INDEXED(TtpContratacao, tpContratacaoToStr, StrTotpContratacao)

double VersaoCTeToDbl(TVersaoCTe value) {
    switch (value) {
        case TVersaoCTe::ve200:
            return 2;
        case TVersaoCTe::ve300:
            return 3;
        case TVersaoCTe::ve400:
            return 4;
    }
    return 2;
}

TVersaoCTe DblToVersaoCTe(bool& ok, double value) {
    ok = true;
    if (value == 3)
        return TVersaoCTe::ve300;
    if (value == 4)
        return TVersaoCTe::ve400;
    ok = value == 2;
    return TVersaoCTe::ve200;
}

QString VersaoModalToStr(TVersaoCTe versao, TModal modal) {
    if (dfe::ModalToStr(modal).isEmpty())
        return QString();
    switch (versao) {
        case TVersaoCTe::ve300:
            return QStringLiteral("3.00");
        case TVersaoCTe::ve400:
            return QStringLiteral("4.00");
        case TVersaoCTe::ve200:
            break;
    }
    return QStringLiteral("2.00");
}

}  // namespace transport::cte
