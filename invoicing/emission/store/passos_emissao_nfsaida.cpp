/*
 * Supplies the database steps shared by the routines that issue an outgoing invoice. Each step
 * that receives a connection opens no transaction of its own, so its reads and inserts belong to
 * the caller's transaction and are committed or undone with it. The transaction runner adds one
 * process-wide hook, which other code can fill, and a fixed message for a note held by another
 * station. The receivables step copies the note's instalments, cards and cheques into the finance
 * tables, reading each set completely before inserting.
 */
#include "invoicing/emission/store/passos_emissao_nfsaida.h"

#include <vector>

#include "finance/cashbook/store/inserir_lancamento_caixa.h"
#include "framework/startup/store/dtm_conn.h"
#include "invoicing/emission/core/situacao_fiscal.h"
#include "invoicing/notes/store/servicos_nfsaida.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/transaction_options.h"
#include "platform/db/write_transaction.h"
#include "products/stock/store/movimento_estoque.h"

namespace invoicing::emissao {

using platform::base::Currency;
using platform::db::DbError;
using platform::db::Query;

// A namespace-level const is private to its source file by default; the extern declaration in the
// included header is what lets other files link to this one.
const QString kNaoEncontrada = QStringLiteral("A nota selecionada não foi encontrada.");

// The slot is created on first call and returned by reference, so assigning to the result replaces
// the step for the whole process. It holds an empty function until something is assigned.
std::function<void()>& AntesDeConfirmar() {
    static std::function<void()> passo;
    return passo;
}

void EmTransacao(const QString& definicao, const QString& textoIndeterminado,
                 const std::function<void(platform::db::Connection&)>& escrever) {
    // Passes the address of AntesDeConfirmar, not the step it holds at this moment, so the slot
    // can still be read after this call has begun.
    EmTransacaoNFSaida(
        definicao, textoIndeterminado, escrever, &AntesDeConfirmar,
        QStringLiteral("A nota está sendo alterada em outra estação. Aguarde e tente novamente."));
}

// An empty QVariant is bound as SQL NULL, so a missing receipt time is stored as no value instead
// of an invalid date.
QVariant Data(const QDateTime& d) {
    return d.isValid() ? QVariant(d) : QVariant();
}

// Surrounding spaces are ignored and the whole remainder must be a decimal number: " 000123 "
// gives 123, while "" and "12A" give null. Callers use that null to mean "no usable lot".
QVariant Lote(const QString& lote) {
    bool ok = false;
    const qint64 n = lote.trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant();
}

// The left join keeps an item whose CFOP has no row in TBCFOP; an inner join would drop it from
// the closing without notice. Sorting by item id makes the processing order repeatable.
std::vector<ItemFechamento> LerItens(platform::db::Connection& c, const TIdentidadeNFSaida& n) {
    Query q(c);
    q.Open(QStringLiteral(
               "select I.NFSI_IDPRODUTO, I.NFSI_QUANTIDADE, I.NFSI_ARMA_SERIE, I.NFSI_IDCFOP,\r\n"
               "  F.CFOP_TIPO, F.CFOP_MOVIMENTA_ESTOQUE\r\n"
               "from TBNFSAIDAITEM I\r\n"
               "left join TBCFOP F on F.CFOP_IDCFOP = I.NFSI_IDCFOP\r\n"
               "where I.NFSI_SERIE = :SERIE and I.NFSI_IDNFSAIDA = :NUMERO\r\n"
               "order by I.NFSI_IDNFSAIDAITEM"),
           {n.Serie, n.Numero});
    std::vector<ItemFechamento> itens;
    // The struct order differs from the select order: column 4 (type) is taken before column 3
    // (CFOP code). Only the exact text "S" turns the stock flag on; other contents leave it false.
    for (; !q.Eof(); q.Next())
        itens.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsFloat(),
                         q.Fields(2).AsString().trimmed(), q.Fields(4).AsString().trimmed(),
                         q.Fields(3).AsInteger(),
                         q.Fields(5).AsString().trimmed() == QLatin1String("S")});
    return itens;
}

// The NF-e environment of the configuration row 1 (empty without one).
bool LerAmbiente(platform::db::Connection& c, QString& ambiente) {
    // Starting from the company row separates two cases: no row means the company is missing,
    // while a row with a null configuration id means only that NF-e is not configured.
    Query q(c);
    q.Open(
        QStringLiteral("select C.ID_NFELETRONICACFG, C.WS_TIPO_AMBIENTE from TBEMPRESA E\r\n"
                       "left join TB_NFELETRONICA_CFG C on C.ID_NFELETRONICACFG = 1\r\n"
                       "where E.EMP_IDEMPRESA = 1"));
    if (q.Eof())
        throw DbError(QStringLiteral("A empresa da nota não foi encontrada."));
    ambiente = q.Fields(1).AsString().trimmed();
    // The result reports whether the configuration row exists, so a false return differs from a
    // configuration whose environment is blank.
    return !q.Fields(0).IsNull();
}

