// The dashboard's sales, cancellations and returns bases on one database holding every source:
// each sale counted once, the cancelled documents apart, the filters, and VW_VENDA_GERAL
// giving the same rows as the text.
#include "analytics/dashboard/store/sql_vendas_central.h"
#include "analytics/dashboard/core/indicadores_central.h"
#include "analytics/dashboard/store/consulta_vendas_central.h"
#include "analytics/dashboard/store/leitura_central.h"
#include "analytics/reports/testing/banco_vendas_teste.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>
#include <functional>
#include <stdexcept>

namespace analytics {
namespace {

using Ligacao = teste::TVendasTeste::Ligacao;

// The readers under test are given this name instead of a connection, and find the database
// through its registration.
const QString kDefinicao = QStringLiteral("VendasCentralTeste");
// The expected chart key "2025-03-07" and label "07/03" follow from this date. Rows that must stay
// out of the common totals are placed on other days.
const QDate kDia(2025, 3, 7);

class BancoBase {
public:
    // CFOP 9991 counts as a sale and 9992 does not, which is the difference the notes below rely
    // on. The statements overwrite a row that already has the number instead of failing on it.
    BancoBase() : Vendas(banco_.Params()) {
        testsupport::RegistrarDefinicao(kDefinicao, banco_.Params());
        Vendas.Exec(
            "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_DESCRICAO, CFOP_CONSIDERA_VENDA) "
            "values (9991, 'VENDA', 'S') matching (CFOP_IDCFOP)");
        Vendas.Exec(
            "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_DESCRICAO, CFOP_CONSIDERA_VENDA) "
            "values (9992, 'REMESSA', 'N') matching (CFOP_IDCFOP)");
    }

private:
    // Declared before Vendas because members are built in order of declaration and Vendas takes
    // its parameters from here; on destruction Vendas goes first.
    testsupport::BancoTeste banco_;

public:
    teste::TVendasTeste Vendas;
};

QDateTime Em(int h) {
    return QDateTime(kDia, QTime(h, 0));
}

// The rows are written once for the suite and the expected totals of the tests are all derived
// from them: sales of 70 in 4 documents, cancellations of 71 in 3, returns of 60 in 2. A row added
// to the set-up on kDia changes several tests at once.
class BaseVendasCentralTest : public framework::teste::TesteComBanco<BancoBase> {
protected:
    static void SetUpTestSuite() {
        // Must come first, since banco_ is used on the next line.
        framework::teste::TesteComBanco<BancoBase>::SetUpTestSuite();
        teste::TVendasTeste& v = banco_->Vendas;
        produto = v.Produto(QStringLiteral("ARROZ"));
        vendedor = v.Usuario(QStringLiteral("ANA"));
        // A valid coupon with a cancelled item, and a cancelled coupon.
        cupom = v.Cupom(Em(9), 1, 10, "N", teste::TVendasTeste::Chave(10), {}, 0);
        // The other coupons get no seller, so ANA's sales are this coupon alone and the rest is
        // shown as "Sem vendedor".
        v.Exec("update TBCUPOMFISCAL set CUF_IDVENDEDOR = :V where CUF_IDCPFISCAL = :C",
               {vendedor, cupom});
        // Carries the only discount of the day, 1, which the fourth card and the DESCONTOS cut are
        // checked against.
        v.ItemCupom(cupom, 1, produto, 1, 10, 10, 1);
        // A cancelled item of a valid coupon: if it were let through, another row of 7 would
        // appear in the sales.
        v.ItemCupom(cupom, 2, produto, 1, 7, 7, 0, "S");
        cancelado = v.Cupom(Em(10), 1, 11, "S");
        // Both items, 10 and the cancelled 3, belong to the cancellations, which checks that the
        // condition on the items is really removed there.
        v.ItemCupom(cancelado, 1, produto, 2, 5, 10);
        v.ItemCupom(cancelado, 2, produto, 1, 3, 3, 0, "S");
        // Sales billed through their coupon, by each note link.
        const int c2 = v.Cupom(Em(9), 2, 20);
        // The first test expects this coupon under cupom + 2, so the order in which the coupons
        // are created matters: another one placed between them would shift the number.
        v.ItemCupom(c2, 1, produto, 1, 4, 4);
        // This sale repeats the value of the first coupon and is billed through it. Counted again
        // it would raise the day's 70 to 80.
        porColunas = v.Venda(Em(11));
        v.ItemVenda(porColunas, 1, produto, 1, 10, 10);
        v.ReferenciaChave(v.NotaDaVenda(porColunas, Ligacao::ColunasDaVenda),
                          teste::TVendasTeste::Chave(10));
        // Same case through the other link: the note points to the sale by its origin, and refers
        // to the second coupon by its numbers instead of a key.
        porOrigem = v.Venda(Em(11));
        v.ItemVenda(porOrigem, 1, produto, 1, 4, 4);
        v.ReferenciaPropria(v.NotaDaVenda(porOrigem, Ligacao::Origem), {}, 2, 20);
        // A sale without seller, one cancelled with a cancelled item, a valid one.
        semVendedor = v.Venda(Em(12));
        // Only this item of 6 is expected; the cancelled one of equal value would show as a second
        // identical row.
        v.ItemVenda(semVendedor, 1, produto, 1, 6, 6);
        v.ItemVenda(semVendedor, 2, produto, 1, 6, 6, 0, "S");
        vendaCancelada = v.Venda(Em(12), "C");
        // The single item is itself cancelled, so the sale appears among the cancellations only if
        // items are taken whatever their state.
        v.ItemVenda(vendaCancelada, 1, produto, 1, 8, 8, 0, "S");
        // Notes: independent, made from a finished sale, referring to a coupon, without a
        // sales CFOP, and a return note.
        independente = Nota(v, 900, "S", "E", "N", 9991);
        // Linked below to the finished sale semVendedor by its origin, so its 50 must not be added
        // to the 6 the sale already gives.
        const int daVenda = Nota(v, 901, "S", "E", "N", 9991);
        v.Exec(
            "update TBNFSAIDA set NFS_MODULO_ORIGEM = 'VENDA', NFS_IDORIGEM = :V where "
            "NFS_IDNFSAIDA = :N",
            {semVendedor, daVenda});
        // Refers to the valid first coupon, and is left out for that reason alone: its type,
        // situation and CFOP are those of note 900.
        const int refereCupom = Nota(v, 902, "S", "E", "N", 9991);
        v.ReferenciaChave(refereCupom, teste::TVendasTeste::Chave(10));
        // Differs from note 900 only in the CFOP, which does not count as a sale.
        Nota(v, 903, "S", "E", "N", 9992);
        notaCancelada = Nota(v, 904, "S", "C", "N", 9991);
        // Returns: a closed commercial return of the coupon, its note, and a loose return note.
        v.Exec(
            "insert into TB_DEVOLUCAO_VENDA (ID_DEVOLUCAO, DT_DEVOLUCAO, ID_VENDA, ID_CUPOM, "
            "SITUACAO, ID_NFSAIDASERIE, ID_NFSAIDA) values (1, :D, :C, :C, 'F', 1, 905)",
            {Em(14), cupom});
        // The null CANCELADO checks that a missing value is read as not cancelled.
        v.Exec(
            "insert into TB_DEVOLUCAO_VENDA_ITEM (ID_DEVOLUCAO, ID_PRODUTO, QUANTIDADE, "
            "VALOR_TOTAL, DEVOLVER, CANCELADO) values (1, :P, 1, 10, 'S', null)",
            {produto});
        // DEVOLVER is 'N', so the 99 must not reach the returned value.
        v.Exec(
            "insert into TB_DEVOLUCAO_VENDA_ITEM (ID_DEVOLUCAO, ID_PRODUTO, QUANTIDADE, "
            "VALOR_TOTAL, DEVOLVER, CANCELADO) values (1, :P, 1, 99, 'N', 'N')",
            {produto});
        // The commercial return above names this note by series 1 and number 905, so it is not
        // listed again; 906 has no such return and is listed as "ND". Their CFOP has no effect, as
        // the returns base does not look at it.
        Nota(v, 905, "E", "E", "D", 9992);
        Nota(v, 906, "E", "E", "D", 9992);
    }
    // Writes a note of series 1 with one item of 50 and no seller or customer, and returns the
    // number it was given, which is also its NFS_IDNFSAIDA. It uses produto, so the product must
    // have been created first.
    static int Nota(teste::TVendasTeste& v, int numero, const char* tipo, const char* situacao,
                    const char* finalidade, int cfop) {
        v.Exec(
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_TIPO, NFS_SITUACAO, "
            "NFS_FINALIDADE, NFS_DTEMISSAO) values (:N, 1, :T, :S, :F, :D)",
            {numero, QString::fromLatin1(tipo), QString::fromLatin1(situacao),
             QString::fromLatin1(finalidade), Em(15)});
        v.Exec(
            "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_VLRTOTAL, NFSI_IDCFOP) values (:N, 1, 1, :P, "
            "1, 50, :C)",
            {numero, produto, cfop});
        return numero;
    }

