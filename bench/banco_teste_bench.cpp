// What a test pays for its database: a copy of the build's template (embedded, and into the
// local test server's data folder with forced writes turned on), beside a database created
// from scratch by the initialiser, in the same run. Each figure includes dropping the
// database again, as the test support does at the end of a suite; it leaves out the build of
// the template itself (once per build) and the tests' own work.
//   banco_teste_bench [copias=20] [do_zero=2]
#include "platform/db/database_admin.h"
#include "testsupport/banco_teste.h"

#include "medicao_banco.h"

#include <QCoreApplication>
#include <cstdio>
#include <vector>

namespace {

void Mostrar(const char* nome, const std::vector<double>& ms) {
    std::printf("%-46s %3zu rodadas  mín %9.1f ms  mediana %9.1f ms  máx %9.1f ms\n", nome,
                ms.size(), *std::min_element(ms.begin(), ms.end()), bench::Mediana(ms),
                *std::max_element(ms.begin(), ms.end()));
}

template <typename F>
std::vector<double> Rodadas(int n, F&& f) {
    std::vector<double> ms;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        ms.push_back(bench::Ms(t));
    }
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int copias = argc > 1 ? std::atoi(argv[1]) : 20;
    const int doZero = argc > 2 ? std::atoi(argv[2]) : 2;
    std::printf("modelo: %s\n", qUtf8Printable(testsupport::BancoTeste::ArquivoModelo()));

    Mostrar("cópia do modelo (embarcado)", Rodadas(copias, [] {
                testsupport::BancoTeste banco(testsupport::BancoTeste::Modo::Embarcado);
            }));
    if (testsupport::BancoTeste::ServidorDisponivel()) {
        Mostrar("cópia do modelo no servidor (gravação forçada)", Rodadas(copias, [] {
                    testsupport::BancoTeste banco(testsupport::BancoTeste::Modo::Servidor);
                }));
    } else {
        std::printf("servidor de teste: sem BO_TEST_FB_* (scripts/firebird-server.sh start)\n");
    }
    Mostrar("criação do zero (embarcado)", Rodadas(doZero, [] {
                bench::BancoNovo banco(QStringLiteral("zero.fdb"));
                platform::db::DropDatabase(banco.params);
            }));
    return 0;
}
