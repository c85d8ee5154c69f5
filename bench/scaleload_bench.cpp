// scaleload's whole run on an embedded Firebird database: N active scale products (default
// steps 2,000, 5,000, 10,000 and 20,000), each with a recipe of about 300 characters and a
// nutrition row, a third of them in a promotion in force; the products and their nutrition
// read through the program's data module and the Toledo MGV5 files (every record kind the
// program fills) written to disk. Prints per step the wall time of the whole run and of the
// component alone (GerarArquivos over the items already read) and the time per item, then,
// at the largest step, the product query and the per-product nutrition queries through
// isql-fb on the same database. Goals: the whole run under 5 s and the component under 1 s
// at 20,000 products, the time per item flat across the steps. Filling is not timed.
// usage: scaleload_bench [largest]
#include "bench/medicao_banco.h"
#include "platform/base/format_settings.h"
#include "testsupport/banco_teste.h"
#include "tools/utilities/scaleload/store/bd_balanca.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using bench::Executar;
using bench::Isql;
using bench::Relogio;
using bench::Segundos;

namespace {

void Preencher(const platform::db::ConnectionParams& params, int de, int ate) {
    platform::db::Connection c(params);
    c.Open();
    Executar(c, QStringLiteral(
                    "execute block as declare i integer = %1; begin while (i <= %2) do begin "
                    "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_BALANCA, "
                    "PROD_PESADO, PROD_VLRUNITARIO, PROD_VALIDADE, PROD_RECEITA, "
                    "PROD_TECLABALANCA) values (:i, 'PRODUTO DE BALANCA ' || :i, 'S', "
                    "iif(mod(:i, 2) = 0, 'S', 'N'), 10 + mod(:i, 90), mod(:i, 120), "
                    "'Ingredientes: farinha de trigo enriquecida com ferro e acido folico, "
                    "agua, sal, acucar, fermento biologico, gordura vegetal, melhorador de "
                    "farinha. Contem gluten. Pode conter tracos de leite, soja e ovos. "
                    "Conservar em local seco e fresco, ao abrigo da luz. Produto ' || :i || "
                    "' da padaria da loja, consumir em ate tres dias.', mod(:i, 100)); "
                    "insert into TB_PRODUTO_NUTRICIONAL (ID_PRODUTO, NUTR_PORCAO, "
                    "NUTR_PORCAO_UN, NUTR_PART_INTEIRA, NUTR_PART_DECIMAL, NUTR_MED_CASEIRA, "
                    "NUTR_VALOR_ENERGETICO, NUTR_CARBOIDRATO, NUTR_PROTEINA, "
                    "NUTR_GORDURA_TOTAL, NUTR_GORDURA_SATURADA, NUTR_GORDURA_TRANS, "
                    "NUTR_FIBRA, NUTR_SODIO, NUTR_OBS) values (:i, 50, 0, 1, 0, 7, 130, 25.3, "
                    "4.1, 1.2, 0.4, 0, 1.1, 310.5, 'Porcao de 50g (1 unidade)'); "
                    "if (mod(:i, 3) = 0) then insert into TBPROMOCAO_ITEM (PRMI_IDPROMOCAO, "
                    "PRMI_IDPRODUTO, PRMI_VLRPROMOCIONAL) values (1, :i, 5 + mod(:i, 9)); "
                    "i = i + 1; end end")
                    .arg(de)
                    .arg(ate));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    platform::base::FormatSettings() = platform::base::TFormatSettings::Brazilian();
    const int maior = argc > 1 ? std::max(2000, std::atoi(argv[1])) : 20000;
    std::vector<int> passos;
    for (const int n : {2000, 5000, 10000, 20000}) {
        if (n < maior) {
            passos.push_back(n);
        }
    }
    passos.push_back(maior);

    testsupport::BancoTeste banco;
    {
        platform::db::Connection c(banco.Params());
        c.Open();
        c.ExecSQL(
            QStringLiteral("insert into TBPROMOCAO (PRM_IDPROMOCAO, PRM_DESCRICAO, "
                           "PRM_DTVALIDADE) values (1, 'MES', '2026-06-30')"));
    }
    QTemporaryDir saida;
    std::printf("%8s %12s %14s %14s %16s\n", "items", "run (s)", "component (s)", "run/item (us)",
                "component/item (us)");
    int feitos = 0;
    for (const int n : passos) {
        Preencher(banco.Params(), feitos + 1, n);
        feitos = n;
        tools::scaleload::TBD bd(banco.Params());
        bd.Hoje = [] { return QDate(2026, 5, 10); };
        tools::cargabal::TFxCargaBal carga;
        carga.Modelo = tools::cargabal::TFxCargaBalModelo::modToledoMGV5;
        const auto t0 = Relogio::now();
        bd.CarregarProdutos(carga, true);
        carga.GerarArquivos(saida.path());
        const double corrida = Segundos(t0);
        const auto t1 = Relogio::now();
        carga.GerarArquivos(saida.path());
        const double componente = Segundos(t1);
        std::printf("%8d %12.3f %14.3f %14.1f %16.1f\n", carga.Produtos().Count(), corrida,
                    componente, corrida * 1e6 / n, componente * 1e6 / n);
    }

    // The same reading through isql-fb, on a copy of the file (this process's engine keeps
    // the original).
    QTemporaryDir copia;
    const QString arquivoIsql = copia.filePath(QStringLiteral("isql.fdb"));
    if (!QFile::copy(banco.Params().database, arquivoIsql)) {
        std::fprintf(stderr, "could not copy the database for isql-fb\n");
        return 1;
    }
    QString nutricao = QStringLiteral("set heading off;\n");
    for (int i = 1; i <= feitos; ++i) {
        nutricao +=
            QStringLiteral("select * from TB_PRODUTO_NUTRICIONAL where ID_PRODUTO = %1;\n").arg(i);
    }
    const double produtos = Isql(
        arquivoIsql, QStringLiteral("set heading off;\nset blob all;\n") +
                         QString(tools::scaleload::TBD::SqlProdutos())
                             .replace(QStringLiteral(":HOJE"), QStringLiteral("'2026-05-10'")) +
                         QStringLiteral(";\n"));
    const double nutricional = Isql(arquivoIsql, nutricao);
    std::printf("isql-fb at %d products: product query %.3f s, %d nutrition queries %.3f s\n",
                feitos, produtos, feitos, nutricional);
    return 0;
}
