/*
 * Maps payment methods, installment plans, operators, waiters and ledger accounts between their
 * records and their database tables. Each repository extends the commands of its base class:
 * ColunasAdicionais adds columns to the select and Ler turns the resulting row into a record,
 * while AjustarComandos adds the insert and update text and AjustarParametros fills its
 * parameters. These parts meet only through column and parameter names, so a new column has to be
 * added to each of them and to Iguais. Operators and waiters also read a record again before
 * editing, because their list rows carry no password.
 */
#include "registrations/registries/store/repositorios_pdv.h"

#include "registrations/registries/store/carga_tabela_apoio.h"
#include "registrations/registries/store/valores_linha.h"

#include <QDateTime>

namespace registrations {

using framework::TAcaoCadastroSimples;
using framework::TCamposCadastro;
using framework::TLinhaCadastro;
using platform::db::Query;

namespace {

// Binds a reference that may be absent: 1 and above go in as they are, while zero and negative
// numbers become NULL. A payment method without a nature therefore stores NULL, not 0.
void InteiroOuNulo(Query& q, const char* nome, int valor) {
    if (valor >= 1)
        q.ParamByName(nome).SetAsInteger(valor);
    else
        q.ParamByName(nome).Clear();
}

// A case expression that shows the caption of a code (the column itself otherwise, or the
// fixed text when given). The captions are the program's own constants.
template <std::size_t N>
QString CasoLegenda(const QString& coluna,
                    const std::array<std::pair<const char*, const char*>, N>& itens,
                    const char* senao, const char* alias) {
    // The text starts with a comma because it is appended to a column list. For FIN_TIPO and the
    // pair 1, Dinheiro it gives: , case FIN_TIPO when '1' then cast('Dinheiro' as varchar(60))
    // else FIN_TIPO end as TIPO_NOME.
    QString s = QStringLiteral(", case ") + coluna;
    // Codes and captions go between single quotes without escaping, so neither may contain an
    // apostrophe. The cast gives the captions one type whatever their length.
    for (const auto& [codigo, legenda] : itens)
        s += QStringLiteral(" when '%1' then cast('%2' as varchar(60))")
                 .arg(QString::fromLatin1(codigo), QString::fromUtf8(legenda));
    // With a null senao an unlisted code is shown as stored, which lets the user see what the row
    // holds; a fixed text hides the code.
    s += senao ? QStringLiteral(" else cast('%1' as varchar(60))").arg(QString::fromUtf8(senao))
               : QStringLiteral(" else ") + coluna;
    return s + QStringLiteral(" end as ") + QString::fromLatin1(alias);
}

}  // namespace

// ---- Payment methods ----

TRepositorioFinalizadoraRegistro::TRepositorioFinalizadoraRegistro(
    platform::db::Connection& Conexao)
    : TRepositorioCodigoDescricaoValor(
          Conexao, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroFinalizadoras())) {}

bool TRepositorioFinalizadoraRegistro::Iguais(const TRegistroFinalizadora& A,
                                              const TRegistroFinalizadora& B) const {
    // The comparison covers the stored value, the key, the name and the payment data; a field left
    // out of it would never count as a difference between two records.
    return A.Valor == B.Valor && A.Codigo == B.Codigo && A.Descricao == B.Descricao &&
           A.Finalizadora == B.Finalizadora;
}

// Ler takes the raw columns by name from both kinds of select, so they come whether or not
// Listagem is set. The caption columns are for display in the list and Ler doesn't read them.
QString TRepositorioFinalizadoraRegistro::ColunasAdicionais(bool Listagem) const {
    QString s = QStringLiteral(", FIN_TIPO, FIN_IDNATLANCAMENTO, FIN_IDPGTO_NFCE");
    for (const auto& o : ColunasOpcoesFinalizadora())
        s += QStringLiteral(", ") + QString::fromLatin1(o.Coluna);
    if (Listagem) {
        s += CasoLegenda(QStringLiteral("FIN_TIPO"), TiposFinalizadora(), nullptr, "TIPO_NOME");
        // As a subselect, the lookup gives NULL when the row has no NFC-e type or its type isn't
        // found, and the payment method stays in the list.
        s += QStringLiteral(
            ", (select first 1 P.DESCRICAO from TB_PAGAMENTO_TIPO P"
            " where P.ID = TBFINALIZADORA.FIN_IDPGTO_NFCE) as NFCE_NOME");
    }
    return s;
}

