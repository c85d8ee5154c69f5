// nfeimport's reading of a supplier NF-e of 990 items (the layout's most) into the wizard
// against 200,000 registered products, each item found by its barcode, in a fresh embedded
// database (goal under 5 s), beside the same per-item lookups through bare prepared statements
// in the same run: barcode, grade, CFOP, CST/CSOSN and PIS/COFINS correspondences. The note is
// put into the component as a model (its load and signature check are outside the timing).
#include "tools/nfeimport/datamodule/store/leitura_nfe_importacao.h"

#include "bench/medicao_banco.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/notas_fiscais.h"
#include "framework/messages/core/mensagem_control.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "tools/nfeimport/datamodule/store/dtm_conexao.h"
#include "tools/nfeimport/datamodule/store/itens_nota_importacao.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

using platform::db::Connection;
using platform::db::Query;
using namespace tools::nfeimport;

constexpr int kProdutos = 200000;
// Item i uses product 200 × i, so the last one needs product 198,000. Raising this number or
// lowering kProdutos must keep that product within the filled range, or items would have no
// barcode to find.
constexpr int kItens = 990;
const QString kDefinicao = QStringLiteral("LeituraNFeBench");

// A valid EAN-13 of the product key ("789" + nine digits + check digit).
QString Ean(int produto) {
    // Pads the key with zeros to nine digits, which gives the twelve digits the loop below reads;
    // a key of more than nine digits would break that length.
    const QString base = QStringLiteral("789%1").arg(produto, 9, 10, QLatin1Char('0'));
    int soma = 0;
    // Digits at even positions weigh 1 and those at odd positions 3. Product 200 gives
    // 789000000200, whose sum is 7 + 24 + 9 + 6 = 46, so the check digit is 4 and the code
    // 7890000002004.
    for (int i = 0; i < 12; ++i)
        soma += base.at(i).digitValue() * (i % 2 ? 3 : 1);
    // The outer remainder turns 10 into 0 when the sum is already a multiple of 10.
    return base + QString::number((10 - soma % 10) % 10);
}

// The base creates the database first, and the constructor then fills it through the base's
// connection parameters. The CNPJs of the company and the supplier are the ones the note carries
// as recipient and issuer, so the two must change together.
struct BancoBench : bench::BancoNovo {
    BancoBench() : BancoNovo(QStringLiteral("leitura.fdb"), kDefinicao) {
        Connection c(params);
        c.ExecSQL(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, "
            "EMP_UF, EMP_REGIMETRIBUTARIO) values (1, 'EMPRESA', '12345678000195', 'MG', 'N')");
        c.ExecSQL("update TBUF set UF_ICMS = 18, UF_FCP = 2 where UF_IDUF = 'MG'");
        c.ExecSQL(
            "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL, FOR_CNPJCPF) values (1, "
            "'FORNECEDOR', '11222333000181')");
        c.StartTransaction();
        Query p(c);
        p.SetSQL("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (:P, :D)");
        Query e(c);
        e.SetSQL("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values (:E, :P)");
        // Both statements stay open over the whole loop and share one transaction, so each product
        // and its barcode go in without a commit of their own.
        for (int i = 1; i <= kProdutos; ++i) {
            p.SetParamValues({i, QStringLiteral("PRODUTO %1").arg(i)});
            p.ExecSQL();
            e.SetParamValues({Ean(i), i});
            e.ExecSQL();
        }
        c.Commit();
        c.Close();
    }
};

BancoBench& Banco() {
    // Built at the first call and kept until the program ends, so the two benchmarks share one
    // filled database whichever of them runs first.
    static BancoBench banco;
    return banco;
}

// The note of 990 items from São Paulo, item i of product 200 × i.
void PreencherNota(dfe::nfe::TNFe& n) {
    // The 44 digits after the NFe prefix repeat the issuer's CNPJ, series 1 and number 10 set
    // below; a change to one of these calls for a change here.
    n.infNFe.ID = QStringLiteral("NFe35260311222333000181550010000000101123456780");
    n.Ide.nNF = 10;
    n.Ide.serie = 1;
    n.Ide.natOp = QStringLiteral("VENDA");
    n.Dest.CNPJCPF = QStringLiteral("12345678000195");
    n.Emit.CNPJCPF = QStringLiteral("11222333000181");
    n.Emit.xNome = QStringLiteral("FORNECEDOR");
    n.Emit.EnderEmit.UF = QStringLiteral("SP");
    n.Emit.EnderEmit.cMun = 3550308;
    // Skips the three letters of the prefix, leaving the bare access key.
    n.procNFe.chDFe = n.infNFe.ID.mid(3);
    n.procNFe.nProt = QStringLiteral("135260000000001");
    for (int i = 1; i <= kItens; ++i) {
        auto& d = n.Det.New();
        d.Prod.nItem = i;
        d.Prod.cProd = QStringLiteral("C%1").arg(i);
        // A step of 200 spreads the lookups over the whole product range instead of reading
        // neighbouring rows.
        d.Prod.cEAN = Ean(i * 200);
        d.Prod.xProd = QStringLiteral("ITEM %1").arg(i);
        d.Prod.NCM = QStringLiteral("61091000");
        d.Prod.CFOP = QStringLiteral("5102");
        d.Prod.qCom = *platform::base::Currency::Parse(QStringLiteral("2"));
        d.Prod.vUnCom = 5;
        // Equals the quantity 2 times the unit price 5, so the item's total agrees with its parts.
        d.Prod.vProd = *platform::base::Currency::Parse(QStringLiteral("10"));
        d.Imposto.ICMS.CST = dfe::TCSTIcms::cst00;
        d.Imposto.ICMS.vBC = d.Prod.vProd;
        d.Imposto.ICMS.pICMS = *platform::base::Currency::Parse(QStringLiteral("12"));
        d.Imposto.PIS.CST = dfe::TCSTPis::pis01;
        d.Imposto.COFINS.CST = dfe::TCSTCofins::cof01;
    }
}

