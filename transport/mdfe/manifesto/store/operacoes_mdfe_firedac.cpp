/*
 * Changes and reads the rows that belong to one manifest, identified by number and series. A
 * change goes through ExecutarOperacaoMDFe, which opens a transactional connection, runs the
 * statements, and commits or rolls back as a whole. Changes to insurers and units first lock the
 * manifest's header row with ConferirMDFeEmAberto, so its status cannot move while child rows are
 * written; copying locks the header by itself, and deletion puts the condition in its own
 * statement. The loaders take no lock and fill a memory table from a separate connection. The only
 * shared state is the optional step run just before a commit.
 */
#include "transport/mdfe/manifesto/store/operacoes_mdfe_firedac.h"

#include "platform/base/recusa.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"

#include <memory>

namespace transport {

using platform::base::ERecusa;
using platform::db::Connection;
using platform::db::Isolation;
using platform::db::MemoryTable;
namespace msg = mensagens_mdfe;

namespace {

// Holds the step in a function-local static and hands it out by reference, so the setter and
// ExecutarOperacaoMDFe work on the same object. It starts empty, which is why it is tested before
// being called.
std::function<void()>& AntesDeConfirmar() {
    static std::function<void()> passo;
    return passo;
}

// Builds the name of a document type's child table: mdCTe with "_UNIDTRANS" gives
// TBMDFE_CTE_UNIDTRANS. A table name cannot be a bound parameter, so it goes into the SQL text; it
// comes only from the document type and the suffixes written in this code.
QString NomeTabela(TTipoDocumentoMDFe Tipo, const char* sufixo = "") {
    return TabelaDocumentoMDFe(Tipo) + QLatin1String(sufixo);
}

// Fills the table with every row of the statement, read on a connection of its own.
void Carregar(MemoryTable& Tabela, const QString& Definicao, const QString& Sql,
              const QVariantList& Valores) {
    // Declared before the query so that it is destroyed after it.
    std::unique_ptr<Connection> conexao = framework::CriarConexaoFireDAC(Definicao);
    platform::db::Query consulta(*conexao);
    // The statement is opened before the table is touched, so a failing query leaves the table
    // with what it held.
    consulta.Open(Sql, Valores);
    Tabela.Close();
    Tabela.CopyFrom(consulta);
    Tabela.Open();
    consulta.Close();
}

// Keeps the amount as a Currency inside the variant instead of passing it through a floating-point
// number.
QVariant Moeda(const platform::base::Currency& valor) {
    return QVariant::fromValue(valor);
}

// A statement with its values.
struct TComando {
    QString Sql;
    // In the order in which the placeholders appear in Sql. An update therefore lists the new
    // values first and the key of its where clause last.
    QVariantList Valores;
};

// Removes one row of the open manifest (Falta when none).
void ExcluirLinha(int Numero, int Serie, const TComando& Excluir, const QString& Falta,
                  const QString& Definicao) {
    // The lambda captures by reference, which holds because ExecutarOperacaoMDFe runs it before
    // returning.
    ExecutarOperacaoMDFe(
        [&](Connection& c) {
            // Goes first: a manifest that is closed or has a key is refused with the open-manifest
            // text even when the row is also missing.
            ConferirMDFeEmAberto(c, Numero, Serie);
            // The where clause carries the row's full key, so any count but one means the row is
            // gone; the exception rolls the transaction back.
            if (c.ExecSQL(Excluir.Sql, Excluir.Valores) != 1)
                throw ERecusa(Falta);
        },
        Isolation::ReadCommitted, Definicao);
}

// Writes a row of the open manifest with the list it keys (an insurer's endorsements, a unit's
// seals): a changed row loses its list's rows and is updated (Falta when gone), a new one is
// inserted; then each item is inserted with the item's key values before it.
void GravarLinhaComLista(int Numero, int Serie, bool Alterando, const TComando& ExcluirLista,
                         const TComando& Alterar, const TComando& Incluir, const QString& Falta,
                         const TComando& IncluirItem, const QStringList& Itens,
                         const QString& Definicao) {
    ExecutarOperacaoMDFe(
        [&](Connection& c) {
            // The lock taken here lasts until the transaction ends and covers the row and its
            // whole list.
            ConferirMDFeEmAberto(c, Numero, Serie);
            if (Alterando) {
                // Must come before the update. Changing the row's key carries its list along in
                // the database, so afterwards the old key would match no list row and the old
                // items would stay beside the new ones.
                c.ExecSQL(ExcluirLista.Sql, ExcluirLista.Valores);
                // When another user has already changed or removed the row, the exception also
                // undoes the list deletion just made.
                if (c.ExecSQL(Alterar.Sql, Alterar.Valores) != 1)
                    throw ERecusa(Falta);
            } else {
                c.ExecSQL(Incluir.Sql, Incluir.Valores);
            }
            // The item is appended as the last value, so its placeholder has to be the last one in
            // IncluirItem: {1, 1, CNPJ, "AP2"} plus "A" fills :NAVER with "A". An empty list
            // inserts nothing and leaves a changed row without items.
            for (const QString& item : Itens)
                c.ExecSQL(IncluirItem.Sql, IncluirItem.Valores + QVariantList{item});
        },
        Isolation::ReadCommitted, Definicao);
}

}  // namespace

// The step stays set for every later operation until it is replaced; an empty function removes it.
void DefinirAntesDeConfirmarOperacoesMDFe(std::function<void()> Passo) {
    AntesDeConfirmar() = std::move(Passo);
}

// Statements, step and commit happen in a fixed order, and the error type tells the caller the
// outcome: the operation's own exception means rolled back, EOperacaoMDFeIndeterminada means
// unknown.
void ExecutarOperacaoMDFe(const std::function<void(Connection& Conexao)>& Operacao,
                          Isolation Isolamento, const QString& Definicao) {
    std::unique_ptr<Connection> conexao = framework::CriarConexaoTransacional(Definicao);
    // Starts from the connection's own defaults and changes only the isolation, so the remaining
    // options, such as how locks are waited for, stay as the connection defines them.
    platform::db::TransactionOptions opcoes = conexao->DefaultTransactionOptions();
    opcoes.isolation = Isolamento;
    try {
        conexao->StartTransaction(opcoes);
        Operacao(*conexao);
    } catch (...) {
        // A rollback can fail too, for instance on a lost link. Its exception is swallowed here so
        // that it does not take the place of the first one.
        try {
            // StartTransaction is inside the outer try, so there may be no transaction to roll
            // back.
            if (conexao->InTransaction())
                conexao->Rollback();
        } catch (...) {
            // The operation's own failure is what is reported.
        }
        // With the inner handler finished, this rethrows the operation's exception with its type
        // intact; callers tell ERecusa from a lock conflict by it.
        throw;
    }
    // At this point all statements have been executed and the locks are still held, but nothing is
    // committed.
    if (AntesDeConfirmar())
        AntesDeConfirmar()();
    // Kept outside the try above: once a commit has been requested its failure does not prove that
    // nothing was written, so it is reported with a type of its own and not handled as a rollback.
    platform::db::CommitOrThrowIndeterminate(*conexao, [](const std::exception&) {
        return EOperacaoMDFeIndeterminada(msg::kOperacaoIndeterminada);
    });
    // Reached only after a confirmed commit; on the other paths the connection is released by its
    // unique_ptr.
    conexao->Close();
}

// Has to be called inside a transaction that also makes the change, because the lock protects
// nothing once that transaction ends.
void ConferirMDFeEmAberto(Connection& Conexao, int Numero, int Serie) {
    // The nullif over trim makes a null, empty or blank key count as no key. The condition and the
    // lock are in one statement, so no other session can change the status between the check and
    // the write.
    const QVariant linha = Conexao.ExecScalar(
        "select ID_MDFE from TBMDFE where ID_MDFE = :NUMERO and ID_SERIE = :SERIE and "
        "ID_SITUACAO = 'A' and nullif(trim(XML_CHAVE), '') is null with lock",
        {Numero, Serie});
    // No row comes back for a manifest that does not exist, is in another status or has a key; all
    // three get the same refusal.
    if (linha.isNull())
        throw ERecusa(msg::kSomenteEmAberto);
}

// Used for writing, replacing, deleting and reading, so that a typed identifier is always compared
// in the form in which it was stored.
QVariant IdentificadorCargaMDFe(TTipoDocumentoMDFe Tipo, const QString& Texto) {
    // A CT-e's text is returned untouched, including surrounding blanks.
    if (Tipo == TTipoDocumentoMDFe::mdCTe)
        return Texto;
    bool ok = false;
    const int valor = Texto.trimmed().toInt(&ok);
    // Empty text, letters and numbers beyond the range of int all fail the conversion. " 7" is
    // accepted and becomes 7.
    if (!ok)
        throw ERecusa(msg::kIdentificadorNumerico);
    return valor;
}

int ClonarMDFe(int Numero, int Serie, const QString& Definicao) {
    // Filled inside the transaction and returned only after the commit, so a caller does not get
    // the number of a copy that was rolled back.
    int copia = 0;
    ExecutarOperacaoMDFe(
        [&](Connection& c) {
            // Locks the source without looking at its status, so an authorised manifest can be
            // copied as well.
            if (c.ExecScalar("select ID_MDFE from TBMDFE where ID_MDFE = :NUMERO and ID_SERIE = "
                             ":SERIE with lock",
                             {Numero, Serie})
                    .isNull())
                throw ERecusa(msg::kCopiaNaoLocalizada);
            // Highest number of the series plus one: with 5 and 80 in the series the copy is 81,
            // whatever other series hold. The snapshot isolation gives this query and the
            // procedure the same view of committed rows.
            copia = c.ExecScalar(
                         "select coalesce(max(ID_MDFE), 0) + 1 from TBMDFE where "
                         "ID_SERIE = :SERIE",
                         {Serie})
                        .toInt();
            // The procedure takes the series first and the number second, the reverse of the order
            // used elsewhere here.
            const QVariant feita =
                c.ExecScalar("execute procedure PR_MDFE_CLONAR(:SERIE, :NUMERO)", {Serie, Numero});
            // The copy's lines are removed by the number computed here: a procedure that
            // numbered it otherwise would leave them, so nothing is kept.
            if (feita.toInt() != copia)
                throw ERecusa(msg::kCopiaNaoLocalizada);
            // Runs in the procedure's transaction, so a copy with CIOT lines is not committed at
            // any moment. The filter on the copy's number leaves the source's lines alone.
            c.ExecSQL("delete from TBMDFE_CIOT where ID_MDFE = :COPIA and ID_SERIE = :SERIE",
                      {copia, Serie});
        },
        Isolation::Snapshot, Definicao);
    return copia;
}

void ExcluirMDFeEmAberto(int Numero, int Serie, const QString& Definicao) {
    ExecutarOperacaoMDFe(
        [&](Connection& c) {
            // The condition is part of the delete, so no separate check or lock is needed. Only
            // the header is named; the child rows go with it through the database's cascade.
            const int n = c.ExecSQL(
                "delete from TBMDFE where ID_MDFE = :NUMERO and ID_SERIE = :SERIE and "
                "ID_SITUACAO = 'A' and nullif(trim(XML_CHAVE), '') is null",
                {Numero, Serie});
            // Zero rows covers a missing manifest as well as one that is closed or has a key.
            if (n != 1)
                throw ERecusa(msg::kExcluirSomenteEmAberto);
        },
        Isolation::ReadCommitted, Definicao);
}

// CNPJ and policy together identify an insurer's row, but CNPJOriginal alone decides between
// update and insert; ApoliceOriginal only takes part in finding the old row.
void GravarSeguroMDFe(int Numero, int Serie, const QString& CNPJOriginal,
                      const QString& ApoliceOriginal, const TSeguroMDFe& Seguro,
                      const QString& Definicao) {
    // The deletion looks for the original key while the endorsements are inserted under the new
    // one. Changing AP1 to AP2 removes the endorsements of AP1, updates the row and writes the
    // given list under AP2.
    GravarLinhaComLista(
        Numero, Serie, !CNPJOriginal.isEmpty(),
        {"delete from TBMDFE_SEGUROS_AVERBACAO where ID_MDFE = :NUMERO and ID_SERIE = :SERIE and "
         "CNPJ = :CNPJ and APOLICE = :APOLICE",
         {Numero, Serie, CNPJOriginal, ApoliceOriginal}},
        {"update TBMDFE_SEGUROS set ID_RESPONSAVEL = :RESPONSAVEL, ID_CNPJCPF = :DOCUMENTO, NOME = "
         ":NOME, CNPJ = :CNPJ, APOLICE = :APOLICE where ID_MDFE = :NUMERO and ID_SERIE = :SERIE "
         "and CNPJ = :CNPJ_ORIGINAL and APOLICE = :APOLICE_ORIGINAL",
         {Seguro.Responsavel, Seguro.DocumentoResponsavel, Seguro.Nome, Seguro.CNPJ, Seguro.Apolice,
          Numero, Serie, CNPJOriginal, ApoliceOriginal}},
        {"insert into TBMDFE_SEGUROS (ID_MDFE, ID_SERIE, ID_RESPONSAVEL, ID_CNPJCPF, NOME, CNPJ, "
         "APOLICE) values (:NUMERO, :SERIE, :RESPONSAVEL, :DOCUMENTO, :NOME, :CNPJ, :APOLICE)",
         {Numero, Serie, Seguro.Responsavel, Seguro.DocumentoResponsavel, Seguro.Nome, Seguro.CNPJ,
          Seguro.Apolice}},
        msg::kSeguroNaoEncontrado,
        {"insert into TBMDFE_SEGUROS_AVERBACAO (ID_MDFE, ID_SERIE, CNPJ, APOLICE, NAVER) values "
         "(:NUMERO, :SERIE, :CNPJ, :APOLICE, :NAVER)",
         {Numero, Serie, Seguro.CNPJ, Seguro.Apolice}},
        Seguro.Averbacoes, Definicao);
}

void ExcluirSeguroMDFe(int Numero, int Serie, const QString& CNPJ, const QString& Apolice,
                       const QString& Definicao) {
    // Both parts of the key are needed, since one insurer may have several policies on the
    // manifest.
    ExcluirLinha(Numero, Serie,
                 {"delete from TBMDFE_SEGUROS where ID_MDFE = :NUMERO and ID_SERIE = :SERIE and "
                  "CNPJ = :CNPJ and APOLICE = :APOLICE",
                  {Numero, Serie, CNPJ, Apolice}},
                 msg::kSeguroNaoEncontrado, Definicao);
}

// The document's key is not replaceable: old and new row are both looked up with Unidade.Chave,
// and only the identification, type and quantity change.
void GravarUnidadeTransporteMDFe(int Numero, int Serie, TTipoDocumentoMDFe Tipo,
                                 const QString& IdentificacaoOriginal,
                                 const TUnidadeTransporteMDFe& Unidade, const QString& Definicao) {
    // Checked before a connection is opened, so this refusal comes first even for a manifest that
    // is no longer open.
    if (Unidade.Chave.isEmpty() || Unidade.Identificacao.isEmpty())
        throw ERecusa(msg::kInformeUnidadeTransporte);
    const QString tabela = NomeTabela(Tipo, "_UNIDTRANS");
    // The seal table's name is the unit table's plus "_LACRE", hence %1_LACRE in both list
    // statements. Old seals are removed by the original identification, new ones inserted with the
    // current one.
    GravarLinhaComLista(
        Numero, Serie, !IdentificacaoOriginal.isEmpty(),
        {QStringLiteral("delete from %1_LACRE where ID_MDFE = :NUMERO and ID_SERIE = :SERIE and "
                        "ID_CHAVE = :CHAVE and ID_IDENTIFICACAO = :IDENTIFICACAO")
             .arg(tabela),
         {Numero, Serie, Unidade.Chave, IdentificacaoOriginal}},
        {QStringLiteral("update %1 set ID_IDENTIFICACAO = :IDENTIFICACAO, ID_TIPO = :TIPO, "
                        "QUANTIDADE = :QUANTIDADE where ID_MDFE = :NUMERO and ID_SERIE = :SERIE "
                        "and ID_CHAVE = :CHAVE and ID_IDENTIFICACAO = :ORIGINAL")
             .arg(tabela),
         {Unidade.Identificacao, Unidade.Tipo, Moeda(Unidade.Quantidade), Numero, Serie,
          Unidade.Chave, IdentificacaoOriginal}},
        {QStringLiteral("insert into %1 (ID_MDFE, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO, ID_TIPO, "
                        "QUANTIDADE) values (:NUMERO, :SERIE, :CHAVE, :IDENTIFICACAO, :TIPO, "
                        ":QUANTIDADE)")
             .arg(tabela),
         {Numero, Serie, Unidade.Chave, Unidade.Identificacao, Unidade.Tipo,
          Moeda(Unidade.Quantidade)}},
        msg::kUnidadeNaoEncontrada,
        {QStringLiteral("insert into %1_LACRE (ID_MDFE, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO, "
                        "ID_LACRE) values (:NUMERO, :SERIE, :CHAVE, :IDENTIFICACAO, :LACRE)")
             .arg(tabela),
         {Numero, Serie, Unidade.Chave, Unidade.Identificacao}},
        Unidade.Lacres, Definicao);
}

void ExcluirUnidadeTransporteMDFe(int Numero, int Serie, TTipoDocumentoMDFe Tipo,
                                  const QString& Chave, const QString& Identificacao,
                                  const QString& Definicao) {
    ExcluirLinha(Numero, Serie,
                 {QStringLiteral("delete from %1 where ID_MDFE = :NUMERO and ID_SERIE = :SERIE and "
                                 "ID_CHAVE = :CHAVE and ID_IDENTIFICACAO = :IDENTIFICACAO")
                      .arg(NomeTabela(Tipo, "_UNIDTRANS")),
                  {Numero, Serie, Chave, Identificacao}},
                 msg::kUnidadeNaoEncontrada, Definicao);
}

// The row's key adds the identifier to the document's key and the transport unit. Only the
// identifier can be changed; a replacement keeps looking under the same document and transport
// unit.
void GravarUnidadeCargaMDFe(int Numero, int Serie, TTipoDocumentoMDFe Tipo,
                            const QString& IdentificadorOriginal, const TUnidadeCargaMDFe& Unidade,
                            const QString& Definicao) {
    if (Unidade.Chave.isEmpty() || Unidade.Transporte.isEmpty() || Unidade.Identificador.isEmpty())
        throw ERecusa(msg::kInformeUnidadeCarga);
    // Converted before the transaction starts, so a non-numeric NF-e identifier is refused without
    // locking anything.
    const QVariant valor = IdentificadorCargaMDFe(Tipo, Unidade.Identificador);
    // Stays null for a new row. It is bound only in the deletion and the update, which run only
    // when there is an original.
    const QVariant original = IdentificadorOriginal.isEmpty()
                                  ? QVariant()
                                  : IdentificadorCargaMDFe(Tipo, IdentificadorOriginal);
    const QString tabela = NomeTabela(Tipo, "_CARGTRANS");
    GravarLinhaComLista(
        Numero, Serie, !IdentificadorOriginal.isEmpty(),
        {QStringLiteral("delete from %1_LACRE where ID_MDFE = :NUMERO and ID_SERIE = :SERIE and "
                        "ID_CHAVE = :CHAVE and ID_IDENTIFICACAO = :TRANSPORTE and "
                        "ID_IDENTIFICADOR = :IDENTIFICADOR")
             .arg(tabela),
         {Numero, Serie, Unidade.Chave, Unidade.Transporte, original}},
        {QStringLiteral("update %1 set ID_IDENTIFICADOR = :IDENTIFICADOR, ID_TIPO = :TIPO, "
                        "QUANTIDADE = :QUANTIDADE where ID_MDFE = :NUMERO and ID_SERIE = :SERIE "
                        "and ID_CHAVE = :CHAVE and ID_IDENTIFICACAO = :TRANSPORTE and "
                        "ID_IDENTIFICADOR = :ORIGINAL")
             .arg(tabela),
         {valor, Unidade.Tipo, Moeda(Unidade.Quantidade), Numero, Serie, Unidade.Chave,
          Unidade.Transporte, original}},
        {QStringLiteral("insert into %1 (ID_MDFE, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO, "
                        "ID_IDENTIFICADOR, ID_TIPO, QUANTIDADE) values (:NUMERO, :SERIE, :CHAVE, "
                        ":TRANSPORTE, :IDENTIFICADOR, :TIPO, :QUANTIDADE)")
             .arg(tabela),
         {Numero, Serie, Unidade.Chave, Unidade.Transporte, valor, Unidade.Tipo,
          Moeda(Unidade.Quantidade)}},
        msg::kUnidadeCargaNaoEncontrada,
        {QStringLiteral("insert into %1_LACRE (ID_MDFE, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO, "
                        "ID_IDENTIFICADOR, ID_LACRE) values (:NUMERO, :SERIE, :CHAVE, "
                        ":TRANSPORTE, :IDENTIFICADOR, :LACRE)")
             .arg(tabela),
         {Numero, Serie, Unidade.Chave, Unidade.Transporte, valor}},
        Unidade.Lacres, Definicao);
}

void ExcluirUnidadeCargaMDFe(int Numero, int Serie, TTipoDocumentoMDFe Tipo, const QString& Chave,
                             const QString& Transporte, const QString& Identificador,
                             const QString& Definicao) {
    // The same conversion as in the save, so " 7" finds the NF-e row stored as 7.
    const QVariant valor = IdentificadorCargaMDFe(Tipo, Identificador);
    ExcluirLinha(Numero, Serie,
                 {QStringLiteral("delete from %1 where ID_MDFE = :NUMERO and ID_SERIE = :SERIE and "
                                 "ID_CHAVE = :CHAVE and ID_IDENTIFICACAO = :TRANSPORTE and "
                                 "ID_IDENTIFICADOR = :IDENTIFICADOR")
                      .arg(NomeTabela(Tipo, "_CARGTRANS")),
                  {Numero, Serie, Chave, Transporte, valor}},
                 msg::kUnidadeCargaNaoEncontrada, Definicao);
}

void CarregarDescarregamentosMDFe(MemoryTable& Tabela, int Numero, int Serie,
                                  const QString& Definicao) {
    // The left join keeps a place whose code has no row in TBCIDADE; its lookCidade is then null.
    Carregar(Tabela, Definicao,
             "select D.ID_CIDADES_IBGE, D.ID_CIDADES_UF, C.CID_DESCRICAO as lookCidade from "
             "TBMDFE_LOCAL_DESCARREGAMENTO D left join TBCIDADE C on C.CID_CODIBGE = "
             "D.ID_CIDADES_IBGE where D.ID_MDFE = :NUMERO and D.ID_SERIE = :SERIE order by "
             "C.CID_DESCRICAO",
             {Numero, Serie});
}

void CarregarSegurosMDFe(MemoryTable& Tabela, int Numero, int Serie, const QString& Definicao) {
    Carregar(Tabela, Definicao,
             "select ID_RESPONSAVEL, ID_CNPJCPF, NOME, CNPJ, APOLICE from TBMDFE_SEGUROS where "
             "ID_MDFE = :NUMERO and ID_SERIE = :SERIE order by NOME, APOLICE",
             {Numero, Serie});
}

void CarregarAverbacoesMDFe(MemoryTable& Tabela, int Numero, int Serie, const QString& CNPJ,
                            const QString& Apolice, const QString& Definicao) {
    Carregar(Tabela, Definicao,
             "select NAVER from TBMDFE_SEGUROS_AVERBACAO where ID_MDFE = :NUMERO and ID_SERIE = "
             ":SERIE and CNPJ = :CNPJ and APOLICE = :APOLICE order by NAVER",
             {Numero, Serie, CNPJ, Apolice});
}

void CarregarDocumentosUnidadeMDFe(MemoryTable& Tabela, int Numero, int Serie,
                                   TTipoDocumentoMDFe Tipo, const QString& Definicao) {
    Carregar(Tabela, Definicao,
             QStringLiteral("select ID_CHAVE from %1 where ID_MDFE = :NUMERO and ID_SERIE = "
                            ":SERIE order by ID_CHAVE")
                 .arg(TabelaDocumentoMDFe(Tipo)),
             {Numero, Serie});
}

void CarregarUnidadesTransporteMDFe(MemoryTable& Tabela, int Numero, int Serie,
                                    TTipoDocumentoMDFe Tipo, const QString& Definicao) {
    // Both casts leave 70 characters for key plus identification: 71 with the one-character
    // separator and 73 with the three-character one. The colon in quotes is text, not a
    // placeholder.
    Carregar(Tabela, Definicao,
             QStringLiteral("select ID_CHAVE, ID_TIPO, ID_IDENTIFICACAO, QUANTIDADE, "
                            "cast(ID_CHAVE || ':' || ID_IDENTIFICACAO as varchar(71)) as "
                            "CHAVE_SELETOR, cast(ID_IDENTIFICACAO || ' | ' || ID_CHAVE as "
                            "varchar(73)) as TRANSPORTE_DOCUMENTO from %1 where ID_MDFE = "
                            ":NUMERO and ID_SERIE = :SERIE order by ID_CHAVE, ID_IDENTIFICACAO")
                 .arg(NomeTabela(Tipo, "_UNIDTRANS")),
             {Numero, Serie});
}

void CarregarLacresTransporteMDFe(MemoryTable& Tabela, int Numero, int Serie, const QString& Chave,
                                  const QString& Identificacao, TTipoDocumentoMDFe Tipo,
                                  const QString& Definicao) {
    // An identification may be repeated under another document, so the seals are filtered by the
    // document's key too.
    Carregar(Tabela, Definicao,
             QStringLiteral("select ID_LACRE from %1 where ID_MDFE = :NUMERO and ID_SERIE = "
                            ":SERIE and ID_CHAVE = :CHAVE and ID_IDENTIFICACAO = :IDENTIFICACAO "
                            "order by ID_LACRE")
                 .arg(NomeTabela(Tipo, "_UNIDTRANS_LACRE")),
             {Numero, Serie, Chave, Identificacao});
}

void CarregarUnidadesCargaMDFe(MemoryTable& Tabela, int Numero, int Serie, const QString& Chave,
                               const QString& Transporte, TTipoDocumentoMDFe Tipo,
                               const QString& Definicao) {
    Carregar(Tabela, Definicao,
             QStringLiteral("select ID_CHAVE, ID_IDENTIFICACAO, ID_IDENTIFICADOR, ID_TIPO, "
                            "QUANTIDADE from %1 where ID_MDFE = :NUMERO and ID_SERIE = :SERIE "
                            "and ID_CHAVE = :CHAVE and ID_IDENTIFICACAO = :TRANSPORTE order by "
                            "ID_IDENTIFICADOR")
                 .arg(NomeTabela(Tipo, "_CARGTRANS")),
             {Numero, Serie, Chave, Transporte});
}

void CarregarLacresCargaMDFe(MemoryTable& Tabela, int Numero, int Serie, const QString& Chave,
                             const QString& Transporte, const QString& Identificador,
                             TTipoDocumentoMDFe Tipo, const QString& Definicao) {
    // Answered before the conversion below, which would refuse a blank identifier for an NF-e.
    if (Identificador.trimmed().isEmpty()) {
        Tabela.Close();
        // A table that already has the column from an earlier load must not receive it twice.
        if (Tabela.FieldIndex(QStringLiteral("ID_LACRE")) < 0)
            Tabela.AddField(platform::db::MakeField(QStringLiteral("ID_LACRE"),
                                                    platform::db::FieldType::VarChar, 20));
        Tabela.Open();
        return;
    }
    Carregar(Tabela, Definicao,
             QStringLiteral("select ID_LACRE from %1 where ID_MDFE = :NUMERO and ID_SERIE = "
                            ":SERIE and ID_CHAVE = :CHAVE and ID_IDENTIFICACAO = :TRANSPORTE and "
                            "ID_IDENTIFICADOR = :IDENTIFICADOR order by ID_LACRE")
                 .arg(NomeTabela(Tipo, "_CARGTRANS_LACRE")),
             {Numero, Serie, Chave, Transporte, IdentificadorCargaMDFe(Tipo, Identificador)});
}

}  // namespace transport
