/*
 * Describes the storage of installment plans, the plan a new record starts from, and the
 * required-field rule applied before a write. The rule gathers every missing or unknown choice
 * into one message instead of stopping at the first. It reads the record without changing it, and
 * it does not look at the interest in Valor.
 */
#include "registrations/registries/core/parcelamento.h"

#include "framework/cadastro/core/identificacao_cadastro.h"

namespace registrations {

using framework::TCampoObrigatorio;

framework::TDefinicaoCadastro DefinicaoCadastroParcelamentos() {
    framework::TDefinicaoCadastro d;
    d.Titulo = QStringLiteral("Parcelamentos");
    d.Tabela = QStringLiteral("TBPARCELAMENTO");
    d.Chave = QStringLiteral("PRC_IDPARCELAMENTO");
    d.Descricao = QStringLiteral("PRC_DESCRICAO");
    d.Gerador = QStringLiteral("GEN_TBPARCELAMENTO_ID");
    // The interest column is the definition's value field, matching Valor in the record, which
    // sits outside TDadosParcelamento.
    d.CampoValor = QStringLiteral("PRC_JUROS");
    d.Regras.Perfil = framework::TPerfilCadastro::pcParcelamento;
    d.Regras.LimiteDescricao = kLimiteDescricaoParcelamento;
    return d;
}

TRegistroParcelamento NovoParcelamento() {
    TRegistroParcelamento r;
    // These values satisfy the rule below on their own. Description and Natureza are left empty,
    // so a new plan is refused until both are given.
    r.Parcelamento.Quantidade = 1;
    r.Parcelamento.Intervalo = 30;
    r.Parcelamento.TipoJuro = QStringLiteral("P");
    r.Parcelamento.Periodicidade = QStringLiteral("D");
    r.Parcelamento.DiferencaNaPrimeira = true;
    return r;
}

bool IdentificarParcelamento(const TRegistroParcelamento& Dados) {
    return !Dados.Codigo.isEmpty();
}

QString DescreverParcelamento(const TRegistroParcelamento& Dados) {
    return Dados.Descricao;
}

QString PrepararParcelamento(framework::TAcaoCadastroSimples Acao, const TRegistroParcelamento&,
                             TRegistroParcelamento& Dados) {
    if (Acao == framework::TAcaoCadastroSimples::csExcluir)
        return {};
    const TDadosParcelamento& p = Dados.Parcelamento;
    framework::TIdentificacaoCadastro id{Dados.Codigo, Dados.Descricao};
    // Each entry pairs a label with whether the field is filled, and the order of entries is the
    // order in the message. Zero or negative numbers count as missing: a plan with nature 1, count
    // 0 and interval 0 reports the count and the interval. The letters are case-sensitive, so "p"
    // is reported as a missing interest type.
    return framework::ValidarIdentificacaoCadastro(
        id, false, kLimiteDescricaoParcelamento,
        {
            TCampoObrigatorio::Criar(QString::fromUtf8("Natureza do lançamento"), p.Natureza > 0),
            TCampoObrigatorio::Criar(QStringLiteral("Quantidade de parcelas"), p.Quantidade > 0),
            TCampoObrigatorio::Criar(QStringLiteral("Intervalo em dias"), p.Intervalo > 0),
            TCampoObrigatorio::Criar(
                QStringLiteral("Tipo de juros"),
                p.TipoJuro == QLatin1String("P") || p.TipoJuro == QLatin1String("V")),
            TCampoObrigatorio::Criar(
                QStringLiteral("Periodicidade dos juros"),
                p.Periodicidade == QLatin1String("D") || p.Periodicidade == QLatin1String("M")),
        });
}

}  // namespace registrations