    // "ORIGEM DOCUMENTO VALOR VENDEDOR_NOME" of every row of Movimento, in order.
    static QStringList Linhas(const QString& base, const TFiltroCentral& filtro,
                              const QString& vendedor = QStringLiteral("VENDEDOR_NOME")) {
        // The arg applies to the appended select only, so the text of the base is not searched for
        // place markers. The fourth column can be replaced by another expression through the
        // parameter vendedor, which hides the member of that name here.
        TLeituraCentral leitura(kDefinicao, filtro);
        leitura.Abrir(base + QStringLiteral("select ORIGEM, DOCUMENTO, VALOR, %1 from Movimento "
                                            "order by ORIGEM, DOCUMENTO, VALOR")
                                 .arg(vendedor));
        QStringList r;
        // A reference to the reader's own query, valid while leitura exists.
        platform::db::Query& q = leitura.Consulta();
        for (; !q.Eof(); q.Next())
            r << QStringLiteral("%1 %2 %3 %4")
                     .arg(q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                          q.Fields(3).AsString());
        return r;
    }
    // Both ends are the same date, and the end is inclusive: the rows between 9:00 and 15:00 of
    // that day are found.
    static TFiltroCentral Dia() {
        TFiltroCentral f;
        f.Periodo = {kDia, kDia};
        return f;
    }

