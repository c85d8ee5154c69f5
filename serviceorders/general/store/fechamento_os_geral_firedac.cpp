/*
 * Closes a general service order by turning its stored payments and products into financial and
 * stock records. Fechar hands the work to GravarOSGeral, which runs a Fechamento object on one
 * connection. That object locks the order, loads it, checks it, writes the payments, then the
 * stock exits, and marks the order closed last. The loaded order, the customer's name and the
 * stock setting are fields filled during the checks, so the writing methods depend on running
 * after them. A refused condition throws a DbError, while a lost commit answer raises an exception
 * of its own.
 */
#include "serviceorders/general/store/fechamento_os_geral_firedac.h"

#include "finance/cashbook/store/inserir_lancamento_caixa.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "serviceorders/general/store/consulta_fechamento_os_geral_firedac.h"
#include "serviceorders/general/store/leitura_os_geral_firedac.h"
#include "serviceorders/general/store/transacao_os_geral.h"

namespace serviceorders {

namespace msg = mensagens_fechamento_firedac;
using platform::db::Connection;
using platform::db::DbError;
using platform::db::Query;

namespace {

constexpr int kTamanhoHistorico = 50;  // REC_HISTORICO, CHR_HISTORICO

QVariant Moeda(Currency v) {
    return QVariant::fromValue(v);
}
// Zero or less means no date and is bound as null; otherwise only the calendar day is sent,
// without the time.
QVariant Dia(TDateTime d) {
    return d > 0 ? QVariant(platform::base::TDateTimeToDate(d)) : QVariant();
}

// One closing: the order read under its lock and what the payments and the stock need.
class Fechamento {
public:
    Fechamento(Connection& c, const TParametrosFechamentoOSGeral& p) : c_(c), p_(p) {}

    // The order of the steps matters: lock, load, check, write, close. The payment and stock
    // methods read o_, cliente_ and checarEstoque_, which are filled here before the first of them
    // is called.
    void Executar() {
        // The lock comes before everything else is read, so two closings of the same order cannot
        // both pass the open test and bill it twice.
        const QVariant situacao = c_.ExecScalar(
            QStringLiteral("select SITUACAO from TB_OSGERAL where ID_OSGERAL = :ORDEM with lock"),
            {p_.Ordem});
        if (situacao.toString() != kSituacaoAberta)
            throw DbError(msg::kNaoAberta);
        LerOSGeral(c_, p_.Ordem, o_);
        const TCondicoesFechamentoOSGeral cond = ConsultarCondicoesFechamento(c_, p_.Ordem);
        ConferirCondicoesFechamento(cond, p_.DispensaEntregaObjeto);
        ConferirPendencias();
        // Only an N in the company row turns the balance check on; a null or any other value
        // leaves sales without stock allowed.
        checarEstoque_ = c_.ExecScalar(QStringLiteral("select EMP_VENDESEMESTOQUE from TBEMPRESA "
                                                      "where EMP_IDEMPRESA = 1"))
                             .toString()
                             .trimmed() == QStringLiteral("N");
        cliente_ = c_.ExecScalar(QStringLiteral("select CLI_RAZAOSOCIAL from TBCLIENTE where "
                                                "CLI_IDCLIENTE = ?"),
                                 {o_.Cliente})
                       .toString();
        // Any value other than N takes the credit path. The three generators each work on their
        // own list, so an order may mix instalments, cards and cheques, and an empty list writes
        // nothing.
        if (o_.APrazo != QStringLiteral("N")) {
            GerarCobrancas();
            GerarCartoes();
            GerarCheques();
        } else {
            // On the spot there are no instalments to walk through: the order total from the
            // conditions goes in as one credit.
            LancarCaixa(QStringLiteral("REF. OS N: %1, - %2").arg(p_.Ordem).arg(cliente_),
                        cond.TotalOrdem);
        }
        BaixarEstoque();
        c_.ExecSQL(QStringLiteral("update TB_OSGERAL set SITUACAO = 'F', DT_FECHAMENTO = "
                                  "current_date where ID_OSGERAL = ?"),
                   {p_.Ordem});
    }

private:
    QString Origem() const { return QString::number(p_.Ordem); }

