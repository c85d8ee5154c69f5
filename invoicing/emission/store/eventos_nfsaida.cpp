// The denial, the cancellation with its reversals (stock, firearms, finance rows, cash book),
// the NF-e events and the recovered XML of an outgoing note.
#include "invoicing/emission/store/passos_emissao_nfsaida.h"
#include "invoicing/emission/store/rotinas_emissao_nfsaida.h"

#include <vector>

#include "finance/cashbook/store/inserir_lancamento_caixa.h"
#include "invoicing/emission/core/situacao_fiscal.h"
#include "invoicing/notes/store/servicos_nfsaida.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/transaction_options.h"
#include "platform/db/write_transaction.h"
#include "products/stock/store/movimento_estoque.h"

namespace invoicing {

using platform::base::Currency;
using platform::db::DbError;
using platform::db::Query;

using namespace emissao;

// Marks the note as denied with a single update whose where clause is also the check. A note in
// 'A' or already in 'D' is accepted, so repeating the call succeeds. In any other situation, or
// when the note doesn't exist, no row changes and the function throws.
void RegistrarDenegacaoNFSaida(const TIdentidadeNFSaida& nota, const QString& definicao) {
    auto c = framework::CriarConexaoFireDAC(definicao);
    // Values are listed in the order their markers appear in the SQL text, here series before
    // number. Keep the two in step when editing a statement, since both are integers and a swap
    // would raise no error.
    const int linhas = c->ExecSQL(
        QStringLiteral("update TBNFSAIDA set NFS_SITUACAO = 'D' where NFS_SERIE = :SERIE and "
                       "NFS_IDNFSAIDA = :NUMERO and NFS_SITUACAO in ('A', 'D')"),
        {nota.Serie, nota.Numero});
    if (linhas != 1)
        throw DbError(QStringLiteral(
            "A situação da nota mudou. Atualize a lista antes de registrar a denegação."));
}

// Cancels the note and undoes what its closing did, all inside one EmTransacao. It can be
// repeated: a note already in 'C' skips every reversal, and the event is added only if its
// protocol isn't recorded yet. Without valorEstorno the amount is taken from the note itself.
void RegistrarCancelamentoNFSaida(const TIdentidadeNFSaida& nota, const QString& usuario,
                                  const QString& terminal,
                                  const TRetornoCancelamentoNFSaida& evento,
                                  std::optional<Currency> valorEstorno, const QString& xml,
                                  const QDateTime& recebidoEm, const QString& protocolo,
                                  const QString& definicao) {
    // The last arg puts a literal %1 in place of %3, so the message still has one placeholder when
    // EmTransacao receives it. For note 15, series 1, it reads "Confira a situação da nota 15,
    // série 1, antes de repetir o cancelamento. %1".
    EmTransacao(
        definicao,
        QStringLiteral("Confira a situação da nota %1, série %2, antes de repetir o "
                       "cancelamento. %3")
            .arg(nota.Numero)
            .arg(nota.Serie)
            .arg(QStringLiteral("%1")),
        [&](platform::db::Connection& c) {
            Query q(c);
            // "with lock" holds the row until the transaction ends, so the situation read here
            // can't be changed by another session while the reversals below depend on it.
            q.Open(QStringLiteral("select NFS_SITUACAO, NFS_MODULO_ORIGEM, NFS_TIPO, "
                                  "NFS_FINALIDADE,\r\n"
                                  "  NFS_GERA_FINANCEIRO, NFS_VLRNOTAFISCAL\r\n"
                                  "from TBNFSAIDA where NFS_SERIE = :SERIE and NFS_IDNFSAIDA = "
                                  ":NUMERO\r\n"
                                  "with lock"),
                   {nota.Serie, nota.Numero});
            if (q.Eof())
                throw DbError(kNaoEncontrada);
            const QString situacao = q.Fields(0).AsString().trimmed();
            const QString origem = q.Fields(1).AsString().trimmed();
            const QString tipoLancamento = TipoLancamentoCaixaNFSaida(
                q.Fields(2).AsString().trimmed(), q.Fields(3).AsString().trimmed(), true);
            // A cancellation found by a consultation reverses what the closing put in the cash
            // book.
            const Currency estorno = valorEstorno
                                         ? *valorEstorno
                                         : (q.Fields(4).AsString().trimmed() == QLatin1String("S")
                                                ? q.Fields(5).AsCurrency()
                                                : Currency());
            // All fields have been copied into locals by now; the query isn't read again.
            q.Close();
            // The situation is what stops a second reversal of stock, finance rows and cash. A
            // repeat goes straight to the event check at the end.
            if (situacao != QLatin1String("C")) {
                // An empty XML is passed as null, not as an empty text. The procedure must leave
                // NFS_SITUACAO different from 'C', because the last update of this block has to
                // find the row still uncancelled.
                c.ExecSQL(QStringLiteral("execute procedure PR_NFELETRONICA_CANCELAR(:NUMERO, "
                                         ":SERIE, :PROTOCOLO,\r\n"
                                         "  :RECEBIDO, :XML)"),
                          {nota.Numero, nota.Serie, protocolo.trimmed().toLatin1(),
                           Data(recebidoEm), xml.isEmpty() ? QVariant() : QVariant(xml.toUtf8())});
                // Frees the serial numbers tied to the note by clearing both halves of the link.
                c.ExecSQL(QStringLiteral("update TBPRODUTO_NUMSERIE_ARMA set NFS_IDNFSAIDA = "
                                         "null, NFS_SERIE = null\r\n"
                                         "where NFS_SERIE = :SERIE and NFS_IDNFSAIDA = :NUMERO"),
                          {nota.Serie, nota.Numero});
                const QString historico = HistoricoCancelamentoNFSaida(nota.Numero, nota.Serie);
                products::TMovimentoEstoqueProduto estoque(c);
                // For a note that came from a sale, the reversal follows the stock rows actually
                // recorded, not the note's items. They are found by the exact history text of the
                // closing, so HistoricoFechamentoNFSaida must keep producing the same text for a
                // given note. Two exits of one product, of 2 and 3, come back as a single quantity
                // of 5.
                if (origem == QLatin1String("VENDA")) {
                    Query m(c);
                    m.Open(QStringLiteral("select EST_IDPRODUTO, sum(EST_QUANTIDADE) from "
                                          "TBESTOQUE\r\n"
                                          "where EST_OBSERVACAO = :HISTORICO and "
                                          "EST_IDTIPOMOVIMENTO = 2 and EST_TIPO = 'S'\r\n"
                                          "group by EST_IDPRODUTO order by EST_IDPRODUTO"),
                           {HistoricoFechamentoNFSaida(nota.Numero, nota.Serie)});
                    // The sums are gathered first and the query closed, so no cursor is open on
                    // TBESTOQUE while the movements are made. With no matching row the list stays
                    // empty and nothing moves.
                    std::vector<std::pair<int, double>> saidas;
                    for (; !m.Eof(); m.Next())
                        saidas.emplace_back(m.Fields(0).AsInteger(), m.Fields(1).AsFloat());
                    m.Close();
                    for (const auto& [produto, quantidade] : saidas)
                        estoque.Movimentar(produto, 5, quantidade, usuario, terminal, historico);
                } else {
                    QString ambiente;
                    const bool configurada = LerAmbiente(c, ambiente);
                    // Other notes have stock to give back only in the production environment, as a
                    // closing in homologation moves none.
                    if (AmbienteProducaoNFe(configurada, ambiente)) {
                        for (const ItemFechamento& i : LerItens(c, nota)) {
                            // Here tipo only answers whether the item moves stock at all: 0 leaves
                            // it out. The movement type of the reversal comes from
                            // TipoMovimentoEstoqueCancelamento, applied to the same tipoCFOP.
                            const int tipo = TipoMovimentoItemFechamento(
                                true, true, CFOPMovimentaEstoqueFechamento(i.cfop, i.cfopMovimenta),
                                i.tipoCFOP);
                            if (tipo != 0)
                                estoque.Movimentar(i.produto,
                                                   TipoMovimentoEstoqueCancelamento(i.tipoCFOP),
                                                   i.quantidade, usuario, terminal, historico);
                        }
                    }
                }
                // Receivables, card and cheque rows share this document text as their link to the
                // note. The deletes also require the module 'NFE', so rows of another module with
                // the same text stay. Finding nothing to delete isn't an error, since a note may
                // have no finance rows.
                const QString documento = DocumentoFinanceiroNFSaida(nota.Numero, nota.Serie);
                c.ExecSQL(QStringLiteral("delete from TBCONTAR where REC_ORIGEM_MODULO = 'NFE' "
                                         "and REC_ORIGEM_MODULO_ID = :DOC"),
                          {documento});
                c.ExecSQL(QStringLiteral("delete from TBCARTAOCONTROLE where CTC_ORIGEM_MODULO = "
                                         "'NFE' and CTC_ORIGEM_MODULO_ID = :DOC"),
                          {documento});
                c.ExecSQL(QStringLiteral("delete from TBCHEQUERECEB where CHR_ORIGEM_MODULO = "
                                         "'NFE' and CHR_ORIGEM_MODULO_ID = :DOC"),
                          {documento});
                // A note born from a return also cancels the return record. The number of rows
                // isn't checked, so a missing record doesn't stop the cancellation.
                if (origem == QLatin1String("DEVOLUCAO"))
                    c.ExecSQL(QStringLiteral("update TB_DEVOLUCAO_VENDA set SITUACAO = 'C' where "
                                             "ID_NFSAIDASERIE = :SERIE and ID_NFSAIDA = :NUMERO"),
                              {nota.Serie, nota.Numero});
                // With no amount given, a note of 250.00 that has NFS_GERA_FINANCEIRO 'S' reverses
                // 250.00; any other value in that field gives zero and no cash entry. An amount
                // passed in as zero is skipped in the same way.
                if (estorno > Currency())
                    LancarCaixaNFSaida(c, nota, tipoLancamento, estorno);
                // The note itself changes last, and exactly one row must change. Otherwise the
                // exception leaves the transaction's work unconfirmed, with the reversals above.
                const int linhas = c.ExecSQL(
                    QStringLiteral("update TBNFSAIDA set NFS_SITUACAO = 'C' where NFS_SERIE = "
                                   ":SERIE and NFS_IDNFSAIDA = :NUMERO and NFS_SITUACAO <> 'C'"),
                    {nota.Serie, nota.Numero});
                if (linhas != 1)
                    throw DbError(QStringLiteral("O banco não confirmou o cancelamento da nota."));
            }
            // This stands outside the situation check, so a note already in 'C' can still receive
            // a missing event. Status 0 means there is no event to record. The select gives null
            // when no 'CANC' row of this note has the protocol, which keeps a repeated call from
            // adding the same event twice.
            if (evento.Status != 0 &&
                c.ExecScalar(QStringLiteral("select first 1 1 from TB_NFELETRONICA_EVENTO where "
                                            "SERIE = :SERIE and ID_NFSAIDA = :NUMERO and TIPO = "
                                            "'CANC' and NUMERO_PROTOCOLO = :PROTOCOLO"),
                             {nota.Serie, nota.Numero, protocolo.trimmed()})
                    .isNull())
                InserirEventoNFe(c, nota, QStringLiteral("CANC"), QStringLiteral("Cancelamento"),
                                 evento.XML, evento.Justificativa, evento.Motivo, evento.Status,
                                 protocolo.trimmed(), recebidoEm, evento.Lote, evento.DataEvento,
                                 1);
        });
}

// Writes on the caller's connection, so the row is confirmed or undone together with the caller's
// other changes. It doesn't look for an equal event; a caller that may repeat itself has to check
// first, as the cancellation does.
void InserirEventoNFe(platform::db::Connection& c, const TIdentidadeNFSaida& nota,
                      const QString& tipo, const QString& descricao, const QString& xml,
                      const QString& observacao, const QString& motivo, int status,
                      const QString& protocolo, const QDateTime& dataProtocolo, const QString& lote,
                      const QDateTime& dataEvento, int sequencia) {
    // Long texts are cut instead of rejected: a reason of 300 characters keeps its first 255. The
    // protocol is trimmed before being cut to 20, so surrounding blanks don't use up its length.
    // An empty XML is stored as null.
    c.ExecSQL(
        QStringLiteral("insert into TB_NFELETRONICA_EVENTO (ID_NFSAIDA, SERIE, TIPO, "
                       "DESCRICAO, SEQUENCIA,\r\n"
                       "  DTHR_EVENTO, LOTE, DTHR_PROTOCOLO, STATUS, MOTIVO, "
                       "NUMERO_PROTOCOLO, OBSERVACAO, XML)\r\n"
                       "values (:NUMERO, :SERIE, :TIPO, :DESCRICAO, :SEQUENCIA, :DATA, "
                       ":LOTE, :DATAPROTOCOLO,\r\n"
                       "  :STATUS, :MOTIVO, :PROTOCOLO, :OBSERVACAO, :XML)"),
        {nota.Numero, nota.Serie, tipo, descricao.left(100), sequencia, Data(dataEvento),
         Lote(lote), Data(dataProtocolo), status, motivo.left(255), protocolo.trimmed().left(20),
         observacao.left(1000), xml.isEmpty() ? QVariant() : QVariant(xml.toUtf8())});
}

// Records an event by itself, in a transaction of its own. Each successful call inserts a row,
// with no check for one already there.
void RegistrarEventoNFSaida(const TIdentidadeNFSaida& nota, const QString& tipo,
                            const QString& descricao, const QString& xml, const QString& observacao,
                            const QString& motivo, int status, const QString& protocolo,
                            const QDateTime& dataProtocolo, const QString& lote,
                            const QDateTime& dataEvento, int sequencia, const QString& definicao) {
    EmTransacao(definicao,
                QStringLiteral("Confira os eventos da nota %1, série %2, antes de repetir a "
                               "operação. %3")
                    .arg(nota.Numero)
                    .arg(nota.Serie)
                    .arg(QStringLiteral("%1")),
                [&](platform::db::Connection& c) {
                    InserirEventoNFe(c, nota, tipo, descricao, xml, observacao, motivo, status,
                                     protocolo, dataProtocolo, lote, dataEvento, sequencia);
                });
}

// Replaces only the stored XML and leaves the situation as it is. The bytes go to the database as
// received, with no text conversion that could alter a signed document.
void AtualizarXMLNFSaida(const TIdentidadeNFSaida& nota, const QString& chave,
                         const QByteArray& xml, const QString& definicao) {
    auto c = framework::CriarConexaoFireDAC(definicao);
    // The access key is part of the condition, so an XML recovered for one key can't land on a
    // note that now has another. In that case no row matches, the stored XML stays and the caller
    // gets the exception.
    const int linhas = c->ExecSQL(
        QStringLiteral("update TBNFSAIDA set NFS_NFE_XML = :XML where NFS_SERIE = :SERIE and "
                       "NFS_IDNFSAIDA = :NUMERO and NFS_NFE_CHAVE = :CHAVE"),
        {xml, nota.Serie, nota.Numero, chave.trimmed()});
    if (linhas != 1)
        throw DbError(
            QStringLiteral("A chave da nota mudou. Atualize a lista antes de recuperar o XML."));
}

}  // namespace invoicing
