/*
 * Database repositories for cards, card terminals and card financial companies, built on the
 * framework's write repository, plus a lookup of where company 1 is located. Each one maps its
 * record to the framework's common code, description and value; cards and companies add columns of
 * their own through hooks that build the select list, the insert and update text, the parameters
 * and the row reader, and those hooks have to agree on the columns. On the way in, null numbers
 * become 0, and on the way out codes that aren't positive become null. Deleting a terminal or a
 * company first looks for a card that names it and is refused with a message if there is one.
 */
#include "finance/cards/store/repositorios_cartao.h"

#include "platform/db/query.h"

namespace finance {

using framework::TAcaoCadastroSimples;
using framework::TCamposCadastro;
using framework::TConfirmacaoCadastro;
using framework::TLinhaCadastro;
using platform::base::Currency;

namespace {

// Cuts blanks at the end only, so a value from a blank-padded column compares equal to the typed
// one: "AB  " gives "AB", while " AB" keeps its leading blank. A null gives an empty string.
QString Texto(const TLinhaCadastro& l, const char* nome) {
    QString s = l.Valor(QString::fromLatin1(nome)).toString();
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

// Null becomes 0, which the records use for "none". InteiroOuNulo does the reverse, so a null
// column is still null after a read and a save.
int Inteiro(const TLinhaCadastro& l, const char* nome) {
    const QVariant v = l.Valor(QString::fromLatin1(nome));
    return v.isNull() ? 0 : v.toInt();
}

// Null and text that doesn't parse both end as a default Currency, so the caller can't tell a
// missing amount from an unreadable one.
Currency Moeda(const TLinhaCadastro& l, const char* nome) {
    const QVariant v = l.Valor(QString::fromLatin1(nome));
    if (v.isNull())
        return {};
    // A value that already is a Currency is taken as it stands; other types go through their text
    // below.
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    return Currency::Parse(v.toString()).value_or(Currency());
}

// Codes count only from 1 up. Binding 0 itself would make the foreign key look for a row with code
// 0, so 0 and negative values are sent as null.
void InteiroOuNulo(platform::db::Query& q, const char* nome, int valor) {
    if (valor > 0)
        q.ParamByName(QString::fromLatin1(nome)).SetAsInteger(valor);
    else
        q.ParamByName(QString::fromLatin1(nome)).Clear();
}

// True when a card names the terminal or the company (the column and the code are ours).
bool CartaoUsa(platform::db::Connection& Conexao, const QString& Coluna, const QString& Codigo) {
    // The code arrives as text. A blank or non-numeric one, as in a record not saved yet, can't be
    // in the integer column, so the answer is false without a query.
    bool ok = false;
    const int codigo = Codigo.trimmed().toInt(&ok);
    if (!ok)
        return false;
    bool usa = false;
    {
        // The inner block ends the query's life before the connection is closed below it.
        platform::db::Query q(Conexao);
        // A column name can't be a bound parameter, so it is placed in the text; both callers pass
        // a literal. One row is enough for the answer, hence "first 1".
        q.SetSQL(QStringLiteral("select first 1 1 from TBCARTAO where %1 = :CODIGO").arg(Coluna));
        q.ParamByName("CODIGO").SetValue(codigo);
        q.Open();
        usa = !q.Eof();
        q.Close();
    }
    // This closes the caller's own connection, so don't call it while another query on that
    // connection is still being read. The next query opens the connection again.
    Conexao.Close();
    return usa;
}

}  // namespace

// ---- Cards ----

TRepositorioCartaoRegistro::TRepositorioCartaoRegistro(platform::db::Connection& Conexao)
    : TRepositorioGravacaoFireDAC(
          Conexao, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroCartoes())) {}

// Only the three common fields go through here. Those in d.Cartao reach the database through
// AjustarParametros.
TCamposCadastro TRepositorioCartaoRegistro::CamposDe(const TRegistroCartao& d) const {
    TCamposCadastro c;
    c.Codigo = d.Codigo;
    c.Descricao = d.Descricao;
    c.Valor = d.Valor;
    return c;
}

// The reverse of CamposDe. It leaves d.Cartao as it was, so values already set there are kept.
void TRepositorioCartaoRegistro::RegistroDe(TRegistroCartao& d, const TCamposCadastro& c) const {
    d.Codigo = c.Codigo;
    d.Descricao = c.Descricao;
    d.Valor = c.Valor;
}

bool TRepositorioCartaoRegistro::Iguais(const TRegistroCartao& A, const TRegistroCartao& B) const {
    return A == B;
}

// The text starts with a comma because it is appended to the framework's own column list. Ler
// fetches these columns by name, so each one it reads has to be here in both modes.
QString TRepositorioCartaoRegistro::ColunasAdicionais(bool Listagem) const {
    QString s = QStringLiteral(
        ", CRT_IDCARTAOTERMINAL, CRT_IDFINANCEIRA, CRT_TIPO, CRT_VLRTXMENSAL, CRT_VLRTXOUTRAS");
    // Subselects leave the number of rows alone: a card without a terminal or company stays in the
    // list with a null name.
    if (Listagem)
        s += QStringLiteral(
            ", (select T.CTR_DESCRICAO from TBCARTAOTERMINAL T where T.CTR_IDCARTAOTERMINAL = "
            "TBCARTAO.CRT_IDCARTAOTERMINAL) as TERMINAL_NOME,\r\n  (select F.NOME from "
            "TBCARTAOFINANCEIRA F where F.ID = TBCARTAO.CRT_IDFINANCEIRA) as FINANCEIRA_NOME");
    return s;
}

// Columns and parameters pair by position in an insert, so both lists must keep the same order:
// the third column, CRT_TIPO, takes the third parameter, :TIPO. A new column also needs its place
// in ColunasAdicionais, AjustarParametros and Ler.
void TRepositorioCartaoRegistro::AjustarComandos(QString& Colunas, QString& Parametros,
                                                 QString& Atribuicoes) {
    Colunas += QStringLiteral(
        ", CRT_IDCARTAOTERMINAL, CRT_IDFINANCEIRA, CRT_TIPO, CRT_VLRTXMENSAL, CRT_VLRTXOUTRAS");
    Parametros += QStringLiteral(", :TERMINAL, :FINANCEIRA, :TIPO, :MENSALIDADE, :OUTRAS");
    Atribuicoes += QStringLiteral(
        ", CRT_IDCARTAOTERMINAL = :TERMINAL, CRT_IDFINANCEIRA = :FINANCEIRA, CRT_TIPO = "
        ":TIPO,\r\nCRT_VLRTXMENSAL = :MENSALIDADE, CRT_VLRTXOUTRAS = :OUTRAS");
}

// Binds the parameters that AjustarComandos named, with the same values whatever the action is.
void TRepositorioCartaoRegistro::AjustarParametros(platform::db::Query& q, TAcaoCadastroSimples,
                                                   const TRegistroCartao& d) {
    InteiroOuNulo(q, "TERMINAL", d.Cartao.Terminal);
    InteiroOuNulo(q, "FINANCEIRA", d.Cartao.Financeira);
    q.ParamByName("TIPO").SetAsString(d.Cartao.Tipo);
    q.ParamByName("MENSALIDADE").SetAsCurrency(d.Cartao.Mensalidade);
    q.ParamByName("OUTRAS").SetAsCurrency(d.Cartao.OutrasTaxas);
}

// The base fills the common fields first, then the extra columns are added. The two list-only
// names are not read, so the same method serves rows with and without them.
TRegistroCartao TRepositorioCartaoRegistro::Ler(const TLinhaCadastro& Linha) {
    TRegistroCartao r = TRepositorioGravacaoFireDAC::Ler(Linha);
    r.Cartao.Terminal = Inteiro(Linha, "CRT_IDCARTAOTERMINAL");
    r.Cartao.Financeira = Inteiro(Linha, "CRT_IDFINANCEIRA");
    r.Cartao.Tipo = Texto(Linha, "CRT_TIPO");
    r.Cartao.Mensalidade = Moeda(Linha, "CRT_VLRTXMENSAL");
    r.Cartao.OutrasTaxas = Moeda(Linha, "CRT_VLRTXOUTRAS");
    return r;
}

// ---- Terminals ----

TRepositorioCartaoTerminalTipado::TRepositorioCartaoTerminalTipado(
    platform::db::Connection& Conexao)
    : TRepositorioGravacaoFireDAC(Conexao, ConfiguracaoGravacaoTerminais()) {}

// A terminal has nothing beyond the common fields, so this class needs no column or parameter
// hooks.
TCamposCadastro TRepositorioCartaoTerminalTipado::CamposDe(const TDadosCartaoTerminal& d) const {
    TCamposCadastro c;
    c.Codigo = d.Codigo;
    c.Descricao = d.Descricao;
    c.Valor = d.Valor;
    return c;
}

void TRepositorioCartaoTerminalTipado::RegistroDe(TDadosCartaoTerminal& d,
                                                  const TCamposCadastro& c) const {
    d.Codigo = c.Codigo;
    d.Descricao = c.Descricao;
    d.Valor = c.Valor;
}

bool TRepositorioCartaoTerminalTipado::Iguais(const TDadosCartaoTerminal& A,
                                              const TDadosCartaoTerminal& B) const {
    return A == B;
}

// Only a deletion is checked; other actions go straight to the base. The code looked up is that of
// Original, the record as it was read, not of Dados. A refusal fills Mensagem and leaves Dados
// untouched.
TConfirmacaoCadastro TRepositorioCartaoTerminalTipado::Gravar(TAcaoCadastroSimples Acao,
                                                              const TDadosCartaoTerminal& Original,
                                                              TDadosCartaoTerminal& Dados,
                                                              QString& Mensagem) {
    // The foreign key refuses it too; this says why in the user's words.
    if (Acao == TAcaoCadastroSimples::csExcluir &&
        CartaoUsa(FConexao, QStringLiteral("CRT_IDCARTAOTERMINAL"), Original.Codigo)) {
        Mensagem = kMsgTerminalEmUso;
        return TConfirmacaoCadastro::ccRejeitada;
    }
    return TRepositorioGravacaoFireDAC::Gravar(Acao, Original, Dados, Mensagem);
}

// ---- Financial companies ----

TRepositorioCartaoFinanceiraRegistro::TRepositorioCartaoFinanceiraRegistro(
    platform::db::Connection& Conexao)
    : TRepositorioGravacaoFireDAC(
          Conexao, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroFinanceiras())) {}

