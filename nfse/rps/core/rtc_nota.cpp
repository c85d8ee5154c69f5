/*
 * Checks a registered tax rule and applies it to a base, giving three amounts, the values to store
 * and a text for the screen. CalcularRTCNota drives the work: it trims the codes, checks
 * identification and period, then the percentages, and computes only after that. A failed check
 * throws, so a caller gets a complete result or none. The validators can also be called alone, but
 * they compare the CST exactly and need it trimmed. The only shared state is the constant list of
 * codes.
 */
#include "nfse/rps/core/rtc_nota.h"

#include "nfse/rps/core/formato_nfse.h"
#include "platform/base/recusa.h"
#include "tax/rtc/core/calculo_rtc.h"

#include <QSet>

namespace nfse {
namespace {

using platform::base::ERecusa;

// Built on the first call and returned by reference, so later lookups do not copy it. The test
// counts 73 accepted codes, so adding or removing one here means changing that count too.
const QSet<QString>& Permitidas() {
    static const QSet<QString> codigos = {
        "000001", "000006", "010001", "010002", "011003", "200001", "200004", "200005", "200006",
        "200007", "200008", "200016", "200017", "200019", "200020", "200021", "200025", "200026",
        "200027", "200028", "200029", "200030", "200031", "200037", "200038", "200039", "200040",
        "200041", "200042", "200043", "200044", "200045", "200046", "200048", "200051", "200052",
        "200054", "200055", "200056", "221001", "400001", "410001", "410003", "410004", "410005",
        "410006", "410007", "410008", "410009", "410010", "410012", "410014", "410015", "410026",
        "410027", "410033", "410035", "410999", "515001", "550016", "550022", "800001", "800002",
        "811001", "811002", "811003", "820001", "820002", "820003", "820004", "820006", "820007",
        "820009"};
    return codigos;
}

// The shared routine works in double and its result becomes money by bankers' rounding. A base of
// 1000 at 0.9 percent is 9.00; a reduction of 60 leaves 3.60, while a deferral of 50 instead
// leaves 4.50.
Currency Valor(Currency base, double aliquota, double reducao, double diferimento) {
    return Currency::FromDoubleBankers(
        tax::CalcularValorRTC(base.ToDouble(), aliquota, reducao, diferimento));
}

// Gives the stored copy of a percentage. The amounts are computed from the rule's doubles, not
// from these rounded values.
Currency Percentual(double p) {
    return Currency::FromDoubleBankers(p);
}

bool CSTCom(const QString& cst, std::initializer_list<const char*> codigos) {
    for (const char* c : codigos)
        if (cst == QLatin1String(c))
            return true;
    return false;
}

}  // namespace

// The code must come trimmed, since a surrounding blank makes the lookup fail.
bool ClassificacaoRTCPermitidaNFSe(const QString& AClassificacao) {
    return Permitidas().contains(AClassificacao);
}

// For these three CSTs each rate, reduction and deferral must be exactly zero; other CSTs return
// unchecked.
void ValidarValoresClassificacaoSemTributo(const TDadosRegraRTC& ARegra, const QString& ACST) {
    if (!CSTCom(ACST, {"400", "410", "820"}))
        return;
    const TDadosRegraRTC& r = ARegra;
    for (const double p : {r.AliquotaIBSUF, r.AliquotaIBSMunicipal, r.AliquotaCBS, r.ReducaoIBSUF,
                           r.ReducaoIBSMunicipal, r.ReducaoCBS, r.DiferimentoIBSUF,
                           r.DiferimentoIBSMunicipal, r.DiferimentoCBS})
        if (p != 0)
            throw ERecusa(QStringLiteral(
                "A classificacao nao admite os valores de tributacao configurados na regra RTC."));
}

void ValidarPercentuaisRTC(const TDadosRegraRTC& ARegra) {
    const TDadosRegraRTC& r = ARegra;
    for (const double p : {r.ReducaoIBSUF, r.ReducaoIBSMunicipal, r.ReducaoCBS, r.DiferimentoIBSUF,
                           r.DiferimentoIBSMunicipal, r.DiferimentoCBS})
        if (!(p >= 0 && p <= 100))
            throw ERecusa(QStringLiteral("Percentual RTC fora do intervalo permitido."));
}

void ValidarReducaoEDiferimentoRTC(const TDadosRegraRTC& ARegra, const QString& ACST) {
    const TDadosRegraRTC& r = ARegra;
    // Outside these CSTs a reduction must be zero. Within them it must equal the official one
    // exactly, with both IBS reductions held to the same figure, so leaving it at 0 when the
    // official value is 30 is refused as well.
    if (!CSTCom(ACST, {"011", "200", "515"})) {
        if (r.ReducaoIBSUF != 0 || r.ReducaoIBSMunicipal != 0 || r.ReducaoCBS != 0)
            throw ERecusa(QStringLiteral("O CST nao permite reducao de aliquota RTC."));
    } else if (r.ReducaoIBSUF != r.ReducaoOficialIBS ||
               r.ReducaoIBSMunicipal != r.ReducaoOficialIBS ||
               r.ReducaoCBS != r.ReducaoOficialCBS) {
        throw ERecusa(QStringLiteral("Reducao RTC divergente da classificacao cadastrada."));
    }
    // Independent of the reduction rule: "515" may carry both, "510" only a deferral.
    if (!CSTCom(ACST, {"510", "515"}) &&
        (r.DiferimentoIBSUF != 0 || r.DiferimentoIBSMunicipal != 0 || r.DiferimentoCBS != 0))
        throw ERecusa(QStringLiteral("O CST nao permite diferimento RTC."));
}

TResultadoCalculoRTC CalcularRTCNota(const TEntradaCalculoRTC& AEntrada) {
    const TDadosRegraRTC& r = AEntrada.Regra;
    const QString classificacao = r.Classificacao.trimmed();
    const QString cst = r.CST.trimmed();
    if (classificacao.isEmpty())
        throw ERecusa(QStringLiteral("Informe a classificacao RTC da nota."));
    if (!tax::RTCVigente(platform::base::TDateTimeToDateTime(AEntrada.Competencia)))
        throw ERecusa(QStringLiteral(
            "A tabela disponivel nao confirma a classificacao NFS-e antes de 2026."));
    if (!ClassificacaoRTCPermitidaNFSe(classificacao))
        throw ERecusa(QStringLiteral("Classificacao RTC %1 nao permitida para NFS-e na tabela "
                                     "oficial disponivel.")
                          .arg(classificacao));
    if (r.CBS_Pendente)
        throw ERecusa(QStringLiteral("A regra RTC %1 esta pendente.").arg(classificacao));
    // A blank indicator is excused only for the special 410 classifications; in the tests 410004
    // and 410027 pass without one and 410001 does not.
    if (r.IndicadorOperacao.trimmed().isEmpty() &&
        !tax::ClassificacaoRTC410Especial(classificacao, cst))
        throw ERecusa(QStringLiteral("Informe o indicador de operacao NFS-e na regra RTC %1.")
                          .arg(classificacao));
    // The recipient is only checked here; it affects neither the amounts nor the stored data.
    QString destinatario = AEntrada.IndicadorDestinatario.trimmed();
    if (destinatario.isEmpty())
        destinatario = QStringLiteral("0");
    if (destinatario != QLatin1String("0") && destinatario != QLatin1String("1"))
        throw ERecusa(QStringLiteral(
            "Selecione se o destinatario e o proprio tomador ou uma pessoa diferente."));
    // The order decides which message is seen: a negative deferral under CST "410" is reported as
    // a value not admitted, not as out of range.
    ValidarValoresClassificacaoSemTributo(r, cst);
    ValidarPercentuaisRTC(r);
    ValidarReducaoEDiferimentoRTC(r, cst);

    TResultadoCalculoRTC resultado;
    TDadosRTCNota& d = resultado.Dados;
    const Currency base = AEntrada.Base;
    d.ValorIBSUF = Valor(base, r.AliquotaIBSUF, r.ReducaoIBSUF, r.DiferimentoIBSUF);
    d.ValorIBSMunicipal =
        Valor(base, r.AliquotaIBSMunicipal, r.ReducaoIBSMunicipal, r.DiferimentoIBSMunicipal);
    d.ValorCBS = Valor(base, r.AliquotaCBS, r.ReducaoCBS, r.DiferimentoCBS);
    d.CST = r.CST;
    d.IndicadorOperacao = r.IndicadorOperacao.trimmed();
    d.IndicadorFinal = r.IndicadorFinal;
    d.Base = base;
    d.AliquotaIBSUF = Percentual(r.AliquotaIBSUF);
    d.AliquotaIBSMunicipal = Percentual(r.AliquotaIBSMunicipal);
    d.AliquotaCBS = Percentual(r.AliquotaCBS);
    d.ReducaoIBSUF = Percentual(r.ReducaoIBSUF);
    d.ReducaoIBSMunicipal = Percentual(r.ReducaoIBSMunicipal);
    d.ReducaoCBS = Percentual(r.ReducaoCBS);
    d.DiferimentoIBSUF = Percentual(r.DiferimentoIBSUF);
    d.DiferimentoIBSMunicipal = Percentual(r.DiferimentoIBSMunicipal);
    d.DiferimentoCBS = Percentual(r.DiferimentoCBS);
    // One arg call fills the five places in a single pass, so a percent sign inside a value is not
    // taken for a placeholder.
    resultado.Resumo =
        QStringLiteral(
            "RTC %1 | Base R$ %2 | IBS UF R$ %3\r\nIBS municipal R$ %4 "
            "| CBS R$ %5")
            .arg(classificacao, FormatarDuasCasas(base), FormatarDuasCasas(d.ValorIBSUF),
                 FormatarDuasCasas(d.ValorIBSMunicipal), FormatarDuasCasas(d.ValorCBS))
            .trimmed();
    return resultado;
}

}  // namespace nfse