    // Looks for traces of an earlier closing: stock still moved, a cash balance that is not zero,
    // or financial records tied to the order. Going on with any of them would add a second set of
    // records to the first.
    void ConferirPendencias() {
        Query q(c_);
        AbrirSaldoEstoqueOSGeral(q, p_.Ordem);
        const bool estoque = !q.Eof();
        q.Close();
        if (estoque || !SaldoCaixaOSGeral(c_, p_.Ordem).IsZero() ||
            PossuiFinanceiroOSGeral(c_, p_.Ordem))
            throw DbError(msg::kPendencias);
        // A reopened order that still has its outgoing note would bill and move its goods twice.
        if (const int nota = NotaSaidaAbertaOSGeral(c_, p_.Ordem))
            throw DbError(msg::kExportada.arg(nota));
    }

    // The entry is a credit of nature 1, whereas titles and cheques take their nature from the
    // parameters. The origin and the order number go with it, tying the entry to the order.
    void LancarCaixa(const QString& historico, Currency valor) {
        finance::TLancamentoCaixa l = finance::CriarLancamentoCaixa();
        l.Tipo = QStringLiteral("C");
        l.Natureza = 1;
        l.Valor = valor;
        l.Historico = historico;
        finance::InserirLancamentoCaixa(c_, l, kOrigemOSGeral, Origem());
    }

    // Inserts one receivable and returns its generated key, which the caller writes back to the
    // instalment. Each title stands as parcel 1 of 1, even when it comes from one of several
    // instalments, and order 123 gives the document number OS123.
    qint64 IncluirTitulo(const QString& historico, Currency valor, TDateTime vencimento) {
        if (valor <= Currency())
            throw DbError(msg::kTituloNaoPositivo);
        Query q(c_);
        // The insert is opened and not just executed, because its returning clause yields a row
        // with the new key.
        q.Open(QStringLiteral(
                   "insert into TBCONTAR (REC_IDCLIENTE, REC_GERA_COMISSAO_IDTECNICO, "
                   "REC_IDNATLANCAMENTO, REC_SITUACAO, REC_HISTORICO, REC_NUMDOCUMENTO, "
                   "REC_PARCNUMERO, REC_PARCQUANTIDADE, REC_DTEMISSAO, REC_DTVENCIMENTO, "
                   "REC_VALOR, REC_TPJURO, REC_TPTAXAJURO, REC_VLRJURO, REC_TPDESCONTO, "
                   "REC_VLRDESCONTO, REC_DTCADASTRO, REC_IDTIPODOCUMENTO, REC_DESPESA_COBRANCA, "
                   "REC_ORIGEM_MODULO, REC_ORIGEM_MODULO_ID, REC_USUARIO_CADASTRO, "
                   "REC_GERA_COMISSAO, REC_VALOR_RESTANTE, REC_NFSERIE, REC_IDNFSAIDA) values "
                   "(?, ?, ?, 'A', ?, ?, 1, 1, current_date, ?, ?, 'P', 'D', 0, 'P', 0, "
                   "current_timestamp, 1, 0, ?, ?, ?, 'N', 0, null, null) returning "
                   "REC_IDRECEBER"),
               {o_.Cliente, o_.Tecnico, p_.Natureza, historico,
                QStringLiteral("OS") + QString::number(p_.Ordem), Dia(vencimento), Moeda(valor),
                kOrigemOSGeral, Origem(), p_.NomeCompleto});
        const qint64 id = q.Fields(0).AsLargeInt();
        q.Close();
        return id;
    }

