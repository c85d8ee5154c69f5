/*
 * Reads, edits and writes delivery orders, for sales orders and for consignments. An edit loads
 * the order and its document rows into cached tables, changes them in memory and writes both in
 * one transaction. The situation changes work directly on the database: they read what is stored,
 * check it and update the order row, treating a failure after the commit was requested as an
 * unknown outcome and not as a refusal. The two queries at the end only read. The writers share
 * two optional steps, held for the whole process, which run just before an update or a commit.
 */
#include "sales/deliveries/store/ordem_entrega_firedac.h"

#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

namespace sales {

namespace msg = mensagens_ordem_entrega;
using platform::db::CachedTable;
using platform::db::DbError;
using platform::db::Query;
using platform::db::WriteOutcome;

namespace {

// Created empty on first use and returned by reference, so the setter below can replace it. There
// is one for the whole process: setting it affects both situation changes.
std::function<void()>& PassoAntesDeAtualizar() {
    static std::function<void()> passo;
    return passo;
}
std::function<void()>& PassoAntesDeConfirmar() {
    static std::function<void()> passo;
    return passo;
}
// An empty step is passed over. An exception from the step goes on to the writer that called it,
// which handles it like a failure of its own at that point.
void Executar(const std::function<void()>& passo) {
    // A copy: the step may replace itself while it runs.
    if (const std::function<void()> p = passo)
        p();
}

const QString kSelectOrdem = QStringLiteral(
    "select ID_TB_ORDEMENTREGA, ID_TIPO, ID_CLIENTE, ID_STATUS, DTHR_EMISSAO, USER_EMISSAO, "
    "DTHR_ENTREGA, USER_ENTREGA, DTHR_FECHAMENTO, USER_FECHAMENTO, DTHR_CANCELAMENTO, "
    "USER_CANCELAMENTO, OBS, OBS_ENTREGA, OBS_CANCELAMENTO from TB_ORDEMENTREGA where "
    "ID_TB_ORDEMENTREGA = ?");

constexpr int kTamanhoObservacaoTela = 250;

// The cut comes after the upper case because that can lengthen a text: 250 times "ß" becomes 500
// letters "S", of which 250 are kept.
QString TextoTela(const QString& texto) {
    return texto.toUpper().left(kTamanhoObservacaoTela);
}

}  // namespace

// An empty function removes the step again.
void DefinirAntesDeAtualizarOrdemEntrega(std::function<void()> Passo) {
    PassoAntesDeAtualizar() = std::move(Passo);
}
void DefinirAntesDeConfirmarOrdemEntrega(std::function<void()> Passo) {
    PassoAntesDeConfirmar() = std::move(Passo);
}

// The names placed in the SQL texts of both origins come from here, while values such as codes are
// bound as parameters. An origin other than oePedido gets the consignment table.
TTabelaDocumentosOrdem TabelaDocumentosOrdem(TOrigemEntrega Origem) {
    if (Origem == TOrigemEntrega::oePedido)
        return {QStringLiteral("TB_ORDEMENTREGA_PEDIDO"),
                QStringLiteral("ID_TB_ORDEMENTREGA_PEDIDO"), QStringLiteral("ID_PEDIDO"),
                QStringLiteral("GEN_TB_ORDEMENTREGA_PEDIDO")};
    return {QStringLiteral("TB_ORDEMENTREGA_CONDICIONAL"),
            QStringLiteral("ID_TB_ORDEMENTREGA_CONDICIONAL"), QStringLiteral("ID_CONDICIONAL"),
            QStringLiteral("GEN_TB_ORDEMENTREGA_CONDICIONAL")};
}

TEdicaoOrdemEntrega::TEdicaoOrdemEntrega(TOrigemEntrega Origem, const QString& Definicao)
    : origem_(Origem),
      definicao_(Definicao),
      conexao_(framework::CriarConexaoTransacional(Definicao)),
      ordem_(QStringLiteral("TB_ORDEMENTREGA"), {QStringLiteral("ID_TB_ORDEMENTREGA")}),
      documentos_(TabelaDocumentosOrdem(Origem).Tabela, {TabelaDocumentosOrdem(Origem).Chave}) {}

TEdicaoOrdemEntrega::~TEdicaoOrdemEntrega() = default;

// 0 before a load and for a new order that has no key yet. A value above 0 does not prove that the
// order is stored, because Gravar assigns the key before it writes; Nova tells whether a write was
// confirmed.
qint64 TEdicaoOrdemEntrega::Codigo() const {
    return ordem_.RowCount() > 0
               ? ordem_.Value(0, QStringLiteral("ID_TB_ORDEMENTREGA")).toLongLong()
               : 0;
}

// Both tables are loaded even for a new order: the select with code 0 is expected to find no row
// but still supplies the columns that the appended rows fill. For a stored order only Codigo
// matters, and the other arguments are not used.
void TEdicaoOrdemEntrega::Carregar(int Cliente, int Documento, qint64 Codigo, int Usuario,
                                   const QDateTime& Agora) {
    const TTabelaDocumentosOrdem t = TabelaDocumentosOrdem(origem_);
    FNovaOrdem = Codigo == 0;
    try {
        ordem_.Load(*conexao_, kSelectOrdem, {Codigo});
        documentos_.Load(*conexao_,
                         QStringLiteral("select %1, ID_TB_ORDEMENTREGA, %2, ENTREGUE from %3 "
                                        "where ID_TB_ORDEMENTREGA = ? order by %1")
                             .arg(t.Chave, t.Documento, t.Tabela),
                         {Codigo});
    } catch (...) {
        conexao_->Close();
        throw;
    }
    // No connection is held while the user edits, as the rows are now in memory. Gravar uses the
    // same connection object again later.
    conexao_->Close();
    for (const char* c : {"OBS", "OBS_ENTREGA", "OBS_CANCELAMENTO"})
        ordem_.SetFieldSize(QString::fromLatin1(c), 3000);
    if (!FNovaOrdem) {
        if (ordem_.RowCount() == 0)
            throw DbError(msg::kNaoLocalizada);
        return;
    }
    const int r = ordem_.AppendRow();
    ordem_.SetValue(r, QStringLiteral("DTHR_EMISSAO"), Agora);
    ordem_.SetValue(r, QStringLiteral("USER_EMISSAO"), Usuario);
    // The planned delivery starts equal to the issue, which ValidarOrdem accepts because it
    // refuses only an earlier time.
    ordem_.SetValue(r, QStringLiteral("DTHR_ENTREGA"), Agora);
    ordem_.SetValue(r, QStringLiteral("USER_ENTREGA"), Usuario);
    ordem_.SetValue(r, QStringLiteral("ID_STATUS"), QStringLiteral("A"));
    ordem_.SetValue(r, QStringLiteral("ID_CLIENTE"), Cliente);
    ordem_.SetValue(r, QStringLiteral("ID_TIPO"), QStringLiteral("A"));
    // Neither the key of this row nor its order's key is set here; Gravar fills in both, since the
    // order has no key until then.
    const int d = documentos_.AppendRow();
    documentos_.SetValue(d, t.Documento, Documento);
    documentos_.SetValue(d, QStringLiteral("ENTREGUE"), QStringLiteral("N"));
}

// An invalid time is stored as null, which takes the order out of the comparison in ValidarOrdem.
// Like the other setters of the order it writes to row 0, so Carregar must have succeeded first.
void TEdicaoOrdemEntrega::DefinirEntrega(const QDateTime& Quando) {
    ordem_.SetValue(0, QStringLiteral("DTHR_ENTREGA"),
                    Quando.isValid() ? QVariant(Quando) : QVariant());
}
// Takes a QVariant, as the customer's setter does, so that a null can be passed as well as a code.
void TEdicaoOrdemEntrega::DefinirEntregador(const QVariant& Usuario) {
    ordem_.SetValue(0, QStringLiteral("USER_ENTREGA"), Usuario);
}
void TEdicaoOrdemEntrega::DefinirCliente(const QVariant& Cliente) {
    ordem_.SetValue(0, QStringLiteral("ID_CLIENTE"), Cliente);
}
void TEdicaoOrdemEntrega::DefinirObservacaoEntrega(const QString& Texto) {
    ordem_.SetValue(0, QStringLiteral("OBS_ENTREGA"), TextoTela(Texto));
}
void TEdicaoOrdemEntrega::DefinirObservacaoCancelamento(const QString& Texto) {
    ordem_.SetValue(0, QStringLiteral("OBS_CANCELAMENTO"), TextoTela(Texto));
}
// Linha is the row's index in Documentos, not a document number. The flag decides what can follow:
// a document at "N" blocks finishing the order and one at "S" blocks cancelling it.
void TEdicaoOrdemEntrega::DefinirEntregue(int Linha, bool Entregue) {
    documentos_.SetValue(Linha, QStringLiteral("ENTREGUE"),
                         Entregue ? QStringLiteral("S") : QStringLiteral("N"));
}

// With an issue at 10:00, a delivery at 10:00 passes and one at 09:59 is refused. The message
// constant is appended directly to the user's name, so it has to bring its own punctuation.
void TEdicaoOrdemEntrega::ValidarOrdem(const QString& NomeUsuario) const {
    if (ordem_.RowCount() == 0)
        return;
    const QDateTime emissao = ordem_.Value(0, QStringLiteral("DTHR_EMISSAO")).toDateTime();
    const QDateTime entrega = ordem_.Value(0, QStringLiteral("DTHR_ENTREGA")).toDateTime();
    // A missing time cannot be compared; the delivery list simply leaves it out.
    if (emissao.isValid() && entrega.isValid() && entrega < emissao)
        throw DbError(NomeUsuario + msg::kEntregaAntesEmissao);
}

// Works in two stages: first the missing keys are drawn and copied into the cached rows, then the
// session writes both tables. A failure in the first stage is a plain refusal, as nothing has been
// written yet.
int TEdicaoOrdemEntrega::Gravar(QString& Erro) {
    Erro.clear();
    const TTabelaDocumentosOrdem t = TabelaDocumentosOrdem(origem_);
    // The keys of new rows from their generators (outside any transaction: a refused write
    // only leaves a number unused).
    try {
        // Only a missing key is drawn, so a new attempt after a refusal keeps a key that the row
        // already has.
        if (ordem_.RowCount() > 0 && ordem_.Value(0, QStringLiteral("ID_TB_ORDEMENTREGA")).isNull())
            ordem_.SetValue(0, QStringLiteral("ID_TB_ORDEMENTREGA"),
                            conexao_->GenId(QStringLiteral("GEN_TB_ORDEMENTREGA_ID")));
        // Read after the key was assigned, so that the documents of a new order receive the real
        // key and not a null.
        const QVariant codigo = ordem_.Value(0, QStringLiteral("ID_TB_ORDEMENTREGA"));
        for (int r = 0; r < documentos_.RowCount(); ++r) {
            // Rows that were loaded already have their own key and their order's; only the added
            // ones need them.
            if (documentos_.State(r) != platform::db::RowState::Inserted)
                continue;
            if (documentos_.Value(r, t.Chave).isNull())
                documentos_.SetValue(r, t.Chave, conexao_->GenId(t.Gerador));
            documentos_.SetValue(r, QStringLiteral("ID_TB_ORDEMENTREGA"), codigo);
        }
    } catch (const std::exception& e) {
        conexao_->Close();
        Erro = msg::kErroConfirmar + QStringLiteral("\r\n\r\n") + platform::db::ErrorText(e) +
               QStringLiteral("\r\n\r\n") + msg::kProcessoCancelado;
        return 1;
    }
    platform::db::EditSession sessao(*conexao_);
    // The order is added before its documents, whose rows refer to its key.
    sessao.Add(ordem_);
    sessao.Add(documentos_);
    sessao.SetBeforeCommit([] { Executar(PassoAntesDeConfirmar()); });
    QString mensagem;
    const WriteOutcome resultado = sessao.Apply(mensagem);
    try {
        conexao_->Close();
    } catch (...) {
        // The outcome of the write is what is reported.
    }
    // Only a confirmed write ends the new state; after a refusal or an unknown outcome Nova still
    // answers as before.
    if (resultado == WriteOutcome::Confirmed) {
        FNovaOrdem = false;
        return 0;
    }
    // Erro stays empty here, which sets this case apart from a refusal; Salvar reports it by an
    // exception.
    if (resultado == WriteOutcome::Indeterminate)
        return 2;
    Erro = msg::kErroConfirmar + QStringLiteral("\r\n\r\n") + mensagem +
           QStringLiteral("\r\n\r\n") + msg::kProcessoCancelado;
    return 1;
}

// A failed check throws before Gravar is reached, so no key is drawn and nothing is written.
// Otherwise the save control runs Gravar and its state tells the results apart: a refusal comes
// back as false with its text in Erro, an unknown outcome as an exception.
bool TEdicaoOrdemEntrega::Salvar(const QString& NomeUsuario, QString& Erro) {
    Erro.clear();
    // Once an outcome is unknown the order is not checked again, so the user is told about that
    // outcome and not about a delivery date.
    if (!FGravacao.FIndeterminada)
        ValidarOrdem(NomeUsuario);
    const bool gravou = ExecutarGravacaoOrdem(FGravacao, [this, &Erro] { return Gravar(Erro); });
    if (FGravacao.FIndeterminada)
        throw DbError(msg::kGravacaoIndeterminada);
    return gravou;
}

// The checks run twice, first on values that were read, to give a precise refusal, and then inside
// the update's own condition, because the read takes no lock on the order. The document table is
// fixed to that of sales orders; consignments have their own function below.
int AlterarSituacaoOrdemEntrega(const QString& Definicao, int Usuario, int Acao,
                                bool SomenteValidar, qint64 Codigo) {
    // For the choice of columns and values, an action other than cancelling counts as finishing;
    // the check further down receives Acao itself.
    const bool cancelar = Acao == kAcaoCancelarOrdem;
    // Column names by action, from the code only.
    const QString observacao =
        cancelar ? QStringLiteral("OBS_CANCELAMENTO") : QStringLiteral("OBS_ENTREGA");
    // The ENTREGUE value that stands in the way. With documents at S, S and N, cancelling counts
    // two impediments and finishing counts one, so neither is possible.
    const QString impedimento = cancelar ? QStringLiteral("S") : QStringLiteral("N");
    // The update fills this column with current_timestamp, the database server's clock, and not
    // with the time of this machine.
    const QString data =
        cancelar ? QStringLiteral("DTHR_CANCELAMENTO") : QStringLiteral("DTHR_FECHAMENTO");
    const QString usuario =
        cancelar ? QStringLiteral("USER_CANCELAMENTO") : QStringLiteral("USER_FECHAMENTO");
    const QString situacao = cancelar ? QStringLiteral("C") : QStringLiteral("F");

    std::unique_ptr<platform::db::Connection> conexao =
        framework::CriarConexaoTransacional(Definicao);
    platform::db::WriteTransaction tx(*conexao);
    try {
        tx.Start();
        QString status;
        QString texto;
        qint64 impedimentos = 0;
        {
            Query q(*conexao);
            // Parameters are bound in the order of their question marks: the flag inside the
            // subselect comes before the order's code.
            q.Open(QStringLiteral("select O.ID_STATUS, O.%1 as OBSERVACAO, (select count(*) from "
                                  "TB_ORDEMENTREGA_PEDIDO D where D.ID_TB_ORDEMENTREGA = "
                                  "O.ID_TB_ORDEMENTREGA and D.ENTREGUE = ?) as IMPEDIMENTOS "
                                  "from TB_ORDEMENTREGA O where O.ID_TB_ORDEMENTREGA = ?")
                       .arg(observacao),
                   {impedimento, Codigo});
            // When the order does not exist the status stays empty and the count 0, and the check
            // below has to judge these values.
            if (!q.Eof()) {
                status = q.Fields(0).AsString().trimmed();
                texto = q.Fields(1).AsString();
                impedimentos = q.Fields(2).AsLargeInt();
            }
            q.Close();
        }
        ValidarAlteracaoSituacaoOrdem(Acao, status, texto, impedimentos > 0);
        // Ends before the step and the update, so a validation leaves the order as it was.
        if (SomenteValidar) {
            tx.Rollback();
            conexao->Close();
            return 1;
        }
        Executar(PassoAntesDeAtualizar());
        // The checks again, in the update: another user may have changed the order, its
        // documents or its observation since they were read.
        const int linhas = conexao->ExecSQL(
            QStringLiteral("update TB_ORDEMENTREGA O set O.%1 = current_timestamp, O.%2 = ?, "
                           "O.ID_STATUS = ? where O.ID_TB_ORDEMENTREGA = ? and O.ID_STATUS = 'A' "
                           "and char_length(trim(coalesce(O.%3, ''))) >= ? and not exists "
                           "(select 1 from TB_ORDEMENTREGA_PEDIDO D where D.ID_TB_ORDEMENTREGA "
                           "= O.ID_TB_ORDEMENTREGA and D.ENTREGUE = ?)")
                .arg(data, usuario, observacao),
            {Usuario, situacao, Codigo, kMinimoObservacaoOrdem, impedimento});
        // The key limits the update to one row, so another count means that one of the repeated
        // conditions no longer held. The throw leads to the rollback below.
        if (linhas != 1)
            throw DbError(msg::kOrdemAlterada);
        Executar(PassoAntesDeConfirmar());
        tx.Commit();
    } catch (const std::exception& e) {
        // Once the commit was requested, an error no longer shows whether the server completed it.
        // Neither a rollback nor a plain failure would be a truthful answer, so the caller gets 2
        // and has to look at the order.
        if (tx.CommitRequested()) {
            try {
                conexao->Close();
            } catch (...) {
                // The unknown outcome is what is reported.
            }
            return 2;
        }
        tx.Rollback();
        conexao->Close();
        throw;
    }
    conexao->Close();
    return 0;
}

// Relies on a lock instead of repeating the checks in the update: the order row is locked when it
// is read, so its status and observations cannot be changed by others until the transaction ends.
// That is why the updates need only the key in their condition.
void AlterarSituacaoOrdemCondicional(int Usuario, bool Cancelar, qint64 Codigo,
                                     const QString& Definicao) {
    std::unique_ptr<platform::db::Connection> conexao =
        framework::CriarConexaoTransacional(Definicao);
    platform::db::WriteTransaction tx(*conexao);
    try {
        tx.Start();
        QString status;
        QString cancelamento;
        QString entrega;
        {
            Query q(*conexao);
            q.Open(QStringLiteral("select ID_STATUS, OBS_CANCELAMENTO, OBS_ENTREGA from "
                                  "TB_ORDEMENTREGA where ID_TB_ORDEMENTREGA = ? with lock"),
                   {Codigo});
            if (!q.Eof()) {
                status = q.Fields(0).AsString().trimmed();
                cancelamento = q.Fields(1).AsString();
                entrega = q.Fields(2).AsString();
            }
            q.Close();
        }
        // An order that was not found leaves the status empty and so gets this same refusal.
        if (status != QLatin1String("A"))
            throw DbError(msg::kPrecisaEstarAberta);
        // Counts the documents that block the action: delivered ones when cancelling, undelivered
        // ones when finishing. A single one is enough to refuse.
        const qint64 contagem =
            conexao
                ->ExecScalar(QStringLiteral("select count(*) from TB_ORDEMENTREGA_CONDICIONAL "
                                            "where ID_TB_ORDEMENTREGA = ? and ENTREGUE = ?"),
                             {Codigo, Cancelar ? QStringLiteral("S") : QStringLiteral("N")})
                .toLongLong();
        Executar(PassoAntesDeAtualizar());
        if (Cancelar) {
            if (contagem >= 1)
                throw DbError(msg::kCondicionalEntregue);
            // Measured without the blanks at either end, so spaces alone cannot reach the minimum
            // length.
            if (cancelamento.trimmed().size() < kMinimoObservacaoOrdem)
                throw DbError(msg::kMotivoCancelamento);
            conexao->ExecSQL(QStringLiteral("update TB_ORDEMENTREGA set DTHR_CANCELAMENTO = "
                                            "current_timestamp, USER_CANCELAMENTO = ?, ID_STATUS "
                                            "= 'C' where ID_TB_ORDEMENTREGA = ?"),
                             {Usuario, Codigo});
        } else {
            if (contagem >= 1)
                throw DbError(msg::kCondicionalNaoEntregue);
            if (entrega.trimmed().size() < kMinimoObservacaoOrdem)
                throw DbError(msg::kObservacaoEntrega);
            conexao->ExecSQL(QStringLiteral("update TB_ORDEMENTREGA set DTHR_FECHAMENTO = "
                                            "current_timestamp, USER_FECHAMENTO = ?, ID_STATUS = "
                                            "'F' where ID_TB_ORDEMENTREGA = ?"),
                             {Usuario, Codigo});
        }
        Executar(PassoAntesDeConfirmar());
        tx.Commit();
    } catch (const std::exception& e) {
        // This function has no return value for an unknown outcome, so it raises a message asking
        // to check the order's situation, followed by the database's own text.
        if (tx.CommitRequested()) {
            const QString texto = platform::db::ErrorText(e);
            try {
                conexao->Close();
            } catch (...) {
                // The unknown outcome is what is reported.
            }
            throw DbError(msg::kConfiraSituacao + QStringLiteral("\r\n") + texto);
        }
        tx.Rollback();
        conexao->Close();
        // A DbError goes on as it is, and another exception is turned into one with the same text,
        // so callers can handle refusals and technical failures as one type.
        if (dynamic_cast<const DbError*>(&e))
            throw;
        throw DbError(platform::db::ErrorText(e));
    }
    conexao->Close();
}

void CancelarOrdemEntregaCondicional(int Usuario, qint64 Codigo, const QString& Definicao) {
    AlterarSituacaoOrdemCondicional(Usuario, true, Codigo, Definicao);
}

void FinalizarOrdemEntregaCondicional(int Usuario, qint64 Codigo, const QString& Definicao) {
    AlterarSituacaoOrdemCondicional(Usuario, false, Codigo, Definicao);
}

// Cancelled orders are left out and the highest key wins: of orders 10 finished, 15 open and 20
// cancelled, the result is 15. Without a match the structure is returned as it was constructed.
TOrdemEntregaDocumento ConsultarOrdemEntregaDocumento(TOrigemEntrega Origem, int Documento,
                                                      const QString& Definicao) {
    const TTabelaDocumentosOrdem t = TabelaDocumentosOrdem(Origem);
    TOrdemEntregaDocumento o;
    auto conexao = framework::CriarConexaoFireDAC(Definicao);
    {
        Query q(*conexao);
        q.Open(QStringLiteral("select first 1 O.ID_TB_ORDEMENTREGA, O.ID_STATUS, O.OBS_ENTREGA, "
                              "O.OBS_CANCELAMENTO from %1 D join TB_ORDEMENTREGA O on "
                              "O.ID_TB_ORDEMENTREGA = D.ID_TB_ORDEMENTREGA where D.%2 = ? and "
                              "O.ID_STATUS in ('A', 'F') order by O.ID_TB_ORDEMENTREGA desc")
                   .arg(t.Tabela, t.Documento),
               {Documento});
        if (!q.Eof()) {
            o.Codigo = q.Fields(0).AsLargeInt();
            o.Status = q.Fields(1).AsString().trimmed();
            o.ObservacaoEntrega = q.Fields(2).AsString();
            o.ObservacaoCancelamento = q.Fields(3).AsString();
        }
        q.Close();
    }
    conexao->Close();
    return o;
}

TConsultaRelacaoEntregasFireDAC::TConsultaRelacaoEntregasFireDAC(const QString& Definicao)
    : definicao_(Definicao) {}

// Gives one item per document, so an order with three documents appears three times with the same
// Ordem. Itens is emptied before connecting, so a failed query cannot leave the previous list in
// place.
void TConsultaRelacaoEntregasFireDAC::Consultar(const TFiltroRelacaoEntregas& Filtro,
                                                QVector<TItemRelacaoEntregas>& Itens) {
    Itens.clear();
    const TTabelaDocumentosOrdem t = TabelaDocumentosOrdem(Filtro.Origem);
    auto conexao = framework::CriarConexaoFireDAC(definicao_);
    {
        // With Inicio and Fim both on the 10th, a delivery at 23:59 that day is found and one at
        // midnight of the 11th is not. A negative Cliente selects all customers; it is bound
        // twice, once for that test and once for the comparison. An order whose customer row is
        // missing is still listed, because of the left join.
        Query q(*conexao);
        // The delivery day whole: from the first day's midnight to the day after the last.
        q.Open(QStringLiteral(
                   "select O.ID_TB_ORDEMENTREGA, D.%1 as DOCUMENTO, O.DTHR_ENTREGA, "
                   "case O.ID_STATUS when 'A' then 'ABERTA' when 'F' then 'FECHADA' when 'C' "
                   "then 'CANCELADA' end as STATUS, C.CLI_RAZAOSOCIAL, O.OBS_ENTREGA, "
                   "O.OBS_CANCELAMENTO from TB_ORDEMENTREGA O join %2 D on "
                   "D.ID_TB_ORDEMENTREGA = O.ID_TB_ORDEMENTREGA left join TBCLIENTE C on "
                   "C.CLI_IDCLIENTE = O.ID_CLIENTE where O.DTHR_ENTREGA >= ? and "
                   "O.DTHR_ENTREGA < ? and (cast(? as integer) < 0 or O.ID_CLIENTE = ?)")
                   .arg(t.Documento, t.Tabela),
               {QDateTime(Filtro.Inicio, QTime(0, 0)),
                QDateTime(Filtro.Fim.addDays(1), QTime(0, 0)), Filtro.Cliente, Filtro.Cliente});
        while (!q.Eof()) {
            TItemRelacaoEntregas i;
            i.Ordem = q.Fields(0).AsLargeInt();
            i.Documento = q.Fields(1).AsInteger();
            i.DataEntrega = q.Fields(2).AsDateTime();
            i.Situacao = q.Fields(3).AsString().trimmed();
            i.Cliente = q.Fields(4).AsString();
            i.Observacao = q.Fields(5).AsString();
            i.ObservacaoCancelamento = q.Fields(6).AsString();
            Itens.append(i);
            q.Next();
        }
        q.Close();
    }
    conexao->Close();
}

}  // namespace sales
