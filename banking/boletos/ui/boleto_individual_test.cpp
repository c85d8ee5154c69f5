/*
 * Prints slips into a PDF file, with no windows, against a database shared by the suite, and
 * checks the order of slip, stamp and preview. One test reads the value back from the printed
 * text; the other makes the title and then the company unavailable and expects no stamp. Hooks set
 * before each test redirect the printer and silence the windows.
 */
#include "banking/boletos/ui/boleto_individual.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>

#include "banking/boleto_dm/ui/boleto_dm.h"
#include "banking/boletofc/ui/fx_boleto_fc_impressao.h"
#include "banking/boletos/testing/apoio_boletos_teste.h"
#include "banking/testing/boleto_fc_teste.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/report/testing/test_app.h"
#include "testsupport/banco_teste.h"

namespace banking {
namespace {

using platform::base::Currency;

// The database and its rows are made once for the suite, so a test that changes a row must put it
// back. The folder and the PDF name belong to each test, so no file is left over from another one.
class BoletoIndividual : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform::report::testing::EnsureApplication();
        banco_ = std::make_unique<testsupport::BancoTeste>();
        testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, banco_->Params());
        Executar(
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_CIDADE, "
            "EMP_UF) values (1, 'Mercearia Sao Joao Ltda', '11222333000181', 'Osasco', 'SP')");
        Executar(
            "insert into TB_CONFIG_BOLETO (ID, ID_BANCO, AGENCIA, AGENCIA_DIGITO, CONTA, "
            "CONTA_DIGITO, CARTEIRA, PERCENTUAL_JUROS, PERCENTUAL_MULTA, LAYOUT_CNAB) "
            "values (1, 'cobBancoInter', '1234', '5', '98765', '0', '109', 0, 0, 0)");
        Executar(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_ENDCIDADE, "
            "CLI_ENDUF) values (3, 'Ana Tecidos do Bairro', '123.456.789-09', 'Osasco', 'SP')");
        Executar(
            "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_SITUACAO, REC_NUMDOCUMENTO, "
            "REC_DTVENCIMENTO, REC_VALOR) values (4242, 3, 'A', 'NF 77', '2027-01-20', 100)");
    }
    static void TearDownTestSuite() { banco_.reset(); }
    void SetUp() override {
        pdf_ = dir_.filePath(QStringLiteral("boleto.pdf"));
        teste::ImprimirBoletosEm(pdf_);
        // The lambda holds this fixture's pointer, so TearDown has to clear the hook before the
        // fixture is gone.
        DefinirPreparacaoBoletoIndividual(
            [this](TBoleto& b) { teste::PrepararBoletoSemJanelas(b, dir_.path()); });
    }
    void TearDown() override {
        DefinirCriarImpressoraBoleto(nullptr);
        DefinirPreparacaoBoletoIndividual(nullptr);
    }
    static void Executar(const char* sql) {
        teste::ExecutarNoBanco(banco_->Params(), QString::fromUtf8(sql));
    }

    inline static std::unique_ptr<testsupport::BancoTeste> banco_;
    teste_fc::BancoSlipRegistrado leiaute_;
    QTemporaryDir dir_;
    QString pdf_;
};

TEST_F(BoletoIndividual, TheSlipCarriesTheGivenValueAndTheStampComesAfterItWasAdded) {
    bool marcado = false;
    // Starts as true so that the check below fails if the callback never runs.
    bool pdfAoMarcar = true;
    // Raw amounts carry four decimals, so 1234500 is 123,45. The stored value is 100, which lets
    // the printed text show which of the two was used.
    EmitirBoletoIndividual(nullptr, 4242, Currency::FromRaw(1234500), [&] {
        marcado = true;
        pdfAoMarcar = QFileInfo::exists(pdf_);
    });
    EXPECT_TRUE(marcado);
    EXPECT_FALSE(pdfAoMarcar);  // stamped before the preview
    ASSERT_EQ(platform::report::testing::PdfPageCount(pdf_), 1);
    const QString texto = platform::report::testing::PdfText(pdf_);
    EXPECT_TRUE(texto.contains(QStringLiteral("Ana Tecidos do Bairro"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("123,45"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("100,00"))) << texto.toStdString();
}

TEST_F(BoletoIndividual, AFailureBeforeTheSlipWasAddedLeavesTheTitleUnstamped) {
    bool marcado = false;
    // A title gone since the list was read.
    EXPECT_THROW(
        EmitirBoletoIndividual(nullptr, 9999, Currency::FromInt(10), [&] { marcado = true; }),
        std::exception);
    EXPECT_FALSE(marcado);
    // No company row: the configuration is refused before the slip is added.
    Executar("update TBEMPRESA set EMP_IDEMPRESA = 2");
    // A try block instead of EXPECT_THROW, because the message is checked too. ADD_FAILURE does
    // not leave the test, so the company row is restored below in either case.
    try {
        EmitirBoletoIndividual(nullptr, 4242, Currency::FromInt(10), [&] { marcado = true; });
        ADD_FAILURE() << "printed without the company";
    } catch (const std::exception& e) {
        EXPECT_FALSE(QString::fromUtf8(e.what()).isEmpty());
    }
    Executar("update TBEMPRESA set EMP_IDEMPRESA = 1");
    EXPECT_FALSE(marcado);
    EXPECT_FALSE(QFileInfo::exists(pdf_));
}

}  // namespace
}  // namespace banking
