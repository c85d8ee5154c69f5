/*
 * Holds the account natures, the captions for type and nature, and the definition, defaults and
 * checks of a chart-of-accounts entry. The table of natures serves both the captions and the
 * validation, so a nature added there is accepted and shown at once. A check returns an empty text
 * when the record is accepted.
 */
#include "registrations/registries/core/conta_contabil.h"

#include "framework/common/core/campos_obrigatorios.h"

namespace registrations {

// Built on the first call and returned by reference. The captions hold accented UTF-8 text, so
// they must be read with fromUtf8. The codes jump from "05" to "09".
const std::array<std::pair<const char*, const char*>, 6>& NaturezasContaContabil() {
    static const std::array<std::pair<const char*, const char*>, 6> naturezas = {{
        {"01", "Contas de Ativo"},
        {"02", "Contas de Passivo"},
        {"03", "Patrimônio Líquido"},
        {"04", "Contas de Resultado"},
        {"05", "Contas de Compensação"},
        {"09", "Outras"},
    }};
    return naturezas;
}

// A lower-case "a" is not recognised and gives "Desconhecido".
QString ExibirTipo(const QString& Tipo) {
    if (Tipo == QLatin1String("A"))
        return QString::fromUtf8("Analítica");
    if (Tipo == QLatin1String("S"))
        return QString::fromUtf8("Sintética");
    return QStringLiteral("Desconhecido");
}

QString ExibirNatureza(const QString& Natureza) {
    for (const auto& [codigo, legenda] : NaturezasContaContabil())
        if (Natureza == QLatin1String(codigo))
            return QString::fromUtf8(legenda);
    return QStringLiteral("Desconhecido");
}

framework::TDefinicaoCadastro DefinicaoCadastroContasContabeis() {
    framework::TDefinicaoCadastro d;
    d.Titulo = QString::fromUtf8("Contas Contábeis");
    d.Tabela = QStringLiteral("TB_CONTA_CONTABIL");
    d.Chave = QStringLiteral("ID_CONTA_CONTABIL");
    d.Descricao = QStringLiteral("NOME_CONTA");
    d.Regras.Perfil = framework::TPerfilCadastro::pcContaContabil;
    d.Regras.LimiteDescricao = kLimiteNomeConta;
    return d;
}

// The type and nature set here already satisfy ValidarContaContabil.
TRegistroContaContabil NovaContaContabil() {
    TRegistroContaContabil r;
    r.ContaContabil.Nivel = 1;
    r.ContaContabil.Tipo = QStringLiteral("A");
    r.ContaContabil.Natureza = QStringLiteral("09");
    return r;
}

bool IdentificarContaContabil(const TRegistroContaContabil& Dados) {
    return !Dados.Codigo.isEmpty();
}

QString DescreverContaContabil(const TRegistroContaContabil& Dados) {
    return Dados.Descricao;
}

// Type and nature are checked first and the lengths only when both are good, so a length message
// never hides a missing choice. An empty name is not refused here.
QString ValidarContaContabil(const TRegistroContaContabil& Dados, int LimiteNome) {
    const TDadosContaContabil& c = Dados.ContaContabil;
    bool natureza = false;
    // The nature must match a code in the table exactly: "06" or "9" counts as not selected.
    for (const auto& [codigo, legenda] : NaturezasContaContabil())
        natureza = natureza || c.Natureza == QLatin1String(codigo);
    const QString faltam = framework::MensagemCamposObrigatorios({
        framework::TCampoObrigatorio::Criar(
            QStringLiteral("Selecione o tipo da conta."),
            c.Tipo == QLatin1String("A") || c.Tipo == QLatin1String("S")),
        framework::TCampoObrigatorio::Criar(QStringLiteral("Selecione a natureza da conta."),
                                            natureza),
    });
    if (!faltam.isEmpty())
        return faltam;
    // One message covers all four limits. A CNPJ written with its punctuation has 18 characters
    // and exceeds the limit of 15.
    if (Dados.Descricao.size() > LimiteNome || c.CodigoAnalitico.size() > kLimiteCodigoAnalitico ||
        c.CodigoRFB.size() > kLimiteCodigoRFB || c.CNPJ.size() > kLimiteCNPJConta)
        return QString::fromUtf8("Confira os limites do nome, dos códigos e do CNPJ da conta.");
    return {};
}

// Deletion skips the checks; other actions use the standard name limit of 60.
QString PrepararContaContabil(framework::TAcaoCadastroSimples Acao, const TRegistroContaContabil&,
                              TRegistroContaContabil& Dados) {
    if (Acao == framework::TAcaoCadastroSimples::csExcluir)
        return {};
    return ValidarContaContabil(Dados, kLimiteNomeConta);
}

}  // namespace registrations
