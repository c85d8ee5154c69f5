#include "tools/sped/efd/core/bloco_d.h"

#include <QHash>

#include "tools/sped/efd/core/bloco_0.h"
#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/efd/core/efd_excecoes.h"
#include "tools/sped/efd/core/layouts_documentos.h"
#include "tools/sped/txt/core/layout_registro.h"

namespace tools::sped::efd {

using tools::sped::Campos;
using tools::sped::LayoutRegistro;
using tools::sped::MontaLinha;
using tools::sped::TFxTXTClass;

TCfopLimpo& TCfopLimpo::operator=(const QString& valor) {
    QString limpo;
    limpo.reserve(valor.size());
    for (QChar c : valor) {
        if (!c.isSpace() && !QStringLiteral("(),-./").contains(c)) {
            limpo += c;
        }
    }
    if (limpo != valor_) {
        valor_ = limpo;
    }
    return *this;
}

namespace {

// ---- D100 ------------------------------------------------------------------------------

// What the D100 line needs besides the record: the freight code of the period, whether the
// document is void (its values empty when zero) and whether its key is left out.
struct LinhaD100 {
    const TRegistroD100& r;
    QString frt;
    bool vazioSeZero;
    bool semChave;
};

using CD100 = Campos<LinhaD100>;

template <class A>
CD100::Campo TextoD100(const char* nome, A TRegistroD100::*campo) {
    return CD100::Texto(nome, [campo](const LinhaD100& l) { return QString(l.r.*campo); });
}

CD100::Campo ValorD100(const char* nome, Currency TRegistroD100::*campo) {
    return CD100::Livre(nome, [campo](const TFxTXTClass& e, const LinhaD100& l) {
        return e.LFill(l.r.*campo, 0, 2, l.vazioSeZero);
    });
}

// 23 fields before 2018; the municipalities of origin and destination from 01/01/2018.
const LayoutRegistro<LinhaD100>& LayoutD100(bool comMunicipios) {
    static const auto montar = [](bool municipios) {
        LayoutRegistro<LinhaD100> l{
            QStringLiteral("D100"),
            {CD100::Inteiro("IND_OPER", [](const LinhaD100& x) { return x.r.IND_OPER; }),
             CD100::Inteiro("IND_EMIT", [](const LinhaD100& x) { return x.r.IND_EMIT; }),
             TextoD100("COD_PART", &TRegistroD100::COD_PART),
             TextoD100("COD_MOD", &TRegistroD100::COD_MOD),
             CD100::Texto("COD_SIT",
                          [](const LinhaD100& x) { return CodSitParaTexto(x.r.COD_SIT); }),
             TextoD100("SER", &TRegistroD100::SER),
             TextoD100("SUB", &TRegistroD100::SUB),
             TextoD100("NUM_DOC", &TRegistroD100::NUM_DOC),
             CD100::Texto("CHV_CTE",
                          [](const LinhaD100& x) { return x.semChave ? QString() : x.r.CHV_CTE; }),
             CD100::Data("DT_DOC", [](const LinhaD100& x) { return x.r.DT_DOC; }),
             CD100::Data("DT_A_P", [](const LinhaD100& x) { return x.r.DT_A_P; }),
             TextoD100("TP_CT_e", &TRegistroD100::TP_CT_e),
             TextoD100("CHV_CTE_REF", &TRegistroD100::CHV_CTE_REF),
             ValorD100("VL_DOC", &TRegistroD100::VL_DOC),
             ValorD100("VL_DESC", &TRegistroD100::VL_DESC),
             CD100::Texto("IND_FRT", [](const LinhaD100& x) { return x.frt; }),
             ValorD100("VL_SERV", &TRegistroD100::VL_SERV),
             ValorD100("VL_BC_ICMS", &TRegistroD100::VL_BC_ICMS),
             ValorD100("VL_ICMS", &TRegistroD100::VL_ICMS),
             ValorD100("VL_NT", &TRegistroD100::VL_NT),
             TextoD100("COD_INF", &TRegistroD100::COD_INF),
             TextoD100("COD_CTA", &TRegistroD100::COD_CTA)}};
        if (municipios) {
            l.campos.push_back(TextoD100("COD_MUN_ORIG", &TRegistroD100::COD_MUN_ORIG));
            l.campos.push_back(TextoD100("COD_MUN_DEST", &TRegistroD100::COD_MUN_DEST));
        }
        return l;
    };
    static const LayoutRegistro<LinhaD100> curto = montar(false), longo = montar(true);
    return comMunicipios ? longo : curto;
}

// The freight code of a transport document: the table before 07/2012 and the one from it.
QString CodigoFreteTransporte(TFxIndFrt frt, TDateTime dtIni) {
    const bool desde072012 = dtIni >= Data(2012, 7, 1);
    static const char* const codigos[][2] = {
        {"1", "0"},  // tfPorContaEmitente
        {"2", "1"},  // tfPorContaDestinatario
        {"0", "2"},  // tfPorContaTerceiros
        {"1", "0"},  // tfProprioPorContaRemetente
        {"2", "1"},  // tfProprioPorContaDestinatario
        {"9", "9"},  // tfSemCobrancaFrete
    };
    if (frt < tfPorContaEmitente || frt > tfSemCobrancaFrete) {
        return {};
    }
    return QString::fromLatin1(codigos[frt][desde072012 ? 1 : 0]);
}

bool DocumentoSemValor(TFxCodSit sit) {
    return sit == sdCancelado || sit == sdCanceladoExtemp || sit == sdDoctoDenegado ||
           sit == sdDoctoNumInutilizada;
}

// ---- D101 to D197 ----------------------------------------------------------------------

const LayoutRegistro<TRegistroD101>& LayoutD101() {
    using C = Campos<TRegistroD101>;
    using R = TRegistroD101;
    static const LayoutRegistro<R> l{QStringLiteral("D101"),
                                     {C::Numero("VL_FCP_UF_DEST", &R::VL_FCP_UF_DEST),
                                      C::Numero("VL_ICMS_UF_DEST", &R::VL_ICMS_UF_DEST),
                                      C::Numero("VL_ICMS_UF_REM", &R::VL_ICMS_UF_REM)}};
    return l;
}

const LayoutRegistro<TRegistroD110>& LayoutD110() {
    using C = Campos<TRegistroD110>;
    using R = TRegistroD110;
    static const LayoutRegistro<R> l{
        QStringLiteral("D110"),
        {C::Inteiro("NUM_ITEM", &R::NUN_ITEM, 3), C::Texto("COD_ITEM", &R::COD_ITEM),
         C::Numero("VL_SERV", &R::VL_SERV), C::Numero("VL_OUT", &R::VL_OUT)}};
    return l;
}

const LayoutRegistro<TRegistroD120>& LayoutD120() {
    using C = Campos<TRegistroD120>;
    using R = TRegistroD120;
    static const LayoutRegistro<R> l{
        QStringLiteral("D120"),
        {C::Texto("COD_MUN_ORIG", &R::COD_MUN_ORIG), C::Texto("COD_MUN_DEST", &R::COD_MUN_DEST),
         C::Texto("VEIC_ID", &R::VEIC_ID), C::Texto("UF_ID", &R::UF_ID)}};
    return l;
}

QString FreteRedespacho(TFxTipoFreteRedespacho valor) {
    switch (valor) {
        case frSemRedespacho:
            return QStringLiteral("0");
        case frPorContaEmitente:
            return QStringLiteral("1");
        case frPorContaDestinatario:
            return QStringLiteral("2");
        case frOutros:
            return QStringLiteral("9");
        case frNenhum:
            break;
    }
    return {};
}

const LayoutRegistro<TRegistroD130>& LayoutD130() {
    using C = Campos<TRegistroD130>;
    using R = TRegistroD130;
    static const LayoutRegistro<R> l{
        QStringLiteral("D130"),
        {C::Texto("COD_PART_CONSG", &R::COD_PART_CONSG), C::Texto("COD_PART_RED", &R::COD_PART_RED),
         C::Texto("IND_FRT_RED", [](const R& r) { return FreteRedespacho(r.IND_FRT_RED); }),
         C::Texto("COD_MUN_ORIG", &R::COD_MUN_ORIG), C::Texto("COD_MUN_DEST", &R::COD_MUN_DEST),
         C::Texto("VEIC_ID", &R::VEIC_ID), C::Numero("VL_LIQ_FRT", &R::VL_LIQ_FRT),
         C::Numero("VL_SEC_CAT", &R::VL_SEC_CAT), C::Numero("VL_DESP", &R::VL_DESP),
         C::Numero("VL_PEDG", &R::VL_PEDG), C::Numero("VL_OUT", &R::VL_OUT),
         C::Numero("VL_FRT", &R::VL_FRT), C::Texto("UF_ID", &R::UF_ID)}};
    return l;
}

const LayoutRegistro<TRegistroD140>& LayoutD140() {
    using C = Campos<TRegistroD140>;
    using R = TRegistroD140;
    static const LayoutRegistro<R> l{
        QStringLiteral("D140"),
        {C::Texto("COD_PART_CONSG", &R::COD_PART_CONSG), C::Texto("COD_MUN_ORIG", &R::COD_MUN_ORIG),
         C::Texto("COD_MUN_DEST", &R::COD_MUN_DEST), C::Inteiro("IND_VEIC", &R::IND_VEIC),
         C::Texto("VEIC_ID", &R::VEIC_ID), C::Inteiro("IND_NAV", &R::IND_NAV),
         C::Texto("VIAGEM", &R::VIAGEM), C::Numero("VL_FRT_LIQ", &R::VL_FRT_LIQ),
         C::Numero("VL_DESP_PORT", &R::VL_DESP_PORT),
         C::Numero("VL_DESP_CAR_DESC", &R::VL_DESP_CAR_DESC), C::Numero("VL_OUT", &R::VL_OUT),
         C::Numero("VL_FRT_BRT", &R::VL_FRT_BRT), C::Numero("VL_FRT_MM", &R::VL_FRT_MM)}};
    return l;
}

int TipoTarifa(TFxTipoTarifa valor) {
    switch (valor) {
        case tipExp:
            return 0;
        case tipEnc:
            return 1;
        case tipCI:
            return 2;
        case tipOutra:
            break;
    }
    return 9;
}

const LayoutRegistro<TRegistroD150>& LayoutD150() {
    using C = Campos<TRegistroD150>;
    using R = TRegistroD150;
    static const LayoutRegistro<R> l{
        QStringLiteral("D150"),
        {C::Texto("COD_MUN_ORIG", &R::COD_MUN_ORIG), C::Texto("COD_MUN_DEST", &R::COD_MUN_DEST),
         C::Texto("VEIC_ID", &R::VEIC_ID), C::Texto("VIAGEM", &R::VIAGEM),
         C::Inteiro("IND_TFA", [](const R& r) { return TipoTarifa(r.IND_TFA); }),
         C::Numero("VL_PESO_TX", &R::VL_PESO_TX), C::Numero("VL_TX_TERR", &R::VL_TX_TERR),
         C::Numero("VL_TX_RED", &R::VL_TX_RED), C::Numero("VL_OUT", &R::VL_OUT),
         C::Numero("VL_TX_ADV", &R::VL_TX_ADV)}};
    return l;
}

const LayoutRegistro<TRegistroD160>& LayoutD160() {
    using C = Campos<TRegistroD160>;
    using R = TRegistroD160;
    static const LayoutRegistro<R> l{
        QStringLiteral("D160"),
        {C::Texto("DESPACHO", &R::DESPACHO), C::Texto("CNPJ_CPF_REM", &R::CNPJ_CPF_REM),
         C::Texto("IE_REM", &R::IE_REM), C::Texto("COD_MUN_ORI", &R::COD_MUN_ORI),
         C::Texto("CNPJ_CPF_DEST", &R::CNPJ_CPF_DEST), C::Texto("IE_DEST", &R::IE_DEST),
         C::Texto("COD_MUN_DEST", &R::COD_MUN_DEST)}};
    return l;
}

// IND_CARGA: the modes in their order, anything else (ttOutros) 9.
int TipoCarga(TFxTipoTransporte valor) {
    return valor <= ttAereo ? static_cast<int>(valor) : 9;
}

const LayoutRegistro<TRegistroD161>& LayoutD161() {
    using C = Campos<TRegistroD161>;
    using R = TRegistroD161;
    static const LayoutRegistro<R> l{
        QStringLiteral("D161"),
        {C::Inteiro("IND_CARGA", [](const R& r) { return TipoCarga(r.IND_CARGA); }),
         C::Texto("CNPJ_COL", &R::CNPJ_COL), C::Texto("IE_COL", &R::IE_COL),
         C::Texto("COD_MUN_COL", &R::COD_MUN_COL), C::Texto("CNPJ_ENTG", &R::CNPJ_ENTG),
         C::Texto("IE_ENTG", &R::IE_ENTG), C::Texto("COD_MUN_ENTG", &R::COD_MUN_ENTG)}};
    return l;
}

const LayoutRegistro<TRegistroD162>& LayoutD162() {
    using C = Campos<TRegistroD162>;
    using R = TRegistroD162;
    static const LayoutRegistro<R> l{
        QStringLiteral("D162"),
        {C::Texto("COD_MOD", &R::COD_MOD), C::Texto("SER", &R::SER),
         C::Texto("NUM_DOC", &R::NUM_DOC), C::Data("DT_DOC", &R::DT_DOC),
         C::Numero("VL_DOC", &R::VL_DOC), C::Numero("VL_MERC", &R::VL_MERC),
         C::Inteiro("QTD_VOL", &R::QTD_VOL), C::Numero("PESO_BRT", &R::PESO_BRT),
         C::Numero("PESO_LIQ", &R::PESO_LIQ)}};
    return l;
}

const LayoutRegistro<TRegistroD170>& LayoutD170() {
    using C = Campos<TRegistroD170>;
    using R = TRegistroD170;
    static const LayoutRegistro<R> l{
        QStringLiteral("D170"),
        {C::Texto("COD_PART_CONSG", &R::COD_PART_CONSG), C::Texto("COD_PART_RED", &R::COD_PART_RED),
         C::Texto("COD_MUN_ORIG", &R::COD_MUN_ORIG), C::Texto("COD_MUN_DEST", &R::COD_MUN_DEST),
         C::Texto("OTM", &R::OTM), C::Inteiro("IND_NAT_FRT", &R::IND_NAT_FRT),
         C::Numero("VL_LIQ_FRT", &R::VL_LIQ_FRT), C::Numero("VL_GRIS", &R::VL_GRIS),
         C::Numero("VL_PDG", &R::VL_PDG), C::Numero("VL_OUT", &R::VL_OUT),
         C::Numero("VL_FRT", &R::VL_FRT), C::Texto("VEIC_ID", &R::VEIC_ID),
         C::Texto("UF_ID", &R::UF_ID)}};
    return l;
}

const LayoutRegistro<TRegistroD180>& LayoutD180() {
    using C = Campos<TRegistroD180>;
    using R = TRegistroD180;
    static const LayoutRegistro<R> l{
        QStringLiteral("D180"),
        {C::Texto("NUM_SEQ", &R::NUM_SEQ), C::Inteiro("IND_EMIT", &R::IND_EMIT),
         C::Texto("CNPJ_EMIT", &R::CNPJ_EMIT), C::Texto("UF_EMIT", &R::UF_EMIT),
         C::Texto("IE_EMIT", &R::IE_EMIT), C::Texto("COD_MUN_ORIG", &R::COD_MUN_ORIG),
         C::Texto("CNPJ_CPF_TOM", &R::CNPJ_CPF_TOM), C::Texto("UF_TOM", &R::UF_TOM),
         C::Texto("IE_TOM", &R::IE_TOM), C::Texto("COD_MUN_DEST", &R::COD_MUN_DEST),
         C::Texto("COD_MOD", &R::COD_MOD), C::Texto("SER", &R::SER), C::Texto("SUB", &R::SUB),
         C::Texto("NUM_DOC", &R::NUM_DOC), C::Data("DT_DOC", &R::DT_DOC),
         C::Numero("VL_DOC", &R::VL_DOC)}};
    return l;
}

const LayoutRegistro<TRegistroD190>& LayoutD190() {
    using C = Campos<TRegistroD190>;
    using R = TRegistroD190;
    static const LayoutRegistro<R> l{
        QStringLiteral("D190"),
        {C::Texto("CST_ICMS", &R::CST_ICMS),
         C::Texto("CFOP", [](const R& r) { return r.CFOP.Texto(); }),
         C::Numero("ALIQ_ICMS", &R::ALIQ_ICMS), C::Numero("VL_OPR", &R::VL_OPR),
         C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS), C::Numero("VL_ICMS", &R::VL_ICMS),
         C::Numero("VL_RED_BC", &R::VL_RED_BC), C::Texto("COD_OBS", &R::COD_OBS)}};
    return l;
}

const LayoutRegistro<TRegistroD195>& LayoutD195() {
    static const auto l = LayoutObservacao<TRegistroD195>("D195");
    return l;
}

const LayoutRegistro<TRegistroD197>& LayoutD197() {
    static const auto l = LayoutAjusteDocumento<TRegistroD197>("D197");
    return l;
}

// ---- D300 to D420 ----------------------------------------------------------------------

const LayoutRegistro<TRegistroD300>& LayoutD300() {
    using C = Campos<TRegistroD300>;
    using R = TRegistroD300;
    static const LayoutRegistro<R> l{
        QStringLiteral("D300"),
        {C::Texto("COD_MOD", &R::COD_MOD), C::Texto("SER", &R::SER), C::Texto("SUB", &R::SUB),
         C::Texto("NUM_DOC_INI", &R::NUM_DOC_INI), C::Texto("NUM_DOC_FIN", &R::NUM_DOC_FIN),
         C::Texto("CST_ICMS", &R::CST_ICMS), C::Texto("CFOP", &R::CFOP),
         C::Numero("ALIQ_ICMS", &R::ALIQ_ICMS), C::Data("DT_DOC", &R::DT_DOC),
         C::Numero("VL_OPR", &R::VL_OPR), C::Numero("VL_DESC", &R::VL_DESC),
         C::Numero("VL_SERV", &R::VL_SERV), C::Numero("VL_SEG", &R::VL_SEG),
         C::Numero("VL_OUT_DESP", &R::VL_OUT_DESP), C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS),
         C::Numero("VL_ICMS", &R::VL_ICMS), C::Numero("VL_RED_BC", &R::VL_RED_BC),
         C::Texto("COD_OBS", &R::COD_OBS), C::Texto("COD_CTA", &R::COD_CTA)}};
    return l;
}

