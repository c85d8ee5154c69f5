#include "finance/payables/core/titulo_pagar.h"

#include "framework/common/core/campos_obrigatorios.h"

namespace finance {

using platform::base::Currency;

namespace {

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
    TTituloPagar t;
    t.Situacao = QStringLiteral("A");
    t.Cadastro = Momento;
    t.Emissao = QDateTime(Momento.date(), QTime(0, 0));
    t.Vencimento = QDateTime(Momento.date().addMonths(1), QTime(0, 0));
    t.Natureza = Natureza;
    t.TipoDocumento = 1;
    t.Parcela = 1;
    t.Parcelas = 1;
    t.TipoJuro = p.TipoJuro;
    t.TaxaJuro = p.TaxaJuro;
    t.TipoDesconto = p.TipoDesconto;
    t.Historico = p.Historico;
    t.Juro = p.Juro;
    t.Desconto = p.Desconto;
    return t;
}

QString ValidarTituloPagar(const TTituloPagar& t) {
    using framework::TCampoObrigatorio;
    const QString faltando = framework::MensagemCamposObrigatorios({
        TCampoObrigatorio::Criar(QStringLiteral("Fornecedor"), t.Fornecedor > 0),
        TCampoObrigatorio::Criar(QString::fromUtf8("Natureza do lançamento"), t.Natureza > 0),
        TCampoObrigatorio::Criar(QString::fromUtf8("Número do documento"),
                                 !t.Documento.trimmed().isEmpty()),
        TCampoObrigatorio::Criar(QString::fromUtf8("Data de emissão"), !Vazia(t.Emissao)),
        TCampoObrigatorio::Criar(QStringLiteral("Vencimento"), !Vazia(t.Vencimento)),
        TCampoObrigatorio::Criar(QStringLiteral("Valor"), !t.Valor.IsZero()),
        TCampoObrigatorio::Criar(QStringLiteral("Tipo de juros"), !t.TipoJuro.isEmpty()),
        TCampoObrigatorio::Criar(QStringLiteral("Taxa de juros"), !t.TaxaJuro.isEmpty()),
        TCampoObrigatorio::Criar(QStringLiteral("Tipo de desconto"), !t.TipoDesconto.isEmpty()),
    });
    if (!faltando.isEmpty())
        return faltando;
    if (t.Valor < Currency())
        return kMsgValorPositivoTitulo;
    if (t.Emissao.date() > t.Vencimento.date())
        return kMsgVencimentoAntesEmissao;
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
        r.Juros = t.Juro;
        r.Descontos = t.Desconto;
        r.Total = t.Valor + t.Juro - t.Desconto;
    }
    return r;
}

QString TGravacaoTituloPagar::Preparar(framework::TAcaoCadastroSimples Acao,
                                       const TTituloPagar& Original, TTituloPagar& Dados) {
    if (Dados.Codigo != Original.Codigo || (Acao != framework::TAcaoCadastroSimples::csIncluir &&
                                            Original.Situacao != QLatin1String("A")))
        return QString::fromUtf8("A operação exige um título em aberto.");
    if (Acao == framework::TAcaoCadastroSimples::csExcluir)
        return {};
    Dados.Documento = Dados.Documento.trimmed();
    Dados.Historico = Dados.Historico.trimmed();
    return ValidarTituloPagar(Dados);
}

}  // namespace finance