    // Each instalment takes one of three ways: grouped ones are only added up, those on credit get
    // a title each, and those at sight go to the cash. The group's single title is created after
    // the loop, once the sum is complete. With grouped instalments of 100 and 50 and a separate
    // one of 30 on credit, all with due dates, the titles are 30 and then 150.
    void GerarCobrancas() {
        Currency somaAgrupada;
        TDateTime vencimentoAgrupado = 0;
        bool agrupou = false;
        // Titles carry at most 20 characters of the name, while the cash entry below takes all of
        // it.
        const QString cliente20 = cliente_.left(20);
        for (const TDuplicataOSGeral& d : o_.Duplicatas) {
            // An instalment that already points to a title was billed before; billing it again
            // would replace that link and leave two titles for one debt.
            if (d.Titulo > 0)
                throw DbError(msg::kDuplicataVinculada);
            if (d.Agrupa == QStringLiteral("S")) {
                // The first grouped instalment sets the due date and the later ones must match it
                // exactly, since one title can hold only one date.
                if (agrupou && d.Vencimento != vencimentoAgrupado)
                    throw DbError(msg::kVencimentosAgrupados);
                somaAgrupada += d.Valor;
                vencimentoAgrupado = d.Vencimento;
                agrupou = true;
                // Grouping is decided before the at-sight mark is looked at, so a grouped
                // instalment does not reach the cash branch.
                continue;
            }
            const QString prefixo =
                QStringLiteral("REF. OS N: %1, PARC. %2  - ").arg(p_.Ordem).arg(d.Codigo);
            if (d.AVista != QStringLiteral("S")) {
                const qint64 titulo = IncluirTitulo(
                    HistoricoCabendo(prefixo, cliente20, kTamanhoHistorico), d.Valor, d.Vencimento);
                c_.ExecSQL(QStringLiteral("update TB_OSGERAL_COBRANCA set ID_RECEBER = ?, "
                                          "SITUACAO = 'A', DT_LIQUIDACAO = null where ID_OSGERAL "
                                          "= ? and ID_DUPLICATA = ?"),
                           {titulo, p_.Ordem, d.Codigo});
            } else {
                // Money received at once needs no title, so the instalment is marked settled with
                // the server's date instead of being linked to a receivable.
                LancarCaixa(prefixo + cliente_, d.Valor);
                c_.ExecSQL(QStringLiteral("update TB_OSGERAL_COBRANCA set SITUACAO = 'L', "
                                          "DT_LIQUIDACAO = current_date where ID_OSGERAL = ? and "
                                          "ID_DUPLICATA = ?"),
                           {p_.Ordem, d.Codigo});
            }
        }
        if (agrupou && vencimentoAgrupado > 0) {
            const qint64 titulo =
                IncluirTitulo(HistoricoCabendo(QStringLiteral("REF. OS N: %1, - ").arg(p_.Ordem),
                                               cliente20, kTamanhoHistorico),
                              somaAgrupada, vencimentoAgrupado);
            // The filter picks the same rows the loop added up, so each grouped instalment points
            // to the one shared title.
            c_.ExecSQL(QStringLiteral("update TB_OSGERAL_COBRANCA set ID_RECEBER = ?, SITUACAO = "
                                      "'A', DT_LIQUIDACAO = null where ID_OSGERAL = ? and AGRUPA "
                                      "= 'S'"),
                       {titulo, p_.Ordem});
        }
    }

    // Writes one control record per card and stores its key in the card's row. The parcel number
    // is the card's own code and the quantity is the number of cards in the order, so with three
    // cards each record shows a quantity of 3.
    void GerarCartoes() {
        Query q(c_);
        q.SetSQL(QStringLiteral(
            "insert into TBCARTAOCONTROLE (CTC_SITUACAO, CTC_IDCARTAO, CTC_IDCLIENTE, CTC_NSU, "
            "CTC_AUTORIZACAO, CTC_PARCNUMERO, CTC_PARCQUANTIDADE, CTC_DTTRANSACAO, "
            "CTC_HRTRANSACAO, CTC_DTVENCIMENTO, CTC_VALOR, CTC_ECFNUMERO, CTC_ECFCUPOM, "
            "CTC_ORIGEM_MODULO, CTC_ORIGEM_MODULO_ID) values ('A', ?, ?, ?, ?, ?, ?, "
            "current_date, current_time, ?, ?, 1, 1, ?, ?) returning CTC_IDCARTAOCONTROLE"));
        for (const TCartaoOSGeral& k : o_.Cartoes) {
            // A control number already present means this card was recorded before.
            if (k.Controle > 0)
                throw DbError(msg::kCartaoVinculado);
            q.SetParamValues({k.Cartao, o_.Cliente, k.NSU, k.Autorizacao, k.Codigo,
                              int(o_.Cartoes.size()), Dia(k.Vencimento), Moeda(k.Valor),
                              kOrigemOSGeral, Origem()});
            q.Open();
            const qint64 id = q.Fields(0).AsLargeInt();
            // The one statement serves all the cards, so its result is closed before the next set
            // of values is bound.
            q.Close();
            c_.ExecSQL(QStringLiteral("update TB_OSGERAL_CARTAO set ID_CARTAOCONTROLE = ? where "
                                      "ID_OSGERAL = ? and ID_PARCELA = ?"),
                       {id, p_.Ordem, k.Codigo});
        }
    }