// D301 and D411: the number of a cancelled document.
const LayoutRegistro<TRegistroD301>& LayoutCancelado(bool agencia) {
    using C = Campos<TRegistroD301>;
    using R = TRegistroD301;
    static const LayoutRegistro<R> d301{QStringLiteral("D301"),
                                        {C::Texto("NUM_DOC_CANC", &R::NUM_DOC_CANC)}};
    static const LayoutRegistro<R> d411{QStringLiteral("D411"),
                                        {C::Texto("NUM_DOC_CANC", &R::NUM_DOC_CANC)}};
    return agencia ? d411 : d301;
}

// D310 and D420: the breakdown by municipality of origin.
const LayoutRegistro<TRegistroD310>& LayoutMunicipio(bool agencia) {
    using C = Campos<TRegistroD310>;
    using R = TRegistroD310;
    static const auto montar = [](const char* codigo) {
        return LayoutRegistro<R>{
            QString::fromLatin1(codigo),
            {C::Texto("COD_MUN_ORIG", &R::COD_MUN_ORIG), C::Numero("VL_SERV", &R::VL_SERV),
             C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS), C::Numero("VL_ICMS", &R::VL_ICMS)}};
    };
    static const LayoutRegistro<R> d310 = montar("D310"), d420 = montar("D420");
    return agencia ? d420 : d310;
}

