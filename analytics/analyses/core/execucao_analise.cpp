/*
 * Decides whether an analysis may run, works out its effective period and hands both to the query.
 * ExecutarConsultaAnalise goes through PrepararConsultaAnalise, where the first failed check
 * throws and ends the run. The cost check evaluates the formulas through UsaCustoAnalise, so it
 * has to follow the validation of the definition.
 */
#include "analytics/analyses/core/execucao_analise.h"

#include "analytics/analyses/core/erros_analise.h"
#include "analytics/analyses/core/formulas_analise.h"
#include "analytics/analyses/core/validacao_analise.h"
#include "framework/messages/core/tipos_mensagem.h"

namespace analytics {

bool UsaCustoAnalise(const TDefinicaoAnalise& Definicao) {
    if (Definicao.Medidas.contains(QStringLiteral("VALOR"))) {
        return true;
    }
    bool usa = false;
    // The evaluation serves only to see which codes are asked for; its value is dropped. For
    // "[F_1] * 2" only F_1 is seen, but the loop also visits the expression of F_1 itself.
    const TResolverMedidaAnalise resolver = [&usa](const QString& codigo, bool) {
        usa = usa || codigo == QLatin1String("VALOR");
        return DefinirValorFormula(1);
    };
    for (const auto& f : Definicao.Formulas) {
        // Throws on a malformed expression.
        AvaliarFormulaAnalise(f.Expressao, resolver);
    }
    return usa;
}

TPeriodoAnalise PrepararConsultaAnalise(const TPermissoesAnalise& Permissoes,
                                        const TDefinicaoAnalise& Definicao,
                                        const TPeriodoAnalise& Perguntado, TDateTime Referencia) {
    if (!VisaoAnalisePermitida(Permissoes, Definicao.Conjunto)) {
        throw EOperacaoAnalise(
            QString::fromUtf8("Você não tem acesso ao conjunto usado nesta análise."));
    }
    if (EhPainelAnalise(Definicao)) {
        throw EArgumentoAnalise(QString::fromUtf8("Execute separadamente as visões do painel."));
    }
    const QStringList mensagens = ValidarDefinicaoAnalise(Definicao);
    if (!mensagens.isEmpty()) {
        throw EArgumentoAnalise(mensagens.join(QStringLiteral("\r\n")));
    }
    // The order of the conditions matters: formulas are parsed only for a stock analysis by a user
    // without the cost right.
    if (Definicao.Conjunto == QLatin1String("ESTOQUE") && !Permissoes.Custos &&
        UsaCustoAnalise(Definicao)) {
        throw EOperacaoAnalise(
            QString::fromUtf8("Você não tem acesso ao custo usado nesta análise."));
    }
    const QStringList filtros =
        ValidarFiltrosAnalise(ConjuntoAnalise(Definicao.Conjunto), Definicao.Filtros, true);
    if (!filtros.isEmpty()) {
        throw EArgumentoAnalise(filtros.join(QStringLiteral("\r\n")));
    }
    return PeriodoEfetivoAnalise(Definicao, Perguntado, Referencia);
}

void ExecutarConsultaAnalise(IConsultaAnalise* Consulta, const TPermissoesAnalise& Permissoes,
                             const TDefinicaoAnalise& Definicao, TResultadoAnalise& Resultado,
                             const TCancelamentoAnalise& Cancelado,
                             const TPeriodoAnalise& Perguntado, TDateTime Referencia) {
    // Runs before the null test, so a refused definition is reported even when there is no query.
    const TPeriodoAnalise periodo =
        PrepararConsultaAnalise(Permissoes, Definicao, Perguntado, Referencia);
    if (!Consulta) {
        throw EArgumentoAusenteAnalise(QString::fromUtf8("Informe a consulta da análise."));
    }
    // An empty function means that the run cannot be cancelled. This test covers a cancellation
    // made before the start; later ones are left to Executar, which gets the same function.
    if (Cancelado && Cancelado()) {
        throw framework::EAbort();
    }
    Consulta->Executar(Definicao, periodo, Resultado, Cancelado);
}

}  // namespace analytics
