/*
 * Tests the purchase entry export from the table to the files on disk and the execution log. Five
 * entries are inserted, the reader must pick three of them, and the writer must turn one into a
 * file and log the other two as blank. The fixture points the log at a temporary folder, because
 * the test reads the log file back to compare the exact message.
 */
#include "tools/xmlexport/export/store/entradas.h"

#include "dfe/security/core/testing/nfe_exemplo.h"
#include "platform/db/connection.h"
#include "testsupport/banco_teste.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/checks/core/manifesto_xml.h"
#include "tools/xmlexport/fiscalxml/testing/nfce_teste.h"
#include "tools/xmlexport/road/core/log_tela.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace {

using namespace tools::xmlexport;
using platform::db::Connection;
namespace t = tools::xmlexport::teste;

// Only the log lines are recorded, in memo; the progress and status calls that the export makes
// fall on empty methods.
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

class EntradasExportacao : public ::testing::Test {
protected:
    static void SetUpTestSuite() { banco_ = new testsupport::BancoTeste(); }
    static void TearDownTestSuite() { delete banco_; }
    // The environment variable has to be in place before the run's log is started, and TearDown
    // undoes the steps in reverse: connection, log, variable.
    void SetUp() override {
        qputenv("MRL_EXPORTADOR_LOG", logs_.path().toUtf8());
        NovaExecucaoLog(QStringLiteral("teste"));
        conexao_ = std::make_unique<Connection>(banco_->Params());
        conexao_->Open();
    }
    void TearDown() override {
        conexao_.reset();
        FecharLog();
        qunsetenv("MRL_EXPORTADOR_LOG");
    }
    // The number is the id plus 100, so entry 2 has number 102 and a mix-up of the two columns is
    // visible. The XML is a QVariant so that a test can pass bytes or a null.
    void Entrada(int id, const char* situacao, const QDate& data, const QString& chave,
                 const QVariant& xml) {
        conexao_->ExecSQL(
            QStringLiteral("insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_SITUACAO, NFE_DTENTRADA, "
                           "NFE_NUMERO, NFE_SERIE, NFE_CHAVE, NFE_XML) values (?, ?, ?, ?, '1', "
                           "?, ?)"),
            {id, QString::fromLatin1(situacao), data, 100 + id, chave, xml});
    }

    static testsupport::BancoTeste* banco_;
    QTemporaryDir logs_, tmp_;
    std::unique_ptr<Connection> conexao_;
};

testsupport::BancoTeste* EntradasExportacao::banco_ = nullptr;

TEST_F(EntradasExportacao, FechadasDoPeriodoGravadasEEmBrancoRegistradas) {
    const QString chave = dfe::testing::ChaveExemplo();
    const QString proc = t::NFCeProc(t::Assinar(dfe::testing::NFeExemplo(), "NFe", "infNFe"),
                                     t::ProtNFe(chave, 100, 2));
    // Shared by entries 2 to 5, none of which may produce a file. A file under this key would show
    // that a wrong entry was exported.
    const QString outra = QStringLiteral("35250311222333000181550010000009991000009990");
    Entrada(1, "F", QDate(2025, 3, 31), chave, proc.toUtf8());
    Entrada(2, "F", QDate(2025, 3, 1), outra, QByteArray(" \n\t "));  // blank: logged
    Entrada(3, "F", QDate(2025, 3, 2), outra, QVariant());            // null: logged
    // Entries 4 and 5 each break one condition only: the first is in the period but not closed,
    // the second is closed but a day late. Both carry valid XML, so nothing but the selection can
    // exclude them.
    Entrada(4, "A", QDate(2025, 3, 15), outra, proc.toUtf8());        // open: not selected
    Entrada(5, "F", QDate(2025, 4, 1), outra, proc.toUtf8());         // after the period

    const auto entradas = LerEntradas(*conexao_, QDate(2025, 3, 1), QDate(2025, 3, 31));
    ASSERT_EQ(entradas.size(), 3u);
    // Index 1 also proves the id order. By date the entries would come as 2, 3, 1, and this
    // position would hold entry 3.
    EXPECT_EQ(entradas[1].Id, QStringLiteral("2"));
    EXPECT_EQ(entradas[1].Numero, QStringLiteral("102"));
    EXPECT_EQ(entradas[1].Serie, QStringLiteral("1"));
    // The date column is cast to text in the query, so this pins the form in which the database
    // renders it.
    EXPECT_EQ(entradas[1].DataEntrada, QStringLiteral("2025-03-01"));

    Tela tela;
    TLogTela log(tela);
    TManifestoXML manifesto;
    const QString pasta = tmp_.path() + QStringLiteral("/NFEntrada");
    // One file out of the three selected: entry 1 is written, while the blank entry 2 and the null
    // entry 3 are skipped.
    EXPECT_EQ(GerarXMLNFEntrada(entradas, pasta, manifesto, log), 1);
    EXPECT_TRUE(tela.memo.contains(QStringLiteral("Gerando XML de NF-Entrada")));
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files),
              QStringList(chave + QStringLiteral("-procNFe.xml")));

    // Closed before it is read so that the messages are complete on disk. TearDown calls FecharLog
    // again, so a second call has to be harmless.
    FecharLog();
    QFile f(ArquivoLog());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    EXPECT_EQ(texto.count(QStringLiteral("[ENTRADA_SEM_XML]")), 2);
    // Compares the whole message, which fixes the order of the arguments as well as the wording.
    EXPECT_TRUE(texto.contains(
        QStringLiteral("[ENTRADA_SEM_XML] ID=2; numero=102; serie=1; data entrada=2025-03-01; "
                       "chave=") +
        outra +
        QStringLiteral("; XML nulo, vazio ou somente espacos; entrada ignorada na exportacao; "
                       "banco preservado.")))
        << texto.toStdString();
}

}  // namespace