// Extends three texts in step: the insert's columns, the insert's values and the update's
// assignments. The first two are matched by position, so an entry added to one needs its partner
// at the same place in the other.
void TRepositorioFinalizadoraRegistro::AjustarComandos(QString& Colunas, QString& Parametros,
                                                       QString& Atribuicoes) {
    Colunas += QStringLiteral(", FIN_TIPO, FIN_POSICAOECF, FIN_IDNATLANCAMENTO, FIN_IDPGTO_NFCE");
    // FIN_POSICAOECF gets a constant 0 on insert and has no assignment below, so an edit leaves
    // the stored position as it is.
    Parametros += QStringLiteral(", :TIPO, 0, :NATUREZA, :PGTO_NFCE");
    Atribuicoes += QStringLiteral(
        ", FIN_TIPO = :TIPO, FIN_IDNATLANCAMENTO = :NATUREZA, FIN_IDPGTO_NFCE = :PGTO_NFCE");
    // Each option column lends its own name to its parameter, and AjustarParametros goes through
    // the same table to bind them. An option added to that table thus reaches the select, both
    // commands and Ler without a change here.
    for (const auto& o : ColunasOpcoesFinalizadora()) {
        const QString c = QString::fromLatin1(o.Coluna);
        Colunas += QStringLiteral(", ") + c;
        Parametros += QStringLiteral(", :") + c;
        Atribuicoes += QStringLiteral(", %1 = :%1").arg(c);
    }
}

// The action isn't looked at: the same parameters are bound whichever it is. Their names must be
// those used in AjustarComandos.
void TRepositorioFinalizadoraRegistro::AjustarParametros(Query& q, TAcaoCadastroSimples,
                                                         const TRegistroFinalizadora& d) {
    q.ParamByName("TIPO").SetAsString(d.Finalizadora.Tipo);
    // Both references are optional, so an unset one must go in as NULL; the NFC-e subselect then
    // finds no row for it.
    InteiroOuNulo(q, "NATUREZA", d.Finalizadora.Natureza);
    InteiroOuNulo(q, "PGTO_NFCE", d.Finalizadora.PagamentoNFCe);
    for (const auto& o : ColunasOpcoesFinalizadora())
        q.ParamByName(QString::fromLatin1(o.Coluna))
            .SetAsString(TextoFlag(d.Finalizadora.Opcoes.Contem(o.Opcao)));
}

// The base class reads the fields common to these registries, and the payment data is added on
// top. The row may come from the list or from a single-record select, since both carry these
// columns.
TRegistroFinalizadora TRepositorioFinalizadoraRegistro::Ler(const TLinhaCadastro& Linha) {
    TRegistroFinalizadora r = TRepositorioGravacaoFireDAC::Ler(Linha);
    r.Finalizadora.Tipo = TextoDaLinha(Linha, "FIN_TIPO");
    r.Finalizadora.Natureza = InteiroDaLinha(Linha, "FIN_IDNATLANCAMENTO");
    r.Finalizadora.PagamentoNFCe = InteiroDaLinha(Linha, "FIN_IDPGTO_NFCE");
    // The set of options is rebuilt one column at a time, each flag switching its own option on or
    // off.
    for (const auto& o : ColunasOpcoesFinalizadora())
        r.Finalizadora.Opcoes.Definir(o.Opcao, FlagDaLinha(Linha, QString::fromLatin1(o.Coluna)));
    return r;
}

// Only the types marked for NFC-e are offered. The NFCE_NOME subselect of the list has no such
// filter, so a payment method that holds an unmarked type still shows its name.
void CarregarPagamentosNFCe(platform::db::Connection& Conexao, platform::db::MemoryTable& Destino) {
    CarregarTabelaApoio(
        Conexao, Destino,
        QStringLiteral("select ID as CODIGO, DESCRICAO from TB_PAGAMENTO_TIPO where NFCE = "
                       "'S' order by ID"));
}

// ---- Installment plans ----

TRepositorioParcelamentoRegistro::TRepositorioParcelamentoRegistro(
    platform::db::Connection& Conexao)
    : TRepositorioCodigoDescricaoValor(
          Conexao, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroParcelamentos())) {}

bool TRepositorioParcelamentoRegistro::Iguais(const TRegistroParcelamento& A,
                                              const TRegistroParcelamento& B) const {
    // Parcelamento is compared as a whole, so the flags count as Ler understood them and not as
    // the text in the column.
    return A.Valor == B.Valor && A.Codigo == B.Codigo && A.Descricao == B.Descricao &&
           A.Parcelamento == B.Parcelamento;
}

