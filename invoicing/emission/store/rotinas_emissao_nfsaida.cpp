/*
 * Carries an outgoing invoice from the checks before sending to its closing. The checks open their
 * own connections and hold no lock, so the writing routines test the note again on a locked row.
 * Recording an authorisation stores the fiscal return and then closes the note in one transaction,
 * so stock, firearm links, cash, receivables and the final situation succeed or fail together. A
 * stored status of 0 marks an attempt still waiting for its answer; rejection and resending act
 * only on a note in that state.
 */
#include "invoicing/emission/store/rotinas_emissao_nfsaida.h"

#include "invoicing/emission/store/passos_emissao_nfsaida.h"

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

// The step stays in force for every later EmTransacao call until it is replaced; passing an empty
// function removes it.
void DefinirAntesDeConfirmarEmissaoNFSaida(std::function<void()> passo) {
    AntesDeConfirmar() = std::move(passo);
}

// ---- reads ----

void LerPreCondicoesEmissao(const TIdentidadeNFSaida& nota, TPreCondicoesEmissaoNFSaida& r,
                            const QString& definicao) {
    // The checks run in order and stop at the first problem. After one is reported, the remaining
    // fields keep their defaults, which then mean "not checked", not "passed".
    r = TPreCondicoesEmissaoNFSaida();
    auto c = framework::CriarConexaoFireDAC(definicao);
    const QVariantList chave{nota.Serie, nota.Numero};
    // The destination state is the first one filled in among delivery, pickup and client address;
    // nullif turns blanks into null so coalesce can skip them. With delivery blank, pickup MG and
    // company MG, an item with CFOP 6102 sets the flag. If either state is null the comparison
    // matches nothing and the flag stays false.
    r.CFOPInterestadualEmOperacaoInterna =
        !c->ExecScalar(
              QStringLiteral(
                  "select first 1 1 from TBNFSAIDAITEM I\r\n"
                  "inner join TBNFSAIDA N on N.NFS_SERIE = I.NFSI_SERIE and\r\n"
                  "  N.NFS_IDNFSAIDA = I.NFSI_IDNFSAIDA\r\n"
                  "inner join TBEMPRESA E on E.EMP_IDEMPRESA = 1\r\n"
                  "left join TBCLIENTE C on C.CLI_IDCLIENTE = N.NFS_IDCLIENTE\r\n"
                  "where I.NFSI_SERIE = :SERIE and I.NFSI_IDNFSAIDA = :NUMERO and\r\n"
                  "  I.NFSI_IDCFOP between 6000 and 6999 and\r\n"
                  "  coalesce(nullif(trim(N.ENTREGA_UF), ''), nullif(trim(N.RETIRADA_UF), ''),\r\n"
                  "    trim(C.CLI_ENDUF)) = trim(E.EMP_UF)"),
              chave)
             .isNull();
    if (r.CFOPInterestadualEmOperacaoInterna)
        return;

    TEnderecoFiscalDestinatarioNFSaida e;
    // Stays false unless the special return case below supplies the address, and then the client's
    // own record is used.
    bool achou = false;
    {
        // The return of a consumer's NFC-e in Minas Gerais has the company as its recipient.
        Query q(*c);
        // This procedure takes the number before the series, the reverse of chave, so the
        // parameters are listed separately.
        q.Open(
            QStringLiteral("select EMP_END_UF, NF_TIPO, NF_FINALIDADE, EMP_RAZAO_SOCIAL, "
                           "EMP_CNPJ, EMP_ENDERECO,\r\n"
                           "  EMP_END_NUMERO, EMP_END_BAIRRO, EMP_END_CIDADE_IBGE, EMP_END_CEP\r\n"
                           "from PR_NFELETRONICA_CORPO(:NUMERO, :SERIE)"),
            {nota.Numero, nota.Serie});
        if (!q.Eof()) {
            // Characters 21 and 22 of an access key hold the document model, and 65 is the NFC-e.
            // One referenced key of that model is enough.
            const QVariant nfce = c->ExecScalar(
                QStringLiteral("select first 1 1 from TBNFSAIDA_NFEREFERENCIADA where SERIE = "
                               ":SERIE and ID_NFSAIDA = :NUMERO and substring(CHAVE from 21 for "
                               "2) = '65'"),
                chave);
            if (DevolucaoConsumidorMG(q.Fields(0).AsString().trimmed(),
                                      q.Fields(1).AsString().trimmed(),
                                      q.Fields(2).AsString().trimmed(), nfce.isNull() ? 0 : 65)) {
                achou = true;
                // The values follow the address struct's order, so the state, read as column 0,
                // goes last. A null city code or CEP becomes an empty string, which lets the
                // missing-field check see it instead of a converted number.
                e = {q.Fields(3).AsString(),
                     q.Fields(4).AsString(),
                     q.Fields(5).AsString(),
                     q.Fields(6).AsString(),
                     q.Fields(7).AsString(),
                     q.Fields(8).IsNull() ? QString() : QString::number(q.Fields(8).AsInteger()),
                     q.Fields(9).IsNull() ? QString() : QString::number(q.Fields(9).AsInteger()),
                     q.Fields(0).AsString()};
            }
        }
    }
    // The inner join returns nothing both when the note does not exist and when its client does
    // not, so either case is reported as a missing recipient.
    if (!achou) {
        Query q(*c);
        q.Open(QStringLiteral(
                   "select C.CLI_RAZAOSOCIAL, C.CLI_CNPJCPF, C.CLI_ENDERECO, C.CLI_ENDNUMERO,\r\n"
                   "  C.CLI_ENDBAIRRO,\r\n"
                   "  FN_NFE_CIDADE_IBGE(C.CLI_ENDCIDADE, C.CLI_ENDUF),\r\n"
                   "  C.CLI_ENDCEP, C.CLI_ENDUF\r\n"
                   "from TBNFSAIDA N\r\n"
                   "inner join TBCLIENTE C on C.CLI_IDCLIENTE = N.NFS_IDCLIENTE\r\n"
                   "where N.NFS_SERIE = :SERIE and N.NFS_IDNFSAIDA = :NUMERO"),
               chave);
        if (q.Eof()) {
            r.DestinatarioAusente = true;
            return;
        }
        e = {q.Fields(0).AsString(),
             q.Fields(1).AsString(),
             q.Fields(2).AsString(),
             q.Fields(3).AsString(),
             q.Fields(4).AsString(),
             q.Fields(5).IsNull() ? QString() : QString::number(q.Fields(5).AsInteger()),
             q.Fields(6).AsString(),
             q.Fields(7).AsString()};
    }
    // An empty result means that the address is complete; otherwise it identifies what is missing,
    // and the CFOP check is skipped.
    r.CampoEnderecoAusente = CampoFaltanteDestinatario(e);
    if (!r.CampoEnderecoAusente.isEmpty())
        return;

    Query q(*c);
    // A CFOP counts as not released when its short description is null or blank, or when it has no
    // row in TBCFOP, which the left join turns into null. Two such codes give a text like "5102,
    // 6102"; none gives an empty string.
    q.Open(QStringLiteral("select distinct I.NFSI_IDCFOP from TBNFSAIDAITEM I\r\n"
                          "left join TBCFOP F on F.CFOP_IDCFOP = I.NFSI_IDCFOP\r\n"
                          "where I.NFSI_SERIE = :SERIE and I.NFSI_IDNFSAIDA = :NUMERO and\r\n"
                          "  trim(coalesce(F.CFOP_DESCRESUMIDA, '')) = ''\r\n"
                          "order by 1"),
           chave);
    QStringList cfops;
    for (; !q.Eof(); q.Next())
        cfops << q.Fields(0).AsString();
    r.CFOPsNaoLiberados = cfops.join(QStringLiteral(", "));
}

