/*
 * Describes the bank table to the register framework and checks the data typed for a bank. The
 * nickname travels in the generic Observacao field, so the framework's rules for that field govern
 * BAN_APELIDO. ValidarBanco returns an empty text for success and otherwise the message of the
 * first rule that fails.
 */
#include "finance/banks/core/banco.h"

#include "framework/cadastro/core/identificacao_cadastro.h"

namespace finance {

framework::TDefinicaoCadastro DefinicaoCadastroBancos() {
    framework::TDefinicaoCadastro d;
    d.Titulo = QStringLiteral("Bancos");
    d.Tabela = QStringLiteral("TBBANCO");
    d.Chave = QStringLiteral("BAN_IDBANCO");
    d.Descricao = QStringLiteral("BAN_DESCRICAO");
    d.Observacao = QStringLiteral("BAN_APELIDO");
    d.Regras.Perfil = framework::TPerfilCadastro::pcComum;
    d.Regras.CodigoManual = true;
    d.Regras.CodigoNumericoManual = true;
    d.Regras.ObservacaoObrigatoria = true;
    d.Regras.LimiteDescricao = kLimiteDescricaoBanco;
    d.Regras.LimiteObservacao = kLimiteApelidoBanco;
    return d;
}

// Names the same table and columns as DefinicaoCadastroBancos, so a renamed column or a changed
// nickname limit has to reach both.
framework::TConfiguracaoGravacaoFireDAC ConfiguracaoGravacaoBancos() {
    framework::TConfiguracaoGravacaoFireDAC c;
    c.Titulo = QStringLiteral("Bancos");
    c.Tabela = QStringLiteral("TBBANCO");
    c.Chave = QStringLiteral("BAN_IDBANCO");
    c.Descricao = QStringLiteral("BAN_DESCRICAO");
    c.Observacao = QStringLiteral("BAN_APELIDO");
    c.CodigoManual = true;
    c.CodigoNumericoManual = true;
    c.LimiteObservacao = kLimiteApelidoBanco;
    return c;
}

TDadosBanco CriarBanco() {
    return {};
}

// Tests only for an empty text, so a code made of blanks counts as identified here, whereas
// ValidarBanco trims it first.
bool BancoIdentificado(const TDadosBanco& Dados) {
    return !Dados.Codigo.isEmpty();
}

QString DescreverBanco(const TDadosBanco& Dados) {
    return Dados.Descricao;
}

QString ValidarBanco(framework::TAcaoCadastroSimples Acao, const TDadosBanco& /*Original*/,
                     TDadosBanco& Dados) {
    if (Acao == framework::TAcaoCadastroSimples::csExcluir)
        return {};
    framework::TIdentificacaoCadastro id{Dados.Codigo, Dados.Descricao};
    const QString mensagem = framework::ValidarIdentificacaoCadastro(
        id, false, kLimiteDescricaoBanco,
        {framework::TCampoObrigatorio::Criar(QString::fromUtf8("Código"),
                                             !Dados.Codigo.trimmed().isEmpty()),
         framework::TCampoObrigatorio::Criar(QStringLiteral("Apelido"),
                                             !Dados.Observacao.trimmed().isEmpty())});
    if (!mensagem.isEmpty())
        return mensagem;
    bool ok = false;
    // Parsing in 64 bits lets 2147483648 be read as a number and then refused by the range check,
    // which keeps codes within a signed 32-bit integer.
    const qlonglong codigo = Dados.Codigo.trimmed().toLongLong(&ok);
    if (!ok || codigo <= 0 || codigo > 2147483647LL)
        return kMsgCodigoBancoInvalido;
    // Counts the text as typed, outer blanks included, though the required check above trims it.
    if (Dados.Observacao.size() > kLimiteApelidoBanco)
        return kMsgApelidoBancoLongo;
    // Done last, so a refused record keeps the code exactly as the user typed it.
    Dados.Codigo = QString::number(codigo);
    return {};
}

}  // namespace finance
