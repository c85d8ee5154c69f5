/*
 * Describes three card-related registries (cards, terminals and financial companies) to a generic
 * registry framework. For each one, a definition names the table, key and description columns and
 * the rules to apply, and small functions create a blank record, tell whether it has a code, give
 * its display text and validate it. The functions keep no state. Validators return a message,
 * where an empty string means the record is accepted.
 */
#include "finance/cards/core/cadastros_cartao.h"

#include "framework/cadastro/core/identificacao_cadastro.h"

namespace finance {

using framework::TAcaoCadastroSimples;
using framework::TCampoObrigatorio;

namespace {

// Text made up of spaces alone counts as not filled in.
bool Preenchido(const QString& s) {
    return !s.trimmed().isEmpty();
}

}  // namespace

framework::TDefinicaoCadastro DefinicaoCadastroCartoes() {
    framework::TDefinicaoCadastro d;
    d.Titulo = QString::fromUtf8("Cartões");
    d.Tabela = QStringLiteral("TBCARTAO");
    d.Chave = QStringLiteral("CRT_IDCARTAO");
    d.Descricao = QStringLiteral("CRT_DESCRICAO");
    d.Gerador = QStringLiteral("GEN_TBCARTAO_ID");
    // This column pairs with TRegistroCartao::Valor; the other two amounts of a card sit in
    // TDadosCartao and are not named in this definition.
    d.CampoValor = QStringLiteral("CRT_VLRTXADMINISTRATIVA");
    d.Regras.Perfil = framework::TPerfilCadastro::pcCartao;
    d.Regras.LimiteDescricao = kLimiteDescricaoCartao;
    return d;
}

framework::TConfiguracaoGravacaoFireDAC ConfiguracaoGravacaoTerminais() {
    framework::TConfiguracaoGravacaoFireDAC c;
    c.Titulo = QString::fromUtf8("Terminais de Cartão");
    c.Tabela = QStringLiteral("TBCARTAOTERMINAL");
    c.Chave = QStringLiteral("CTR_IDCARTAOTERMINAL");
    c.Descricao = QStringLiteral("CTR_DESCRICAO");
    c.Gerador = QStringLiteral("GEN_TBCARTAOTERMINAL_ID");
    c.CampoValor = QStringLiteral("CTR_VLRALUGUEL");
    return c;
}

framework::TDefinicaoCadastro DefinicaoCadastroTerminais() {
    // Table, key, description, generator and value column are copied from the storage
    // configuration, so a rename there reaches both structures.
    const framework::TConfiguracaoGravacaoFireDAC c = ConfiguracaoGravacaoTerminais();
    framework::TDefinicaoCadastro d;
    d.Titulo = c.Titulo;
    d.Tabela = c.Tabela;
    d.Chave = c.Chave;
    d.Descricao = c.Descricao;
    d.Gerador = c.Gerador;
    d.CampoValor = c.CampoValor;
    d.Regras.Perfil = framework::TPerfilCadastro::pcComum;
    d.Regras.LimiteDescricao = kLimiteDescricaoTerminal;
    return d;
}

// Sets neither a generator nor a value column, so both keep their defaults; the record type has no
// amount either.
framework::TDefinicaoCadastro DefinicaoCadastroFinanceiras() {
    framework::TDefinicaoCadastro d;
    d.Titulo = QString::fromUtf8("Financeiras de Cartão");
    d.Tabela = QStringLiteral("TBCARTAOFINANCEIRA");
    d.Chave = QStringLiteral("ID");
    d.Descricao = QStringLiteral("NOME");
    d.Regras.Perfil = framework::TPerfilCadastro::pcCartaoFinanceira;
    d.Regras.LimiteDescricao = kLimiteDescricaoFinanceira;
    return d;
}

// ---- Cards ----

TRegistroCartao CriarCartao() {
    TRegistroCartao r;
    // A new card starts as debit, so it already meets the type rule in ValidarCartao.
    r.Cartao.Tipo = QStringLiteral("D");
    return r;
}

bool CartaoIdentificado(const TRegistroCartao& Dados) {
    // The code is text and only emptiness is tested, so "0" would count as identified.
    return !Dados.Codigo.isEmpty();
}

QString DescreverCartao(const TRegistroCartao& Dados) {
    return Dados.Descricao;
}

// The comparison is case-sensitive: "d" is not recognised and comes back unchanged.
QString ExibirTipoCartao(const QString& Tipo) {
    if (Tipo == QLatin1String("D"))
        return QString::fromUtf8("Débito");
    if (Tipo == QLatin1String("C"))
        return QString::fromUtf8("Crédito");
    return Tipo;
}

QString ValidarCartao(TAcaoCadastroSimples Acao, const TRegistroCartao&, TRegistroCartao& Dados) {
    // Leaving before the checks lets a record with incomplete data still be deleted.
    if (Acao == TAcaoCadastroSimples::csExcluir)
        return {};
    framework::TIdentificacaoCadastro id{Dados.Codigo, Dados.Descricao};
    // Exactly "D" or "C" passes; an empty type or a lowercase letter makes the required item below
    // unfilled.
    const bool tipo =
        Dados.Cartao.Tipo == QLatin1String("D") || Dados.Cartao.Tipo == QLatin1String("C");
    return framework::ValidarIdentificacaoCadastro(
        id, false, kLimiteDescricaoCartao, {TCampoObrigatorio::Criar(kMsgTipoCartao, tipo)});
}

// ---- Terminals ----

TDadosCartaoTerminal CriarTerminal() {
    return {};
}

bool TerminalIdentificado(const TDadosCartaoTerminal& Dados) {
    return !Dados.Codigo.isEmpty();
}

QString DescreverTerminal(const TDadosCartaoTerminal& Dados) {
    return Dados.Descricao;
}

// Needs no list of extra required items, unlike the card and company validators. The rent in Valor
// is not checked here, and the original record is ignored.
QString ValidarTerminal(TAcaoCadastroSimples Acao, const TDadosCartaoTerminal&,
                        TDadosCartaoTerminal& Dados) {
    if (Acao == TAcaoCadastroSimples::csExcluir)
        return {};
    framework::TIdentificacaoCadastro id{Dados.Codigo, Dados.Descricao};
    return framework::ValidarIdentificacao(id, false, kLimiteDescricaoTerminal);
}

// ---- Financial companies ----

TRegistroCartaoFinanceira CriarFinanceira() {
    return {};
}

bool FinanceiraIdentificada(const TRegistroCartaoFinanceira& Dados) {
    return !Dados.Codigo.isEmpty();
}

QString DescreverFinanceira(const TRegistroCartaoFinanceira& Dados) {
    return Dados.Descricao;
}

// Checks lengths only and returns the first message that applies. Empty values pass, because
// required fields are tested in ValidarFinanceira. Sizes count every character, spaces and
// punctuation included: a CNPJ of 14 digits passes, while the same number written with its dots,
// slash and dash has 18 and is refused.
QString ValidarLimitesFinanceira(const TRegistroCartaoFinanceira& r) {
    const TDadosFinanceiraCartao& f = r.FinanceiraCartao;
    if (f.CNPJ.size() > 14 || f.InscricaoEstadual.size() > 15)
        return kMsgLimitesCnpjIe;
    if (f.Endereco.size() > 60 || f.Numero.size() > 10 || f.Bairro.size() > 60 ||
        f.Complemento.size() > 60)
        return kMsgLimitesEnderecoFinanceira;
    // An empty UF is accepted and "SP" passes, while "S" gives the message.
    if (!r.SiglaUF.isEmpty() && r.SiglaUF.size() != 2)
        return kMsgUFInvalida;
    return {};
}

// Works in two stages: required fields first, lengths second. The complement, municipality and UF
// are not among the required items, so they may stay blank.
QString ValidarFinanceira(TAcaoCadastroSimples Acao, const TRegistroCartaoFinanceira&,
                          TRegistroCartaoFinanceira& Dados) {
    if (Acao == TAcaoCadastroSimples::csExcluir)
        return {};
    const TDadosFinanceiraCartao& f = Dados.FinanceiraCartao;
    framework::TIdentificacaoCadastro id{Dados.Codigo, Dados.Descricao};
    const QString mensagem = framework::ValidarIdentificacaoCadastro(
        id, false, kLimiteDescricaoFinanceira,
        {TCampoObrigatorio::Criar(QStringLiteral("CNPJ"), Preenchido(f.CNPJ)),
         TCampoObrigatorio::Criar(QString::fromUtf8("Inscrição estadual"),
                                  Preenchido(f.InscricaoEstadual)),
         TCampoObrigatorio::Criar(QString::fromUtf8("Endereço"), Preenchido(f.Endereco)),
         TCampoObrigatorio::Criar(QString::fromUtf8("Número"), Preenchido(f.Numero)),
         TCampoObrigatorio::Criar(QStringLiteral("Bairro"), Preenchido(f.Bairro))});
    // A missing field is reported before any length problem, so the user gets one message at a
    // time: with no district and a CNPJ that is too long, the length message appears only after
    // the district is filled in.
    if (!mensagem.isEmpty())
        return mensagem;
    return ValidarLimitesFinanceira(Dados);
}

}  // namespace finance
