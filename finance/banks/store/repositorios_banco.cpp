/*
 * Maps banks and bank accounts to the registration framework, which supplies the common insert,
 * update, delete and list. A bank fits in the framework's common fields. An account does not: its
 * extra columns are added to the SQL, bound as parameters and read back by separate overrides,
 * whose column and parameter names must stay in step. The list query alone also computes the
 * bank's nickname and the current balance. Two loaders fill in-memory tables for the pick lists.
 */
#include "finance/banks/store/repositorios_banco.h"

#include "framework/cadastro/store/repositorio_identificacao_cadastro.h"
#include "registrations/registries/core/natureza_lancamento.h"

namespace finance {

using framework::TAcaoCadastroSimples;
using framework::TCamposCadastro;
using framework::TLinhaCadastro;

namespace {

// Drops trailing blanks only, such as the padding of fixed-width columns: "0001  " becomes "0001".
// Otherwise a record read back would differ from the one saved.
QString Texto(const TLinhaCadastro& l, const char* nome) {
    QString s = l.Valor(QString::fromLatin1(nome)).toString();
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

// Null reads as 0, the counterpart of InteiroOuNulo, so an unset number survives a save and a
// read.
int Inteiro(const TLinhaCadastro& l, const char* nome) {
    const QVariant v = l.Valor(QString::fromLatin1(nome));
    return v.isNull() ? 0 : v.toInt();
}

// Zero and negative numbers are written as null.
void InteiroOuNulo(platform::db::Query& q, const char* nome, int valor) {
    if (valor > 0)
        q.ParamByName(QString::fromLatin1(nome)).SetAsInteger(valor);
    else
        q.ParamByName(QString::fromLatin1(nome)).Clear();
}

}  // namespace

// ---- Banks ----

TRepositorioBancoTipado::TRepositorioBancoTipado(platform::db::Connection& Conexao)
    : TRepositorioGravacaoFireDAC(Conexao, ConfiguracaoGravacaoBancos()) {}

TCamposCadastro TRepositorioBancoTipado::CamposDe(const TDadosBanco& d) const {
    TCamposCadastro c;
    c.Codigo = d.Codigo;
    c.Descricao = d.Descricao;
    c.Observacao = d.Observacao;
    return c;
}

// Must mirror CamposDe: a field copied in only one direction would be lost between record and
// table.
void TRepositorioBancoTipado::RegistroDe(TDadosBanco& d, const TCamposCadastro& c) const {
    d.Codigo = c.Codigo;
    d.Descricao = c.Descricao;
    d.Observacao = c.Observacao;
}

// Codes are compared as text, so "0041" and "41" count as different.
bool TRepositorioBancoTipado::Iguais(const TDadosBanco& A, const TDadosBanco& B) const {
    return A.Codigo == B.Codigo && A.Descricao == B.Descricao && A.Observacao == B.Observacao;
}

// ---- Accounts ----

TRepositorioBancoContaRegistro::TRepositorioBancoContaRegistro(platform::db::Connection& Conexao)
    : TRepositorioGravacaoFireDAC(
          Conexao, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroContasBancarias())) {
}

TCamposCadastro TRepositorioBancoContaRegistro::CamposDe(const TRegistroBancoConta& d) const {
    TCamposCadastro c;
    c.Codigo = d.Codigo;
    c.Descricao = d.Descricao;
    return c;
}

// Leaves ContaBancaria untouched; Ler fills it.
void TRepositorioBancoContaRegistro::RegistroDe(TRegistroBancoConta& d,
                                                const TCamposCadastro& c) const {
    d.Codigo = c.Codigo;
    d.Descricao = c.Descricao;
}

bool TRepositorioBancoContaRegistro::Iguais(const TRegistroBancoConta& A,
                                            const TRegistroBancoConta& B) const {
    // ContaBancaria has to take part, or a change of branch or phone alone would pass as no
    // change.
    return A.Codigo == B.Codigo && A.Descricao == B.Descricao && A.ContaBancaria == B.ContaBancaria;
}

// The text is appended to a column list, hence the leading comma. The subqueries refer to
// TB_BANCO_CONTA by name, so the outer query must not give it an alias. A type other than C or D
// yields null, which the sum skips, and coalesce turns an account without movements into 0.
QString TRepositorioBancoContaRegistro::ColunasAdicionais(bool Listagem) const {
    QString s = QStringLiteral(", ID_BANCO, ID_NAT_LANCAMENTO, TIPO, AGENCIA, GERENTE, TELEFONE");
    if (Listagem)
        s += QStringLiteral(
            ", (select B.BAN_APELIDO from TBBANCO B where B.BAN_IDBANCO = TB_BANCO_CONTA.ID_BANCO) "
            "as BANCO,\r\n"
            "  (select coalesce(sum(case M.TP_OPERACAO when 'C' then M.VALOR when 'D' then "
            "-M.VALOR end), 0)\r\n"
            "   from TB_BANCO_MOVIMENTO M\r\n"
            "   where M.ID_CONTA = TB_BANCO_CONTA.ID_BANCO_CONTA and M.DT_VENCIMENTO <= "
            "current_date) as SALDO_ATUAL");
    return s;
}

void TRepositorioBancoContaRegistro::AjustarComandos(QString& Colunas, QString& Parametros,
                                                     QString& Atribuicoes) {
    // Columns and parameters pair up by position, so both lists must keep the same order. The
    // update reuses the same parameter names.
    Colunas += QStringLiteral(", ID_BANCO, ID_NAT_LANCAMENTO, TIPO, AGENCIA, GERENTE, TELEFONE");
    Parametros += QStringLiteral(", :BANCO, :NATUREZA, :TIPO, :AGENCIA, :GERENTE, :TELEFONE");
    Atribuicoes += QStringLiteral(
        ", ID_BANCO = :BANCO, ID_NAT_LANCAMENTO = :NATUREZA, TIPO = :TIPO,\r\n"
        "AGENCIA = :AGENCIA, GERENTE = :GERENTE, TELEFONE = :TELEFONE");
}

void TRepositorioBancoContaRegistro::AjustarParametros(platform::db::Query& q, TAcaoCadastroSimples,
                                                       const TRegistroBancoConta& d) {
    // The action is ignored: insert and update bind the same values.
    const TDadosContaBancaria& c = d.ContaBancaria;
    q.ParamByName("BANCO").SetAsInteger(c.Banco);
    InteiroOuNulo(q, "NATUREZA", c.NaturezaLancamento);
    q.ParamByName("TIPO").SetAsString(c.Tipo);
    q.ParamByName("AGENCIA").SetAsString(c.Agencia);
    q.ParamByName("GERENTE").SetAsString(c.Gerente);
    q.ParamByName("TELEFONE").SetAsString(c.Telefone);
}

TRegistroBancoConta TRepositorioBancoContaRegistro::Ler(const TLinhaCadastro& Linha) {
    // The base reading returns a whole record, so the extra columns must be set after it.
    TRegistroBancoConta r = TRepositorioGravacaoFireDAC::Ler(Linha);
    TDadosContaBancaria& c = r.ContaBancaria;
    c.Banco = Inteiro(Linha, "ID_BANCO");
    c.NaturezaLancamento = Inteiro(Linha, "ID_NAT_LANCAMENTO");
    c.Tipo = Texto(Linha, "TIPO");
    c.Agencia = Texto(Linha, "AGENCIA");
    c.Gerente = Texto(Linha, "GERENTE");
    c.Telefone = Texto(Linha, "TELEFONE");
    return r;
}

// Closes the caller's connection on success and on failure alike. The rows are copied into memory
// first, so Destino stays usable afterwards.
void CarregarBancos(platform::db::Connection& Conexao, platform::db::MemoryTable& Destino) {
    try {
        platform::db::Query q(Conexao);
        q.Open(
            QStringLiteral("select BAN_IDBANCO as CODIGO, BAN_DESCRICAO as DESCRICAO, "
                           "BAN_APELIDO as OBSERVACAO from TBBANCO order by BAN_IDBANCO"));
        Destino.CopyFrom(q);
        q.Close();
    } catch (...) {
        try {
            Conexao.Close();
        } catch (...) {
            // The load's own failure is the one reported.
        }
        throw;
    }
    // Outside the try block, so a failure to close after a good load does reach the caller.
    Conexao.Close();
}

void CarregarNaturezasConta(platform::db::Connection& Conexao, platform::db::MemoryTable& Destino) {
    framework::CarregarIdentificacoesCadastro(
        Conexao,
        framework::ConfiguracaoDaDefinicaoCadastro(registrations::DefinicaoCadastroNaturezas()),
        Destino);
}

}  // namespace finance
