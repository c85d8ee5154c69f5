/*
 * Exercises the bank-slip module from its constructor defaults to a printed PDF. The suite stores
 * one company row and one configuration row, and the printing test loads them through Configurar,
 * adds two titles and calls Visualizar. A replaced printer factory sends the pages to a file in a
 * temporary folder, where page count and text can be read back. The factory and the session
 * pointer are global state, so both are put back to nullptr after use.
 */
#include "banking/boleto_dm/ui/boleto_dm.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>
#include <memory>

#include "banking/boleto_dm/store/config_boleto_firedac.h"
#include "banking/boletofc/ui/fx_boleto_fc_impressao.h"
#include "banking/testing/boleto_fc_teste.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"

namespace banking {
namespace {

using platform::base::Currency;

class ModuloBoleto : public ::testing::Test {
protected:
    // The application object comes first because printing and text rendering in Qt need one. The
    // rows inserted here serve every test in the suite, which leaves them unchanged.
    static void SetUpTestSuite() {
        platform::report::testing::EnsureApplication();
        banco_ = std::make_unique<testsupport::BancoTeste>();
        testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, banco_->Params());
        Executar(
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_CIDADE, "
            "EMP_UF) values (1, 'Mercearia Sao Joao Ltda', '11222333000181', 'Osasco', 'SP')");
        // The interest percentage of 2 and the message "Obrigado" are what the title checks below
        // rely on.
        Executar(
            "insert into TB_CONFIG_BOLETO (ID, ID_BANCO, AGENCIA, AGENCIA_DIGITO, CONTA, "
            "CONTA_DIGITO, CARTEIRA, PERCENTUAL_JUROS, PERCENTUAL_MULTA, MENSAGEM, LAYOUT_CNAB) "
            "values (1, 'cobBancoInter', '1234', '5', '98765', '0', '109', 2, 2, 'Obrigado', 0)");
    }
    static void TearDownTestSuite() { banco_.reset(); }
    // Runs even when a test fails midway, so a factory that captured a test's local variables by
    // reference cannot outlive them.
    void TearDown() override { DefinirCriarImpressoraBoleto(nullptr); }
    static void Executar(const char* sql) {
        platform::db::Connection c(banco_->Params());
        c.Open();
        platform::db::Query q(c);
        q.SetSQL(QString::fromUtf8(sql));
        q.ExecSQL();
    }

    inline static std::unique_ptr<testsupport::BancoTeste> banco_;
    teste_fc::BancoSlipRegistrado leiaute;
    QTemporaryDir dir;
};

TEST_F(ModuloBoleto, TheModuleStartsWithItsStoredSettings) {
    TBoleto m;
    EXPECT_EQ(m.fxBoleto().FxBoletoFC(), &m.fxBoletoFCFortes());
    EXPECT_EQ(m.fxBoleto().Banco().TipoCobranca(), cobNenhum);
    EXPECT_EQ(m.fxBoleto().Banco().TamanhoMaximoNossoNum(), 10);
    EXPECT_EQ(m.fxBoleto().Cedente().TipoInscricao(), pJuridica);
    EXPECT_EQ(m.fxBoleto().Cedente().IdentDistribuicao, tbBancoDistribui);
    EXPECT_EQ(m.fxBoleto().Configuracoes.WebService.VersaoDF, QStringLiteral("1.2"));
    EXPECT_EQ(m.fxBoletoFCFortes().LayOut, lPadrao);
    EXPECT_TRUE(m.fxBoletoFCFortes().MostrarPreview);
    EXPECT_EQ(m.fxBoletoFCFortes().NumCopias, 1);
    EXPECT_EQ(ModuloBoletoSessao(), nullptr);
    DefinirModuloBoletoSessao(&m);
    EXPECT_EQ(ModuloBoletoSessao(), &m);
    // The module is a local variable, so the global pointer is cleared before it goes out of
    // scope.
    DefinirModuloBoletoSessao(nullptr);
}

TEST_F(ModuloBoleto, VisualizarConfiguresAgainAndPrintsEveryTitle) {
    TBoleto m;
    // The temporary folder stands in for the program's folder, which keeps the test independent of
    // where it runs.
    m.PastaPrograma = [this] { return dir.path(); };
    m.Configurar();
    EXPECT_EQ(m.fxBoleto().Banco().TipoCobranca(), cobBancoInter);
    framework::TConsultaComConexao config = AbrirConfiguracaoBoleto();
    for (const char* codigo : {"101", "102"}) {
        platform::db::MemoryTable dados;
        for (const char* campo :
             {"REC_DTVENCIMENTO", "REC_IDRECEBER", "REC_NUMDOCUMENTO", "REC_CLICNPJCPF",
              "REC_CLIRAZAOSOCIAL", "CLI_ENDERECO", "CLI_ENDNUMERO", "CLI_ENDBAIRRO",
              "CLI_ENDCIDADE", "CLI_ENDUF", "CLI_ENDCEP"}) {
            platform::db::MemoryField f;
            f.name = QString::fromLatin1(campo);
            // The due date is the one real date column; the rest, the code included, are text.
            f.type = f.name == QStringLiteral("REC_DTVENCIMENTO")
                         ? platform::db::FieldType::Date
                         : platform::db::FieldType::VarChar;
            dados.AddField(f);
        }
        dados.Open();
        // Five values for eleven columns: the address fields get none, so the slips are also
        // printed from a customer without an address.
        dados.Append({QDate(2025, 4, 10), codigo, codigo, "12345678909", "José Ninguém"});
        const TFxTitulo& t = m.AdicionarTituloEmissao(CamposDe(dados), CamposDe(config.Consulta()),
                                                      Currency::FromInt(150), true);
        // 2 percent of 150 is 3.00, the amount that must appear later in the printed instructions.
        EXPECT_DOUBLE_EQ(t.ValorMoraJuros, 3.0);
        EXPECT_EQ(t.Mensagem, QStringList{QStringLiteral("Obrigado")});
    }
    const QString pdf = dir.filePath(QStringLiteral("boletos.pdf"));
    // Starts as a non-empty word so that finding it empty later proves two things: the factory was
    // called, and it was given no printer name.
    QString impressora = QStringLiteral("nenhuma");
    DefinirCriarImpressoraBoleto([&](const QString& nome) {
        impressora = nome;
        auto p = std::make_unique<QPrinter>();
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(pdf);
        return p;
    });
    // With preview, setup and progress off, the print goes straight to the printer from the
    // factory and waits for no window.
    m.fxBoletoFCFortes().MostrarPreview = false;
    m.fxBoletoFCFortes().MostrarSetup = false;
    m.fxBoletoFCFortes().MostrarProgresso = false;
    // A bank different from the stored one makes the reload visible: the type must be
    // cobBancoInter again after the call.
    m.fxBoleto().Banco().SetTipoCobranca(cobBradesco);  // Visualizar configures again
    m.Visualizar();
    EXPECT_EQ(m.fxBoleto().Banco().TipoCobranca(), cobBancoInter);
    EXPECT_TRUE(impressora.isEmpty());  // the current printer
    // One page for each of the two titles added.
    EXPECT_EQ(platform::report::testing::PdfPageCount(pdf), 2);
    const QString texto = platform::report::testing::PdfText(pdf);
    EXPECT_TRUE(texto.contains(QString::fromUtf8("José Ninguém")));
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Cobrar juros de R$ 3,00 por mês")));
}

}  // namespace
}  // namespace banking