    // The customer's state matters only for cheques, so it is read after the empty-list test; an
    // order without cheques closes whatever that state is.
    void GerarCheques() {
        if (o_.Cheques.isEmpty())
            return;
        const QString situacao =
            c_.ExecScalar(QStringLiteral("select CLI_SITUACAO from TBCLIENTE where CLI_IDCLIENTE "
                                         "= ?"),
                          {o_.Cliente})
                .toString()
                .trimmed();
        if (situacao != QStringLiteral("L"))
            throw DbError(msg::kClienteInativoCheque);
        // The same history text serves every cheque of the order, so it is built once outside the
        // loop.
        const QString historico = HistoricoCabendo(
            QStringLiteral("REF. OS N: %1, - ").arg(p_.Ordem), cliente_, kTamanhoHistorico);
        Query q(c_);
        q.SetSQL(QStringLiteral(
            "insert into TBCHEQUERECEB (CHR_IDCLIENTE, CHR_IDNATLANCAMENTO, CHR_IDBANCO, "
            "CHR_AGENCIA, CHR_CONTA, CHR_NUMCHEQUE, CHR_DTEMISSAO, CHR_DTVENCIMENTO, CHR_VALOR, "
            "CHR_TPJURO, CHR_TPTAXAJURO, CHR_VLRJURO, CHR_TPDESCONTO, CHR_VLRDESCONTO, "
            "CHR_HISTORICO, CHR_SITUACAO, CHR_DTCADASTRO, CHR_ORIGEM_MODULO, "
            "CHR_ORIGEM_MODULO_ID) values (?, ?, ?, ?, ?, ?, current_date, ?, ?, ?, ?, ?, ?, ?, "
            "?, 'A', current_timestamp, ?, ?) returning CHR_IDCHEQUEREC"));
        for (const TChequeOSGeral& h : o_.Cheques) {
            if (h.Recebimento > 0)
                throw DbError(msg::kChequeVinculado);
            // Bank, agency, account and number are unique among the received cheques.
            const QVariant existente = c_.ExecScalar(
                QStringLiteral("select first 1 CHR_IDCHEQUEREC from TBCHEQUERECEB where "
                               "CHR_IDBANCO = ? and CHR_AGENCIA = ? and CHR_CONTA = ? and "
                               "CHR_NUMCHEQUE = ?"),
                {h.Banco, h.Agencia, h.Conta, h.Numero});
            if (!existente.isNull())
                throw DbError(
                    msg::kChequeCadastrado.arg(h.Banco).arg(h.Agencia, h.Conta, h.Numero));
            // Interest and discount come from the closing's parameters here, while a title is
            // inserted with fixed types and zero values.
            q.SetParamValues({o_.Cliente, p_.Natureza, h.Banco, h.Agencia, h.Conta, h.Numero,
                              Dia(h.Vencimento), Moeda(h.Valor), p_.TipoJuro, p_.TipoTaxaJuro,
                              Moeda(p_.Juro), p_.TipoDesconto, Moeda(p_.Desconto), historico,
                              kOrigemOSGeral, Origem()});
            q.Open();
            const qint64 id = q.Fields(0).AsLargeInt();
            q.Close();
            c_.ExecSQL(QStringLiteral("update TB_OSGERAL_CHEQUE set CHR_IDCHEQUEREC = ? where "
                                      "ID_OSGERAL = ? and ID_PARCELA = ?"),
                       {id, p_.Ordem, h.Codigo});
        }
    }

