/*
 * Settles titles and cheques on a connection of its own and fills the lists of natures and
 * accounts to choose from. Liquidar drives the write: it settles the items first, then records the
 * money, then opens the remainder title if asked, with one query object reused from step to step.
 * Titles are locked and read before the first update, because the shares of interest, discount and
 * difference depend on the sum of their stored values. A refusal in any helper is an exception
 * that Liquidar turns into a rollback, so the helpers neither commit nor undo anything themselves.
 */
#include "finance/settlement/store/baixa_titulos_firedac.h"

#include "finance/banks/store/movimentos_bancarios.h"
#include "finance/cashbook/store/inserir_lancamento_caixa.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "framework/startup/store/definicao_conexao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

#include <QHash>
#include <QLocale>

namespace finance {

using platform::base::Currency;
using platform::db::DbError;
using platform::db::Query;

namespace {

// Call it right after ExecSQL. The updates filter on the open situation, so a count of 0 means the
// item is missing or was settled already, and the exception makes Liquidar undo the earlier
// updates too.
void VerificarLinhaAfetada(const Query& q) {
    if (q.RowsAffected() != 1)
        throw DbError(kMsgItemAlterado);
}

// The open titles re-read with lock, their values in the request's order. The codes go in
// slices of an IN list (validated integers written in decimal), one round trip per slice
// rather than one per title; a code missing from the rows is a title no longer open.
QVector<Currency> TravarTitulos(Query& q, const QString& Tabela, const QString& Chave,
                                const QString& Valor, const QString& Situacao,
                                const QVector<std::int64_t>& Codigos, Currency& Soma) {
    constexpr int kFatia = 500;
    QHash<std::int64_t, Currency> lidos;
    lidos.reserve(Codigos.size());
    for (int inicio = 0; inicio < Codigos.size(); inicio += kFatia) {
        const QVector<std::int64_t> fatia = Codigos.mid(inicio, kFatia);
        // Table and column names are literals from the callers and the codes are integers, so no
        // text typed by a user enters the statement. The row locks last until the transaction
        // ends, which keeps the values read here valid for the updates that follow.
        q.SetSQL(QStringLiteral("select %1, %2 from %3 where %1 in (%4) and %5 = 'A' with lock")
                     .arg(Chave, Valor, Tabela, JuntarCodigos(fatia), Situacao));
        q.Open();
        while (!q.Eof()) {
            // The select has no order, so the values are kept by code and put back in the
            // request's order below.
            lidos.insert(q.Fields(0).Value().toLongLong(), VariantParaMoeda(q.Fields(1).Value()));
            q.Next();
        }
        q.Close();
    }
    QVector<Currency> valores;
    valores.reserve(Codigos.size());
    Soma = Currency();
    // Result i belongs to Codigos[i], and the callers index both with the same i. A repeated code
    // would be counted twice here, but its second update would find the title no longer open and
    // stop the settlement.
    for (std::int64_t codigo : Codigos) {
        const auto it = lidos.constFind(codigo);
        if (it == lidos.constEnd())
            throw DbError(kMsgTituloNaoAberto);
        valores.append(*it);
        Soma = Soma + *it;
    }
    // The sum is the divisor of every share, so it must be above zero. An empty selection also
    // ends here, which is how a payment without titles is refused.
    if (Soma <= Currency())
        throw DbError(kMsgTotalRateioInvalido);
    return valores;
}

// Splits a signed difference into two amounts of which at most one is above zero: a Diferenca of
// -30 gives an acrescimo of 0 and a falta of 30.
Currency Positivo(Currency v) {
    return v > Currency() ? v : Currency();
}

// Each of the four amounts is apportioned with a running sum of its own, because the last title
// completes each amount separately. One sum shared by two amounts would give the last title a
// wrong remainder.
void LiquidarTitulosPagar(Query& q, const TBaixaTitulos& b) {
    Currency soma;
    const QVector<Currency> valores =
        TravarTitulos(q, QStringLiteral("TBCONTAP"), QStringLiteral("PAG_IDPAGAR"),
                      QStringLiteral("PAG_VALOR"), QStringLiteral("PAG_SITUACAO"), b.Titulos, soma);
    const Currency acrescimo = Positivo(b.Diferenca);
    const Currency falta = Positivo(Currency() - b.Diferenca);
    Currency somaJuro, somaAcrescimo, somaDesconto, somaFalta;
    for (int i = 0; i < b.Titulos.size(); ++i) {
        const bool ultimo = i == b.Titulos.size() - 1;
        // With values 100, 50 and 50, interest 3 and 3 paid over, the first title gets 1.50 + 1.50
        // = 3.00.
        const Currency juro = RatearValor(somaJuro, ultimo, soma, valores[i], b.Juro) +
                              RatearValor(somaAcrescimo, ultimo, soma, valores[i], acrescimo);
        const Currency desconto = RatearValor(somaDesconto, ultimo, soma, valores[i], b.Desconto) +
                                  RatearValor(somaFalta, ultimo, soma, valores[i], falta);
        // The settlement time is the database's clock, while the payment date is the one the user
        // chose. The situation is tested again in the where clause, so a title cannot be settled
        // twice.
        q.SetSQL(QStringLiteral(
            "update TBCONTAP set PAG_SITUACAO = 'L', PAG_DTQUITACAO = current_timestamp,\r\n"
            "  PAG_DTPAGAMENTO = :Pagamento, PAG_USUARIO_LIQUIDACAO = :Usuario,\r\n"
            "  PAG_TPJURO = 'V', PAG_VLRJURO = :Juro, PAG_TPDESCONTO = 'V', PAG_VLRDESCONTO = "
            ":Desconto,\r\n"
            "  PAG_IDBANCOPAGTO = :Conta\r\n"
            "where PAG_IDPAGAR = :Codigo and PAG_SITUACAO = 'A'"));
        q.ParamByName("Pagamento").SetAsDate(b.DataPagamento.date());
        q.ParamByName("Usuario").SetAsString(b.NomeUsuario);
        q.ParamByName("Juro").SetAsCurrency(juro);
        q.ParamByName("Desconto").SetAsCurrency(desconto);
        // Payables keep the account code itself, and 0 for the cash book, unlike receivables,
        // which keep the account's bank.
        q.ParamByName("Conta").SetAsInteger(b.ContaBanco > 0 ? b.ContaBanco : 0);
        q.ParamByName("Codigo").SetAsInteger(b.Titulos[i]);
        q.ExecSQL();
        VerificarLinhaAfetada(q);
    }
}

// The bank (TBBANCO) of the account the money went to; 0 for the cash book.
int BancoDaConta(Query& q, int Conta) {
    // The 0 returned here makes the caller leave the bank column out of its update.
    if (Conta < 1)
        return 0;
    q.SetSQL(QStringLiteral("select ID_BANCO from TB_BANCO_CONTA where ID_BANCO_CONTA = :Conta"));
    q.ParamByName("Conta").SetAsInteger(Conta);
    q.Open();
    // A missing account and an account whose bank code is below 1 both end in the error below, so
    // an amount is not recorded against an unknown bank.
    const int banco = q.Eof() ? 0 : q.Fields(0).Value().toInt();
    q.Close();
    if (banco < 1)
        throw DbError(QString::fromUtf8("A conta de banco escolhida não foi encontrada."));
    return banco;
}

void LiquidarTitulosReceber(Query& q, const TBaixaTitulos& b) {
    // A settlement of cheques alone comes through here without titles. Going on would fail in
    // TravarTitulos, whose sum would be zero.
    if (b.Titulos.isEmpty())
        return;
    Currency soma;
    const QVector<Currency> valores =
        TravarTitulos(q, QStringLiteral("TBCONTAR"), QStringLiteral("REC_IDRECEBER"),
                      QStringLiteral("REC_VALOR"), QStringLiteral("REC_SITUACAO"), b.Titulos, soma);
    // Only a short payment writes REC_VALOR_RESTANTE; otherwise the value already stored on the
    // title is kept.
    const bool ratearRestante = b.Diferenca < Currency();
    // One lookup serves all titles, and it has to run before the loop because it uses the same
    // query object.
    const int banco = BancoDaConta(q, b.ContaBanco);
    Currency somaJuro, somaDesconto, somaRestante;
    for (int i = 0; i < b.Titulos.size(); ++i) {
        const bool ultimo = i == b.Titulos.size() - 1;
        const Currency juro = RatearValor(somaJuro, ultimo, soma, valores[i], b.Juro);
        const Currency desconto = RatearValor(somaDesconto, ultimo, soma, valores[i], b.Desconto);
        // The missing part is negated to become a positive amount: -30 over 100 and 200 gives 10
        // and 20. Unlike on payables, it is not added to the discount.
        const Currency restante =
            RatearValor(somaRestante, ultimo, soma, valores[i], Currency() - b.Diferenca);
        // The two optional assignments are added under the same conditions that bind their
        // parameters below. Change both together, or a parameter is bound that the statement
        // lacks, or the reverse.
        q.SetSQL(
            QStringLiteral(
                "update TBCONTAR set REC_SITUACAO = 'L', REC_DTQUITACAO = current_timestamp,\r\n"
                "  REC_DTRECEBIMENTO = :Pagamento, REC_USUARIO_LIQUIDACAO = :Usuario,\r\n"
                "  REC_TPJURO = 'V', REC_VLRJURO = :Juro, REC_TPDESCONTO = 'V', REC_VLRDESCONTO "
                "= :Desconto%1%2\r\n"
                "where REC_IDRECEBER = :Codigo and REC_SITUACAO = 'A'")
                .arg(ratearRestante ? QStringLiteral(",\r\n  REC_VALOR_RESTANTE = :Restante")
                                    : QString(),
                     banco > 0 ? QStringLiteral(",\r\n  REC_IDBANCOPAGTO = :Banco") : QString()));
        q.ParamByName("Pagamento").SetAsDate(b.DataPagamento.date());
        q.ParamByName("Usuario").SetAsString(b.NomeUsuario);
        q.ParamByName("Juro").SetAsCurrency(juro);
        q.ParamByName("Desconto").SetAsCurrency(desconto);
        if (ratearRestante)
            q.ParamByName("Restante").SetAsCurrency(restante);
        if (banco > 0)
            q.ParamByName("Banco").SetAsInteger(banco);
        q.ParamByName("Codigo").SetAsInteger(b.Titulos[i]);
        q.ExecSQL();
        VerificarLinhaAfetada(q);
    }
}

// Cheques take no share of any amount, so they are not read first; the guarded update alone
// decides. A code listed twice fails on its second update.
void LiquidarCheques(Query& q, const TBaixaTitulos& b) {
    for (std::int64_t codigo : b.Cheques) {
        q.SetSQL(QStringLiteral(
            "update TBCHEQUERECEB set CHR_SITUACAO = 'L', CHR_DTQUITACAO = current_timestamp\r\n"
            "where CHR_IDCHEQUEREC = :Codigo and CHR_SITUACAO = 'A'"));
        q.ParamByName("Codigo").SetAsInteger(codigo);
        q.ExecSQL();
        VerificarLinhaAfetada(q);
    }
}

void LancarTituloRestante(Query& q, const TBaixaTitulos& b) {
    // The moment is taken once, so the document number and the issue date carry the same day even
    // around midnight.
    const QDateTime agora = QDateTime::currentDateTime();
    q.SetSQL(QStringLiteral(
        "execute procedure SP_TBCONTAR_NOVO(:Cliente, :Natureza, :Historico, :Documento, 1, 1, "
        ":Emissao, :Valor,\r\n"
        "  :Vencimento, :TipoJuro, :TaxaJuro, :Juro)"));
    q.ParamByName("Cliente").SetAsInteger(b.Cliente);
    q.ParamByName("Natureza").SetAsInteger(b.Natureza);
    // Diferenca is negative here, so subtracting it gives the total due: 7 paid with a difference
    // of -3 gives 10, and the new title is opened for 3.
    q.ParamByName("Historico").SetAsString(HistoricoRestante(b.Valor, b.Valor - b.Diferenca));
    q.ParamByName("Documento").SetAsString(DocumentoRestante(agora));
    q.ParamByName("Emissao").SetAsDate(agora.date());
    q.ParamByName("Valor").SetAsCurrency(Currency() - b.Diferenca);
    q.ParamByName("Vencimento").SetAsDate(b.VencimentoDiferenca.date());
    q.ParamByName("TipoJuro").SetAsString(b.TipoJuro);
    q.ParamByName("TaxaJuro").SetAsString(b.TaxaJuro);
    q.ParamByName("Juro").SetAsCurrency(b.JuroDiferenca);
    q.ExecSQL();
}

}  // namespace

QString HistoricoRestante(Currency Pago, Currency Total) {
    // The regional decimal separator, no thousands separator.
    QLocale local;
    // Under a Brazilian locale 1234.5 becomes 1234,50 and not 1.234,50. The conversion to double
    // serves the text only.
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    return QStringLiteral("RESTANTE REF. PAG: %1 TOT: %2")
        .arg(local.toString(Pago.ToDouble(), 'f', 2), local.toString(Total.ToDouble(), 'f', 2));
}

QString DocumentoRestante(const QDateTime& Momento) {
    // The padding keeps the length at 13 characters: 7 milliseconds become 007.
    return QStringLiteral("RE%1%2")
        .arg(Momento.time().msec(), 3, 10, QLatin1Char('0'))
        .arg(Momento.date().toString(QStringLiteral("yyyyMMdd")));
}

TRepositorioBaixaTitulosFireDAC::TRepositorioBaixaTitulosFireDAC(const QString& Definicao)
    : FDefinicao(framework::DefinicaoOuPadrao(Definicao)) {}

// The connection is created before the transaction that refers to it and so outlives it. The catch
// block covers everything from the creation of the query to the commit.
void TRepositorioBaixaTitulosFireDAC::Liquidar(const TBaixaTitulos& b) {
    std::unique_ptr<platform::db::Connection> conexao =
        framework::CriarConexaoTransacional(FDefinicao);
    platform::db::WriteTransaction transacao(*conexao);
    try {
        // Held by pointer so that it can be destroyed before the commit. On an exception it goes
        // out of scope before the handler runs, so the rollback also happens without it.
        auto q = std::make_unique<Query>(*conexao);
        transacao.Start();
        // Anything that is not a payment takes the receivable path, including cheques alone with
        // Receber false.
        if (b.Pagar)
            LiquidarTitulosPagar(*q, b);
        else
            LiquidarTitulosReceber(*q, b);
        if (!b.Cheques.isEmpty())
            LiquidarCheques(*q, b);
        const QString tipo = b.Pagar ? QStringLiteral("D") : QStringLiteral("C");
        // Exactly one of the two branches runs, so one settlement produces one money movement, for
        // the amount paid and not for the total due.
        if (b.ContaBanco < 1) {
            TLancamentoCaixa l;
            l.Tipo = tipo;
            l.Natureza = b.Natureza;
            l.Emissao = b.DataPagamento;
            l.Valor = b.Valor;
            l.Historico = b.Historico;
            InserirLancamentoCaixa(*conexao, l,
                                   b.Pagar ? QStringLiteral("CONTAP") : QStringLiteral("CONTAR"),
                                   QString());
        } else {
            // The document holds the title codes cut to 19 characters, possibly in the middle of a
            // code, and is empty when only cheques are settled.
            InserirMovimentoBancarioConciliado(*q, b.ContaBanco, b.Natureza, b.Historico.left(199),
                                               JuntarCodigos(b.Titulos).left(19), tipo, b.Valor,
                                               b.Usuario);
        }
        if (b.LancarDiferenca)
            LancarTituloRestante(*q, b);
        q.reset();
        // Goes through the virtual method so that a subclass can act just before the commit.
        Confirmar(transacao);
    } catch (const std::exception& e) {
        // When the commit may or may not have reached the database, a rollback could not settle
        // the question, so the connection is closed and the user is told to look first. Every
        // other failure is rolled back and rethrown with its own type and message.
        if (transacao.OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate) {
            platform::db::CloseAfterLostCommit(*conexao);
            throw EBaixaIndeterminada(kMsgBaixaIndeterminada + platform::db::ErrorText(e));
        }
        transacao.Rollback();
        throw;
    }
    conexao->Close();
}

std::unique_ptr<IRepositorioBaixaTitulos> CriarRepositorioBaixaTitulos() {
    return std::make_unique<TRepositorioBaixaTitulosFireDAC>();
}

// The sort order is picked from fixed texts and only the type is bound as a parameter. The inner
// join leaves out an account without a matching bank, and the coalesce calls keep the display text
// from turning null when one part is null.
void CarregarNaturezasContasBaixa(platform::db::MemoryTable& Naturezas,
                                  platform::db::MemoryTable& Contas, bool Pagamento,
                                  bool SomenteDescricao) {
    CarregarConsultaEmTabela(
        Naturezas,
        QStringLiteral("select NTL_IDNATLANCAMENTO, NTL_DESCRICAO from TBNATLANCAMENTO\r\nwhere "
                       "NTL_TIPO = :Tipo order by ") +
            (SomenteDescricao ? QStringLiteral("NTL_DESCRICAO")
                              : QStringLiteral("NTL_TIPO_DESPESA, NTL_DESCRICAO")),
        {{QStringLiteral("Tipo"), Pagamento ? QStringLiteral("D") : QStringLiteral("C")}});
    // In key order: the card settings keep a position in this list.
    CarregarConsultaEmTabela(
        Contas,
        QStringLiteral(
            "select C.ID_BANCO_CONTA, C.ID_BANCO, B.BAN_APELIDO, C.TIPO, C.AGENCIA, C.NUMERO, "
            "C.GERENTE, C.TELEFONE,\r\n"
            "  trim(coalesce(B.BAN_APELIDO, '')) || ' - Ag. ' || trim(coalesce(C.AGENCIA, '')) "
            "||\r\n"
            "    ' / Conta ' || trim(coalesce(C.NUMERO, '')) as BANCO\r\n"
            "from TB_BANCO_CONTA C join TBBANCO B on B.BAN_IDBANCO = C.ID_BANCO\r\n"
            "order by C.ID_BANCO_CONTA"));
}

}  // namespace finance