// A company has no amount, so Valor keeps its default.
TCamposCadastro TRepositorioCartaoFinanceiraRegistro::CamposDe(
    const TRegistroCartaoFinanceira& d) const {
    TCamposCadastro c;
    c.Codigo = d.Codigo;
    c.Descricao = d.Descricao;
    return c;
}

void TRepositorioCartaoFinanceiraRegistro::RegistroDe(TRegistroCartaoFinanceira& d,
                                                      const TCamposCadastro& c) const {
    d.Codigo = c.Codigo;
    d.Descricao = c.Descricao;
}

bool TRepositorioCartaoFinanceiraRegistro::Iguais(const TRegistroCartaoFinanceira& A,
                                                  const TRegistroCartaoFinanceira& B) const {
    return A == B;
}

QString TRepositorioCartaoFinanceiraRegistro::ColunasAdicionais(bool) const {
    return QStringLiteral(", CNPJ, IE, ENDERECO, NUMERO, COMPLE, BAIRRO, UF, COD_MUN");
}

// The eight names follow the same order in the columns and the parameters, and ColunasAdicionais
// selects the same eight.
void TRepositorioCartaoFinanceiraRegistro::AjustarComandos(QString& Colunas, QString& Parametros,
                                                           QString& Atribuicoes) {
    Colunas += QStringLiteral(", CNPJ, IE, ENDERECO, NUMERO, COMPLE, BAIRRO, UF, COD_MUN");
    Parametros +=
        QStringLiteral(", :CNPJ, :IE, :ENDERECO, :NUMERO, :COMPLE, :BAIRRO, :UF, :COD_MUN");
    Atribuicoes += QStringLiteral(
        ", CNPJ = :CNPJ, IE = :IE, ENDERECO = :ENDERECO, NUMERO = :NUMERO,\r\nCOMPLE = :COMPLE, "
        "BAIRRO = :BAIRRO, UF = :UF, COD_MUN = :COD_MUN");
}