// Works only on the values it receives, so it serves both the unlocked check before sending and
// the locked check in GravarRetornoFiscal. Situation and protocol are tested first, so a closed or
// authorised note is never reported as a waiting lot.
void ValidarDisponibilidadeEnvio(const QString& situacao, const QString& lote, int status,
                                 bool possuiStatus, const QString& protocolo) {
    if (situacao.trimmed() != QLatin1String("A") || !protocolo.trimmed().isEmpty())
        throw DbError(QStringLiteral("Somente notas abertas e sem protocolo podem ser enviadas."));
    if (LoteAguardaConferencia(lote.trimmed(), status, possuiStatus))
        throw DbError(QStringLiteral("O lote %1 aguarda confirmação. Use Consultar situação antes "
                                     "de tentar novo envio.")
                          .arg(lote.trimmed()));
}

// Gives an early answer without locking the row; the note may change afterwards, which is why the
// same rules are applied again when the attempt is recorded.
void VerificarDisponibilidadeEnvio(const TIdentidadeNFSaida& nota, const QString& definicao) {
    auto c = framework::CriarConexaoFireDAC(definicao);
    Query q(*c);
    q.Open(QStringLiteral("select NFS_SITUACAO, NFS_NFE_LOTE, NFS_NFE_STATUS_CODIGO, "
                          "NFS_NFE_PROTOCOLO\r\n"
                          "from TBNFSAIDA where NFS_SERIE = :SERIE and NFS_IDNFSAIDA = :NUMERO"),
           {nota.Serie, nota.Numero});
    if (q.Eof())
        throw DbError(kNaoEncontrada);
    // The null test travels separately because an int cannot tell a status never written from a
    // stored 0, and 0 has its own meaning here.
    ValidarDisponibilidadeEnvio(q.Fields(0).AsString(), q.Fields(1).AsString(),
                                q.Fields(2).AsInteger(), !q.Fields(2).IsNull(),
                                q.Fields(3).AsString());
}