    // Checks each product and writes an exit for those that move stock. The product row is locked
    // before its balance is used, and the lock lasts until the transaction ends, so a second
    // closing cannot count on the same units meanwhile.
    void BaixarEstoque() {
        if (o_.Produtos.isEmpty())
            return;
        // The insert below fixes movement type 2 together with the exit mark S; if type 2 were set
        // up as something else, the two would contradict each other.
        if (c_.ExecScalar(QStringLiteral("select TPM_TIPO from TBTIPOMOVIMENTO where "
                                         "TPM_IDTIPOMOVIMENTO = 2"))
                .toString()
                .trimmed() != QStringLiteral("S"))
            throw DbError(msg::kTipoMovimento2);
        Query produto(c_);
        // Null totals count as 0, so a product that has not moved yet has a balance of 0 and not
        // null. The cast keeps four decimals, the precision of Currency.
        produto.SetSQL(QStringLiteral(
            "select PROD_TERCEIROS, PROD_DESCRICAO, cast(coalesce(PROD_QTENTRADAS, 0) - "
            "coalesce(PROD_QTSAIDAS, 0) as numeric(18, 4)) as SALDO from TBPRODUTO where "
            "PROD_IDPRODUTO = ? with lock"));
        Query movimenta(c_);
        // Goods of third parties and services give a count of 0 and get no stock exit.
        movimenta.SetSQL(QStringLiteral(
            "select count(*) from VWPRODUTO where PROD_IDPRODUTO = ? and PROD_TERCEIROS = 'N' and "
            "PROD_SITSERVICO = 'N'"));
        Query saida(c_);
        saida.SetSQL(QStringLiteral(
            "insert into TBESTOQUE (EST_IDPRODUTO, EST_IDTIPOMOVIMENTO, EST_DATA, EST_QUANTIDADE, "
            "EST_TIPO, EST_USUARIO, EST_DTLANCAMENTO, EST_TERMINAL, EST_OBSERVACAO) values (?, 2, "
            "current_date, ?, 'S', ?, current_timestamp, ?, ?)"));
        for (const TProdutoOSGeral& p : o_.Produtos) {
            produto.SetParamValues({p.Codigo});
            produto.Open();
            if (produto.Eof()) {
                produto.Close();
                throw DbError(msg::kProdutoNaoEncontrado.arg(p.Codigo));
            }
            const QString terceiros = produto.Fields(0).AsString().trimmed();
            const QString descricao = produto.Fields(1).AsString();
            const Currency saldo = produto.Fields(2).AsCurrency();
            // Closing the result does not release the row lock, which belongs to the transaction.
            produto.Close();
            movimenta.SetParamValues({p.Codigo});
            movimenta.Open();
            const bool move = movimenta.Fields(0).AsInteger() > 0;
            movimenta.Close();
            // The balance must cover the quantity and may equal it: 10 in and 7 out leave 3, so a
            // quantity of 3 passes and 4 is refused. Third-party goods are not tested.
            if (checarEstoque_ && terceiros == QStringLiteral("N") && saldo < p.Quantidade)
                throw DbError(msg::kSemSaldo.arg(p.Codigo).arg(descricao));
            if (!move)
                continue;
            saida.SetParamValues({p.Codigo, Moeda(p.Quantidade), p_.Usuario, p_.Terminal,
                                  ObservacaoSaidaOS(p_.Ordem)});
            saida.ExecSQL();
        }
    }

    // The connection and the parameters are held by reference and must outlive this object; Fechar
    // meets this by using it as a temporary inside the call.
    Connection& c_;
    const TParametrosFechamentoOSGeral& p_;
    TRascunhoOSGeral o_;
    bool checarEstoque_ = false;
    QString cliente_;
};

}  // namespace

TFechamentoOSGeralFireDAC::TFechamentoOSGeralFireDAC(const QString& Definicao)
    : FDefinicao(Definicao) {}

// A new Fechamento is built each time the work function runs, so no order data or flags carry over
// from an earlier run.
void TFechamentoOSGeralFireDAC::Fechar(const TParametrosFechamentoOSGeral& Parametros) {
    GravarOSGeral(
        FDefinicao, {}, [&](Connection& c) { Fechamento(c, Parametros).Executar(); },
        [&](const QString& erro) {
            // The order may or may not be closed at this point, so the message carries its number
            // for the user to check before trying again.
            throw EFechamentoOSGeralIndeterminado(
                msg::kIndeterminado.arg(Parametros.Ordem).arg(erro));
        });
}

}  // namespace serviceorders
