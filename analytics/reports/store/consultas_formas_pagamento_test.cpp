// The payment-form summary, the daily receipts, the card sales and the sellers' shares read
// from a real database against sums made by hand.
#include "analytics/reports/store/consulta_formas_pagamento_firedac.h"
#include "analytics/reports/testing/banco_vendas_teste.h"
#include "framework/common/store/cabecalho_empresa.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/base/currency.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

#include <QMap>

namespace analytics {
namespace {

using platform::base::Currency;
using Ligacao = teste::TVendasTeste::Ligacao;

// Payments, card transactions and seller sales with known amounts are written to a real database,
// and what the report queries return is compared with totals worked out by hand. The central check
// runs two different queries, the summary by form and the daily receipts, over one set of
// documents and expects the same map from both. BancoFormas creates the database, its name for the
// queries and the three payment forms once; the fixture clears documents and card tables and
// restores the company row before each test.
const QString kDefinicao = QStringLiteral("FormasPagamentoTeste");
const QDate kDia(2025, 3, 7);

// The payment forms are inserted here once and not per test, so the tests can rely on the codes 1
// for cash, 2 for card and 3 for PIX.
class BancoFormas {
public:
    BancoFormas() : Vendas(banco_.Params()) {
        testsupport::RegistrarDefinicao(kDefinicao, banco_.Params());
        Vendas.Empresa();
        Vendas.Finalizadora(1, QStringLiteral("DINHEIRO"));
        Vendas.Finalizadora(2, QStringLiteral("CARTAO"));
        Vendas.Finalizadora(3, QStringLiteral("PIX"));
    }

private:
    // Must stay declared before Vendas, which is constructed from its parameters.
    testsupport::BancoTeste banco_;

public:
    teste::TVendasTeste Vendas;
};

class FormasPagamentoTest : public framework::teste::TesteComBanco<BancoFormas> {
protected:
    void SetUp() override {
        v().LimparDocumentos();
        // One test deletes the company row, and the database outlives that test, so the row is put
        // back each time.
        v().Empresa();
        // The order goes from the transactions to the cards they name and then to the institutions
        // the cards name, so no row is deleted while another still points to it.
        for (const char* t : {"TBCARTAOCONTROLE", "TBCARTAO", "TBCARTAOFINANCEIRA"})
            v().Exec(QStringLiteral("delete from %1").arg(QString::fromLatin1(t)));
        produto = v().Produto(QStringLiteral("ITEM"));
    }
    static teste::TVendasTeste& v() { return banco_->Vendas; }

    // Per form: the summary's total and the daily view's sum over the same days.
    static QMap<QString, QString> Resumo(const QDate& ini, const QDate& fim) {
        // Each form is assigned and not added up, so the map is right only if the summary returns
        // one row per form. A null code gets the key "-".
        TDadosFormaPagamento d;
        TConsultaFormaPagamentoFireDAC(kDefinicao).Consultar({ini, fim}, d);
        QMap<QString, QString> r;
        for (const TItemFormaPagamento& i : d.Itens)
            r[i.Codigo.isNull() ? QStringLiteral("-") : i.Descricao] =
                i.Total.value<Currency>().ToString(2);
        return r;
    }
    static QMap<QString, QString> Diario(const QDate& ini, const QDate& fim) {
        TDadosRecebimentoCupom d;
        TConsultaRecebimentoCupomFireDAC(kDefinicao).Consultar({ini, fim}, d);
        // The daily query returns a form once for each day it was used, so the amounts are added
        // per form here. A form seen for the first time starts from zero, and an empty form name
        // gets "-", the key the summary's map uses too.
        QMap<QString, Currency> s;
        for (const TRecebimentoDiarioCupom& r : d.Recebimentos)
            s[r.Finalizadora.isEmpty() ? QStringLiteral("-") : r.Finalizadora] += r.Valor;
        QMap<QString, QString> r;
        for (auto it = s.cbegin(); it != s.cend(); ++it)
            r[it.key()] = it.value().ToString(2);
        return r;
    }