    // Static because the suite's set-up is static and the tests read the numbers from there;
    // inline allows the definition inside the class.
    inline static int produto, vendedor, cupom, cancelado, porColunas, porOrigem, semVendedor,
        vendaCancelada, independente, notaCancelada;
};

TEST_F(BaseVendasCentralTest, EachSaleIsCountedOnceAndTheCancelledOnesApart) {
    const QString cp = QStringLiteral("CP %1 10 ANA").arg(cupom);
    // The rows add up to 10 + 4 + 50 + 6 = 70. Sorting by ORIGEM first gives the order CP, NF, VD.
    const QStringList vendas = Linhas(SQLItensVendasCentral(), Dia());
    EXPECT_EQ(vendas, (QStringList{cp, QStringLiteral("CP %1 4 Sem vendedor").arg(cupom + 2),
                                   QStringLiteral("NF 900 50 Sem vendedor"),
                                   QStringLiteral("VD %1 6 Sem vendedor").arg(semVendedor)}));
    // A sale without seller is selected with -2.
    TFiltroCentral f = Dia();
    f.Vendedor = -2;
    // The second coupon, note 900 and the sale; only the first coupon has a seller.
    EXPECT_EQ(Linhas(SQLItensVendasCentral(), f).size(), 3);
    f.Vendedor = vendedor;
    EXPECT_EQ(Linhas(SQLItensVendasCentral(), f), QStringList{cp});
    f = Dia();
    f.Origem = QStringLiteral("NF");
    EXPECT_EQ(Linhas(SQLItensVendasCentral(), f),
              QStringList{QStringLiteral("NF 900 50 Sem vendedor")});
    f = Dia();
    // Note 900 is of series 1; the filter compares both, so the number alone would not find it.
    f.Documento = 900;
    f.Serie = 1;
    EXPECT_EQ(Linhas(SQLItensVendasCentral(), f).size(), 1);
    f = Dia();
    f.Dia = kDia.addDays(1);
    // The period is extended to the next day as well, so that the empty result comes from the day
    // filter and not from the limits of the period.
    f.Periodo.Fim = kDia.addDays(1);
    EXPECT_TRUE(Linhas(SQLItensVendasCentral(), f).isEmpty());

    // The cancelled coupon with every item, the cancelled sale and note; a cancelled item of a
    // valid document in neither.
    EXPECT_EQ(Linhas(SQLCancelamentosCentral(), Dia()),
              (QStringList{QStringLiteral("CP %1 3 Sem vendedor").arg(cancelado),
                           QStringLiteral("CP %1 10 Sem vendedor").arg(cancelado),
                           QStringLiteral("NF 904 50 Sem vendedor"),
                           QStringLiteral("VD %1 8 Sem vendedor").arg(vendaCancelada)}));

    // Documents add up their items.
    TLeituraCentral leitura(kDefinicao, Dia());
    // The total of the items is unchanged by grouping them into documents.
    EXPECT_EQ(leitura.Medida(SQLDocumentosVendasCentral() +
                             QStringLiteral("select sum(VALOR) from Documentos")),
              Currency::FromInt(70));
    EXPECT_EQ(leitura.Medida(SQLDocumentosVendasCentral() +
                             QStringLiteral("select count(*) from Documentos")),
              Currency::FromInt(4));
}

// The base without names (attributes looked up only for a set filter) against the named base,
// for each filter the Movimento applies.
TEST_F(BaseVendasCentralTest, TheBaseWithoutNamesLetsThroughTheSameItemsUnderEachFilter) {
    // Reads all ten item columns, so a difference in any of them shows. Null is written as "-" to
    // keep it distinct from an empty text, and the sort by value and quantity after the document
    // gives the items of one document a fixed order.
    const auto itens = [](const QString& base, const TFiltroCentral& f) {
        TLeituraCentral leitura(kDefinicao, f);
        leitura.Abrir(base + QStringLiteral("select ORIGEM, SERIE, DOCUMENTO, EMISSAO, CLIENTE, "
                                            "VENDEDOR, PRODUTO, QUANTIDADE, VALOR, DESCONTO from "
                                            "Movimento order by 1, 2, 3, 9, 8"));
        QStringList r;
        for (platform::db::Query& q = leitura.Consulta(); !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i)
                campos << (q.Fields(i).IsNull() ? QStringLiteral("-") : q.Fields(i).AsString());
            r << campos.join(QLatin1Char(' '));
        }
        return r;
    };
    // Each case starts from a fresh filter for the day and changes one condition. The product has
    // no department, so -2 keeps all items and 1 keeps none; both ends are compared. A condition
    // added to the filter text needs a case here.
    const std::function<void(TFiltroCentral&)> filtros[] = {
        [](TFiltroCentral&) {},
        [](TFiltroCentral& f) { f.Vendedor = -2; },
        [](TFiltroCentral& f) { f.Vendedor = vendedor; },
        [](TFiltroCentral& f) { f.Departamento = -2; },
        [](TFiltroCentral& f) { f.Departamento = 1; },
        [](TFiltroCentral& f) { f.Marca = 1; },
        [](TFiltroCentral& f) { f.GrupoCliente = 1; },
        [](TFiltroCentral& f) { f.Produto = produto; },
        [](TFiltroCentral& f) { f.Cliente = 1; },
        [](TFiltroCentral& f) { f.Origem = QStringLiteral("VD"); },
        [](TFiltroCentral& f) {
            f.Documento = 900;
            f.Serie = 1;
        },
        [](TFiltroCentral& f) { f.Dia = kDia; },
    };
    const QString comNomes = SQLItensVendasCentral();
    const QString semNomes = SQLItensSemNomesCentral(comNomes);
    // Equal rows alone would also result from an unchanged text, so this checks that the join for
    // the seller's name is gone.
    EXPECT_FALSE(semNomes.contains(QStringLiteral("TBUSUARIO")));
    int caso = 0;
    for (const auto& muda : filtros) {
        SCOPED_TRACE(caso++);
        TFiltroCentral f = Dia();
        muda(f);
        const QStringList esperado = itens(comNomes, f);
        // caso has already been increased, so 1 is the first case, the one without a filter. Its
        // four rows prove that the comparisons do not merely match empty lists.
        if (caso == 1) {
            EXPECT_EQ(esperado.size(), 4);
        }
        EXPECT_EQ(itens(semNomes, f), esperado);
    }
    // Two bases joined hold the start of Movimento twice, which the cut refuses; no statement is
    // run.
    EXPECT_THROW(SQLItensSemNomesCentral(SQLDevolucoesCentral() + SQLDevolucoesCentral()),
                 std::logic_error);
}

TEST_F(BaseVendasCentralTest, ReturnsAreClosedCommercialReturnsAndLooseReturnNotes) {
    // The commercial return gets ANA from the coupon it refers to. Missing from the list are the
    // item of 99 not marked for return and note 905, already covered by the return.
    EXPECT_EQ(
        Linhas(SQLDevolucoesCentral(), Dia()),
        (QStringList{QStringLiteral("DV 1 10 ANA"), QStringLiteral("ND 906 50 Sem vendedor")}));
}

TEST_F(BaseVendasCentralTest, TheViewGivesTheSameRowsAsTheText) {
    TLeituraCentral leitura(kDefinicao, Dia());
    // Both statements go through the same reader and filter, so they receive the same period.
    const auto ler = [&](const QString& sql) {
        leitura.Abrir(sql);
        QStringList r;
        for (platform::db::Query& q = leitura.Consulta(); !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i)
                campos << q.Fields(i).AsString();
            r << campos.join(QLatin1Char(' '));
        }
        return r;
    };
    // Compares Itens and not Movimento, so the filters and names play no part. The order by uses
    // positions, and both selects must keep their columns in the same order.
    const QStringList texto = ler(SQLItensVendasCentral() +
                                  QStringLiteral("select ORIGEM, SERIE, DOCUMENTO, EMISSAO, "
                                                 "PRODUTO, QUANTIDADE, VALOR, DESCONTO from Itens "
                                                 "order by 1, 2, 3, 7"));
    // The view covers every date, so the half-open period that the text holds inside Itens is
    // applied here from outside.
    const QStringList vista =
        ler(QStringLiteral("select ORIGEM, SERIE, DOCUMENTO, EMISSAO, PRODUTO, QUANTIDADE, "
                           "VL_TOTAL_ITEM, DESCONTO from VW_VENDA_GERAL where EMISSAO >= :Inicio "
                           "and EMISSAO < :FimExclusivo order by 1, 2, 3, 7"));
    EXPECT_EQ(vista, texto);
    // Guards against two empty results being taken as equal.
    EXPECT_EQ(vista.size(), 4);
}