// Only an explicit "N" makes stock mandatory. A null, a blank or a missing company row gives
// false.
bool ExigeEstoqueEmissao(const QString& definicao) {
    auto c = framework::CriarConexaoFireDAC(definicao);
    return c->ExecScalar(QStringLiteral("select EMP_VENDESEMESTOQUE from TBEMPRESA where "
                                        "EMP_IDEMPRESA = 1"))
               .toString()
               .trimmed() == QLatin1String("N");
}

void ValidarEstoqueNFSaida(const TIdentidadeNFSaida& nota, const QString& definicao) {
    auto c = framework::CriarConexaoFireDAC(definicao);
    Query q(*c);
    // The balance is entries minus exits, with null counted as zero. CFOPs 5922 and 6922 are left
    // out even when their record says that they move stock, and the inner joins leave out items
    // without a CFOP or product record.
    q.Open(QStringLiteral("select I.NFSI_IDPRODUTO, P.PROD_DESCRICAO, I.NFSI_QUANTIDADE,\r\n"
                          "  coalesce(P.PROD_QTENTRADAS, 0) - coalesce(P.PROD_QTSAIDAS, 0)\r\n"
                          "from TBNFSAIDAITEM I\r\n"
                          "inner join TBCFOP F on F.CFOP_IDCFOP = I.NFSI_IDCFOP\r\n"
                          "inner join TBPRODUTO P on P.PROD_IDPRODUTO = I.NFSI_IDPRODUTO\r\n"
                          "where I.NFSI_SERIE = :SERIE and I.NFSI_IDNFSAIDA = :NUMERO and\r\n"
                          "  F.CFOP_MOVIMENTA_ESTOQUE = 'S' and F.CFOP_TIPO = 'S' and\r\n"
                          "  I.NFSI_IDCFOP not in (5922, 6922)\r\n"
                          "order by I.NFSI_IDNFSAIDAITEM"),
           {nota.Serie, nota.Numero});
    // Stops at the first item, in note order, that exceeds its balance. With 10 in and 7 out the
    // balance is 3: a quantity of 3 passes and 4 raises the error.
    for (; !q.Eof(); q.Next()) {
        const Currency quantidade = q.Fields(2).AsCurrency();
        if (quantidade > q.Fields(3).AsCurrency())
            throw DbError(QStringLiteral("Estoque não disponível para este produto:\r\n%1 - "
                                         "%2\r\nQuantidade: %3")
                              .arg(q.Fields(0).AsInteger())
                              .arg(q.Fields(1).AsString().trimmed())
                              .arg(QString::number(quantidade.ToDouble())));
    }
}

