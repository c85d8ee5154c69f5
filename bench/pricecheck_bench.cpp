// pricecheck's terminal file on an embedded Firebird database: N active products (default
// 100,000), each with one barcode, so the view gives 2N rows; the file written through the
// program's data module (with the event processing per row the window makes), beside the same
// select written to a file through isql-fb in the same run. Goal: under 3 s at 200,000 rows.
// Filling is not timed.
// usage: pricecheck_bench [products]
#include "bench/medicao_banco.h"
#include "platform/base/format_settings.h"
#include "testsupport/banco_teste.h"
#include "tools/utilities/pricecheck/store/bd_tcp.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

using bench::Executar;
using bench::Relogio;
using bench::Segundos;

namespace {

// The select through isql-fb into a file: the wall time in seconds, or -1.
double Isql(const QString& banco, const QString& destino) {
    QTemporaryDir pasta;
    QFile f(pasta.filePath(QStringLiteral("consulta.sql")));
    if (!f.open(QIODevice::WriteOnly)) {
        return -1;
    }
    f.write("set heading off;\nselect * from VW_PRODUTO_TCP;\n");
    f.close();
    QProcess isql;
    isql.setStandardOutputFile(destino);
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
    QCoreApplication app(argc, argv);
    platform::base::FormatSettings() = platform::base::TFormatSettings::Brazilian();
    const int produtos = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 100000;

    testsupport::BancoTeste banco;
    {
        platform::db::Connection c(banco.Params());
        c.Open();
        Executar(c, QStringLiteral(
                        "execute block as declare i integer = 1; begin while (i <= %1) do "
                        "begin insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, "
                        "PROD_VLRUNITARIO) values (:i, 'PRODUTO DA LOJA NUMERO ' || :i, "
                        "mod(:i, 5000) + 0.99); insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) "
                        "values (789000000000 + :i, :i); i = i + 1; end end")
                        .arg(produtos));
    }
    QTemporaryDir saida;
    const QString arquivo = saida.filePath(QStringLiteral("PRODUTOS.TXT"));
    int linhas = 0;
    double corrida = 0;
    {
        tools::pricecheck::TBD bd(banco.Params());
        QElapsedTimer eventos;
        const auto t = Relogio::now();
        bd.GerarArquivo(arquivo, QStringLiteral(";"), [&](int registro, int) {
            linhas = registro;
            if (!eventos.isValid() || eventos.elapsed() >= 1) {  // as the window does
                QCoreApplication::processEvents();
                eventos.restart();
            }
            return true;
        });
        corrida = Segundos(t);
    }
    std::printf("pricecheck: %d rows, %.3f s (%.2f us/row), %lld bytes\n", linhas, corrida,
                corrida * 1e6 / std::max(1, linhas), QFileInfo(arquivo).size());

    // The same select through isql-fb, on a copy of the file (this process's engine keeps the
    // original).
    QTemporaryDir copia;
    const QString arquivoIsql = copia.filePath(QStringLiteral("isql.fdb"));
    if (!QFile::copy(banco.Params().database, arquivoIsql)) {
        std::fprintf(stderr, "could not copy the database for isql-fb\n");
        return 1;
    }
    const QString destino = saida.filePath(QStringLiteral("isql.txt"));
    const double isql = Isql(arquivoIsql, destino);
    std::printf("isql-fb: the same select into a file, %.3f s, %lld bytes\n", isql,
                QFileInfo(destino).size());
    return 0;
}
