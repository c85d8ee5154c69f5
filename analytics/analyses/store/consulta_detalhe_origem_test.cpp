// The drill-down to the documents of a row and the source documents, on a fixture database.
#include <gtest/gtest.h>

#include <QDateTime>
#include <algorithm>
#include <limits>

#include "analytics/analyses/core/erros_analise.h"
#include "analytics/analyses/store/consulta_analise_firedac.h"
#include "analytics/analyses/store/consulta_detalhe_analise_firedac.h"
#include "analytics/analyses/store/consulta_origem_analise_firedac.h"
#include "analytics/reports/testing/banco_vendas_teste.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/db/connection.h"
#include "testsupport/banco_teste.h"

namespace analytics {
namespace {

using platform::base::DateToTDateTime;
using O = TOperadorFiltroAnalise;

// Name under which the suite registers the fixture database. The queries under test get only this
// name and open their own connections with it.
const QString kDefinicao = QStringLiteral("AnalisesDetalheTeste");

// The last day is found as the first day plus one month less one day, so the length of the month
// and the change of year need no special case: Mes(2026, 3) runs from March 1 to March 31.
TPeriodoAnalise Mes(int ano, int mes) {
    const QDate inicio(ano, mes, 1);
    return {DateToTDateTime(inicio), DateToTDateTime(inicio.addMonths(1).addDays(-1))};
}

// One database serves all the tests of the suite. Each set of sales documents has a month of its
// own (March, May, July, September), because the tests compare exact counts and sums. A new
// document in one of these months changes the expected figures there.
class DetalheOrigemTest : public framework::teste::TesteComBanco<testsupport::BancoTeste> {
protected:
    // The base has to run first, since banco_ is used from the next line on. Sellers, products and
    // customers come before the documents, whose rows refer to their codes.
    static void SetUpTestSuite() {
        TesteComBanco::SetUpTestSuite();
        testsupport::RegistrarDefinicao(kDefinicao, banco_->Params());
        teste::TVendasTeste v(banco_->Params());
        v.Empresa();
        ana_ = v.Usuario("ANA");
        arroz_ = v.Produto("ARROZ");
        oleo_ = v.Produto("OLEO");
        // The balance is 10.125 in less 0 out. Its product with the cost of 7.25 has five
        // decimals, which lets the stock test see how the value is rounded. The sale price of 12.5
        // differs from the cost, so that a mix-up of the two would show.
        Exec(
            "update TBPRODUTO set PROD_IDUNIDADE = 'KG', PROD_VLRUNITARIO = 12.5, "
            "PROD_VLRCOMPRA = 7.25, PROD_QTENTRADAS = 10.125, PROD_QTSAIDAS = 0 where "
            "PROD_IDPRODUTO = ?",
            {arroz_});
        maria_ = v.Cliente("Maria da Silva");
        // March 2: a coupon of ANA with a cancelled item, a coupon without seller.
        cupom_ = v.Cupom(QDateTime(QDate(2026, 3, 2), QTime(10, 0)), 1, 77, "N",
                         QStringLiteral("K77"), maria_);
        // The coupon counts 20 + 5 = 25: the cancelled item of 8 is left out of the sales but
        // still belongs to the source document.
        v.ItemCupom(cupom_, 1, arroz_, 2, 10, 20);
        v.ItemCupom(cupom_, 2, oleo_, 1, 8, 8, 0, "S");
        v.ItemCupom(cupom_, 3, oleo_, 1, 5, 5);
        Exec("update TBCUPOMFISCAL set CUF_IDVENDEDOR = ? where CUF_IDCPFISCAL = ?",
             {ana_, cupom_});
        // With its single item of 10 it brings March 2 to 25 + 10 = 35. It has neither seller nor
        // customer, which gives the tests their "Sem vendedor" row and their unnamed customer.
        semVendedor_ = v.Cupom(QDateTime(QDate(2026, 3, 2), QTime(11, 0)), 1, 78);
        v.ItemCupom(semVendedor_, 1, arroz_, 1, 10, 10);
        // A sale on the next day, so that a drill-down into March 2 has something to leave out.
        const int outroDia = v.Cupom(QDateTime(QDate(2026, 3, 3), QTime(9, 0)), 1, 79);
        v.ItemCupom(outroDia, 1, oleo_, 1, 4, 4);
        // May: 450 coupons of one item.
        Exec(
            "execute block as declare i integer = 0; begin while (i < 450) do begin "
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, CUF_CANCELADO, "
            "CUF_DTEMISSAO) values (5000 + :i, 2, :i, 'N', timestamp '2026-05-10 10:00'); "
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL, CFI_VLRDESCONTO, CFI_CANCELADO) "
            "values (5000 + :i, 1, " +
            QString::number(arroz_) + ", 1, 1, 1, 0, 'N'); i = i + 1; end end");
        // A coupon of 5001 items.
        Exec(
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, CUF_CANCELADO, "
            "CUF_DTEMISSAO) values (9000, 3, 1, 'N', timestamp '2026-07-01 10:00')");
        // One item above the 5000 that a source document may have, the smallest coupon that must
        // be refused.
        Exec(
            "execute block as declare i integer = 1; begin while (i <= 5001) do begin "
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL, CFI_VLRDESCONTO, CFI_CANCELADO) "
            "values (9000, :i, " +
            QString::number(oleo_) + ", 1, 1, 1, 0, 'N'); i = i + 1; end end");
        // A note of series 1 number 10 with three items, and a title without due date.
        Exec(
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_IDCLIENTE, "
            "NFS_DTEMISSAO, NFS_VLRNOTAFISCAL, NFS_NFE_CHAVE) values (10, 1, 'E', ?, "
            "timestamp '2026-03-04 08:30:05', 1234.5, 'CHAVE10')",
            {maria_});
        // Same code 10 but another series, without customer or items: a lookup that ignored the
        // series could return this note instead.
        Exec("insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO) values (10, 2, 'E')");
        // Inserted out of order, so that items 1, 2, 3 in the result can't come from the order of
        // insertion. Only item 2 has a unit of its own, CX; the other two are null and must show
        // the product's KG.
        for (int item : {3, 1, 2}) {
            Exec(
                "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
                "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_VLRUNITARIO, NFSI_VLRTOTAL, "
                "NFSI_IDUNIDADE) values (10, 1, ?, ?, 1, 2, 2, ?)",
                {item, arroz_, item == 2 ? QVariant(QStringLiteral("CX")) : QVariant()});
        }
        // 100 less the 40 already paid leaves the 60 expected as open principal. No due date is
        // given, which the test expects to read "Não informado".
        Exec(
            "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_SITUACAO, REC_VALOR, "
            "REC_VALOR_AMORTIZADO) values (31, ?, 'A', 100, 40)",
            {maria_});
    }
    // Each call opens its own connection and binds the values to the question marks in their
    // order. SetUpTestSuite can use it because it needs only the static banco_.
    static void Exec(const QString& sql, const QVariantList& valores = {}) {
        platform::db::Connection c(banco_->Params());
        c.ExecSQL(sql, valores);
    }
    // Every right the tests need, so that no refusal gets in the way. A test about a missing right
    // takes this copy and switches off just that one.
    static TPermissoesAnalise Todas() {
        TPermissoesAnalise p;
        p.Usuario = p.Empresa = 1;
        p.Vendas = p.Estoque = p.Financeiro = p.Clientes = p.Custos = true;
        p.ConsultarCupom = p.ConsultarVenda = p.ConsultarNota = p.ConsultarProduto = true;
        p.ConsultarReceber = p.ConsultarPagar = true;
        return p;
    }
    // A sales analysis with one row field and the value as its only measure. The result's cells
    // follow that order: cell 0 is the row field and cell 1 the value. The period is left open and
    // comes from the argument of each run.
    static TDefinicaoAnalise Vendas(const char* linha) {
        TDefinicaoAnalise d = DefinicaoPadraoAnalise(QStringLiteral("VENDAS"));
        d.Linhas = {QString::fromLatin1(linha)};
        d.Medidas = {QStringLiteral("VALOR")};
        d.ModoPeriodo = TModoPeriodoAnalise::mpPerguntar;
        return d;
    }
    // Goes through ExecutarDetalheAnalise and not straight to the query, so that the permissions
    // take part in the result as well. The cancel function given always says no.
    static TPaginaDetalheAnalise Detalhe(const TDefinicaoAnalise& d, const TPeriodoAnalise& p,
                                         qint32 deslocamento = 0,
                                         const TPermissoesAnalise& permissoes = Todas()) {
        TConsultaDetalheAnaliseFireDAC consulta(kDefinicao);
        TPaginaDetalheAnalise pagina;
        ExecutarDetalheAnalise(
            &consulta, permissoes, d, pagina, [] { return false; }, deslocamento, p);
        return pagina;
    }
    // Calls the query directly, so the cost right is a plain flag here and no permissions are
    // involved. A refusal reaches the test as an exception.
    static TDocumentoOrigemAnalise Origem(const TChaveDocumentoAnalise& k, bool custos = true) {
        TConsultaOrigemAnaliseFireDAC consulta(kDefinicao);
        TDocumentoOrigemAnalise d;
        consulta.Executar(k, custos, d, [] { return false; });
        return d;
    }