// The text is handed over as stored, without trimming or removing punctuation; with no company row
// it becomes empty.
void LerDocumentoEmitente(QString& documento, const QString& definicao) {
    auto c = framework::CriarConexaoFireDAC(definicao);
    documento =
        c->ExecScalar(QStringLiteral("select EMP_CNPJCPF from TBEMPRESA where EMP_IDEMPRESA = 1"))
            .toString();
}

void LerLotePendenteNFSaida(const TIdentidadeNFSaida& nota, int status, const QString& chave,
                            QString& lote, const QString& definicao) {
    // Cleared before any test, so an empty lot on return means that nothing can be resent, and a
    // value left from an earlier call cannot be mistaken for a result.
    lote.clear();
    if (status != 217 || chave.size() != 44)
        return;
    auto c = framework::CriarConexaoFireDAC(definicao);
    // The note must still be open, unanswered and without a protocol, with the same key and both
    // lot and XML stored. ReenviarLotePendenteNFSaida repeats these conditions under a lock, so a
    // change to one query belongs in the other.
    const QVariant v = c->ExecScalar(
        QStringLiteral("select NFS_NFE_LOTE from TBNFSAIDA where NFS_SERIE = :SERIE and\r\n"
                       "  NFS_IDNFSAIDA = :NUMERO and NFS_SITUACAO = 'A' and\r\n"
                       "  NFS_NFE_STATUS_CODIGO = 0 and trim(coalesce(NFS_NFE_PROTOCOLO, '')) = "
                       "'' and\r\n"
                       "  NFS_NFE_CHAVE = :CHAVE and NFS_NFE_LOTE is not null and NFS_NFE_XML is "
                       "not null"),
        {nota.Serie, nota.Numero, chave});
    if (!v.isNull())
        lote = v.toString().trimmed();
}

// ---- writes ----

