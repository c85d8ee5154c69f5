// The commission procedures and the two report queries on a real database: notes, coupons and
// sales of the sales base, receivable titles of notes, finished orders and consignments of
// outside agents, and the list of people who may earn commission.
#include "analytics/commission/store/consulta_comissao_prazo_firedac.h"
#include "analytics/commission/store/consulta_comissoes_firedac.h"
#include "analytics/reports/testing/banco_vendas_teste.h"
#include "framework/testing/banco_suite_teste.h"
#include "framework/users/store/operadores_comissao.h"
#include "platform/base/currency.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

#include <cmath>

namespace analytics {
namespace {

using platform::base::Currency;
using Ligacao = teste::TVendasTeste::Ligacao;

// The name under which the test database is registered; the query classes receive this name and
// open their own connections through it.
const QString kDefinicao = QStringLiteral("ComissoesTeste");
// Both ends belong to the period. The tests place documents just inside and just outside them,
// such as 31/03 at 23:59 and 01/04 at 00:00.
const QDate kInicio(2025, 3, 1);
const QDate kFim(2025, 3, 31);

// The result of Parse is dereferenced without a check, so pass literals that parse, with a dot as
// decimal separator. Comparing Currency values keeps the expected amounts exact.
Currency Dinheiro(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

// The rows of the commission tests written as the other programs write them.
class BancoComissoes {
public:
    // Prepares what the tests share and do not delete in SetUp: the company row for the header,
    // the payment forms and the operation code of the items. The "update or insert ... matching"
    // statements work whether or not the database already has those rows.
    BancoComissoes() : Vendas(banco_.Params()) {
        // Must happen before a query class is used, since it gets nothing but the definition's
        // name.
        testsupport::RegistrarDefinicao(kDefinicao, banco_.Params());
        Vendas.Empresa();
        Vendas.Exec(
            "update or insert into TBFINALIZADORA (FIN_IDFINALIZADORA, FIN_DESCRICAO, FIN_TIPO) "
            "values (1, 'DINHEIRO', '1') matching (FIN_IDFINALIZADORA)");
        Vendas.Exec(
            "update or insert into TBFINALIZADORA (FIN_IDFINALIZADORA, FIN_DESCRICAO, FIN_TIPO) "
            "values (5, 'CREDIARIO', '5') matching (FIN_IDFINALIZADORA)");
        Vendas.Exec(
            "update or insert into TBFINALIZADORA (FIN_IDFINALIZADORA, FIN_DESCRICAO, FIN_TIPO) "
            "values (6, 'CONVENIO', '6') matching (FIN_IDFINALIZADORA)");
        // Nota writes its items with this code, and the row marks it as one that counts as a sale.
        Vendas.Exec(
            "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_DESCRESUMIDA, CFOP_CONSIDERA_VENDA) "
            "values (5102, 'VENDA', 'S') matching (CFOP_IDCFOP)");
    }

private:
    // Declared before Vendas, because members are built in declaration order and Vendas is
    // constructed from banco_.Params(). This is why the class has a private part between two
    // public ones.
    testsupport::BancoTeste banco_;

public:
    teste::TVendasTeste Vendas;
};

// The tests share one database through the static banco_, so each starts by deleting the documents
// and people of the one before. The helpers insert rows, Comissoes and Prazo run the real query
// classes with the March period, and Linhas turns rows into text that can be compared as a whole.
class ComissoesTest : public framework::teste::TesteComBanco<BancoComissoes> {
protected:
    void SetUp() override {
        v().LimparDocumentos();
        // Titles go before the notes they refer to and items before their documents, so a
        // reference between the tables does not get in the way of the deletion.
        for (const char* t : {"TBCONTAR", "TBNFSAIDAITEM", "TBNFSAIDA", "TB_PEDIDOITEM",
                              "TB_PEDIDO", "TB_CONDICIONAL_ITEM", "TB_CONDICIONAL"})
            v().Exec(QStringLiteral("delete from %1").arg(QString::fromLatin1(t)));
        // Codes above 100 are those given out by Pessoa; lower ones belong to the database's own
        // users and stay. People go after the documents that name them.
        v().Exec("delete from TBUSUARIO where USU_IDUSUARIO > 100");
        FNota = 0;
        produto = v().Produto(QStringLiteral("CANETA"));
    }
    static teste::TVendasTeste& v() { return banco_->Vendas; }

    // Returns the new code. The nickname is "P" plus the code, which later tests use to tell it
    // from the name. The two rates are percentages, the first for cash and the second for term
    // sales. A null type is allowed, as one test needs a person without one.
    int Pessoa(const QString& nome, const QVariant& tipo, double avista, double aprazo,
               const QString& ativo = "S") {
        // The counter is static and is not reset by SetUp, so a code is not used again by a later
        // test in the same run.
        const int id = 100 + ++FPessoa;
        v().Exec(
            "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME, USU_TIPO, USU_ATIVO, "
            "USU_COMISSAOAV, USU_COMISSAOAP) values (:I, :A, :N, :T, :S, :V, :P)",
            {id, QStringLiteral("P%1").arg(id), nome, tipo, ativo, avista, aprazo});
        return id;
    }
    // An issued note of series 1 with one item of the value, sold by the seller.
    int Nota(const QDateTime& emissao, const QVariant& vendedor, double valor, bool aprazo) {
        // Note numbers start at 501. The test of settlements relies on later notes having higher
        // numbers when it expects them in order.
        const int n = 500 + ++FNota;
        v().Exec(
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_TIPO, "
            "NFS_FINALIDADE, NFS_DTEMISSAO, NFS_IDVENDEDOR, NFS_APRAZO, NFS_VLRNOTAFISCAL) "
            "values (:N, 1, 'E', 'S', 'N', :D, :V, :A, :T)",
            {n, emissao, vendedor, aprazo ? "S" : "N", valor});
        v().Exec(
            "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_VLRTOTAL, NFSI_IDCFOP) values (:N, 1, 1, :P, "
            "1, :T, 5102)",
            {n, produto, valor});
        return n;
    }
    // A coupon of one item paid in the payment form, sold by the seller.
    int Cupom(const QDate& dia, const QVariant& vendedor, double valor, int finalizadora, int coo) {
        // The key is derived from the coupon number coo, so a test can name the same coupon again
        // with Chave(coo), as the billed sale does.
        const int c =
            v().Cupom(QDateTime(dia, QTime(10, 0)), 1, coo, "N", teste::TVendasTeste::Chave(coo));
        // The seller is set by a separate update because the helper that creates the coupon is not
        // given one; a null leaves the coupon without seller.
        v().Exec("update TBCUPOMFISCAL set CUF_IDVENDEDOR = :V where CUF_IDCPFISCAL = :C",
                 {vendedor, c});
        v().ItemCupom(c, 1, produto, 1, valor, valor);
        // The payment form decides which pair of columns the amount falls into: 1 gives a cash
        // sale, 6 a term sale.
        v().PagamentoCupom(c, 1, finalizadora, valor);
        return c;
    }
    // A finished sale ("F") of one item, paid in full in the given form; with form 5 its amount is
    // expected among the term sales.
    int Venda(const QDate& dia, const QVariant& vendedor, double valor, int finalizadora) {
        const int s = v().Venda(QDateTime(dia, QTime(11, 0)), "F", {}, vendedor);
        v().ItemVenda(s, 1, produto, 1, valor, valor);
        v().FinalizadoraVenda(s, finalizadora, valor);
        return s;
    }
    // One receivable title of a note. Its own value is written as 0, so the amounts the settlement
    // test expects must come from the note's value and the instalment count. The count and the
    // commission mark may be null.
    void Titulo(int nota, const QString& situacao, const QVariant& recebimento,
                const QVariant& parcelas, const QVariant& geraComissao = {}) const {
        v().Exec(
            "insert into TBCONTAR (REC_SITUACAO, REC_VALOR, REC_IDNFSAIDA, REC_NFSERIE, "
            "REC_DTRECEBIMENTO, REC_PARCQUANTIDADE, REC_GERA_COMISSAO) values (:S, 0, :N, 1, "
            ":D, :P, :G)",
            {situacao, nota, recebimento, parcelas, geraComissao});
    }

    // Builds a new query object and an empty result on each call, so nothing carries over between
    // two calls in one test. The agent matters to the tcTerceiros form alone, the seller to the
    // other two.
    static TDadosComissoes Comissoes(int tipo, const QString& vendedor = {}, int terceiro = 0) {
        TFiltroComissoes f;
        f.Inicio = kInicio;
        f.Fim = kFim;
        f.Tipo = tipo;
        f.Vendedor = vendedor;
        f.IdTerceiro = terceiro;
        TDadosComissoes d;
        TConsultaComissoesFireDAC(kDefinicao).Consultar(f, d);
        return d;
    }
    // Sales count from 01/06/2023 on, far before the settlement month, so a note of February
    // settled in March is included.
    static TDadosComissaoPrazo Prazo(bool analitico, const QString& vendedor = {}) {
        TFiltroComissaoPrazo f{QDate(2023, 6, 1), kInicio, kFim, vendedor, analitico};
        TDadosComissaoPrazo d;
        TConsultaComissaoPrazoFireDAC(kDefinicao).Consultar(f, d);
        return d;
    }
    // "NOME TIPO [number] a1 a2 ... a8" with the amounts as Currency texts.
    static QStringList Linhas(const TDadosComissoes& d) {
        // The number is added when it is not null, so a synthetic line has two words before its
        // amounts and an analytic one three. The amounts follow in a fixed order: note cash, note
        // term, sale cash, sale term, each as base and commission.
        QStringList r;
        for (const TComissaoGeral& g : d.Vendas) {
            QStringList l{g.Nome, g.Tipo};
            if (!g.NumeroNota.isNull())
                l << g.NumeroNota.toString();
            for (const QVariant* x :
                 {&g.BaseNotaAVista, &g.ComissaoNotaAVista, &g.BaseNotaAPrazo,
                  &g.ComissaoNotaAPrazo, &g.BaseVendaAVista, &g.ComissaoVendaAVista,
                  &g.BaseVendaAPrazo, &g.ComissaoVendaAPrazo})
                l << x->value<Currency>().ToString(2);
            r << l.join(QLatin1Char(' '));
        }
        return r;
    }

    int produto = 0;
    int FNota = 0;
    inline static int FPessoa = 0;
};

// ANA earns 2 % on cash and 5 % on term sales. Her notes give 100,00 at 2 % = 2,00 and 200,00 at 5
// % = 10,00 on one NF line. The coupons of 50,00 and 30,00 add up to 80,00 and 1,60 on the CP
// line, and the sale paid in form 5 gives 80,00 and 4,00 on the VD line.
TEST_F(ComissoesTest, EachKindOfSaleFillsItsAmountsAtTheSellersTwoRates) {
    const int ana = Pessoa(QStringLiteral("ANA"), "U", 2, 5);
    const QDate dia(2025, 3, 10);
    const int cash = Nota(QDateTime(dia, QTime(9, 0)), ana, 100, false);
    const int prazo = Nota(QDateTime(dia, QTime(9, 5)), ana, 200, true);
    const int cupom = Cupom(dia, ana, 50, 1, 101);
    const int venda = Venda(dia, ana, 80, 5);
    // A sale billed through a coupon counts once, as the coupon.
    const int cupom2 = Cupom(dia, ana, 30, 1, 102);
    const int faturada = Venda(dia, ana, 30, 1);
    // Ties the sale's note to the key that coupon 102 was created with. Through this link the
    // 30,00 must not appear a second time under VD.
    v().ReferenciaChave(v().NotaDaVenda(faturada, Ligacao::ColunasDaVenda),
                        teste::TVendasTeste::Chave(102));
    // A Convênio coupon is a term sale too; a document without seller is left out, and a
    // person whose eight amounts add up to zero is not listed.
    const int beto = Pessoa(QStringLiteral("BETO"), "U", 1, 10);
    // BETO's cash rate is 1 and his term rate 10, so 40,00 giving 4,00 and not 0,40 shows which
    // rate was taken.
    const int convenio = Cupom(dia, beto, 40, 6, 103);
    Cupom(dia, QVariant(), 999, 1, 104);
    const int zero = Pessoa(QStringLiteral("ZULU"), "U", 5, 5);
    Cupom(dia, zero, 0, 1, 105);
    // Outside the period.
    Cupom(kFim.addDays(1), ana, 7, 1, 106);
    // One minute before the period starts; together with the coupon of 01/04 it tests both limits.
    Nota(QDateTime(kInicio.addDays(-1), QTime(23, 59)), ana, 9, false);

    // Ordered by name and then by type, so CP comes before NF and NF before VD.
    EXPECT_EQ(Linhas(Comissoes(tcSintetico)),
              (QStringList{"ANA CP 0,00 0,00 0,00 0,00 80,00 1,60 0,00 0,00",
                           "ANA NF 100,00 2,00 200,00 10,00 0,00 0,00 0,00 0,00",
                           "ANA VD 0,00 0,00 0,00 0,00 0,00 0,00 80,00 4,00",
                           "BETO CP 0,00 0,00 0,00 0,00 0,00 0,00 40,00 4,00"}));
    // The analytic form: one line per document, with its number.
    EXPECT_EQ(
        Linhas(Comissoes(tcAnalitico)),
        (QStringList{
            QStringLiteral("ANA CP %1 0,00 0,00 0,00 0,00 50,00 1,00 0,00 0,00").arg(cupom),
            QStringLiteral("ANA CP %1 0,00 0,00 0,00 0,00 30,00 0,60 0,00 0,00").arg(cupom2),
            QStringLiteral("ANA NF %1 100,00 2,00 0,00 0,00 0,00 0,00 0,00 0,00").arg(cash),
            QStringLiteral("ANA NF %1 0,00 0,00 200,00 10,00 0,00 0,00 0,00 0,00").arg(prazo),
            QStringLiteral("ANA VD %1 0,00 0,00 0,00 0,00 0,00 0,00 80,00 4,00").arg(venda),
            QStringLiteral("BETO CP %1 0,00 0,00 0,00 0,00 0,00 0,00 40,00 4,00").arg(convenio)}));
    // The synthetic form's number column is null.
    for (const TComissaoGeral& g : Comissoes(tcSintetico).Vendas)
        EXPECT_TRUE(g.NumeroNota.isNull());
    // The filter by name leaves one line, and the same call shows that the header is filled and
    // the agents' list stays empty.
    const TDadosComissoes d = Comissoes(tcSintetico, QStringLiteral("BETO"));
    EXPECT_EQ(Linhas(d), QStringList{"BETO CP 0,00 0,00 0,00 0,00 0,00 0,00 40,00 4,00"});
    EXPECT_EQ(d.RazaoSocial, QStringLiteral("MERCADO MODELO LTDA"));
    EXPECT_TRUE(d.Terceiros.isEmpty());
}

// Two people named JOSE with different codes stay two lines, of 10,00 and 20,00, but one filter
// returns both. JOSEFA shows that the whole name is compared and not its beginning.
TEST_F(ComissoesTest, TheSellerFilterComparesNamesSoNamesakesAreFilteredTogether) {
    const int a = Pessoa(QStringLiteral("JOSE"), "U", 1, 1);
    const int b = Pessoa(QStringLiteral("JOSE"), "V", 2, 2);
    const int c = Pessoa(QStringLiteral("JOSEFA"), "U", 3, 3);
    const QDate dia(2025, 3, 3);
    Cupom(dia, a, 10, 1, 201);
    Cupom(dia, b, 20, 1, 202);
    Cupom(dia, c, 40, 1, 203);
    QStringList nomes;
    for (const TComissaoGeral& g : Comissoes(tcSintetico, QStringLiteral("JOSE")).Vendas)
        nomes << g.Nome + QLatin1Char(' ') + g.BaseVendaAVista.value<Currency>().ToString(2);
    // The synthetic statement orders by name and type, which are equal for the two lines, so their
    // order is not fixed and the test sorts them.
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{"JOSE 10,00", "JOSE 20,00"}));
}

// Expects a single list by registration date: the consignment of 05/03, order 1 of 20/03 and order
// 5 of 31/03. The agent's rate of 3,33 is chosen so that truncating and rounding differ: 29,00
// gives 0,9657, which is 0,96 truncated and would be 0,97 rounded.
TEST_F(ComissoesTest, AnOutsideAgentEarnsOnFinishedOrdersAndConsignmentsTruncated) {
    const int agente = Pessoa(QStringLiteral("AGENTE EXTERNO"), "O", 3.33, 0);
    const int outro = Pessoa(QStringLiteral("OUTRO AGENTE"), "O", 10, 0);
    const int cliente = v().Cliente(QStringLiteral("CLIENTE BOM"));
    // Writes one item of quantity 2 at half the value, so the total depends on the multiplication:
    // 100 becomes 2 x 50,00.
    auto pedido = [&](int id, const char* situacao, int terceiro, const QDateTime& quando,
                      double valor) {
        v().Exec(
            "insert into TB_PEDIDO (ID_PEDIDO, SITUACAO, ID_CLIENTE, ID_TERCEIRO, DT_CADASTRO) "
            "values (:I, :S, :C, :T, :D)",
            {id, situacao, cliente, terceiro, quando});
        v().Exec(
            "insert into TB_PEDIDOITEM (ID_PEDIDO, ID_PEDIDOITEM, ID_PRODUTO, QT_PEDIDA, "
            "VL_UNITARIO, VL_DESCONTO) values (:I, 1, :P, 2, :V, 0)",
            {id, produto, valor / 2});
    };
    // Three items of 10,00, one with a discount of 1,00: 29,00 and, at 3,33 %, 0,96.
    v().Exec(
        "insert into TB_CONDICIONAL (ID_CONDICIONAL, SITUACAO, ID_CLIENTE, ID_TERCEIRO, "
        "DT_CADASTRO) values (7, 'F', :C, :T, :D)",
        {cliente, agente, QDateTime(QDate(2025, 3, 5), QTime(15, 0))});
    // The second item alone has the discount: 10,00 + 9,00 + 10,00 = 29,00.
    for (int i = 1; i <= 3; ++i)
        v().Exec(
            "insert into TB_CONDICIONAL_ITEM (ID_CONDICIONAL, ID_CONDICIONAL_ITEM, ID_PRODUTO, "
            "QUANTIDADE, VALOR_UNITARIO, VALOR_DESCONTO) values (7, :I, :P, 1, 10, :D)",
            {i, produto, i == 2 ? 1.0 : 0.0});
    pedido(1, "F", agente, QDateTime(QDate(2025, 3, 20), QTime(8, 0)), 100);
    pedido(2, "A", agente, QDateTime(QDate(2025, 3, 20), QTime(9, 0)), 500);  // not finished
    pedido(3, "F", outro, QDateTime(QDate(2025, 3, 20), QTime(9, 0)), 700);   // another agent
    pedido(4, "F", agente, QDateTime(QDate(2025, 4, 1), QTime(0, 0)), 900);   // after the period
    // Registered at 23:59 of the last day; comparing the full time with the date 31/03 would lose
    // it. Its 10,00 at 3,33 % is 0,333, truncated to 0,33.
    pedido(5, "F", agente, QDateTime(kFim, QTime(23, 59)), 10);               // the last day

    const TDadosComissoes d = Comissoes(tcTerceiros, {}, agente);
    EXPECT_TRUE(d.Vendas.isEmpty());
    // An assertion that ends the test, because the lines below index the list.
    ASSERT_EQ(d.Terceiros.size(), 3);
    const TComissaoTerceiro& c = d.Terceiros[0];
    EXPECT_EQ(c.TipoDocumento, QStringLiteral("CONDICIONAL"));
    EXPECT_EQ(c.Documento.toInt(), 7);
    EXPECT_EQ(c.Cliente, QStringLiteral("CLIENTE BOM"));
    EXPECT_EQ(c.IdTerceiro, agente);
    // The agent is shown by nickname, not by the name "AGENTE EXTERNO".
    EXPECT_EQ(c.Terceiro, QStringLiteral("P%1").arg(agente));
    EXPECT_EQ(c.PercentualComissao.value<Currency>(), Dinheiro("3.33"));
    EXPECT_EQ(c.Total.value<Currency>(), Dinheiro("29"));
    EXPECT_EQ(c.Comissao.value<Currency>(), Dinheiro("0.96"));
    EXPECT_EQ(d.Terceiros[1].TipoDocumento, QStringLiteral("PEDIDO"));
    EXPECT_EQ(d.Terceiros[1].Documento.toInt(), 1);
    EXPECT_EQ(d.Terceiros[1].Total.value<Currency>(), Dinheiro("100"));
    EXPECT_EQ(d.Terceiros[1].Comissao.value<Currency>(), Dinheiro("3.33"));
    EXPECT_EQ(d.Terceiros[2].Documento.toInt(), 5);
    EXPECT_EQ(d.Terceiros[2].Comissao.value<Currency>(), Dinheiro("0.33"));
}

// The titles differ from the first one in one respect each, so a wrong line or sum points to the
// condition that failed. CARLOS earns 2 % on term sales; DORA has a cash rate of 9 and a term rate
// of 0, so a commission other than 0 on her line would mean the cash rate was used.
TEST_F(ComissoesTest, SettledInstalmentsOfNotesIssuedSinceTheDateInThePeriodOnly) {
    const int carlos = Pessoa(QStringLiteral("CARLOS"), "U", 0, 2);
    const int dora = Pessoa(QStringLiteral("DORA"), "U", 9, 0);
    const QDateTime emissao(QDate(2025, 2, 10), QTime(10, 0));
    const int n1 = Nota(emissao, carlos, 300, true);
    const int n2 = Nota(emissao, carlos, 90, true);
    const int n3 = Nota(emissao, dora, 50, true);
    // Issued one day before the filter's first issue date. Its 1000,00 would stand out in the sum
    // of 10/03 if it were counted.
    const int antiga = Nota(QDateTime(QDate(2023, 5, 31), QTime(23, 0)), carlos, 1000, true);
    const QDate dia(2025, 3, 10);
    Titulo(n1, "L", dia, 3);
    Titulo(n2, "L", dia, 3);                       // same day, another note
    Titulo(n1, "L", QDate(2025, 3, 12), 3);        // another day
    Titulo(n1, "A", QVariant(), 3);                // not settled
    Titulo(n1, "L", QDate(2025, 4, 1), 3);         // settled outside the period
    Titulo(antiga, "L", dia, 1);                   // note issued before the date
    // If this title counted, the line of 10/03 would be 160,00 and 3,20 instead of 130,00 and
    // 2,60.
    Titulo(n2, "L", dia, 3, QStringLiteral("N"));  // says it earns no commission
    // Settled on the last day of the period. The missing count is taken as 1, so the whole 50,00
    // is the base.
    Titulo(n3, "L", kFim, QVariant());             // no instalment count: one
    Titulo(n3, "C", kFim, 1);                      // cancelled

    const TDadosComissaoPrazo s = Prazo(false);
    ASSERT_EQ(s.Itens.size(), 3);
    // Writes "-" for a null note and four decimals for the amounts, which hides the tiny
    // differences floating point may leave in a sum.
    auto linha = [](const TItemComissaoPrazo& i) {
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(i.Vendedor, i.Quitacao.toDate().toString(QStringLiteral("dd/MM")),
                 i.NotaSaida.isNull() ? QStringLiteral("-") : i.NotaSaida.toString(),
                 QString::number(i.BasePagamento.toDouble(), 'f', 4),
                 QString::number(i.Comissao.toDouble(), 'f', 4));
    };
    // 300,00 in 3 at 2 % adds 100,00 and 2,00; the 90,00 note's instalment the same day adds
    // 30,00 and 0,60 to the same line; a rate of 0 gives commission 0.
    EXPECT_EQ(linha(s.Itens[0]), QStringLiteral("CARLOS 10/03 - 130.0000 2.6000"));
    EXPECT_EQ(linha(s.Itens[1]), QStringLiteral("CARLOS 12/03 - 100.0000 2.0000"));
    EXPECT_EQ(linha(s.Itens[2]), QStringLiteral("DORA 31/03 - 50.0000 0.0000"));
    // The amounts are plain doubles here, unlike the Currency values of the other report, and a
    // reader must convert them accordingly.
    EXPECT_EQ(s.Itens[0].BasePagamento.typeId(), QMetaType::Double);

    const TDadosComissaoPrazo a = Prazo(true);
    QStringList analitico;
    for (const TItemComissaoPrazo& i : a.Itens)
        analitico << linha(i);
    // The sum of 10/03 splits into 100,00 and 30,00, ordered by note number within the day. Note 1
    // comes back on 12/03, because the date is ordered before the note.
    EXPECT_EQ(analitico, (QStringList{QStringLiteral("CARLOS 10/03 %1 100.0000 2.0000").arg(n1),
                                      QStringLiteral("CARLOS 10/03 %1 30.0000 0.6000").arg(n2),
                                      QStringLiteral("CARLOS 12/03 %1 100.0000 2.0000").arg(n1),
                                      QStringLiteral("DORA 31/03 %1 50.0000 0.0000").arg(n3)}));
    EXPECT_EQ(Prazo(false, QStringLiteral("DORA")).Itens.size(), 1);
    // An unknown seller gives an empty list without an exception; the message for that case
    // belongs to ExecutarConsulta.
    EXPECT_TRUE(Prazo(false, QStringLiteral("NINGUEM")).Itens.isEmpty());
}

// Type "O" goes to the agents' list and the types "U" and "V" to the other one. Inactive people, a
// null type and a blank type must be missing from both. ZECA and MARIO are created before ANA and
// BIA, so the expected order shows sorting by name rather than by code.
TEST_F(ComissoesTest, ThePeopleListsSplitOutsideAgentsFromTheOthers) {
    const int zeca = Pessoa(QStringLiteral("ZECA"), "U", 0, 0);
    const int ana = Pessoa(QStringLiteral("ANA"), "V", 0, 0);
    const int agente = Pessoa(QStringLiteral("MARIO AGENTE"), "O", 0, 0);
    const int bia = Pessoa(QStringLiteral("BIA AGENTE"), "O", 0, 0);
    Pessoa(QStringLiteral("INATIVO"), "U", 0, 0, "N");
    Pessoa(QStringLiteral("INATIVO AGENTE"), "O", 0, 0, "N");
    Pessoa(QStringLiteral("SEM TIPO"), QVariant(), 0, 0);
    Pessoa(QStringLiteral("TIPO BRANCO"), QString(), 0, 0);
    // Skips codes up to 100, so users that the database already has do not disturb the comparison.
    auto codigos = [](const QVector<TOperadorComissao>& l) {
        QStringList r;
        for (const TOperadorComissao& o : l)
            if (o.Codigo > 100)
                r << QStringLiteral("%1 %2 %3").arg(o.Codigo).arg(o.Nome, o.Apelido);
        return r;
    };
    // The placeholder %1 stands twice, so one code fills both the code and the nickname that
    // Pessoa derives from it.
    auto texto = [](int c, const char* nome) {
        return QStringLiteral("%1 %2 P%1").arg(c).arg(QString::fromLatin1(nome));
    };
    const QStringList outros{texto(ana, "ANA"), texto(zeca, "ZECA")};
    const QStringList terceiros{texto(bia, "BIA AGENTE"), texto(agente, "MARIO AGENTE")};
    // The function the service orders call and the report's query class give the same rows.
    EXPECT_EQ(codigos(framework::ListarOperadoresComissao(kDefinicao, false)), outros);
    EXPECT_EQ(codigos(framework::ListarOperadoresComissao(kDefinicao, true)), terceiros);
    TConsultaComissoesFireDAC consulta(kDefinicao);
    QVector<TOperadorComissao> lista;
    consulta.ListarOperadores(false, lista);
    EXPECT_EQ(codigos(lista), outros);
    // Uses the list filled by the call before, so it also shows that the old content is replaced
    // and not appended to.
    consulta.ListarOperadores(true, lista);
    EXPECT_EQ(codigos(lista), terceiros);
}

// Needs no database, hence the plain TEST. The values lie just beyond the two ends of the enum, 0
// and 2.
TEST(SQLComissoes, AnotherFormIsRefusedBeforeAnyQuery) {
    EXPECT_THROW(SQLComissoes(3), std::out_of_range);
    EXPECT_THROW(SQLComissoes(-1), std::out_of_range);
}

}  // namespace
}  // namespace analytics