    int produto = 0;
};

TEST_F(FormasPagamentoTest, TheSummaryAndTheDailyTableGiveEachFormTheSameTotal) {
    // A coupon paid 50,00 in cash with 5,50 change and 20,00 by card.
    const int a = v().Cupom(QDateTime(kDia, QTime(9, 0)), 1, 1);
    v().ItemCupom(a, 1, produto, 1, 64.5, 64.5);
    // The last argument is the change: 50,00 - 5,50 leaves 44,50, which with the 20,00 by card
    // makes up the item's 64,50.
    v().PagamentoCupom(a, 1, 1, 50, 5.5);
    v().PagamentoCupom(a, 2, 2, 20);
    // The last minutes of the end day count although the end date is typed at 00:00.
    const int b = v().Cupom(QDateTime(kDia.addDays(1), QTime(23, 59, 30)), 1, 2);
    v().PagamentoCupom(b, 1, 3, 12);
    // A finished sale paid by PIX, one billed through a coupon (counted with the coupon), a
    // cancelled coupon and a payment line without form.
    const int venda = v().Venda(QDateTime(kDia, QTime(10, 0)));
    v().ItemVenda(venda, 1, produto, 1, 7, 7);
    // 10,00 received less 3,00 change counts as 7,00.
    v().FinalizadoraVenda(venda, 3, 10, 3);
    const int c =
        v().Cupom(QDateTime(kDia, QTime(11, 0)), 1, 3, "N", teste::TVendasTeste::Chave(3));
    v().ItemCupom(c, 1, produto, 1, 8, 8);
    v().PagamentoCupom(c, 1, 1, 8);
    const int faturada = v().Venda(QDateTime(kDia, QTime(11, 0)));
    v().ItemVenda(faturada, 1, produto, 1, 8, 8);
    v().FinalizadoraVenda(faturada, 1, 8);
    // The note made from the sale refers to the key of coupon c, which marks both as one purchase.
    // Were the sale counted too, its 8,00 in cash would raise DINHEIRO from 52,50 to 60,50.
    v().ReferenciaChave(v().NotaDaVenda(faturada, Ligacao::ColunasDaVenda),
                        teste::TVendasTeste::Chave(3));
    const int cancelado = v().Cupom(QDateTime(kDia, QTime(12, 0)), 1, 4, "S");
    v().PagamentoCupom(cancelado, 1, 1, 1000);
    const int semForma = v().Cupom(QDateTime(kDia, QTime(13, 0)), 1, 5);
    // Written directly because the row has to lack the payment form; its 4,00 must appear under
    // "-" and not vanish from the totals.
    v().Exec(
        "insert into TBCUPOMFISCALFINALIZADORA (CFF_IDCPFISCAL, CFF_ITEM, CFF_VALOR) values (:C, "
        "1, 4)",
        {semForma});
    // Outside the period.
    const int fora = v().Cupom(QDateTime(kDia.addDays(2), QTime(0, 0)), 1, 6);
    v().PagamentoCupom(fora, 1, 1, 99);

    // DINHEIRO is 44,50 from the first coupon plus 8,00 from coupon c; PIX is 12,00 from the late
    // coupon plus 7,00 from the sale. The cancelled 1000,00 and the 99,00 at midnight after the
    // end day are in neither.
    const QMap<QString, QString> esperado{
        {"-", "4,00"}, {"CARTAO", "20,00"}, {"DINHEIRO", "52,50"}, {"PIX", "19,00"}};
    EXPECT_EQ(Resumo(kDia, kDia.addDays(1)), esperado);
    EXPECT_EQ(Diario(kDia, kDia.addDays(1)), esperado);
    // With one day only, the PIX coupon of the following day drops out and the sale's 7,00
    // remains.
    EXPECT_EQ(Resumo(kDia, kDia).value("PIX"), QStringLiteral("7,00"));
    EXPECT_EQ(Diario(kDia, kDia).value("PIX"), QStringLiteral("7,00"));

    // The summary checks the company row.
    v().SemEmpresa();
    TDadosFormaPagamento d;
    EXPECT_THROW(TConsultaFormaPagamentoFireDAC(kDefinicao).Consultar({kDia, kDia}, d),
                 framework::EEmpresaNaoEncontrada);
}

TEST_F(FormasPagamentoTest, CardFeesAndNetValuesByCardAndDayWithTheBrandTrimmed) {
    v().Exec("insert into TBCARTAOFINANCEIRA (ID, NOME) values (1, 'ADQUIRENTE SA')");
    v().Exec(
        "insert into TBCARTAO (CRT_IDCARTAO, CRT_DESCRICAO, CRT_IDFINANCEIRA, CRT_TIPO, "
        "CRT_VLRTXADMINISTRATIVA, CRT_VLRTXMENSAL, CRT_VLRTXOUTRAS) values (1, 'VISA   ', 1, "
        "'C', 2.5, 1, 0.5)");
    // The other two fees are left null and must be read as 0,00.
    v().Exec(
        "insert into TBCARTAO (CRT_IDCARTAO, CRT_DESCRICAO, CRT_IDFINANCEIRA, CRT_TIPO, "
        "CRT_VLRTXADMINISTRATIVA) values (2, 'ELO', 1, 'D', 1.5)");
    auto transacao = [&](int cartao, const QDate& dia, double valor, const char* situacao) {
        v().Exec(
            "insert into TBCARTAOCONTROLE (CTC_SITUACAO, CTC_IDCARTAO, CTC_DTTRANSACAO, "
            "CTC_VALOR) values (:S, :C, :D, :V)",
            {situacao, cartao, dia, valor});
    };
    transacao(1, kDia, 200, "A");
    // Situation "L" counts just as "A" does; of the three used here only "C" is left out.
    transacao(1, kDia, 100, "L");
    transacao(1, kDia.addDays(1), 40, "A");
    transacao(1, kDia, 999, "C");  // cancelled
    transacao(2, kDia, 80, "A");
    transacao(2, kDia.addDays(5), 80, "A");  // after the period

    TConsultaVendaCartaoFireDAC consulta(kDefinicao);
    EXPECT_EQ(consulta.ConsultarBandeiras(), (QStringList{"ELO", "VISA"}));
    auto ler = [&](const QString& bandeira) {
        TDadosVendaCartao d;
        // An empty brand means no restriction, so both cards are returned.
        consulta.Consultar({kDia, kDia.addDays(1), bandeira}, d);
        QStringList r;
        for (const TItemVendaCartao& i : d.Itens)
            r << QStringLiteral("%1/%2 %3 %4 %5 %6 %7 %8 %9")
                     .arg(i.Bandeira, i.Financeira, i.Tipo,
                          i.Transacao.toString(QStringLiteral("dd")), i.Valor.ToString(2),
                          i.TaxaAdministrativa.ToString(2), i.TaxaMensal.ToString(2),
                          i.OutrasTaxas.ToString(2), i.Liquido.ToString(2));
        return r;
    };
    // The rates are percentages of the gross value: for 200,00 they give 5,00, 2,00 and 1,00, and
    // 200,00 - 8,00 = 192,00 net. ELO has 1.5% of 80,00 = 1,20 as its sole fee. The lines are
    // ordered by brand and then by day.
    EXPECT_EQ(ler({}), (QStringList{"ELO/ADQUIRENTE SA D 07 80,00 1,20 0,00 0,00 78,80",
                                    "VISA/ADQUIRENTE SA C 07 200,00 5,00 2,00 1,00 192,00",
                                    "VISA/ADQUIRENTE SA C 07 100,00 2,50 1,00 0,50 96,00",
                                    "VISA/ADQUIRENTE SA C 08 40,00 1,00 0,40 0,20 38,40"}));
    EXPECT_EQ(ler(QStringLiteral("VISA")).size(), 3) << "the trimmed brand matches";
    EXPECT_EQ(ler(QStringLiteral("ELO")).size(), 1);
}

TEST_F(FormasPagamentoTest, TheSellersSharesOfThePeriodAddUpTo100) {
    const int outro = v().Produto(QStringLiteral("OUTRO"));
    const int ana = v().Usuario(QStringLiteral("ANA"));
    const int beto = v().Usuario(QStringLiteral("BETO"));
    auto cupom = [&](const QVariant& vendedor, int item, double valor, const QDate& dia) {
        const int c = v().Cupom(QDateTime(dia, QTime(18, 0)), 1, 100 + item);
        v().Exec("update TBCUPOMFISCAL set CUF_IDVENDEDOR = :V where CUF_IDCPFISCAL = :C",
                 {vendedor, c});
        v().ItemCupom(c, 1, item, 1, valor, valor);
    };
    cupom(ana, produto, 50, kDia);
    cupom(beto, produto, 30, kDia);
    cupom(QVariant(), produto, 15, kDia);
    cupom(ana, outro, 5, kDia);
    cupom(beto, produto, 1000, kDia.addDays(1));  // after the period
    // Product 0 means all products. The sum of the shares is appended as a last line, so the
    // comparison also proves that the rounded percentages reach 100,00.
    auto ler = [](int produto) {
        TDadosMargemVendedor d;
        TConsultaMargemVendedorFireDAC(kDefinicao).Consultar({{kDia, kDia}, produto}, d);
        QStringList r;
        Currency soma;
        for (const TItemMargemVendedor& i : d.Itens) {
            r << QStringLiteral("%1 %2 %3 %4")
                     .arg(i.Codigo.isNull() ? QStringLiteral("-") : i.Codigo.toString(), i.Nome,
                          i.ValorVenda.value<Currency>().ToString(2),
                          i.Participacao.value<Currency>().ToString(2));
            soma += i.Participacao.value<Currency>();
        }
        r << soma.ToString(2);
        return r;
    };
    // ANA's 55,00 joins 50,00 of one product and 5,00 of the other; the coupon with a null seller
    // keeps its own line instead of being dropped.
    EXPECT_EQ(ler(0), (QStringList{QStringLiteral("%1 ANA 55,00 55,00").arg(ana),
                                   QStringLiteral("%1 BETO 30,00 30,00").arg(beto),
                                   "- Sem vendedor 15,00 15,00", "100,00"}));
    // Shares are taken from the filtered total of 95,00 and not from 100,00: 50 / 95 = 52,63, 30 /
    // 95 = 31,58 and 15 / 95 = 15,79.
    EXPECT_EQ(ler(produto), (QStringList{QStringLiteral("%1 ANA 50,00 52,63").arg(ana),
                                         QStringLiteral("%1 BETO 30,00 31,58").arg(beto),
                                         "- Sem vendedor 15,00 15,79", "100,00"}));
    TConsultaMargemVendedorFireDAC consulta(kDefinicao);
    // Only a lower bound, since the list may hold products besides the two this test uses.
    EXPECT_GE(consulta.ListarProdutos().size(), 2);
}

}  // namespace
}  // namespace analytics
