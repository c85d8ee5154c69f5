#include "tools/fiscalfiles/sintegra/ui/frm_principal_sintegra.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/connection.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>

namespace tools::sintegra {
namespace {

class JanelaSintegra : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        platform::db::Connection c(banco_->Params());
        c.ExecSQL(QString::fromUtf8(
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_INSCESTRG, "
            "EMP_ENDERECO, EMP_NUMERO, EMP_BAIRRO, EMP_CIDADE, EMP_CEP, EMP_UF, EMP_FONE, "
            "EMP_RESPONSAVEL) values (1, 'Mercado Bom Preço Ltda', '11222333000181', "
            "'110042490114', 'Praça da Sé', '10', 'Sé', 'São Paulo', '01001000', 'SP', "
            "'1133334444', 'Maria')"));
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    void SetUp() override {
        exibidor_ = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor_);
        QFile f(pasta_.filePath(QStringLiteral("config.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[SINTEGRA]\nDirArquivoSintegra=%1/\nNotaFiscal=0\nNFCe=1\n")
                    .arg(pasta_.path())
                    .toUtf8());
        f.close();
        config_ =
            std::make_unique<framework::TConfigINI>(pasta_.filePath(QStringLiteral("config.ini")));
        bd_ = std::make_unique<TBD>(banco_->Params());
    }
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }

    static testsupport::BancoTeste* banco_;
    QTemporaryDir pasta_;
    std::shared_ptr<framework::TExibidorTeste> exibidor_;
    std::unique_ptr<framework::TConfigINI> config_;
    std::unique_ptr<TBD> bd_;
};

testsupport::BancoTeste* JanelaSintegra::banco_ = nullptr;

TEST_F(JanelaSintegra, AbreComOMesAnteriorGeraEGuardaAsOpcoes) {
    TfrmPrincipal janela(*bd_, *config_);
    janela.Hoje = [] { return QDate(2026, 1, 15); };
    janela.show();
    // The month before today, the inventory of the year before, the options of config.ini.
    EXPECT_EQ(janela.edtMesInicial->currentText(), QStringLiteral("Dezembro"));
    EXPECT_EQ(janela.edtMesFinal->currentIndex(), 11);
    EXPECT_EQ(janela.edtAno->value(), 2025);
    EXPECT_EQ(janela.edtInventarioData->date(), QDate(2025, 12, 31));
    EXPECT_FALSE(janela.edtInventarioData->isEnabled());
    EXPECT_FALSE(janela.ckNotaFiscal->isChecked());
    EXPECT_TRUE(janela.ckNFCe->isChecked());
    EXPECT_FALSE(janela.ckbFinalidadeRetificacao->isChecked()) << "a normal file unless asked";
    EXPECT_EQ(janela.edArquivo->text(),
              pasta_.path() + QStringLiteral("/11222333000181_20260115.TXT"));
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Morlan - Sintegra 2.0"));
    EXPECT_LE(janela.width(), 1366);
    EXPECT_LE(janela.height(), 768);
    janela.ckInventario->click();
    EXPECT_TRUE(janela.edtInventarioData->isEnabled());
    janela.ckInventario->click();

    // An end month before the start month is refused with nothing run.
    janela.edtMesInicial->setCurrentIndex(2);
    janela.edtMesFinal->setCurrentIndex(1);
    janela.btConfirma->click();
    ASSERT_EQ(exibidor_->Dialogos.size(), 1);
    EXPECT_TRUE(exibidor_->Dialogos.last().Mensagem.contains(
        QString::fromUtf8("O Mês Final deve ser maior ou igual ao Mês Inicial")));
    EXPECT_TRUE(janela.btConfirma->isEnabled());
    EXPECT_FALSE(QFile::exists(janela.edArquivo->text()));

    // A valid period: the file, the success message, the options saved, the window disabled.
    janela.edtMesInicial->setCurrentIndex(11);
    janela.edtMesFinal->setCurrentIndex(11);
    janela.ckNotaFiscal->setChecked(true);
    QStringList relatorio;
    janela.MostrarRelatorio = [&](const QStringList& erros) { relatorio = erros; };
    janela.btConfirma->click();
    EXPECT_TRUE(QFile::exists(janela.edArquivo->text()));
    {
        // Record 10 ends with the purpose of the file: 1, normal.
        QFile arquivo(janela.edArquivo->text());
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        const QByteArray registro10 = arquivo.readLine().trimmed();
        ASSERT_EQ(registro10.size(), 126);
        EXPECT_TRUE(registro10.startsWith("10"));
        EXPECT_EQ(registro10.at(125), '1');
    }
    if (janela.ListaErros().isEmpty()) {
        ASSERT_EQ(exibidor_->Dialogos.size(), 2);
        EXPECT_EQ(exibidor_->Dialogos.last().Mensagem,
                  QStringLiteral("Arquivo \"%1\" gerado com exito").arg(janela.edArquivo->text()));
    } else {
        EXPECT_EQ(relatorio, janela.ListaErros());
    }
    EXPECT_FALSE(janela.btConfirma->isEnabled());
    EXPECT_FALSE(janela.pnCorpo->isEnabled());
    EXPECT_EQ(janela.lblGeral->text(), QStringLiteral("Registros selecionados"));
    framework::TConfigINI relido(pasta_.filePath(QStringLiteral("config.ini")));
    EXPECT_TRUE(relido.Sintegra().GerarNotaFiscal());
}