// Expects the day before to be empty, while the sales page test further down inserts a coupon
// there, so this one has to stay ahead of it.
TEST_F(BaseVendasCentralTest, TheOverviewPageReadsCardsChartsAndProducts) {
    TFiltroCentral f = Dia();
    f.Comparar = true;
    TPaginaCentral p;
    LerVendasCentral(kDefinicao, f, true, p);
    // The reference date is today's, not the day of the filter.
    EXPECT_EQ(p.Referencia, QDate::currentDate());
    EXPECT_EQ(p.Indicadores[0].Titulo, QString::fromUtf8("Vendas do período"));
    EXPECT_EQ(p.Indicadores[0].Valor, Currency::FromInt(70));
    EXPECT_EQ(p.Indicadores[1].Valor, Currency::FromInt(4));
    // The average per document: 70 / 4 = 17.5.
    EXPECT_EQ(p.Indicadores[2].Valor, *Currency::Parse(QStringLiteral("17,5")));
    EXPECT_EQ(p.Indicadores[3].Valor, Currency::FromInt(1));
    EXPECT_EQ(p.Indicadores[3].Observacao, QStringLiteral("Valores registrados nos itens"));
    // Nothing sold the day before.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(p.Indicadores[i].VariacaoDisponivel) << i;
        EXPECT_EQ(p.Indicadores[i].Observacao, QString::fromUtf8("Sem base de comparação")) << i;
    }
    ASSERT_EQ(p.Principal.Pontos.size(), 1);
    EXPECT_TRUE(p.Principal.Comparar);
    EXPECT_EQ(p.Principal.Pontos[0].Chave, QStringLiteral("2025-03-07"));
    EXPECT_EQ(p.Principal.Pontos[0].Rotulo, QStringLiteral("07/03"));
    EXPECT_EQ(p.Principal.Pontos[0].Valor, Currency::FromInt(70));
    ASSERT_EQ(p.Complementar.Pontos.size(), 1);
    EXPECT_EQ(p.Complementar.Titulo, QStringLiteral("Vendas por departamento"));
    EXPECT_EQ(p.Complementar.Pontos[0].Rotulo, QStringLiteral("Sem departamento"));
    // The key of the group without department is the value the department filter takes for it.
    EXPECT_EQ(p.Complementar.Pontos[0].Chave, QStringLiteral("-2"));
    const TDetalheCentral& d = p.Detalhe;
    EXPECT_EQ(d.Titulo, QStringLiteral("Produtos em destaque"));
    ASSERT_EQ(d.Colunas.size(), 6);
    EXPECT_EQ(d.Colunas[0].Titulo, QString::fromUtf8("Código"));
    EXPECT_EQ(d.Colunas[5].Titulo, QString::fromUtf8("Participação (%)"));
    ASSERT_EQ(d.Linhas.size(), 1);
    EXPECT_EQ(d.Linhas[0].Celulas[2].Numero, Currency::FromInt(70));
    EXPECT_FALSE(d.Linhas[0].Celulas[5].Nulo);
    // The only product sold has the whole of the 70, so its share is 100%.
    EXPECT_EQ(d.Linhas[0].Celulas[5].Numero, Currency::FromInt(100));
    // A day whose only item was given away: V = 0 and no share.
    const int brinde = banco_->Vendas.Cupom(QDateTime(kDia.addDays(-20), QTime(9, 0)), 4, 40);
    banco_->Vendas.ItemCupom(brinde, 1, produto, 1, 0, 0);
    f = Dia();
    f.Periodo = {kDia.addDays(-20), kDia.addDays(-20)};
    LerVendasCentral(kDefinicao, f, true, p);
    EXPECT_EQ(p.Indicadores[0].Valor, Currency());
    EXPECT_EQ(p.Indicadores[2].Valor, Currency());
    ASSERT_EQ(p.Detalhe.Linhas.size(), 1);
    // With a total of 0 the share has no value, and the cell is null instead of 0 or 100. The
    // product is still listed.
    EXPECT_TRUE(p.Detalhe.Linhas[0].Celulas[5].Nulo);
}

