/*
 * Closes a purchase entry and takes a closed one back to open, each as one database transaction.
 * Both first lock the header in the situation they expect ('A' to close, 'F' to return), then
 * change stock, cash, imported document and payable titles, and set the new situation. The
 * transaction helper runs these steps as a callback: a false result or an exception rolls
 * everything back, and a commit with an unknown outcome becomes a separate exception type. Closing
 * changes the product rows first and writes the stock movements in a second pass, using the
 * amounts the first pass reported.
 */
#include "purchasing/entries/store/fechamento_nfentrada_firedac.h"

#include "finance/cashbook/store/inserir_lancamento_caixa.h"
#include "platform/base/format_settings.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "platform/report/display_format.h"
#include "products/stock/store/movimento_estoque.h"
#include "purchasing/entries/core/cabecalho_nfentrada.h"

namespace purchasing {

using platform::base::Currency;
using platform::db::Connection;
using platform::db::DbError;
using platform::db::Query;

namespace {

// The header of the entry as the closing and the return lock it.
struct TCabecalhoTravado {
    // The model decides whether the products and their stock are touched at all.
    QString Modelo;
    int Fornecedor = 0;
    // "N" is the value that makes the closing and the return write to the cash book.
    QString APrazo;
    // The access key links the entry to its row in TB_DOCDFE and may be empty.
    QString Chave;
    QDate Entrada;
    Currency ValorNota;
    int Numero = 0;
};

// Finds the entry only if it is in the given situation and holds its row until the transaction
// ends. The situation is part of the search, so an entry that is already closed gives false when
// closing is tried again, and cab is left unchanged.
bool TravarCabecalho(Connection& c, int nota, const char* situacao, TCabecalhoTravado& cab) {
    Query q(c);
    q.SetSQL(
        QStringLiteral("select NFE_IDTIPODOCUMENTO, NFE_IDFORNECEDOR, NFE_APRAZO, "
                       "NFE_CHAVE, NFE_DTENTRADA, NFE_VLRNOTAFISCAL, NFE_NUMERO from "
                       "TBNFENTRADA where NFE_IDNFENTRADA = :NOTA and NFE_SITUACAO = "
                       ":SITUACAO with lock"));
    q.ParamByName(QStringLiteral("NOTA")).SetValue(nota);
    q.ParamByName(QStringLiteral("SITUACAO")).SetValue(QString::fromLatin1(situacao));
    q.Open();
    if (q.Eof())
        return false;
    cab.Modelo = q.Fields(0).AsString().trimmed();
    cab.Fornecedor = q.Fields(1).AsInteger();
    cab.APrazo = q.Fields(2).AsString().trimmed();
    cab.Chave = q.Fields(3).AsString().trimmed();
    cab.Entrada = q.Fields(4).AsDate();
    cab.ValorNota = q.Fields(5).AsCurrency();
    cab.Numero = q.Fields(6).AsInteger();
    q.Close();
    return true;
}

// These are the models whose items change products and stock. For other models the closing and the
// return skip that part but still handle cash, titles and situation.
bool MovimentaProdutos(const QString& modelo) {
    return modelo == QLatin1String("01") || modelo == QLatin1String("02") ||
           modelo == QLatin1String("55");
}

// A supplier that does not exist gives an empty name, so the cash history can still be written.
QString NomeFornecedor(Connection& c, int fornecedor) {
    const QVariant v = c.ExecScalar(
        QStringLiteral("select FOR_RAZAOSOCIAL from TBFORNECEDOR where FOR_IDFORNECEDOR = ?"),
        {fornecedor});
    return v.isNull() ? QString() : v.toString();
}

// The closing passes "D" and the return passes "C". Date and value come from the locked header in
// both cases, with the time set to midnight, and the entry's id is stored as the origin under
// NFENTRADA.
void LancarCaixa(Connection& c, const TCabecalhoTravado& cab, int nota, const QString& tipo,
                 const QString& historico) {
    finance::TLancamentoCaixa l;
    l.Codigo = 0;
    l.Tipo = tipo;
    l.Natureza = 1;
    l.Emissao = QDateTime(cab.Entrada, QTime(0, 0));
    l.Valor = cab.ValorNota;
    l.Historico = historico;
    finance::InserirLancamentoCaixa(c, l, QStringLiteral("NFENTRADA"), QString::number(nota));
}

// Sets the imported mark of the electronic document: "S" on closing, "N" on return. An entry
// without a key has no document to mark.
void MarcarDocumento(Connection& c, const QString& chave, const char* importado) {
    if (chave.isEmpty())
        return;
    c.ExecSQL(QStringLiteral("update TB_DOCDFE set IMPORTADO = ? where DOCCHAVE = ?"),
              {QString::fromLatin1(importado), chave});
}

QVector<TItemFechamentoNFEntrada> LerItens(Connection& c, int nota) {
    Query q(c);
    // The left join keeps items whose CFOP is missing or unknown, so the check of the items still
    // sees them. An inner join would drop them silently.
    q.SetSQL(QStringLiteral(
        "select I.NFEI_IDNFENTRADAITEM, I.NFEI_IDPRODUTO, I.NFEI_QUANTIDADE, I.NFEI_VLRUNITARIO, "
        "I.NFEI_VLRTOTAL, I.NFEI_VLRDESCONTO, I.NFEI_QUANTDIGITADA, I.NFEI_QUANTEMBALAGEM, "
        "I.NFEI_NCM, I.NFEI_CEST, C.CFOP_TIPO, C.CFOP_MOVIMENTA_ESTOQUE from TBNFENTRADAITEM I "
        "left join TBCFOP C on C.CFOP_IDCFOP = I.NFEI_IDCFOP where I.NFEI_IDNFENTRADA = :NOTA "
        "order by I.NFEI_IDNFENTRADAITEM"));
    q.ParamByName(QStringLiteral("NOTA")).SetValue(nota);
    q.Open();
    QVector<TItemFechamentoNFEntrada> itens;
    while (!q.Eof()) {
        TItemFechamentoNFEntrada i;
        i.Item = q.Fields(0).AsInteger();
        i.Produto = q.Fields(1).AsInteger();
        i.Quantidade = q.Fields(2).AsCurrency();
        i.ValorUnitario = q.Fields(3).AsCurrency();
        i.ValorTotal = q.Fields(4).AsCurrency();
        i.Desconto = q.Fields(5).AsCurrency();
        i.QuantidadeDigitada = q.Fields(6).AsCurrency();
        i.QuantidadeEmbalagem = q.Fields(7).AsCurrency();
        i.NCM = q.Fields(8).AsString();
        i.CEST = q.Fields(9).AsString();
        i.CfopTipo = q.Fields(10).AsString().trimmed();
        i.CfopMovimentaEstoque = q.Fields(11).AsString().trimmed();
        itens.append(i);
        q.Next();
    }
    q.Close();
    return itens;
}

// Works in two passes over the same list. The first updates each product and records what was
// added to its totals, and the second writes the movements with those amounts. Position k in one
// list must stay the same item in the other.
void AtualizarProdutos(Connection& c, const QVector<TItemFechamentoNFEntrada>& itens,
                       const TDadosFechamentoNFEntrada& dados, const QDate& entrada) {
    const auto fs = platform::base::TFormatSettings::Brazilian();
    const QString observacao = ObservacaoEstoqueFechamento(dados.Nota);
    // Cost, last purchase and change date in one statement per item; a registered NCM is
    // never overwritten (the empty mask counts as none), a CEST only where the product has
    // none, also with an empty one when the item has none. Where the item moves the product's
    // stock (a stock CFOP, a product neither kept for others nor a service) the same statement
    // adds the quantity to the entries or exits and sets the synchronisation mark, and the
    // movement row then leaves the totals alone: a row changed twice in one transaction costs
    // synchronous page writes. The statement answers what it added, which the movement checks.
    const QString movimenta = QStringLiteral(
        "cast(:MOVIMENTA as char(1)) = 'S' and PROD_TERCEIROS = 'N' and coalesce((select "
        "SIT_SERVICO from TBSITTRIBUTARIA where SIT_IDSITTRIBUTARIA = PROD_IDSITTRIBUTARIA), "
        "'N') = 'N'");
    // The statement is prepared once and run again for each item with new parameters. QString::arg
    // replaces every %1, so the same stock condition governs the entries, the exits and the
    // synchronisation mark.
    Query produto(c);
    produto.SetSQL(
        QStringLiteral("update TBPRODUTO set PROD_VLRCOMPRA = :CUSTO, PROD_ULTIMACOMPRA = "
                       ":ENTRADA, PROD_DTALTERACAO = current_date, "
                       "PROD_CODNCM = case when cast(:NCM as varchar(12)) <> '' and (PROD_CODNCM "
                       "is null or trim(PROD_CODNCM) = '' or PROD_CODNCM = '  .  .  . .') then "
                       ":NCM else PROD_CODNCM end, "
                       "PROD_CEST = case when PROD_CEST is null or trim(PROD_CEST) = '' then "
                       "cast(:CEST as varchar(9)) else PROD_CEST end, "
                       "PROD_QTENTRADAS = PROD_QTENTRADAS + case when %1 and cast(:TIPO as "
                       "char(1)) = 'E' then cast(:QUANTIDADE as numeric(18, 4)) else 0 end, "
                       "PROD_QTSAIDAS = PROD_QTSAIDAS + case when %1 and cast(:TIPO as char(1)) "
                       "= 'S' then cast(:QUANTIDADE as numeric(18, 4)) else 0 end, "
                       "PROD_SINCRONIZADO = case when %1 then 'N' else PROD_SINCRONIZADO end "
                       "where PROD_IDPRODUTO = :PRODUTO returning "
                       "coalesce(new.PROD_QTENTRADAS - old.PROD_QTENTRADAS, 0), "
                       "coalesce(new.PROD_QTSAIDAS - old.PROD_QTSAIDAS, 0)")
            .arg(movimenta));
    // What each item's update added to the entries and exits.
    QVector<QPair<Currency, Currency>> lancados;
    // First of each pair is what went to the entries, second what went to the exits. An entry of
    // 12 that moves stock gives (12, 0), and an item that moves none gives (0, 0).
    lancados.reserve(itens.size());
    for (const TItemFechamentoNFEntrada& i : itens) {
        const Currency valor = CustoUnitarioCompra(i);
        // A cost of zero or less stops the closing. The exception leaves through the transaction
        // helper, which also undoes the products already updated for earlier items.
        if (valor <= Currency())
            throw DbError(mensagens_fechamento::kCustoInvalido.arg(
                platform::report::FormatFloat(QStringLiteral("0.00"), valor, fs),
                QString::number(i.Item)));
        produto.ParamByName(QStringLiteral("CUSTO")).SetValue(QVariant::fromValue(valor));
        produto.ParamByName(QStringLiteral("ENTRADA")).SetValue(entrada);
        // Only digits are stored. An item whose NCM has no digits sends an empty text, and the
        // statement then leaves the product's NCM alone.
        produto.ParamByName(QStringLiteral("NCM")).SetValue(SomenteDigitos(i.NCM));
        produto.ParamByName(QStringLiteral("CEST")).SetValue(SomenteDigitos(i.CEST));
        // Anything other than "S", including the empty value of an item without a CFOP, counts as
        // not moving stock.
        produto.ParamByName(QStringLiteral("MOVIMENTA"))
            .SetValue(i.CfopMovimentaEstoque == QLatin1String("S") ? QStringLiteral("S")
                                                                   : QStringLiteral("N"));
        // Anything other than "E" is treated as an exit. For an item without a CFOP this has no
        // effect, because MOVIMENTA is then "N" and both additions are zero.
        produto.ParamByName(QStringLiteral("TIPO"))
            .SetValue(i.CfopTipo == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("S"));
        // The quantity goes through double and is rounded the banker's way to a Currency. The
        // movement pass starts from the same double.
        produto.ParamByName(QStringLiteral("QUANTIDADE"))
            .SetValue(QVariant::fromValue(Currency::FromDoubleBankers(i.Quantidade.ToDouble())));
        produto.ParamByName(QStringLiteral("PRODUTO")).SetValue(i.Produto);
        // The update is opened like a query because its returning clause yields a row. The
        // difference between new and old belongs to this statement alone: if a product occurs
        // twice with 5 and 3, the items report 5 and 3, not 8.
        produto.Open();
        QPair<Currency, Currency> lancado;
        if (!produto.Eof())
            lancado = {produto.Fields(0).AsCurrency(), produto.Fields(1).AsCurrency()};
        produto.Close();
        // The pair is appended even when no product row was changed, as a skipped item would shift
        // the amounts of all items after it.
        lancados.append(lancado);
    }
    // The movements follow in a second pass: every product row is already changed, and
    // writing the movement rows after all of them costs fewer synchronous page writes than
    // alternating the two tables.
    products::TMovimentoEstoqueProduto estoque(c);
    for (int k = 0; k < itens.size(); ++k) {
        const TItemFechamentoNFEntrada& i = itens.at(k);
        // Items whose CFOP moves no stock get no movement row. For the others, 1 stands for an
        // entry and 2 for an exit.
        if (i.CfopMovimentaEstoque == QLatin1String("S"))
            estoque.MovimentarLancado(i.Produto, i.CfopTipo == QLatin1String("E") ? 1 : 2,
                                      i.Quantidade.ToDouble(), lancados.at(k).first,
                                      lancados.at(k).second, dados.Usuario, dados.Terminal,
                                      observacao);
    }
}

// Runs the transaction of the closing or the return: a failure before the commit rolls back
// and goes on, a lost commit becomes the indeterminate exception made by `indeterminada`.
template <typename Indeterminada, typename Passos, typename Commit>
bool Transacao(const QString& definicao, const QString& mensagem, Passos passos, Commit confirmar) {
    // The transaction object refers to this connection and is declared after it, so it is
    // destroyed first.
    std::unique_ptr<Connection> conexao = framework::CriarConexaoTransacional(definicao);
    platform::db::WriteTransaction transacao(*conexao);
    try {
        transacao.Start();
        // A false result means there is nothing to save. The rollback also releases the header
        // lock that the steps may have taken.
        if (!passos(*conexao)) {
            transacao.Rollback();
            conexao->Close();
            return false;
        }
        // The commit runs inside the try block, so its failure reaches the same handler as a
        // failed step and can be told apart there.
        confirmar(transacao);
    } catch (const std::exception& e) {
        // If the connection was lost during the commit, nobody knows whether the data was saved.
        // No rollback is tried, and the caller gets a distinct exception type so that it does not
        // take the operation for a plain failure.
        if (transacao.OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate) {
            platform::db::CloseAfterLostCommit(*conexao);
            throw Indeterminada(mensagem.arg(platform::db::ErrorText(e)));
        }
        // Here the commit is known not to have taken effect, so the changes are undone and the
        // original exception goes on unchanged.
        transacao.Rollback();
        throw;
    }
    conexao->Close();
    return true;
}

}  // namespace

// False has two meanings that the caller tells apart by the list: empty means the entry was not
// found in situation 'A', and filled means its items did not pass the check.
bool TRepositorioFechamentoNFEntradaFireDAC::Fechar(const TDadosFechamentoNFEntrada& Dados,
                                                    QStringList& Inconsistencias) {
    // Lines left from an earlier attempt would otherwise be mistaken for the reason of this one.
    Inconsistencias.clear();
    return Transacao<EFechamentoNFEntradaIndeterminado>(
        FDefinicao, mensagens_fechamento::kIndeterminado,
        [&](Connection& c) {
            TCabecalhoTravado cab;
            if (!TravarCabecalho(c, Dados.Nota, "A", cab))
                return false;
            const QVector<TItemFechamentoNFEntrada> itens = LerItens(c, Dados.Nota);
            // The items are checked after the header is locked and before anything is written, so
            // a refused closing has nothing to undo but the lock.
            const QStringList linhas = ConferirItensFechamento(itens, cab.Numero, cab.Entrada);
            if (!linhas.isEmpty()) {
                Inconsistencias = linhas;
                return false;
            }
            // The document is marked as imported only together with the products, so an entry
            // without items leaves the mark as it was.
            if (MovimentaProdutos(cab.Modelo) && !itens.isEmpty()) {
                AtualizarProdutos(c, itens, Dados, cab.Entrada);
                MarcarDocumento(c, cab.Chave, "S");
            }
            // Only an entry with "N" in this field goes to the cash book, as type "D" for the
            // total of the note.
            if (cab.APrazo == QLatin1String("N"))
                LancarCaixa(
                    c, cab, Dados.Nota, QStringLiteral("D"),
                    HistoricoCaixaFechamento(cab.Numero, NomeFornecedor(c, cab.Fornecedor)));
            // From here on the entry counts as closed within this transaction. The procedures
            // below still belong to it, so an error in any of them also takes back the new
            // situation.
            const QVariantList nota{Dados.Nota};
            c.ExecSQL(QStringLiteral(
                          "update TBNFENTRADA set NFE_SITUACAO = 'F' where NFE_IDNFENTRADA = ?"),
                      nota);
            c.ExecSQL(QStringLiteral("execute procedure PR_NFENTRADA_FECHAMENTO_GRADE(?)"), nota);
            c.ExecSQL(QStringLiteral("execute procedure PR_NFENTRADA_FECHAMENTO_ARMAS(?)"), nota);
            // Titles are created only on request, so the caller decides whether the closing
            // generates them.
            if (Dados.GerarDuplicatas)
                c.ExecSQL(QStringLiteral("execute procedure PR_NFENTRADA_FECHAM_DUPLICATA(?)"),
                          nota);
            return true;
        },
        [&](platform::db::WriteTransaction& t) { Confirmar(t); });
}

// Undoes a closing. The two checks that can refuse it come before the first write, and a refusal
// is thrown as an exception with its message. False means only that the entry was not found in
// situation 'F'.
bool TRepositorioRetornoNFEntradaFireDAC::Retornar(const TDadosRetornoNFEntrada& Dados) {
    return Transacao<ERetornoNFEntradaIndeterminado>(
        FDefinicao, mensagens_retorno::kIndeterminado,
        [&](Connection& c) {
            TCabecalhoTravado cab;
            if (!TravarCabecalho(c, Dados.Nota, "F", cab))
                return false;
            const QVariantList nota{Dados.Nota};
            // An outgoing note id on any serial number of this entry means the unit was sold. With
            // ids null and 31 the sum is 31 and the return is refused. Without rows or ids,
            // coalesce gives 0. The test must precede the delete further down, which removes these
            // same rows.
            if (c.ExecScalar(QStringLiteral("select coalesce(sum(NFS_IDNFSAIDA), 0) from "
                                            "TBPRODUTO_NUMSERIE_ARMA where NFEI_IDNFENTRADA = ?"),
                             nota)
                    .toLongLong() > 0)
                throw DbError(mensagens_retorno::kArmaVendida);
            // A settled title cannot go: its cash or bank movement would be left orphaned.
            if (Dados.ExcluirDuplicatas &&
                c.ExecScalar(QStringLiteral("select count(*) from TBCONTAP where "
                                            "PAG_IDNFENTRADA = ? and PAG_SITUACAO = 'L'"),
                             nota)
                        .toLongLong() > 0)
                throw DbError(mensagens_retorno::kDuplicatasQuitadas);
            // Uses the same model rule as the closing, so stock is reversed only for models that
            // could have moved it.
            if (MovimentaProdutos(cab.Modelo)) {
                Query q(c);
                // The inner join and the stock condition leave just the items whose CFOP moves
                // stock, so no further test is needed in the loop below.
                q.SetSQL(QStringLiteral(
                    "select I.NFEI_IDPRODUTO, I.NFEI_QUANTIDADE, C.CFOP_TIPO from "
                    "TBNFENTRADAITEM I inner join TBCFOP C on C.CFOP_IDCFOP = I.NFEI_IDCFOP "
                    "where I.NFEI_IDNFENTRADA = :NOTA and C.CFOP_MOVIMENTA_ESTOQUE = 'S' order "
                    "by I.NFEI_IDPRODUTO, I.NFEI_IDNFENTRADAITEM"));
                q.ParamByName(QStringLiteral("NOTA")).SetValue(Dados.Nota);
                q.Open();
                struct Mov {
                    int produto;
                    Currency quantidade;
                    bool entrada;
                };
                // The rows are copied first and the query is closed before the stock is changed,
                // so no cursor stays open over the items during the writes.
                QVector<Mov> movimentos;
                while (!q.Eof()) {
                    movimentos.append({q.Fields(0).AsInteger(), q.Fields(1).AsCurrency(),
                                       q.Fields(2).AsString().trimmed() == QLatin1String("E")});
                    q.Next();
                }
                q.Close();
                products::TMovimentoEstoqueProduto estoque(c);
                const QString observacao = ObservacaoEstoqueRetorno(Dados.Nota);
                // The direction is the reverse of the closing: an item that entered with 1 now
                // goes out with 2, and an exit comes back with 1. An entry of 12 is therefore
                // answered by an exit of 12.
                for (const Mov& m : movimentos)
                    estoque.Movimentar(m.produto, m.entrada ? 2 : 1, m.quantidade.ToDouble(),
                                       Dados.Usuario, Dados.Terminal, observacao);
            }
            // The cash book entry of the closing is not deleted. A second one of the opposite type
            // "C" is written with the value in the header.
            if (cab.APrazo == QLatin1String("N"))
                LancarCaixa(c, cab, Dados.Nota, QStringLiteral("C"),
                            HistoricoCaixaRetorno(cab.Numero, NomeFornecedor(c, cab.Fornecedor)));
            // Situation 'A' is the one the closing looks for, so the entry can be changed and
            // closed again afterwards.
            c.ExecSQL(QStringLiteral(
                          "update TBNFENTRADA set NFE_SITUACAO = 'A' where NFE_IDNFENTRADA = ?"),
                      nota);
            c.ExecSQL(QStringLiteral("execute procedure PR_NFENTRADA_RETORNO_GRADE(?)"), nota);
            // Settled titles were already ruled out above under the same flag. Without the flag
            // the titles stay, whatever their situation.
            if (Dados.ExcluirDuplicatas)
                c.ExecSQL(QStringLiteral("delete from TBCONTAP where PAG_IDNFENTRADA = ?"), nota);
            // The serial numbers recorded for this entry go away entirely. The check at the start
            // has made sure that none of them is on an outgoing note.
            c.ExecSQL(
                QStringLiteral("delete from TBPRODUTO_NUMSERIE_ARMA where NFEI_IDNFENTRADA = ?"),
                nota);
            // With the mark back at "N", the document no longer counts as imported.
            MarcarDocumento(c, cab.Chave, "N");
            // The ICMS base settings on the header are replaced by the supplier's current ones, so
            // changes made to the supplier since the entry was typed take effect now. A missing
            // supplier or a null setting gives an empty text instead of null.
            c.ExecSQL(QStringLiteral(
                          "update TBNFENTRADA N set "
                          "NFE_BSICMSIPI = coalesce((select F.FOR_BSICMSIPI from TBFORNECEDOR F "
                          "where F.FOR_IDFORNECEDOR = N.NFE_IDFORNECEDOR), ''), "
                          "NFE_BSICMSFRETE = coalesce((select F.FOR_BSICMSFRETE from TBFORNECEDOR "
                          "F where F.FOR_IDFORNECEDOR = N.NFE_IDFORNECEDOR), ''), "
                          "NFE_BSICMSDESPESAS = coalesce((select F.FOR_BSICMSDESPESAS from "
                          "TBFORNECEDOR F where F.FOR_IDFORNECEDOR = N.NFE_IDFORNECEDOR), ''), "
                          "NFE_BSICMSSEGURO = coalesce((select F.FOR_BSICMSSEGURO from "
                          "TBFORNECEDOR F where F.FOR_IDFORNECEDOR = N.NFE_IDFORNECEDOR), '') "
                          "where N.NFE_IDNFENTRADA = ?"),
                      nota);
            return true;
        },
        [&](platform::db::WriteTransaction& t) { Confirmar(t); });
}

}  // namespace purchasing
