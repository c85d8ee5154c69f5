/*
 * Checks the federal contributions and retentions of a note and computes nothing to store.
 * ValidarTributacaoFederal tests signs and ranges first, then the CST against the accepted list,
 * and last whether CST, base, rates and amounts agree. ValidarTributacaoFederalRascunho puts the
 * draft's own rules in front and then calls it. The first failure throws through Recusar, so later
 * checks can rely on earlier ones.
 */
#include "nfse/rps/core/tributacao_federal.h"

#include "nfse/rps/core/calculo_nfse.h"
#include "nfse/rps/core/formato_nfse.h"
#include "platform/base/recusa.h"
#include "tax/rtc/core/calculo_rtc.h"

#include <QStringList>

namespace nfse {
namespace {

[[noreturn]] void Recusar(const QString& mensagem) {
    throw platform::base::ERecusa(mensagem);
}

// The PIS/COFINS CSTs an NFS-e may carry.
const QStringList kCSTsAceitos = {"00", "01", "02", "03", "04", "05", "06",
                                  "07", "08", "09", "49", "98", "99"};

bool Negativo(Currency v) {
    return v < Currency();
}

// Raw values count ten-thousandths, so 999900 is 99.99: that rate passes and 100.00 is refused.
// The message is a template whose %1 receives the rate.
void ValidarAliquota(Currency aliquota, const QString& mensagem) {
    if (Negativo(aliquota) || aliquota > Currency::FromRaw(999900))
        Recusar(mensagem.arg(FormatarCurto(aliquota)));
}

void ValidarDebitosFederais(const TDebitosFederaisNFSe& d) {
    if (Negativo(d.Base))
        Recusar(QStringLiteral("A base de PIS/Cofins nao pode ser negativa."));
    ValidarAliquota(d.AliquotaPIS,
                    QStringLiteral("A aliquota de PIS (%1%) deve ficar entre 0 e 99,99."));
    ValidarAliquota(d.AliquotaCofins,
                    QStringLiteral("A aliquota de Cofins (%1%) deve ficar entre 0 e 99,99."));
    if (Negativo(d.PISProprio))
        Recusar(QStringLiteral("O valor de PIS proprio nao pode ser negativo."));
    if (Negativo(d.CofinsPropria))
        Recusar(QStringLiteral("O valor de Cofins propria nao pode ser negativo."));
}

void ValidarRetencoesFederais(const TRetencoesFederaisNFSe& r) {
    if (Negativo(r.PISRetido))
        Recusar(QStringLiteral("O valor de PIS retido nao pode ser negativo."));
    if (Negativo(r.CofinsRetida))
        Recusar(QStringLiteral("O valor de Cofins retida nao pode ser negativo."));
    if (Negativo(r.CSLLRetida))
        Recusar(QStringLiteral("O valor de CSLL retida nao pode ser negativo."));
    if (Negativo(r.IRRetido))
        Recusar(QStringLiteral("O valor de IR retido nao pode ser negativo."));
}

// A base or a rate alone counts as a debit, even when both amounts are zero.
bool AlgumDebito(const TDebitosFederaisNFSe& d) {
    return !d.PISProprio.IsZero() || !d.CofinsPropria.IsZero() || !d.Base.IsZero() ||
           !d.AliquotaPIS.IsZero() || !d.AliquotaCofins.IsZero();
}

void ValidarCSTDebitosProprios(const QString& cst, const TDebitosFederaisNFSe& d) {
    if (cst.isEmpty() && AlgumDebito(d))
        Recusar(QStringLiteral("Informe o CST dos debitos proprios de PIS e Cofins."));
    if ((cst == QLatin1String("00") || cst == QLatin1String("08") || cst == QLatin1String("09")) &&
        AlgumDebito(d))
        Recusar(QStringLiteral("CST informado nao permite debitos proprios de PIS e Cofins."));
}

void ConferirDebitosProprios(const QString& cst, const TDebitosFederaisNFSe& d) {
    // Negative amounts were refused earlier, so this returns only when both are zero, and base and
    // rates are then not compared with them.
    if (!(d.PISProprio > Currency() || d.CofinsPropria > Currency()))
        return;
    if (d.Base <= Currency())
        Recusar(QStringLiteral("Base de PIS e Cofins invalida."));
    // Only these two CSTs tie the amounts to the rates, and the match is exact: on a base of
    // 1000.00 with a PIS rate of 0.65 the PIS must be 6.50. Other CSTs need only a positive base.
    if (cst == QLatin1String("01") || cst == QLatin1String("02")) {
        if (d.PISProprio != AplicarPercentual(d.Base, d.AliquotaPIS) ||
            d.CofinsPropria != AplicarPercentual(d.Base, d.AliquotaCofins))
            Recusar(
                QStringLiteral("Debitos proprios divergem da base e das aliquotas "
                               "informadas."));
    }
}

}  // namespace

QString ValidarTributacaoFederal(const QString& ACST, const TDebitosFederaisNFSe& ADebitos,
                                 const TRetencoesFederaisNFSe& ARetencoes) {
    ValidarDebitosFederais(ADebitos);
    ValidarRetencoesFederais(ARetencoes);
    // A blank CST skips the list here; ValidarCSTDebitosProprios then accepts it only without
    // debits.
    const QString cst = ACST.trimmed();
    if (!cst.isEmpty() && !kCSTsAceitos.contains(cst))
        Recusar(QStringLiteral("CST de PIS e Cofins nao permitido para NFS-e."));
    ValidarCSTDebitosProprios(cst, ADebitos);
    ConferirDebitosProprios(cst, ADebitos);
    return cst;
}

void ValidarTributacaoFederalRascunho(const TRascunhoRPS& ARascunho) {
    const TRascunhoRPS& r = ARascunho;
    if (!tax::RTCVigente(platform::base::TDateTimeToDateTime(r.Competencia)))
        return;
    // The sign is tested again further on; testing it here gives the draft its own message.
    if (Negativo(r.PISProprio) || Negativo(r.CofinsPropria))
        Recusar(
            QString::fromUtf8("Informe os débitos próprios de PIS/Cofins sem valores negativos."));
    // Currency keeps four decimals, so a value such as 10.005 can be held and has to be refused
    // explicitly.
    if (MaisDeDuasCasas(r.PISProprio) || MaisDeDuasCasas(r.CofinsPropria))
        Recusar(
            QString::fromUtf8("Informe os débitos próprios com no máximo duas casas "
                              "decimais."));
    if (MaisDeDuasCasas(r.BaseFederal) || MaisDeDuasCasas(r.AliquotaPIS) ||
        MaisDeDuasCasas(r.AliquotaCofins))
        Recusar(QString::fromUtf8("Informe base e alíquotas com no máximo duas casas decimais."));
    // Amounts alone under a blank CST are not caught here but by the call below.
    if (r.CSTFederal.trimmed().isEmpty() &&
        (!r.BaseFederal.IsZero() || !r.AliquotaPIS.IsZero() || !r.AliquotaCofins.IsZero()))
        Recusar(QString::fromUtf8("Informe o CST para usar base ou alíquotas de PIS/Cofins."));
    // The braces follow the field order of TDebitosFederaisNFSe, so reordering that struct would
    // swap values silently. The empty retentions are all zero and pass, and the returned CST is
    // not used.
    ValidarTributacaoFederal(
        r.CSTFederal,
        {r.BaseFederal, r.AliquotaPIS, r.AliquotaCofins, r.PISProprio, r.CofinsPropria}, {});
}

}  // namespace nfse