// The note's receivables, cards and cheques as open finance rows of origin "NFE", once.
void GerarFinanceiroNFSaida(platform::db::Connection& c, const TIdentidadeNFSaida& n, int cliente,
                            const QDate& emissao, const QString& usuario) {
    const QString documento = DocumentoFinanceiroNFSaida(n.Numero, n.Serie);
    // One TBCONTAR row carrying this note's document ends the routine before the card and cheque
    // inserts too, so the three sets are not repeated.
    const QVariant existe = c.ExecScalar(
        QStringLiteral("select first 1 1 from TBCONTAR where REC_ORIGEM_MODULO = 'NFE' and "
                       "REC_ORIGEM_MODULO_ID = :DOC"),
        {documento});
    if (!existe.isNull())
        return;
    const QString historico = QStringLiteral("NF-E %1/%2").arg(n.Numero).arg(n.Serie).left(50);
    // A client id of zero or below is stored as null, so the finance rows do not refer to a client
    // that does not exist.
    const QVariant idCliente = cliente > 0 ? QVariant(cliente) : QVariant();
    const QVariant dataEmissao = emissao.isValid() ? QVariant(emissao) : QVariant();
    {
        Query d(c);
        d.Open(QStringLiteral("select NUMERO_DOCUMENTO, DT_VENCIMENTO, VALOR from "
                              "TBNFSAIDADUPLICATA where SERIE = :SERIE and ID_NFSAIDA = :NUMERO\r\n"
                              "order by DT_VENCIMENTO, NUMERO_DOCUMENTO"),
               {n.Serie, n.Numero});
        struct Dup {
            QString numero;
            QDate vencimento;
            Currency valor;
        };
        // Rows are collected first because every insert needs the total number of instalments,
        // known only after the last row has been read.
        std::vector<Dup> dups;
        for (; !d.Eof(); d.Next())
            dups.push_back(
                {d.Fields(0).AsString(), d.Fields(1).AsDate(), d.Fields(2).AsCurrency()});
        d.Close();
        const int total = static_cast<int>(dups.size());
        // The instalment number comes from the position in due-date order, not from the source
        // table: three rows are written as 1 of 3, 2 of 3 and 3 of 3.
        for (int i = 0; i < total; ++i)
            c.ExecSQL(
                QStringLiteral(
                    "insert into TBCONTAR (REC_IDCLIENTE, REC_IDNATLANCAMENTO, REC_SITUACAO,\r\n"
                    "  REC_HISTORICO, REC_NUMDOCUMENTO, REC_PARCNUMERO, REC_PARCQUANTIDADE,\r\n"
                    "  REC_DTEMISSAO, REC_DTVENCIMENTO, REC_VALOR, REC_TPJURO, REC_TPTAXAJURO,\r\n"
                    "  REC_VLRJURO, REC_TPDESCONTO, REC_VLRDESCONTO, REC_DTCADASTRO,\r\n"
                    "  REC_IDTIPODOCUMENTO, REC_DESPESA_COBRANCA, REC_ORIGEM_MODULO,\r\n"
                    "  REC_ORIGEM_MODULO_ID, REC_USUARIO_CADASTRO, REC_GERA_COMISSAO,\r\n"
                    "  REC_VALOR_AMORTIZADO, REC_VALOR_RESTANTE, REC_IDNFSAIDA, REC_NFSERIE)\r\n"
                    "values (:CLIENTE, 1, 'A', :HISTORICO, :DOCUMENTO, :PARCELA, :PARCELAS,\r\n"
                    "  :EMISSAO, :VENCIMENTO, :VALOR, 'P', 'D', 0, 'P', 0, current_timestamp, "
                    "1,\r\n"
                    "  0, 'NFE', :ORIGEM, :USUARIO, 'N', 0, 0, :NUMERO, :SERIE)"),
                {idCliente, historico, dups[i].numero.left(15), i + 1, total, dataEmissao,
                 dups[i].vencimento, QVariant::fromValue(dups[i].valor), documento,
                 usuario.left(50), n.Numero, n.Serie});
    }
    {
        Query k(c);
        k.Open(QStringLiteral("select CTC_PARCNUMERO, CTC_AUTORIZACAO, CTC_DTVENCIMENTO,\r\n"
                              "  CTC_IDCARTAO, CTC_NSU, CTC_VALOR from TBNFSAIDACARTAO\r\n"
                              "where SERIE = :SERIE and ID_NFSAIDA = :NUMERO order by "
                              "CTC_PARCNUMERO"),
               {n.Serie, n.Numero});
        // Positions follow the select: 0 instalment, 1 authorisation, 2 due date, 3 card, 4 NSU, 5
        // value. The insert picks them by index, so a change to the select must be matched there.
        std::vector<QVariantList> cartoes;
        for (; !k.Eof(); k.Next())
            cartoes.push_back({k.Fields(0).Value(), k.Fields(1).Value(), k.Fields(2).Value(),
                               k.Fields(3).Value(), k.Fields(4).Value(), k.Fields(5).Value()});
        k.Close();
        // The instalment number is kept as read, while the quantity is the number of card rows. A
        // note without an issue date gets the current date as the transaction date.
        for (const QVariantList& v : cartoes)
            c.ExecSQL(QStringLiteral(
                          "insert into TBCARTAOCONTROLE (CTC_SITUACAO, CTC_IDCARTAO, "
                          "CTC_IDCLIENTE,\r\n"
                          "  CTC_NSU, CTC_AUTORIZACAO, CTC_PARCNUMERO, CTC_PARCQUANTIDADE,\r\n"
                          "  CTC_DTTRANSACAO, CTC_HRTRANSACAO, CTC_DTVENCIMENTO, CTC_VALOR,\r\n"
                          "  CTC_ORIGEM_MODULO, CTC_ORIGEM_MODULO_ID)\r\n"
                          "values ('A', :CARTAO, :CLIENTE, :NSU, :AUTORIZACAO, :PARCELA, "
                          ":PARCELAS,\r\n"
                          "  coalesce(:EMISSAO, current_date), current_time, :VENCIMENTO, "
                          ":VALOR, 'NFE', :ORIGEM)"),
                      {v[3], idCliente, v[4], v[1], v[0], static_cast<int>(cartoes.size()),
                       dataEmissao, v[2], v[5], documento});
    }
    {
        Query h(c);
        h.Open(
            QStringLiteral("select CHR_AGENCIA, CHR_CONTA, CHR_IDBANCO, CHR_NUMCHEQUE,\r\n"
                           "  CHR_DTVENCIMENTO, CHR_OBSERVACAO, CHR_VALOR from TBNFSAIDACHEQUE\r\n"
                           "where SERIE = :SERIE and ID_NFSAIDA = :NUMERO order by "
                           "CHR_DTVENCIMENTO, CHR_NUMCHEQUE"),
            {n.Serie, n.Numero});
        // Positions follow the select: 0 branch, 1 account, 2 bank, 3 cheque number, 4 due date, 5
        // remark, 6 value. The insert lists the bank first, hence v[2] before v[0].
        std::vector<QVariantList> cheques;
        for (; !h.Eof(); h.Next())
            cheques.push_back({h.Fields(0).Value(), h.Fields(1).Value(), h.Fields(2).Value(),
                               h.Fields(3).Value(), h.Fields(4).Value(), h.Fields(5).Value(),
                               h.Fields(6).Value()});
        h.Close();
        // Unlike the card rows, a missing issue date stays null here.
        for (const QVariantList& v : cheques)
            c.ExecSQL(QStringLiteral(
                          "insert into TBCHEQUERECEB (CHR_IDCLIENTE, CHR_IDNATLANCAMENTO, "
                          "CHR_IDBANCO,\r\n"
                          "  CHR_AGENCIA, CHR_CONTA, CHR_NUMCHEQUE, CHR_DTEMISSAO, "
                          "CHR_DTVENCIMENTO,\r\n"
                          "  CHR_VALOR, CHR_TPJURO, CHR_TPTAXAJURO, CHR_VLRJURO, "
                          "CHR_TPDESCONTO,\r\n"
                          "  CHR_VLRDESCONTO, CHR_HISTORICO, CHR_OBSERVACAO, CHR_SITUACAO,\r\n"
                          "  CHR_DTCADASTRO, CHR_ORIGEM_MODULO, CHR_ORIGEM_MODULO_ID)\r\n"
                          "values (:CLIENTE, 1, :BANCO, :AGENCIA, :CONTA, :CHEQUE, :EMISSAO,\r\n"
                          "  :VENCIMENTO, :VALOR, 'P', 'D', 0, 'P', 0, :HISTORICO, :OBSERVACAO, "
                          "'A',\r\n"
                          "  current_timestamp, 'NFE', :ORIGEM)"),
                      {idCliente, v[2], v[0], v[1], v[3], dataEmissao, v[4], v[6], historico, v[5],
                       documento});
    }
}

}  // namespace invoicing::emissao
