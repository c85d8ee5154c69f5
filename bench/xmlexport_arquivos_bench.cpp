// xmlexport's folder search: 1,000 NFC-e rows without a protocol against a tree of 50,000 XML
// files (goal under 10 s), beside one plain listing of the same tree in the same run; the tree
// is listed once per search. No file matches a row, so every row is looked up in full.
// Arguments: rows and files (defaults 1,000 and 50,000).
#include "bench/medicao_banco.h"
#include "dfe/security/core/testing/nfe_exemplo.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/recovery/store/busca_arquivos.h"
#include "tools/xmlexport/road/core/estado_execucao.h"
#include "tools/xmlexport/road/core/log_tela.h"
#include "tools/xmlexport/road/store/consulta_sefaz.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace tools::xmlexport;
using platform::db::Connection;
using platform::db::Query;

// The search reports through a TLogTela, which needs a screen; empty handlers keep display work
// out of the measured time.
struct TelaMuda : ITelaRoteiro {
    void LimparLog() override {}
    void AcrescentarLog(const QString&) override {}
    void ExibirStatus(int, const QString&) override {}
    void ExibirBarraProgresso(int, int) override {}
    void ExibirChave(const QString&) override {}
    void ExibirArquivo(const QString&) override {}
    void HabilitarProcessar(bool) override {}
    void OcultarDivergencias() override {}
    void Repintar() override {}
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // atoi gives 0 for text that is not a number, and max raises that to 1, so both counts are at
    // least 1.
    const int linhas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int arquivos = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50000;
    QTemporaryDir logs;
    qputenv("MRL_EXPORTADOR_LOG", logs.path().toUtf8());
    QTemporaryDir arvore;
    // 100 folders of files named by keys of series 2 (never the rows' series 1).
    for (int i = 0; i < arquivos; ++i) {
        // Spreads the files evenly by the remainder, padded to three digits: file 257 goes to
        // pdv057.
        const QString pasta =
            arvore.filePath(QStringLiteral("pdv%1").arg(i % 100, 3, 10, QLatin1Char('0')));
        // The first 100 passes visit each folder once, so later passes find theirs already there.
        if (i < 100) {
            QDir().mkpath(pasta);
        }
        QFile f(pasta + QStringLiteral("/352501112223330001816500200%1123456780-nfe.xml")
                            .arg(i, 7, 10, QLatin1Char('0')));
        if (f.open(QIODevice::WriteOnly)) {
            f.write("<nfeProc/>");
        }
    }
    bench::BancoNovo banco(QStringLiteral("arquivos.fdb"));
    Connection c(banco.params);
    c.Open();
    QString xml = dfe::testing::NFeExemplo(1);
    xml.remove(QRegularExpression(QStringLiteral(R"(^\s*<\?xml[^>]*\?>\s*)")));
    {
        // One transaction holds all the rows and is committed before any timing starts, so filling
        // does not weigh on the search.
        c.StartTransaction();
        Query q(c);
        q.SetSQL(
            QStringLiteral("insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, "
                           "CUF_CANCELADO, DFE_MODELO, DFE_CHAVE, DFE_NUMERO, DFE_SERIE, "
                           "DFE_XML) values (:I, :D, 'N', 65, :K, :N, 1, :X)"));
        Query it(c);
        it.SetSQL(
            QStringLiteral("insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, "
                           "CFI_IDPRODUTO, CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL, "
                           "CFI_CANCELADO) values (:I, 1, 1, 1, 10, 10, 'N')"));
        for (int i = 1; i <= linhas; ++i) {
            // The values follow the order of the parameters in the statement. All rows carry the
            // same example key and XML and differ by id and number (900001, 900002 and so on);
            // their date lies inside the January period searched below.
            q.SetParamValues({i, QDateTime(QDate(2025, 1, 15), QTime(10, 0)),
                              dfe::testing::ChaveExemplo(), 900000 + i, xml.toUtf8()});
            q.ExecSQL();
            // Gives the coupon one item of quantity 1 and total 10; the coupon row is inserted
            // first.
            it.SetParamValues({i});
            it.ExecSQL();
        }
        c.Commit();
    }
    NovaExecucaoLog(QStringLiteral("bench"));

    // The plain walk is the floor for the search: it visits the same tree but compares nothing, so
    // the search time beyond it is mostly the work done per row. The count is printed beside the
    // number requested, which would reveal files that could not be created.
    auto t = bench::Relogio::now();
    int listados = 0;
    for (QDirIterator i(arvore.path(), QDir::Files, QDirIterator::Subdirectories); i.hasNext();
         i.next()) {
        ++listados;
    }
    const double listagem = bench::Segundos(t);
    TelaMuda tela;
    TLogTela log(tela);
    TEstadoExecucao estado;
    estado.Opcoes.DataInicial = QDate(2025, 1, 1);
    estado.Opcoes.DataFinal = QDate(2025, 1, 31);
    // The rows hold a bare note with no protNFe group, which is the case this option is about.
    estado.Opcoes.ConsultarSemProtocolo = true;
    TConsultaSEFAZ sefaz(c, estado, log, TAcessoSEFAZ{});
    TContextoRoteiro contexto{c, estado, log, sefaz};
    // The clock is restarted only after the screen, log, state and context are built, so their
    // set-up is left out.
    t = bench::Relogio::now();
    BuscarXMLemArquivos(contexto, arvore.path());
    const double busca = bench::Segundos(t);
    FecharLog();
    std::printf("linhas: %d; arquivos: %d (listados %d)\n", linhas, arquivos, listados);
    std::printf("listagem simples (base): %.3f s\n", listagem);
    std::printf("busca em arquivos: %.2f s\n", busca);
    // Nothing here resets the peak before the search, so tree creation and database filling count
    // towards it too.
    std::printf("pico de memoria: %ld MB\n", bench::PicoMB());
    return 0;
}
