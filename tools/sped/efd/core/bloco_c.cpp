#include "tools/sped/efd/core/bloco_c.h"

#include <QDate>
#include <QHash>

#include "tools/sped/efd/core/bloco_0.h"
#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/efd/core/efd_excecoes.h"
#include "tools/sped/efd/core/eventos_bloco.h"
#include "tools/sped/efd/core/layouts_documentos.h"
#include "tools/sped/txt/core/layout_registro.h"

namespace tools::sped::efd {

using platform::base::DateToTDateTime;
using platform::base::TDateTimeToDate;
using tools::sped::Campos;
using tools::sped::LayoutRegistro;
using tools::sped::MontaLinha;
using tools::sped::TFxTXTClass;

namespace {

// ---- C100 ------------------------------------------------------------------------------

// What the C100 line needs besides the record: the payment and freight codes of the period
// and which values are left empty when zero.
struct LinhaC100 {
    const TRegistroC100& r;
    QString pgto;
    QString frt;
    bool vazioSeZero;    // void documents: fields 12, 14 to 16 and 18 to 25
    bool vazioSeZeroST;  // void or model "65": fields 23 to 25
};

using CC100 = Campos<LinhaC100>;

// A value of the document; `regra` 0: empty when zero for a void document, 1: also for model
// "65", 2: always empty when zero.
CC100::Campo ValorC100(const char* nome, Currency TRegistroC100::*campo, int regra) {
    return CC100::Livre(nome, [campo, regra](const TFxTXTClass& e, const LinhaC100& l) {
        bool nulo = regra == 2 || (regra == 1 ? l.vazioSeZeroST : l.vazioSeZero);
        return e.LFill(l.r.*campo, 0, 2, nulo);
    });
}

template <class A>
CC100::Campo TextoC100(const char* nome, A TRegistroC100::*campo) {
    return CC100::Texto(nome, [campo](const LinhaC100& l) { return QString(l.r.*campo); });
}

const LayoutRegistro<LinhaC100>& LayoutC100() {
    static const LayoutRegistro<LinhaC100> l{
        QStringLiteral("C100"),
        {CC100::Inteiro("IND_OPER", [](const LinhaC100& x) { return x.r.IND_OPER; }),
         CC100::Inteiro("IND_EMIT", [](const LinhaC100& x) { return x.r.IND_EMIT; }),
         TextoC100("COD_PART", &TRegistroC100::COD_PART),
         TextoC100("COD_MOD", &TRegistroC100::COD_MOD),
         CC100::Texto("COD_SIT", [](const LinhaC100& x) { return CodSitParaTexto(x.r.COD_SIT); }),
         TextoC100("SER", &TRegistroC100::SER),
         TextoC100("NUM_DOC", &TRegistroC100::NUM_DOC),
         TextoC100("CHV_NFE", &TRegistroC100::CHV_NFE),
         CC100::Data("DT_DOC", [](const LinhaC100& x) { return x.r.DT_DOC; }),
         CC100::Data("DT_E_S", [](const LinhaC100& x) { return x.r.DT_E_S; }),
         ValorC100("VL_DOC", &TRegistroC100::VL_DOC, 0),
         CC100::Texto("IND_PGTO", [](const LinhaC100& x) { return x.pgto; }),
         ValorC100("VL_DESC", &TRegistroC100::VL_DESC, 0),
         ValorC100("VL_ABAT_NT", &TRegistroC100::VL_ABAT_NT, 0),
         ValorC100("VL_MERC", &TRegistroC100::VL_MERC, 0),
         CC100::Texto("IND_FRT", [](const LinhaC100& x) { return x.frt; }),
         ValorC100("VL_FRT", &TRegistroC100::VL_FRT, 0),
         ValorC100("VL_SEG", &TRegistroC100::VL_SEG, 0),
         ValorC100("VL_OUT_DA", &TRegistroC100::VL_OUT_DA, 0),
         ValorC100("VL_BC_ICMS", &TRegistroC100::VL_BC_ICMS, 0),
         ValorC100("VL_ICMS", &TRegistroC100::VL_ICMS, 0),
         ValorC100("VL_BC_ICMS_ST", &TRegistroC100::VL_BC_ICMS_ST, 1),
         ValorC100("VL_ICMS_ST", &TRegistroC100::VL_ICMS_ST, 1),
         ValorC100("VL_IPI", &TRegistroC100::VL_IPI, 1),
         ValorC100("VL_PIS", &TRegistroC100::VL_PIS, 2),
         ValorC100("VL_COFINS", &TRegistroC100::VL_COFINS, 2),
         ValorC100("VL_PIS_ST", &TRegistroC100::VL_PIS_ST, 2),
         ValorC100("VL_COFINS_ST", &TRegistroC100::VL_COFINS_ST, 2)}};
    return l;
}

// The payment code of the period; empty where the period has no code for the indicator.
QString CodigoPagamento(TFxIndPgto pgto, TDateTime dtIni) {
    const bool desde072012 = dtIni >= Data(2012, 7, 1);
    switch (pgto) {
        case tpVista:
            return QStringLiteral("0");
        case tpPrazo:
            return QStringLiteral("1");
        case tpOutros:
            return desde072012 ? QStringLiteral("2") : QString();
        case tpSemPagamento:
            return desde072012 ? QString() : QStringLiteral("9");
        case tpNenhum:
            break;
    }
    return {};
}

// The freight code of the period (three tables: before 2012, 2012 to 2017, from 2018).
QString CodigoFrete(TFxIndFrt frt, TDateTime dtIni) {
    const int tabela = dtIni < Data(2012, 1, 1) ? 0 : (dtIni < Data(2018, 1, 1) ? 1 : 2);
    static const char* const codigos[][3] = {
        {"1", "0", "0"},  // tfPorContaEmitente
        {"2", "1", "1"},  // tfPorContaDestinatario
        {"0", "2", "2"},  // tfPorContaTerceiros
        {"1", "0", "3"},  // tfProprioPorContaRemetente
        {"2", "1", "4"},  // tfProprioPorContaDestinatario
        {"9", "9", "9"},  // tfSemCobrancaFrete
    };
    if (frt < tfPorContaEmitente || frt > tfSemCobrancaFrete) {
        return {};
    }
    return QString::fromLatin1(codigos[frt][tabela]);
}

bool DocumentoSemValor(TFxCodSit sit) {
    return sit == sdCancelado || sit == sdCanceladoExtemp || sit == sdDoctoDenegado ||
           sit == sdDoctoNumInutilizada;
}

// ---- C101 to C197 ----------------------------------------------------------------------

const LayoutRegistro<TRegistroC101>& LayoutC101() {
    using C = Campos<TRegistroC101>;
    static const LayoutRegistro<TRegistroC101> l{
        QStringLiteral("C101"),
        {C::Numero("VL_FCP_UF_DEST", &TRegistroC101::VL_FCP_UF_DEST),
         C::Numero("VL_ICMS_UF_DEST", &TRegistroC101::VL_ICMS_UF_DEST),
         C::Numero("VL_ICMS_UF_REM", &TRegistroC101::VL_ICMS_UF_REM)}};
    return l;
}

const LayoutRegistro<TRegistroC105>& LayoutC105() {
    using C = Campos<TRegistroC105>;
    static const LayoutRegistro<TRegistroC105> l{
        QStringLiteral("C105"),
        {C::Texto("OPER", [](const TRegistroC105& r) { return TipoOperacaoSTParaTexto(r.OPER); }),
         C::Texto("UF", &TRegistroC105::UF)}};
    return l;
}

const LayoutRegistro<TRegistroC110>& LayoutC110() {
    using C = Campos<TRegistroC110>;
    static const LayoutRegistro<TRegistroC110> l{
        QStringLiteral("C110"),
        {C::Texto("COD_INF", &TRegistroC110::COD_INF),
         C::Texto("TXT_COMPL", &TRegistroC110::TXT_COMPL)}};
    return l;
}

const LayoutRegistro<TRegistroC111>& LayoutC111() {
    using C = Campos<TRegistroC111>;
    static const LayoutRegistro<TRegistroC111> l{
        QStringLiteral("C111"),
        {C::Texto("NUM_PROC", &TRegistroC111::NUM_PROC),
         C::Inteiro("IND_PROC", [](const TRegistroC111& r) {
             switch (r.IND_PROC) {
                 case opSefaz:
                     return 0;
                 case opJusticaFederal:
                     return 1;
                 case opJusticaEstadual:
                     return 2;
                 default:
                     return 9;
             }
         })}};
    return l;
}

const LayoutRegistro<TRegistroC112>& LayoutC112() {
    using C = Campos<TRegistroC112>;
    static const LayoutRegistro<TRegistroC112> l{
        QStringLiteral("C112"),
        {C::Inteiro("COD_DA", &TRegistroC112::COD_DA), C::Texto("UF", &TRegistroC112::UF),
         C::Texto("NUM_DA", &TRegistroC112::NUM_DA), C::Texto("COD_AUT", &TRegistroC112::COD_AUT),
         C::Numero("VL_DA", &TRegistroC112::VL_DA), C::Data("DT_VCTO", &TRegistroC112::DT_VCTO),
         C::Data("DT_PGTO", &TRegistroC112::DT_PGTO)}};
    return l;
}

// Before version 110 the line ends after DT_DOC.
const LayoutRegistro<TRegistroC113>& LayoutC113(bool comChave) {
    using C = Campos<TRegistroC113>;
    static const auto montar = [](bool chave) {
        LayoutRegistro<TRegistroC113> l{
            QStringLiteral("C113"),
            {C::Inteiro("IND_OPER", &TRegistroC113::IND_OPER),
             C::Inteiro("IND_EMIT", &TRegistroC113::IND_EMIT),
             C::Texto("COD_PART", &TRegistroC113::COD_PART),
             C::Texto("COD_MOD", &TRegistroC113::COD_MOD), C::Texto("SER", &TRegistroC113::SER),
             C::Texto("SUB", &TRegistroC113::SUB), C::Texto("NUM_DOC", &TRegistroC113::NUM_DOC),
             C::Data("DT_DOC", &TRegistroC113::DT_DOC)}};
        if (chave) {
            l.campos.push_back(C::Texto("CHV_DOCe", &TRegistroC113::CHV_DOCe));
        }
        return l;
    };
    static const LayoutRegistro<TRegistroC113> semChave = montar(false);
    static const LayoutRegistro<TRegistroC113> chave = montar(true);
    return comChave ? chave : semChave;
}

const LayoutRegistro<TRegistroC114>& LayoutC114() {
    using C = Campos<TRegistroC114>;
    static const LayoutRegistro<TRegistroC114> l{
        QStringLiteral("C114"),
        {C::Texto("COD_MOD", &TRegistroC114::COD_MOD), C::Texto("ECF_FAB", &TRegistroC114::ECF_FAB),
         C::Texto("ECF_CX", &TRegistroC114::ECF_CX), C::Texto("NUM_DOC", &TRegistroC114::NUM_DOC),
         C::Data("DT_DOC", &TRegistroC114::DT_DOC)}};
    return l;
}

const LayoutRegistro<TRegistroC115>& LayoutC115() {
    using C = Campos<TRegistroC115>;
    static const LayoutRegistro<TRegistroC115> l{
        QStringLiteral("C115"),
        {C::Inteiro("IND_CARGA",
                    [](const TRegistroC115& r) {
                        return r.IND_CARGA == ttOutros ? 9 : static_cast<int>(r.IND_CARGA);
                    }),
         C::Texto("CNPJ_COL", &TRegistroC115::CNPJ_COL), C::Texto("IE_COL", &TRegistroC115::IE_COL),
         C::Texto("CPF_COL", &TRegistroC115::CPF_COL),
         C::Texto("COD_MUN_COL", &TRegistroC115::COD_MUN_COL),
         C::Texto("CNPJ_ENTG", &TRegistroC115::CNPJ_ENTG),
         C::Texto("IE_ENTG", &TRegistroC115::IE_ENTG),
         C::Texto("CPF_ENTG", &TRegistroC115::CPF_ENTG),
         C::Texto("COD_MUN_ENTG", &TRegistroC115::COD_MUN_ENTG)}};
    return l;
}

const LayoutRegistro<TRegistroC116>& LayoutC116() {
    using C = Campos<TRegistroC116>;
    static const LayoutRegistro<TRegistroC116> l{
        QStringLiteral("C116"),
        {C::Texto("COD_MOD", &TRegistroC116::COD_MOD), C::Texto("NR_SAT", &TRegistroC116::NR_SAT),
         C::Texto("CHV_CFE", &TRegistroC116::CHV_CFE), C::Texto("NUM_CFE", &TRegistroC116::NUM_CFE),
         C::Data("DT_DOC", &TRegistroC116::DT_DOC)}};
    return l;
}

const LayoutRegistro<TRegistroC120>& LayoutC120() {
    using C = Campos<TRegistroC120>;
    static const LayoutRegistro<TRegistroC120> l{
        QStringLiteral("C120"),
        {C::Inteiro("COD_DOC_IMP", &TRegistroC120::COD_DOC_IMP),
         C::Texto("NUM_DOC_IMP", &TRegistroC120::NUM_DOC__IMP),
         C::Numero("PIS_IMP", &TRegistroC120::PIS_IMP, 2, true),
         C::Numero("COFINS_IMP", &TRegistroC120::COFINS_IMP, 2, true),
         C::Texto("NUM_ACDRAW", &TRegistroC120::NUM_ACDRAW)}};
    return l;
}

const LayoutRegistro<TRegistroC130>& LayoutC130() {
    using C = Campos<TRegistroC130>;
    static const LayoutRegistro<TRegistroC130> l{
        QStringLiteral("C130"),
        {C::NumeroLargura("VL_SERV_NT", &TRegistroC130::VL_SERV_NT, 2, 0),
         C::NumeroLargura("VL_BC_ISSQN", &TRegistroC130::VL_BC_ISSQN, 2, 0),
         C::NumeroLargura("VL_ISSQN", &TRegistroC130::VL_ISSQN, 2, 0),
         C::NumeroLargura("VL_BC_IRRF", &TRegistroC130::VL_BC_IRRF, 2, 0),
         C::NumeroLargura("VL_IRRF", &TRegistroC130::VL_IRRF, 2, 0),
         C::NumeroLargura("VL_BC_PREV", &TRegistroC130::VL_BC_PREV, 2, 0),
         C::NumeroLargura("VL_PREV", &TRegistroC130::VL_PREV, 2, 0)}};
    return l;
}

const LayoutRegistro<TRegistroC140>& LayoutC140() {
    using C = Campos<TRegistroC140>;
    static const LayoutRegistro<TRegistroC140> l{
        QStringLiteral("C140"),
        {C::Inteiro("IND_EMIT", &TRegistroC140::IND_EMIT),
         C::Texto("IND_TIT",
                  [](const TRegistroC140& r) {
                      return r.IND_TIT == tcOutros ? QStringLiteral("99")
                                                   : QString::number(static_cast<int>(r.IND_TIT))
                                                         .rightJustified(2, QChar('0'));
                  }),
         C::Texto("DESC_TIT", &TRegistroC140::DESC_TIT),
         C::Texto("NUM_TIT", &TRegistroC140::NUM_TIT),
         C::Inteiro("QTD_PARC", &TRegistroC140::QTD_PARC, 2),
         C::Numero("VL_TIT", &TRegistroC140::VL_TIT)}};
    return l;
}

const LayoutRegistro<TRegistroC141>& LayoutC141() {
    using C = Campos<TRegistroC141>;
    static const LayoutRegistro<TRegistroC141> l{QStringLiteral("C141"),
                                                 {C::Texto("NUM_PARC", &TRegistroC141::NUM_PARC),
                                                  C::Data("DT_VCTO", &TRegistroC141::DT_VCTO),
                                                  C::Numero("VL_PARC", &TRegistroC141::VL_PARC)}};
    return l;
}

const LayoutRegistro<TRegistroC160>& LayoutC160() {
    using C = Campos<TRegistroC160>;
    static const LayoutRegistro<TRegistroC160> l{QStringLiteral("C160"),
                                                 {C::Texto("COD_PART", &TRegistroC160::COD_PART),
                                                  C::Texto("VEIC_ID", &TRegistroC160::VEIC_ID),
                                                  C::Inteiro("QTD_VOL", &TRegistroC160::QTD_VOL),
                                                  C::Numero("PESO_BRT", &TRegistroC160::PESO_BRT),
                                                  C::Numero("PESO_LIQ", &TRegistroC160::PESO_LIQ),
                                                  C::Texto("UF_ID", &TRegistroC160::UF_ID)}};
    return l;
}

const LayoutRegistro<TRegistroC165>& LayoutC165() {
    using C = Campos<TRegistroC165>;
    static const LayoutRegistro<TRegistroC165> l{
        QStringLiteral("C165"),
        {C::Texto("COD_PART", &TRegistroC165::COD_PART),
         C::Texto("VEIC_ID", &TRegistroC165::VEIC_ID), C::Texto("COD_AUT", &TRegistroC165::COD_AUT),
         C::Texto("NR_PASSE", &TRegistroC165::NR_PASSE), C::Texto("HORA", &TRegistroC165::HORA),
         C::Texto("TEMPER", &TRegistroC165::TEMPER), C::Inteiro("QTD_VOL", &TRegistroC165::QTD_VOL),
         C::Numero("PESO_BRT", &TRegistroC165::PESO_BRT),
         C::Numero("PESO_LIQ", &TRegistroC165::PESO_LIQ),
         C::Texto("NOM_MOT", &TRegistroC165::NOM_MOT), C::Texto("CPF", &TRegistroC165::CPF),
         C::Texto("UF_ID", &TRegistroC165::UF_ID)}};
    return l;
}

const LayoutRegistro<TRegistroC185>& LayoutC185() {
    using C = Campos<TRegistroC185>;
    static const LayoutRegistro<TRegistroC185> l{
        QStringLiteral("C185"),
        {C::Texto("NUM_ITEM", &TRegistroC185::NUM_ITEM),
         C::Texto("COD_ITEM", &TRegistroC185::COD_ITEM),
         C::Texto("CST_ICMS", &TRegistroC185::CST_ICMS), C::Texto("CFOP", &TRegistroC185::CFOP),
         C::Texto("COD_MOT_REST_COMPL", &TRegistroC185::COD_MOT_REST_COMPL),
         C::Decimais("QUANT_CONV", &TRegistroC185::QUANT_CONV, 6),
         C::Texto("UNID", &TRegistroC185::UNID),
         C::Decimais("VL_UNIT_CONV", &TRegistroC185::VL_UNIT_CONV, 6),
         C::ValorDecimais("VL_UNIT_ICMS_NA_OPERACAO_CONV",
                          &TRegistroC185::VL_UNIT_ICMS_NA_OPERACAO_CONV, 6),
         C::ValorDecimais("VL_UNIT_ICMS_OP_CONV", &TRegistroC185::VL_UNIT_ICMS_OP_CONV, 6),
         C::ValorDecimais("VL_UNIT_ICMS_OP_ESTOQUE_CONV",
                          &TRegistroC185::VL_UNIT_ICMS_OP_ESTOQUE_CONV, 6),
         C::ValorDecimais("VL_UNIT_ICMS_ST_ESTOQUE_CONV",
                          &TRegistroC185::VL_UNIT_ICMS_ST_ESTOQUE_CONV, 6),
         C::ValorDecimais("VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV",
                          &TRegistroC185::VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, 6),
         C::ValorDecimais("VL_UNIT_ICMS_ST_CONV_REST", &TRegistroC185::VL_UNIT_ICMS_ST_CONV_REST,
                          6),
         C::ValorDecimais("VL_UNIT_FCP_ST_CONV_REST", &TRegistroC185::VL_UNIT_FCP_ST_CONV_REST, 6),
         C::ValorDecimais("VL_UNIT_ICMS_ST_CONV_COMPL", &TRegistroC185::VL_UNIT_ICMS_ST_CONV_COMPL,
                          6),
         C::ValorDecimais("VL_UNIT_FCP_ST_CONV_COMPL", &TRegistroC185::VL_UNIT_FCP_ST_CONV_COMPL,
                          6)}};
    return l;
}

const LayoutRegistro<TRegistroC186>& LayoutC186() {
    using C = Campos<TRegistroC186>;
    static const LayoutRegistro<TRegistroC186> l{
        QStringLiteral("C186"),
        {C::Texto("NUM_ITEM", &TRegistroC186::NUM_ITEM),
         C::Texto("COD_ITEM", &TRegistroC186::COD_ITEM),
         C::Texto("CST_ICMS", &TRegistroC186::CST_ICMS), C::Texto("CFOP", &TRegistroC186::CFOP),
         C::Texto("COD_MOT_REST_COMPL", &TRegistroC186::COD_MOT_REST_COMPL),
         C::Decimais("QUANT_CONV", &TRegistroC186::QUANT_CONV, 6),
         C::Texto("UNID", &TRegistroC186::UNID),
         C::Texto("COD_MOD_ENTRADA", &TRegistroC186::COD_MOD_ENTRADA),
         C::Texto("SERIE_ENTRADA", &TRegistroC186::SERIE_ENTRADA),
         C::Texto("NUM_DOC_ENTRADA", &TRegistroC186::NUM_DOC_ENTRADA),
         C::Texto("CHV_DFE_ENTRADA", &TRegistroC186::CHV_DFE_ENTRADA),
         C::Data("DT_DOC_ENTRADA", &TRegistroC186::DT_DOC_ENTRADA),
         C::Texto("NUM_ITEM_ENTRADA", &TRegistroC186::NUM_ITEM_ENTRADA),
         C::Decimais("VL_UNIT_CONV_ENTRADA", &TRegistroC186::VL_UNIT_CONV_ENTRADA, 6),
         C::Decimais("VL_UNIT_ICMS_OP_CONV_ENTRADA", &TRegistroC186::VL_UNIT_ICMS_OP_CONV_ENTRADA,
                     6),
         C::Decimais("VL_UNIT_BC_ICMS_ST_CONV_ENTRADA",
                     &TRegistroC186::VL_UNIT_BC_ICMS_ST_CONV_ENTRADA, 6),
         C::Decimais("VL_UNIT_ICMS_ST_CONV_ENTRADA", &TRegistroC186::VL_UNIT_ICMS_ST_CONV_ENTRADA,
                     6),
         C::Decimais("VL_UNIT_FCP_ST_CONV_ENTRADA", &TRegistroC186::VL_UNIT_FCP_ST_CONV_ENTRADA,
                     6)}};
    return l;
}

const LayoutRegistro<TRegistroC190>& LayoutC190() {
    using C = Campos<TRegistroC190>;
    static const LayoutRegistro<TRegistroC190> l{
        QStringLiteral("C190"),
        {C::Texto("CST_ICMS", &TRegistroC190::CST_ICMS, 3),
         C::Texto("CFOP", &TRegistroC190::CFOP, 4),
         C::NumeroLargura("ALIQ_ICMS", &TRegistroC190::ALIQ_ICMS, 6),
         C::Numero("VL_OPR", &TRegistroC190::VL_OPR),
         C::Numero("VL_BC_ICMS", &TRegistroC190::VL_BC_ICMS),
         C::Numero("VL_ICMS", &TRegistroC190::VL_ICMS),
         C::Numero("VL_BC_ICMS_ST", &TRegistroC190::VL_BC_ICMS_ST),
         C::Numero("VL_ICMS_ST", &TRegistroC190::VL_ICMS_ST),
         C::Numero("VL_RED_BC", &TRegistroC190::VL_RED_BC),
         C::Numero("VL_IPI", &TRegistroC190::VL_IPI),
         C::Texto("COD_OBS", &TRegistroC190::COD_OBS)}};
    return l;
}

const LayoutRegistro<TRegistroC191>& LayoutC191() {
    using C = Campos<TRegistroC191>;
    static const LayoutRegistro<TRegistroC191> l{
        QStringLiteral("C191"),
        {C::Numero("VL_FCP_OP", &TRegistroC191::VL_FCP_OP),
         C::Numero("VL_FCP_ST", &TRegistroC191::VL_FCP_ST),
         C::Numero("VL_FCP_RET", &TRegistroC191::VL_FCP_RET)}};
    return l;
}

const LayoutRegistro<TRegistroC195>& LayoutC195() {
    static const auto l = LayoutObservacao<TRegistroC195>("C195");
    return l;
}

const LayoutRegistro<TRegistroC197>& LayoutC197() {
    static const auto l = LayoutAjusteDocumento<TRegistroC197>("C197");
    return l;
}

// ---- C170 to C181 ----------------------------------------------------------------------

QString ApuracaoIPI(TFxApuracaoIPI v) {
    switch (v) {
        case iaMensal:
            return QStringLiteral("0");
        case iaDecendial:
            return QStringLiteral("1");
        default:
            // One blank, which the trimming of the field leaves empty.
            return QStringLiteral(" ");
    }
}

// Fields 5 and 27 to 35 carry their own masks; the rates in percent have four decimals from
// 2012 on, two before; field 38 exists from version 112 on.
const LayoutRegistro<TRegistroC170>& LayoutC170(bool quatroCasas, bool comAbatimento) {
    using C = Campos<TRegistroC170>;
    static const auto montar = [](bool quatro, bool abat) {
        const int decPerc = quatro ? 4 : 2;
        const QString mascPerc = quatro ? QStringLiteral("#0.0000") : QStringLiteral("#0.00");
        const QString masc3 = QStringLiteral("#0.000");
        const QString masc4 = QStringLiteral("#0.0000");
        LayoutRegistro<TRegistroC170> l{
            QStringLiteral("C170"),
            {C::Texto("NUM_ITEM", &TRegistroC170::NUM_ITEM),
             C::Texto("COD_ITEM", &TRegistroC170::COD_ITEM),
             C::Texto("DESCR_COMPL", &TRegistroC170::DESCR_COMPL),
             C::Numero("QTD", &TRegistroC170::QTD, 4, false, QStringLiteral("#0.00000")),
             C::Texto("UNID", &TRegistroC170::UNID),
             C::Numero("VL_ITEM", &TRegistroC170::VL_ITEM),
             C::Numero("VL_DESC", &TRegistroC170::VL_DESC),
             C::Inteiro("IND_MOV", &TRegistroC170::IND_MOV),
             C::Texto("CST_ICMS", &TRegistroC170::CST_ICMS, 3),
             C::Texto("CFOP", &TRegistroC170::CFOP, 4),
             C::Texto("COD_NAT", &TRegistroC170::COD_NAT),
             C::Numero("VL_BC_ICMS", &TRegistroC170::VL_BC_ICMS),
             C::Numero("ALIQ_ICMS", &TRegistroC170::ALIQ_ICMS),
             C::Numero("VL_ICMS", &TRegistroC170::VL_ICMS),
             C::Numero("VL_BC_ICMS_ST", &TRegistroC170::VL_BC_ICMS_ST),
             C::Numero("ALIQ_ST", &TRegistroC170::ALIQ_ST),
             C::Numero("VL_ICMS_ST", &TRegistroC170::VL_ICMS_ST),
             C::Texto("IND_APUR", [](const TRegistroC170& r) { return ApuracaoIPI(r.IND_APUR); }),
             C::Texto("CST_IPI", &TRegistroC170::CST_IPI, 2, true),
             C::Texto("COD_ENQ", &TRegistroC170::COD_ENQ),
             C::Numero("VL_BC_IPI", &TRegistroC170::VL_BC_IPI),
             C::Numero("ALIQ_IPI", &TRegistroC170::ALIQ_IPI),
             C::Numero("VL_IPI", &TRegistroC170::VL_IPI),
             C::Texto("CST_PIS", &TRegistroC170::CST_PIS, 2, true),
             C::Numero("VL_BC_PIS", &TRegistroC170::VL_BC_PIS, 2, true),
             C::Numero("ALIQ_PIS", &TRegistroC170::ALIQ_PIS_PERC, decPerc, true, mascPerc),
             C::Numero("QUANT_BC_PIS", &TRegistroC170::QUANT_BC_PIS, 3, true, masc3),
             C::Numero("ALIQ_PIS_QUANT", &TRegistroC170::ALIQ_PIS_R, 4, true, masc4),
             C::Numero("VL_PIS", &TRegistroC170::VL_PIS, 2, true),
             C::Texto("CST_COFINS", &TRegistroC170::CST_COFINS, 2, true),
             C::Numero("VL_BC_COFINS", &TRegistroC170::VL_BC_COFINS, 2, true),
             C::Numero("ALIQ_COFINS", &TRegistroC170::ALIQ_COFINS_PERC, decPerc, true, mascPerc),
             C::Numero("QUANT_BC_COFINS", &TRegistroC170::QUANT_BC_COFINS, 3, true, masc3),
             C::Numero("ALIQ_COFINS_QUANT", &TRegistroC170::ALIQ_COFINS_R, 4, true, masc4),
             C::Numero("VL_COFINS", &TRegistroC170::VL_COFINS, 2, true),
             C::Texto("COD_CTA", &TRegistroC170::COD_CTA)}};
        if (abat) {
            l.campos.push_back(C::Numero("VL_ABAT_NT", &TRegistroC170::VL_ABAT_NT, 2, true));
        }
        return l;
    };
    static const LayoutRegistro<TRegistroC170> variantes[2][2] = {
        {montar(false, false), montar(false, true)}, {montar(true, false), montar(true, true)}};
    return variantes[quatroCasas ? 1 : 0][comAbatimento ? 1 : 0];
}

const LayoutRegistro<TRegistroC171>& LayoutC171() {
    using C = Campos<TRegistroC171>;
    static const LayoutRegistro<TRegistroC171> l{
        QStringLiteral("C171"),
        {C::Texto("NUM_TANQUE", &TRegistroC171::NUM_TANQUE, 3),
         C::Decimais("QTDE", &TRegistroC171::QTDE, 3)}};
    return l;
}

const LayoutRegistro<TRegistroC172>& LayoutC172() {
    using C = Campos<TRegistroC172>;
    static const LayoutRegistro<TRegistroC172> l{
        QStringLiteral("C172"),
        {C::Numero("VL_BC_ISSQN", &TRegistroC172::VL_BC_ISSQN),
         C::Numero("ALIQ_ISSQN", &TRegistroC172::ALIQ_ISSQN),
         C::Numero("VL_ISSQN", &TRegistroC172::VL_ISSQN)}};
    return l;
}

const LayoutRegistro<TRegistroC173>& LayoutC173() {
    using C = Campos<TRegistroC173>;
    static const LayoutRegistro<TRegistroC173> l{
        QStringLiteral("C173"),
        {C::Texto("LOTE_MED", &TRegistroC173::LOTE_MED),
         C::Decimais("QTD_ITEM", &TRegistroC173::QTD_ITEM, 3),
         C::Data("DT_FAB", &TRegistroC173::DT_FAB), C::Data("DT_VAL", &TRegistroC173::DT_VAL),
         C::Inteiro("IND_MED", &TRegistroC173::IND_MED),
         C::Inteiro("TP_PROD", &TRegistroC173::TP_PROD),
         C::Numero("VL_TAB_MAX", &TRegistroC173::VL_TAB_MAX)}};
    return l;
}

const LayoutRegistro<TRegistroC174>& LayoutC174() {
    using C = Campos<TRegistroC174>;
    static const LayoutRegistro<TRegistroC174> l{
        QStringLiteral("C174"),
        {C::Inteiro("IND_ARM", &TRegistroC174::IND_ARM),
         C::Texto("NUM_ARM", &TRegistroC174::NUM_ARM),
         C::Texto("DESCR_COMPL", &TRegistroC174::DESCR_COMPL)}};
    return l;
}

const LayoutRegistro<TRegistroC175>& LayoutC175() {
    using C = Campos<TRegistroC175>;
    static const LayoutRegistro<TRegistroC175> l{
        QStringLiteral("C175"),
        {C::Inteiro("IND_VEIC_OPER",
                    [](const TRegistroC175& r) {
                        return r.IND_VEIC_OPER == tovVendaOutros
                                   ? 9
                                   : static_cast<int>(r.IND_VEIC_OPER);
                    }),
         C::Texto("CNPJ", &TRegistroC175::CNPJ), C::Texto("UF", &TRegistroC175::UF),
         C::Texto("CHASSI_VEIC", &TRegistroC175::CHASSI_VEIC)}};
    return l;
}

// Nine fields before 2017; fields 10 to 26 from 2017; field 27 also in version 112 or later.
const LayoutRegistro<TRegistroC176>& LayoutC176(int variante) {
    using C = Campos<TRegistroC176>;
    static const auto montar = [](int v) {
        auto fixo = [](const char* nome, Currency TRegistroC176::*campo, int decimais) {
            return C::Livre(nome, [campo, decimais](const TFxTXTClass& e, const TRegistroC176& r) {
                return e.DFill((r.*campo).ToDouble(), decimais, true);
            });
        };
        LayoutRegistro<TRegistroC176> l{
            QStringLiteral("C176"),
            {C::Texto("COD_MOD_ULT_E", &TRegistroC176::COD_MOD_ULT_E),
             C::Texto("NUM_DOC_ULT_E", &TRegistroC176::NUM_DOC_ULT_E),
             C::Texto("SER_ULT_E", &TRegistroC176::SER_ULT_E),
             C::Data("DT_ULT_E", &TRegistroC176::DT_ULT_E),
             C::Texto("COD_PART_ULT_E", &TRegistroC176::COD_PART_ULT_E),
             C::Decimais("QUANT_ULT_E", &TRegistroC176::QUANT_ULT_E, 3),
             C::Decimais("VL_UNIT_ULT_E", &TRegistroC176::VL_UNIT_ULT_E, 3),
             C::Decimais("VL_UNIT_BC_ST", &TRegistroC176::VL_UNIT_BC_ST, 3)}};
        if (v >= 1) {
            for (auto& campo : std::vector<CampoSped<TRegistroC176>>{
                     C::Texto("CHAVE_NFE_ULT_E", &TRegistroC176::CHAVE_NFE_ULT_E),
                     C::Texto("NUM_ITEM_ULT_E", &TRegistroC176::NUM_ITEM_ULT_E),
                     fixo("VL_UNIT_BC_ICMS_ULT_E", &TRegistroC176::VL_UNIT_BC_ICMS_ULT_E, 2),
                     fixo("ALIQ_ICMS_ULT_E", &TRegistroC176::ALIQ_ICMS_ULT_E, 2),
                     fixo("VL_UNIT_LIMITE_BC_ICMS_ULT_E",
                          &TRegistroC176::VL_UNIT_LIMITE_BC_ICMS_ULT_E, 2),
                     fixo("VL_UNIT_ICMS_ULT_E", &TRegistroC176::VL_UNIT_ICMS_ULT_E, 3),
                     fixo("ALIQ_ST_ULT_E", &TRegistroC176::ALIQ_ST_ULT_E, 2),
                     fixo("VL_UNIT_RES", &TRegistroC176::VL_UNIT_RES, 3),
                     C::Texto("COD_RESP_RET", &TRegistroC176::COD_RESP_RET),
                     C::Texto("COD_MOT_RES",
                              [](const TRegistroC176& r) {
                                  return MotivoRessarcimentoParaTexto(r.COD_MOT_RES);
                              }),
                     C::Texto("CHAVE_NFE_RET", &TRegistroC176::CHAVE_NFE_RET),
                     C::Texto("COD_PART_NFE_RET", &TRegistroC176::COD_PART_NFE_RET),
                     C::Texto("SER_NFE_RET", &TRegistroC176::SER_NFE_RET),
                     C::Texto("NUM_NFE_RET", &TRegistroC176::NUM_NFE_RET),
                     C::Texto("ITEM_NFE_RET", &TRegistroC176::ITEM_NFE_RET),
                     C::Texto("COD_DA", &TRegistroC176::COD_DA),
                     C::Texto("NUM_DA", &TRegistroC176::NUM_DA)}) {
                l.campos.push_back(std::move(campo));
            }
        }
        if (v >= 2) {
            l.campos.push_back(
                C::Numero("VL_UNIT_RES_FCP_ST", &TRegistroC176::VL_UNIT_RES_FCP_ST, 3));
        }
        return l;
    };
    static const LayoutRegistro<TRegistroC176> variantes[3] = {montar(0), montar(1), montar(2)};
    return variantes[variante];
}

// From version 112 the stamp gives way to the item information code.
const LayoutRegistro<TRegistroC177>& LayoutC177(bool informacaoItem) {
    using C = Campos<TRegistroC177>;
    static const LayoutRegistro<TRegistroC177> selo{
        QStringLiteral("C177"),
        {C::Texto("COD_SELO_IPI", &TRegistroC177::COD_SELO_IPI),
         C::Numero("QT_SELO_IPI", &TRegistroC177::QT_SELO_IPI, 0)}};
    static const LayoutRegistro<TRegistroC177> item{
        QStringLiteral("C177"), {C::Texto("COD_INF_ITEM", &TRegistroC177::COD_INF_ITEM)}};
    return informacaoItem ? item : selo;
}

const LayoutRegistro<TRegistroC178>& LayoutC178() {
    using C = Campos<TRegistroC178>;
    static const LayoutRegistro<TRegistroC178> l{
        QStringLiteral("C178"),
        {C::Texto("CL_ENQ", &TRegistroC178::CL_ENQ), C::Numero("VL_UNID", &TRegistroC178::VL_UNID),
         C::Decimais("QUANT_PAD", &TRegistroC178::QUANT_PAD, 3)}};
    return l;
}

const LayoutRegistro<TRegistroC179>& LayoutC179() {
    using C = Campos<TRegistroC179>;
    static const LayoutRegistro<TRegistroC179> l{
        QStringLiteral("C179"),
        {C::Numero("BC_ST_ORIG_DEST", &TRegistroC179::BC_ST_ORIG_DEST),
         C::Numero("ICMS_ST_REP", &TRegistroC179::ICMS_ST_REP),
         C::Numero("ICMS_ST_COMPL", &TRegistroC179::ICMS_ST_COMPL),
         C::Numero("BC_RET", &TRegistroC179::BC_RET),
         C::Numero("ICMS_RET", &TRegistroC179::ICMS_RET)}};
    return l;
}

const LayoutRegistro<TRegistroC180>& LayoutC180() {
    using C = Campos<TRegistroC180>;
    static const LayoutRegistro<TRegistroC180> l{
        QStringLiteral("C180"),
        {C::Texto("COD_RESP_RET", &TRegistroC180::COD_RESP_RET),
         C::Decimais("QUANT_CONV", &TRegistroC180::QUANT_CONV, 6),
         C::Texto("UNID", &TRegistroC180::UNID),
         C::Decimais("VL_UNIT_CONV", &TRegistroC180::VL_UNIT_CONV, 6),
         C::Decimais("VL_UNIT_ICMS_OP_CONV", &TRegistroC180::VL_UNIT_ICMS_OP_CONV, 6),
         C::Decimais("VL_UNIT_BC_ICMS_ST_CONV", &TRegistroC180::VL_UNIT_BC_ICMS_ST_CONV, 6),
         C::Decimais("VL_UNIT_ICMS_ST_CONV", &TRegistroC180::VL_UNIT_ICMS_ST_CONV, 6),
         C::Decimais("VL_UNIT_FCP_ST_CONV", &TRegistroC180::VL_UNIT_FCP_ST_CONV, 6),
         C::Texto("COD_DA", &TRegistroC180::COD_DA), C::Texto("NUM_DA", &TRegistroC180::NUM_DA)}};
    return l;
}

const LayoutRegistro<TRegistroC181>& LayoutC181() {
    using C = Campos<TRegistroC181>;
    static const LayoutRegistro<TRegistroC181> l{
        QStringLiteral("C181"),
        {C::Texto("COD_MOT_REST_COMPL", &TRegistroC181::COD_MOT_REST_COMPL),
         C::Numero("QUANT_CONV", &TRegistroC181::QUANT_CONV, 6),
         C::Texto("UNID", &TRegistroC181::UNID),
         C::Texto("COD_MOD_SAIDA", &TRegistroC181::COD_MOD_SAIDA),
         C::Texto("SERIE_SAIDA", &TRegistroC181::SERIE_SAIDA),
         C::Texto("ECF_FAB_SAIDA", &TRegistroC181::ECF_FAB_SAIDA),
         C::Texto("NUM_DOC_SAIDA", &TRegistroC181::NUM_DOC_SAIDA),
         C::Texto("CHV_DFE_SAIDA", &TRegistroC181::CHV_DFE_SAIDA),
         C::Data("DT_DOC_SAIDA", &TRegistroC181::DT_DOC_SAIDA),
         C::Texto("NUM_ITEM_SAIDA", &TRegistroC181::NUM_ITEM_SAIDA),
         C::Decimais("VL_UNIT_CONV_SAIDA", &TRegistroC181::VL_UNIT_CONV_SAIDA, 6, true),
         C::ValorDecimais("VL_UNIT_ICMS_OP_ESTOQUE_CONV_SAIDA",
                          &TRegistroC181::VL_UNIT_ICMS_OP_ESTOQUE_CONV_SAIDA, 6),
         C::ValorDecimais("VL_UNIT_ICMS_ST_ESTOQUE_CONV_SAIDA",
                          &TRegistroC181::VL_UNIT_ICMS_ST_ESTOQUE_CONV_SAIDA, 6),
         C::ValorDecimais("VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV_SAIDA",
                          &TRegistroC181::VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV_SAIDA, 6),
         C::ValorDecimais("VL_UNIT_ICMS_NA_OPERACAO_CONV_SAIDA",
                          &TRegistroC181::VL_UNIT_ICMS_NA_OPERACAO_CONV_SAIDA, 6),
         C::ValorDecimais("VL_UNIT_ICMS_OP_CONV_SAIDA", &TRegistroC181::VL_UNIT_ICMS_OP_CONV_SAIDA,
                          6),
         C::ValorDecimais("VL_UNIT_ICMS_ST_CONV_REST", &TRegistroC181::VL_UNIT_ICMS_ST_CONV_REST,
                          6),
         C::ValorDecimais("VL_UNIT_FCP_ST_CONV_REST", &TRegistroC181::VL_UNIT_FCP_ST_CONV_REST, 6),
         C::ValorDecimais("VL_UNIT_ICMS_ST_CONV_COMPL", &TRegistroC181::VL_UNIT_ICMS_ST_CONV_COMPL,
                          6),
         C::ValorDecimais("VL_UNIT_FCP_ST_CONV_COMPL", &TRegistroC181::VL_UNIT_FCP_ST_CONV_COMPL,
                          6)}};
    return l;
}

// ---- C300 to C495 ----------------------------------------------------------------------

// The stock information of C330, C380, C430 and C480; the last three end with CST and CFOP.
template <class R>
LayoutRegistro<R> MontaRessarcimento(const char* codigo, bool comCst) {
    using C = Campos<R>;
    LayoutRegistro<R> l{
        QString::fromLatin1(codigo),
        {C::Texto("COD_MOT_REST_COMPL", &R::COD_MOT_REST_COMPL),
         C::Numero("QUANT_CONV", &R::QUANT_CONV, 6), C::Texto("UNID", &R::UNID),
         C::Numero("VL_UNIT_CONV", &R::VL_UNIT_CONV, 6),
         C::Numero("VL_UNIT_ICMS_NA_OPERACAO_CONV", &R::VL_UNIT_ICMS_NA_OPERACAO_CONV, 6),
         C::Numero("VL_UNIT_ICMS_OP_CONV", &R::VL_UNIT_ICMS_OP_CONV, 6),
         C::Numero("VL_UNIT_ICMS_OP_ESTOQUE_CONV", &R::VL_UNIT_ICMS_OP_ESTOQUE_CONV, 6),
         C::Numero("VL_UNIT_ICMS_ST_ESTOQUE_CONV", &R::VL_UNIT_ICMS_ST_ESTOQUE_CONV, 6),
         C::Numero("VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV", &R::VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, 6),
         C::ValorDecimais("VL_UNIT_ICMS_ST_CONV_REST", &R::VL_UNIT_ICMS_ST_CONV_REST, 6),
         C::ValorDecimais("VL_UNIT_FCP_ST_CONV_REST", &R::VL_UNIT_FCP_ST_CONV_REST, 6),
         C::ValorDecimais("VL_UNIT_ICMS_ST_CONV_COMPL", &R::VL_UNIT_ICMS_ST_CONV_COMPL, 6),
         C::ValorDecimais("VL_UNIT_FCP_ST_CONV_COMPL", &R::VL_UNIT_FCP_ST_CONV_COMPL, 6)}};
    if constexpr (std::is_base_of_v<TRegistroRessarcimentoItemCst, R>) {
        if (comCst) {
            l.campos.push_back(C::Texto("CST_ICMS", &R::CST_ICMS));
            l.campos.push_back(C::Texto("CFOP", &R::CFOP));
        }
    }
    return l;
}

const LayoutRegistro<TRegistroC330>& LayoutC330() {
    static const auto l = MontaRessarcimento<TRegistroC330>("C330", false);
    return l;
}
const LayoutRegistro<TRegistroC380>& LayoutC380() {
    static const auto l = MontaRessarcimento<TRegistroC380>("C380", true);
    return l;
}
const LayoutRegistro<TRegistroC430>& LayoutC430() {
    static const auto l = MontaRessarcimento<TRegistroC430>("C430", true);
    return l;
}
const LayoutRegistro<TRegistroC480>& LayoutC480() {
    static const auto l = MontaRessarcimento<TRegistroC480>("C480", true);
    return l;
}

const LayoutRegistro<TRegistroC300>& LayoutC300() {
    using C = Campos<TRegistroC300>;
    static const LayoutRegistro<TRegistroC300> l{
        QStringLiteral("C300"),
        {C::Texto("COD_MOD", &TRegistroC300::COD_MOD, 2), C::Texto("SER", &TRegistroC300::SER),
         C::Texto("SUB", &TRegistroC300::SUB), C::Texto("NUM_DOC_INI", &TRegistroC300::NUM_DOC_INI),
         C::Texto("NUM_DOC_FIN", &TRegistroC300::NUM_DOC_FIN),
         C::Data("DT_DOC", &TRegistroC300::DT_DOC), C::Numero("VL_DOC", &TRegistroC300::VL_DOC),
         C::Numero("VL_PIS", &TRegistroC300::VL_PIS),
         C::Numero("VL_COFINS", &TRegistroC300::VL_COFINS),
         C::Texto("COD_CTA", &TRegistroC300::COD_CTA)}};
    return l;
}

const LayoutRegistro<TRegistroC310>& LayoutC310() {
    static const LayoutRegistro<TRegistroC310> l{
        QStringLiteral("C310"),
        {Campos<TRegistroC310>::Texto("NUM_DOC_CANC", &TRegistroC310::NUM_DOC_CANC)}};
    return l;
}

const LayoutRegistro<TRegistroC320>& LayoutC320() {
    using C = Campos<TRegistroC320>;
    static const LayoutRegistro<TRegistroC320> l{
        QStringLiteral("C320"),
        {C::Texto("CST_ICMS", &TRegistroC320::CST_ICMS, 3),
         C::Texto("CFOP", &TRegistroC320::CFOP, 4),
         C::NumeroLargura("ALIQ_ICMS", &TRegistroC320::ALIQ_ICMS, 6),
         C::Numero("VL_OPR", &TRegistroC320::VL_OPR),
         C::Numero("VL_BC_ICMS", &TRegistroC320::VL_BC_ICMS),
         C::Numero("VL_ICMS", &TRegistroC320::VL_ICMS),
         C::Numero("VL_RED_BC", &TRegistroC320::VL_RED_BC),
         C::Texto("COD_OBS", &TRegistroC320::COD_OBS)}};
    return l;
}

const LayoutRegistro<TRegistroC321>& LayoutC321() {
    using C = Campos<TRegistroC321>;
    static const LayoutRegistro<TRegistroC321> l{
        QStringLiteral("C321"),
        {C::Texto("COD_ITEM", &TRegistroC321::COD_ITEM), C::Decimais("QTD", &TRegistroC321::QTD, 3),
         C::Texto("UNID", &TRegistroC321::UNID), C::Numero("VL_ITEM", &TRegistroC321::VL_ITEM),
         C::Numero("VL_DESC", &TRegistroC321::VL_DESC),
         C::Numero("VL_BC_ICMS", &TRegistroC321::VL_BC_ICMS),
         C::Numero("VL_ICMS", &TRegistroC321::VL_ICMS), C::Numero("VL_PIS", &TRegistroC321::VL_PIS),
         C::Numero("VL_COFINS", &TRegistroC321::VL_COFINS)}};
    return l;
}

const LayoutRegistro<TRegistroC350>& LayoutC350() {
    using C = Campos<TRegistroC350>;
    static const LayoutRegistro<TRegistroC350> l{
        QStringLiteral("C350"),
        {C::Texto("SER", &TRegistroC350::SER), C::Texto("SUB_SER", &TRegistroC350::SUB_SER),
         C::Texto("NUM_DOC", &TRegistroC350::NUM_DOC), C::Data("DT_DOC", &TRegistroC350::DT_DOC),
         C::Texto("CNPJ_CPF", &TRegistroC350::CNPJ_CPF),
         C::Numero("VL_MERC", &TRegistroC350::VL_MERC), C::Numero("VL_DOC", &TRegistroC350::VL_DOC),
         C::Numero("VL_DESC", &TRegistroC350::VL_DESC), C::Numero("VL_PIS", &TRegistroC350::VL_PIS),
         C::Numero("VL_COFINS", &TRegistroC350::VL_COFINS),
         C::Texto("COD_CTA", &TRegistroC350::COD_CTA)}};
    return l;
}

const LayoutRegistro<TRegistroC370>& LayoutC370() {
    using C = Campos<TRegistroC370>;
    static const LayoutRegistro<TRegistroC370> l{
        QStringLiteral("C370"),
        {C::Texto("NUM_ITEM", &TRegistroC370::NUM_ITEM, 3),
         C::Texto("COD_ITEM", &TRegistroC370::COD_ITEM), C::Decimais("QTD", &TRegistroC370::QTD, 3),
         C::Texto("UNID", &TRegistroC370::UNID), C::Numero("VL_ITEM", &TRegistroC370::VL_ITEM, 3),
         C::Numero("VL_DESC", &TRegistroC370::VL_DESC, 3)}};
    return l;
}

const LayoutRegistro<TRegistroC390>& LayoutC390() {
    using C = Campos<TRegistroC390>;
    static const LayoutRegistro<TRegistroC390> l{
        QStringLiteral("C390"),
        {C::Texto("CST_ICMS", &TRegistroC390::CST_ICMS, 3),
         C::Texto("CFOP", &TRegistroC390::CFOP, 4),
         C::Numero("ALIQ_ICMS", &TRegistroC390::ALIQ_ICMS),
         C::Numero("VL_OPR", &TRegistroC390::VL_OPR),
         C::Numero("VL_BC_ICMS", &TRegistroC390::VL_BC_ICMS),
         C::Numero("VL_ICMS", &TRegistroC390::VL_ICMS),
         C::Numero("VL_RED_BC", &TRegistroC390::VL_RED_BC),
         C::Texto("COD_OBS", &TRegistroC390::COD_OBS)}};
    return l;
}

const LayoutRegistro<TRegistroC400>& LayoutC400() {
    using C = Campos<TRegistroC400>;
    static const LayoutRegistro<TRegistroC400> l{
        QStringLiteral("C400"),
        {C::Texto("COD_MOD", &TRegistroC400::COD_MOD), C::Texto("ECF_MOD", &TRegistroC400::ECF_MOD),
         C::Texto("ECF_FAB", &TRegistroC400::ECF_FAB), C::Texto("ECF_CX", &TRegistroC400::ECF_CX)}};
    return l;
}

// The coupon numbers have nine digits from October 2013, six before.
const LayoutRegistro<TRegistroC405>& LayoutC405(bool noveDigitos) {
    using C = Campos<TRegistroC405>;
    static const auto montar = [](int largura) {
        return LayoutRegistro<TRegistroC405>{
            QStringLiteral("C405"),
            {C::Data("DT_DOC", &TRegistroC405::DT_DOC), C::Inteiro("CRO", &TRegistroC405::CRO, 3),
             C::Inteiro("CRZ", &TRegistroC405::CRZ, 6),
             C::Inteiro("NUM_COO_FIN", &TRegistroC405::NUM_COO_FIN, largura),
             C::Numero("GT_FIN", &TRegistroC405::GT_FIN),
             C::Numero("VL_BRT", &TRegistroC405::VL_BRT)}};
    };
    static const LayoutRegistro<TRegistroC405> seis = montar(6);
    static const LayoutRegistro<TRegistroC405> nove = montar(9);
    return noveDigitos ? nove : seis;
}

const LayoutRegistro<TRegistroC410>& LayoutC410() {
    using C = Campos<TRegistroC410>;
    static const LayoutRegistro<TRegistroC410> l{
        QStringLiteral("C410"),
        {C::Numero("VL_PIS", &TRegistroC410::VL_PIS),
         C::Numero("VL_COFINS", &TRegistroC410::VL_COFINS)}};
    return l;
}

const LayoutRegistro<TRegistroC420>& LayoutC420() {
    using C = Campos<TRegistroC420>;
    static const LayoutRegistro<TRegistroC420> l{
        QStringLiteral("C420"),
        {C::Texto("COD_TOT_PAR", &TRegistroC420::COD_TOT_PAR),
         C::Numero("VLR_ACUM_TOT", &TRegistroC420::VLR_ACUM_TOT),
         C::Inteiro("NR_TOT", &TRegistroC420::NR_TOT, 2, true),
         C::Texto("DESCR_NR_TOT", &TRegistroC420::DESCR_NR_TOT)}};
    return l;
}

const LayoutRegistro<TRegistroC425>& LayoutC425() {
    using C = Campos<TRegistroC425>;
    static const LayoutRegistro<TRegistroC425> l{
        QStringLiteral("C425"),
        {C::Texto("COD_ITEM", &TRegistroC425::COD_ITEM), C::Decimais("QTD", &TRegistroC425::QTD, 3),
         C::Texto("UNID", &TRegistroC425::UNID), C::Numero("VL_ITEM", &TRegistroC425::VL_ITEM),
         C::Numero("VL_PIS", &TRegistroC425::VL_PIS),
         C::Numero("VL_COFINS", &TRegistroC425::VL_COFINS)}};
    return l;
}

const LayoutRegistro<TRegistroC460>& LayoutC460(bool noveDigitos) {
    using C = Campos<TRegistroC460>;
    static const auto montar = [](int largura) {
        return LayoutRegistro<TRegistroC460>{
            QStringLiteral("C460"),
            {C::Texto("COD_MOD", &TRegistroC460::COD_MOD),
             C::Texto("COD_SIT", [](const TRegistroC460& r) { return CodSitParaTexto(r.COD_SIT); }),
             C::Texto("NUM_DOC", &TRegistroC460::NUM_DOC, largura),
             C::Data("DT_DOC", &TRegistroC460::DT_DOC),
             C::Numero("VL_DOC", &TRegistroC460::VL_DOC, 2, true),
             C::Numero("VL_PIS", &TRegistroC460::VL_PIS, 2, true),
             C::Numero("VL_COFINS", &TRegistroC460::VL_COFINS, 2, true),
             C::Texto("CPF_CNPJ", &TRegistroC460::CPF_CNPJ),
             C::Texto("NOM_ADQ", &TRegistroC460::NOM_ADQ)}};
    };
    static const LayoutRegistro<TRegistroC460> seis = montar(6);
    static const LayoutRegistro<TRegistroC460> nove = montar(9);
    return noveDigitos ? nove : seis;
}

const LayoutRegistro<TRegistroC465>& LayoutC465() {
    using C = Campos<TRegistroC465>;
    static const LayoutRegistro<TRegistroC465> l{QStringLiteral("C465"),
                                                 {C::Texto("CHV_CFE", &TRegistroC465::CHV_CFE),
                                                  C::Texto("NUM_CCF", &TRegistroC465::NUM_CCF)}};
    return l;
}

const LayoutRegistro<TRegistroC470>& LayoutC470() {
    using C = Campos<TRegistroC470>;
    static const LayoutRegistro<TRegistroC470> l{
        QStringLiteral("C470"),
        {C::Texto("COD_ITEM", &TRegistroC470::COD_ITEM), C::Decimais("QTD", &TRegistroC470::QTD, 3),
         C::Decimais("QTD_CANC", &TRegistroC470::QTD_CANC, 3),
         C::Texto("UNID", &TRegistroC470::UNID), C::Numero("VL_ITEM", &TRegistroC470::VL_ITEM),
         C::Texto("CST_ICMS", &TRegistroC470::CST_ICMS, 3),
         C::Texto("CFOP", &TRegistroC470::CFOP, 4),
         C::NumeroLargura("ALIQ_ICMS", &TRegistroC470::ALIQ_ICMS, 6),
         C::Numero("VL_PIS", &TRegistroC470::VL_PIS),
         C::Numero("VL_COFINS", &TRegistroC470::VL_COFINS)}};
    return l;
}

const LayoutRegistro<TRegistroC490>& LayoutC490() {
    using C = Campos<TRegistroC490>;
    static const LayoutRegistro<TRegistroC490> l{
        QStringLiteral("C490"),
        {C::Texto("CST_ICMS", &TRegistroC490::CST_ICMS, 3),
         C::Texto("CFOP", &TRegistroC490::CFOP, 4),
         C::NumeroLargura("ALIQ_ICMS", &TRegistroC490::ALIQ_ICMS, 6),
         C::Numero("VL_OPR", &TRegistroC490::VL_OPR),
         C::Numero("VL_BC_ICMS", &TRegistroC490::VL_BC_ICMS),
         C::Numero("VL_ICMS", &TRegistroC490::VL_ICMS),
         C::Texto("COD_OBS", &TRegistroC490::COD_OBS)}};
    return l;
}

const LayoutRegistro<TRegistroC495>& LayoutC495() {
    using C = Campos<TRegistroC495>;
    static const LayoutRegistro<TRegistroC495> l{
        QStringLiteral("C495"),
        {C::NumeroLargura("ALIQ_ICMS", &TRegistroC495::ALIQ_ICMS, 6),
         C::Texto("COD_ITEM", &TRegistroC495::COD_ITEM), C::Decimais("QTD", &TRegistroC495::QTD, 3),
         C::Decimais("QTD_CANC", &TRegistroC495::QTD_CANC, 3),
         C::Texto("UNID", &TRegistroC495::UNID), C::Numero("VL_ITEM", &TRegistroC495::VL_ITEM),
         C::Numero("VL_DESC", &TRegistroC495::VL_DESC),
         C::Numero("VL_CANC", &TRegistroC495::VL_CANC),
         C::Numero("VL_ACMO", &TRegistroC495::VL_ACMO),
         C::Numero("VL_BC_ICMS", &TRegistroC495::VL_BC_ICMS),
         C::Numero("VL_ICMS", &TRegistroC495::VL_ICMS),
         C::Numero("VL_ISEN", &TRegistroC495::VL_ISEN), C::Numero("VL_NT", &TRegistroC495::VL_NT),
         C::Numero("VL_ICMS_ST", &TRegistroC495::VL_ICMS_ST)}};
    return l;
}

// ---- C800 to C897 ----------------------------------------------------------------------

// A void coupon writes its date and values empty when zero.
struct LinhaC800 {
    const TRegistroC800& r;
    bool semValor;
};

const LayoutRegistro<LinhaC800>& LayoutC800() {
    using C = Campos<LinhaC800>;
    static const auto valor = [](const char* nome, Currency TRegistroC800::*campo) {
        return C::Livre(nome, [campo](const TFxTXTClass& e, const LinhaC800& l) {
            return e.LFill(l.r.*campo, 0, 2, l.semValor);
        });
    };
    static const auto opcional = [](const char* nome, NumeroOpcional TRegistroC800::*campo) {
        return C::Livre(nome, [campo](const TFxTXTClass& e, const LinhaC800& l) {
            return e.VLFill(l.r.*campo, 0, 2);
        });
    };
    static const auto texto = [](const char* nome, QString TRegistroC800::*campo, int largura) {
        return C::Texto(
            nome, [campo](const LinhaC800& l) { return l.r.*campo; }, largura);
    };
    static const LayoutRegistro<LinhaC800> l{
        QStringLiteral("C800"),
        {texto("COD_MOD", &TRegistroC800::COD_MOD, 2),
         C::Texto("COD_SIT", [](const LinhaC800& x) { return CodSitParaTexto(x.r.COD_SIT); }),
         texto("NUM_CFE", &TRegistroC800::NUM_CFE, 6),
         C::Livre("DT_DOC",
                  [](const TFxTXTClass& e, const LinhaC800& x) {
                      return e.LFill(DataSped{x.r.DT_DOC}, QStringLiteral("ddmmyyyy"), x.semValor);
                  }),
         valor("VL_CFE", &TRegistroC800::VL_CFE), opcional("VL_PIS", &TRegistroC800::VL_PIS),
         opcional("VL_COFINS", &TRegistroC800::VL_COFINS),
         texto("CNPJ_CPF", &TRegistroC800::CNPJ_CPF, 0), texto("NR_SAT", &TRegistroC800::NR_SAT, 9),
         texto("CHV_CFE", &TRegistroC800::CHV_CFE, 0), valor("VL_DESC", &TRegistroC800::VL_DESC),
         valor("VL_MERC", &TRegistroC800::VL_MERC), valor("VL_OUT_DA", &TRegistroC800::VL_OUT_DA),
         valor("VL_ICMS", &TRegistroC800::VL_ICMS),
         opcional("VL_PIS_ST", &TRegistroC800::VL_PIS_ST),
         opcional("VL_COFINS_ST", &TRegistroC800::VL_COFINS_ST)}};
    return l;
}

const LayoutRegistro<TRegistroC810>& LayoutC810() {
    using C = Campos<TRegistroC810>;
    static const LayoutRegistro<TRegistroC810> l{
        QStringLiteral("C810"),
        {C::Texto("NUM_ITEM", &TRegistroC810::NUM_ITEM),
         C::Texto("COD_ITEM", &TRegistroC810::COD_ITEM), C::Numero("QTD", &TRegistroC810::QTD, 5),
         C::Texto("UNID", &TRegistroC810::UNID), C::Numero("VL_ITEM", &TRegistroC810::VL_ITEM),
         C::Texto("CST_ICMS", &TRegistroC810::CST_ICMS), C::Texto("CFOP", &TRegistroC810::CFOP)}};
    return l;
}

LayoutRegistro<TRegistroC815> MontaC815(const char* codigo) {
    using C = Campos<TRegistroC815>;
    return {
        QString::fromLatin1(codigo),
        {C::Texto("COD_MOT_REST_COMPL", &TRegistroC815::COD_MOT_REST_COMPL),
         C::Numero("QUANT_CONV", &TRegistroC815::QUANT_CONV, 6),
         C::Texto("UNID", &TRegistroC815::UNID),
         C::Numero("VL_UNIT_CONV", &TRegistroC815::VL_UNIT_CONV, 6),
         C::Valor("VL_UNIT_ICMS_NA_OPERACAO_CONV", &TRegistroC815::VL_UNIT_ICMS_NA_OPERACAO_CONV, 6,
                  2),
         C::Valor("VL_UNIT_ICMS_OP_CONV", &TRegistroC815::VL_UNIT_ICMS_OP_CONV, 6, 2),
         C::Valor("VL_UNIT_ICMS_OP_ESTOQUE_CONV", &TRegistroC815::VL_UNIT_ICMS_OP_ESTOQUE_CONV, 6,
                  2),
         C::Valor("VL_UNIT_ICMS_ST_ESTOQUE_CONV", &TRegistroC815::VL_UNIT_ICMS_ST_ESTOQUE_CONV, 6,
                  2),
         C::Valor("VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV",
                  &TRegistroC815::VL_UNIT_FCP_ICMS_ST_ESTOQUE_CONV, 6, 2),
         C::ValorDecimais("VL_UNIT_ICMS_ST_CONV_REST", &TRegistroC815::VL_UNIT_ICMS_ST_CONV_REST,
                          6),
         C::ValorDecimais("VL_UNIT_FCP_ST_CONV_REST", &TRegistroC815::VL_UNIT_FCP_ST_CONV_REST, 6),
         C::ValorDecimais("VL_UNIT_ICMS_ST_CONV_COMPL", &TRegistroC815::VL_UNIT_ICMS_ST_CONV_COMPL,
                          6),
         C::ValorDecimais("VL_UNIT_FCP_ST_CONV_COMPL", &TRegistroC815::VL_UNIT_FCP_ST_CONV_COMPL,
                          6)}};
}

const LayoutRegistro<TRegistroC815>& LayoutC815() {
    static const auto l = MontaC815("C815");
    return l;
}
const LayoutRegistro<TRegistroC880>& LayoutC880() {
    static const auto l = MontaC815("C880");
    return l;
}

LayoutRegistro<TRegistroC850> MontaC850(const char* codigo) {
    using C = Campos<TRegistroC850>;
    return {QString::fromLatin1(codigo),
            {C::Texto("CST_ICMS", &TRegistroC850::CST_ICMS, 3),
             C::Texto("CFOP", &TRegistroC850::CFOP, 4),
             C::NumeroLargura("ALIQ_ICMS", &TRegistroC850::ALIQ_ICMS, 6),
             C::Numero("VL_OPR", &TRegistroC850::VL_OPR),
             C::Numero("VL_BC_ICMS", &TRegistroC850::VL_BC_ICMS),
             C::Numero("VL_ICMS", &TRegistroC850::VL_ICMS),
             C::Texto("COD_OBS", &TRegistroC850::COD_OBS)}};
}

const LayoutRegistro<TRegistroC850>& LayoutC850() {
    static const auto l = MontaC850("C850");
    return l;
}
const LayoutRegistro<TRegistroC890>& LayoutC890() {
    static const auto l = MontaC850("C890");
    return l;
}

const LayoutRegistro<TRegistroC855>& LayoutC855() {
    static const auto l = LayoutObservacao<TRegistroC855>("C855");
    return l;
}
const LayoutRegistro<TRegistroC895>& LayoutC895() {
    static const auto l = LayoutObservacao<TRegistroC895>("C895");
    return l;
}

const LayoutRegistro<TRegistroC857>& LayoutC857() {
    static const auto l = LayoutAjusteDocumento<TRegistroC857>("C857");
    return l;
}
const LayoutRegistro<TRegistroC897>& LayoutC897() {
    static const auto l = LayoutAjusteDocumento<TRegistroC897>("C897");
    return l;
}

const LayoutRegistro<TRegistroC860>& LayoutC860() {
    using C = Campos<TRegistroC860>;
    static const LayoutRegistro<TRegistroC860> l{
        QStringLiteral("C860"),
        {C::Texto("COD_MOD", &TRegistroC860::COD_MOD, 2),
         C::Texto("NR_SAT", &TRegistroC860::NR_SAT), C::Data("DT_DOC", &TRegistroC860::DT_DOC),
         C::Texto("DOC_INI", &TRegistroC860::DOC_INI),
         C::Texto("DOC_FIN", &TRegistroC860::DOC_FIN)}};
    return l;
}

const LayoutRegistro<TRegistroC870>& LayoutC870() {
    using C = Campos<TRegistroC870>;
    static const LayoutRegistro<TRegistroC870> l{
        QStringLiteral("C870"),
        {C::Texto("COD_ITEM", &TRegistroC870::COD_ITEM), C::Numero("QTD", &TRegistroC870::QTD, 5),
         C::Texto("UNID", &TRegistroC870::UNID), C::Texto("CST_ICMS", &TRegistroC870::CST_ICMS),
         C::Texto("CFOP", &TRegistroC870::CFOP)}};
    return l;
}

QString MensagemPerfil(const char* registro, bool saida) {
    return QStringLiteral(
               "O Registro%1, não deve ser gerado em movimentações de %2, no %s e no "
               "%s, conforme ATO COTEPE 09/08")
        .arg(QLatin1String(registro), saida ? QStringLiteral("saída") : QStringLiteral("entrada"));
}

}  // namespace

// ---- Construction, tree and counters ---------------------------------------------------

TBloco_C::TBloco_C() {
    CriaRegistrosC();
}

TBloco_C::~TBloco_C() {
    LiberaRegistrosC();
}

void TBloco_C::CriaRegistrosC() {
    registroC001_ = std::make_unique<TRegistroC001>();
    registroC990_ = std::make_unique<TRegistroC990>();
#define BO_EFD_ZERA_C(c) Registro##c##Count = 0;
    BO_EFD_BLOCO_C_CONTADORES(BO_EFD_ZERA_C)
#undef BO_EFD_ZERA_C
}

void TBloco_C::LiberaRegistrosC() {
    registroC001_.reset();
    registroC990_.reset();
}

void TBloco_C::LimpaRegistros() {
    LiberaRegistrosC();
    Conteudo().clear();
    LimpaContagem();
    CriaRegistrosC();
}

int TBloco_C::Contagem(const QString& registro) const {
    using Membro = int TBloco_C::*;
    static const QHash<QString, Membro> contadores = [] {
        QHash<QString, Membro> h;
#define BO_EFD_MAPA_C(c) h.insert(QStringLiteral(#c), &TBloco_C::Registro##c##Count);
        BO_EFD_BLOCO_C_CONTADORES(BO_EFD_MAPA_C)
#undef BO_EFD_MAPA_C
        return h;
    }();
    Membro m = contadores.value(registro, nullptr);
    return m ? this->*m : 0;
}

TRegistroC100& TBloco_C::UltimoC100(const char* filho) const {
    TRegistroC100* pai = registroC001_->RegistroC100.Ultimo();
    if (!pai) {
        throw SemPai(filho, "C100");
    }
    return *pai;
}

TRegistroC110& TBloco_C::UltimoC110(const char* filho) const {
    TRegistroC110* pai = registroC001_->RegistroC100.Vazia()
                             ? nullptr
                             : registroC001_->RegistroC100.Ultimo()->RegistroC110.Ultimo();
    if (!pai) {
        throw SemPai(filho, "C110");
    }
    return *pai;
}

TRegistroC100* TBloco_C::RegistroC100New() {
    return registroC001_->RegistroC100.New();
}

TRegistroC101* TBloco_C::RegistroC101New() {
    return UltimoC100("C101").RegistroC101.New();
}
TRegistroC105* TBloco_C::RegistroC105New() {
    return UltimoC100("C105").RegistroC105.New();
}
TRegistroC110* TBloco_C::RegistroC110New() {
    return UltimoC100("C110").RegistroC110.New();
}
TRegistroC111* TBloco_C::RegistroC111New() {
    return UltimoC110("C111").RegistroC111.New();
}
TRegistroC112* TBloco_C::RegistroC112New() {
    return UltimoC110("C112").RegistroC112.New();
}
TRegistroC113* TBloco_C::RegistroC113New() {
    return UltimoC110("C113").RegistroC113.New();
}
TRegistroC114* TBloco_C::RegistroC114New() {
    return UltimoC110("C114").RegistroC114.New();
}
TRegistroC115* TBloco_C::RegistroC115New() {
    return UltimoC110("C115").RegistroC115.New();
}
TRegistroC116* TBloco_C::RegistroC116New() {
    return UltimoC110("C116").RegistroC116.New();
}
TRegistroC120* TBloco_C::RegistroC120New() {
    return UltimoC100("C120").RegistroC120.New();
}
TRegistroC130* TBloco_C::RegistroC130New() {
    return UltimoC100("C130").RegistroC130.New();
}
TRegistroC140* TBloco_C::RegistroC140New() {
    return UltimoC100("C140").RegistroC140.New();
}
TRegistroC141* TBloco_C::RegistroC141New() {
    TRegistroC100* doc = registroC001_->RegistroC100.Ultimo();
    TRegistroC140* pai = doc ? doc->RegistroC140.Ultimo() : nullptr;
    if (!pai) {
        throw SemPai("C141", "C140");
    }
    return pai->RegistroC141.New();
}
TRegistroC160* TBloco_C::RegistroC160New() {
    return UltimoC100("C160").RegistroC160.New();
}
TRegistroC165* TBloco_C::RegistroC165New() {
    return UltimoC100("C165").RegistroC165.New();
}
TRegistroC185* TBloco_C::RegistroC185New() {
    return UltimoC100("C185").RegistroC185.New();
}
TRegistroC186* TBloco_C::RegistroC186New() {
    return UltimoC100("C186").RegistroC186.New();
}
TRegistroC190* TBloco_C::RegistroC190New() {
    return UltimoC100("C190").RegistroC190.New();
}
TRegistroC191* TBloco_C::RegistroC191New() {
    TRegistroC100* doc = registroC001_->RegistroC100.Ultimo();
    TRegistroC190* pai = doc ? doc->RegistroC190.Ultimo() : nullptr;
    if (!pai) {
        throw SemPai("C191", "C190");
    }
    return pai->RegistroC191.New();
}
TRegistroC195* TBloco_C::RegistroC195New() {
    return UltimoC100("C195").RegistroC195.New();
}
TRegistroC197* TBloco_C::RegistroC197New() {
    TRegistroC100* doc = registroC001_->RegistroC100.Ultimo();
    TRegistroC195* pai = doc ? doc->RegistroC195.Ultimo() : nullptr;
    if (!pai) {
        throw SemPai("C197", "C195");
    }
    return pai->RegistroC197.New();
}

// ---- Writing ---------------------------------------------------------------------------

bool TBloco_C::VersaoAPartirDe(TFxVersaoLeiauteSPEDFiscal versao) const {
    return Bloco_0() && Bloco_0()->Registro0000().COD_VER >= versao;
}

void TBloco_C::WriteRegistroC001() {
    if (!registroC001_) {
        return;
    }
    if (registroC990_->QTD_LIN_C == 0) {
        EscreveLinhaAbertura();
    }
    if (registroC001_->IND_MOV == imComDados) {
        WriteRegistroC100();
        WriteRegistroC300();
        WriteRegistroC350();
        WriteRegistroC400();
        WriteRegistroC495();
        WriteRegistroC500();
        WriteRegistroC600();
        WriteRegistroC700();
        WriteRegistroC800();
        WriteRegistroC860();
    }
}

void TBloco_C::WriteRegistroC990() {
    if (!registroC990_) {
        return;
    }
    EscreveLinhaFechamento();
}

void TBloco_C::WriteRegistroC100() {
    TRegistroC100List& lista = registroC001_->RegistroC100;
    bool abortar = false;
    for (const auto& item : lista) {
        TRegistroC100& r = *item;
        if (OnCheckRegistroC100) {
            OnCheckRegistroC100(r, abortar);
        }
        if (abortar) {
            continue;
        }
        Check(r.COD_MOD != QLatin1String("55") || r.COD_SIT == sdDoctoNumInutilizada ||
                  !r.CHV_NFE.trimmed().isEmpty(),
              QStringLiteral("(C-C100) Nota: %s\r\n         Série: %s\r\n         Emitida no dia: "
                             "%s\r\n         Modelo: %s\r\n         ChaveNF: %s\r\n"),
              r.NUM_DOC, r.SER, DataCurta(r.DT_DOC), r.COD_MOD, r.CHV_NFE);
        const bool semValor = DocumentoSemValor(r.COD_SIT);
        if (semValor) {
            // A void document carries neither dates nor payment and freight indicators.
            r.DT_DOC = 0;
            r.DT_E_S = 0;
            r.IND_FRT = tfNenhum;
            r.IND_PGTO = tpNenhum;
        }
        const LinhaC100 dados{r, CodigoPagamento(r.IND_PGTO, DT_INI()),
                              CodigoFrete(r.IND_FRT, DT_INI()), semValor,
                              semValor || r.COD_MOD == QLatin1String("65")};
        Linha(MontaLinha(*this, LayoutC100(), dados));
        WriteRegistroC101(r);
        WriteRegistroC105(r);
        WriteRegistroC110(r);
        WriteRegistroC120(r);
        WriteRegistroC130(r);
        WriteRegistroC140(r);
        WriteRegistroC160(r);
        WriteRegistroC165(r);
        WriteRegistroC170(r);
        WriteRegistroC185(r);
        WriteRegistroC186(r);
        WriteRegistroC190(r);
        WriteRegistroC195(r);
        // Only the documents written count: block 9 must agree with the file.
        RegistroC100Count += 1;
    }
    registroC001_->RegistroC100 = TRegistroC100List();
}

void TBloco_C::WriteRegistroC101(const TRegistroC100& pai) {
    EscreveLista(pai.RegistroC101, LayoutC101(), RegistroC101Count, semFilhos);
}

void TBloco_C::WriteRegistroC105(const TRegistroC100& pai) {
    for (const auto& r : pai.RegistroC105) {
        Check(UFValida(r->UF),
              QStringLiteral("(C-C105) UF DESTINO: A UF \"%s\" informada é inválida!"), r->UF);
        Linha(MontaLinha(*this, LayoutC105(), *r));
    }
    RegistroC105Count += pai.RegistroC105.Count();
}

void TBloco_C::WriteRegistroC110(const TRegistroC100& pai) {
    EscreveLista(pai.RegistroC110, LayoutC110(), RegistroC110Count, [this](const TRegistroC110& r) {
        WriteRegistroC111(r);
        WriteRegistroC112(r);
        WriteRegistroC113(r);
        WriteRegistroC114(r);
        WriteRegistroC115(r);
        WriteRegistroC116(r);
    });
}

void TBloco_C::WriteRegistroC111(const TRegistroC110& pai) {
    EscreveLista(pai.RegistroC111, LayoutC111(), RegistroC111Count, semFilhos,
                 OnBeforeWriteRegistroC111, OnWriteRegistroC111, OnAfterWriteRegistroC111);
}

void TBloco_C::WriteRegistroC112(const TRegistroC110& pai) {
    EscreveLista(pai.RegistroC112, LayoutC112(), RegistroC112Count, semFilhos);
}

void TBloco_C::WriteRegistroC113(const TRegistroC110& pai) {
    EscreveLista(pai.RegistroC113, LayoutC113(VersaoAPartirDe(vlVersao110)), RegistroC113Count,
                 semFilhos);
}

void TBloco_C::WriteRegistroC114(const TRegistroC110& pai) {
    EscreveLista(pai.RegistroC114, LayoutC114(), RegistroC114Count, semFilhos);
}

void TBloco_C::WriteRegistroC115(const TRegistroC110& pai) {
    EscreveLista(pai.RegistroC115, LayoutC115(), RegistroC115Count, semFilhos);
}

void TBloco_C::WriteRegistroC116(const TRegistroC110& pai) {
    EscreveLista(pai.RegistroC116, LayoutC116(), RegistroC116Count, semFilhos);
}

void TBloco_C::WriteRegistroC120(const TRegistroC100& pai) {
    // The layout's profiles A and B leave imports to entries; the lines are written all the
    // same.
    Check(pai.RegistroC120.Vazia() || pai.IND_OPER != tpSaidaPrestacao,
          MensagemPerfil("C120", true), "PerfilA", "PerfilB");
    EscreveLista(pai.RegistroC120, LayoutC120(), RegistroC120Count, semFilhos,
                 OnBeforeWriteRegistroC120, OnWriteRegistroC120, OnAfterWriteRegistroC120);
}

void TBloco_C::WriteRegistroC130(const TRegistroC100& pai) {
    Check(pai.RegistroC130.Vazia() || pai.IND_OPER != tpEntradaAquisicao,
          MensagemPerfil("C130", false), "PerfilA", "PerfilB");
    EscreveLista(pai.RegistroC130, LayoutC130(), RegistroC130Count, semFilhos);
}

void TBloco_C::WriteRegistroC140(const TRegistroC100& pai) {
    EscreveLista(pai.RegistroC140, LayoutC140(), RegistroC140Count,
                 [this](const TRegistroC140& r) { WriteRegistroC141(r); });
}

void TBloco_C::WriteRegistroC141(const TRegistroC140& pai) {
    EscreveLista(pai.RegistroC141, LayoutC141(), RegistroC141Count, semFilhos);
}

void TBloco_C::WriteRegistroC160(const TRegistroC100& pai) {
    Check(pai.RegistroC160.Vazia() || pai.IND_OPER != tpEntradaAquisicao,
          MensagemPerfil("C160", false), "PerfilA", "PerfilB");
    EscreveLista(pai.RegistroC160, LayoutC160(), RegistroC160Count, semFilhos);
}

void TBloco_C::WriteRegistroC165(const TRegistroC100& pai) {
    Check(pai.RegistroC165.Vazia() || pai.IND_OPER != tpEntradaAquisicao,
          MensagemPerfil("C165", false), "PerfilA", "PerfilB");
    EscreveLista(pai.RegistroC165, LayoutC165(), RegistroC165Count, semFilhos);
}

void TBloco_C::WriteRegistroC185(const TRegistroC100& pai) {
    EscreveLista(pai.RegistroC185, LayoutC185(), RegistroC185Count, semFilhos);
}

void TBloco_C::WriteRegistroC186(const TRegistroC100& pai) {
    EscreveLista(pai.RegistroC186, LayoutC186(), RegistroC186Count, semFilhos);
}

void TBloco_C::WriteRegistroC190(const TRegistroC100& pai) {
    EscreveLista(pai.RegistroC190, LayoutC190(), RegistroC190Count,
                 [this](const TRegistroC190& r) { WriteRegistroC191(r); });
}

void TBloco_C::WriteRegistroC191(const TRegistroC190& pai) {
    // The poverty-fund detail exists from version 112 on; before it is neither written nor
    // counted.
    if (!VersaoAPartirDe(vlVersao112)) {
        return;
    }
    EscreveLista(pai.RegistroC191, LayoutC191(), RegistroC191Count, semFilhos);
}

void TBloco_C::WriteRegistroC195(const TRegistroC100& pai) {
    EscreveLista(pai.RegistroC195, LayoutC195(), RegistroC195Count,
                 [this](const TRegistroC195& r) { WriteRegistroC197(r); });
}

void TBloco_C::WriteRegistroC197(const TRegistroC195& pai) {
    EscreveLista(pai.RegistroC197, LayoutC197(), RegistroC197Count, semFilhos);
}

// ---- New operations of the items, consumer notes, fiscal printers and coupons ------------

namespace {

// The parent of a New: the last record of a level, or the defined error naming the record
// and its parent.
template <class P>
P& Pai(P* pai, const char* filho, const char* nomePai) {
    if (!pai) {
        throw SemPai(filho, nomePai);
    }
    return *pai;
}

template <class L>
auto* Ultimo(L* lista) {
    return lista ? lista->Ultimo() : nullptr;
}

}  // namespace

TRegistroC170* TBloco_C::RegistroC170New() {
    return UltimoC100("C170").RegistroC170.New();
}

#define BO_EFD_NEW_C17X(n)                                                                         \
    TRegistroC##n* TBloco_C::RegistroC##n##New() {                                                 \
        TRegistroC100* doc = registroC001_->RegistroC100.Ultimo();                                 \
        return Pai(doc ? doc->RegistroC170.Ultimo() : nullptr, "C" #n, "C170").RegistroC##n.New(); \
    }
BO_EFD_NEW_C17X(171)
BO_EFD_NEW_C17X(172)
BO_EFD_NEW_C17X(173)
BO_EFD_NEW_C17X(174)
BO_EFD_NEW_C17X(175)
BO_EFD_NEW_C17X(176)
BO_EFD_NEW_C17X(177)
BO_EFD_NEW_C17X(178)
BO_EFD_NEW_C17X(179)
BO_EFD_NEW_C17X(180)
BO_EFD_NEW_C17X(181)
#undef BO_EFD_NEW_C17X

TRegistroC300* TBloco_C::RegistroC300New() {
    return registroC001_->RegistroC300.New();
}

TRegistroC310* TBloco_C::RegistroC310New() {
    TRegistroC300* c300 = registroC001_->RegistroC300.Ultimo();
    if (!c300) {
        throw platform::base::EErro(QStringLiteral(
            "O registro C310 deve ser filho do registro C300, e não existe nenhum C300 pai!"));
    }
    return c300->RegistroC310.New();
}

TRegistroC320* TBloco_C::RegistroC320New() {
    TRegistroC300* c300 = registroC001_->RegistroC300.Ultimo();
    if (!c300) {
        throw platform::base::EErro(QStringLiteral(
            "O registro C320 deve ser filho do registro C300, e não existe nenhum C300 pai!"));
    }
    return c300->RegistroC320.New();
}

TRegistroC321* TBloco_C::RegistroC321New() {
    TRegistroC300* c300 = registroC001_->RegistroC300.Ultimo();
    if (!c300) {
        throw platform::base::EErro(
            QStringLiteral("O registro C321 deve ser filho de um registro C320 filho de um "
                           "registro C300, e não existe nenhum C300 pai!"));
    }
    TRegistroC320* c320 = c300->RegistroC320.Ultimo();
    if (!c320) {
        throw platform::base::EErro(QStringLiteral(
            "O registro C321 deve ser filho do registro C320, e não existe nenhum C320 pai!"));
    }
    return c320->RegistroC321.New();
}

TRegistroC330* TBloco_C::RegistroC330New() {
    TRegistroC300* c300 = registroC001_->RegistroC300.Ultimo();
    if (!c300) {
        throw platform::base::EErro(
            QStringLiteral("O registro C330 deve ser filho de um registro C321 filho de um "
                           "registro C320 filho de um registro C300, e não existe nenhum C300 "
                           "pai!"));
    }
    TRegistroC320* c320 = c300->RegistroC320.Ultimo();
    if (!c320) {
        throw platform::base::EErro(
            QStringLiteral("O registro C330 deve ser filho do registro C321 filho de um "
                           "registro C320, e não existe nenhum C320 pai!"));
    }
    TRegistroC321* c321 = c320->RegistroC321.Ultimo();
    if (!c321) {
        throw platform::base::EErro(QStringLiteral(
            "O registro C330 deve ser filho do registro C321, e não existe nenhum C321 pai!"));
    }
    return c321->RegistroC330.New();
}

TRegistroC350* TBloco_C::RegistroC350New() {
    return registroC001_->RegistroC350.New();
}
TRegistroC370* TBloco_C::RegistroC370New() {
    return Pai(registroC001_->RegistroC350.Ultimo(), "C370", "C350").RegistroC370.New();
}
TRegistroC380* TBloco_C::RegistroC380New() {
    TRegistroC350* c350 = registroC001_->RegistroC350.Ultimo();
    return Pai(c350 ? c350->RegistroC370.Ultimo() : nullptr, "C380", "C370").RegistroC380.New();
}
TRegistroC390* TBloco_C::RegistroC390New() {
    return Pai(registroC001_->RegistroC350.Ultimo(), "C390", "C350").RegistroC390.New();
}

TRegistroC400* TBloco_C::RegistroC400New() {
    return registroC001_->RegistroC400.New();
}
TRegistroC405* TBloco_C::RegistroC405New() {
    return Pai(registroC001_->RegistroC400.Ultimo(), "C405", "C400").RegistroC405.New();
}

namespace {
TRegistroC405* UltimoC405(const TRegistroC001& c001) {
    TRegistroC400* c400 = c001.RegistroC400.Ultimo();
    return c400 ? c400->RegistroC405.Ultimo() : nullptr;
}
TRegistroC420* UltimoC420(const TRegistroC001& c001) {
    TRegistroC405* c405 = UltimoC405(c001);
    return c405 ? c405->RegistroC420.Ultimo() : nullptr;
}
TRegistroC460* UltimoC460(const TRegistroC001& c001) {
    TRegistroC405* c405 = UltimoC405(c001);
    return c405 ? c405->RegistroC460.Ultimo() : nullptr;
}
}  // namespace

TRegistroC410* TBloco_C::RegistroC410New() {
    return Pai(UltimoC405(*registroC001_), "C410", "C405").RegistroC410.New();
}
TRegistroC420* TBloco_C::RegistroC420New() {
    return Pai(UltimoC405(*registroC001_), "C420", "C405").RegistroC420.New();
}
TRegistroC425* TBloco_C::RegistroC425New() {
    return Pai(UltimoC420(*registroC001_), "C425", "C420").RegistroC425.New();
}
TRegistroC430* TBloco_C::RegistroC430New() {
    TRegistroC420* c420 = UltimoC420(*registroC001_);
    return Pai(c420 ? c420->RegistroC425.Ultimo() : nullptr, "C430", "C425").RegistroC430.New();
}
TRegistroC460* TBloco_C::RegistroC460New() {
    return Pai(UltimoC405(*registroC001_), "C460", "C405").RegistroC460.New();
}
TRegistroC465* TBloco_C::RegistroC465New() {
    return Pai(UltimoC460(*registroC001_), "C465", "C460").RegistroC465.New();
}
TRegistroC470* TBloco_C::registroC470New() {
    return Pai(UltimoC460(*registroC001_), "C470", "C460").RegistroC470.New();
}
TRegistroC480* TBloco_C::registroC480New() {
    TRegistroC460* c460 = UltimoC460(*registroC001_);
    return Pai(c460 ? c460->RegistroC470.Ultimo() : nullptr, "C480", "C470").RegistroC480.New();
}
TRegistroC490* TBloco_C::RegistroC490New() {
    return Pai(UltimoC405(*registroC001_), "C490", "C405").RegistroC490.New();
}
TRegistroC495* TBloco_C::RegistroC495New() {
    return registroC001_->RegistroC495.New();
}

TRegistroC800* TBloco_C::RegistroC800New() {
    return registroC001_->RegistroC800.New();
}
TRegistroC810* TBloco_C::RegistroC810New() {
    return Pai(registroC001_->RegistroC800.Ultimo(), "C810", "C800").RegistroC810.New();
}
TRegistroC850* TBloco_C::RegistroC850New() {
    return Pai(registroC001_->RegistroC800.Ultimo(), "C850", "C800").RegistroC850.New();
}
TRegistroC855* TBloco_C::RegistroC855New() {
    return Pai(registroC001_->RegistroC800.Ultimo(), "C855", "C800").RegistroC855.New();
}
TRegistroC857* TBloco_C::RegistroC857New() {
    TRegistroC800* c800 = registroC001_->RegistroC800.Ultimo();
    return Pai(c800 ? c800->RegistroC855.Ultimo() : nullptr, "C857", "C855").RegistroC857.New();
}
TRegistroC860* TBloco_C::RegistroC860New() {
    return registroC001_->RegistroC860.New();
}
TRegistroC890* TBloco_C::RegistroC890New() {
    return Pai(registroC001_->RegistroC860.Ultimo(), "C890", "C860").RegistroC890.New();
}
TRegistroC895* TBloco_C::RegistroC895New() {
    return Pai(registroC001_->RegistroC860.Ultimo(), "C895", "C860").RegistroC895.New();
}
TRegistroC897* TBloco_C::RegistroC897New() {
    TRegistroC860* c860 = registroC001_->RegistroC860.Ultimo();
    return Pai(c860 ? c860->RegistroC895.Ultimo() : nullptr, "C897", "C895").RegistroC897.New();
}

// ---- Writers of the items ----------------------------------------------------------------

TFxIndPerfil TBloco_C::Perfil() const {
    return Bloco_0() ? Bloco_0()->Registro0000().IND_PERFIL : pfPerfilA;
}

void TBloco_C::WriteRegistroC170(const TRegistroC100& pai) {
    AddLinhaDeEvento(*this, OnBeforeWriteRegistroC170);
    const LayoutRegistro<TRegistroC170>& layout =
        LayoutC170(DT_INI() >= Data(2012, 1, 1), VersaoAPartirDe(vlVersao112));
    const bool pernambuco = UFContribuinte() == QLatin1String("PE");
    for (const auto& r : pai.RegistroC170) {
        Linha(MontaLinha(*this, layout, *r), OnWriteRegistroC170);
        WriteRegistroC171(*r);
        WriteRegistroC172(*r);
        WriteRegistroC173(*r);
        WriteRegistroC174(*r);
        WriteRegistroC175(*r);
        WriteRegistroC176(*r);
        // The stamp or item information is a record of Pernambuco only.
        if (pernambuco) {
            WriteRegistroC177(*r);
        }
        WriteRegistroC178(*r);
        WriteRegistroC179(*r);
        WriteRegistroC180(pai, *r);
        WriteRegistroC181(pai, *r);
    }
    AddLinhaDeEvento(*this, OnAfterWriteRegistroC170);
    RegistroC170Count += pai.RegistroC170.Count();
}

void TBloco_C::WriteRegistroC171(const TRegistroC170& pai) {
    EscreveLista(pai.RegistroC171, LayoutC171(), RegistroC171Count, semFilhos);
}
void TBloco_C::WriteRegistroC172(const TRegistroC170& pai) {
    EscreveLista(pai.RegistroC172, LayoutC172(), RegistroC172Count, semFilhos);
}
void TBloco_C::WriteRegistroC173(const TRegistroC170& pai) {
    EscreveLista(pai.RegistroC173, LayoutC173(), RegistroC173Count, semFilhos);
}
void TBloco_C::WriteRegistroC174(const TRegistroC170& pai) {
    EscreveLista(pai.RegistroC174, LayoutC174(), RegistroC174Count, semFilhos);
}
void TBloco_C::WriteRegistroC175(const TRegistroC170& pai) {
    EscreveLista(pai.RegistroC175, LayoutC175(), RegistroC175Count, semFilhos);
}
void TBloco_C::WriteRegistroC176(const TRegistroC170& pai) {
    int variante = 0;
    if (DT_INI() >= Data(2017, 1, 1)) {
        variante = VersaoAPartirDe(vlVersao112) ? 2 : 1;
    }
    EscreveLista(pai.RegistroC176, LayoutC176(variante), RegistroC176Count, semFilhos);
}
void TBloco_C::WriteRegistroC177(const TRegistroC170& pai) {
    EscreveLista(pai.RegistroC177, LayoutC177(VersaoAPartirDe(vlVersao112)), RegistroC177Count,
                 semFilhos);
}
void TBloco_C::WriteRegistroC178(const TRegistroC170& pai) {
    EscreveLista(pai.RegistroC178, LayoutC178(), RegistroC178Count, semFilhos);
}
void TBloco_C::WriteRegistroC179(const TRegistroC170& pai) {
    EscreveLista(pai.RegistroC179, LayoutC179(), RegistroC179Count, semFilhos);
}

void TBloco_C::WriteRegistroC180(const TRegistroC100& doc, const TRegistroC170& pai) {
    Check(pai.RegistroC180.Vazia() || (doc.IND_OPER != tpSaidaPrestacao && Perfil() != pfPerfilC),
          QStringLiteral("O RegistroC180, não deve ser gerado em movimentações de saída ou %s, "
                         "conforme ATO COTEPE 09/08"),
          "PerfilC");
    EscreveLista(pai.RegistroC180, LayoutC180(), RegistroC180Count, semFilhos);
}

void TBloco_C::WriteRegistroC181(const TRegistroC100& doc, const TRegistroC170& pai) {
    Check(pai.RegistroC181.Vazia() || (doc.IND_OPER != tpSaidaPrestacao && Perfil() != pfPerfilC),
          QStringLiteral("O RegistroC181, não deve ser gerado em movimentações de saída ou %s, "
                         "conforme ATO COTEPE 09/08"),
          "PerfilC");
    EscreveLista(pai.RegistroC181, LayoutC181(), RegistroC181Count, semFilhos);
}

// ---- Writers of the consumer notes and fiscal printers -----------------------------------

void TBloco_C::CheckPerfil(bool temRegistros, TFxIndPerfil perfil, const char* registro) {
    if (!temRegistros || Perfil() != perfil) {
        return;
    }
    Check(false,
          QStringLiteral("O Registro%1, não deve ser gerado em movimentações de saída, no %s, "
                         "conforme ATO COTEPE 09/08")
              .arg(QLatin1String(registro)),
          perfil == pfPerfilA ? "PerfilA" : "PerfilB");
}

void TBloco_C::WriteRegistroC300() {
    TRegistroC300List& lista = registroC001_->RegistroC300;
    CheckPerfil(!lista.Vazia(), pfPerfilA, "C300");
    EscreveLista(lista, LayoutC300(), RegistroC300Count, [this](const TRegistroC300& r) {
        WriteRegistroC310(r);
        WriteRegistroC320(r);
    });
    lista = TRegistroC300List();
}

void TBloco_C::WriteRegistroC310(const TRegistroC300& pai) {
    CheckPerfil(!pai.RegistroC310.Vazia(), pfPerfilA, "C310");
    EscreveLista(pai.RegistroC310, LayoutC310(), RegistroC310Count, semFilhos);
}

void TBloco_C::WriteRegistroC320(const TRegistroC300& pai) {
    CheckPerfil(!pai.RegistroC320.Vazia(), pfPerfilA, "C320");
    EscreveLista(pai.RegistroC320, LayoutC320(), RegistroC320Count,
                 [this](const TRegistroC320& r) { WriteRegistroC321(r); });
}

void TBloco_C::WriteRegistroC321(const TRegistroC320& pai) {
    CheckPerfil(!pai.RegistroC321.Vazia(), pfPerfilA, "C321");
    EscreveLista(pai.RegistroC321, LayoutC321(), RegistroC321Count,
                 [this](const TRegistroC321& r) { WriteRegistroC330(r); });
}

void TBloco_C::WriteRegistroC330(const TRegistroC321& pai) {
    EscreveLista(pai.RegistroC330, LayoutC330(), RegistroC330Count, semFilhos);
}

void TBloco_C::WriteRegistroC350() {
    TRegistroC350List& lista = registroC001_->RegistroC350;
    CheckPerfil(!lista.Vazia(), pfPerfilB, "C350");
    EscreveLista(lista, LayoutC350(), RegistroC350Count, [this](const TRegistroC350& r) {
        WriteRegistroC370(r);
        WriteRegistroC390(r);
    });
    lista = TRegistroC350List();
}

void TBloco_C::WriteRegistroC370(const TRegistroC350& pai) {
    CheckPerfil(!pai.RegistroC370.Vazia(), pfPerfilB, "C370");
    EscreveLista(pai.RegistroC370, LayoutC370(), RegistroC370Count,
                 [this](const TRegistroC370& r) { WriteRegistroC380(r); });
}

void TBloco_C::WriteRegistroC380(const TRegistroC370& pai) {
    EscreveLista(pai.RegistroC380, LayoutC380(), RegistroC380Count, semFilhos);
}

void TBloco_C::WriteRegistroC390(const TRegistroC350& pai) {
    CheckPerfil(!pai.RegistroC390.Vazia(), pfPerfilB, "C390");
    EscreveLista(pai.RegistroC390, LayoutC390(), RegistroC390Count, semFilhos);
}

void TBloco_C::WriteRegistroC400() {
    TRegistroC400List& lista = registroC001_->RegistroC400;
    EscreveLista(lista, LayoutC400(), RegistroC400Count,
                 [this](const TRegistroC400& r) { WriteRegistroC405(r); });
    lista = TRegistroC400List();
}

void TBloco_C::WriteRegistroC405(const TRegistroC400& pai) {
    EscreveLista(pai.RegistroC405, LayoutC405(DT_INI() >= Data(2013, 10, 1)), RegistroC405Count,
                 [this](const TRegistroC405& r) {
                     WriteRegistroC410(r);
                     WriteRegistroC420(r);
                     WriteRegistroC460(r);
                     WriteRegistroC490(r);
                 });
}

void TBloco_C::WriteRegistroC410(const TRegistroC405& pai) {
    EscreveLista(pai.RegistroC410, LayoutC410(), RegistroC410Count, semFilhos);
}

void TBloco_C::WriteRegistroC420(const TRegistroC405& pai) {
    EscreveLista(pai.RegistroC420, LayoutC420(), RegistroC420Count,
                 [this](const TRegistroC420& r) { WriteRegistroC425(r); });
}

void TBloco_C::WriteRegistroC425(const TRegistroC420& pai) {
    if (!pai.RegistroC425.Vazia() && Perfil() == pfPerfilA) {
        Check(false, QStringLiteral("O RegistroC425, não é obrigatório no %s."), "PerfilA");
    }
    for (const auto& r : pai.RegistroC425) {
        Check(
            Bloco_0() && Bloco_0()->Item0200Existe(r->COD_ITEM),
            QStringLiteral("(C-C425) ITENS: O código do item \"%s\" não existe no registro 0200!"),
            r->COD_ITEM);
        Linha(MontaLinha(*this, LayoutC425(), *r));
        WriteRegistroC430(*r);
    }
    RegistroC425Count += pai.RegistroC425.Count();
}

void TBloco_C::WriteRegistroC430(const TRegistroC425& pai) {
    EscreveLista(pai.RegistroC430, LayoutC430(), RegistroC430Count, semFilhos);
}

void TBloco_C::WriteRegistroC460(const TRegistroC405& pai) {
    CheckPerfil(!pai.RegistroC460.Vazia(), pfPerfilB, "C460");
    EscreveLista(
        pai.RegistroC460, LayoutC460(DT_INI() >= Data(2013, 10, 1)), RegistroC460Count,
        [this](const TRegistroC460& r) {
            // The coupon's items and their stock information come before its complement.
            WriteRegistroC470(r);
            WriteRegistroC465(r);
        },
        {}, OnWriteRegistroC460);
}

void TBloco_C::WriteRegistroC465(const TRegistroC460& pai) {
    CheckPerfil(!pai.RegistroC465.Vazia(), pfPerfilB, "C465");
    EscreveLista(pai.RegistroC465, LayoutC465(), RegistroC465Count, semFilhos,
                 OnBeforeWriteRegistroC465, OnWriteRegistroC465, OnAfterWriteRegistroC465);
}

void TBloco_C::WriteRegistroC470(const TRegistroC460& pai) {
    CheckPerfil(!pai.RegistroC470.Vazia(), pfPerfilB, "C470");
    EscreveLista(
        pai.RegistroC470, LayoutC470(), RegistroC470Count,
        [this](const TRegistroC470& r) { WriteRegistroC480(r); }, OnBeforeWriteRegistroC470,
        OnWriteRegistroC470, OnAfterWriteRegistroC470);
}

void TBloco_C::WriteRegistroC480(const TRegistroC470& pai) {
    EscreveLista(pai.RegistroC480, LayoutC480(), RegistroC480Count, semFilhos);
}

void TBloco_C::WriteRegistroC490(const TRegistroC405& pai) {
    EscreveLista(pai.RegistroC490, LayoutC490(), RegistroC490Count, semFilhos);
}

void TBloco_C::WriteRegistroC495() {
    TRegistroC495List& lista = registroC001_->RegistroC495;
    Check(lista.Vazia() || DT_INI() < Data(2014, 1, 1) || UFContribuinte() != QLatin1String("BA"),
          QStringLiteral("A partir de 01/01/2014, os contribuintes situados na Bahia obrigados a "
                         "este registro devem apresentar o registro C425."));
    EscreveLista(lista, LayoutC495(), RegistroC495Count, semFilhos);
    lista = TRegistroC495List();
}

// ---- Writers of the electronic coupons -----------------------------------------------------

void TBloco_C::WriteRegistroC800() {
    TRegistroC800List& lista = registroC001_->RegistroC800;
    for (const auto& item : lista) {
        TRegistroC800& r = *item;
        const bool semValor = DocumentoSemValor(r.COD_SIT);
        if (semValor) {
            // A void coupon carries no PIS and COFINS values.
            r.VL_PIS = r.VL_COFINS = r.VL_PIS_ST = r.VL_COFINS_ST = NumeroOpcional::Nulo();
        }
        Linha(MontaLinha(*this, LayoutC800(), LinhaC800{r, semValor}));
        WriteRegistroC810(r);
        WriteRegistroC850(r);
        WriteRegistroC855(r);
    }
    RegistroC800Count += lista.Count();
    lista = TRegistroC800List();
}

void TBloco_C::WriteRegistroC810(const TRegistroC800& pai) {
    EscreveLista(pai.RegistroC810, LayoutC810(), RegistroC810Count, [this](const TRegistroC810& r) {
        // Its one C815, counted in block 9 with the C810 count.
        Linha(MontaLinha(*this, LayoutC815(), r.RegistroC815));
    });
}

void TBloco_C::WriteRegistroC850(const TRegistroC800& pai) {
    EscreveLista(pai.RegistroC850, LayoutC850(), RegistroC850Count, semFilhos);
}

void TBloco_C::WriteRegistroC855(const TRegistroC800& pai) {
    if (!VersaoAPartirDe(vlVersao116)) {
        return;
    }
    EscreveLista(pai.RegistroC855, LayoutC855(), RegistroC855Count,
                 [this](const TRegistroC855& r) { WriteRegistroC857(r); });
}

void TBloco_C::WriteRegistroC857(const TRegistroC855& pai) {
    EscreveLista(pai.RegistroC857, LayoutC857(), RegistroC857Count, semFilhos);
}

void TBloco_C::WriteRegistroC860() {
    TRegistroC860List& lista = registroC001_->RegistroC860;
    EscreveLista(lista, LayoutC860(), RegistroC860Count, [this](const TRegistroC860& r) {
        WriteRegistroC870(r);
        WriteRegistroC890(r);
        WriteRegistroC895(r);
    });
    lista = TRegistroC860List();
}

void TBloco_C::WriteRegistroC870(const TRegistroC860& pai) {
    EscreveLista(pai.RegistroC870, LayoutC870(), RegistroC870Count, [this](const TRegistroC870& r) {
        Linha(MontaLinha(*this, LayoutC880(), r.RegistroC880));
    });
}

void TBloco_C::WriteRegistroC890(const TRegistroC860& pai) {
    EscreveLista(pai.RegistroC890, LayoutC890(), RegistroC890Count, semFilhos);
}

void TBloco_C::WriteRegistroC895(const TRegistroC860& pai) {
    if (!VersaoAPartirDe(vlVersao116)) {
        return;
    }
    EscreveLista(pai.RegistroC895, LayoutC895(), RegistroC895Count,
                 [this](const TRegistroC895& r) { WriteRegistroC897(r); });
}

void TBloco_C::WriteRegistroC897(const TRegistroC895& pai) {
    EscreveLista(pai.RegistroC897, LayoutC897(), RegistroC897Count, semFilhos);
}

}  // namespace tools::sped::efd