const LayoutRegistro<TRegistroD350>& LayoutD350() {
    using C = Campos<TRegistroD350>;
    using R = TRegistroD350;
    static const LayoutRegistro<R> l{
        QStringLiteral("D350"),
        {C::Texto("COD_MOD", &R::COD_MOD), C::Texto("ECF_MOD", &R::ECF_MOD),
         C::Texto("ECF_FAB", &R::ECF_FAB), C::Texto("ECF_CX", &R::ECF_CX)}};
    return l;
}

const LayoutRegistro<TRegistroD355>& LayoutD355() {
    using C = Campos<TRegistroD355>;
    using R = TRegistroD355;
    static const LayoutRegistro<R> l{
        QStringLiteral("D355"),
        {C::Data("DT_DOC", &R::DT_DOC), C::Inteiro("CRO", &R::CRO, 3),
         C::Inteiro("CRZ", &R::CRZ, 6), C::Inteiro("NUM_COO_FIN", &R::NUM_COO_FIN, 6),
         C::Numero("GT_FIN", &R::GT_FIN), C::Numero("VL_BRT", &R::VL_BRT)}};
    return l;
}

const LayoutRegistro<TRegistroD360>& LayoutD360() {
    using C = Campos<TRegistroD360>;
    using R = TRegistroD360;
    static const LayoutRegistro<R> l{
        QStringLiteral("D360"),
        {C::Numero("VL_PIS", &R::VL_PIS), C::Numero("VL_COFINS", &R::VL_COFINS)}};
    return l;
}

const LayoutRegistro<TRegistroD365>& LayoutD365() {
    using C = Campos<TRegistroD365>;
    using R = TRegistroD365;
    static const LayoutRegistro<R> l{
        QStringLiteral("D365"),
        {C::Texto("COD_TOT_PAR", &R::COD_TOT_PAR), C::Numero("VLR_ACUM_TOT", &R::VLR_ACUM_TOT),
         C::Texto("NR_TOT", &R::NR_TOT), C::Texto("DESCR_NR_TOT", &R::DESCR_NR_TOT)}};
    return l;
}

const LayoutRegistro<TRegistroD370>& LayoutD370() {
    using C = Campos<TRegistroD370>;
    using R = TRegistroD370;
    static const LayoutRegistro<R> l{
        QStringLiteral("D370"),
        {C::Texto("COD_MUN_ORIG", &R::COD_MUN_ORIG), C::Numero("VL_SERV", &R::VL_SERV),
         C::Inteiro("QTD_BILH", &R::QTD_BILH), C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS),
         C::Numero("VL_ICMS", &R::VL_ICMS)}};
    return l;
}

const LayoutRegistro<TRegistroD390>& LayoutD390() {
    using C = Campos<TRegistroD390>;
    using R = TRegistroD390;
    static const LayoutRegistro<R> l{
        QStringLiteral("D390"),
        {C::Texto("CST_ICMS", &R::CST_ICMS), C::Texto("CFOP", &R::CFOP),
         C::Numero("ALIQ_ICMS", &R::ALIQ_ICMS), C::Numero("VL_OPR", &R::VL_OPR),
         C::Numero("VL_BC_ISSQN", &R::VL_BC_ISSQN), C::Numero("ALIQ_ISSQN", &R::ALIQ_ISSQN),
         C::Numero("VL_ISSQN", &R::VL_ISSQN), C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS),
         C::Numero("VL_ICMS", &R::VL_ICMS), C::Texto("COD_OBS", &R::COD_OBS)}};
    return l;
}

// A void situation changes nothing in D400: its values are always written.
const LayoutRegistro<TRegistroD400>& LayoutD400() {
    using C = Campos<TRegistroD400>;
    using R = TRegistroD400;
    static const LayoutRegistro<R> l{
        QStringLiteral("D400"),
        {C::Texto("COD_PART", &R::COD_PART), C::Texto("COD_MOD", &R::COD_MOD),
         C::Texto("COD_SIT", [](const R& r) { return CodSitParaTexto(r.COD_SIT); }),
         C::Texto("SER", &R::SER), C::Texto("SUB", &R::SUB), C::Texto("NUM_DOC", &R::NUM_DOC),
         C::Data("DT_DOC", &R::DT_DOC), C::Numero("VL_DOC", &R::VL_DOC),
         C::Numero("VL_DESC", &R::VL_DESC), C::Numero("VL_SERV", &R::VL_SERV),
         C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS), C::Numero("VL_ICMS", &R::VL_ICMS),
         C::Numero("VL_PIS", &R::VL_PIS), C::Numero("VL_COFINS", &R::VL_COFINS),
         C::Texto("COD_CTA", &R::COD_CTA)}};
    return l;
}