void GravarRetornoFiscal(platform::db::Connection& c, const TIdentidadeNFSaida& nota,
                         const QString& motivo, int status, int codigoNumerico, const QString& xml,
                         const QDateTime& recebidoEm, const QString& protocolo,
                         const QString& chave, const QString& lote) {
    // The lock lasts until the caller's transaction ends, so the values compared below cannot
    // change before the update. It must therefore be called inside a transaction.
    Query q(c);
    q.Open(QStringLiteral("select NFS_SITUACAO, NFS_NFE_LOTE, NFS_NFE_STATUS_CODIGO, "
                          "NFS_NFE_PROTOCOLO,\r\n"
                          "  NFS_NFE_CHAVE from TBNFSAIDA where NFS_SERIE = :SERIE and "
                          "NFS_IDNFSAIDA = :NUMERO\r\n"
                          "with lock"),
           {nota.Serie, nota.Numero});
    if (q.Eof())
        throw DbError(kNaoEncontrada);
    const QString situacao = q.Fields(0).AsString().trimmed();
    const QString loteGravado = q.Fields(1).IsNull() ? QString() : q.Fields(1).AsString().trimmed();
    const int statusGravado = q.Fields(2).AsInteger();
    const bool possuiStatus = !q.Fields(2).IsNull();
    const QString protocoloGravado = q.Fields(3).AsString().trimmed();
    const QString chaveGravada = q.Fields(4).AsString().trimmed();
    q.Close();
    QString loteEscrito = lote.trimmed();
    // A nonzero status is an answer to a recorded attempt and must agree with what is stored. An
    // empty stored value accepts anything. With lot 15 stored, an answer without a lot passes and
    // one with lot 16 is refused; a stored protocol also refuses an answer that brings none.
    if (status != 0) {
        if ((!chaveGravada.isEmpty() && chaveGravada != chave.trimmed()) ||
            (!loteGravado.isEmpty() && !loteEscrito.isEmpty() && loteGravado != loteEscrito) ||
            (!protocoloGravado.isEmpty() && protocoloGravado != protocolo.trimmed()))
            throw DbError(QStringLiteral(
                "A chave, o lote ou o protocolo informado diverge da tentativa registrada."));
        // The same protocol is already recorded, so a repeated call ends here and leaves XML,
        // status and reason as they were.
        if (!protocoloGravado.isEmpty())
            return;
        // Keeps the recorded lot when the answer does not bring one; otherwise the procedure would
        // receive null for it.
        if (loteEscrito.isEmpty())
            loteEscrito = loteGravado;
    } else {
        // Status 0 records a new attempt, so the rules for sending apply again, now on the locked
        // values. This stops a second station from starting an attempt over one that is still
        // waiting.
        ValidarDisponibilidadeEnvio(situacao, loteGravado, statusGravado, possuiStatus,
                                    protocoloGravado);
    }
    // Key and protocol go as Latin-1 bytes and the XML as UTF-8 bytes. An empty XML is sent as
    // null.
    c.ExecSQL(QStringLiteral("execute procedure PR_NFELETRONICA_FECHAR(:NUMERO, :SERIE, :LOTE, "
                             ":CHAVE,\r\n"
                             "  :PROTOCOLO, :RECEBIDO, :CNF, :XML)"),
              {nota.Numero, nota.Serie, Lote(loteEscrito), chave.trimmed().toLatin1(),
               protocolo.trimmed().toLatin1(), Data(recebidoEm), codigoNumerico,
               xml.isEmpty() ? QVariant() : QVariant(xml.toUtf8())});
    const int linhas =
        c.ExecSQL(QStringLiteral("update TBNFSAIDA set NFS_NFE_STATUS_CODIGO = :STATUS,\r\n"
                                 "  NFS_NFE_STATUS_DESCRICAO = :MOTIVO\r\n"
                                 "where NFS_SERIE = :SERIE and NFS_IDNFSAIDA = :NUMERO"),
                  {status, motivo.left(300), nota.Serie, nota.Numero});
    // Any count other than one raises an error, which also undoes the procedure's work when the
    // surrounding transaction rolls back.
    if (linhas != 1)
        throw DbError(
            QStringLiteral("O banco não confirmou a gravação do retorno fiscal da nota."));
}

// Records the fiscal return by itself, without calling FecharNFSaida, so no stock, cash or
// receivable step of the closing runs here.
void GravarRetornoNFSaida(const TIdentidadeNFSaida& nota, const QString& lote, const QString& chave,
                          const QString& motivo, int status, int codigoNumerico, const QString& xml,
                          const QDateTime& recebidoEm, const QString& protocolo,
                          const QString& definicao) {
    // The last arg puts a literal %1 back into the text for the database's message. Note 123,
    // series 1, gives "Confira o protocolo da nota 123, série 1, antes de repetir a operação. %1".
    // It must come last, or the next arg would fill that marker.
    EmTransacao(definicao,
                QStringLiteral("Confira o protocolo da nota %1, série %2, antes de repetir a "
                               "operação. %3")
                    .arg(nota.Numero)
                    .arg(nota.Serie)
                    .arg(QStringLiteral("%1")),
                [&](platform::db::Connection& c) {
                    GravarRetornoFiscal(c, nota, motivo, status, codigoNumerico, xml, recebidoEm,
                                        protocolo, chave, lote);
                });
}

