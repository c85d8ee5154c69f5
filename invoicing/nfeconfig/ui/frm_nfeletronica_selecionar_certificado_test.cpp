#include "invoicing/nfeconfig/ui/frm_nfeletronica_selecionar_certificado.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/servico_teste.h"
#include "invoicing/nfeconfig/store/banco_configuracao_teste.h"
#include "invoicing/nfeconfig/store/configuracao_nfe.h"
#include "invoicing/nfeconfig/ui/frm_nfeletronica_config.h"
#include "platform/ui/grade_dados.h"

namespace invoicing {
namespace {

using dfe::testing::CertificadoGerado;
using dfe::testing::FabricaCertificados;

// A test A1 folder with a valid, an expired and a CNPJ-less certificate.
class CertificadosNFe : public framework::ServicoMensagensTest {
protected:
    void SetUp() override {
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        ServicoMensagensTest::SetUp();
        valido_ = fabrica_.Gerar({"EMPRESA A:11222333000181", "", "", -1, 365}, "senha");
        vencido_ = fabrica_.Gerar({"EMPRESA B:11444777000161", "", "", -400, -2}, "senha");
        semCNPJ_ = fabrica_.Gerar({"PESSOA SEM DOCUMENTO", "", "", -1, 365}, "senha");
        fabrica_.GravarNaPasta(valido_, "a", false);
        fabrica_.GravarNaPasta(vencido_, "b", false);
        fabrica_.GravarNaPasta(semCNPJ_, "c", false);
        ssl_.PastaCertificados = fabrica_.Pasta();
        ssl_.SetSenha("senha");
    }
    // Makes the row of that serial number current in the picker's grid.
    static void Escolher(TfrmNFEletronicaSelecionarCertificado& j, const QString& serie) {
        const int linha = j.Dados.Find({"NumeroSerie"}, {serie});
        ASSERT_GE(linha, 0);
        auto* visao = j.gridDados->Visao();
        visao->setCurrentIndex(visao->model()->index(linha, 0));
        j.Dados.MoveTo(linha);
    }
    FabricaCertificados fabrica_;
    CertificadoGerado valido_, vencido_, semCNPJ_;
    dfe::TDFeSSL ssl_;
};

TEST_F(CertificadosNFe, ListingPickerAndTheRefusalOfAnExpiredCertificate) {
    TConsultaCertificadosNFeFx consulta(ssl_);
    const auto lista = consulta.Listar();
    // The certificate without a CNPJ is left out.
    ASSERT_EQ(lista.size(), 2u);
    for (const auto& c : lista) {
        EXPECT_EQ(c.Tipo, "A1");
        EXPECT_TRUE(c.NumeroSerie == valido_.numeroSerie || c.NumeroSerie == vencido_.numeroSerie);
    }
    EXPECT_EQ(FormatarCNPJCertificado("1222333000181"), "01.222.333/0001-81");
    // The expired one is listed but cannot be confirmed; the valid one can.
    int exibicoes = 0;
    const QString serie = TfrmNFEletronicaSelecionarCertificado::SelecionarCertificado(
        nullptr, consulta, {}, [&](TfrmNFEletronicaSelecionarCertificado& j) {
            ++exibicoes;
            EXPECT_EQ(j.windowTitle(), "Selecionar Certificado");
            EXPECT_EQ(j.Dados.RecordCount(), 2);
            Escolher(j, vencido_.numeroSerie);
            j.btConfirma->click();
            EXPECT_EQ(janelas_->Dialogos.size(), 1);
            EXPECT_EQ(janelas_->Dialogos.value(0).Mensagem,
                      "O certificado selecionado está vencido.");
            EXPECT_NE(j.result(), QDialog::Accepted);
            Escolher(j, valido_.numeroSerie);
            j.btConfirma->click();
            return j.result();
        });
    EXPECT_EQ(exibicoes, 1);
    EXPECT_EQ(serie, valido_.numeroSerie);
    // A filter that leaves nothing: a warning and no picker.
    janelas_->Dialogos.clear();
    const QString nenhum = TfrmNFEletronicaSelecionarCertificado::SelecionarCertificado(
        nullptr, consulta, [](const TCertificadoNFe&) { return false; },
        [&](TfrmNFEletronicaSelecionarCertificado&) {
            ++exibicoes;
            return int(QDialog::Accepted);
        });
    EXPECT_EQ(nenhum, "");
    EXPECT_EQ(exibicoes, 1);
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem,
              "Nenhum certificado atende aos critérios de seleção.");
    // A listing that fails: the error, nothing chosen.
    struct Falha : IConsultaCertificadosNFe {
        std::vector<TCertificadoNFe> Listar() override { throw std::runtime_error("sem leitor"); }
    } falha;
    janelas_->Dialogos.clear();
    EXPECT_EQ(TfrmNFEletronicaSelecionarCertificado::SelecionarCertificado(nullptr, falha), "");
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem,
              "Não foi possível consultar os certificados: sem leitor");
}

TEST_F(CertificadosNFe, TheWindowShowsTheChosenCertificate) {
    QTemporaryDir ini;
    ASSERT_TRUE(ini.isValid());
    FabricaCertificados::Gravar(
        ini.filePath("config.ini"),
        QStringLiteral("[WEBSERVICE]\nPastaCertificados=%1\n").arg(fabrica_.Pasta()).toUtf8());
    const QString antes = framework::ConfigINI().FileName();
    framework::UsarArquivoConfigINI(ini.filePath("config.ini"));
    teste::BancoConfiguracao banco;
    {
        TfrmNFEletronicaConfig f(nullptr, banco.Definicao(), teste::kChave);
        f.Campo("CERTIFICADO_SENHA")->setText("senha");
        emit f.Campo("CERTIFICADO_SENHA")->textEdited("senha");
        f.SelecionarCertificado = [&] { return QString(valido_.numeroSerie); };
        f.ProcurarCertificado->click();
        EXPECT_EQ(f.Campo("CERTIFICADO_NUMERO")->text(), valido_.numeroSerie);
        EXPECT_EQ(f.Sessao()->Valor("CERTIFICADO_NUMERO").toString(), valido_.numeroSerie);
        EXPECT_EQ(f.RazaoSocialCertificado->text(), "EMPRESA A");
        EXPECT_EQ(f.CNPJCertificado->text(), "11.222.333/0001-81");
        EXPECT_EQ(f.VencimentoCertificado->text(),
                  QDate::currentDate().addDays(365).toString("dd/MM/yyyy"));
        // A number that no certificate has empties the displays; giving up changes nothing.
        f.Campo("CERTIFICADO_NUMERO")->setText("FFFF");
        emit f.Campo("CERTIFICADO_NUMERO")->textEdited("FFFF");
        EXPECT_EQ(f.RazaoSocialCertificado->text(), "");
        EXPECT_EQ(f.VencimentoCertificado->text(), "");
        f.SelecionarCertificado = [] { return QString(); };
        f.ProcurarCertificado->click();
        EXPECT_EQ(f.Sessao()->Valor("CERTIFICADO_NUMERO").toString(), "FFFF");
    }
    framework::UsarArquivoConfigINI(antes);
}

}  // namespace
}  // namespace invoicing