QString TRepositorioParcelamentoRegistro::ColunasAdicionais(bool Listagem) const {
    QString s = QStringLiteral(
        ", PRC_IDNATLANCAMENTO, PRC_QUANTPARCELAS, PRC_INTERVALO, PRC_TIPOJURO, "
        "PRC_TIPOTAXAJURO, PRC_PRIMEIRAAVISTA, PRC_DIFERENCA1PARCELA");
    // The nature's name is looked up for the list alone; a nature that isn't found gives NULL and
    // the plan is still listed.
    if (Listagem)
        s += QStringLiteral(
            ", (select first 1 N.NTL_DESCRICAO from TBNATLANCAMENTO N"
            " where N.NTL_IDNATLANCAMENTO = TBPARCELAMENTO.PRC_IDNATLANCAMENTO) as NATUREZA_NOME");
    return s;
}

void TRepositorioParcelamentoRegistro::AjustarComandos(QString& Colunas, QString& Parametros,
                                                       QString& Atribuicoes) {
    // This order must match that of the parameters below. PERIODICIDADE is the value for
    // PRC_TIPOTAXAJURO, the one pair whose names don't resemble each other.
    Colunas += QStringLiteral(
        ", PRC_IDNATLANCAMENTO, PRC_QUANTPARCELAS, PRC_INTERVALO, PRC_TIPOJURO, "
        "PRC_TIPOTAXAJURO, PRC_PRIMEIRAAVISTA, PRC_DIFERENCA1PARCELA");
    Parametros += QStringLiteral(
        ", :NATUREZA, :QUANTIDADE, :INTERVALO, :TIPOJURO, :PERIODICIDADE, :AVISTA, :DIFERENCA");
    Atribuicoes += QStringLiteral(
        ", PRC_IDNATLANCAMENTO = :NATUREZA, PRC_QUANTPARCELAS = :QUANTIDADE, "
        "PRC_INTERVALO = :INTERVALO, PRC_TIPOJURO = :TIPOJURO, PRC_TIPOTAXAJURO = :PERIODICIDADE, "
        "PRC_PRIMEIRAAVISTA = :AVISTA, PRC_DIFERENCA1PARCELA = :DIFERENCA");
}

void TRepositorioParcelamentoRegistro::AjustarParametros(Query& q, TAcaoCadastroSimples,
                                                         const TRegistroParcelamento& d) {
    const TDadosParcelamento& p = d.Parcelamento;
    // Unlike the nature of a payment method, this one is bound as it stands, with no change of
    // zero into NULL. A plan needs a nature, and a save without one is refused.
    q.ParamByName("NATUREZA").SetAsInteger(p.Natureza);
    q.ParamByName("QUANTIDADE").SetAsInteger(p.Quantidade);
    q.ParamByName("INTERVALO").SetAsInteger(p.Intervalo);
    q.ParamByName("TIPOJURO").SetAsString(p.TipoJuro);
    q.ParamByName("PERIODICIDADE").SetAsString(p.Periodicidade);
    // The two flags are stored as the letters S and N, and FlagDaLinha turns them back in Ler.
    q.ParamByName("AVISTA").SetAsString(TextoFlag(p.PrimeiraAVista));
    q.ParamByName("DIFERENCA").SetAsString(TextoFlag(p.DiferencaNaPrimeira));
}

// Fills the plan through a reference into the record being returned. A flag column holding
// something other than S reads as not set, so the next save of that plan replaces it with N.
TRegistroParcelamento TRepositorioParcelamentoRegistro::Ler(const TLinhaCadastro& Linha) {
    TRegistroParcelamento r = TRepositorioGravacaoFireDAC::Ler(Linha);
    TDadosParcelamento& p = r.Parcelamento;
    p.Natureza = InteiroDaLinha(Linha, "PRC_IDNATLANCAMENTO");
    p.Quantidade = InteiroDaLinha(Linha, "PRC_QUANTPARCELAS");
    p.Intervalo = InteiroDaLinha(Linha, "PRC_INTERVALO");
    p.TipoJuro = TextoDaLinha(Linha, "PRC_TIPOJURO");
    p.Periodicidade = TextoDaLinha(Linha, "PRC_TIPOTAXAJURO");
    p.PrimeiraAVista = FlagDaLinha(Linha, "PRC_PRIMEIRAAVISTA");
    p.DiferencaNaPrimeira = FlagDaLinha(Linha, "PRC_DIFERENCA1PARCELA");
    return r;
}