    // Static because the suite is prepared once while each test gets a new object; the codes are
    // set in SetUpTestSuite and only read afterwards.
    inline static int ana_ = 0, arroz_ = 0, oleo_ = 0, maria_ = 0, cupom_ = 0, semVendedor_ = 0;
};

// The row of a result whose first cell has that text.
const TLinhaResultadoAnalise& Linha(const TResultadoAnalise& r, const QString& texto) {
    // Returns a reference into r, valid only until r is filled again. A missing row throws, which
    // fails the test at once instead of giving it some other row to compare.
    for (const auto& l : r.Linhas) {
        if (l.Celulas[0].Texto == texto) {
            return l;
        }
    }
    throw std::runtime_error("no such row");
}

// Follows the path of a user: run the analysis, pick a row, turn its cells into a narrower
// definition and list the documents of that one. It does so first for a day and then for a seller,
// where the row without seller has to work too.
TEST_F(DetalheOrigemTest, ADayRowAndTheSellerlessRowListTheirDocuments) {
    TConsultaAnaliseFireDAC consulta(kDefinicao);
    TResultadoAnalise r;
    const TDefinicaoAnalise porDia = Vendas("DIA");
    consulta.Executar(porDia, Mes(2026, 3), r, {});
    // Found by its key and not by its place, so the test doesn't depend on how the run orders the
    // days.
    const TLinhaResultadoAnalise& dia2 =
        r.Linhas.at(0).Celulas[0].Chave.startsWith("2026-03-02") ? r.Linhas.at(0) : r.Linhas.at(1);
    const TDefinicaoAnalise d = DefinicaoDetalheAnalise(porDia, r.Colunas, dia2.Celulas);
    const TPaginaDetalheAnalise p = Detalhe(d, Mes(2026, 3));
    EXPECT_EQ(p.TotalRegistros, 2);
    ASSERT_EQ(p.Chaves.size(), 2);
    // Both coupons share origin and series, so their codes alone decide the order.
    EXPECT_EQ(p.Chaves[0], (TChaveDocumentoAnalise{QStringLiteral("CP"), 0, cupom_}));
    EXPECT_EQ(p.Chaves[1], (TChaveDocumentoAnalise{QStringLiteral("CP"), 0, semVendedor_}));
    const TResultadoAnalise& dados = p.Dados;
    EXPECT_EQ(dados.Colunas, ColunasDetalheAnalise());
    EXPECT_EQ(dados.Linhas[0].Celulas[2].Texto, QString::number(cupom_));
    EXPECT_EQ(dados.Linhas[0].Celulas[4].Texto, QStringLiteral("Maria da Silva"));
    EXPECT_EQ(dados.Linhas[1].Celulas[4].Texto, QString::fromUtf8("Sem identificação"));
    EXPECT_EQ(static_cast<double>(dados.Linhas[0].Celulas[5].Numero), 25);  // not the cancelled
    // A sales document has no quantity in the drill-down, as its items may be of different
    // products.
    EXPECT_TRUE(dados.Linhas[0].Celulas[6].Nulo);
    EXPECT_EQ(FormatarCelulaAnalise(dados.Colunas[3], dados.Linhas[0].Celulas[3]),
              QStringLiteral("02/03/2026"));
    EXPECT_EQ(dados.Total.Celulas[0].Texto, QStringLiteral("Total do recorte"));
    // 25 of the first coupon plus 10 of the second; the 4 sold on March 3 must not be in it.
    EXPECT_EQ(static_cast<double>(dados.Total.Celulas[5].Numero), 35);
    EXPECT_TRUE(dados.Contexto.endsWith(QString::fromUtf8(
        " Documentos do mesmo recorte; valores representam apenas os itens filtrados.")));
    EXPECT_EQ(dados.Empresa, QStringLiteral("MERCADO MODELO LTDA"));

    // "Sem vendedor": the documents without seller; only the filtered items' value.
    TDefinicaoAnalise porVendedor = Vendas("VENDEDOR");
    // The drill-down must keep the analysis' own filter next to the one that comes from the row.
    // ANA's coupon is then worth the 20 of its rice and not its full 25.
    porVendedor.Filtros = {{QStringLiteral("PRODUTO"), O::ofIgual, QString::number(arroz_), false}};
    consulta.Executar(porVendedor, Mes(2026, 3), r, {});
    const TPaginaDetalheAnalise s =
        Detalhe(DefinicaoDetalheAnalise(porVendedor, r.Colunas, Linha(r, "Sem vendedor").Celulas),
                Mes(2026, 3));
    ASSERT_EQ(s.Chaves.size(), 1);
    EXPECT_EQ(s.Chaves[0].Codigo, semVendedor_);
    const TPaginaDetalheAnalise a = Detalhe(
        DefinicaoDetalheAnalise(porVendedor, r.Colunas, Linha(r, "ANA").Celulas), Mes(2026, 3));
    ASSERT_EQ(a.Chaves.size(), 1);
    EXPECT_EQ(static_cast<double>(a.Dados.Linhas[0].Celulas[5].Numero), 20);  // the rice only
}