void TRepositorioCartaoFinanceiraRegistro::AjustarParametros(platform::db::Query& q,
                                                             TAcaoCadastroSimples,
                                                             const TRegistroCartaoFinanceira& d) {
    // The UF sits on the record itself and the other extra fields in FinanceiraCartao, which is
    // why both d and f are used below.
    const TDadosFinanceiraCartao& f = d.FinanceiraCartao;
    q.ParamByName("CNPJ").SetAsString(f.CNPJ);
    q.ParamByName("IE").SetAsString(f.InscricaoEstadual);
    q.ParamByName("ENDERECO").SetAsString(f.Endereco);
    q.ParamByName("NUMERO").SetAsString(f.Numero);
    q.ParamByName("COMPLE").SetAsString(f.Complemento);
    q.ParamByName("BAIRRO").SetAsString(f.Bairro);
    q.ParamByName("UF").SetAsString(d.SiglaUF);
    InteiroOuNulo(q, "COD_MUN", f.CodigoMunicipio);
}

TRegistroCartaoFinanceira TRepositorioCartaoFinanceiraRegistro::Ler(const TLinhaCadastro& Linha) {
    TRegistroCartaoFinanceira r = TRepositorioGravacaoFireDAC::Ler(Linha);
    TDadosFinanceiraCartao& f = r.FinanceiraCartao;
    f.CNPJ = Texto(Linha, "CNPJ");
    f.InscricaoEstadual = Texto(Linha, "IE");
    f.Endereco = Texto(Linha, "ENDERECO");
    f.Numero = Texto(Linha, "NUMERO");
    f.Complemento = Texto(Linha, "COMPLE");
    f.Bairro = Texto(Linha, "BAIRRO");
    f.CodigoMunicipio = Inteiro(Linha, "COD_MUN");
    // Trimmed on both sides, unlike the other texts, because the edit tab looks for this exact
    // text in its UF list.
    r.SiglaUF = Texto(Linha, "UF").trimmed();
    return r;
}