TEST_F(JanelaSintegra, ProcurarGuardaAPastaERelatorioListaOsAchados) {
    TfrmPrincipal janela(*bd_, *config_);
    janela.Hoje = [] { return QDate(2026, 4, 2); };
    janela.show();
    QString pastaPedida, nomePedido;
    const QString escolhido = pasta_.filePath(QStringLiteral("outra/S.TXT"));
    janela.EscolherArquivo = [&](const QString& pasta, const QString& nome) {
        pastaPedida = pasta;
        nomePedido = nome;
        return escolhido;
    };
    janela.btProcurar->click();
    EXPECT_EQ(nomePedido, QStringLiteral("11222333000181_20260402"));
    EXPECT_EQ(pastaPedida, pasta_.path() + QStringLiteral("/"));
    EXPECT_EQ(janela.edArquivo->text(), escolhido);
    EXPECT_TRUE(config_->Sintegra().Diretorio().endsWith(QStringLiteral("outra/")));
    // A folder that does not exist stops the run at the file.
    janela.btConfirma->click();
    ASSERT_FALSE(exibidor_->Dialogos.isEmpty());
    EXPECT_TRUE(exibidor_->Dialogos.last().Mensagem.contains(
        QString::fromUtf8("Caminho informado para o arquivo  inválido!")));
    // Cancelling the dialog changes nothing.
    janela.EscolherArquivo = [](const QString&, const QString&) { return QString(); };
    janela.btProcurar->click();
    EXPECT_EQ(janela.edArquivo->text(), escolhido);

    TfrmSintegraRelErro rel({QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("três")},
                            nullptr, QDateTime(QDate(2026, 4, 2), QTime(9, 5, 7)));
    const QStringList linhas = rel.memRelatorio->toPlainText().split(QChar('\n'));
    EXPECT_EQ(linhas,
              (QStringList{QString::fromUtf8("Relatório de Erros - Geração do arquivo sintegra"),
                           QString(48, QChar('=')), QStringLiteral("Data : 02/04/2026 - 09:05:07"),
                           QString(), QStringLiteral("um"), QStringLiteral("dois"),
                           QString::fromUtf8("três")}));
    EXPECT_FALSE(rel.btConfirma->isVisibleTo(&rel));
    EXPECT_EQ(rel.btCancela->text(), QStringLiteral("&Fechar"));
}

}  // namespace
}  // namespace tools::sintegra
