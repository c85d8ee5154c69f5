// The ABC ranking over one year holding 1,000,000 coupon items (200,000 coupons of five items
// over 5,000 products) and 20,000 finished sales of which a tenth were also registered as a
// coupon (embedded engine), goal under 10 s; beside it, in the same run, the bare floor: the
// coupon items of the year summed per product by one plain grouped select.
#include "bench/medicao_banco.h"
#include "framework/startup/store/inicializador_banco.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "products/reports/store/consulta_curva_abc.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::Mediana;

}  // namespace

// Builds and loads the database, times two diagnostic counts over the sales base, then alternates
// the ranking and the plain grouped sum for three rounds on the same connection. Each pair shares
// the same cache conditions, which makes the two medians comparable.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir pasta;
    platform::db::ConnectionParams params;
    // BO_ABC_BANCO keeps the database at that path, to look at its plans afterwards.
    const QString manter = qEnvironmentVariable("BO_ABC_BANCO");
    // Unset or empty, the variable leaves the file in the temporary directory, which is deleted
    // with pasta when main returns.
    params.database = manter.isEmpty() ? pasta.filePath("curva.fdb") : manter;
    params.user = "SYSDBA";
    framework::CriarBancoInicial(params);
    platform::db::Connection c(params);
    QElapsedTimer carga;
    // The clock starts after the database has been created, so the printed load time covers only
    // the inserts and the commit.
    carga.start();
    // Loaded in blocks of 2,000 coupons: one huge statement would keep an undo log of
    // every row it wrote.
    c.ExecSQL(
        "execute block as\r\n"
        "declare variable I integer = 1;\r\n"
        "begin\r\n"
        "  while (I <= 5000) do begin\r\n"
        "    insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (10000 + :I, "
        "'PRODUTO ' || :I);\r\n"
        "    I = I + 1;\r\n"
        "  end\r\n"
        "end");
    // The products are already in by now. Everything from here to Commit is one transaction,
    // however many blocks it takes.
    c.StartTransaction();
    // 100 blocks of 2,000 coupons with five items each give the 200,000 coupons and 1,000,000
    // items; block 0 covers coupons 1 to 2000, both ends included.
    for (int bloco = 0; bloco < 100; ++bloco) {
        c.ExecSQL(
            "execute block (DE integer = ?, ATE integer = ?) as\r\n"
            "declare variable I integer;\r\n"
            "declare variable J integer;\r\n"
            "begin\r\n"
            "  I = DE;\r\n"
            "  while (I <= ATE) do begin\r\n"
            "    insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, DFE_CHAVE, "
            "CUF_CANCELADO, CUF_DTEMISSAO) values (:I, 1, :I, 'K' || :I, 'N', dateadd(mod(:I, "
            "365) day to timestamp '2025-01-01 08:00'));\r\n"
            "    J = 1;\r\n"
            "    while (J <= 5) do begin\r\n"
            "      insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_QUANTIDADE, CFI_VLRTOTAL, CFI_CANCELADO) values (:I, :J, 10001 + mod(:I * 7 + "
            ":J * 13, 5000), 1 + mod(:I, 3), 1.25 * (1 + mod(:I + :J, 97)), 'N');\r\n"
            "      J = J + 1;\r\n"
            "    end\r\n"
            "    I = I + 1;\r\n"
            "  end\r\n"
            "end",
            {bloco * 2000 + 1, bloco * 2000 + 2000});
    }
    // Every tenth sale gets a note whose origin is the sale and whose referenced key is that of
    // the coupon with the same number: sale 20 points to 'K20', the DFE_CHAVE of coupon 20. That
    // makes 2,000 sales present in both sources.
    c.ExecSQL(
        "execute block as\r\n"
        "declare variable I integer = 1;\r\n"
        "begin\r\n"
        "  while (I <= 20000) do begin\r\n"
        "    insert into TBVENDA (VEN_IDVENDA, VEN_DATA, VEN_SITUACAO) values (:I, "
        "dateadd(mod(:I, 365) day to timestamp '2025-01-01 09:00'), 'F');\r\n"
        "    insert into TBVENDAITEM (VENI_IDVENDA, VENI_ITEM, VENI_IDPRODUTO, VENI_QUANTIDADE, "
        "VENI_VLRTOTAL) values (:I, 1, 10001 + mod(:I, 5000), 1, 9.9);\r\n"
        "    if (mod(:I, 10) = 0) then\r\n"
        "    begin\r\n"
        "      insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_MODULO_ORIGEM, NFS_IDORIGEM) "
        "values (:I, 1, 'VENDA', :I);\r\n"
        "      insert into TBNFSAIDA_NFEREFERENCIADA (SERIE, ID_NFSAIDA, CHAVE) values (1, :I, 'K' "
        "|| :I);\r\n"
        "    end\r\n"
        "    I = I + 1;\r\n"
        "  end\r\n"
        "end");
    c.Commit();
    std::printf("carga: %.1f s\n", double(carga.nsecsElapsed()) / 1e9);
    // Being set is enough, even to an empty value. Together with BO_ABC_BANCO it leaves a loaded
    // database behind without measuring anything.
    if (qEnvironmentVariableIsSet("BO_ABC_SO_CARGA"))
        return 0;

    {
        // The sales base alone, and its two sources apart, to show where the time goes.
        const auto medir = [&](const char* nome, const QString& sql) {
            QElapsedTimer t;
            t.start();
            platform::db::Query q(c);
            // The end date is exclusive, hence the first day of 2026: the rows carry a time of
            // day, and a limit of 31 December at midnight would lose that day's sales. The values
            // go by position, start first.
            q.Open(sql, {QDate(2025, 1, 1), QDate(2026, 1, 1)});
            const double n = q.Fields(0).AsFloat();
            q.Close();
            std::printf("%s: %.0f ms (%.0f linhas)\n", nome, double(t.nsecsElapsed()) / 1e6, n);
        };
        // The appended select counts the rows of VendasProduto, so only one row is fetched and the
        // time is that of building the set.
        medir("base de vendas",
              products::SQLVendasProduto() + "\r\nselect count(*) from VendasProduto");
        medir("so cupons",
              "select count(*) from TBCUPOMFISCAL C inner join TBCUPOMFISCALITEM I on "
              "I.CFI_IDCPFISCAL = C.CUF_IDCPFISCAL where C.CUF_CANCELADO = 'N' and I.CFI_CANCELADO "
              "= 'N' and C.CUF_DTEMISSAO >= :Inicio and C.CUF_DTEMISSAO < :FimExclusivo");
    }
    std::vector<double> ranking, piso;
    int linhas = 0;
    for (int rodada = 0; rodada < 3; ++rodada) {
        QElapsedTimer t;
        t.start();
        platform::db::Query q(c);
        products::PrepararConsultaCurvaABC(q, true, QDate(2025, 1, 1), QDate(2025, 12, 31));
        // Reset each round, so the printed number of products is that of one round and not the sum
        // of three.
        linhas = 0;
        // Every row is fetched inside the timed span, since opening a query need not have produced
        // its whole result.
        while (!q.Eof()) {
            ++linhas;
            q.Next();
        }
        q.Close();
        ranking.push_back(double(t.nsecsElapsed()) / 1e6);

        t.restart();
        platform::db::Query b(c);
        // No date or cancellation filter is needed: the load dates every coupon in 2025 and marks
        // every item 'N', so this sums exactly the year's coupon items.
        b.Open(
            "select CFI_IDPRODUTO, sum(CFI_VLRTOTAL) from TBCUPOMFISCALITEM group by "
            "CFI_IDPRODUTO");
        while (!b.Eof())
            b.Next();
        b.Close();
        piso.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::printf(
        "curva ABC de um ano (1.000.000 itens de cupom, %d produtos): %.0f ms "
        "(mediana de 3)\n",
        linhas, Mediana(ranking));
    std::printf("piso, itens somados por produto num select agrupado: %.0f ms (mediana de 3)\n",
                Mediana(piso));
    return 0;
}