TEST_F(BaseVendasCentralTest, TheSalesPageListsDocumentsSellersAndTheirCuts) {
    // The day before: one coupon of 35, against which the day's 70 is a rise of 100%.
    const int ontem = banco_->Vendas.Cupom(QDateTime(kDia.addDays(-1), QTime(9, 0)), 3, 30);
    banco_->Vendas.ItemCupom(ontem, 1, produto, 1, 35, 35);
    TFiltroCentral f = Dia();
    f.Comparar = true;
    TPaginaCentral p;
    LerVendasCentral(kDefinicao, f, false, p);
    EXPECT_TRUE(p.Indicadores[0].VariacaoDisponivel);
    // (70 - 35) / 35 gives 100%. The documents go from 1 to 4, a rise of 300%, and the average
    // falls from 35 to 17.5, which is -50%.
    EXPECT_EQ(p.Indicadores[0].Variacao, Currency::FromInt(100));
    EXPECT_EQ(p.Indicadores[0].Observacao, QStringLiteral("+100,0%"));
    EXPECT_EQ(p.Indicadores[1].Observacao, QStringLiteral("+300,0%"));
    EXPECT_EQ(p.Indicadores[2].Observacao, QStringLiteral("-50,0%"));
    EXPECT_EQ(p.Principal.Pontos[0].Anterior, Currency::FromInt(35));
    ASSERT_EQ(p.Complementar.Pontos.size(), 2);
    EXPECT_EQ(p.Complementar.Pontos[0].Rotulo, QStringLiteral("Sem vendedor"));
    EXPECT_EQ(p.Complementar.Pontos[0].Chave, QStringLiteral("-2"));
    // The items without seller add up to 4 + 50 + 6 = 60, and ANA's coupon gives the other 10.
    EXPECT_EQ(p.Complementar.Pontos[0].Valor, Currency::FromInt(60));
    EXPECT_EQ(p.Complementar.Pontos[1].Rotulo, QStringLiteral("ANA"));
    EXPECT_EQ(p.Detalhe.Titulo, QString::fromUtf8("Documentos do período"));
    EXPECT_EQ(p.Detalhe.TotalLinhas, 4);
    EXPECT_EQ(p.Detalhe.TotalValor, Currency::FromInt(70));
    EXPECT_EQ(p.Detalhe.Colunas[1].Titulo, QString::fromUtf8("Série"));
    EXPECT_EQ(p.Contexto, QString::fromUtf8("Venda finalizada, cupom não cancelado e nota de venda "
                                            "independente. Devoluções são consultadas "
                                            "separadamente."));
    // The discounts cut lists one document while the cards still cover all four.
    f = Dia();
    // The cut narrows the list only. The document found is the first coupon, the one with the
    // discount of 1.
    f.Recorte = QStringLiteral("DESCONTOS");
    LerVendasCentral(kDefinicao, f, false, p);
    EXPECT_EQ(p.Indicadores[1].Valor, Currency::FromInt(4));
    EXPECT_EQ(p.Detalhe.TotalLinhas, 1);
    ASSERT_EQ(p.Detalhe.Linhas.size(), 1);
    EXPECT_EQ(p.Detalhe.Linhas[0].Chave, QStringLiteral("CP"));
    EXPECT_TRUE(p.Contexto.contains(QStringLiteral(" Lista: documentos com desconto nos itens.")));
    // One document: its items.
    f = Dia();
    // The three fields together select one document, and the page then lists its items in place of
    // the documents.
    f.Documento = independente;
    f.Serie = 1;
    f.Origem = QStringLiteral("NF");
    LerVendasCentral(kDefinicao, f, false, p);
    EXPECT_EQ(p.Detalhe.Titulo, QStringLiteral("Itens do documento selecionado"));
    EXPECT_EQ(p.Detalhe.TotalValor, Currency::FromInt(50));
    EXPECT_EQ(p.Contexto,
              QString::fromUtf8("Documento NF 900, série 1. Valores dos itens válidos. Limpar "
                                "recorte retorna à relação de documentos."));
}

