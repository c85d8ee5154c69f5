/*
 * Holds the rules of a payable title: its creation, validation, comparison and calculated amounts.
 * Work common to titles in general is delegated to shared helpers, and this code adds the supplier
 * check and the payable's own choices. The save flow runs the same validation through Preparar.
 */
#include "finance/payables/core/titulo_pagar.h"

#include "finance/receivables/core/campos_titulo.h"

namespace finance {

using platform::base::Currency;

namespace {

// Two null dates count as equal and a null never equals a filled one, so setting or clearing a
// date registers as a change.
bool MesmoMomento(const QDateTime& A, const QDateTime& B) {
    if (A.isNull() || B.isNull())
        return A.isNull() == B.isNull();
    return A == B;
}

bool Vazia(const QDateTime& m) {
    return m.isNull() || !m.isValid();
}

}  // namespace

TTituloPagar NovoTituloPagar(int Natureza, const framework::TConfiguracaoInicialTitulo& p,
                             const QDateTime& Momento) {
    return NovoTituloDigitado<TTituloPagar>(Natureza, p, Momento);
}

QString ValidarTituloPagar(const TTituloPagar& t) {
    const QString faltando =
        CamposFaltandoTitulo(t, QStringLiteral("Fornecedor"), t.Fornecedor > 0);
    if (!faltando.isEmpty())
        return faltando;
    // Zero is accepted; only a negative value is refused.
    if (t.Valor < Currency())
        return kMsgValorPositivoTitulo;
    // Only the days are compared, so a title due on its issue day passes whatever the times.
    if (t.Emissao.date() > t.Vencimento.date())
        return kMsgVencimentoAntesEmissao;
    // The discount date is optional and both limits are included: for a title issued on 1 March
    // and due on 31 March, either day passes and 1 April fails.
    if (!Vazia(t.VencimentoDesconto) && (t.VencimentoDesconto.date() < t.Emissao.date() ||
                                         t.VencimentoDesconto.date() > t.Vencimento.date()))
        return kMsgJanelaDesconto;
    return {};
}

bool TitulosPagarIguais(const TTituloPagar& A, const TTituloPagar& B) {
    return A.Codigo == B.Codigo && A.Situacao == B.Situacao && A.Fornecedor == B.Fornecedor &&
           A.Natureza == B.Natureza && A.TipoDocumento == B.TipoDocumento &&
           A.Documento == B.Documento && A.Historico == B.Historico &&
           MesmoMomento(A.Emissao, B.Emissao) && MesmoMomento(A.Vencimento, B.Vencimento) &&
           MesmoMomento(A.Pagamento, B.Pagamento) && MesmoMomento(A.Quitacao, B.Quitacao) &&
           A.Valor == B.Valor && A.TipoJuro == B.TipoJuro && A.TaxaJuro == B.TaxaJuro &&
           A.Juro == B.Juro && A.TipoDesconto == B.TipoDesconto && A.Desconto == B.Desconto &&
           MesmoMomento(A.VencimentoDesconto, B.VencimentoDesconto) && A.Parcela == B.Parcela &&
           A.Parcelas == B.Parcelas && A.BancoEmissao == B.BancoEmissao &&
           A.BancoPagamento == B.BancoPagamento;
}

TCamposCalculadosTitulo CalcularCamposTituloPagar(const TTituloPagar& t) {
    TCamposCalculadosTitulo r;
    // An open title has its amounts worked out on each call: a value of 100.00 with 2.00 interest
    // and a 5.00 discount totals 97.00.
    if (t.Situacao == QLatin1String("A")) {
        const Currency juros =
            CalcularJurosAtraso(t.TipoJuro, t.TaxaJuro, t.Valor, t.Juro, t.Vencimento, t.Quitacao);
        // The payables show the discount whatever its date (the settlement decides).
        const Currency desconto = CalcularDescontoPontualidade(t.TipoDesconto, t.VencimentoDesconto,
                                                               t.Vencimento, t.Valor, t.Desconto);
        r.Juros = juros;
        r.Descontos = desconto;
        r.Total = t.Valor + juros - desconto;
    } else if (t.Situacao == QLatin1String("L")) {
        // Once settled, the stored amounts are used as they are, so the total no longer moves with
        // the date.
        r.Juros = t.Juro;
        r.Descontos = t.Desconto;
        r.Total = t.Valor + t.Juro - t.Desconto;
    }
    // Any other situation leaves the result as it was default-constructed.
    return r;
}

QString TGravacaoTituloPagar::Preparar(framework::TAcaoCadastroSimples Acao,
                                       const TTituloPagar& Original, TTituloPagar& Dados) {
    // The validator is passed as a function so that the shared routine can apply the payable's
    // rules to Dados.
    return PrepararGravacaoTitulo(Acao, Original, Dados, &ValidarTituloPagar);
}

}  // namespace finance