// Both steps share one transaction, so a failure while closing also undoes the recorded
// authorisation, and the whole call can be repeated.
void GravarAutorizacaoNFSaida(const TAutorizacaoNFSaida& a, const QString& usuario,
                              const QString& terminal, const QString& definicao) {
    EmTransacao(definicao,
                QStringLiteral("Confira a autorização da nota %1, série %2, antes de repetir o "
                               "fechamento. %3")
                    .arg(a.Nota.Numero)
                    .arg(a.Nota.Serie)
                    .arg(QStringLiteral("%1")),
                [&](platform::db::Connection& c) {
                    GravarRetornoFiscal(c, a.Nota, a.Motivo, a.Status, a.CodigoNumerico, a.XML,
                                        a.RecebidoEm, a.Protocolo, a.Chave, a.Lote);
                    // Runs even when GravarRetornoFiscal returned early over a known protocol, so
                    // repeating the call closes a note that was authorised but left open. If the
                    // note is already closed, this does nothing.
                    FecharNFSaida(c, a.Nota, true, terminal, usuario);
                });
}

// Needs a transaction opened by the caller: the row lock and the undoing of partial work both
// depend on it. The situation is read first and changed last, with all the effects in between.
void FecharNFSaida(platform::db::Connection& c, const TIdentidadeNFSaida& nota, bool lancarCaixa,
                   const QString& terminal, const QString& usuario) {
    Query q(c);
    q.Open(QStringLiteral("select NFS_SITUACAO, NFS_TIPO, NFS_FINALIDADE, NFS_MODULO_ORIGEM,\r\n"
                          "  NFS_GERA_FINANCEIRO, NFS_VLRNOTAFISCAL, NFS_APRAZO, NFS_IDCLIENTE,\r\n"
                          "  NFS_DTEMISSAO\r\n"
                          "from TBNFSAIDA where NFS_SERIE = :SERIE and NFS_IDNFSAIDA = :NUMERO\r\n"
                          "with lock"),
           {nota.Serie, nota.Numero});
    if (q.Eof())
        throw DbError(kNaoEncontrada);
    const QString situacao = q.Fields(0).AsString().trimmed();
    // "E" is a finished closing and returns without error. This test is what keeps a repeated call
    // from moving stock and posting cash twice, since those steps make no duplicate check of their
    // own here.
    if (situacao == QLatin1String("E"))
        return;
    if (situacao != QLatin1String("A"))
        throw DbError(QStringLiteral("A nota selecionada não está aberta para fechamento."));
    const QString tipoLancamento = TipoLancamentoCaixaNFSaida(
        q.Fields(1).AsString().trimmed(), q.Fields(2).AsString().trimmed(), false);
    // The cash entry type also identifies a return: "D" selects the reversal text in the cash book
    // and releases firearm serial numbers instead of assigning them.
    const bool devolucaoEntrada = tipoLancamento == QLatin1String("D");
    const bool venda = q.Fields(3).AsString().trimmed() == QLatin1String("VENDA");
    // The caller's flag and the note's own setting decide together; lancarCaixa alone does not
    // guarantee a cash entry.
    const bool caixa = FechamentoGeraFinanceiro(lancarCaixa, q.Fields(4).AsString());
    const Currency valor = q.Fields(5).AsCurrency();
    const bool aPrazo = q.Fields(6).AsString().trimmed() == QLatin1String("S");
    const int cliente = q.Fields(7).AsInteger();
    const QDate emissao = q.Fields(8).AsDate();
    q.Close();

    QString ambiente;
    // Whether a configuration exists is passed on separately from the environment, because a blank
    // environment alone could mean either case.
    const bool configurada = LerAmbiente(c, ambiente);
    const bool movimenta = FechamentoMovimentaEstoque(configurada, ambiente, venda);
    const QString historico = HistoricoFechamentoNFSaida(nota.Numero, nota.Serie);

    products::TMovimentoEstoqueProduto estoque(c);
    // LerItens returns a complete list, so its query has ended before the first update in the
    // loop.
    for (const ItemFechamento& i : LerItens(c, nota)) {
        // The serial number is linked to this note, or freed on a return, whether or not the
        // item's CFOP moves stock; the stock decision comes afterwards.
        if (!i.arma.isEmpty()) {
            if (devolucaoEntrada)
                c.ExecSQL(QStringLiteral("update TBPRODUTO_NUMSERIE_ARMA set NFS_IDNFSAIDA = "
                                         "null, NFS_SERIE = null\r\n"
                                         "where ID_PRODUTO = :PRODUTO and NSERIE = :SERIE"),
                          {i.produto, i.arma});
            else
                c.ExecSQL(QStringLiteral("update TBPRODUTO_NUMSERIE_ARMA set NFS_IDNFSAIDA = "
                                         ":NUMERO, NFS_SERIE = :NFSERIE\r\n"
                                         "where ID_PRODUTO = :PRODUTO and NSERIE = :SERIE"),
                          {nota.Numero, nota.Serie, i.produto, i.arma});
        }
        const int tipo = TipoMovimentoItemFechamento(
            false, movimenta, CFOPMovimentaEstoqueFechamento(i.cfop, i.cfopMovimenta), i.tipoCFOP);
        // Type 0 means that the item moves no stock, and its last-sale date then stays untouched
        // as well.
        if (tipo != 0) {
            estoque.Movimentar(i.produto, TipoMovimentoEstoqueFechamento(tipo), i.quantidade,
                               usuario, terminal, historico);
            c.ExecSQL(QStringLiteral("update TBPRODUTO set PROD_ULTIMAVENDA = current_date where "
                                     "PROD_IDPRODUTO = :PRODUTO"),
                      {i.produto});
        }
    }
    // Cash and receivables are decided independently: the credit sale test looks only at the
    // note's own flag, not at lancarCaixa.
    if (caixa)
        LancarCaixaNFSaida(c, nota, tipoLancamento, valor);
    if (aPrazo)
        GerarFinanceiroNFSaida(c, nota, cliente, emissao, usuario);
    // Comes last so that "E" is written only after every effect has succeeded. Testing for "A"
    // again and requiring one row turns an unexpected state into an error, which lets the caller's
    // rollback undo stock, cash and receivables.
    const int linhas = c.ExecSQL(
        QStringLiteral("update TBNFSAIDA set NFS_SITUACAO = 'E' where NFS_SERIE = :SERIE and "
                       "NFS_IDNFSAIDA = :NUMERO and NFS_SITUACAO = 'A'"),
        {nota.Serie, nota.Numero});
    if (linhas != 1)
        throw DbError(QStringLiteral("O banco não confirmou o fechamento da nota."));
}

