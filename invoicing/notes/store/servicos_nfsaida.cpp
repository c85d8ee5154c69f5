/*
 * Numbers, lists, links, copies and deletes outgoing notes, and records inutilised number ranges.
 * The list reads go through Carregar, which copies a read-only query into a memory table. The
 * writes of the note services go through EmTransacao into EmTransacaoNFSaida, where a failure
 * before the commit is a refusal that was rolled back and a failure of the commit itself is an
 * unknown outcome. TGravacaoNFSaida builds on that difference: a refusal may be tried again, an
 * unknown outcome may not. The numbering functions take the caller's connection, and
 * ObterNumeroNFSaida demands a transaction already started on it.
 */
#include "invoicing/notes/store/servicos_nfsaida.h"

#include "invoicing/rules/core/regras_nfsaida.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "platform/db/transaction_options.h"
#include "platform/db/write_transaction.h"

namespace invoicing {

using platform::db::DbError;
using platform::db::Query;

namespace {

const QString kOutraEstacao =
    QStringLiteral("Outra estação está gravando uma nota fiscal. Aguarde e tente novamente.");

// Holds the one hook shared by the services here. It returns a reference so that
// DefinirAntesDeConfirmarNFSaida can assign to it, and EmTransacao passes the function itself, so
// the hook is looked up only when the writes are done.
std::function<void()>& AntesDeConfirmar() {
    static std::function<void()> passo;
    return passo;
}

// The text of a refusal raised by a database exception (after the exception's own name).
QString TextoDoBanco(const QString& mensagem, const QStringList& conhecidos) {
    // The first known text found anywhere in the message wins, which strips whatever the database
    // puts around it. An empty result tells the caller that the error is not one of the expected
    // refusals and must go on unchanged.
    for (const QString& t : conhecidos)
        if (mensagem.contains(t))
            return t;
    return QString();
}

// No TextoBloqueio is given, so a lock conflict leaves here as it was raised. A service that wants
// its own wording has to catch the conflict inside escrever, as ExcluirNFSaida does.
void EmTransacao(const QString& definicao, const QString& textoIndeterminado,
                 const std::function<void(platform::db::Connection&)>& escrever) {
    EmTransacaoNFSaida(definicao, textoIndeterminado, escrever, &AntesDeConfirmar);
}

// A read on a connection of its own, read-only, copied whole into the memory table.
void Carregar(platform::db::MemoryTable& tabela, const QString& definicao, const QString& sql,
              const QVariantList& valores) {
    auto conexao = framework::CriarConexaoFireDAC(definicao);
    platform::db::TransactionOptions o;
    o.readOnly = true;
    conexao->StartTransaction(o);
    Query q(*conexao);
    q.Open(sql, valores);
    // The old rows are dropped only after the query has opened, so a query that fails to open
    // leaves the table as it was.
    tabela.Close();
    tabela.CopyFrom(q);
    q.Close();
    conexao->Commit();
}

// A blank series in the company row counts as series 0, and ' 3 ' reads as 3. A null result, as
// when company 1 does not exist, becomes -1, which keeps it apart from series 0 in the callers'
// comparisons.
int SerieEmpresa(platform::db::Connection& conexao) {
    const QVariant v = conexao.ExecScalar(
        QStringLiteral("select cast(coalesce(nullif(trim(EMP_NFSERIE), ''), '0') as integer) "
                       "from TBEMPRESA where EMP_IDEMPRESA = 1"));
    return v.isNull() ? -1 : v.toInt();
}

}  // namespace

void EmTransacaoNFSaida(const QString& Definicao, const QString& TextoIndeterminado,
                        const std::function<void(platform::db::Connection&)>& Escrever,
                        std::function<void()>& (*AntesDeConfirmar)(),
                        const QString& TextoBloqueio) {
    auto conexao = framework::CriarConexaoTransacional(Definicao);
    platform::db::TransactionOptions o = conexao->DefaultTransactionOptions();
    // Without waiting, a row locked by another transaction raises an error at once instead of
    // holding up this workstation.
    o.wait = false;
    // Separates the two kinds of failure in the handler below: while it is false nothing has been
    // committed, and once it is true the server may or may not have applied the commit.
    bool confirmando = false;
    try {
        conexao->StartTransaction(o);
        Escrever(*conexao);
        // The hook runs while confirmando is still false, so an exception thrown by the step
        // itself is rolled back and reported as an ordinary refusal.
        if (const std::function<void()> passo = AntesDeConfirmar())
            passo();
        confirmando = true;
        conexao->Commit();
    } catch (const std::exception& e) {
        if (confirmando) {
            // The text is taken before the connection is closed. arg fills the lowest placeholder
            // left in the template: a service that has already filled %1 and %2 with the note and
            // the series receives the database message in %3.
            const QString texto = platform::db::ErrorText(e);
            platform::db::CloseAfterLostCommit(*conexao);
            throw EGravacaoNFSaidaIndeterminada(TextoIndeterminado.arg(texto));
        }
        // A failed rollback is swallowed so that it does not replace the error that caused it.
        try {
            if (conexao->InTransaction())
                conexao->Rollback();
        } catch (...) {
            // The refusal is what is reported; the server drops the transaction with the link.
        }
        // The note's row is held by another workstation's writer ("nowait" fails at once).
        if (!TextoBloqueio.isEmpty() && dynamic_cast<const platform::db::LockConflictError*>(&e))
            throw platform::db::LockConflictError(TextoBloqueio);
        // The inner handler has ended by now, so this rethrows the original exception with its own
        // type, not one raised by the rollback.
        throw;
    }
    conexao->Close();
}

// The step stays in force for the later transactions of these services until it is replaced.
// Passing an empty function removes it.
void DefinirAntesDeConfirmarNFSaida(std::function<void()> passo) {
    AntesDeConfirmar() = std::move(passo);
}

// The number is only as firm as the caller's transaction, so a connection without one is refused
// before the procedure is called.
int ObterNumeroNFSaida(platform::db::Connection& conexao, int serie, int ano, bool avancar) {
    if (!conexao.InTransaction())
        throw DbError(QStringLiteral("Inicie a transação da nota antes de obter a numeração."));
    Query q(conexao);
    try {
        q.Open(
            QStringLiteral("select NUMERO from PR_NFSAIDA_PROXIMO_NUMERO(:SERIE, :ANO, :AVANCAR)"),
            {serie, ano, avancar ? 1 : 0});
    } catch (const platform::db::LockConflictError&) {
        // This handler stands before the general one so that a lock conflict gets the workstation
        // message without going through the text search.
        throw DbError(kOutraEstacao);
    } catch (const DbError& e) {
        const QString texto = TextoDoBanco(
            e.Mensagem(), {QStringLiteral("Empresa não encontrada para numeração da nota."),
                           QStringLiteral("Não há numeração disponível para a série informada.")});
        // An error without one of the known texts keeps its type and its full message.
        if (texto.isEmpty())
            throw;
        throw DbError(texto);
    }
    return q.Fields(0).AsInteger();
}

// Asks with avancar false. The result belongs to the transaction in progress, so the caller should
// use it before that transaction ends.
int ProximoNumeroNFSaida(platform::db::Connection& conexao, int serie, int ano) {
    return ObterNumeroNFSaida(conexao, serie, ano, false);
}

void AjustarUltimaNFeEmitida(platform::db::Connection& conexao, int serie) {
    // The year comes from the server's date, so a workstation with a wrong clock does not change
    // the numbering.
    const int ano = conexao
                        .ExecScalar(QStringLiteral("select extract(year from current_date) from "
                                                   "RDB$DATABASE"))
                        .toInt();
    // The number is requested for every series, even one that is not the company's, so a refusal
    // by the numbering also stops the caller here.
    const int numero = ObterNumeroNFSaida(conexao, serie, ano, true);
    if (serie != SerieEmpresa(conexao))
        return;
    // With 101 as the next number, 100 is stored, but only over a lower value. A null counts as 0,
    // and a value already at 100 or above stays.
    conexao.ExecSQL(QStringLiteral("update TBEMPRESA set EMP_NFE_ULTEMITIDA = :N where "
                                   "EMP_IDEMPRESA = 1 and coalesce(EMP_NFE_ULTEMITIDA, 0) < :N"),
                    {numero - 1});
}

// The value is recomputed from the notes that exist, so unlike AjustarUltimaNFeEmitida it can also
// go down. If the series has no notes it becomes 0. A series other than the company's changes
// nothing.
void AtualizarUltimaNFeEmitida(int serie, const QString& definicao) {
    auto conexao = framework::CriarConexaoFireDAC(definicao);
    if (serie != SerieEmpresa(*conexao))
        return;
    conexao->ExecSQL(
        QStringLiteral("update TBEMPRESA set EMP_NFE_ULTEMITIDA = (select coalesce(max("
                       "NFS_IDNFSAIDA), 0) from TBNFSAIDA where NFS_SERIE = :SERIE) where "
                       "EMP_IDEMPRESA = 1"),
        {serie});
}

TGravacaoNFSaida::TGravacaoNFSaida(std::shared_ptr<IRepositorioGravacaoNFSaida> repositorio)
    : FRepositorio(std::move(repositorio)) {}

int TGravacaoNFSaida::Gravar() {
    if (FGravando || FIndeterminada || FNumeroConfirmado > 0)
        throw DbError(QStringLiteral("Confira a situação da nota antes de repetir a gravação."));
    FGravando = true;
    // The destructor clears the running flag on every way out, exceptions included. After an
    // ordinary refusal the three conditions above are therefore false again and Gravar can be
    // repeated.
    struct Fim {
        bool& gravando;
        ~Fim() { gravando = false; }
    } fim{FGravando};
    try {
        FNumeroConfirmado = FRepositorio->Gravar();
    } catch (const EGravacaoNFSaidaIndeterminada&) {
        // Nothing in this class clears this flag, so the object refuses further saves for the rest
        // of its life.
        FIndeterminada = true;
        throw;
    }
    return FNumeroConfirmado;
}

namespace {

// The list query of the notes of the filter, newest number first; `marco` (number, series)
// reads only what comes after that row, `limite` rows at most (0: all).
void CarregarNotasSaidaAposMarco(platform::db::MemoryTable& tabela,
                                 const TFiltroManutencaoNFSaida& filtro, int limite,
                                 const TMarcoListaNFSaida* marco, const QString& definicao) {
    // CHAVE_LISTA puts the series above nine digits of number: series 3, number 15 gives
    // 3000000015. That no longer fits in 32 bits, hence the bigint cast, and the key stays unique
    // as long as numbers remain below 1000000000.
    QString sql = QStringLiteral(
        "select N.NFS_SERIE, N.NFS_IDNFSAIDA, N.NFS_TIPO, N.NFS_FINALIDADE, N.NFS_APRAZO,\r\n"
        "  N.NFS_GERA_FINANCEIRO, N.NFS_SITUACAO, N.NFS_IDCLIENTE, C.CLI_RAZAOSOCIAL,\r\n"
        "  C.CLI_CNPJCPF, C.CLI_EMAIL, T.TRA_EMAIL, N.NFS_DTEMISSAO, N.NFS_DTSAIDA,\r\n"
        "  N.NFS_NATUREZAOPERACAO, N.NFS_VLRBASEICMS, N.NFS_VLRICMS, N.NFS_VLRPRODUTO,\r\n"
        "  N.NFS_VLRNOTAFISCAL, N.NFS_NFE_CHAVE, N.NFS_NFE_PROTOCOLO, N.NFS_NFE_DTHR_PROTOCOLO,\r\n"
        "  N.NFS_NFE_LOTE, N.NFS_NFE_STATUS_CODIGO, N.NFS_NFE_STATUS_DESCRICAO, N.NFS_NFE_CNF,\r\n"
        "  N.NFS_NFE_TIPOEMISSAO,\r\n"
        "  cast(case when N.NFS_NFE_XML is not null and octet_length(N.NFS_NFE_XML) > 0 then 1\r\n"
        "    else 0 end as integer) as TEM_XML,\r\n"
        "  (select count(*) from TB_NFELETRONICA_EVENTO V where V.ID_NFSAIDA = N.NFS_IDNFSAIDA\r\n"
        "    and V.SERIE = N.NFS_SERIE and V.TIPO = 'CCE') as CORRECOES,\r\n"
        "  N.NFS_MODULO_ORIGEM, E.EMP_UF, E.EMP_CNPJCPF, N.NFS_SPEDFISCAL,\r\n"
        "  N.NFS_SPEDCONTRIBUICOES,\r\n"
        "  cast(N.NFS_SERIE as bigint) * 1000000000 + N.NFS_IDNFSAIDA as CHAVE_LISTA\r\n"
        // The note drives the read (outer joins, the missing rows filtered), so the server
        // walks the list's index in its order and stops after the batch.
        "from TBNFSAIDA N\r\n"
        "left join TBEMPRESA E on E.EMP_IDEMPRESA = 1\r\n"
        "left join TBCLIENTE C on C.CLI_IDCLIENTE = N.NFS_IDCLIENTE\r\n"
        "left join TBTRANSPORTADORA T on T.TRA_IDTRANSPORTADORA = N.NFS_IDTRANSPORTADORA\r\n"
        "where E.EMP_IDEMPRESA is not null and C.CLI_IDCLIENTE is not null\r\n");
    // The placeholders are positional, so each condition below must append its values in the same
    // order in which it adds its question marks. A number or client of zero or less means no
    // filter.
    QVariantList valores;
    if (filtro.Numero > 0) {
        sql += QStringLiteral("  and N.NFS_IDNFSAIDA = ?\r\n");
        valores << filtro.Numero;
    }
    if (filtro.Cliente > 0) {
        sql += QStringLiteral("  and N.NFS_IDCLIENTE = ?\r\n");
        valores << filtro.Cliente;
    }
    // The period counts only when both ends are valid. The end is the midnight after the final day
    // and is excluded: a final date of 2026-02-10 becomes "before 2026-02-11 00:00", which
    // includes notes issued at any hour of the 10th.
    if (filtro.Inicio.isValid() && filtro.Fim.isValid()) {
        sql += QStringLiteral("  and N.NFS_DTEMISSAO >= ? and N.NFS_DTEMISSAO < ?\r\n");
        valores << filtro.Inicio << QDateTime(filtro.Fim.date().addDays(1), QTime(0, 0));
    }
    // Continues strictly after the marker in the list's order. After number 500 of series 2 come
    // number 500 of series 1 and then the numbers below 500. The marker's number is added twice
    // because the condition has two places for it.
    if (marco) {
        sql += QStringLiteral(
            "  and (N.NFS_IDNFSAIDA < ? or (N.NFS_IDNFSAIDA = ? and N.NFS_SERIE < ?))\r\n");
        valores << marco->Numero << marco->Numero << marco->Serie;
    }
    // This order and the marker condition above must change together, or the batches would skip or
    // repeat notes.
    sql += QStringLiteral("order by N.NFS_IDNFSAIDA desc, N.NFS_SERIE desc");
    if (limite > 0)
        sql += QStringLiteral("\r\nrows %1").arg(limite);
    Carregar(tabela, definicao, sql, valores);
}

}  // namespace

void CarregarNotasSaida(platform::db::MemoryTable& tabela, const TFiltroManutencaoNFSaida& filtro,
                        const QString& definicao) {
    CarregarNotasSaidaAposMarco(tabela, filtro, 0, nullptr, definicao);
}

bool CarregarLoteNotasSaida(platform::db::MemoryTable& lote, const TFiltroManutencaoNFSaida& filtro,
                            int limite, TMarcoListaNFSaida& marco, const QString& definicao) {
    // A marker still at number 0 is passed as none, which makes the first call start at the top of
    // the list.
    CarregarNotasSaidaAposMarco(lote, filtro, limite, marco.Numero > 0 ? &marco : nullptr,
                                definicao);
    // An empty batch leaves the marker where it was. Otherwise it takes the last row, which is the
    // lowest in the descending order.
    if (lote.RecordCount() > 0) {
        const int ultima = lote.RecordCount() - 1;
        marco.Numero =
            lote.ValueAt(ultima, lote.FieldIndex(QStringLiteral("NFS_IDNFSAIDA"))).toInt();
        marco.Serie = lote.ValueAt(ultima, lote.FieldIndex(QStringLiteral("NFS_SERIE"))).toInt();
    }
    // A full batch is the only sign that more may follow. With 1000 notes and a limit of 500, the
    // first two calls return true and the third returns an empty batch and false. Without a limit
    // the result is always false.
    return limite > 0 && lote.RecordCount() == limite;
}

void CarregarEventosNFSaida(platform::db::MemoryTable& tabela, int serie, int numero,
                            const QString& definicao) {
    Carregar(tabela, definicao,
             QStringLiteral("select ID_EVENTO, ID_NFSAIDA, SERIE, SEQUENCIA, DTHR_EVENTO, "
                            "OBSERVACAO, DTHR_PROTOCOLO, STATUS, MOTIVO, NUMERO_PROTOCOLO, XML, "
                            "TIPO, DESCRICAO, LOTE from TB_NFELETRONICA_EVENTO where SERIE = "
                            ":SERIE and ID_NFSAIDA = :NUMERO order by ID_EVENTO desc"),
             {serie, numero});
}

void LerXMLNFSaida(int serie, int numero, QString& xml, const QString& definicao) {
    auto conexao = framework::CriarConexaoFireDAC(definicao);
    Query q(*conexao);
    q.Open(QStringLiteral("select NFS_NFE_XML from TBNFSAIDA where NFS_SERIE = :SERIE and "
                          "NFS_IDNFSAIDA = :NUMERO"),
           {serie, numero});
    // A note that does not exist and a note without XML both give an empty text, so the caller
    // cannot tell them apart by this result.
    xml = q.Eof() || q.Fields(0).IsNull() ? QString() : QString::fromUtf8(q.Fields(0).AsBytes());
}

void LerHabilitacaoNFe(bool& configurada, bool& emiteNFe, const QString& definicao) {
    auto conexao = framework::CriarConexaoFireDAC(definicao);
    // One configuration row is enough to count as configured; its contents are not looked at.
    configurada =
        conexao->ExecScalar(QStringLiteral("select count(*) from TB_NFELETRONICA_CFG")).toInt() > 0;
    // Only an exact "S" enables the emission. A null or any other value reads as false.
    emiteNFe = conexao
                   ->ExecScalar(QStringLiteral(
                       "select EMP_EMITENFELETRONICA from TBEMPRESA where EMP_IDEMPRESA = 1"))
                   .toString() == QLatin1String("S");
}

void CarregarInutilizacoes(platform::db::MemoryTable& tabela, int ano, const QString& definicao) {
    Carregar(tabela, definicao,
             QStringLiteral("select * from PR_NFELETRONICA_INUTILIZAR_CONS(:ANO)"), {ano});
}

void VincularXMLAutorizado(int serie, int numero, const QString& situacaoEsperada,
                           const QByteArray& xml, const TAutorizacaoXMLNFSaida& a,
                           const QString& definicao, const TFecharNFSaidaVinculada& fechar) {
    // These checks need nothing from the database, so they run before the transaction is opened.
    const QString situacao = situacaoEsperada.trimmed();
    if (situacao != QLatin1String("A") && situacao != QLatin1String("E"))
        throw DbError(QString::fromUtf8(
            "Somente uma nota em aberto ou emitida pode receber o XML autorizado."));
    if (a.Chave.trimmed().isEmpty())
        throw DbError(QStringLiteral("XML sem chave."));
    // A receipt date up to 1899-12-31 is treated as no date at all, and without a date or a
    // protocol the file does not count as authorised.
    if (!a.RecebidoEm.isValid() || a.RecebidoEm.date() <= QDate(1899, 12, 31) ||
        a.Protocolo.trimmed().isEmpty())
        throw DbError(QStringLiteral("Arquivo XML não contém autorização da SEFAZ."));
    if (a.Serie != serie || a.Numero != numero)
        throw DbError(QStringLiteral("A NF-e do arquivo XML difere da NF-e selecionada."));
    EmTransacao(
        definicao,
        QStringLiteral("Não foi possível confirmar o vínculo do XML com a nota %1, série %2. "
                       "Atualize a lista e confira antes de repetir. %3")
            .arg(numero)
            .arg(serie),
        [&](platform::db::Connection& c) {
            // The punctuation is removed from the company's number only, so 12.345.678/0001-95 is
            // compared as 12345678000195. The number from the XML must therefore arrive as plain
            // digits.
            QString cnpj = c.ExecScalar(QStringLiteral("select EMP_CNPJCPF from TBEMPRESA where "
                                                       "EMP_IDEMPRESA = 1"))
                               .toString();
            cnpj.remove(QLatin1Char('.'));
            cnpj.remove(QLatin1Char('/'));
            cnpj.remove(QLatin1Char('-'));
            if (cnpj.trimmed() != a.CNPJEmitente.trimmed())
                throw DbError(QStringLiteral("CNPJ do arquivo XML difere do CNPJ do emitente."));
            // An open note keeps its situation until its closing marks it issued.
            const bool fecha = situacao == QLatin1String("A") && fechar;
            // The expected situation is part of the where clause, so a note changed by someone
            // else since the list was loaded matches no row and is refused below. An open note
            // with a closing stays "A" in this update; without one it becomes "E" directly. A note
            // already issued stays "E" and its closing is not run.
            const int linhas = c.ExecSQL(
                QStringLiteral(
                    "update TBNFSAIDA set NFS_SITUACAO = :NOVA, NFS_NFE_CHAVE = :CHAVE,\r\n"
                    "  NFS_NFE_PROTOCOLO = :PROTOCOLO, NFS_NFE_DTHR_PROTOCOLO = :RECEBIDO,\r\n"
                    "  NFS_NFE_STATUS_CODIGO = :STATUS, NFS_NFE_STATUS_DESCRICAO = :MOTIVO,\r\n"
                    "  NFS_NFE_XML = :XML\r\n"
                    "where NFS_SERIE = :SERIE and NFS_IDNFSAIDA = :NUMERO and NFS_SITUACAO = "
                    ":SITUACAO"),
                {fecha ? situacao : QStringLiteral("E"), a.Chave.trimmed(), a.Protocolo.trimmed(),
                 a.RecebidoEm, a.Status, a.Motivo, xml, serie, numero, situacao});
            if (linhas != 1)
                throw DbError(QStringLiteral(
                    "A nota selecionada mudou. Atualize a lista antes de vincular o XML."));
            // Runs after the update and on the same connection, so an exception in the closing
            // also undoes the link to the XML.
            if (fecha)
                fechar(c);
        });
}

int ClonarNFSaida(int serie, int numero, const QString& definicao) {
    // Filled inside the transaction, but returned only after the commit succeeded. On a failure
    // the exception leaves first and the number is not seen.
    int novo = 0;
    EmTransacao(definicao,
                QStringLiteral("Confira a lista antes de repetir a cópia da nota %1, série %2. %3")
                    .arg(numero)
                    .arg(serie),
                [&](platform::db::Connection& c) {
                    // Comes before the copy so that the company's last issued number is already
                    // adjusted when the procedure runs, and both changes are committed or undone
                    // together.
                    AjustarUltimaNFeEmitida(c, serie);
                    Query q(c);
                    try {
                        q.Open(QStringLiteral("select NUMERO from PR_NFSAIDA_CRIAR_CLONE(:SERIE, "
                                              ":NUMERO)"),
                               {serie, numero});
                    } catch (const DbError& e) {
                        const QString texto = TextoDoBanco(
                            e.Mensagem(),
                            {QStringLiteral("A nota selecionada não foi encontrada.")});
                        if (texto.isEmpty())
                            throw;
                        throw DbError(texto);
                    }
                    novo = q.Fields(0).AsInteger();
                });
    return novo;
}

void ExcluirNFSaida(int serie, int numero, const QString& definicao) {
    EmTransacao(
        definicao,
        QStringLiteral("Confira a lista antes de repetir a exclusão da nota %1, série %2. %3")
            .arg(numero)
            .arg(serie),
        [&](platform::db::Connection& c) {
            QString origem, lote, protocolo;
            int status = 0;
            bool possuiStatus = false;
            {
                // "with lock" keeps the row locked until the transaction ends, so what the checks
                // below read cannot be changed by another workstation before the delete. The inner
                // block closes the query before the writes begin.
                Query q(c);
                try {
                    q.Open(QStringLiteral(
                               "select NFS_MODULO_ORIGEM, NFS_NFE_LOTE, NFS_NFE_STATUS_CODIGO, "
                               "NFS_NFE_PROTOCOLO from TBNFSAIDA where NFS_SERIE = :SERIE and "
                               "NFS_IDNFSAIDA = :NUMERO and NFS_SITUACAO = 'A' with lock"),
                           {serie, numero});
                } catch (const platform::db::LockConflictError&) {
                    throw DbError(
                        QStringLiteral("A nota está sendo alterada em outra estação. "
                                       "Aguarde e tente novamente."));
                }
                // No row means that the note does not exist or that its situation is no longer
                // "A"; both get the same message.
                if (q.Eof())
                    throw DbError(
                        QStringLiteral("A nota selecionada não está aberta para exclusão."));
                origem = q.Fields(0).AsString().trimmed();
                lote = q.Fields(1).IsNull() ? QString() : q.Fields(1).AsString();
                // The null test is kept apart from the value so that LoteAguardaConferencia can
                // tell a missing status from a status code.
                possuiStatus = !q.Fields(2).IsNull();
                status = q.Fields(2).AsInteger();
                protocolo = q.Fields(3).AsString().trimmed();
            }
            // A refusal from this point on leaves the note and its origin untouched, because
            // nothing has been written yet.
            if (LoteAguardaConferencia(lote, status, possuiStatus))
                throw DbError(QStringLiteral("O lote %1 aguarda conferência. Consulte a situação "
                                             "antes de excluir a nota.")
                                  .arg(lote.trimmed()));
            if (!protocolo.isEmpty())
                throw DbError(
                    QStringLiteral("A nota possui protocolo fiscal e não pode ser excluída."));
            // The grade rows of the note are deleted ahead of the note itself.
            c.ExecSQL(
                QStringLiteral(
                    "delete from TBNFSAIDA_GRADE where SERIE_NF = :SERIE and ID_NF = :NUMERO"),
                {serie, numero});
            // The origin is released before the note is deleted, because the sale is found through
            // NFS_IDORIGEM of that very row as well as through its own link. Returns, conditionals
            // and orders go back to "A", while a sale goes to "F". A note of another origin
            // releases nothing.
            if (origem == QLatin1String("DEVOLUCAO"))
                c.ExecSQL(QStringLiteral("update TB_DEVOLUCAO_VENDA set SITUACAO = 'A', ID_NFSAIDA "
                                         "= null, ID_NFSAIDASERIE = null where ID_NFSAIDASERIE = "
                                         ":SERIE and ID_NFSAIDA = :NUMERO"),
                          {serie, numero});
            else if (origem == QLatin1String("CONDICIONAL"))
                c.ExecSQL(QStringLiteral("update TB_CONDICIONAL set SITUACAO = 'A', DT_FECHAMENTO "
                                         "= null, ID_NFSAIDA = null, ID_NFSAIDASERIE = null where "
                                         "ID_NFSAIDASERIE = :SERIE and ID_NFSAIDA = :NUMERO"),
                          {serie, numero});
            else if (origem == QLatin1String("PEDIDO"))
                c.ExecSQL(QStringLiteral("update TB_PEDIDO set SITUACAO = 'A', ID_NFSAIDA = null, "
                                         "ID_NFSAIDASERIE = null where ID_NFSAIDASERIE = :SERIE "
                                         "and ID_NFSAIDA = :NUMERO"),
                          {serie, numero});
            else if (origem == QLatin1String("VENDA"))
                c.ExecSQL(
                    QStringLiteral("update TBVENDA set VEN_SITUACAO = 'F', VEN_DATA_ALTERACAO = "
                                   "current_timestamp, VEN_IDNFSAIDA = null, VEN_IDNFSAIDASERIE = "
                                   "null where VEN_IDVENDA = (select NFS_IDORIGEM from TBNFSAIDA "
                                   "where NFS_SERIE = :SERIE and NFS_IDNFSAIDA = :NUMERO) or "
                                   "(VEN_IDNFSAIDASERIE = :SERIE2 and VEN_IDNFSAIDA = :NUMERO2)"),
                    {serie, numero, serie, numero});
            const int linhas = c.ExecSQL(QStringLiteral("delete from TBNFSAIDA where NFS_SERIE = "
                                                        ":SERIE and NFS_IDNFSAIDA = :NUMERO"),
                                         {serie, numero});
            // A count other than 1 raises an error inside the transaction, which also brings back
            // the grade rows and the origin's link.
            if (linhas != 1)
                throw DbError(QStringLiteral("O banco não confirmou a exclusão da nota."));
        });
}

void GravarInutilizacaoNFe(int ano, int numeroInicial, int numeroFinal, const QDateTime& recebidoEm,
                           const QString& protocolo, const QString& justificativa, int serie,
                           const QString& definicao) {
    EmTransacao(definicao,
                QStringLiteral("Confira a inutilização da série %1, números %2 a %3, antes de "
                               "repetir. %4")
                    .arg(serie)
                    .arg(numeroInicial)
                    .arg(numeroFinal),
                [&](platform::db::Connection& c) {
                    // The values follow the order of the procedure's parameters, not that of this
                    // function: the series goes in fourth, ahead of the protocol and the receipt
                    // date.
                    c.ExecSQL(QStringLiteral("execute procedure PR_NFELETRONICA_INUTILIZAR(:ANO, "
                                             ":INICIAL, :FINAL, :SERIE, :PROTOCOLO, :RECEBIDO, "
                                             ":JUSTIFICATIVA)"),
                              {ano, numeroInicial, numeroFinal, serie, protocolo, recebidoEm,
                               justificativa});
                });
}

}  // namespace invoicing
