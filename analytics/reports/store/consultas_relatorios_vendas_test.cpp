// The sales summary and cancelled sales read from a real database holding coupons, sales and
// the outgoing notes made from sales.
#include "analytics/reports/store/consulta_resumo_vendas_firedac.h"
#include "analytics/reports/store/consulta_vendas_canceladas_firedac.h"
#include "analytics/reports/store/venda_contada_cupom.h"
#include "analytics/reports/testing/banco_vendas_teste.h"
#include "framework/common/store/cabecalho_empresa.h"
#include "framework/testing/banco_suite_teste.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace analytics {
namespace {

using platform::base::Currency;
using Ligacao = teste::TVendasTeste::Ligacao;

// Coupons, sales and the notes that link them are written to a real database, then the sales
// summary and the cancelled-sales report are read back and compared document by document.
// Documents are identified by type and code, and the lists are compared in order, so sorting is
// checked together with content. The recurring rule is that a purchase present both as a coupon
// and as a sale is listed once, as the coupon, provided the coupon is valid and the note names it
// unambiguously. The fixture clears the documents and restores the company row before each test.
// The last test examines the generated SQL text alone.
const QString kDefinicao = QStringLiteral("RelatoriosVendasTeste");
const QDate kDia(2025, 3, 7);

// Accepts texts with a decimal comma, such as "1,5". The result is dereferenced unchecked, so the
// text must be a valid amount.
Currency Dinheiro(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

// Company and payment forms are created once for all tests of the fixture. banco_ is declared
// ahead of Vendas because Vendas is built from its parameters.
class BancoVendas {
public:
    BancoVendas() : Vendas(banco_.Params()) {
        testsupport::RegistrarDefinicao(kDefinicao, banco_.Params());
        Vendas.Empresa();
        Vendas.Finalizadora(1, QStringLiteral("DINHEIRO"));
        Vendas.Finalizadora(2, QString::fromUtf8("CARTÃO"));
    }

private:
    testsupport::BancoTeste banco_;

public:
    teste::TVendasTeste Vendas;
};

class RelatoriosVendasTest : public framework::teste::TesteComBanco<BancoVendas> {
protected:
    void SetUp() override {
        v().LimparDocumentos();
        // A test below removes the company row from the shared database; without this line the
        // tests after it would depend on the order of execution.
        v().Empresa();
        produto = v().Produto(QStringLiteral("ARROZ 5KG"));
    }
    static teste::TVendasTeste& v() { return banco_->Vendas; }
    static QDateTime Em(const QDate& dia, int h, int m = 0, int s = 0) {
        return QDateTime(dia, QTime(h, m, s));
    }
    static TDadosResumoVendas Resumo(const QDate& inicio, const QDate& fim) {
        TDadosResumoVendas d;
        TConsultaResumoVendasFireDAC(kDefinicao).Consultar({inicio, fim}, d);
        return d;
    }
    // Gives texts such as "CF12" or "VD3" in the order of the query. Coupons and sales have
    // separate codes, so the type is needed to tell them apart.
    static QStringList Documentos(const TDadosResumoVendas& d) {
        QStringList r;
        for (const TVendaResumo& x : d.Vendas)
            r << QStringLiteral("%1%2").arg(x.Tipo).arg(x.Codigo);
        return r;
    }
    // A coupon with one valid item.
    int CupomValido(int ecf, int coo, const QString& chave = {}) {
        const int c = v().Cupom(Em(kDia, 9), ecf, coo, QStringLiteral("N"), chave);
        v().ItemCupom(c, 1, produto, 1, 10, 10);
        return c;
    }
    int produto = 0;
};

TEST_F(RelatoriosVendasTest, ASaleTakesTheDiscountOfItsEarliestPaymentRowOrItsOwn) {
    // This sale has no payment row, so its own discount of 5 is the one expected.
    const int sem = v().Venda(Em(kDia, 8), QStringLiteral("F"), {}, {}, 5);
    const int com = v().Venda(Em(kDia, 9), QStringLiteral("F"), {}, {}, 5);
    // The payment rows are written out of time order on purpose. The earliest is the second one,
    // 10:05 with a discount of 2, which is neither the first written nor the sum of 14, and it
    // replaces the sale's own 5.
    v().PagamentoVenda(com, Em(kDia, 10, 30), 3);
    v().PagamentoVenda(com, Em(kDia, 10, 5), 2);
    v().PagamentoVenda(com, Em(kDia, 11), 9);
    const TDadosResumoVendas d = Resumo(kDia, kDia);
    ASSERT_EQ(d.Vendas.size(), 2);
    EXPECT_EQ(d.Vendas[0].Codigo, sem);
    EXPECT_EQ(d.Vendas[0].Desconto, Currency::FromInt(5));
    EXPECT_EQ(d.Vendas[1].Codigo, com);
    EXPECT_EQ(d.Vendas[1].Desconto, Currency::FromInt(2));
}

// How the note of a sale refers to a coupon, and whether the sale is then counted through it.
struct CasoNota {
    const char* nome;
    // How the note is tied to the sale: through columns of the sale or through the note's origin.
    // Both ways have to be recognised.
    Ligacao ligacao;
    // A coupon can be named by its key or by ECF and COO, and either can stand in a separate
    // reference of the note or in the note's own columns, which makes four forms.
    enum Referencia { ChaveReferenciada, ChavePropria, CupomReferenciado, CupomProprio } referencia;
    // What is special about the case. EcfCooRepetido adds a second coupon with the same numbers,
    // and OutraOrigem changes the note while the coupon stays valid.
    enum Cupom { Valido, Cancelado, ItensCancelados, EcfCooRepetido, OutraOrigem } cupom;
    bool listada;  // the sale is listed beside the coupon
};

TEST_F(RelatoriosVendasTest, ASaleBilledThroughItsCouponIsListedOnlyAsTheCoupon) {
    // The first eight rows combine the four forms of reference with the two links, and in each the
    // sale is hidden. Each of the other five breaks one condition, and then the sale has to be
    // listed as well.
    const CasoNota casos[] = {
        {"key referenced, sale's columns", Ligacao::ColunasDaVenda, CasoNota::ChaveReferenciada,
         CasoNota::Valido, false},
        {"key referenced, note's origin", Ligacao::Origem, CasoNota::ChaveReferenciada,
         CasoNota::Valido, false},
        {"note's own key", Ligacao::ColunasDaVenda, CasoNota::ChavePropria, CasoNota::Valido,
         false},
        {"note's own key, note's origin", Ligacao::Origem, CasoNota::ChavePropria, CasoNota::Valido,
         false},
        {"ECF and COO referenced", Ligacao::ColunasDaVenda, CasoNota::CupomReferenciado,
         CasoNota::Valido, false},
        {"ECF and COO referenced, note's origin", Ligacao::Origem, CasoNota::CupomReferenciado,
         CasoNota::Valido, false},
        {"note's own ECF and COO", Ligacao::Origem, CasoNota::CupomProprio, CasoNota::Valido,
         false},
        {"note's own ECF and COO, sale's columns", Ligacao::ColunasDaVenda, CasoNota::CupomProprio,
         CasoNota::Valido, false},
        {"ECF and COO shared by two coupons", Ligacao::ColunasDaVenda, CasoNota::CupomReferenciado,
         CasoNota::EcfCooRepetido, true},
        {"note's own ECF and COO shared by two coupons", Ligacao::Origem, CasoNota::CupomProprio,
         CasoNota::EcfCooRepetido, true},
        {"the coupon cancelled", Ligacao::ColunasDaVenda, CasoNota::ChaveReferenciada,
         CasoNota::Cancelado, true},
        {"every item of the coupon cancelled", Ligacao::Origem, CasoNota::CupomReferenciado,
         CasoNota::ItensCancelados, true},
        {"a note not made from a sale", Ligacao::Origem, CasoNota::ChaveReferenciada,
         CasoNota::OutraOrigem, true},
    };
    // Raised for each case, so that every case has its own ECF and its own key.
    int ecf = 0;
    for (const CasoNota& c : casos) {
        SCOPED_TRACE(c.nome);
        // The set-up ran once for the whole loop, so each case has to clear the documents of the
        // one before.
        v().LimparDocumentos();
        ++ecf;
        const QString chave = teste::TVendasTeste::Chave(ecf);
        const int cupom = v().Cupom(
            Em(kDia, 9), ecf, 500,
            c.cupom == CasoNota::Cancelado ? QStringLiteral("S") : QStringLiteral("N"), chave);
        // The coupon itself stays valid here while its only item is cancelled, which is a
        // different case from the cancelled coupon above.
        v().ItemCupom(
            cupom, 1, produto, 1, 10, 10, 0,
            c.cupom == CasoNota::ItensCancelados ? QStringLiteral("S") : QStringLiteral("N"));
        if (c.cupom == CasoNota::EcfCooRepetido) {
            // Forty days earlier, so the second coupon is outside the day queried and never
            // listed. It still makes the pair of ECF and COO ambiguous, which shows that the
            // lookup of the coupon is not limited to the report's period.
            const int outro = v().Cupom(Em(kDia.addDays(-40), 9), ecf, 500);
            v().ItemCupom(outro, 1, produto, 1, 10, 10);
        }
        const int venda = v().Venda(Em(kDia, 10));
        v().ItemVenda(venda, 1, produto, 1, 10, 10);
        // With the origin "OS" the note does not count as made from a sale, even though it carries
        // the same code and reference.
        const int nota = v().NotaDaVenda(
            venda, c.ligacao,
            c.cupom == CasoNota::OutraOrigem ? QStringLiteral("OS") : QStringLiteral("VENDA"));
        switch (c.referencia) {
            case CasoNota::ChaveReferenciada:
                v().ReferenciaChave(nota, chave);
                break;
            case CasoNota::ChavePropria:
                // Key alone, with ECF and COO zero; the CupomProprio case is the reverse, an empty
                // key with both numbers filled.
                v().ReferenciaPropria(nota, chave, 0, 0);
                break;
            case CasoNota::CupomReferenciado:
                v().ReferenciaCupom(nota, ecf, 500);
                break;
            case CasoNota::CupomProprio:
                v().ReferenciaPropria(nota, {}, ecf, 500);
                break;
        }
        QStringList esperados;
        // Only a cancelled coupon leaves the list. One whose items are all cancelled is still
        // listed itself, although it no longer hides the sale, so both documents are expected. The
        // coupon comes first because it was issued an hour earlier.
        if (c.cupom != CasoNota::Cancelado)
            esperados << QStringLiteral("CF%1").arg(cupom);
        if (c.listada)
            esperados << QStringLiteral("VD%1").arg(venda);
        EXPECT_EQ(Documentos(Resumo(kDia, kDia)), esperados);
    }
}

TEST_F(RelatoriosVendasTest, TheWholeLastDayCountsAndNothingOutsideThePeriod) {
    const QDate fim = kDia.addDays(2);
    // The first and last seconds of the period are both inside it. These documents have no items
    // at all, so being listed does not depend on having any.
    const int primeiro = v().Cupom(Em(kDia, 0), 1, 1);
    const int ultimo = v().Cupom(Em(fim, 23, 59, 59), 1, 2);
    v().Cupom(Em(kDia.addDays(-1), 23, 59, 59), 1, 3);
    v().Cupom(Em(fim.addDays(1), 0), 1, 4);
    v().Cupom(Em(kDia, 12), 1, 5, QStringLiteral("S"));
    const int venda = v().Venda(Em(fim, 23, 59, 59));
    // Situations "C" and "A" keep a sale out although its date is in the period.
    v().Venda(Em(kDia, 12), QStringLiteral("C"));
    v().Venda(Em(kDia, 12), QStringLiteral("A"));
    // The sale and the last coupon share the same second, and the sale is expected before the
    // coupon, so the order is defined for equal times too.
    EXPECT_EQ(Documentos(Resumo(kDia, fim)),
              (QStringList{QStringLiteral("CF%1").arg(primeiro), QStringLiteral("VD%1").arg(venda),
                           QStringLiteral("CF%1").arg(ultimo)}));
    // One day: the last second of it, not the next midnight.
    EXPECT_EQ(Documentos(Resumo(fim, fim)),
              (QStringList{QStringLiteral("VD%1").arg(venda), QStringLiteral("CF%1").arg(ultimo)}));
}

TEST_F(RelatoriosVendasTest, DocumentsCarryTheirFieldsItemsAndPaymentsLessTheChange) {
    const int cliente = v().Cliente(QStringLiteral("MARIA DA SILVA"));
    const int usuario = v().Usuario(QStringLiteral("CAIXA1"));
    const int feijao = v().Produto(QStringLiteral("FEIJAO 1KG"));
    const int cupom =
        v().Cupom(Em(kDia, 10, 15, 30), 7, 123, QStringLiteral("N"), {}, cliente, 1.5);
    // Written out of key order: they are read by document and key.
    v().ItemCupom(cupom, 3, feijao, 1.5, 8, 12, 0.5);
    // A cancelled item of a valid coupon; it must be missing from the items while items 1 and 3
    // remain.
    v().ItemCupom(cupom, 2, produto, 1, 20, 20, 0, QStringLiteral("S"));
    v().ItemCupom(cupom, 1, produto, 2, 10, 20);
    // Payment 2 is written before payment 1, yet cash is expected first when they are read back.
    v().PagamentoCupom(cupom, 2, 2, 10);
    // The report shows the amount less the change: 50 - 7,5 = 42,5 here, and 100 - 20 = 80 for the
    // sale below.
    v().PagamentoCupom(cupom, 1, 1, 50, 7.5);
    const int venda = v().Venda(Em(kDia, 11), QStringLiteral("F"), cliente, usuario, 0);
    v().ItemVenda(venda, 2, feijao, 1, 8, 8);
    v().ItemVenda(venda, 1, produto, 1, 10, 10, 1);
    v().FinalizadoraVenda(venda, 1, 100, 20);
    // A coupon without payments and a sale whose items were all cancelled.
    const int semPagamento = v().Cupom(Em(kDia, 12), 7, 124);
    v().ItemCupom(semPagamento, 1, produto, 1, 10, 10);
    const int cancelados = v().Venda(Em(kDia, 13));
    // The sale loses its only item but stays among the documents, which is why four of them are
    // expected.
    v().ItemVenda(cancelados, 1, produto, 1, 10, 10, 0, QStringLiteral("S"));

    const TDadosResumoVendas d = Resumo(kDia, kDia);
    EXPECT_EQ(d.RazaoSocial, QStringLiteral("MERCADO MODELO LTDA"));
    EXPECT_EQ(d.Endereco, QStringLiteral("RUA DAS FLORES"));
    EXPECT_EQ(d.Numero, QStringLiteral("123"));
    EXPECT_EQ(d.Complemento, QStringLiteral("LOJA 2"));
    ASSERT_EQ(d.Vendas.size(), 4);
    const TVendaResumo& c = d.Vendas[0];
    EXPECT_EQ(c.Tipo, QStringLiteral("CF"));
    EXPECT_EQ(c.Codigo, cupom);
    EXPECT_EQ(c.Cupom, 123);
    EXPECT_EQ(c.ECF, 7);
    EXPECT_EQ(c.Emissao, Em(kDia, 10, 15, 30));
    EXPECT_EQ(c.Cliente, QStringLiteral("MARIA DA SILVA"));
    // A coupon has no operator in this report; the sale checked below does.
    EXPECT_EQ(c.Operador, QString());
    EXPECT_EQ(c.Desconto, Dinheiro("1,5"));
    EXPECT_EQ(c.Situacao, QStringLiteral("N"));
    const TVendaResumo& s = d.Vendas[1];
    EXPECT_EQ(s.Tipo, QStringLiteral("VD"));
    EXPECT_EQ(s.Codigo, venda);
    // A sale has no coupon number, so its own code fills that field and the ECF is 0.
    EXPECT_EQ(s.Cupom, venda);
    EXPECT_EQ(s.ECF, 0);
    EXPECT_EQ(s.Operador, QStringLiteral("CAIXA1"));
    EXPECT_EQ(s.Cliente, QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(s.Situacao, QStringLiteral("F"));

    QStringList itens;
    for (const TItemVendaResumo& i : d.Itens)
        itens << QStringLiteral("%1%2:%3:%4")
                     .arg(i.Tipo)
                     .arg(i.Venda)
                     .arg(i.Produto)
                     .arg(i.Quantidade);
    // Five lines from seven items: the cancelled one of the coupon and the one of the last sale
    // are gone. Within each document the item key decides, so the rice comes before the beans
    // although it was written later.
    EXPECT_EQ(itens, (QStringList{QStringLiteral("CF%1:%2:2").arg(cupom).arg(produto),
                                  QStringLiteral("CF%1:%2:1.5").arg(cupom).arg(feijao),
                                  QStringLiteral("VD%1:%2:1").arg(venda).arg(produto),
                                  QStringLiteral("VD%1:%2:1").arg(venda).arg(feijao),
                                  QStringLiteral("CF%1:%2:1").arg(semPagamento).arg(produto)}));
    EXPECT_EQ(d.Itens[1].Descricao, QStringLiteral("FEIJAO 1KG"));
    EXPECT_EQ(d.Itens[1].Unitario, Currency::FromInt(8));
    // 1,5 x 8 = 12, and the discount of 0,5 is reported beside the total without being taken from
    // it.
    EXPECT_EQ(d.Itens[1].Total, Currency::FromInt(12));
    EXPECT_EQ(d.Itens[1].Desconto, Dinheiro("0,5"));
    EXPECT_EQ(d.Itens[2].Desconto, Currency::FromInt(1));
    EXPECT_EQ(d.Itens[2].Unitario, Currency::FromInt(10));

    // The coupon without payments and the sale without valid items add no rows, so two payments of
    // the coupon and one of the sale remain.
    ASSERT_EQ(d.Finalizadoras.size(), 3);
    EXPECT_EQ(d.Finalizadoras[0].Descricao, QStringLiteral("DINHEIRO"));
    EXPECT_EQ(d.Finalizadoras[0].Valor, Dinheiro("42,5"));
    EXPECT_EQ(d.Finalizadoras[1].Descricao, QString::fromUtf8("CARTÃO"));
    EXPECT_EQ(d.Finalizadoras[1].Valor, Currency::FromInt(10));
    EXPECT_EQ(d.Finalizadoras[2].Tipo, QStringLiteral("VD"));
    EXPECT_EQ(d.Finalizadoras[2].Valor, Currency::FromInt(80));
}

TEST_F(RelatoriosVendasTest, WithoutTheCompanyRowOnlyTheCancelledSalesRefuse) {
    v().Cupom(Em(kDia, 10), 1, 1);
    v().SemEmpresa();
    // The summary still returns its documents here and merely leaves the company fields empty.
    const TDadosResumoVendas d = Resumo(kDia, kDia);
    EXPECT_EQ(d.Vendas.size(), 1);
    EXPECT_TRUE(d.RazaoSocial.isEmpty());
    EXPECT_TRUE(d.Endereco.isEmpty());
    TDadosRelatorioVendasCanceladas c;
    // Caught by hand because the message shown to the user is checked along with the exception
    // type. If nothing is thrown, the added failure keeps the test from passing.
    try {
        TConsultaRelatorioVendasCanceladasFireDAC(kDefinicao).Consultar({kDia, kDia, 0}, c);
        ADD_FAILURE() << "no company row";
    } catch (const framework::EEmpresaNaoEncontrada& e) {
        EXPECT_EQ(e.Mensagem(),
                  QString::fromUtf8("Empresa não encontrada para o cabeçalho do relatório."));
    }
}

TEST_F(RelatoriosVendasTest, CancelledDocumentsAreListedItemByItemInTheChosenOrder) {
    const int zebra = v().Produto(QStringLiteral("ZEBRA DE PELUCIA"));
    const int banana = v().Produto(QStringLiteral("BANANA PRATA"));
    const QDate fim = kDia.addDays(1);
    // Issued at 23:50 on the last day, with an item cancelled before the coupon was.
    const int tarde = v().Cupom(Em(fim, 23, 50), 2, 900, QStringLiteral("S"));
    v().ItemCupom(tarde, 1, zebra, 1, 30, 30);
    // Already cancelled when the whole coupon was, but the report lists it all the same: BANANA
    // PRATA appears under coupon 900.
    v().ItemCupom(tarde, 2, banana, 2, 3, 6, 0, QStringLiteral("S"));
    // Issued earlier than coupon 900 but with a higher number, so ordering by coupon and ordering
    // by issue give different lists.
    const int cedo = v().Cupom(Em(kDia, 8), 2, 950, QStringLiteral("S"));
    v().ItemCupom(cedo, 1, produto, 1, 25, 25);
    const int venda = v().Venda(Em(kDia, 9), QStringLiteral("C"));
    v().ItemVenda(venda, 1, banana, 1.5, 3, 4.5);
    // Neither a valid coupon nor a cancelled item of a valid sale, nor the day after.
    const int valido = v().Cupom(Em(kDia, 10), 2, 960);
    // A cancelled item does not make its document a cancelled one, so neither this coupon nor the
    // valid sale below is expected.
    v().ItemCupom(valido, 1, produto, 1, 25, 25, 0, QStringLiteral("S"));
    const int valida = v().Venda(Em(kDia, 10));
    v().ItemVenda(valida, 1, produto, 1, 25, 25, 0, QStringLiteral("S"));
    // Five minutes past midnight after the last day: cancelled, but outside the period.
    const int depois = v().Cupom(Em(fim.addDays(1), 0, 5), 2, 970, QStringLiteral("S"));
    v().ItemCupom(depois, 1, produto, 1, 25, 25);

    auto linhas = [&](int ordem) {
        TDadosRelatorioVendasCanceladas d;
        TConsultaRelatorioVendasCanceladasFireDAC(kDefinicao).Consultar({kDia, fim, ordem}, d);
        QStringList r;
        for (const auto& l : d.Linhas)
            r << QStringLiteral("%1 %2 %3").arg(l.Tipo).arg(l.Cupom).arg(l.Descricao);
        return r;
    };
    const QString z = QStringLiteral("CP 900 ZEBRA DE PELUCIA");
    const QString b = QStringLiteral("CP 900 BANANA PRATA");
    const QString a = QStringLiteral("CP 950 ARROZ 5KG");
    const QString vd = QStringLiteral("VD %1 BANANA PRATA").arg(venda);
    // A sale is sorted by its own code, which is expected below 900, so it precedes both coupons.
    // The items of coupon 900 keep their item order.
    EXPECT_EQ(linhas(kOrdemCupom), (QStringList{vd, z, b, a}));
    // 08:00 and 09:00 on the first day, then 23:50 on the last.
    EXPECT_EQ(linhas(kOrdemEmissao), (QStringList{a, vd, z, b}));
    // Product codes rise in order of creation: the rice from the set-up, then ZEBRA, then BANANA.
    // The product found in two documents shows the coupon's line before the sale's.
    EXPECT_EQ(linhas(kOrdemCodigoProduto), (QStringList{a, z, b, vd}));
    // By description the items of several documents interleave.
    EXPECT_EQ(linhas(kOrdemDescricaoProduto), (QStringList{a, b, vd, z}));

    TDadosRelatorioVendasCanceladas d;
    TConsultaRelatorioVendasCanceladasFireDAC(kDefinicao).Consultar({kDia, fim, 0}, d);
    // With order 0 the first line is again the item of the cancelled sale, so its values are the
    // ones compared: 1,5 x 3 = 4,5.
    const auto& l = d.Linhas[0];
    EXPECT_EQ(l.Emissao, Em(kDia, 9));
    EXPECT_EQ(l.Produto, banana);
    EXPECT_EQ(l.Quantidade, Dinheiro("1,5"));
    EXPECT_EQ(l.ValorTotal, Dinheiro("4,5"));
    EXPECT_EQ(d.RazaoSocial, QStringLiteral("MERCADO MODELO LTDA"));
}

TEST(VendaContadaPeloCupomTest, TakesOnlyAPlainAliasAndNamesItEverywhere) {
    // An alias is part of the statement's text and cannot be a bound parameter, so the function
    // checks its form before inserting it.
    const QString sql = SQLVendaContadaPeloCupom(QStringLiteral("VX"));
    EXPECT_EQ(sql.count(QStringLiteral("VX.")), 3);  // both note links
    // The counts tie the test to the present text of the SQL: a change that adds or removes a use
    // of the alias has to adjust them.
    EXPECT_EQ(SQLNotaRefereCupomValido(QStringLiteral("NX")).count(QStringLiteral("NX.")), 12);
    EXPECT_THROW(SQLNotaRefereCupomValido(QStringLiteral("N X")), std::invalid_argument);
    // A remaining placeholder would mean that part of the text never received the alias.
    EXPECT_FALSE(sql.contains(QStringLiteral("%1")));
    // An empty text, a second statement, a qualified name and a leading digit: each must be
    // refused with an exception before any SQL is returned.
    for (const char* ruim : {"", "V; drop table TBVENDA", "V.X", "1V"})
        EXPECT_THROW(SQLVendaContadaPeloCupom(QString::fromLatin1(ruim)), std::invalid_argument)
            << ruim;
}

}  // namespace
}  // namespace analytics