TEST_F(BaseVendasCentralTest, ReturnsAndCancellationsHaveTheirOwnPage) {
    TFiltroCentral f = Dia();
    f.Modalidade = TModalidadeCentral::mcDevolucoes;
    // Only the cards are read in this mode, so the chart and the table of the fresh page must stay
    // empty.
    f.SomenteResumo = true;
    TPaginaCentral p;
    LerMovimentosCentral(kDefinicao, f, p);
    EXPECT_EQ(p.Indicadores[0].Titulo, QString::fromUtf8("Devoluções no período"));
    // The return of 10 and the loose note of 50, in 2 documents, with an average of 30.
    EXPECT_EQ(p.Indicadores[0].Valor, Currency::FromInt(60));
    EXPECT_EQ(p.Indicadores[1].Valor, Currency::FromInt(2));
    EXPECT_EQ(p.Indicadores[2].Valor, Currency::FromInt(30));
    EXPECT_EQ(p.Indicadores[3].Observacao, QStringLiteral("Consulta separada do faturamento"));
    EXPECT_TRUE(p.Principal.Pontos.isEmpty());
    EXPECT_TRUE(p.Detalhe.Colunas.isEmpty());

    f.Modalidade = TModalidadeCentral::mcCancelamentos;
    // The same page object is read again, now with its chart and table.
    f.SomenteResumo = false;
    LerMovimentosCentral(kDefinicao, f, p);
    EXPECT_EQ(p.Indicadores[0].Titulo, QString::fromUtf8("Operações canceladas"));
    // Coupon 10 + 3, note 50 and sale 8 make 71. The coupon's two items count as one document, so
    // there are 3.
    EXPECT_EQ(p.Indicadores[0].Valor, Currency::FromInt(71));
    EXPECT_EQ(p.Indicadores[1].Valor, Currency::FromInt(3));
    EXPECT_EQ(p.Principal.Titulo, QString::fromUtf8("Operações canceladas por dia"));
    ASSERT_EQ(p.Principal.Pontos.size(), 1);
    EXPECT_EQ(p.Principal.Pontos[0].Chave, QStringLiteral("2025-03-07"));
    EXPECT_EQ(p.Principal.Pontos[0].Rotulo, QStringLiteral("07/03"));
    EXPECT_EQ(p.Detalhe.TotalLinhas, 3);
    EXPECT_EQ(p.Detalhe.TotalValor, Currency::FromInt(71));
}