// Uses the 450 coupons of May for a full page, a partial last page, a page past the end and an
// empty month.
TEST_F(DetalheOrigemTest, PagesOfTwoHundred) {
    TDefinicaoAnalise d = Vendas("ORIGEM");
    d.Filtros = {{QStringLiteral("ORIGEM"), O::ofIgual, QStringLiteral("CP"), false}};
    const TPaginaDetalheAnalise primeira = Detalhe(d, Mes(2026, 5));
    EXPECT_EQ(primeira.TotalRegistros, 450);
    EXPECT_EQ(primeira.Chaves.size(), 200);
    // From offset 400 there are 450 - 400 = 50 documents left, and the last code is 5000 + 449 =
    // 5449.
    const TPaginaDetalheAnalise ultima = Detalhe(d, Mes(2026, 5), 400);
    EXPECT_EQ(ultima.TotalRegistros, 450);
    EXPECT_EQ(ultima.Deslocamento, 400);
    EXPECT_EQ(ultima.Chaves.size(), 50);
    EXPECT_EQ(ultima.Chaves.last().Codigo, 5449);
    EXPECT_EQ(ultima.Dados.GruposAntesDoRanking, 450);
    // Past the last document: no rows, the cut's count and value all the same.
    const TPaginaDetalheAnalise alem = Detalhe(d, Mes(2026, 5), 450);
    EXPECT_TRUE(alem.Chaves.isEmpty());
    EXPECT_EQ(alem.TotalRegistros, 450);
    // Neither a later page nor an empty one may change the value of the cut. The check for a value
    // above 0 after the loop keeps three equal zeros from passing.
    for (const TPaginaDetalheAnalise* p : {&ultima, &alem}) {
        EXPECT_EQ(static_cast<double>(p->Dados.Total.Celulas[5].Numero),
                  static_cast<double>(primeira.Dados.Total.Celulas[5].Numero));
    }
    EXPECT_GT(static_cast<double>(primeira.Dados.Total.Celulas[5].Numero), 0);
    // An empty cut: nothing, and zero.
    const TPaginaDetalheAnalise vazio = Detalhe(d, Mes(2027, 1));
    // Without a single document the count and value still come back, as zeros and not as nulls.
    EXPECT_TRUE(vazio.Chaves.isEmpty());
    EXPECT_EQ(vazio.TotalRegistros, 0);
    EXPECT_EQ(static_cast<double>(vazio.Dados.Total.Celulas[5].Numero), 0);
}