const LayoutRegistro<TRegistroD410>& LayoutD410() {
    using C = Campos<TRegistroD410>;
    using R = TRegistroD410;
    static const LayoutRegistro<R> l{
        QStringLiteral("D410"),
        {C::Texto("COD_MOD", &R::COD_MOD), C::Texto("SER", &R::SER), C::Texto("SUB", &R::SUB),
         C::Texto("NUM_DOC_INI", &R::NUM_DOC_INI), C::Texto("NUM_DOC_FIN", &R::NUM_DOC_FIN),
         C::Data("DT_DOC", &R::DT_DOC), C::Texto("CST_ICMS", &R::CST_ICMS),
         C::Texto("CFOP", &R::CFOP), C::Numero("ALIQ_ICMS", &R::ALIQ_ICMS),
         C::Numero("VL_OPR", &R::VL_OPR), C::Numero("VL_DESC", &R::VL_DESC),
         C::Numero("VL_SERV", &R::VL_SERV), C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS),
         C::Numero("VL_ICMS", &R::VL_ICMS)}};
    return l;
}

}  // namespace

// ---- Construction, tree and counters ---------------------------------------------------

TBloco_D::TBloco_D() {
    CriaRegistrosD();
}

TBloco_D::~TBloco_D() {
    LiberaRegistrosD();
}

void TBloco_D::CriaRegistrosD() {
    registroD001_ = std::make_unique<TRegistroD001>();
    registroD990_ = std::make_unique<TRegistroD990>();
#define BO_EFD_ZERA_D(c) Registro##c##Count = 0;
    BO_EFD_BLOCO_D_CONTADORES(BO_EFD_ZERA_D)
#undef BO_EFD_ZERA_D
}

void TBloco_D::LiberaRegistrosD() {
    registroD001_.reset();
    registroD990_.reset();
}

void TBloco_D::LimpaRegistros() {
    LiberaRegistrosD();
    Conteudo().clear();
    LimpaContagem();
    CriaRegistrosD();
}

int TBloco_D::Contagem(const QString& registro) const {
    static const QHash<QString, int TBloco_D::*> contadores = [] {
        QHash<QString, int TBloco_D::*> h;
#define BO_EFD_MAPA_D(c) h.insert(QStringLiteral(#c), &TBloco_D::Registro##c##Count);
        BO_EFD_BLOCO_D_CONTADORES(BO_EFD_MAPA_D)
#undef BO_EFD_MAPA_D
        return h;
    }();
    return ContadorDoRegistro(*this, contadores, registro);
}

// ---- New -------------------------------------------------------------------------------

TRegistroD100& TBloco_D::UltimoD100(const char* filho) const {
    return UltimoPai(registroD001_->RegistroD100, filho, "D100");
}

TRegistroD100* TBloco_D::RegistroD100New() {
    return registroD001_->RegistroD100.New();
}
TRegistroD101* TBloco_D::RegistroD101New() {
    return UltimoD100("D101").RegistroD101.New();
}
TRegistroD110* TBloco_D::RegistroD110New() {
    return UltimoD100("D110").RegistroD110.New();
}
TRegistroD120* TBloco_D::RegistroD120New() {
    return UltimoPai(UltimoD100("D120").RegistroD110, "D120", "D110").RegistroD120.New();
}
TRegistroD130* TBloco_D::RegistroD130New() {
    return UltimoD100("D130").RegistroD130.New();
}
TRegistroD140* TBloco_D::RegistroD140New() {
    return UltimoD100("D140").RegistroD140.New();
}
TRegistroD150* TBloco_D::RegistroD150New() {
    return UltimoD100("D150").RegistroD150.New();
}
TRegistroD160* TBloco_D::RegistroD160New() {
    return UltimoD100("D160").RegistroD160.New();
}
TRegistroD161* TBloco_D::RegistroD161New() {
    return UltimoPai(UltimoD100("D161").RegistroD160, "D161", "D160").RegistroD161.New();
}
TRegistroD162* TBloco_D::RegistroD162New() {
    return UltimoPai(UltimoD100("D162").RegistroD160, "D162", "D160").RegistroD162.New();
}
TRegistroD170* TBloco_D::RegistroD170New() {
    return UltimoD100("D170").RegistroD170.New();
}
TRegistroD180* TBloco_D::RegistroD180New() {
    return UltimoD100("D180").RegistroD180.New();
}
TRegistroD190* TBloco_D::RegistroD190New() {
    return UltimoD100("D190").RegistroD190.New();
}
TRegistroD195* TBloco_D::RegistroD195New() {
    return UltimoD100("D195").RegistroD195.New();
}
TRegistroD197* TBloco_D::RegistroD197New() {
    return UltimoPai(UltimoD100("D197").RegistroD195, "D197", "D195").RegistroD197.New();
}

TRegistroD300* TBloco_D::RegistroD300New() {
    return registroD001_->RegistroD300.New();
}
TRegistroD301* TBloco_D::RegistroD301New() {
    return UltimoPai(registroD001_->RegistroD300, "D301", "D300").RegistroD301.New();
}
TRegistroD310* TBloco_D::RegistroD310New() {
    return UltimoPai(registroD001_->RegistroD300, "D310", "D300").RegistroD310.New();
}
TRegistroD350* TBloco_D::RegistroD350New() {
    return registroD001_->RegistroD350.New();
}
TRegistroD355* TBloco_D::RegistroD355New() {
    return UltimoPai(registroD001_->RegistroD350, "D355", "D350").RegistroD355.New();
}
TRegistroD360* TBloco_D::RegistroD360New() {
    TRegistroD350& d350 = UltimoPai(registroD001_->RegistroD350, "D360", "D350");
    return UltimoPai(d350.RegistroD355, "D360", "D355").RegistroD360.New();
}
TRegistroD365* TBloco_D::RegistroD365New() {
    TRegistroD350& d350 = UltimoPai(registroD001_->RegistroD350, "D365", "D350");
    return UltimoPai(d350.RegistroD355, "D365", "D355").RegistroD365.New();
}
TRegistroD370* TBloco_D::RegistroD370New() {
    TRegistroD350& d350 = UltimoPai(registroD001_->RegistroD350, "D370", "D350");
    TRegistroD355& d355 = UltimoPai(d350.RegistroD355, "D370", "D355");
    return UltimoPai(d355.RegistroD365, "D370", "D365").RegistroD370.New();
}
TRegistroD390* TBloco_D::RegistroD390New() {
    TRegistroD350& d350 = UltimoPai(registroD001_->RegistroD350, "D390", "D350");
    return UltimoPai(d350.RegistroD355, "D390", "D355").RegistroD390.New();
}
TRegistroD400* TBloco_D::RegistroD400New() {
    return registroD001_->RegistroD400.New();
}
TRegistroD410* TBloco_D::RegistroD410New() {
    return UltimoPai(registroD001_->RegistroD400, "D410", "D400").RegistroD410.New();
}
TRegistroD411* TBloco_D::RegistroD411New() {
    TRegistroD400& d400 = UltimoPai(registroD001_->RegistroD400, "D411", "D400");
    return UltimoPai(d400.RegistroD410, "D411", "D410").RegistroD411.New();
}
TRegistroD420* TBloco_D::RegistroD420New() {
    return UltimoPai(registroD001_->RegistroD400, "D420", "D400").RegistroD420.New();
}

// ---- Writing ---------------------------------------------------------------------------

void TBloco_D::WriteRegistroD001() {
    if (!registroD001_) {
        return;
    }
    EscreveLinhaAbertura();
    if (registroD001_->IND_MOV == imComDados) {
        WriteRegistroD100();
        WriteRegistroD300();
        WriteRegistroD350();
        WriteRegistroD400();
        WriteRegistroD500();
        WriteRegistroD600();
        WriteRegistroD695();
        WriteRegistroD700();
        WriteRegistroD750();
    }
}

void TBloco_D::WriteRegistroD990() {
    if (!registroD990_) {
        return;
    }
    EscreveLinhaFechamento();
}

void TBloco_D::WriteRegistroD100() {
    const TRegistroD100List& lista = registroD001_->RegistroD100;
    AddLinhaDeEvento(*this, OnBeforeWriteRegistroD100);
    const bool comMunicipios = DT_INI() >= Data(2018, 1, 1);
    for (const auto& item : lista) {
        const TRegistroD100& r = *item;
        const LinhaD100 dados{r, CodigoFreteTransporte(r.IND_FRT, DT_INI()),
                              DocumentoSemValor(r.COD_SIT), r.COD_SIT == sdDoctoNumInutilizada};
        Linha(MontaLinha(*this, LayoutD100(comMunicipios), dados), OnWriteRegistroD100);
        WriteRegistroD101(r);
        WriteRegistroD110(r);
        WriteRegistroD130(r);
        WriteRegistroD140(r);
        WriteRegistroD150(r);
        WriteRegistroD160(r);
        WriteRegistroD170(r);
        WriteRegistroD180(r);
        WriteRegistroD190(r);
        WriteRegistroD195(r);
    }
    RegistroD100Count += lista.Count();
    AddLinhaDeEvento(*this, OnAfterWriteRegistroD100);
}

