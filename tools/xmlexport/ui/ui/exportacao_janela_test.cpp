// The export run from the main window: "Processar" over a real database with the program's
// passes, the archive's dialog answered, the boxes of the program's message service.
#include "tools/xmlexport/ui/ui/interface_exportacao_janela.h"

#include "framework/testing/banco_suite_teste.h"
#include "framework/testing/servico_teste.h"
#include "platform/base/format_settings.h"
#include "platform/db/connection.h"
#include "platform/os/zip_leitura.h"
#include "testsupport/banco_teste.h"
#include "tools/xmlexport/base/core/config_exportador.h"
#include "tools/xmlexport/base/core/log_execucao.h"
#include "tools/xmlexport/fiscalxml/testing/nfce_teste.h"
#include "tools/xmlexport/ui/store/passos_exportador.h"
#include "tools/xmlexport/ui/ui/frm_principal.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

namespace {

using namespace tools::xmlexport;
namespace t = tools::xmlexport::teste;

// Drives the real window, passes and export interface over one database shared by the suite, while
// each test gets its own temporary folder for log, data, settings and archive.
class ExportacaoJanela : public framework::teste::TesteComBanco<testsupport::BancoTeste,
                                                                framework::ServicoMensagensTest> {
protected:
    static void SetUpTestSuite() {
        TesteComBanco::SetUpTestSuite();
        platform::db::Connection c(banco_->Params());
        c.Open();
        // Adds a company only when the table is empty; the update that follows has no filter, so
        // it gives the same name and CNPJ to whatever rows are there.
        if (c.ExecScalar(QStringLiteral("select count(*) from TBEMPRESA")).toInt() == 0) {
            c.ExecSQL(QStringLiteral("insert into TBEMPRESA (EMP_IDEMPRESA) values (1)"));
        }
        c.ExecSQL(QStringLiteral("update TBEMPRESA set EMP_RAZAOSOCIAL = ?, EMP_CNPJCPF = ?"),
                  {QStringLiteral("MERCADO TESTE LTDA"), QStringLiteral("11.222.333/0001-81")});
        const QDate dia(2025, 3, 15);
        // One model 55 note, number 7, series 1, dated 15 March 2025. It lies inside the period
        // that SetUp chooses, 1 to 31 March, and is the single entry expected in the archive.
        c.ExecSQL(QStringLiteral("insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, "
                                 "NFS_DTEMISSAO, NFS_VLRNOTAFISCAL, NFS_NFE_CHAVE, NFS_NFE_XML) "
                                 "values (7, 1, 'E', ?, 1000, ?, ?)"),
                  {QDateTime(dia, QTime(10, 0)), t::ChaveNota(55, 7, 1, dia),
                   t::NotaAutorizada(55, 7, 1, dia).toUtf8()});
    }

    void SetUp() override {
        ServicoMensagensTest::SetUp();
        platform::base::FormatSettings() = platform::base::TFormatSettings::Brazilian();
        ASSERT_TRUE(pasta_.isValid());
        // Both variables are set before the window is built, so that log and data go to the test's
        // folder; TearDown removes them again for later tests.
        qputenv("MRL_EXPORTADOR_LOG", pasta_.filePath(QStringLiteral("log")).toUtf8());
        qputenv("MRL_EXPORTADOR_DADOS", pasta_.filePath(QStringLiteral("dados")).toUtf8());
        UsarArquivoConfigINI(pasta_.filePath(QStringLiteral("xmlexport.ini")));
        QFile f(pasta_.filePath(QStringLiteral("config.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Config]\r\nBancoServidor=\r\nBancoCaminho=" + banco_->Params().database.toUtf8() +
                "\r\n");
        // Closed before the window is given the path, so the database settings are fully on disk
        // when they are read.
        f.close();
        janela_ = std::make_unique<TfrmPrincipal>(passos_, pasta_.filePath("config.ini"));
        interface_ = std::make_unique<TInterfaceExportacaoJanela>(*janela_);
        // Without this call GerarArquivos throws instead of exporting.
        passos_.DefinirInterfaceExportacao(interface_.get());
        janela_->findChild<QDateEdit*>(QStringLiteral("edtDataInicial"))->setDate({2025, 3, 1});
        janela_->findChild<QDateEdit*>(QStringLiteral("edtDataFinal"))->setDate({2025, 3, 31});
        // Only the NF-e: the NFC-e passes ask SEFAZ, which this test leaves to theirs.
        janela_->findChild<QCheckBox*>(QStringLiteral("ckNFCe"))->setChecked(false);
        janela_->findChild<QCheckBox*>(QStringLiteral("ckNFEntrada"))->setChecked(false);
    }
    void TearDown() override {
        // The interface was built on the window, so it is released first.
        interface_.reset();
        janela_.reset();
        // The log lives in the temporary folder, which goes away with the fixture; it is closed
        // while the folder still exists.
        FecharLog();
        qunsetenv("MRL_EXPORTADOR_LOG");
        qunsetenv("MRL_EXPORTADOR_DADOS");
        ServicoMensagensTest::TearDown();
    }

    QTemporaryDir pasta_;
    TPassosExportador passos_;
    std::unique_ptr<TfrmPrincipal> janela_;
    std::unique_ptr<TInterfaceExportacaoJanela> interface_;
};

TEST_F(ExportacaoJanela, ProcessarExportaOPeriodoEEncerraComSucesso) {
    QStringList oferecidos;
    bool botoesDesligados = false;
    const QString arquivo = pasta_.filePath(QStringLiteral("contador.zip"));
    auto* processar = janela_->findChild<QPushButton*>(QStringLiteral("btnProcessar"));
    auto* fechar = janela_->findChild<QPushButton*>(QStringLiteral("btnFechar"));
    // Stands in for the file dialog. It records the suggested name and samples the buttons from
    // inside the run, the moment when they must be disabled; after click() returns they are
    // enabled again and the state could no longer be seen.
    janela_->EscolherArquivoBackup = [&](const QString& nome) {
        oferecidos << nome;
        botoesDesligados = !processar->isEnabled() && !fechar->isEnabled();
        return arquivo;
    };
    janela_->show();
    processar->click();

    // The suggested name joins the CNPJ without its punctuation, the word XML and the two ends of
    // the period: 11.222.333/0001-81 and 1 to 31 March 2025 give this text. Comparing the whole
    // list also proves the dialog was asked once.
    EXPECT_EQ(oferecidos, QStringList{QStringLiteral("11222333000181_XML_20250301_20250331")});
    EXPECT_TRUE(botoesDesligados);
    EXPECT_TRUE(processar->isEnabled());
    EXPECT_TRUE(fechar->isEnabled());
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos.constFirst().Titulo, QStringLiteral("Arquivos XML"));
    EXPECT_EQ(janelas_->Dialogos.constFirst().Mensagem,
              QStringLiteral("Geração de arquivos efetuado com sucesso!"));
    platform::os::TZipLeitura zip;
    QString erro;
    ASSERT_TRUE(zip.Abrir(arquivo, erro)) << erro.toStdString();
    // Exactly one entry, under the NFS folder and named by the note's key.
    ASSERT_EQ(zip_get_num_entries(zip.Zip(), 0), 1);
    EXPECT_EQ(QString::fromUtf8(zip_get_name(zip.Zip(), 0, 0)),
              QStringLiteral("NFS/") + t::ChaveNota(55, 7, 1, QDate(2025, 3, 15)) +
                  QStringLiteral("-procNFe.xml"));
    // The report is written beside the archive, in the folder chosen for it, and is not an entry
    // of the zip.
    EXPECT_TRUE(
        QFileInfo::exists(pasta_.filePath(QStringLiteral("Modelo 55 - Notas Emitidas.PDF"))));

    // A cancelled dialog ends without a box.
    janelas_->Dialogos.clear();
    // An empty name is how a cancelled dialog is told. The same window is run again, so this also
    // shows that a finished run leaves it usable and that cancelling enables the button again.
    janela_->EscolherArquivoBackup = [](const QString&) { return QString(); };
    processar->click();
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
    EXPECT_TRUE(processar->isEnabled());
}

}  // namespace