// September: 150 coupons, 150 back-office sales and 30 notes in each of the series 1 and 2, the
// codes 8000 to 8029 taken by all four, so that only the origin and the series order them;
// every document has two items counted, a coupon also a cancelled one.
TEST_F(DetalheOrigemTest, PagesFollowTheDocumentOrderAcrossOriginsAndSeries) {
    // The note items below carry this code, which is marked to count as a sale. Matching on the
    // key makes the statement work whether or not the row exists already.
    Exec(
        "update or insert into TBCFOP (CFOP_IDCFOP, CFOP_DESCRICAO, CFOP_CONSIDERA_VENDA) "
        "values (5102, 'VENDA', 'S') matching (CFOP_IDCFOP)");
    // P is the product and C the customer. Even coupons get the customer and odd ones none. The
    // counted items give a coupon 1 + i + 0.25, a sale 2 + i + 0.5 and a note 3 + i + 0.75; the
    // coupon's cancelled item of 1000 would stand out in any sum that took it in.
    Exec(
        "execute block (P integer = ?, C integer = ?) as declare i integer = 0; declare s "
        "integer; begin while (i < 150) do begin "
        "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, CUF_CANCELADO, "
        "CUF_DTEMISSAO, CUF_IDCLIENTE) values (8000 + :i, 4, :i, 'N', timestamp '2026-09-01 "
        "10:00', iif(mod(:i, 2) = 0, :C, null)); "
        "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
        "CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL, CFI_VLRDESCONTO, CFI_CANCELADO) values "
        "(8000 + :i, 1, :P, 1, 1, 1 + :i, 0, 'N'); "
        "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
        "CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL, CFI_VLRDESCONTO, CFI_CANCELADO) values "
        "(8000 + :i, 2, :P, 1, 1, 0.25, 0, 'N'); "
        "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
        "CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL, CFI_VLRDESCONTO, CFI_CANCELADO) values "
        "(8000 + :i, 3, :P, 1, 1, 1000, 0, 'S'); "
        "insert into TBVENDA (VEN_IDVENDA, VEN_DATA, VEN_SITUACAO, VEN_IDCLIENTE) values (8000 "
        "+ :i, timestamp '2026-09-02 10:00', 'F', :C); "
        "insert into TBVENDAITEM (VENI_IDVENDA, VENI_ITEM, VENI_IDPRODUTO, VENI_QUANTIDADE, "
        "VENI_VLRTOTAL, VENI_VLRDESCONTO, VENI_CANCELADO) values (8000 + :i, 1, :P, 1, 2 + :i, "
        "0, 'N'); "
        "insert into TBVENDAITEM (VENI_IDVENDA, VENI_ITEM, VENI_IDPRODUTO, VENI_QUANTIDADE, "
        "VENI_VLRTOTAL, VENI_VLRDESCONTO, VENI_CANCELADO) values (8000 + :i, 2, :P, 1, 0.5, 0, "
        "'N'); "
        "if (i < 30) then begin s = 1; while (s <= 2) do begin "
        "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_TIPO, NFS_SITUACAO, "
        "NFS_FINALIDADE, NFS_DTEMISSAO, NFS_IDCLIENTE) values (8000 + :i, :s, 'S', 'E', 'N', "
        "timestamp '2026-09-03 10:00', :C); "
        "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
        "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_VLRTOTAL, NFSI_IDCFOP) values (8000 + :i, :s, 1, "
        ":P, 1, 3 + :i, 5102); "
        "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
        "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_VLRTOTAL, NFSI_IDCFOP) values (8000 + :i, :s, 2, "
        ":P, 1, 0.75, 5102); "
        "s = s + 1; end end "
        "i = i + 1; end end",
        {arroz_, maria_});
    struct Documento {
        TChaveDocumentoAnalise chave;
        double valor;
        bool maria;
    };
    // The expected documents in page order: origin as text (CP, NF, VD), then series, then code.
    // Positions 0 to 149 are coupons, 150 to 209 notes and 210 to 359 back-office sales, so page
    // limits fall inside an origin.
    QVector<Documento> esperados;
    for (int i = 0; i < 150; ++i) {
        esperados.append({{QStringLiteral("CP"), 0, 8000 + i}, 1.25 + i, i % 2 == 0});
    }
    // The series is the outer loop: all 30 codes of series 1 come before the first of series 2,
    // though both use the same codes.
    for (int s = 1; s <= 2; ++s) {
        for (int i = 0; i < 30; ++i) {
            esperados.append({{QStringLiteral("NF"), s, 8000 + i}, 3.75 + i, true});
        }
    }
    for (int i = 0; i < 150; ++i) {
        esperados.append({{QStringLiteral("VD"), 0, 8000 + i}, 2.5 + i, true});
    }
    // The amounts are whole quarters, which a double holds exactly, so the sum of 24007.5 can be
    // compared for equality: 11362.5 of coupons, 1095 of notes and 11550 of sales.
    double soma = 0;
    for (const Documento& e : esperados) {
        soma += e.valor;
    }

    // The whole month: the pages side by side are the documents in order, each once, up to the
    // last one; past it no row, and the same count and value on every page.
    const TDefinicaoAnalise mes = Vendas("ORIGEM");
    // 0 and 200 are the two real pages, 359 leaves just the last document and 360 is the first
    // offset past it. The largest integer checks that offset plus 200 doesn't overflow in the page
    // statement.
    for (int deslocamento : {0, 200, 359, 360, 1000, std::numeric_limits<qint32>::max()}) {
        const TPaginaDetalheAnalise p = Detalhe(mes, Mes(2026, 9), deslocamento);
        SCOPED_TRACE(deslocamento);
        EXPECT_EQ(p.TotalRegistros, 360);
        EXPECT_EQ(static_cast<double>(p.Dados.Total.Celulas[5].Numero), soma);
        // Rows expected on the page: 200 from offset 0, 160 from 200, 1 from 359, and none from
        // 360 on, where the difference is zero or negative. The size is asserted before the loop,
        // which would otherwise index past the end.
        const int linhas = std::clamp(360 - deslocamento, 0, 200);
        ASSERT_EQ(p.Chaves.size(), linhas);
        ASSERT_EQ(p.Dados.Linhas.size(), linhas);
        for (int i = 0; i < linhas; ++i) {
            // The place in the page plus the offset is the place in the full list, so a document
            // repeated or dropped between pages shows up as a shifted key.
            const Documento& e = esperados.at(deslocamento + i);
            const TLinhaResultadoAnalise& l = p.Dados.Linhas.at(i);
            EXPECT_EQ(p.Chaves.at(i), e.chave) << i;
            EXPECT_EQ(l.Celulas[0].Texto, e.chave.Origem);
            EXPECT_EQ(static_cast<int>(l.Celulas[1].Numero), e.chave.Serie);
            EXPECT_EQ(l.Celulas[2].Chave, QString::number(e.chave.Codigo));
            EXPECT_EQ(static_cast<double>(l.Celulas[5].Numero), e.valor) << i;
            EXPECT_EQ(l.Celulas[4].Texto, e.maria ? QStringLiteral("Maria da Silva")
                                                  : QString::fromUtf8("Sem identificação"));
            EXPECT_TRUE(l.Celulas[6].Nulo);
        }
    }

    // Each row of the run by origin drills down to as many documents and as much value as the
    // run counted for it.
    TConsultaAnaliseFireDAC consulta(kDefinicao);
    TDefinicaoAnalise porOrigem = mes;
    // The order of the measures decides the cells read below: cell 1 is the value and cell 2 the
    // number of operations.
    porOrigem.Medidas = {QStringLiteral("VALOR"), QStringLiteral("OPERACOES")};
    TResultadoAnalise r;
    consulta.Executar(porOrigem, Mes(2026, 9), r, {});
    // One row for each of CP, NF and VD; the series doesn't split the notes.
    ASSERT_EQ(r.Linhas.size(), 3);
    for (const TLinhaResultadoAnalise& l : r.Linhas) {
        SCOPED_TRACE(l.Celulas[0].Texto.toStdString());
        // The origins hold 150, 60 and 150 documents, each of which fits on one page, but the
        // comparison uses the totals of the cut and not the rows of the page.
        const TPaginaDetalheAnalise p =
            Detalhe(DefinicaoDetalheAnalise(porOrigem, r.Colunas, l.Celulas), Mes(2026, 9));
        EXPECT_EQ(p.TotalRegistros, static_cast<int>(l.Celulas[2].Numero));
        EXPECT_EQ(static_cast<double>(p.Dados.Total.Celulas[5].Numero),
                  static_cast<double>(l.Celulas[1].Numero));
    }

    // Filters of every kind of value narrow the same documents.
    const struct {
        const char* campo;
        O operador;
        QString valor;
        int documentos;
    } filtros[] = {
        {"CLIENTE", O::ofContem, QStringLiteral("maria"), 285},
        {"CLIENTE", O::ofIgual, QString::number(maria_), 285},
        {"PRODUTO", O::ofIgual, QString::number(arroz_), 360},
        {"DIA", O::ofIgual, QStringLiteral("2026-09-02"), 150},
        {"DIA", O::ofMaiorIgual, QStringLiteral("2026-09-02"), 210},
        {"MES", O::ofIgual, QStringLiteral("2026-09"), 360},
        {"ORIGEM", O::ofIgual, QStringLiteral("NF"), 60},
    };
    // The expected counts follow from the fixture: the customer has 75 even coupons, 60 notes and
    // 150 sales, 285 in all, and from September 2 on there are 150 sales and 60 notes, 210. The
    // text filter is in lower case while the stored name isn't, so it must match regardless of
    // case.
    for (const auto& f : filtros) {
        SCOPED_TRACE(f.campo);
        TDefinicaoAnalise d = mes;
        d.Filtros = {{QString::fromLatin1(f.campo), f.operador, f.valor, false}};
        const TPaginaDetalheAnalise p = Detalhe(d, Mes(2026, 9));
        EXPECT_EQ(p.TotalRegistros, f.documentos);
        // The count covers the whole cut while the keys stop at the page size: 285 documents give
        // 200 keys.
        EXPECT_EQ(p.Chaves.size(), std::min(f.documentos, 200));
    }
}