// ---- Operators and waiters ----

namespace {

// Reads the row of the list's record again by its key with every column of the single-record
// select (the password included); a missing row, or one that differs from the list's once the
// password is left aside, means another session changed it.
template <typename T, typename Repo>
T ReLerComSenha(Repo& repo, platform::db::Connection& conexao, const QString& sql,
                const TLinhaCadastro& linha, const std::function<void(Query&, const T&)>& chave) {
    // The list row has no password column, so this record's password is empty. It supplies the key
    // for the query and is the state the fresh row is compared with.
    const T daLista = repo.Ler(linha);
    T lido{};
    try {
        Query q(conexao);
        q.SetSQL(sql);
        chave(q, daLista);
        q.Open();
        // No row under this key means the record was deleted after the list was loaded; it is
        // reported with the same message as a changed one.
        if (q.Eof())
            throw platform::db::DbError(framework::mensagens_cadastro::kRegistroMudou);
        lido = repo.Ler(TLinhaCadastro::DaConsulta(q));
        q.Close();
        // The password is cleared in a copy, because the list's record has none and any stored
        // password would otherwise look like a change. The record returned keeps it. A change of
        // the password alone therefore goes unnoticed here and is left to the comparison made at
        // the save.
        T semSenha = lido;
        semSenha.Senha.clear();
        if (!repo.Iguais(semSenha, daLista))
            throw platform::db::DbError(framework::mensagens_cadastro::kRegistroMudou);
    } catch (...) {
        // The query was local to the try block, so it is already destroyed when the connection
        // closes here.
        try {
            conexao.Close();
        } catch (...) {
            // The read's own failure is the one reported.
        }
        // Rethrows the exception that brought control here, not one raised by the close.
        throw;
    }
    // On success too the connection is left closed. This stands outside the try block, so a
    // failure to close is passed to the caller without a second attempt.
    conexao.Close();
    return lido;
}

}  // namespace

TRepositorioOperadorRegistro::TRepositorioOperadorRegistro(platform::db::Connection& Conexao)
    : TRepositorioCodigoDescricao(
          Conexao, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroOperadores())) {}

bool TRepositorioOperadorRegistro::Iguais(const TRegistroOperador& A,
                                          const TRegistroOperador& B) const {
    // The password takes part, so a record opened for editing no longer equals its row once
    // another session changes only the password.
    return A.Codigo == B.Codigo && A.Descricao == B.Descricao && A.Senha == B.Senha &&
           A.TipoOperador == B.TipoOperador;
}

QString TRepositorioOperadorRegistro::ColunasAdicionais(bool Listagem) const {
    // The alias SENHA is the name Ler looks for. Only the single-record select has it, which keeps
    // passwords out of the loaded list.
    return Listagem ? QStringLiteral(", OPE_TIPO")
                    : QStringLiteral(", OPE_SENHA as SENHA, OPE_TIPO");
}

void TRepositorioOperadorRegistro::AjustarComandos(QString& Colunas, QString& Parametros,
                                                   QString& Atribuicoes) {
    // Writing uses the real column name; the alias SENHA exists only in the select.
    Colunas += QStringLiteral(", OPE_SENHA, OPE_TIPO");
    Parametros += QStringLiteral(", :SENHA, :TIPO");
    Atribuicoes += QStringLiteral(", OPE_SENHA = :SENHA, OPE_TIPO = :TIPO");
}

void TRepositorioOperadorRegistro::AjustarParametros(Query& q, TAcaoCadastroSimples,
                                                     const TRegistroOperador& d) {
    q.ParamByName("SENHA").SetAsString(d.Senha);
    q.ParamByName("TIPO").SetAsString(d.TipoOperador);
}

TRegistroOperador TRepositorioOperadorRegistro::Ler(const TLinhaCadastro& Linha) {
    TRegistroOperador r = TRepositorioGravacaoFireDAC::Ler(Linha);
    // Rows of both selects come through here, and asking for a column the list lacks must be
    // avoided. For a list row the password stays as the base class left it.
    if (Linha.Tem("SENHA"))
        r.Senha = TextoDaLinha(Linha, "SENHA");
    r.TipoOperador = TextoDaLinha(Linha, "OPE_TIPO");
    return r;
}