void TBloco_D::WriteRegistroD101(const TRegistroD100& pai) {
    EscreveLista(pai.RegistroD101, LayoutD101(), RegistroD101Count, semFilhos);
}

void TBloco_D::WriteRegistroD110(const TRegistroD100& pai) {
    EscreveLista(
        pai.RegistroD110, LayoutD110(), RegistroD110Count,
        [this](const TRegistroD110& r) { WriteRegistroD120(r); }, OnBeforeWriteRegistroD110,
        OnWriteRegistroD110, OnAfterWriteRegistroD110);
}

void TBloco_D::WriteRegistroD120(const TRegistroD110& pai) {
    EscreveLista(pai.RegistroD120, LayoutD120(), RegistroD120Count, semFilhos);
}

void TBloco_D::WriteRegistroD130(const TRegistroD100& pai) {
    EscreveLista(pai.RegistroD130, LayoutD130(), RegistroD130Count, semFilhos);
}

void TBloco_D::WriteRegistroD140(const TRegistroD100& pai) {
    EscreveLista(pai.RegistroD140, LayoutD140(), RegistroD140Count, semFilhos);
}

void TBloco_D::WriteRegistroD150(const TRegistroD100& pai) {
    EscreveLista(pai.RegistroD150, LayoutD150(), RegistroD150Count, semFilhos);
}

void TBloco_D::WriteRegistroD160(const TRegistroD100& pai) {
    EscreveLista(pai.RegistroD160, LayoutD160(), RegistroD160Count, [this](const TRegistroD160& r) {
        WriteRegistroD161(r);
        WriteRegistroD162(r);
    });
}

void TBloco_D::WriteRegistroD161(const TRegistroD160& pai) {
    EscreveLista(pai.RegistroD161, LayoutD161(), RegistroD161Count, semFilhos);
}

void TBloco_D::WriteRegistroD162(const TRegistroD160& pai) {
    EscreveLista(pai.RegistroD162, LayoutD162(), RegistroD162Count, semFilhos);
}

void TBloco_D::WriteRegistroD170(const TRegistroD100& pai) {
    EscreveLista(pai.RegistroD170, LayoutD170(), RegistroD170Count, semFilhos);
}

void TBloco_D::WriteRegistroD180(const TRegistroD100& pai) {
    EscreveLista(pai.RegistroD180, LayoutD180(), RegistroD180Count, semFilhos);
}

void TBloco_D::WriteRegistroD190(const TRegistroD100& pai) {
    EscreveLista(pai.RegistroD190, LayoutD190(), RegistroD190Count, semFilhos);
}

void TBloco_D::WriteRegistroD195(const TRegistroD100& pai) {
    EscreveLista(pai.RegistroD195, LayoutD195(), RegistroD195Count,
                 [this](const TRegistroD195& r) { WriteRegistroD197(r); });
}

void TBloco_D::WriteRegistroD197(const TRegistroD195& pai) {
    EscreveLista(pai.RegistroD197, LayoutD197(), RegistroD197Count, semFilhos);
}

void TBloco_D::WriteRegistroD300() {
    EscreveLista(registroD001_->RegistroD300, LayoutD300(), RegistroD300Count,
                 [this](const TRegistroD300& r) {
                     WriteRegistroD301(r);
                     WriteRegistroD310(r);
                 });
}

void TBloco_D::WriteRegistroD301(const TRegistroD300& pai) {
    EscreveLista(pai.RegistroD301, LayoutCancelado(false), RegistroD301Count, semFilhos);
}

void TBloco_D::WriteRegistroD310(const TRegistroD300& pai) {
    EscreveLista(pai.RegistroD310, LayoutMunicipio(false), RegistroD310Count, semFilhos);
}

void TBloco_D::WriteRegistroD350() {
    EscreveLista(registroD001_->RegistroD350, LayoutD350(), RegistroD350Count,
                 [this](const TRegistroD350& r) { WriteRegistroD355(r); });
}

void TBloco_D::WriteRegistroD355(const TRegistroD350& pai) {
    EscreveLista(pai.RegistroD355, LayoutD355(), RegistroD355Count, [this](const TRegistroD355& r) {
        WriteRegistroD360(r);
        WriteRegistroD365(r);
        WriteRegistroD390(r);
    });
}

void TBloco_D::WriteRegistroD360(const TRegistroD355& pai) {
    EscreveLista(pai.RegistroD360, LayoutD360(), RegistroD360Count, semFilhos);
}

void TBloco_D::WriteRegistroD365(const TRegistroD355& pai) {
    EscreveLista(pai.RegistroD365, LayoutD365(), RegistroD365Count,
                 [this](const TRegistroD365& r) { WriteRegistroD370(r); });
}

void TBloco_D::WriteRegistroD370(const TRegistroD365& pai) {
    EscreveLista(pai.RegistroD370, LayoutD370(), RegistroD370Count, semFilhos);
}

void TBloco_D::WriteRegistroD390(const TRegistroD355& pai) {
    EscreveLista(pai.RegistroD390, LayoutD390(), RegistroD390Count, semFilhos);
}

void TBloco_D::WriteRegistroD400() {
    EscreveLista(registroD001_->RegistroD400, LayoutD400(), RegistroD400Count,
                 [this](const TRegistroD400& r) {
                     WriteRegistroD410(r);
                     WriteRegistroD420(r);
                 });
}

void TBloco_D::WriteRegistroD410(const TRegistroD400& pai) {
    EscreveLista(pai.RegistroD410, LayoutD410(), RegistroD410Count,
                 [this](const TRegistroD410& r) { WriteRegistroD411(r); });
}

void TBloco_D::WriteRegistroD411(const TRegistroD410& pai) {
    EscreveLista(pai.RegistroD411, LayoutCancelado(true), RegistroD411Count, semFilhos);
}

void TBloco_D::WriteRegistroD420(const TRegistroD400& pai) {
    EscreveLista(pai.RegistroD420, LayoutMunicipio(true), RegistroD420Count, semFilhos);
}

// ---- D500 to D697 ----------------------------------------------------------------------