// Writes through the caller's connection, so the entry disappears if the closing is rolled back.
// Any type other than "C" gets the reversal text. The origin id holds the note number alone; the
// series appears only in the history text.
void LancarCaixaNFSaida(platform::db::Connection& c, const TIdentidadeNFSaida& nota,
                        const QString& tipo, Currency valor) {
    finance::TLancamentoCaixa l = finance::CriarLancamentoCaixa();
    l.Tipo = tipo;
    l.Natureza = 1;
    l.Valor = valor;
    l.Historico = (tipo == QLatin1String("C")
                       ? QStringLiteral("NF-E EMITIDA A VISTA NÚMERO/SÉRIE:%1/%2")
                       : QStringLiteral("ESTORNO NF-E EMITIDA A VISTA NÚMERO/SÉRIE:%1/%2"))
                      .arg(nota.Numero)
                      .arg(nota.Serie);
    finance::InserirLancamentoCaixa(c, l, QStringLiteral("NFE"), QString::number(nota.Numero));
}

// Changes the status only while the note is open, holds this lot and still has status 0, so a late
// rejection cannot overwrite an answer already recorded. No matching row returns false rather than
// raising an error, unlike GravarRetornoFiscal.
bool GravarStatusLote(platform::db::Connection& c, const TIdentidadeNFSaida& nota,
                      const QString& motivo, int status, const QString& lote) {
    const QVariant l = Lote(lote);
    // A lot that is not a number cannot match a stored one, so the update is not attempted.
    if (l.isNull())
        return false;
    return c.ExecSQL(QStringLiteral("update TBNFSAIDA set NFS_NFE_STATUS_CODIGO = :STATUS,\r\n"
                                    "  NFS_NFE_STATUS_DESCRICAO = :MOTIVO\r\n"
                                    "where NFS_SERIE = :SERIE and NFS_IDNFSAIDA = :NUMERO and\r\n"
                                    "  NFS_SITUACAO = 'A' and NFS_NFE_LOTE = :LOTE and\r\n"
                                    "  NFS_NFE_STATUS_CODIGO = 0"),
                     {status, motivo.left(300), nota.Serie, nota.Numero, l}) == 1;
}