TEST_F(BaseVendasCentralTest, SelectorsFollowTheSectionAndMode) {
    TFiltroCentral f = Dia();
    f.Modalidade = TModalidadeCentral::mcDevolucoes;
    TPaginaCentral p;
    // The section is an input taken from the page itself, so it must be set before the call.
    p.Secao = TSecaoCentral::scVendas;
    CarregarSeletoresCentral(kDefinicao, f, p);
    EXPECT_EQ(p.Empresa, QString::fromUtf8("Empresa não informada"));
    ASSERT_EQ(p.Seletores.size(), 3);
    const TSeletorCentral& vendedores = p.Seletores[0];
    // The codes -1 for all and -2 for none are the ones the seller condition of the sales and
    // returns bases understands; a selector with other codes would filter wrongly.
    EXPECT_EQ(vendedores.Opcoes.first().Codigo, QStringLiteral("-1"));
    EXPECT_EQ(vendedores.Opcoes.first().Descricao, QStringLiteral("Todos"));
    EXPECT_EQ(vendedores.Opcoes.last().Codigo, QStringLiteral("-2"));
    EXPECT_EQ(vendedores.Opcoes.last().Descricao, QStringLiteral("Sem vendedor"));
    const TSeletorCentral& origem = p.Seletores[2];
    EXPECT_EQ(origem.Campo, TCampoFiltroCentral::cfOrigem);
    ASSERT_EQ(origem.Opcoes.size(), 3);
    // The empty code switches the origin condition off. The two others are the kinds of return, as
    // the mode is set to returns.
    EXPECT_TRUE(origem.Opcoes[0].Codigo.isEmpty());
    EXPECT_EQ(origem.Opcoes[1].Descricao, QString::fromUtf8("Devolução comercial"));
    EXPECT_EQ(DescreverFiltrosCentral(p, f),
              QString::fromUtf8("Vendedor: Todos • Departamento: Todos • Origem: Todos"));
    // A new page, so that the three selectors of the sales section cannot be mistaken for those of
    // this one.
    p = TPaginaCentral();
    p.Secao = TSecaoCentral::scFinanceiro;
    CarregarSeletoresCentral(kDefinicao, f, p);
    ASSERT_EQ(p.Seletores.size(), 1);
    EXPECT_EQ(p.Seletores[0].Opcoes.size(), 10);
}

