// labelprint's product search by a part of the description over N products (default
// 200,000), each active with one barcode, on an embedded Firebird database: "containing"
// reads every row, so this is a full scan. Times the search through the data module (the
// select with its :TERMO and the copy into the result table) and the result's grid model
// loaded and sorted by description, as the search window shows it, over a few rounds with
// a term found in 1 of 100 products and one found in none; beside it the same select through
// isql-fb on a copy of the same database. Goal: under 1 s to the shown result at 200,000.
// Filling is not timed.
// usage: labelprint_bench [products]
#include "bench/medicao_banco.h"
#include "platform/base/format_settings.h"
#include "platform/ui/modelo_tabela_memoria.h"
#include "testsupport/banco_teste.h"
#include "tools/utilities/labels/store/bd_etiqueta.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

using bench::Executar;
using bench::Mediana;
using bench::Relogio;
using bench::Segundos;

namespace {

// The statements through isql-fb (output discarded): the wall time in seconds, or -1.
double Isql(const QString& banco, const QString& script) {
    QTemporaryDir pasta;
    QFile f(pasta.filePath(QStringLiteral("consulta.sql")));
    if (!f.open(QIODevice::WriteOnly)) {
        return -1;
    }
    f.write(script.toLatin1());
    f.close();
    QProcess isql;
    isql.setStandardOutputFile(QProcess::nullDevice());
    const auto t = Relogio::now();
    isql.start(QStringLiteral("isql-fb"),
               {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), banco,
                QStringLiteral("-i"), f.fileName()});
    if (!isql.waitForFinished(600000) || isql.exitCode() != 0) {
        std::fprintf(stderr, "isql-fb: %s\n", isql.readAllStandardError().constData());
        return -1;
    }
    return Segundos(t);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::base::FormatSettings() = platform::base::TFormatSettings::Brazilian();
    const int n = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 200000;

    testsupport::BancoTeste banco;
    {
        platform::db::Connection c(banco.Params());
        c.Open();
        Executar(c, QStringLiteral(
                        "execute block as declare i integer = 1; begin while (i <= %1) do begin "
                        "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, "
                        "PROD_VLRUNITARIO, PROD_REFERENCIA, PROD_DTALTERACAO) values (:i, "
                        "iif(mod(:i, 100) = 0, 'BISCOITO RECHEADO CHOCOLATE ', "
                        "'PRODUTO DE MERCEARIA SORTIDO ') || :i, 1 + mod(:i, 50), 'REF' || :i, "
                        "'2026-01-01'); "
                        "insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values "
                        "(789000000000 + :i, :i); i = i + 1; end end")
                        .arg(n));
    }

    std::printf("%-12s %8s %14s %14s %14s\n", "term", "rows", "search (s)", "model (s)",
                "shown (s)");
    for (const char* termo : {"recheado", "inexistente"}) {
        tools::labels::TBD bd(banco.Params());
        platform::ui::TModeloTabelaMemoria modelo(bd.Produtos());
        modelo.DefinirColunas({{QStringLiteral("PROD_IDPRODUTO"), QStringLiteral("Codigo"), 80},
                               {QStringLiteral("PROD_DESCRICAO"), QStringLiteral("Descricao"), 400},
                               {QStringLiteral("PROD_IDUNIDADE"), QStringLiteral("Unid."), 60},
                               {QStringLiteral("PROD_VLRUNITARIO"), QStringLiteral("Valor"), 110}});
        std::vector<double> pesquisas;
        std::vector<double> modelos;
        int linhas = 0;
        for (int rodada = 0; rodada < 5; ++rodada) {
            const auto t0 = Relogio::now();
            bd.PesquisarProdutos(tools::labels::TAbaPesquisa::Texto, QString::fromLatin1(termo),
                                 {});
            pesquisas.push_back(Segundos(t0));
            const auto t1 = Relogio::now();
            modelo.Recarregar();
            modelo.sort(1);
            modelos.push_back(Segundos(t1));
            linhas = modelo.rowCount();
        }
        const double p = Mediana(pesquisas);
        const double m = Mediana(modelos);
        std::printf("%-12s %8d %14.3f %14.3f %14.3f\n", termo, linhas, p, m, p + m);
    }

    // The same select through isql-fb, on a copy of the file (this process's engine keeps
    // the original).
    QTemporaryDir copia;
    const QString arquivoIsql = copia.filePath(QStringLiteral("isql.fdb"));
    if (!QFile::copy(banco.Params().database, arquivoIsql)) {
        std::fprintf(stderr, "could not copy the database for isql-fb\n");
        return 1;
    }
    const QString sql = tools::labels::TBD::SqlPesquisa(tools::labels::TAbaPesquisa::Texto)
                            .replace(QStringLiteral(":TERMO"), QStringLiteral("'recheado'"));
    const double isql =
        Isql(arquivoIsql, QStringLiteral("set heading off;\n") + sql + QStringLiteral(";\n"));
    std::printf("isql-fb at %d products: the same select %.3f s\n", n, isql);
    return 0;
}