namespace {

// The D500 line: a void document (situation 02 to 05) leaves its zero values empty.
struct LinhaD500 {
    const TRegistroD500& r;
    bool vazioSeZero;
};

using CD500 = Campos<LinhaD500>;

CD500::Campo ValorD500(const char* nome, Currency TRegistroD500::*campo, bool sempreVazio = false) {
    return CD500::Livre(nome, [campo, sempreVazio](const TFxTXTClass& e, const LinhaD500& l) {
        return e.LFill(l.r.*campo, 0, 2, sempreVazio || l.vazioSeZero);
    });
}

CD500::Campo TextoD500(const char* nome, QString TRegistroD500::*campo, bool nuloSeSemValor) {
    return CD500::Livre(nome, [campo, nuloSeSemValor](const TFxTXTClass& e, const LinhaD500& l) {
        return e.LFill(l.r.*campo, 0, nuloSeSemValor && l.vazioSeZero);
    });
}

const LayoutRegistro<LinhaD500>& LayoutD500() {
    using R = TRegistroD500;
    static const LayoutRegistro<LinhaD500> l{
        QStringLiteral("D500"),
        {CD500::Inteiro("IND_OPER", [](const LinhaD500& x) { return x.r.IND_OPER; }),
         CD500::Inteiro("IND_EMIT", [](const LinhaD500& x) { return x.r.IND_EMIT; }),
         TextoD500("COD_PART", &R::COD_PART, true),
         TextoD500("COD_MOD", &R::COD_MOD, false),
         CD500::Texto("COD_SIT", [](const LinhaD500& x) { return CodSitParaTexto(x.r.COD_SIT); }),
         TextoD500("SER", &R::SER, false),
         TextoD500("SUB", &R::SUB, true),
         TextoD500("NUM_DOC", &R::NUM_DOC, false),
         CD500::Data("DT_DOC", [](const LinhaD500& x) { return x.r.DT_DOC; }),
         CD500::Data("DT_A_P", [](const LinhaD500& x) { return x.r.DT_A_P; }),
         ValorD500("VL_DOC", &R::VL_DOC),
         ValorD500("VL_DESC", &R::VL_DESC),
         ValorD500("VL_SERV", &R::VL_SERV),
         ValorD500("VL_SERV_NT", &R::VL_SERV_NT),
         ValorD500("VL_TERC", &R::VL_TERC),
         ValorD500("VL_DA", &R::VL_DA),
         ValorD500("VL_BC_ICMS", &R::VL_BC_ICMS),
         ValorD500("VL_ICMS", &R::VL_ICMS),
         TextoD500("COD_INF", &R::COD_INF, true),
         ValorD500("VL_PIS", &R::VL_PIS, true),
         ValorD500("VL_COFINS", &R::VL_COFINS, true),
         TextoD500("COD_CTA", &R::COD_CTA, true),
         CD500::Inteiro(
             "TP_ASSINANTE", [](const LinhaD500& x) { return x.r.TP_ASSINANTE; }, 0, true)}};
    return l;
}

int IndicadorReceita(TFxIndReceita valor) {
    return valor == recTerceiroOutras ? 9 : static_cast<int>(valor);
}

const LayoutRegistro<TRegistroD510>& LayoutD510() {
    using C = Campos<TRegistroD510>;
    using R = TRegistroD510;
    static const LayoutRegistro<R> l{
        QStringLiteral("D510"),
        {C::Texto("NUM_ITEM", &R::NUM_ITEM), C::Texto("COD_ITEM", &R::COD_ITEM),
         C::Texto("COD_CLASS", &R::COD_CLASS), C::Numero("QTD", &R::QTD, 3),
         C::Texto("UNID", &R::UNID), C::Numero("VL_ITEM", &R::VL_ITEM),
         C::Numero("VL_DESC", &R::VL_DESC), C::Texto("CST_ICMS", &R::CST_ICMS, 3),
         C::Texto("CFOP", &R::CFOP, 4), C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS),
         C::Numero("ALIQ_ICMS", &R::ALIQ_ICMS), C::Numero("VL_ICMS", &R::VL_ICMS),
         C::Numero("VL_BC_ICMS_UF", &R::VL_BC_ICMS_UF), C::Numero("VL_ICMS_UF", &R::VL_ICMS_UF),
         C::Inteiro("IND_REC", [](const R& r) { return IndicadorReceita(r.IND_REC); }),
         C::Texto("COD_PART", &R::COD_PART), C::Numero("VL_PIS", &R::VL_PIS),
         C::Numero("VL_COFINS", &R::VL_COFINS), C::Texto("COD_CTA", &R::COD_CTA)}};
    return l;
}

int ServicoPrestado(TFxServicoPrestado valor) {
    return valor == spOutros ? 9 : static_cast<int>(valor);
}

const LayoutRegistro<TRegistroD530>& LayoutD530() {
    using C = Campos<TRegistroD530>;
    using R = TRegistroD530;
    static const LayoutRegistro<R> l{
        QStringLiteral("D530"),
        {C::Inteiro("IND_SERV", [](const R& r) { return ServicoPrestado(r.IND_SERV); }),
         C::Data("DT_INI_SERV", &R::DT_INI_SERV), C::Data("DT_FIN_SERV", &R::DT_FIN_SERV),
         C::Texto("PER_FISCAL", &R::PER_FISCAL), C::Texto("COD_AREA", &R::COD_AREA),
         C::Texto("TERMINAL", &R::TERMINAL)}};
    return l;
}

const LayoutRegistro<TRegistroD590>& LayoutD590() {
    using C = Campos<TRegistroD590>;
    using R = TRegistroD590;
    static const LayoutRegistro<R> l{
        QStringLiteral("D590"),
        {C::Texto("CST_ICMS", &R::CST_ICMS, 3), C::Texto("CFOP", &R::CFOP, 4),
         C::NumeroLargura("ALIQ_ICMS", &R::ALIQ_ICMS, 6), C::Numero("VL_OPR", &R::VL_OPR),
         C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS), C::Numero("VL_ICMS", &R::VL_ICMS),
         C::Numero("VL_BC_ICMS_ST", &R::VL_BC_ICMS_ST), C::Numero("VL_ICMS_ST", &R::VL_ICMS_ST),
         C::Numero("VL_RED_BC", &R::VL_RED_BC), C::Texto("COD_OBS", &R::COD_OBS)}};
    return l;
}

const LayoutRegistro<TRegistroD600>& LayoutD600() {
    using C = Campos<TRegistroD600>;
    using R = TRegistroD600;
    static const LayoutRegistro<R> l{
        QStringLiteral("D600"),
        {C::Texto("COD_MOD", &R::COD_MOD), C::Texto("COD_MUN", &R::COD_MUN, 7),
         C::Texto("SER", &R::SER, 4), C::Inteiro("SUB", &R::SUB, 3),
         C::Inteiro("COD_CONS", &R::COD_CONS, 2), C::Inteiro("QTD_CONS", &R::QTD_CONS),
         C::Data("DT_DOC", &R::DT_DOC), C::Numero("VL_DOC", &R::VL_DOC),
         C::Numero("VL_DESC", &R::VL_DESC), C::Numero("VL_SERV", &R::VL_SERV),
         C::Numero("VL_SERV_NT", &R::VL_SERV_NT), C::Numero("VL_TERC", &R::VL_TERC),
         C::Numero("VL_DA", &R::VL_DA), C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS),
         C::Numero("VL_ICMS", &R::VL_ICMS), C::Numero("VL_PIS", &R::VL_PIS),
         C::Numero("VL_COFINS", &R::VL_COFINS)}};
    return l;
}

// D610 with the seventeen fields of the layout guide, so that the validator accepts it.
const LayoutRegistro<TRegistroD610>& LayoutD610() {
    using C = Campos<TRegistroD610>;
    using R = TRegistroD610;
    static const LayoutRegistro<R> l{
        QStringLiteral("D610"),
        {C::Inteiro("COD_CLASS", &R::COD_CLASS), C::Texto("COD_ITEM", &R::COD_ITEM),
         C::Numero("QTD", &R::QTD, 3), C::Texto("UNID", &R::UNID),
         C::Numero("VL_ITEM", &R::VL_ITEM), C::Numero("VL_DESC", &R::VL_DESC),
         C::Texto("CST_ICMS", &R::CST_ICMS, 3), C::Texto("CFOP", &R::CFOP, 4),
         C::NumeroLargura("ALIQ_ICMS", &R::ALIQ_ICMS, 6), C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS),
         C::Numero("VL_ICMS", &R::VL_ICMS), C::Numero("VL_BC_ICMS_UF", &R::VL_BC_ICMS_UF),
         C::Numero("VL_ICMS_UF", &R::VL_ICMS_UF), C::Numero("VL_RED_BC", &R::VL_RED_BC),
         C::Numero("VL_PIS", &R::VL_PIS), C::Numero("VL_COFINS", &R::VL_COFINS),
         C::Texto("COD_CTA", &R::COD_CTA)}};
    return l;
}

// D690 and D696: the analytic record of a consolidation.
template <class R>
LayoutRegistro<R> LayoutAnaliticoConsolidado(const char* codigo) {
    using C = Campos<R>;
    return {QString::fromLatin1(codigo),
            {C::Texto("CST_ICMS", &R::CST_ICMS, 3), C::Texto("CFOP", &R::CFOP, 4),
             C::NumeroLargura("ALIQ_ICMS", &R::ALIQ_ICMS, 6), C::Numero("VL_OPR", &R::VL_OPR),
             C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS), C::Numero("VL_ICMS", &R::VL_ICMS),
             C::Numero("VL_BC_ICMS_UF", &R::VL_BC_ICMS_UF), C::Numero("VL_ICMS_UF", &R::VL_ICMS_UF),
             C::Numero("VL_RED_BC", &R::VL_RED_BC), C::Texto("COD_OBS", &R::COD_OBS)}};
}

