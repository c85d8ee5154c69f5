/*
 * Takes issued notes from a test database to the finished folder: rows are inserted, read back by
 * LerNFeEmitidas and handed to GerarXMLNFe, then files, manifest, screen log and report are
 * compared. One database serves the whole suite, so SetUp empties the note and event tables before
 * each test. The emission date in the table differs from the one inside the XML, which shows that
 * the selection goes by the column and the report by the XML.
 */
#include "tools/xmlexport/export/store/nfe_emitidas.h"

#include "dfe/security/core/testing/nfe_exemplo.h"
#include "platform/base/currency.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "testsupport/banco_teste.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/checks/core/manifesto_xml.h"
#include "tools/xmlexport/export/core/tabelas_relatorio.h"
#include "tools/xmlexport/fiscalxml/testing/nfce_teste.h"
#include "tools/xmlexport/road/core/log_tela.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

namespace {

using namespace tools::xmlexport;
using platform::db::Connection;
namespace t = tools::xmlexport::teste;

// Keeps the log lines for the test to search; the other screen calls are dropped.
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

class NFeEmitidas : public ::testing::Test {
protected:
    // The suite owns the database through a plain static pointer, so TearDownTestSuite has to
    // delete it.
    static void SetUpTestSuite() { banco_ = new testsupport::BancoTeste(); }
    static void TearDownTestSuite() { delete banco_; }
    void SetUp() override {
        qputenv("MRL_EXPORTADOR_LOG", logs_.path().toUtf8());
        NovaExecucaoLog(QStringLiteral("teste"));
        conexao_ = std::make_unique<Connection>(banco_->Params());
        conexao_->Open();
        conexao_->ExecSQL(QStringLiteral("delete from TB_NFELETRONICA_EVENTO"));
        conexao_->ExecSQL(QStringLiteral("delete from TBNFSAIDA"));
    }
    void TearDown() override {
        // The connection goes first, before the suite can delete the database it is open on.
        conexao_.reset();
        FecharLog();
        qunsetenv("MRL_EXPORTADOR_LOG");
    }
    // The series is fixed at 1 in the SQL. The XML is stored as UTF-8 bytes, the encoding
    // GerarXMLNFe decodes.
    void Nota(int id, const char* situacao, const QDateTime& emissao, const QString& chave,
              const QString& xml) {
        conexao_->ExecSQL(
            QStringLiteral("insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, "
                           "NFS_DTEMISSAO, NFS_NFE_CHAVE, NFS_NFE_XML) values (?, 1, ?, ?, ?, ?)"),
            {id, QString::fromLatin1(situacao), emissao, chave, xml.toUtf8()});
    }

    static testsupport::BancoTeste* banco_;
    QTemporaryDir logs_, tmp_;
    std::unique_ptr<Connection> conexao_;
};

testsupport::BancoTeste* NFeEmitidas::banco_ = nullptr;

TEST_F(NFeEmitidas, NotasDoPeriodoGravadasComALinhaDoRelatorio) {
    const QString chave = dfe::testing::ChaveExemplo();
    const QString proc = t::NFCeProc(t::Assinar(dfe::testing::NFeExemplo(), "NFe", "infNFe"),
                                     t::ProtNFe(chave, 100, 2));
    const QString nfce =
        t::NFCeProc(t::Assinar(t::NFCe(1), "NFe", "infNFe"), t::ProtNFe(t::ChaveNFCe(), 100, 2));
    // Pads n to 19 digits behind a 25-digit prefix, which gives the 44 digits of a key. Only rows
    // that the query must leave out use it, so it does not matter that their XML holds the sample
    // note with another key.
    auto outra = [](int n) {
        return QStringLiteral("3525031122233300018155001%1").arg(n, 19, 10, QLatin1Char('0'));
    };
    // Notes 1 and 2 sit on the two edges of the period, midnight of the first day and 23:59 of the
    // last. Notes 4 and 5 lie one minute beyond those edges, and note 3 is inside the period but
    // has situation C.
    Nota(1, "E", QDateTime(QDate(2025, 3, 1), QTime(0, 0)), chave, proc);
    Nota(2, "E", QDateTime(QDate(2025, 3, 31), QTime(23, 59)), t::ChaveNFCe(), nfce);  // skipped
    Nota(3, "C", QDateTime(QDate(2025, 3, 15), QTime(8, 0)), outra(3), proc);
    Nota(4, "E", QDateTime(QDate(2025, 4, 1), QTime(0, 0)), outra(4), proc);
    Nota(5, "E", QDateTime(QDate(2025, 2, 28), QTime(23, 59)), outra(5), proc);

    const auto notas = LerNFeEmitidas(*conexao_, QDate(2025, 3, 1), QDate(2025, 3, 31));
    // The query does not look at the model, so the NFC-e is still among the two. GerarXMLNFe drops
    // it later and returns 1.
    ASSERT_EQ(notas.size(), 2u);
    EXPECT_EQ(notas[0].Chave, chave);
    EXPECT_EQ(notas[1].Chave, t::ChaveNFCe());

    Tela tela;
    TLogTela log(tela);
    TManifestoXML manifesto;
    auto relatorio = CriarTabelaNotasRelatorio();
    // A leftover row from an earlier export. The report can hold exactly one record at the end
    // only if this one was removed.
    relatorio->Append({QDateTime(), 9, 9, QStringLiteral("antiga"), 0});
    const QString pasta = tmp_.path() + QStringLiteral("/NFS");
    EXPECT_EQ(GerarXMLNFe(notas, pasta, manifesto, *relatorio, log), 1);
    EXPECT_TRUE(tela.memo.contains(QStringLiteral("Gerando XML de NF-e")));
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files),
              QStringList(chave + QStringLiteral("-procNFe.xml")));
    EXPECT_EQ(manifesto.Quantidade(), 1);
    ASSERT_EQ(relatorio->RecordCount(), 1);
    relatorio->First();
    // The table says 1 March for this note and its XML 15 January at 10:00; the report shows the
    // XML's value with its time.
    EXPECT_EQ(relatorio->Value(QStringLiteral("DTHR_CADASTRO")).toDateTime(),
              QDateTime(QDate(2025, 1, 15), QTime(10, 0)));
    EXPECT_EQ(relatorio->Value(QStringLiteral("NUMERO")).toInt(), 1);
    EXPECT_EQ(relatorio->Value(QStringLiteral("SERIE")).toInt(), 1);
    EXPECT_EQ(relatorio->Value(QStringLiteral("CHAVE")).toString(), QStringLiteral("NFe") + chave);
    EXPECT_EQ(relatorio->Value(QStringLiteral("TOTAL_NF")).value<platform::base::Currency>(),
              platform::base::Currency::FromRaw(100000));
}

}  // namespace