// Compares the same stock cut read without and with the cost right. The missing right must hide
// the value in the row and in the total, but not the quantity.
TEST_F(DetalheOrigemTest, StockWithoutTheCostRightShowsQuantitiesOnly) {
    TDefinicaoAnalise d = DefinicaoPadraoAnalise(QStringLiteral("ESTOQUE"));
    // Only the quantity is measured and ordered by, so nothing in the definition itself depends on
    // the cost.
    d.Medidas = {QStringLiteral("QUANTIDADE")};
    d.OrdenarPor = QStringLiteral("QUANTIDADE");
    d.Filtros = {{QStringLiteral("PRODUTO"), O::ofIgual, QString::number(arroz_), false}};
    TPermissoesAnalise semCusto = Todas();
    semCusto.Custos = false;
    const TPaginaDetalheAnalise p = Detalhe(d, {}, 0, semCusto);
    ASSERT_EQ(p.Dados.Linhas.size(), 1);
    const auto& l = p.Dados.Linhas[0];
    // A product takes the place of the document: its code is the key, under origin PRODUTO and
    // series 0.
    EXPECT_EQ(p.Chaves[0], (TChaveDocumentoAnalise{QStringLiteral("PRODUTO"), 0, arroz_}));
    EXPECT_EQ(static_cast<double>(l.Celulas[6].Numero), 10.125);
    EXPECT_EQ(FormatarCelulaAnalise(p.Dados.Colunas[5], l.Celulas[5]), QStringLiteral("Sem base"));
    // The total is the case to watch: its sum comes from the database as 0, and only the mark set
    // by Executar turns it into "Sem base".
    EXPECT_EQ(FormatarCelulaAnalise(p.Dados.Colunas[5], p.Dados.Total.Celulas[5]),
              QStringLiteral("Sem base"));
    // With the right the value is stock times cost, 73.40625 rounded half to even.
    const TPaginaDetalheAnalise c = Detalhe(d, {});
    // The tolerance is far below the last decimal, so 73.4063, the result of rounding the half up,
    // would fail.
    EXPECT_NEAR(static_cast<double>(c.Dados.Linhas[0].Celulas[5].Numero), 73.4062, 1e-9);
}

