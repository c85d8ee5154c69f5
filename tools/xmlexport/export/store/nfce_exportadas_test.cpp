/*
 * Runs the NFC-e export and the export of cancellation events against a test database and
 * temporary folders, then checks the files, report rows and log lines left behind. The fixture
 * shares one database across the suite and empties the coupon table before each test, which adds
 * its own rows through Cupom. One test goes from the selection to the files, one hands a row
 * straight to the writer, and one pairs coupons with events placed in the store beforehand.
 */
#include "tools/xmlexport/export/store/nfce_exportadas.h"

#include "tools/xmlexport/base/core/pasta_dados.h"
#include "tools/xmlexport/export/store/eventos_nfce.h"

#include "dfe/security/core/testing/nfe_exemplo.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "testsupport/banco_teste.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/checks/core/manifesto_xml.h"
#include "tools/xmlexport/export/core/tabelas_relatorio.h"
#include "tools/xmlexport/fiscalxml/testing/nfce_teste.h"
#include "tools/xmlexport/road/core/log_tela.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace {

using namespace tools::xmlexport;
using platform::db::Connection;
namespace t = tools::xmlexport::teste;

// Keeps the log lines for comparison and ignores every other screen call.
struct Tela : ITelaRoteiro {
    QStringList memo;
    void LimparLog() override {}
    void AcrescentarLog(const QString& l) override { memo << l; }
    void ExibirStatus(int, const QString&) override {}
    void ExibirBarraProgresso(int, int) override {}
    void ExibirChave(const QString&) override {}
    void ExibirArquivo(const QString&) override {}
    void HabilitarProcessar(bool) override {}
    void OcultarDivergencias() override {}
    void Repintar() override {}
};

// Drops a leading UTF-8 byte order mark, so the result compares equal to the text handed to the
// writer. A file that cannot be opened gives an empty string, which fails a comparison with real
// content.
QString Ler(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray bytes = f.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
    }
    return QString::fromUtf8(bytes);
}

// The database lives as long as the suite, while the connection and both temporary folders are new
// for each test.
class NFCeExportadas : public ::testing::Test {
protected:
    static void SetUpTestSuite() { banco_ = new testsupport::BancoTeste(); }
    static void TearDownTestSuite() { delete banco_; }
    void SetUp() override {
        // Set before the log run starts, so that the log goes to this test's own folder.
        qputenv("MRL_EXPORTADOR_LOG", logs_.path().toUtf8());
        NovaExecucaoLog(QStringLiteral("teste"));
        conexao_ = std::make_unique<Connection>(banco_->Params());
        conexao_->Open();
        // Rows of an earlier test would still be in the shared database.
        conexao_->ExecSQL(QStringLiteral("delete from TBCUPOMFISCAL"));
    }
    void TearDown() override {
        // The connection and the log are closed here, before the fixture's destruction removes the
        // temporary folders.
        conexao_.reset();
        FecharLog();
        qunsetenv("MRL_EXPORTADOR_LOG");
    }
    // The bound values follow the column list, not the order of the parameters, and the series is
    // fixed at 1. The default emission is the last minute of March, so ordinary rows also test
    // that the period's end is included.
    void Cupom(int id, int ecf, int numero, const char* cancelado, int status, int modelo,
               const QString& chave, const QString& xml,
               const QDateTime& emissao = QDateTime(QDate(2025, 3, 31), QTime(23, 59))) {
        conexao_->ExecSQL(
            QStringLiteral("insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_CANCELADO, "
                           "CUF_DTEMISSAO, DFE_MODELO, DFE_NUMERO, DFE_SERIE, DFE_CHAVE, "
                           "DFE_STATUS, DFE_XML) values (?, ?, ?, ?, ?, ?, 1, ?, ?, ?)"),
            {id, ecf, QString::fromLatin1(cancelado), emissao, modelo, numero, chave, status,
             xml.toUtf8()});
    }

    static testsupport::BancoTeste* banco_;
    QTemporaryDir logs_, tmp_;
    std::unique_ptr<Connection> conexao_;
};

testsupport::BancoTeste* NFCeExportadas::banco_ = nullptr;