const LayoutRegistro<TRegistroD695>& LayoutD695() {
    using C = Campos<TRegistroD695>;
    using R = TRegistroD695;
    static const LayoutRegistro<R> l{
        QStringLiteral("D695"),
        {C::Texto("COD_MOD", &R::COD_MOD), C::Texto("SER", &R::SER),
         C::Inteiro("NRO_ORD_INI", &R::NRO_ORD_INI, 9),
         C::Inteiro("NRO_ORD_FIN", &R::NRO_ORD_FIN, 9), C::Data("DT_DOC_INI", &R::DT_DOC_INI),
         C::Data("DT_DOC_FIN", &R::DT_DOC_FIN), C::Texto("NOM_MEST", &R::NOM_MEST),
         C::Texto("CHV_COD_DIG", &R::CHV_COD_DIG)}};
    return l;
}

const LayoutRegistro<TRegistroD697>& LayoutD697() {
    using C = Campos<TRegistroD697>;
    using R = TRegistroD697;
    static const LayoutRegistro<R> l{
        QStringLiteral("D697"),
        {C::Texto("UF", &R::UF, 2), C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS),
         C::Numero("VL_ICMS", &R::VL_ICMS)}};
    return l;
}

// ---- D700 to D761 ----------------------------------------------------------------------

// From version 118 the purpose and the billing type have width 1 and the line ends with DED.
const LayoutRegistro<TRegistroD700>& LayoutD700(bool de118) {
    using C = Campos<TRegistroD700>;
    using R = TRegistroD700;
    static const auto montar = [](bool v118) {
        const int largura = v118 ? 1 : 0;
        LayoutRegistro<R> l{
            QStringLiteral("D700"),
            {C::Texto("IND_OPER", [](const R& r) { return IndOperParaTexto(r.IND_OPER); }),
             C::Texto("IND_EMIT", [](const R& r) { return IndEmitParaTexto(r.IND_EMIT); }),
             C::Texto("COD_PART", &R::COD_PART),
             C::Texto("COD_MOD", &R::COD_MOD, 2),
             C::Texto("COD_SIT", [](const R& r) { return CodSitParaTexto(r.COD_SIT); }),
             C::Texto("SER", &R::SER),
             C::Texto("NUM_DOC", &R::NUM_DOC, 9),
             C::Data("DT_DOC", &R::DT_DOC),
             C::Data("DT_E_S", &R::DT_E_S),
             C::Numero("VL_DOC", &R::VL_DOC),
             C::Numero("VL_DESC", &R::VL_DESC),
             C::Numero("VL_SERV", &R::VL_SERV),
             C::Numero("VL_SERV_NT", &R::VL_SERV_NT),
             C::Numero("VL_TERC", &R::VL_TERC),
             C::Numero("VL_DA", &R::VL_DA),
             C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS),
             C::Numero("VL_ICMS", &R::VL_ICMS),
             C::Texto("COD_INF", &R::COD_INF),
             C::Numero("VL_PIS", &R::VL_PIS, 2, true),
             C::Numero("VL_COFINS", &R::VL_COFINS, 2, true),
             C::Texto("CHV_DOCe", &R::CHV_DOCe),
             C::Texto(
                 "FIN_DOCe", [](const R& r) { return FinEmissaoFaturaParaTexto(r.FIN_DOCe); },
                 largura),
             C::Texto(
                 "TIP_FAT", [](const R& r) { return TipoFaturamentoParaTexto(r.TIP_FAT); },
                 largura),
             C::Texto("COD_MOD_DOC_REF", &R::COD_MOD_DOC_REF),
             C::Texto("CHV_DOCe_REF", &R::CHV_DOCe_REF),
             C::Texto("HASH_DOC_REF", &R::HASH_DOC_REF),
             C::Texto("SER_DOC_REF", &R::SER_DOC_REF),
             C::Texto("NUM_DOC_REF", &R::NUM_DOC_REF),
             C::Texto("MES_DOC_REF", &R::MES_DOC_REF),
             C::Texto("COD_MUN_DEST", &R::COD_MUN_DEST)}};
        if (v118) {
            l.campos.push_back(C::Numero("DED", &R::DED, 2, true));
        }
        return l;
    };
    static const LayoutRegistro<R> antes = montar(false), desde118 = montar(true);
    return de118 ? desde118 : antes;
}

// D730 and D760: the analytic record of an invoice or a consolidation.
template <class R>
LayoutRegistro<R> LayoutAnaliticoFatura(const char* codigo) {
    using C = Campos<R>;
    return {QString::fromLatin1(codigo),
            {C::Texto("CST_ICMS", &R::CST_ICMS, 3), C::Texto("CFOP", &R::CFOP, 4),
             C::NumeroLargura("ALIQ_ICMS", &R::ALIQ_ICMS, 6), C::Numero("VL_OPR", &R::VL_OPR),
             C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS), C::Numero("VL_ICMS", &R::VL_ICMS),
             C::Numero("VL_RED_BC", &R::VL_RED_BC), C::Texto("COD_OBS", &R::COD_OBS)}};
}

// D731 and D761: the fund amount of the analytic record.
const LayoutRegistro<TRegistroD731>& LayoutFundoPobreza(bool consolidacao) {
    using C = Campos<TRegistroD731>;
    using R = TRegistroD731;
    static const LayoutRegistro<R> d731{QStringLiteral("D731"),
                                        {C::Numero("VL_FCP_OP", &R::VL_FCP_OP)}};
    static const LayoutRegistro<R> d761{QStringLiteral("D761"),
                                        {C::Numero("VL_FCP_OP", &R::VL_FCP_OP)}};
    return consolidacao ? d761 : d731;
}

// From version 118 PIS and COFINS are empty when zero and DED ends the line.
const LayoutRegistro<TRegistroD750>& LayoutD750(bool de118) {
    using C = Campos<TRegistroD750>;
    using R = TRegistroD750;
    static const auto montar = [](bool v118) {
        LayoutRegistro<R> l{
            QStringLiteral("D750"),
            {C::Texto("COD_MOD", &R::COD_MOD, 2), C::Texto("SER", &R::SER),
             C::Data("DT_DOC", &R::DT_DOC), C::Numero("QTD_CONS", &R::QTD_CONS),
             C::Texto("IND_PREPAGO", [](const R& r) { return FormaPagtoParaTexto(r.IND_PREPAGO); }),
             C::Numero("VL_DOC", &R::VL_DOC), C::Numero("VL_SERV", &R::VL_SERV),
             C::Numero("VL_SERV_NT", &R::VL_SERV_NT), C::Numero("VL_TERC", &R::VL_TERC),
             C::Numero("VL_DESC", &R::VL_DESC), C::Numero("VL_DA", &R::VL_DA),
             C::Numero("VL_BC_ICMS", &R::VL_BC_ICMS), C::Numero("VL_ICMS", &R::VL_ICMS),
             C::Numero("VL_PIS", &R::VL_PIS, 2, v118),
             C::Numero("VL_COFINS", &R::VL_COFINS, 2, v118)}};
        if (v118) {
            l.campos.push_back(C::Numero("DED", &R::DED, 2, true));
        }
        return l;
    };
    static const LayoutRegistro<R> antes = montar(false), desde118 = montar(true);
    return de118 ? desde118 : antes;
}

}  // namespace

// ---- New: D500 to D761 -------------------------------------------------------------------

