/*
 * Supplies posting natures and movement types to the shared registry framework: where each is
 * stored, the values a new record starts with, and the rule run before a write. The Preparar
 * functions check the record without changing it and answer with text, where an empty string means
 * accepted and anything else is the message for the user. Both records keep a one-letter kind in
 * Observacao, which is why each definition maps that member to its kind column with a limit of one
 * character.
 */
#include "registrations/registries/core/natureza_lancamento.h"

#include "framework/cadastro/core/identificacao_cadastro.h"

namespace registrations {

using framework::TAcaoCadastroSimples;

framework::TDefinicaoCadastro DefinicaoCadastroNaturezas() {
    framework::TDefinicaoCadastro d;
    d.Titulo = QString::fromUtf8("Naturezas de Lançamento");
    d.Tabela = QStringLiteral("TBNATLANCAMENTO");
    d.Chave = QStringLiteral("NTL_IDNATLANCAMENTO");
    d.Descricao = QStringLiteral("NTL_DESCRICAO");
    d.Gerador = QStringLiteral("GEN_TBNATLANCAMENTO_ID");
    // The kind goes in the generic note column and its classification in the next one;
    // PrepararNatLancamento checks the two as a pair.
    d.Observacao = QStringLiteral("NTL_TIPO");
    d.CampoClassificacao = QStringLiteral("NTL_TIPO_DESPESA");
    // New rows are stored with "N", while "S" marks an internal row. The two values must differ,
    // or rows added by users would count as internal.
    d.CampoInicial = QStringLiteral("NTL_SISTEMA");
    d.ValorInicial = QStringLiteral("N");
    d.ValorProtegido = QStringLiteral("S");
    d.Regras.Perfil = framework::TPerfilCadastro::pcNaturezaLancamento;
    d.Regras.LimiteDescricao = kLimiteDescricaoNatureza;
    d.Regras.LimiteObservacao = 1;
    return d;
}

framework::TConfiguracaoGravacaoFireDAC ConfiguracaoCadastroNaturezas() {
    // Built from the lookup definition, so a column or limit changed there reaches both uses.
    return framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroNaturezas());
}

framework::TConfiguracaoGravacaoFireDAC ConfiguracaoCadastroTiposMovimento() {
    framework::TConfiguracaoGravacaoFireDAC d;
    d.Titulo = QStringLiteral("Tipos de Movimento");
    d.Tabela = QStringLiteral("TBTIPOMOVIMENTO");
    d.Chave = QStringLiteral("TPM_IDTIPOMOVIMENTO");
    d.Descricao = QStringLiteral("TPM_DESCRICAO");
    d.Gerador = QStringLiteral("GEN_TBTIPOMOVIMENTO_ID");
    d.Observacao = QStringLiteral("TPM_TIPO");
    d.LimiteObservacao = 1;
    d.CampoInicial = QStringLiteral("TPM_SISTEMA");
    d.ValorInicial = QStringLiteral("N");
    d.ValorProtegido = QStringLiteral("S");
    d.DescricaoUnica = true;
    d.BloquearEdicaoProtegida = true;
    return d;
}

TDadosNatLancamento NovaNatLancamento() {
    // Filled by position: code, description, kind, classification. "D" with "F" is an accepted
    // pair, so a new record lacks only its description.
    return {{}, {}, QStringLiteral("D"), QStringLiteral("F")};
}

bool IdentificarNatLancamento(const TDadosNatLancamento& Dados) {
    return !Dados.Codigo.isEmpty();
}

QString DescreverNatLancamento(const TDadosNatLancamento& Dados) {
    return Dados.Descricao;
}

QString PrepararNatLancamento(TAcaoCadastroSimples Acao, const TDadosNatLancamento&,
                              TDadosNatLancamento& Dados) {
    // A delete skips the checks, so a row whose stored fields break the rules can still be
    // removed.
    if (Acao == TAcaoCadastroSimples::csExcluir)
        return {};
    framework::TIdentificacaoCadastro id{Dados.Codigo, Dados.Descricao};
    // With false, an empty code is not reported, which a new record needs because its code comes
    // from the generator.
    const QString msg = framework::ValidarIdentificacao(id, false, kLimiteDescricaoNatureza);
    if (!msg.isEmpty())
        return msg;
    const QString& t = Dados.Observacao;
    const QString& c = Dados.Classificacao;
    // The comparison is exact and case-sensitive: "D" with "V" passes, while "C" with "F", "d"
    // with "f" and two empty values all fail.
    const bool par =
        (t == QLatin1String("D") && (c == QLatin1String("F") || c == QLatin1String("V"))) ||
        (t == QLatin1String("C") && c == QLatin1String("R"));
    if (!par)
        return QString::fromUtf8("A classificação deve corresponder ao tipo de lançamento.");
    return {};
}

TDadosTipoMovimento NovoTipoMovimento() {
    return {{}, {}, QStringLiteral("E")};
}

bool IdentificarTipoMovimento(const TDadosTipoMovimento& Dados) {
    return !Dados.Codigo.isEmpty();
}

QString DescreverTipoMovimento(const TDadosTipoMovimento& Dados) {
    return Dados.Descricao;
}

QString PrepararTipoMovimento(TAcaoCadastroSimples Acao, const TDadosTipoMovimento&,
                              TDadosTipoMovimento& Dados) {
    if (Acao == TAcaoCadastroSimples::csExcluir)
        return {};
    framework::TIdentificacaoCadastro id{Dados.Codigo, Dados.Descricao};
    const QString msg = framework::ValidarIdentificacao(id, false, kLimiteDescricaoTipoMovimento);
    if (!msg.isEmpty())
        return msg;
    const QString& t = Dados.Observacao;
    // The list holds one entry, already marked as not filled, so the usual required-fields message
    // carries this sentence as its item.
    if (t != QLatin1String("E") && t != QLatin1String("S") && t != QLatin1String("A"))
        return framework::MensagemCamposObrigatorios({framework::TCampoObrigatorio::Criar(
            QString::fromUtf8("Selecione o tipo de movimento."), false)});
    return {};
}

}  // namespace registrations