TEST_F(NFCeExportadas, VendidasCanceladasEDenegadasNasSuasPastas) {
    const QString k = t::ChaveNFCe();
    // One signed note numbered 1 serves most rows, whose own numbers differ. That lets the test
    // tell whether a value came from the row or from the XML.
    const QString proc =
        t::NFCeProc(t::Assinar(t::NFCe(1), "NFe", "infNFe"), t::ProtNFe(k, 100, 2));
    const QString k55 = dfe::testing::ChaveExemplo();
    const QString nfe = t::NFCeProc(t::Assinar(dfe::testing::NFeExemplo(), "NFe", "infNFe"),
                                    t::ProtNFe(k55, 100, 2));
    // Number 124 goes in before 123, so insertion order cannot pass for the query's order.
    Cupom(1, 7, 124, "S", 101, 65, k, proc);
    Cupom(2, 7, 123, "N", 100, 65, k, proc);
    Cupom(3, 8, 5, "S", 301, 65, k, proc);   // denied whatever CUF_CANCELADO
    Cupom(4, 9, 1, "N", 100, 65, k, proc);   // set aside as non-fiscal
    Cupom(5, 9, 2, "N", 100, 65, k55, nfe);  // an NF-e among the coupons: skipped
    Cupom(6, 9, 3, "X", 100, 65, k, proc);   // neither sold nor cancelled
    Cupom(7, 9, 4, "N", 100, 55, k, proc);   // another model
    // Midnight on 1 April is the first moment outside the period.
    Cupom(8, 9, 5, "N", 100, 65, k, proc, QDateTime(QDate(2025, 4, 1), QTime(0, 0)));

    const auto linhas = LerNFCe(*conexao_, QDate(2025, 3, 1), QDate(2025, 3, 31));
    // Of the eight coupons the query drops 6 by its "X", 7 by its model and 8 by its date.
    ASSERT_EQ(linhas.size(), 5u);
    EXPECT_EQ(linhas[0].Numero, 123);  // ECF, then number
    EXPECT_EQ(linhas[1].Numero, 124);

    Tela tela;
    TLogTela log(tela);
    TManifestoXML manifesto;
    auto vendidas = CriarTabelaNotasRelatorio();
    auto canceladas = CriarTabelaNotasRelatorio();
    const QString pasta = tmp_.path() + QStringLiteral("/NFCE");
    // Of the five rows read, 4 is in the non-fiscal set and 5 fails the model check, which leaves
    // one sold, one cancelled and one denied file.
    EXPECT_EQ(GerarXMLNFCe(linhas, {4}, pasta, manifesto, {*vendidas, *canceladas}, log), 3);
    EXPECT_TRUE(tela.memo.contains(QStringLiteral("Gerando XML de NFC-e")));

    QStringList arquivos;
    for (QDirIterator it(tmp_.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        arquivos << QDir(tmp_.path()).relativeFilePath(it.next());
    }
    arquivos.sort();
    const QString sufixo = k + QStringLiteral("-procNFCe.xml");
    // The expected order follows the sort by character code, in which "/" comes before "_".
    EXPECT_EQ(
        arquivos,
        QStringList(
            {QStringLiteral("NFCE/ECF007_NFCE000123_SERIE01_") + sufixo,
             QStringLiteral("NFCE_CANCELADAS/#CANCELADA#_ECF007_NFCE000124_SERIE01_") + sufixo,
             QStringLiteral("NFCE_DENEGADAS/") + sufixo}));
    const QString gravado = Ler(pasta + QStringLiteral("/ECF007_NFCE000123_SERIE01_") + sufixo);
    // The file must hold the stored text unchanged, since a change inside the signed element would
    // break the signature checked next.
    EXPECT_EQ(gravado, proc);
    QString msg;
    EXPECT_TRUE(t::AssinaturaConfere(gravado, "infNFe", msg)) << msg.toStdString();

    // Three files but two report rows: the denied note appears in neither table.
    ASSERT_EQ(vendidas->RecordCount(), 1);
    ASSERT_EQ(canceladas->RecordCount(), 1);
    vendidas->First();
    // The report takes the note's ID, which carries "NFe" in front of the key.
    EXPECT_EQ(vendidas->Value(QStringLiteral("CHAVE")).toString(), QStringLiteral("NFe") + k);
    EXPECT_EQ(vendidas->Value(QStringLiteral("NUMERO")).toInt(), 1);  // the XML's number
}

TEST_F(NFCeExportadas, ChaveOuXMLQueNaoServemParamAExportacao) {
    const QString k = t::ChaveNFCe();
    const QString proc =
        t::NFCeProc(t::Assinar(t::NFCe(1), "NFe", "infNFe"), t::ProtNFe(k, 100, 2));
    Tela tela;
    TLogTela log(tela);
    auto vendidas = CriarTabelaNotasRelatorio();
    auto canceladas = CriarTabelaNotasRelatorio();
    const QString pasta = tmp_.path() + QStringLiteral("/NFCE");
    // Each call gets a fresh manifest and returns the exporter's message, or an empty string when
    // nothing was thrown. Any other exception type escapes and fails the test.
    auto erro = [&](const TNFCeExportada& l) {
        TManifestoXML manifesto;
        try {
            GerarXMLNFCe({l}, {}, pasta, manifesto, {*vendidas, *canceladas}, log);
        } catch (const EExportadorXML& e) {
            return e.Mensagem();
        }
        return QString();
    };
    TNFCeExportada l;
    l.Id = 1;
    l.ECF = 1;
    l.Numero = 1;
    l.Serie = 1;
    l.Status = 100;
    l.Cancelado = QStringLiteral("N");
    l.XML = proc.toUtf8();
    // 44 characters with the model in its place, so that only the name check stands between it
    // and a path outside the folder.
    l.Chave = QStringLiteral("../../") + k.mid(6);
    // Six characters replace the first six of the key, which keeps its length. With status 100 and
    // "N" the row takes the sold path.
    EXPECT_EQ(erro(l), QStringLiteral("Chave invalida para nome de arquivo: ") + l.Chave);
    // Status 302 is a denial, so the same key now reaches the other naming function, the one that
    // uses the key alone.
    l.Status = 302;
    EXPECT_EQ(erro(l), QStringLiteral("Chave invalida para nome de arquivo: ") + l.Chave);
    // The refusal has to come before any folder is created, inside the target or elsewhere under
    // the temporary folder.
    EXPECT_FALSE(QFileInfo::exists(pasta));
    EXPECT_TRUE(QDir(tmp_.path()).isEmpty());
}

TEST_F(NFCeExportadas, EventosDeCancelamentoArmazenadosPeloAmbiente) {
    QTemporaryDir dados;
    // Points the event store at a temporary folder, and so comes before the first event is stored.
    qputenv("MRL_EXPORTADOR_DADOS", dados.path().toUtf8());
    const QString k = t::ChaveNFCe(1);
    const QString k2 = t::ChaveNFCe(2);
    // The coupons carry no XML because the events are found by the coupon's key.
    Cupom(1, 1, 1, "S", 101, 65, k, QString());
    Cupom(2, 1, 2, "S", 101, 65, k, QString());  // the same key twice: read once
    Cupom(3, 1, 3, "S", 101, 65, k2, QString());
    Cupom(4, 1, 4, "N", 100, 65, t::ChaveNFCe(4), QString());
    const QString evento = t::ProcEvento(t::Evento(k, 1));
    GravarEventoXML(k, evento, 0);
    // This coupon was sold, so its event must stay out of the export although it is stored.
    GravarEventoXML(t::ChaveNFCe(4), t::ProcEvento(t::Evento(t::ChaveNFCe(4), 1)), 0);

    const QString pasta = tmp_.path() + QStringLiteral("/NFCE_CANCELADAS");
    {
        // The block gives this run its own screen, so its log lines do not mix with those of the
        // second run.
        Tela tela;
        TLogTela log(tela);
        TManifestoXML manifesto;
        // Three cancelled coupons hold two distinct keys, and only k has a stored event, hence one
        // file.
        EXPECT_EQ(GerarXMLCancelamentos(*conexao_, QDate(2025, 3, 1), QDate(2025, 3, 31), 0, pasta,
                                        manifesto, log),
                  1);
        EXPECT_EQ(QDir(pasta).entryList(QDir::Files),
                  QStringList(k + QStringLiteral("-evento-1.xml")));
        const QString gravado = Ler(pasta + QLatin1Char('/') + k + QStringLiteral("-evento-1.xml"));
        EXPECT_EQ(t::ErroSchema(gravado, "NFe-PL010b/procEventoCancNFe_v1.00.xsd"), QString());
        QString msg;
        EXPECT_TRUE(t::AssinaturaConfere(gravado, "infEvento", msg)) << msg.toStdString();
        // The whole log is compared: k2 is reported once, and the repeated k adds no line.
        EXPECT_EQ(tela.memo,
                  QStringList(
                      QStringLiteral("Sem evento adicional de cancelamento para exportar: ") + k2));
    }
    // A homologation run finds nothing stored under its environment.
    QDir(pasta).removeRecursively();
    Tela tela;
    TLogTela log(tela);
    TManifestoXML manifesto;
    // Same coupons and store, but environment 1, while both events were stored under 0.
    EXPECT_EQ(GerarXMLCancelamentos(*conexao_, QDate(2025, 3, 1), QDate(2025, 3, 31), 1, pasta,
                                    manifesto, log),
              0);
    // The folder was removed after the first run, so its absence shows that a run without events
    // does not create it.
    EXPECT_FALSE(QFileInfo::exists(pasta));
    // One line for each distinct cancelled key, k and k2; the duplicate coupon does not make a
    // third.
    EXPECT_EQ(tela.memo.size(), 2);
    qunsetenv("MRL_EXPORTADOR_DADOS");
}

}  // namespace