TRegistroD500* TBloco_D::RegistroD500New() {
    return registroD001_->RegistroD500.New();
}
TRegistroD510* TBloco_D::RegistroD510New() {
    return UltimoPai(registroD001_->RegistroD500, "D510", "D500").RegistroD510.New();
}
TRegistroD530* TBloco_D::RegistroD530New() {
    return UltimoPai(registroD001_->RegistroD500, "D530", "D500").RegistroD530.New();
}
TRegistroD590* TBloco_D::RegistroD590New() {
    return UltimoPai(registroD001_->RegistroD500, "D590", "D500").RegistroD590.New();
}
TRegistroD600* TBloco_D::RegistroD600New() {
    return registroD001_->RegistroD600.New();
}
TRegistroD610* TBloco_D::RegistroD610New() {
    return UltimoPai(registroD001_->RegistroD600, "D610", "D600").RegistroD610.New();
}
TRegistroD690* TBloco_D::RegistroD690New() {
    return UltimoPai(registroD001_->RegistroD600, "D690", "D600").RegistroD690.New();
}
TRegistroD695* TBloco_D::RegistroD695New() {
    return registroD001_->RegistroD695.New();
}
TRegistroD696* TBloco_D::RegistroD696New() {
    return UltimoPai(registroD001_->RegistroD695, "D696", "D695").RegistroD696.New();
}
TRegistroD697* TBloco_D::RegistroD697New() {
    TRegistroD695& d695 = UltimoPai(registroD001_->RegistroD695, "D697", "D695");
    return UltimoPai(d695.RegistroD696, "D697", "D696").RegistroD697.New();
}
TRegistroD700* TBloco_D::RegistroD700New() {
    return registroD001_->RegistroD700.New();
}
TRegistroD730* TBloco_D::RegistroD730New() {
    return UltimoPai(registroD001_->RegistroD700, "D730", "D700").RegistroD730.New();
}
TRegistroD731* TBloco_D::RegistroD731New() {
    TRegistroD700& d700 = UltimoPai(registroD001_->RegistroD700, "D731", "D700");
    return UltimoPai(d700.RegistroD730, "D731", "D730").RegistroD731.New();
}
TRegistroD735* TBloco_D::RegistroD735New() {
    return UltimoPai(registroD001_->RegistroD700, "D735", "D700").RegistroD735.New();
}
TRegistroD737* TBloco_D::RegistroD737New() {
    TRegistroD700& d700 = UltimoPai(registroD001_->RegistroD700, "D737", "D700");
    return UltimoPai(d700.RegistroD735, "D737", "D735").RegistroD737.New();
}
TRegistroD750* TBloco_D::RegistroD750New() {
    return registroD001_->RegistroD750.New();
}
TRegistroD760* TBloco_D::RegistroD760New() {
    return UltimoPai(registroD001_->RegistroD750, "D760", "D750").RegistroD760.New();
}
TRegistroD761* TBloco_D::RegistroD761New() {
    TRegistroD750& d750 = UltimoPai(registroD001_->RegistroD750, "D761", "D750");
    return UltimoPai(d750.RegistroD760, "D761", "D760").RegistroD761.New();
}

// ---- Writers: D500 to D761 ---------------------------------------------------------------

bool TBloco_D::VersaoAPartirDe(TFxVersaoLeiauteSPEDFiscal versao) const {
    return VersaoLeiaute() >= versao;
}

void TBloco_D::WriteRegistroD500() {
    const TRegistroD500List& lista = registroD001_->RegistroD500;
    for (const auto& item : lista) {
        const TRegistroD500& r = *item;
        Linha(MontaLinha(*this, LayoutD500(), LinhaD500{r, DocumentoSemValor(r.COD_SIT)}));
        WriteRegistroD510(r);
        WriteRegistroD530(r);
        WriteRegistroD590(r);
    }
    RegistroD500Count += lista.Count();
}

void TBloco_D::WriteRegistroD510(const TRegistroD500& pai) {
    EscreveLista(pai.RegistroD510, LayoutD510(), RegistroD510Count, semFilhos,
                 OnBeforeWriteRegistroD510, OnWriteRegistroD510, OnAfterWriteRegistroD510);
}

void TBloco_D::WriteRegistroD530(const TRegistroD500& pai) {
    EscreveLista(pai.RegistroD530, LayoutD530(), RegistroD530Count, semFilhos);
}

void TBloco_D::WriteRegistroD590(const TRegistroD500& pai) {
    EscreveLista(pai.RegistroD590, LayoutD590(), RegistroD590Count, semFilhos);
}

void TBloco_D::WriteRegistroD600() {
    const TRegistroD600List& lista = registroD001_->RegistroD600;
    // The layout has no consolidation of communication documents in profile A: the file
    // cannot be made.
    if (!lista.Vazia() && Bloco_0() && Bloco_0()->Registro0000().IND_PERFIL == pfPerfilA) {
        throw EFxSPEDFiscalException(QStringLiteral(
            "O RegistroD600, não deve ser gerado em movimentações de entrada nem saída, no "
            "PerfilA"));
    }
    EscreveLista(lista, LayoutD600(), RegistroD600Count, [this](const TRegistroD600& r) {
        WriteRegistroD610(r);
        WriteRegistroD690(r);
    });
}

void TBloco_D::WriteRegistroD610(const TRegistroD600& pai) {
    EscreveLista(pai.RegistroD610, LayoutD610(), RegistroD610Count, semFilhos);
}

void TBloco_D::WriteRegistroD690(const TRegistroD600& pai) {
    static const auto layout = LayoutAnaliticoConsolidado<TRegistroD690>("D690");
    EscreveLista(pai.RegistroD690, layout, RegistroD690Count, semFilhos);
}

void TBloco_D::WriteRegistroD695() {
    EscreveLista(registroD001_->RegistroD695, LayoutD695(), RegistroD695Count,
                 [this](const TRegistroD695& r) { WriteRegistroD696(r); });
}

void TBloco_D::WriteRegistroD696(const TRegistroD695& pai) {
    static const auto layout = LayoutAnaliticoConsolidado<TRegistroD696>("D696");
    EscreveLista(pai.RegistroD696, layout, RegistroD696Count,
                 [this](const TRegistroD696& r) { WriteRegistroD697(r); });
}

void TBloco_D::WriteRegistroD697(const TRegistroD696& pai) {
    EscreveLista(pai.RegistroD697, LayoutD697(), RegistroD697Count, semFilhos);
}

void TBloco_D::WriteRegistroD700() {
    // The electronic communication invoices exist from version 116; below it the records
    // stay in the tree.
    if (!VersaoAPartirDe(vlVersao116)) {
        return;
    }
    TRegistroD700List& lista = registroD001_->RegistroD700;
    const bool de118 = VersaoAPartirDe(vlVersao118);
    for (const auto& item : lista) {
        const TRegistroD700& r = *item;
        Check(r.COD_MOD.compare(QLatin1String("62"), Qt::CaseInsensitive) == 0,
              QStringLiteral("Registro D700: O código do modelo \"%s\" não está na lista de "
                             "valores válidos \"%s\"!"),
              r.COD_MOD, "[62]");
        const QString sit = CodSitParaTexto(r.COD_SIT);
        Check(sit == QLatin1String("00") || sit == QLatin1String("08"),
              QStringLiteral("Registro D700: O código da situação do documento fiscal \"%s\" não "
                             "está na lista de valores válidos \"%s\"!"),
              sit, "[00, 08]");
        Linha(MontaLinha(*this, LayoutD700(de118), r));
        WriteRegistroD730(r);
        WriteRegistroD735(r);
    }
    RegistroD700Count += lista.Count();
    lista = TRegistroD700List();
}

void TBloco_D::WriteRegistroD730(const TRegistroD700& pai) {
    static const auto layout = LayoutAnaliticoFatura<TRegistroD730>("D730");
    EscreveLista(pai.RegistroD730, layout, RegistroD730Count,
                 [this](const TRegistroD730& r) { WriteRegistroD731(r); });
}

void TBloco_D::WriteRegistroD731(const TRegistroD730& pai) {
    EscreveLista(pai.RegistroD731, LayoutFundoPobreza(false), RegistroD731Count, semFilhos);
}

void TBloco_D::WriteRegistroD735(const TRegistroD700& pai) {
    static const auto layout = LayoutObservacao<TRegistroD735>("D735");
    EscreveLista(pai.RegistroD735, layout, RegistroD735Count,
                 [this](const TRegistroD735& r) { WriteRegistroD737(r); });
}

void TBloco_D::WriteRegistroD737(const TRegistroD735& pai) {
    static const auto layout = LayoutAjusteDocumento<TRegistroD737>("D737");
    EscreveLista(pai.RegistroD737, layout, RegistroD737Count, semFilhos);
}

void TBloco_D::WriteRegistroD750() {
    if (!VersaoAPartirDe(vlVersao116)) {
        return;
    }
    TRegistroD750List& lista = registroD001_->RegistroD750;
    EscreveLista(lista, LayoutD750(VersaoAPartirDe(vlVersao118)), RegistroD750Count,
                 [this](const TRegistroD750& r) { WriteRegistroD760(r); });
    lista = TRegistroD750List();
}

void TBloco_D::WriteRegistroD760(const TRegistroD750& pai) {
    static const auto layout = LayoutAnaliticoFatura<TRegistroD760>("D760");
    EscreveLista(pai.RegistroD760, layout, RegistroD760Count,
                 [this](const TRegistroD760& r) { WriteRegistroD761(r); });
}

void TBloco_D::WriteRegistroD761(const TRegistroD760& pai) {
    EscreveLista(pai.RegistroD761, LayoutFundoPobreza(true), RegistroD761Count, semFilhos);
}

}  // namespace tools::sped::efd
