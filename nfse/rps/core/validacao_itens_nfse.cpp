/*
 * Decides whether a stored RPS may go on to emission, through a chain of checks that stops at the
 * first refusal. ValidarItensNFSe looks at the service lines, then at the codes, the ISSQN data
 * and the leased goods, and last recomputes the totals and compares them with the stored ones. The
 * helpers share no state: each reads the same input and either returns or throws through Recusar.
 * Their order decides which message the user gets when several things are wrong, and later checks
 * rely on earlier ones.
 */
#include "nfse/rps/core/validacao_itens_nfse.h"

#include "nfse/rps/core/calculo_nfse.h"
#include "nfse/rps/core/formato_nfse.h"
#include "platform/base/recusa.h"
#include "platform/fxutil/texto.h"

namespace nfse {
namespace {

// Common way out for the refusals raised here. As it never returns, the code after a guarded call
// can count on the condition being false.
[[noreturn]] void Recusar(const QString& mensagem) {
    throw platform::base::ERecusa(mensagem);
}

void ValidarCodigosServico(const TDadosValidacaoItensNFSe& d) {
    const QString codigo = d.CodigoTributacaoNacional.trimmed();
    // Comes before the general test below so that a code without ISSQN under another layout gets
    // this specific message even when the NBS is missing as well.
    if (CodigoSemIncidenciaISSQN(codigo) && !d.UsaLeiaute102)
        Recusar(QStringLiteral("O codigo nacional %1 exige um fluxo de emissao proprio ainda "
                               "indisponivel.")
                    .arg(codigo));
    // The flags alone are not enough: a text that is blank after trimming is refused even if its
    // flag says it is valid.
    if (codigo.isEmpty() || d.CodigoNBS.trimmed().isEmpty() || !d.CodigoNacionalValido ||
        !d.CodigoNBSValido)
        Recusar(QStringLiteral(
            "Informe na nota o codigo nacional de servico (6 digitos) e o NBS validos."));
}

void ValidarISSQNPorOperacao(const TDadosValidacaoItensNFSe& d) {
    const QString codigo = d.CodigoTributacaoNacional.trimmed();
    const bool semISSQN = CodigoSemIncidenciaISSQN(codigo);
    // A zero percentage means no adjustment. In the chain, ValidarCodigosServico has already
    // refused codes without ISSQN outside layout 1.02, so such a code reaches this point only with
    // that layout.
    if (!d.Calculo.PercentualAjusteBaseISSQN.IsZero()) {
        if (!d.UsaLeiaute102)
            Recusar(
                QStringLiteral("O ajuste percentual da base do ISSQN exige a DPS nacional "
                               "v1.02."));
        if (semISSQN)
            Recusar(
                QStringLiteral("A operacao sem incidencia de ISSQN nao admite ajuste "
                               "percentual da base desse imposto."));
    }
    if (semISSQN && (d.Calculo.ISSRetido || !d.Calculo.AliquotaISS.IsZero() ||
                     !d.Calculo.AliquotaISSRetido.IsZero()))
        Recusar(
            QStringLiteral("A operacao %1 nao admite aliquota ou retencao de ISSQN.").arg(codigo));
}

void ValidarBensLocados(const TDadosValidacaoItensNFSe& d) {
    // For other service codes the leased-good data is not looked at, so it may stay empty.
    if (!CodigoLocacaoBensMoveis(d.CodigoTributacaoNacional))
        return;
    if (d.Itens.size() > 1000)
        Recusar(QStringLiteral("A locacao admite ate 1000 bens por DPS."));
    for (const TItemValidacaoServicoNFSe& item : d.Itens)
        if (!BemLocadoValido(item.BemLocado))
            Recusar(QStringLiteral("Informe NCM de oito digitos, descricao e quantidade de 1 a "
                                   "999 no bem locado do item %1.")
                        .arg(item.NumeroItem));
}

// Compares with a tolerance of one cent in either direction. Raw units are ten-thousandths, so raw
// 100 is 0.01: 50.00 against 50.01 still agrees, while 50.00 against 50.0101 differs.
bool Difere(Currency gravado, Currency calculado) {
    const Currency diferenca = gravado - calculado;
    const Currency umCentavo = Currency::FromRaw(100);
    return diferenca > umCentavo || diferenca < -umCentavo;
}

void ConferirTotaisGravados(const TTotaisGravadosNFSe& g, const TResultadoCalculoNFSe& c) {
    // In each message %1 is the stored value and %2 the calculated one. Both go into a single arg
    // call, which replaces the two markers in one pass.
    const auto conferir = [](Currency gravado, Currency calculado, const QString& mensagem) {
        if (Difere(gravado, calculado))
            Recusar(mensagem.arg(FormatarDuasCasas(gravado), FormatarDuasCasas(calculado)));
    };
    conferir(g.BaseCalculo, c.BaseCalculoISS,
             QStringLiteral("A base de calculo gravada no RPS (%1) difere do valor atual "
                            "calculado (%2). Abra o RPS, confira deducoes e servicos e grave "
                            "novamente."));
    conferir(g.ValorLiquido, c.ValorLiquido,
             QStringLiteral("O valor liquido gravado no RPS (%1) difere do valor atual calculado "
                            "(%2). Abra o RPS, confira retencoes e descontos e grave novamente."));
    conferir(g.ValorISS, c.ValorISS,
             QStringLiteral("O ISS gravado no RPS (%1) difere do valor calculado (%2). Abra o RPS "
                            "e grave novamente."));
    conferir(g.ValorISSRetido, c.ValorISSRetido,
             QStringLiteral("O ISS retido gravado no RPS (%1) difere do valor calculado (%2). "
                            "Confira retencao e aliquota no RPS."));
}

}  // namespace

bool BemLocadoValido(const TBemMovelLocadoNFSe& ABem) {
    const QString ncm = ABem.NCM.trimmed();
    const QString descricao = ABem.Descricao.trimmed();
    // Sizes are taken after trimming, so surrounding blanks do not count towards the limits.
    return ncm.size() == 8 && platform::fxutil::ApenasDigitos(ncm) &&
           ncm != QLatin1String("00000000") && !descricao.isEmpty() && descricao.size() <= 150 &&
           ABem.Quantidade >= 1 && ABem.Quantidade <= 999;
}

void ValidarItensNFSe(const TDadosValidacaoItensNFSe& ADados) {
    // Must come first: with no lines the loops would pass without testing anything and the
    // recomputed total would be zero.
    if (ADados.Itens.empty())
        Recusar(QStringLiteral("O RPS %1 nao possui servicos. Inclua ao menos um item antes de "
                               "emitir.")
                    .arg(ADados.NumeroRPS));
    for (const TItemValidacaoServicoNFSe& item : ADados.Itens)
        if (!item.ProdutoValido || item.DescricaoProduto.trimmed().isEmpty())
            Recusar(QStringLiteral("O item de servico %1 (produto %2) esta sem produto valido ou "
                                   "descricao. Corrija o item no RPS antes de emitir.")
                        .arg(item.NumeroItem)
                        .arg(item.CodigoProduto));
    ValidarCodigosServico(ADados);
    ValidarISSQNPorOperacao(ADados);
    ValidarBensLocados(ADados);

    // Works on a copy and restarts the sum at zero, so the stored ValorServicos has no influence:
    // lines of 60 and 40 give 100 whatever it held.
    TEntradaCalculoNFSe calculo = ADados.Calculo;
    calculo.ValorServicos = Currency();
    for (const TItemValidacaoServicoNFSe& item : ADados.Itens)
        calculo.ValorServicos += item.ValorServico;
    ConferirTotaisGravados(ADados.TotaisGravados, CalcularValoresNFSe(calculo));
}

}  // namespace nfse