// The flag is set inside the transaction but returned after it, so true reaches the caller only if
// EmTransacao finished without an exception. False means that the note was no longer waiting on
// this lot.
bool RegistrarRejeicaoLote(const TIdentidadeNFSaida& nota, const QString& lote, int status,
                           const QString& motivo, const QString& definicao) {
    bool gravou = false;
    EmTransacao(definicao,
                QStringLiteral("Confira o status do lote %1 antes de repetir o envio. %2")
                    .arg(lote.trimmed(), QStringLiteral("%1")),
                [&](platform::db::Connection& c) {
                    gravou = GravarStatusLote(c, nota, motivo, status, lote);
                });
    return gravou;
}

void ReenviarLotePendenteNFSaida(const TIdentidadeNFSaida& nota, const QString& chave,
                                 const QString& lote, TRespostaTransmissaoNFSaida& resposta,
                                 bool& gravouRejeicao, const TTransmitirXMLNFSaida& transmitir,
                                 const QString& definicao) {
    // Both outputs are reset before anything can fail, so an exception before the transmission
    // leaves an empty response and false, not values from an earlier call.
    resposta = TRespostaTransmissaoNFSaida();
    gravouRejeicao = false;
    // The transmission happens inside the transaction while the note's row is locked, so another
    // station cannot change or answer the note in the middle of the send. The lock therefore lasts
    // as long as the transmission does.
    EmTransacao(
        definicao,
        QStringLiteral("Confira o status do lote %1 antes de repetir o envio. %2")
            .arg(lote.trimmed(), QStringLiteral("%1")),
        [&](platform::db::Connection& c) {
            Query q(c);
            q.Open(QStringLiteral(
                       "select NFS_NFE_XML from TBNFSAIDA where NFS_SERIE = :SERIE and\r\n"
                       "  NFS_IDNFSAIDA = :NUMERO and NFS_SITUACAO = 'A' and\r\n"
                       "  NFS_NFE_STATUS_CODIGO = 0 and trim(coalesce(NFS_NFE_PROTOCOLO, '')) = "
                       "'' and\r\n"
                       "  NFS_NFE_CHAVE = :CHAVE and NFS_NFE_LOTE = :LOTE and NFS_NFE_XML is not "
                       "null\r\n"
                       "with lock"),
                   {nota.Serie, nota.Numero, chave, Lote(lote)});
            // No matching row becomes an empty XML, so a changed note and a missing document end
            // in the same error below, before anything is sent.
            const QByteArray xml = q.Eof() ? QByteArray() : q.Fields(0).AsBytes();
            q.Close();
            if (xml.trimmed().isEmpty() || chave.size() != 44)
                throw DbError(QStringLiteral(
                    "O lote ou o XML da nota mudou. Consulte a situação novamente."));
            // Sends the stored XML as it is, not a newly built one, so the document still
            // corresponds to the recorded key and lot.
            transmitir(QString::fromUtf8(xml), resposta);
            // Only a failed response is written here. Otherwise the status stays 0 and the caller
            // must record the outcome from resposta; gravouRejeicao stays false as well if the
            // update finds no waiting row.
            if (resposta.Falhou)
                gravouRejeicao = GravarStatusLote(c, nota, resposta.Motivo, resposta.Status, lote);
        });
}

}  // namespace invoicing