// Reads one document of each kind by its key, then the refusals. Unlike the drill-down, a source
// document shows all its items, the cancelled ones included, whatever the analysis filtered.
TEST_F(DetalheOrigemTest, SourceDocuments) {
    const TDocumentoOrigemAnalise nota = Origem({QStringLiteral("NF"), 1, 10});
    EXPECT_EQ(nota.Titulo, QString::fromUtf8("Nota fiscal de saída · código 10 · série 1"));
    QStringList rotulos;
    for (const auto& c : nota.Campos) {
        // Label and value are joined so that one comparison checks which fields appear, their
        // order and their formatting, in both the number and the date fields.
        rotulos << c.Rotulo + QStringLiteral("=") + c.Valor;
    }
    EXPECT_EQ(rotulos, (QStringList{QString::fromUtf8("Emissão=04/03/2026 08:30:05"),
                                    QString::fromUtf8("Situação registrada=E"),
                                    QString::fromUtf8("Cliente / fornecedor=Maria da Silva"),
                                    QString::fromUtf8("Vendedor=Sem vendedor"),
                                    QString::fromUtf8("Chave fiscal=CHAVE10"),
                                    QString::fromUtf8("Valor registrado=R$ 1.234,50")}));
    // Items 1 and 3 at the ends show that the items are sorted, as they were stored in the order
    // 3, 1, 2.
    ASSERT_EQ(nota.Itens.size(), 3);
    EXPECT_EQ(nota.Itens[0].Item, 1);
    EXPECT_EQ(nota.Itens[2].Item, 3);
    EXPECT_EQ(nota.Itens[1].Unidade, QStringLiteral("CX"));  // the item's fiscal unit
    EXPECT_EQ(nota.Itens[0].Unidade, QStringLiteral("KG"));
    EXPECT_EQ(nota.Itens[0].Situacao, QStringLiteral("Registrado"));
    EXPECT_TRUE(nota.Contexto.contains(QString::fromUtf8("Inclui itens cancelados")));

    const TDocumentoOrigemAnalise cupom = Origem({QStringLiteral("CP"), 0, cupom_});
    // Three items where the drill-down counted two: the cancelled one is listed and marked as
    // such.
    ASSERT_EQ(cupom.Itens.size(), 3);
    EXPECT_EQ(cupom.Itens[1].Situacao, QStringLiteral("Cancelado"));
    EXPECT_EQ(cupom.Itens[0].Situacao, QStringLiteral("Ativo"));
    EXPECT_EQ(cupom.Campos[3].Valor, QStringLiteral("ANA"));
    EXPECT_EQ(cupom.Campos[4].Valor, QStringLiteral("77"));  // the COO

    const TDocumentoOrigemAnalise titulo = Origem({QStringLiteral("Receber"), 0, 31});
    EXPECT_EQ(titulo.Campos[0].Rotulo, QStringLiteral("Vencimento"));
    EXPECT_EQ(titulo.Campos[0].Valor, QString::fromUtf8("Não informado"));
    // A title has fields only; an empty list of items is its normal result and no error.
    EXPECT_TRUE(titulo.Itens.isEmpty());
    EXPECT_EQ(titulo.Campos.last().Rotulo, QStringLiteral("Principal atual em aberto"));
    EXPECT_EQ(titulo.Campos.last().Valor, QStringLiteral("R$ 60,00"));

    // Lists the product's fields with or without the cost, so that both calls can be compared with
    // the same base list.
    const auto produto = [&](bool custos) {
        QStringList r;
        for (const auto& c : Origem({QStringLiteral("PRODUTO"), 0, arroz_}, custos).Campos) {
            r << c.Rotulo + QStringLiteral("=") + c.Valor;
        }
        return r;
    };
    const QStringList semCusto = {QString::fromUtf8("Descrição=ARROZ"),
                                  QStringLiteral("Unidade atual=KG"),
                                  QString::fromUtf8("Situação registrada=S"),
                                  QString::fromUtf8("Preço de venda atual=R$ 12,50"),
                                  QStringLiteral("Saldo de estoque atual=10,125")};
    EXPECT_EQ(produto(false), semCusto);
    // The cost right adds exactly one field at the end and changes none of the others.
    EXPECT_EQ(produto(true),
              semCusto + QStringList{QString::fromUtf8("Custo unitário atual=R$ 7,25")});

    // Returns the message of the refusal, or an empty text when the document was accepted, so a
    // missing refusal fails the comparison with the expected message.
    const auto recusa = [&](const TChaveDocumentoAnalise& k) {
        try {
            Origem(k);
        } catch (const platform::base::EErro& e) {
            return e.Mensagem();
        }
        return QString();
    };
    // A valid key without a record, as when the document was removed between the analysis and the
    // click on it. The next two keys are refused for their form: a series on an origin that has
    // none, and a code of 0.
    EXPECT_EQ(recusa({QStringLiteral("VD"), 0, 424242}),
              QString::fromUtf8("O registro não foi encontrado na origem. Ele pode ter sido "
                                "removido ou alterado desde a análise."));
    EXPECT_EQ(recusa({QStringLiteral("VD"), 1, 1}),
              QString::fromUtf8("Essa origem não utiliza série."));
    EXPECT_EQ(recusa({QStringLiteral("VD"), 0, 0}),
              QString::fromUtf8("A origem exige código positivo e série válida."));
    // Called without the Origem helper, because the document has to be looked at after the
    // exception. The empty cancel function in the call is allowed and means no cancellation.
    TConsultaOrigemAnaliseFireDAC consulta(kDefinicao);
    TDocumentoOrigemAnalise grande;
    try {
        consulta.Executar({QStringLiteral("CP"), 0, 9000}, true, grande, {});
        // Reached only if the coupon of 5001 items is accepted; without it the test would pass
        // when nothing is thrown.
        ADD_FAILURE();
    } catch (const EOperacaoAnalise& e) {
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("O documento ultrapassa 5000 itens. Nenhum "
                                                  "resultado parcial foi aceito."));
    }
    EXPECT_TRUE(grande.Itens.isEmpty());  // no partial document
}

}  // namespace
}  // namespace analytics
