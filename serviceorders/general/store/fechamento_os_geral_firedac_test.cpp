// Closing, reopening and cancelling general orders on a real database: each closing's rows
// against their column lists, each refusal leaving no stock, finance, cash or situation change,
// close-reopen-close, the reopening's rules and refusals, two closings at once and a lost commit.
#include "serviceorders/general/store/fechamento_os_geral_firedac.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "serviceorders/general/testing/banco_fechamento_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

#include <functional>

namespace serviceorders {
namespace {

namespace fmsg = mensagens_fechamento_os_geral;
namespace msg = mensagens_fechamento_firedac;
namespace rmsg = mensagens_retorno_firedac;
using namespace teste;

// The order's products replaced by one service (12, 1 x 80) and an object not delivered.
void SoServicoComObjeto(TRascunhoOSGeral& o) {
    // The object gets a code and no delivery date, which makes it count as pending at closing.
    // RefusedClosingsWriteNothing expects the refusal of this order, and TheRulesOfStockAndObjects
    // expects it to close once the pending object is dispensed.
    o.Produtos.clear();
    TServicoOSGeral s;
    s.Codigo = 12;
    s.Quantidade = M("1");
    s.ValorUnitario = M("80");
    o.Servicos = {s};
    TObjetoOSGeral b;
    b.Codigo = 1;
    o.Objetos = {b};
}

// Nothing here sets APrazo to "S", as the installment tests do, so the card of 10 and the cheque
// are decoys. The closing has to ignore them and send the order's whole total to cash.
TEST_F(FechamentoOSGeralTest, AnOrderOnTheSpotCreditsItsTotalAndMovesItsStock) {
    TRascunhoOSGeral o = OrdemSimples();
    TCartaoOSGeral k;
    k.Valor = M("10");
    o.Cartoes = {k};
    TChequeOSGeral h;
    h.Numero = QStringLiteral("1");
    o.Cheques = {h};
    const int ordem = Incluir(o);
    Fechar(ordem);
    // One exit of 3.00 of product 10 under movement type 2 takes its balance from 100 to 97, and a
    // single credit of 150.00 reaches the cash. Neither the card nor the cheque leaves a trace in
    // the text.
    EXPECT_EQ(banco_->Movimentos(),
              "10S3.00@2:SAIDA POR OS:1 # 10=97.00 11=0.00 12=0.00 13=1.00 #  #  #  # "
              "C150.00:REF. OS N: 1, - CLIENTE LIVRE");
    // The dates are compared inside the database and turned into TRUE or FAIL, so the expected
    // text does not depend on the day of the run. The other queries of this file use the same
    // device.
    EXPECT_EQ(Valor("select SITUACAO || iif(DT_FECHAMENTO = current_date, 'TRUE', 'FAIL') from "
                    "TB_OSGERAL"),
              "FTRUE");
    EXPECT_EQ(Valor("select EST_USUARIO || '|' || EST_TERMINAL || '|' || iif(EST_DATA = "
                    "current_date, 'TRUE', 'FAIL') || iif(EST_DTLANCAMENTO is not null, 'TRUE', "
                    "'FAIL') from TBESTOQUE"),
              "U2|CAIXA01|TRUETRUE");
    // The text joins three columns without separators: nature 1, module OSGERAL and order 1. This
    // origin is how the cash row is tied back to the order.
    EXPECT_EQ(Valor("select CXA_IDNATLANCAMENTO || CXA_ORIGEM_MODULO || CXA_ORIGEM_MODULO_ID from "
                    "TBCAIXA"),
              "1OSGERAL1");
    // A second closing finds the order closed.
    EsperarRecusa([&] { Fechar(ordem); }, msg::kNaoAberta, "closed");
}

// One order is paid in every way at once: installments of 20, 30, 10 and 15, cards of 15 and 5 and
// a cheque of 5. They add up to 100, the price of the single product, as the closing demands.
TEST_F(FechamentoOSGeralTest, InstallmentsBecomeReceivablesCardsChequesAndCash) {
    TRascunhoOSGeral o = OrdemSimples();
    o.Cliente = 7;
    o.APrazo = QStringLiteral("S");
    o.Produtos = {Produto(10, "1", "100")};
    const TDateTime venc = Dia(kHoje.addDays(30));
    // The last two arguments mark an installment as paid on the spot and as grouped. The 20 and
    // the 30 are grouped and share a due date, the 10 goes to cash today, and the 15 stands alone.
    o.Duplicatas = {Parcela("20", venc, "N", "S"), Parcela("30", venc, "N", "S"),
                    Parcela("10", Dia(kHoje), "S"), Parcela("15", Dia(kHoje.addDays(60)))};
    TCartaoOSGeral k;
    k.Cartao = 4;
    k.NSU = QStringLiteral("NSU1");
    k.Autorizacao = QStringLiteral("AUT1");
    k.Vencimento = venc;
    k.Valor = M("15");
    o.Cartoes = {k, k};
    o.Cartoes[1].Valor = M("5");
    TChequeOSGeral h;
    h.Banco = 1;
    h.Agencia = QStringLiteral("0001");
    h.Conta = QStringLiteral("123");
    h.Numero = QStringLiteral("900001");
    h.Vencimento = venc;
    h.Valor = M("5");
    o.Cheques = {h};
    // The include takes the highest stored number plus one, so this row makes the next order
    // 123456. A six-digit number is needed to stretch the histories to the point where they are
    // cut.
    banco_->Exec("insert into TB_OSGERAL (ID_OSGERAL, ID_CLIENTE) values (123455, 5)");
    const int ordem = Incluir(o);
    ASSERT_EQ(ordem, 123456);
    // Installment 12 for the longest receivable history.
    banco_->Exec(
        "update TB_OSGERAL_COBRANCA set ID_DUPLICATA = 12 where ID_OSGERAL = ? and "
        "ID_DUPLICATA = 4",
        {ordem});
    Fechar(ordem);

    // The receivables, in the order written: installment 12, then the grouped two.
    const QString rec = Valor(
        "select list(REC_IDCLIENTE || '|' || REC_GERA_COMISSAO_IDTECNICO || '|' || "
        "REC_IDNATLANCAMENTO || '|' || REC_SITUACAO || '|' || REC_HISTORICO || '|' || "
        "REC_NUMDOCUMENTO || '|' || REC_PARCNUMERO || REC_PARCQUANTIDADE || '|' || "
        "iif(REC_DTEMISSAO = current_date, 'TRUE', 'FAIL') || '|' || (REC_DTVENCIMENTO - "
        "current_date) || '|' || "
        "cast(REC_VALOR as numeric(18,2)) || '|' || REC_TPJURO || REC_TPTAXAJURO || "
        "cast(REC_VLRJURO as integer) || REC_TPDESCONTO || cast(REC_VLRDESCONTO as integer) || '|' "
        "|| REC_IDTIPODOCUMENTO || cast(REC_DESPESA_COBRANCA as integer) || '|' || "
        "REC_ORIGEM_MODULO || REC_ORIGEM_MODULO_ID || '|' || REC_USUARIO_CADASTRO || '|' || "
        "REC_GERA_COMISSAO || cast(REC_VALOR_RESTANTE as integer) || '|' || "
        "coalesce(REC_NFSERIE, 0) || coalesce(REC_IDNFSAIDA, 0) || iif(REC_DTCADASTRO is not null, "
        "'TRUE', 'FAIL'), "
        "'\n') from (select * from TBCONTAR order by REC_IDRECEBER)");
    // The first history stops at 50 characters, which costs the name its last letter, while the
    // grouped one carries the first 20 letters of the name and no installment number. The grouped
    // 20 and 30 arrive as one receivable of 50.00.
    EXPECT_EQ(rec.toStdString(),
              "7|3|1|A|REF. OS N: 123456, PARC. 12  - COMERCIO DE MAQUINA|OS123456|11|TRUE|60|"
              "15.00|PD0P0|10|OSGERAL123456|USUARIO 2|N0|00TRUE\n"
              "7|3|1|A|REF. OS N: 123456, - COMERCIO DE MAQUINAS|OS123456|11|TRUE|30|50.00|"
              "PD0P0|10|OSGERAL123456|USUARIO 2|N0|00TRUE");
    // Each item reads number, situation, V or "-" for a linked receivable or none, then X or the
    // days to the settlement date. So "3L-0" is installment 3, settled, without a receivable,
    // settled today; the dash is not a minus sign.
    EXPECT_EQ(
        Valor("select list(ID_DUPLICATA || SITUACAO || iif(ID_RECEBER > 0, 'V', '-') || "
              "iif(DT_LIQUIDACAO is null, 'X', cast(cast(DT_LIQUIDACAO as date) - current_date as "
              "varchar(5))), ' ') from (select * from "
              "TB_OSGERAL_COBRANCA where ID_OSGERAL = 123456 order by ID_DUPLICATA)"),
        "1AVX 2AVX 3L-0 12AVX");
    // Both grouped installments must point to the same receivable, not just to some receivable.
    EXPECT_EQ(Valor("select count(distinct ID_RECEBER) from TB_OSGERAL_COBRANCA where AGRUPA = "
                    "'S'"),
              "1");
    // "A47" is situation A, card 4 and customer 7. The two card rows are numbered 1/2 and 2/2 by
    // the closing, and each keeps its own value instead of being summed.
    EXPECT_EQ(Valor("select list(CTC_SITUACAO || CTC_IDCARTAO || CTC_IDCLIENTE || '|' || CTC_NSU "
                    "|| CTC_AUTORIZACAO || '|' || CTC_PARCNUMERO || '/' || CTC_PARCQUANTIDADE || "
                    "'|' || iif(CTC_DTTRANSACAO = current_date, 'TRUE', 'FAIL') || "
                    "iif(CTC_HRTRANSACAO is not null, 'TRUE', 'FAIL') || "
                    "'|' || (CTC_DTVENCIMENTO - current_date) || '|' || cast(CTC_VALOR as "
                    "numeric(18,2)) || '|' || CTC_ECFNUMERO || CTC_ECFCUPOM || CTC_ORIGEM_MODULO "
                    "|| CTC_ORIGEM_MODULO_ID, ' ') from (select * from TBCARTAOCONTROLE order by "
                    "1)")
                  .toStdString(),
              "A47|NSU1AUT1|1/2|TRUETRUE|30|15.00|11OSGERAL123456 "
              "A47|NSU1AUT1|2/2|TRUETRUE|30|5.00|11OSGERAL123456");
    // The first two groups read customer 7, nature 1, then bank 1, agency 0001, account 123 and
    // cheque 900001. Interest and discount come out as P, M, 2, V, 1, unlike the P, D, 0, P, 0 of
    // the receivables, and this history fills the 50 characters with more of the name.
    EXPECT_EQ(
        Valor(
            "select CHR_IDCLIENTE || CHR_IDNATLANCAMENTO || '|' || CHR_IDBANCO || "
            "CHR_AGENCIA || CHR_CONTA || CHR_NUMCHEQUE || '|' || iif(CHR_DTEMISSAO = current_date, "
            "'TRUE', 'FAIL') || (CHR_DTVENCIMENTO - current_date) || '|' || cast(CHR_VALOR "
            "as numeric(18,2)) || '|' || CHR_TPJURO || CHR_TPTAXAJURO || "
            "cast(CHR_VLRJURO as integer) || CHR_TPDESCONTO || cast(CHR_VLRDESCONTO as "
            "integer) || '|' || CHR_HISTORICO || '|' || CHR_SITUACAO || iif(CHR_DTCADASTRO is not "
            "null, 'TRUE', 'FAIL') || CHR_ORIGEM_MODULO || CHR_ORIGEM_MODULO_ID from "
            "TBCHEQUERECEB")
            .toStdString(),
        "71|10001123900001|TRUE30|5.00|PM2V1|REF. OS N: 123456, - COMERCIO DE MAQUINAS E "
        "FERRAM|ATRUEOSGERAL123456");
    // The order's own payment rows must keep the key of the record the closing made for them,
    // since a later reopening has to undo that link.
    EXPECT_EQ(Valor("select list(ID_PARCELA || iif(ID_CARTAOCONTROLE > 0, 'V', '-'), ' ') from "
                    "TB_OSGERAL_CARTAO")
                  .toStdString(),
              "1V 2V");
    EXPECT_NE(Valor("select CHR_IDCHEQUEREC from TB_OSGERAL_CHEQUE"), "0");
    // The cash history keeps the whole name.
    EXPECT_EQ(Valor("select CXA_TIPO || cast(CXA_VALOR as numeric(18,2)) || '|' || CXA_HISTORICO "
                    "from TBCAIXA")
                  .toStdString(),
              "C10.00|REF. OS N: 123456, PARC. 3  - COMERCIO DE MAQUINAS E FERRAMENTAS DO VALE "
              "LTDA ME");
}

// A table of orders that must not close. Each case is built so that its other amounts are in
// order, for instance payments adding up to 150, which leaves the named rule as the reason for the
// refusal.
TEST_F(FechamentoOSGeralTest, RefusedClosingsWriteNothing) {
    struct Caso {
        const char* nome;
        std::function<int()> preparar;  // returns the order
        QString mensagem;
        // Handed to Fechar as its second argument, the dispensation of undelivered objects. It
        // stays false throughout this table.
        bool dispensa = false;
    };
    // Stores the simple order after the given change and returns its number, so a case needs to
    // state only what differs.
    const auto incluir = [this](const std::function<void(TRascunhoOSGeral&)>& mudar) {
        TRascunhoOSGeral o = OrdemSimples();
        mudar(o);
        return Incluir(o);
    };
    const Caso casos[] = {
        {"no product nor service",
         [&] { return incluir([](TRascunhoOSGeral& o) { o.Produtos.clear(); }); }, fmsg::kSemItens},
        {"an object not delivered", [&] { return incluir(SoServicoComObjeto); },
         fmsg::kObjetoPendente},
        {"payments that do not add up",
         [&] {
             // One cent short of the total of 150, so a comparison with any tolerance would let it
             // through.
             return incluir([](TRascunhoOSGeral& o) {
                 o.APrazo = QStringLiteral("S");
                 o.Duplicatas = {Parcela("149.99", Dia(kHoje))};
             });
         },
         fmsg::kPagamentosNaoConferem},
        {"an open travel leg",
         [&] {
             // The leg has a start and no end, which is stored as a null end and counts as still
             // open.
             return incluir([](TRascunhoOSGeral& o) {
                 TDeslocamentoOSGeral l;
                 l.Inicio = Momento(2, 8);
                 l.KmInicio = 10;
                 o.Deslocamentos = {l};
             });
         },
         fmsg::kDeslocamentoAberto},
        {"grouped installments due on different days",
         [&] {
             // The sum of 100 and 50 matches the total, so the one day between the due dates is
             // what is refused. Grouped installments become a single receivable, which can hold
             // just one due date.
             return incluir([](TRascunhoOSGeral& o) {
                 o.APrazo = QStringLiteral("S");
                 o.Duplicatas = {Parcela("100", Dia(kHoje.addDays(30)), "N", "S"),
                                 Parcela("50", Dia(kHoje.addDays(31)), "N", "S")};
             });
         },
         msg::kVencimentosAgrupados},
        {"an installment of 0",
         [&] {
             // With 150 and 0 the sum is right, so the check of the total passes and the refusal
             // has to come from the value of the single installment.
             return incluir([](TRascunhoOSGeral& o) {
                 o.APrazo = QStringLiteral("S");
                 o.Duplicatas = {Parcela("150", Dia(kHoje)), Parcela("0", Dia(kHoje))};
             });
         },
         msg::kTituloNaoPositivo},
        {"a product without balance",
         [&] {
             // Two units are asked for while the balance of product 13 is 1, as the -1 after the
             // permitted sale in TheRulesOfStockAndObjects shows. The total stays at 150.
             return incluir([](TRascunhoOSGeral& o) { o.Produtos = {Produto(13, "2", "75")}; });
         },
         msg::kSemSaldo.arg(13).arg(QStringLiteral("SEM SALDO"))},
        {"a service product without balance is checked too",
         [&] {
             return incluir([](TRascunhoOSGeral& o) { o.Produtos = {Produto(12, "1", "150")}; });
         },
         msg::kSemSaldo.arg(12).arg(QStringLiteral("MAO DE OBRA"))},
        {"movement type 2 as an entry",
         [&] {
             // The closing writes its stock exits under movement type 2, so it must refuse when
             // that type is configured as an entry.
             banco_->Exec(
                 "update TBTIPOMOVIMENTO set TPM_TIPO = 'E' where TPM_IDTIPOMOVIMENTO "
                 "= 2");
             return incluir([](TRascunhoOSGeral&) {});
         },
         msg::kTipoMovimento2},
        {"a cash balance of an earlier closing",
         [&] {
             // The row is written before the order exists and names it as '1', the number the
             // include gives in an empty table. The leftover credit of 1 would otherwise mix with
             // the cash of the new closing.
             banco_->Exec(
                 "insert into TBCAIXA (CXA_TIPO, CXA_VALOR, CXA_ORIGEM_MODULO, "
                 "CXA_ORIGEM_MODULO_ID) values ('C', 1, 'OSGERAL', '1')");
             return incluir([](TRascunhoOSGeral&) {});
         },
         msg::kPendencias},
        {"a stock exit of an earlier closing",
         [&] {
             // This row carries no origin columns; the observation text 'SAIDA POR OS:1' is what
             // ties it to the order. Changing that text in the closing would break the search for
             // earlier exits.
             banco_->Exec(
                 "insert into TBESTOQUE (EST_IDPRODUTO, EST_QUANTIDADE, EST_TIPO, "
                 "EST_OBSERVACAO) values (10, 1, 'S', 'SAIDA POR OS:1')");
             return incluir([](TRascunhoOSGeral&) {});
         },
         msg::kPendencias},
        {"a receivable of the order's origin",
         [&] {
             banco_->Exec(
                 "insert into TBCONTAR (REC_VALOR, REC_ORIGEM_MODULO, "
                 "REC_ORIGEM_MODULO_ID) values (1, 'OSGERAL', '1')");
             return incluir([](TRascunhoOSGeral&) {});
         },
         msg::kPendencias},
        {"an open outgoing note made from the order",
         [&] {
             // The note counts as open in situation 'E' here and 'A' in
             // AReopenedExportedOrderClosesOnlyWithoutItsNote, where 'C' no longer blocks the
             // closing. The refusal names the note's number, 321.
             banco_->Exec(
                 "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, "
                 "NFS_MODULO_ORIGEM, NFS_IDORIGEM) values (321, 1, 'E', 'OSGERAL', 1)");
             return incluir([](TRascunhoOSGeral&) {});
         },
         msg::kExportada.arg(321)},
        {"a registered cheque",
         [&] {
             // The registered cheque and the one on the order agree in bank, agency, account and
             // number, the four values that the message lists.
             banco_->Exec(
                 "insert into TBCHEQUERECEB (CHR_IDBANCO, CHR_AGENCIA, CHR_CONTA, "
                 "CHR_NUMCHEQUE) values (1, '0001', '123', '77')");
             return incluir([](TRascunhoOSGeral& o) {
                 o.APrazo = QStringLiteral("S");
                 TChequeOSGeral h;
                 h.Banco = 1;
                 h.Agencia = QStringLiteral("0001");
                 h.Conta = QStringLiteral("123");
                 h.Numero = QStringLiteral("77");
                 h.Valor = M("150");
                 o.Cheques = {h};
             });
         },
         msg::kChequeCadastrado.arg(1).arg(QStringLiteral("0001"), QStringLiteral("123"),
                                           QStringLiteral("77"))},
        {"cheques of a restricted customer",
         [&] {
             // The cheque of 150 covers the whole order, so the payments add up and the refusal
             // comes from customer 6 paying by cheque.
             return incluir([](TRascunhoOSGeral& o) {
                 o.Cliente = 6;
                 o.APrazo = QStringLiteral("S");
                 TChequeOSGeral h;
                 h.Valor = M("150");
                 o.Cheques = {h};
             });
         },
         msg::kClienteInativoCheque},
    };
    // Every case starts from a cleared database, because the seeded rows refer to order 1 and the
    // include gives that number only when no order is stored.
    for (const Caso& c : casos) {
        banco_->LimparTudo();
        // The setup runs outside EsperarRecusa, so that an error while storing the order is not
        // taken for the refusal under test.
        const int ordem = c.preparar();
        EsperarRecusa([&] { Fechar(ordem, c.dispensa); }, c.mensagem, c.nome);
    }
}

// The counterpart of the refusals: the same situations close when the dispensation is given or the
// company sells without stock.
TEST_F(FechamentoOSGeralTest, TheRulesOfStockAndObjects) {
    // Services only with an object not delivered, dispensed: closes without stock.
    TRascunhoOSGeral o = OrdemSimples();
    SoServicoComObjeto(o);
    Fechar(Incluir(o), true);
    EXPECT_EQ(Valor("select count(*) from TBESTOQUE"), "0");
    EXPECT_EQ(
        Valor("select cast(cast(sum(CXA_VALOR) as numeric(18,2)) as varchar(20)) from TBCAIXA"),
        "80.00");

    // Selling without stock allowed: the product without balance closes; a third party's good
    // and a service product are never moved.
    banco_->LimparTudo();
    banco_->Exec("update TBEMPRESA set EMP_VENDESEMESTOQUE = 'S'");
    o = OrdemSimples();
    // The three products come to 50, 50 and 2 x 25, so the total is still 150 and is paid on the
    // spot.
    o.Produtos = {Produto(11, "1", "50"), Produto(12, "1", "50"), Produto(13, "2", "25")};
    Fechar(Incluir(o));
    EXPECT_EQ(Valor("select list(EST_IDPRODUTO || ':' || cast(EST_QUANTIDADE as integer)) from "
                    "TBESTOQUE"),
              "13:2");
    // The balance falls from 1 to -1 after the exit of 2, so selling without stock really records
    // the negative balance instead of stopping at 0.
    EXPECT_EQ(Valor("select cast(PROD_QTENTRADAS - PROD_QTSAIDAS as integer) from TBPRODUTO "
                    "where PROD_IDPRODUTO = 13"),
              "-1");
}

// Follows one order through closing, reopening and closing again. The reopening must take back
// enough for the second closing to pass the check for leftovers and give the same result as the
// first.
TEST_F(FechamentoOSGeralTest, CloseReopenAndCloseAgain) {
    TRascunhoOSGeral o = OrdemSimples();
    o.APrazo = QStringLiteral("S");
    const TDateTime venc = Dia(kHoje.addDays(30));
    // Three grouped installments of 40 and one of 30 on the spot make up the 150, so the closing
    // yields one receivable of 120 and 30 in cash.
    o.Duplicatas = {Parcela("40", venc, "N", "S"), Parcela("40", venc, "N", "S"),
                    Parcela("40", venc, "N", "S"), Parcela("30", Dia(kHoje), "S")};
    TCartaoOSGeral k;
    // A card of 0 leaves the sum of the payments at 150 and still gives the order a card row whose
    // record and link can be followed.
    k.Valor = M("0");
    o.Cartoes = {k};
    const int ordem = Incluir(o);
    Fechar(ordem);
    // Kept to be compared with the installments after the second closing.
    const QString cobranca = Valor(
        "select list(ID_DUPLICATA || SITUACAO, ' ') from (select * "
        "from TB_OSGERAL_COBRANCA order by ID_DUPLICATA)");
    EXPECT_EQ(cobranca, "1A 2A 3A 4L");
    EXPECT_EQ(Valor("select count(*) from TBCONTAR"), "1");
    // A card record whose origin id is empty is still the order's own.
    banco_->Exec("update TBCARTAOCONTROLE set CTC_ORIGEM_MODULO_ID = null");

    Retornar(ordem);
    EXPECT_EQ(Valor("select SITUACAO || coalesce(DT_FECHAMENTO, 'NULO') from TB_OSGERAL"), "ANULO");
    // Installment 4, settled by the closing, is open again too, and none keeps a receivable or a
    // settlement date.
    EXPECT_EQ(Valor("select list(ID_DUPLICATA || SITUACAO || coalesce(ID_RECEBER, '-') || "
                    "coalesce(DT_LIQUIDACAO, '-'), ' ') from (select * from TB_OSGERAL_COBRANCA "
                    "order by ID_DUPLICATA)"),
              "1A-- 2A-- 3A-- 4A--");
    // Two counts joined as text: "00" means no receivable and no card record is left.
    EXPECT_EQ(Valor("select count(*) from TBCONTAR") + Valor("select count(*) from "
                                                             "TBCARTAOCONTROLE"),
              "00");
    // The card link is expected as 0, while the installments' links above read as null. The store
    // treats a link below 1 as no link, so the row can be edited again.
    EXPECT_EQ(Valor("select ID_CARTAOCONTROLE from TB_OSGERAL_CARTAO"), "0");
    {
        // These are the functions that look for leftovers, called directly on a separate
        // connection. The query is declared after the connection, so it is destroyed first, and
        // the block ends both before the next closing.
        std::unique_ptr<platform::db::Connection> c =
            framework::CriarConexaoFireDAC(banco_->Definicao());
        EXPECT_TRUE(SaldoCaixaOSGeral(*c, ordem).IsZero());
        EXPECT_FALSE(PossuiFinanceiroOSGeral(*c, ordem));
        platform::db::Query q(*c);
        AbrirSaldoEstoqueOSGeral(q, ordem);
        EXPECT_TRUE(q.Eof());
    }
    // Stock is reversed by an entry of type 1 and not by deleting the exit, so the history of both
    // movements stays.
    EXPECT_EQ(Valor("select list(EST_TIPO || EST_IDTIPOMOVIMENTO || EST_OBSERVACAO, ' ') from "
                    "(select * from TBESTOQUE order by EST_IDESTOQUE)"),
              "S2SAIDA POR OS:1 E1RETORNO POR OS:1");
    // The cash is balanced in the same way, with a debit of 30 against the credit of 30. The 120
    // of the grouped installments never reached the cash and needs no reversal here.
    EXPECT_EQ(Valor("select list(CXA_TIPO || cast(CXA_VALOR as integer) || ':' || CXA_HISTORICO, "
                    "' | ') from (select * from TBCAIXA order by CXA_IDCAIXA)"),
              "C30:REF. OS N: 1, PARC. 4  - CLIENTE LIVRE | D30:ESTORNO FECHAMENTO OS Nu:1 - "
              "CLIENTE LIVRE");
    EXPECT_EQ(Valor("select cast(PROD_QTENTRADAS - PROD_QTSAIDAS as integer) from TBPRODUTO "
                    "where PROD_IDPRODUTO = 10"),
              "100");

    Fechar(ordem);
    EXPECT_EQ(Valor("select list(ID_DUPLICATA || SITUACAO, ' ') from (select * from "
                    "TB_OSGERAL_COBRANCA order by ID_DUPLICATA)"),
              cobranca);
    // Still one receivable of 120: the first one was removed by the reopening, not left beside the
    // new one.
    EXPECT_EQ(Valor("select count(*) || '|' || cast(sum(REC_VALOR) as integer) from TBCONTAR"),
              "1|120");
    // Exit, reversing entry and new exit make three rows, and the balance below is 100 - 3 + 3 - 3
    // = 97.
    EXPECT_EQ(Valor("select count(*) from TBESTOQUE"), "3");
    EXPECT_EQ(Valor("select cast(PROD_QTENTRADAS - PROD_QTSAIDAS as integer) from TBPRODUTO "
                    "where PROD_IDPRODUTO = 10"),
              "97");
}

TEST_F(FechamentoOSGeralTest, AReopenedExportedOrderClosesOnlyWithoutItsNote) {
    const int ordem = Incluir(OrdemSimples());
    // Closed by the export: no finance, stock or cash of its own.
    banco_->Exec("update TB_OSGERAL set SITUACAO = 'F', DT_FECHAMENTO = current_date");
    banco_->Exec(
        "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, "
        "NFS_MODULO_ORIGEM, NFS_IDORIGEM) values (55, 1, 'A', 'OSGERAL', ?)",
        {ordem});
    // The order was closed without movements of its own, so its reopening has nothing to reverse.
    // Comparing the texts before and after catches a reversal made blindly from the order's items.
    const QString movimentos = banco_->Movimentos();
    Retornar(ordem);
    EXPECT_EQ(banco_->Movimentos(), movimentos);
    EXPECT_EQ(Valor("select SITUACAO || coalesce(DT_FECHAMENTO, '-') from TB_OSGERAL"), "A-");
    EsperarRecusa([&] { Fechar(ordem); }, msg::kExportada.arg(55), "open note");
    // With the note in situation 'C' the same closing goes through, which shows that the note was
    // the sole obstacle.
    banco_->Exec("update TBNFSAIDA set NFS_SITUACAO = 'C'");
    Fechar(ordem);
    EXPECT_EQ(Valor("select SITUACAO from TB_OSGERAL"), "F");
}

TEST_F(FechamentoOSGeralTest, ASecondClosingOrReopeningAtOnceFailsAtOnce) {
    const int ordem = Incluir(OrdemSimples());
    // Each step tried again from inside its own commit; the counts are of TBESTOQUE and TBCAIXA.
    struct Passo {
        std::function<void()> acao;
        QString feito, contagens;
    };
    // The two digits are the row counts of stock and cash: one of each after the closing, two of
    // each once the reopening has added its reversals. The steps depend on this order, as the
    // second needs a closed order.
    const Passo passos[] = {{[&] { Fechar(ordem); }, QStringLiteral("closed"), "11"},
                            {[&] { Retornar(ordem); }, QStringLiteral("reopened"), "22"}};
    for (const Passo& p : passos) {
        QString segunda;
        DefinirAntesDeConfirmarOSGeral([&] {
            // Removed before the inner attempt, which would otherwise run this hook again if it
            // reached its own commit.
            DefinirAntesDeConfirmarOSGeral({});
            try {
                // At this moment the outer transaction has written its rows and not yet committed.
                // The inner attempt has to fail with a lock conflict at once; waiting would hang,
                // since the outer one cannot go on until the hook returns.
                p.acao();
                segunda = p.feito;
            } catch (const platform::db::LockConflictError&) {
                segunda = QStringLiteral("lock");
            }
        });
        p.acao();
        EXPECT_EQ(segunda, "lock") << p.feito.toStdString();
        // The counts show that the outer step was committed once and that the failed attempt added
        // nothing.
        EXPECT_EQ(Valor("select count(*) from TBESTOQUE") + Valor("select count(*) from TBCAIXA"),
                  p.contagens)
            << p.feito.toStdString();
    }
}

// The link lost while the commit's answer was awaited: each writer raises its own exception
// naming the order and ending with the commit's error.
TEST_F(FechamentoOSGeralTest, EachWriterReportsALostCommitAnswerAsIndeterminate) {
    const int ordem = Incluir(OrdemSimples());
    // Throws from the hook an error marked as raised during the commit, so the writers must treat
    // the outcome as unknown without a real broken link.
    const auto cortarNoCommit = [] {
        DefinirAntesDeConfirmarOSGeral([] {
            platform::db::ConnectionLostError e(QStringLiteral("link lost"));
            e.SetDuringCommit(true);
            throw e;
        });
    };
    cortarNoCommit();
    // Accepts any of the three exception types and tells them apart by the start of the message.
    // An action that ends normally is a failure, and an exception of another type leaves the
    // lambda and fails the test.
    const auto esperar = [](const std::function<void()>& acao, const QString& inicio) {
        try {
            acao();
            ADD_FAILURE() << inicio.toStdString();
        } catch (const EGravacaoOSGeralIndeterminada& e) {
            EXPECT_EQ(e.Mensagem().toStdString(), (inicio + "link lost").toStdString());
        } catch (const EFechamentoOSGeralIndeterminado& e) {
            EXPECT_EQ(e.Mensagem().toStdString(), (inicio + "link lost").toStdString());
        } catch (const ERetornoOSGeralIndeterminado& e) {
            EXPECT_EQ(e.Mensagem().toStdString(), (inicio + "link lost").toStdString());
        }
    };
    // Order 1 is already stored, so the number chosen before the commit failed is 2, and the
    // message has to carry it.
    esperar([&] { Incluir(OrdemSimples()); },
            "Não foi possível confirmar a inclusão da OS 2. Confira a lista antes de repetir. ");
    TRascunhoOSGeral lida;
    // The order is read back so that the edit's comparison with the stored data succeeds and the
    // edit gets as far as its commit.
    LerOSGeral(banco_->Definicao(), ordem, lida);
    esperar(
        [&] { TRepositorioInclusaoOSGeralFireDAC(banco_->Definicao()).Editar(lida, lida, true); },
        "Não foi possível confirmar a edição da OS 1. Confira a lista antes de repetir. ");
    esperar([&] { Fechar(ordem); },
            "Não foi possível confirmar o fechamento da OS 1. Confira a "
            "situação antes de repetir. ");
    // The hook is lifted for one real closing, because the reopening needs a closed order to reach
    // its commit.
    DefinirAntesDeConfirmarOSGeral({});
    Fechar(ordem);
    cortarNoCommit();
    esperar([&] { Retornar(ordem); },
            "Não foi possível confirmar a reabertura da OS 1. Confira a lista antes de repetir. ");
}

// The same outcome with a real TCP link cut through a relay. The order is stored over the direct
// connection, then pass 0 closes it and pass 1 reopens it through the relay.
TEST(FechamentoOSGeralServidorTest, LostCommitsAreIndeterminate) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    BancoFechamento banco(testsupport::BancoTeste::Modo::Servidor);
    const int ordem =
        TRepositorioInclusaoOSGeralFireDAC(banco.Definicao()).Incluir(OrdemSimples(), true);
    for (int passo = 0; passo < 2; ++passo) {
        // Each pass has a relay of its own, since the previous one has cut its link, and the
        // definition is registered again with the new port.
        testsupport::RelayTcp relay(banco.Params().port);
        platform::db::ConnectionParams via = banco.Params();
        via.port = relay.Porta();
        testsupport::RegistrarDefinicao(QStringLiteral("FechamentoRelay"), via);
        // Arming the relay only at this point lets the earlier statements through and leaves the
        // commit as the exchange that is cut.
        DefinirAntesDeConfirmarOSGeral([&relay] { relay.Armar(); });
        try {
            if (passo == 0) {
                TParametrosFechamentoOSGeral p;
                p.Ordem = ordem;
                p.Natureza = 1;
                TFechamentoOSGeralFireDAC(QStringLiteral("FechamentoRelay")).Fechar(p);
            } else {
                RetornarOSGeral(QStringLiteral("FechamentoRelay"), ordem, "U", "T");
            }
            ADD_FAILURE() << "reported as done";
        } catch (const EFechamentoOSGeralIndeterminado& e) {
            // The exception type must fit the pass: a closing error in pass 0, a reopening error
            // in pass 1. Only the start of the message is compared, since the rest is the text of
            // the actual connection error.
            EXPECT_EQ(passo, 0);
            EXPECT_TRUE(e.Mensagem().startsWith(QStringLiteral(
                "Não foi possível confirmar o fechamento da OS 1. Confira a situação antes de "
                "repetir. ")));
        } catch (const ERetornoOSGeralIndeterminado& e) {
            EXPECT_EQ(passo, 1);
            EXPECT_TRUE(e.Mensagem().startsWith(QStringLiteral(
                "Não foi possível confirmar a reabertura da OS 1. Confira a lista antes de "
                "repetir. ")));
        }
        // The hook holds a reference to the relay of this pass, so it must be removed before the
        // relay is destroyed at the end of the loop body.
        DefinirAntesDeConfirmarOSGeral({});
        EXPECT_TRUE(relay.Cortou());
        // The commit itself went through on the server: the next step starts from there.
        if (passo == 0 && banco.Scalar("select SITUACAO from TB_OSGERAL").toString() != "F")
            GTEST_SKIP() << "the server did not commit before the link was cut";
    }
}

}  // namespace
}  // namespace serviceorders