// Combines the single-record columns, password included, with the filter on the key, and lets
// ReLerComSenha run and check the result. The lambda binds the key from the list's record.
TRegistroOperador TRepositorioOperadorRegistro::LerParaAlteracao(const TLinhaCadastro& Linha) {
    // The record type is named explicitly because it can't be deduced from a lambda passed as a
    // std::function.
    return ReLerComSenha<TRegistroOperador>(
        *this, FConexao, FComandos.Colunas(ColunasAdicionais(false)) + FComandos.FiltroChave({}),
        Linha,
        [this](Query& q, const TRegistroOperador& r) { FComandos.DefinirChave(q, CamposDe(r)); });
}

TRepositorioGarcomRegistro::TRepositorioGarcomRegistro(platform::db::Connection& Conexao)
    : TRepositorioCodigoDescricao(
          Conexao, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroGarcons())) {}

bool TRepositorioGarcomRegistro::Iguais(const TRegistroGarcom& A, const TRegistroGarcom& B) const {
    // The password and the three rights are all compared, so a change to one of them in another
    // session makes the records differ.
    return A.Codigo == B.Codigo && A.Descricao == B.Descricao && A.Senha == B.Senha &&
           A.PodeCancelar == B.PodeCancelar && A.PodeTransferir == B.PodeTransferir &&
           A.PodeReimprimir == B.PodeReimprimir;
}

QString TRepositorioGarcomRegistro::ColunasAdicionais(bool Listagem) const {
    const QString direitos = QStringLiteral(", PODE_CANCELAR, PODE_TRANSFERIR, PODE_REIMPRIMIR");
    // The column is already called SENHA, so no alias is needed for Ler to find it.
    return Listagem ? direitos : QStringLiteral(", SENHA") + direitos;
}

void TRepositorioGarcomRegistro::AjustarComandos(QString& Colunas, QString& Parametros,
                                                 QString& Atribuicoes) {
    // The columns, the parameters below and their binds list the password first and then the three
    // rights; keep the first two texts in the same order.
    Colunas += QStringLiteral(", SENHA, PODE_CANCELAR, PODE_TRANSFERIR, PODE_REIMPRIMIR");
    Parametros += QStringLiteral(", :SENHA, :CANCELAR, :TRANSFERIR, :REIMPRIMIR");
    Atribuicoes += QStringLiteral(
        ", SENHA = :SENHA, PODE_CANCELAR = :CANCELAR, PODE_TRANSFERIR = :TRANSFERIR, "
        "PODE_REIMPRIMIR = :REIMPRIMIR");
}

void TRepositorioGarcomRegistro::AjustarParametros(Query& q, TAcaoCadastroSimples,
                                                   const TRegistroGarcom& d) {
    // The password is bound exactly as the record holds it, trailing blanks included.
    q.ParamByName("SENHA").SetAsString(d.Senha);
    q.ParamByName("CANCELAR").SetAsString(TextoFlag(d.PodeCancelar));
    q.ParamByName("TRANSFERIR").SetAsString(TextoFlag(d.PodeTransferir));
    q.ParamByName("REIMPRIMIR").SetAsString(TextoFlag(d.PodeReimprimir));
}

TRegistroGarcom TRepositorioGarcomRegistro::Ler(const TLinhaCadastro& Linha) {
    TRegistroGarcom r = TRepositorioGravacaoFireDAC::Ler(Linha);
    // The value is taken directly from the row and not through TextoDaLinha, as the operators' is,
    // because trailing blanks belong to a waiter's password: one stored as ab and two blanks must
    // come back with both.
    if (Linha.Tem("SENHA"))
        r.Senha = Linha.Valor("SENHA").toString();
    r.PodeCancelar = FlagDaLinha(Linha, "PODE_CANCELAR");
    r.PodeTransferir = FlagDaLinha(Linha, "PODE_TRANSFERIR");
    r.PodeReimprimir = FlagDaLinha(Linha, "PODE_REIMPRIMIR");
    return r;
}

// Works as for the operators: the list row gives the key, and the fresh row is returned with its
// password only if the rest still matches.
TRegistroGarcom TRepositorioGarcomRegistro::LerParaAlteracao(const TLinhaCadastro& Linha) {
    return ReLerComSenha<TRegistroGarcom>(
        *this, FConexao, FComandos.Colunas(ColunasAdicionais(false)) + FComandos.FiltroChave({}),
        Linha,
        [this](Query& q, const TRegistroGarcom& r) { FComandos.DefinirChave(q, CamposDe(r)); });
}

// ---- Chart of accounts ----

TRepositorioContaContabilRegistro::TRepositorioContaContabilRegistro(
    platform::db::Connection& Conexao)
    : TRepositorioCodigoDescricao(
          Conexao, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroContasContabeis())) {
}