// The same guard as for terminals, on the column that names the company.
TConfirmacaoCadastro TRepositorioCartaoFinanceiraRegistro::Gravar(
    TAcaoCadastroSimples Acao, const TRegistroCartaoFinanceira& Original,
    TRegistroCartaoFinanceira& Dados, QString& Mensagem) {
    if (Acao == TAcaoCadastroSimples::csExcluir &&
        CartaoUsa(FConexao, QStringLiteral("CRT_IDFINANCEIRA"), Original.Codigo)) {
        Mensagem = kMsgFinanceiraEmUso;
        return TConfirmacaoCadastro::ccRejeitada;
    }
    return TRepositorioGravacaoFireDAC::Gravar(Acao, Original, Dados, Mensagem);
}

TLocalizacaoEmpresa LocalizacaoEmpresa(platform::db::Connection& Conexao) {
    TLocalizacaoEmpresa l;
    {
        platform::db::Query q(Conexao);
        // The left join keeps the company's row when no city matches: TOTAL is then 0 and the code
        // null. Grouping by UF calls for an aggregate, and with a TOTAL of 1 min() is simply that
        // city's code. Two cities, say 4299901 and 4299902, give a TOTAL of 2 and the code stays
        // 0, since neither can be preferred.
        q.Open(QStringLiteral(
            "select trim(E.EMP_UF) as UF, min(C.CID_CODIBGE) as COD_IBGE, count(C.CID_CODIBGE) as "
            "TOTAL\r\nfrom TBEMPRESA E\r\nleft join TBCIDADE C on C.CID_UF = E.EMP_UF and "
            "C.CID_DESCRICAO = E.EMP_CIDADE\r\nwhere E.EMP_IDEMPRESA = 1\r\ngroup by E.EMP_UF"));
        // Without a company 1 there is no group and so no row, and the defaults are returned.
        if (!q.Eof()) {
            l.UF = q.FieldByName(QStringLiteral("UF")).AsString().trimmed();
            if (q.FieldByName(QStringLiteral("TOTAL")).AsInteger() == 1)
                l.CodigoMunicipio = q.FieldByName(QStringLiteral("COD_IBGE")).AsInteger();
        }
        q.Close();
    }
    // As in CartaoUsa, the connection is left closed after the query is gone.
    Conexao.Close();
    return l;
}

}  // namespace finance