void BM_LerNota990ItensEm200MilProdutos(benchmark::State& state) {
    // Called for its effect alone: the database must exist before the data module is created on
    // it, and filling it here keeps that out of the timing.
    Banco();
    QTemporaryDir pasta;
    TAmbienteDtmConexao a;
    a.PastaPrograma = pasta.path();
    TdtmConexao dtm(kDefinicao, a);
    TItensNotaImportacao itens(dtm);
    TLeituraNFeImportacao leitura(dtm, itens);
    PreencherNota(dtm.FxNFe().NotasFiscais().Add().NFe());
    for (auto _ : state) {
        // Each iteration reads the same note again, so the count below would also expose items
        // piling up from one reading to the next.
        leitura.LerNota();
        if (leitura.Dados().QuantidadeItens != kItens)
            state.SkipWithError("not every item was read");
    }
    state.SetItemsProcessed(state.iterations() * kItens);
}
// Wall time is used so that waiting counts too, which processor time would leave out.
BENCHMARK(BM_LerNota990ItensEm200MilProdutos)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: the lookups of each item through statements prepared once.
void BM_BaseConsultas990Itens(benchmark::State& state) {
    BancoBench& b = Banco();
    Connection c(b.params);
    Query ean(c), grade(c), cfop(c), cst(c), pis(c);
    ean.SetSQL(
        "select first 1 P.PROD_IDPRODUTO, P.PROD_DESCRICAO, P.PROD_IDCSTB, P.PROD_CSOSN, "
        "P.PROD_CODNCM from TBEAN E join TBPRODUTO P on P.PROD_IDPRODUTO = E.EAN_IDPRODUTO "
        "where E.EAN_CODEAN = :E");
    grade.SetSQL(
        "select ID_GRADE, ID_PRODUTO, COR, TAMANHO from TB_PRODUTO_GRADE where ID_PRODUTO = :P");
    cfop.SetSQL("select CFOP_ENTRADA from TB_CONFIG_CORR_CFOP where CFOP_FORNECEDOR = :C");
    cst.SetSQL("select CST, CSOSN from TB_CONFIG_CORR_CSTCSOSN where CST_CSOSN = :C");
    pis.SetSQL(
        "select CST_ORIGINAL, CST_FINAL from TB_CONFIG_CORR_PISCOFINS where CST_ORIGINAL = :C");
    // Prepared before the timed loop, so an iteration pays only for binding, opening, fetching and
    // closing.
    for (Query* q : {&ean, &grade, &cfop, &cst, &pis})
        q->Prepare();
    // Binds the values, walks through all the rows and returns how many there were. The query is
    // closed at the end so that the same prepared statement can be opened again for the next item.
    const auto ler = [](Query& q, const QVariantList& v) {
        q.SetParamValues(v);
        int n = 0;
        for (q.Open(); !q.Eof(); q.Next())
            ++n;
        q.Close();
        return n;
    };
    for (auto _ : state) {
        int achados = 0;
        for (int i = 1; i <= kItens; ++i) {
            // Only the barcode lookups are counted, one row per item. With the six below, an item
            // costs seven lookups, or 6,930 per iteration.
            achados += ler(ean, {Ean(i * 200)});
            ler(grade, {i * 200});
            ler(cfop, {5102});
            ler(cst, {QStringLiteral("00")});
            ler(cst, {QStringLiteral("00")});
            ler(pis, {QStringLiteral("01")});
            ler(pis, {QStringLiteral("01")});
        }
        // Keeps the compiler from treating the count as unused.
        benchmark::DoNotOptimize(achados);
    }
    // Counted in note items, as in the reading benchmark, so the two rates can be compared
    // directly.
    state.SetItemsProcessed(state.iterations() * kItens);
}
BENCHMARK(BM_BaseConsultas990Itens)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // The application object is created before the benchmarks run and outlives them, so the Qt
    // code they call has it available throughout.
    QCoreApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