bool TRepositorioContaContabilRegistro::Iguais(const TRegistroContaContabil& A,
                                               const TRegistroContaContabil& B) const {
    // Ler doesn't read DATA_ALTERACAO, so two reads of a row that differ only in that date compare
    // as equal.
    return A.Codigo == B.Codigo && A.Descricao == B.Descricao && A.ContaContabil == B.ContaContabil;
}

QString TRepositorioContaContabilRegistro::ColunasAdicionais(bool Listagem) const {
    QString s = QStringLiteral(
        ", NIVEL, TIPO_CONTA, CODIGO_NAT_CONTA, COD_CONTA_ANALITICA, COD_CONTA_RFB, "
        "CNPJ_ESTABELECIMENTO, DATA_ALTERACAO");
    // Both captions fall back to a fixed text, unlike the payment kind, which falls back to the
    // code. The codes are compared exactly: a lower-case a in TIPO_CONTA is shown as Desconhecido.
    if (Listagem) {
        static const std::array<std::pair<const char*, const char*>, 2> tipos = {
            {{"A", "Analítica"}, {"S", "Sintética"}}};
        s += CasoLegenda(QStringLiteral("TIPO_CONTA"), tipos, "Desconhecido", "TIPO_NOME");
        s += CasoLegenda(QStringLiteral("CODIGO_NAT_CONTA"), NaturezasContaContabil(),
                         "Desconhecido", "NATUREZA_NOME");
    }
    return s;
}

void TRepositorioContaContabilRegistro::AjustarComandos(QString& Colunas, QString& Parametros,
                                                        QString& Atribuicoes) {
    Colunas += QStringLiteral(
        ", NIVEL, TIPO_CONTA, CODIGO_NAT_CONTA, COD_CONTA_ANALITICA, COD_CONTA_RFB, "
        "CNPJ_ESTABELECIMENTO, DATA_ALTERACAO");
    Parametros += QStringLiteral(
        ", :NIVEL, :TIPO, :NATUREZA, :ANALITICA, :RFB, :CNPJ, "
        ":DATA_ALTERACAO");
    // The date is among the assignments as well as the insert's columns, so an edit that changes
    // nothing else still renews it.
    Atribuicoes += QStringLiteral(
        ", NIVEL = :NIVEL, TIPO_CONTA = :TIPO, CODIGO_NAT_CONTA = :NATUREZA, "
        "COD_CONTA_ANALITICA = :ANALITICA, COD_CONTA_RFB = :RFB, CNPJ_ESTABELECIMENTO = :CNPJ, "
        "DATA_ALTERACAO = :DATA_ALTERACAO");
}

void TRepositorioContaContabilRegistro::AjustarParametros(Query& q, TAcaoCadastroSimples,
                                                          const TRegistroContaContabil& d) {
    const TDadosContaContabil& c = d.ContaContabil;
    q.ParamByName("NIVEL").SetAsInteger(c.Nivel);
    q.ParamByName("TIPO").SetAsString(c.Tipo);
    q.ParamByName("NATUREZA").SetAsString(c.Natureza);
    q.ParamByName("ANALITICA").SetAsString(c.CodigoAnalitico);
    q.ParamByName("RFB").SetAsString(c.CodigoRFB);
    q.ParamByName("CNPJ").SetAsString(c.CNPJ);
    // The time comes from the clock of the machine running the program, not from the record or the
    // database server.
    q.ParamByName("DATA_ALTERACAO").SetAsDateTime(QDateTime::currentDateTime());
}

TRegistroContaContabil TRepositorioContaContabilRegistro::Ler(const TLinhaCadastro& Linha) {
    TRegistroContaContabil r = TRepositorioGravacaoFireDAC::Ler(Linha);
    TDadosContaContabil& c = r.ContaContabil;
    c.Nivel = InteiroDaLinha(Linha, "NIVEL");
    c.Tipo = TextoDaLinha(Linha, "TIPO_CONTA");
    c.Natureza = TextoDaLinha(Linha, "CODIGO_NAT_CONTA");
    // The two codes and the CNPJ are converted straight from the row's values, while the fields
    // above go through the shared readers.
    c.CodigoAnalitico = Linha.Valor("COD_CONTA_ANALITICA").toString();
    c.CodigoRFB = Linha.Valor("COD_CONTA_RFB").toString();
    c.CNPJ = Linha.Valor("CNPJ_ESTABELECIMENTO").toString();
    return r;
}

}  // namespace registrations