// Needs no database, as it works on the texts alone.
TEST(SubstituicoesCentralTest, EachReplacedTextIsFoundAsOftenAsExpected) {
    EXPECT_NO_THROW(SQLCancelamentosCentral());
    const QString base = SQLItensVendasCentral();
    // These are the five texts SQLCancelamentosCentral replaces; a replacement added there belongs
    // in this list too.
    for (const char* texto :
         {"C.CUF_CANCELADO = 'N'", "V.VEN_SITUACAO = 'F'", "N.NFS_SITUACAO = 'E'",
          "and I.CFI_CANCELADO = 'N'", "and I.VENI_CANCELADO = 'N'"})
        EXPECT_EQ(base.count(QString::fromLatin1(texto)), 1) << texto;
    // The appended copy makes 2 found where 1 is expected; the next check covers the opposite
    // case, a text found 0 times.
    EXPECT_THROW(SubstituirContado(base + QStringLiteral(" C.CUF_CANCELADO = 'N'"),
                                   QStringLiteral("C.CUF_CANCELADO = 'N'"), QString(), 1),
                 std::logic_error);
    EXPECT_THROW(SubstituirContado(base, QStringLiteral("X.NADA"), QString(), 1), std::logic_error);
}

}  // namespace
}  // namespace analytics
