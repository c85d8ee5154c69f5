/*
 * Tests the GTIN query against a scripted module, without a real service. The fixture points the
 * log and the settings file at a temporary folder and scripts a successful answer, which each test
 * then alters as needed. The cases cover when a GTIN counts as validated, the exact text shown and
 * logged, and a failure before the query is sent.
 */
#include "products/product/core/consulta_gtin.h"

#include "framework/startup/core/app_info.h"
#include "framework/startup/core/config_ini.h"
#include "platform/base/erro.h"
#include "platform/log/log_writer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace products {
namespace {

// The NF-e module's GTIN client, scripted: answers (or not) with the given answer, or fails.
class TModuloGTINTeste : public IModuloGTIN, public IConsultaGTIN {
public:
    // The script starts out answering; a test sets this to false to act out a service that gives
    // no answer.
    bool Responde = true;
    // When not empty, configuring throws this text, which acts out a failure before the query.
    QString FalhaConfigurar;
    TRespostaGTIN RespostaScript;
    QStringList Consultados;
    QStringList Progresso;

    // One object plays both module and client, so a test sets up and inspects a single place.
    IConsultaGTIN& FxGTIN1() override { return *this; }
    void ConfigurarConsultaGTIN() override {
        if (!FalhaConfigurar.isEmpty())
            throw platform::base::EErro(FalhaConfigurar);
    }
    framework::TAoProgressoFiscal& AoProgressoGTIN() override { return FAoProgresso; }
    void AtualizarStatusGtinProduto(int, bool) override {}
    bool Consultar(const QString& GTIN) override {
        Consultados << GTIN;
        // The callback starts empty and is handed out by reference for the progress runner to
        // fill; calling it while empty would throw.
        if (FAoProgresso)
            FAoProgresso(QStringLiteral("Consultando GTIN"));
        return Responde;
    }
    TRespostaGTIN Resposta() const override { return RespostaScript; }

private:
    framework::TAoProgressoFiscal FAoProgresso;
};

class ConsultaGTINTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before anything changes, because TearDown needs the former options to put the
        // global log writer back.
        anterior_ = platform::log::LogWriter::Global().Options();
        auto opcoes = anterior_;
        opcoes.folder = pasta_.path() + "/LOG/";
        platform::log::LogWriter::Global().Reconfigure(opcoes);
        framework::UsarArquivoConfigINI(pasta_.path() + "/config.ini");
        // Values follow the field order of TRespostaGTIN. Day 4 and month 3 differ, so a swapped
        // date format would show up in the text test.
        modulo.RespostaScript = {QDateTime(QDate(2026, 3, 4), QTime(10, 11, 12)),
                                 "GTIN-13",
                                 kStatusGTINConsultaSucesso,
                                 "Consulta realizada com sucesso",
                                 "ARROZ 5KG",
                                 "10063021",
                                 "1700100"};
    }
    // Runs before the temporary folder is destroyed with the fixture, so the global writer has
    // left it by then.
    void TearDown() override {
        platform::log::LogWriter::Global().Reconfigure(anterior_);
        framework::UsarArquivoConfigINI(framework::PastaPrograma() + "config.ini");
    }
    QString Log() const {
        // Flushes first so that entries just written are in the file when it is read. A file that
        // cannot be opened gives empty text, which makes the log checks fail.
        platform::log::LogWriter::Global().Flush();
        QFile f(platform::log::LogWriter::Global().CurrentFile());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir pasta_;
    platform::log::LogWriterOptions anterior_;
    TModuloGTINTeste modulo;
};

TEST_F(ConsultaGTINTest, OnlyASuccessfulAnswerMatchingNcmAndCestValidates) {
    // In the last row the scripted answer is a full match, yet it must not validate because the
    // service did not respond. The CEST mismatch row sends six digits and expects the padded form
    // in the message.
    const struct {
        const char* nome;
        int status;
        const char* ncm;
        const char* cest;
        bool responde;
        bool validou;
        const char* erro;  // part of the error text; "" for none
    } casos[] = {
        {"sucesso", kStatusGTINConsultaSucesso, "10063021", "1700100", true, true, ""},
        {"sem NCM nem CEST na resposta", kStatusGTINConsultaSucesso, "", "", true, true, ""},
        // A registry refusal carries no NCM or CEST: it must not count as validated.
        {"GTIN recusado", 9494, "", "", true, false, ""},
        {"NCM divergente", kStatusGTINConsultaSucesso, "22030000", "1700100", true, false,
         "NCM consultado na SEFAZ \"22030000\" não corresponde ao NCM \"10063021\""},
        {"CEST divergente", kStatusGTINConsultaSucesso, "10063021", "300100", true, false,
         "CEST consultado na SEFAZ \"0300100\" não corresponde ao CEST \"1700100\""},
        {"sem resposta", kStatusGTINConsultaSucesso, "10063021", "1700100", false, false, ""},
    };
    // Each round sets all the fields that vary, so no row depends on the one before it.
    for (const auto& c : casos) {
        modulo.Responde = c.responde;
        modulo.RespostaScript.CodigoStatus = c.status;
        modulo.RespostaScript.NCM = QString::fromUtf8(c.ncm);
        modulo.RespostaScript.CEST = QString::fromUtf8(c.cest);
        // Masked product codes show that the comparison works on digits: "10.06.30.2.1" has to
        // equal "10063021".
        const TResultadoConsultaGTIN r =
            ConsultarGTINProduto(modulo, "7891234567895", "10.06.30.2.1", "17.001.00");
        EXPECT_EQ(r.Respondeu, c.responde) << c.nome;
        EXPECT_EQ(r.Validou, c.validou) << c.nome;
        if (QString::fromUtf8(c.erro).isEmpty()) {
            EXPECT_TRUE(r.Erro.isEmpty()) << c.nome << ": " << r.Erro.toStdString();
        } else {
            // Looks for a part of the message, as the real text goes on after the two codes.
            EXPECT_TRUE(r.Erro.contains(QString::fromUtf8(c.erro)))
                << c.nome << ": " << r.Erro.toStdString();
        }
        // Text follows the answer and not the validation, so the mismatch rows must carry it as
        // well.
        EXPECT_EQ(r.Texto.isEmpty(), !c.responde) << c.nome;
    }
}

TEST_F(ConsultaGTINTest, TheAnswerIsShownAndLoggedAsEightLines) {
    const TResultadoConsultaGTIN r =
        ConsultarGTINProduto(modulo, "7891234567895", "10.06.30.2.1", "1700100");
    // Stops the test here on failure, since the text checks below rely on the successful script.
    ASSERT_TRUE(r.Validou);
    EXPECT_EQ(r.Texto, QString::fromUtf8("GTIN Consultado: 7891234567895\n"
                                         "Retorno: 04/03/2026 10:11:12\n"
                                         "Status: 9490\n"
                                         "Motivo: Consulta realizada com sucesso\n"
                                         "Tipo GTIN: GTIN-13\n"
                                         "Produto: ARROZ 5KG\n"
                                         "NCM: 10063021\n"
                                         "CEST: 1700100"));
    // Proves that the query was sent once, with the GTIN unchanged.
    EXPECT_EQ(modulo.Consultados, QStringList{"7891234567895"});
    const QString log = Log();
    EXPECT_TRUE(log.contains("[INFO] " + framework::PrefixoLog() +
                             " Consulta de GTIN - Cadastro de Produto"))
        << log.toStdString();
    // The last of the eight lines is checked too, so a log cut off after its title would fail.
    EXPECT_TRUE(log.contains("CEST: 1700100"));
}

// The error is thrown while configuring, so the client must not be reached and the list of queried
// GTINs stays empty. The empty NCM and CEST play no part, as the comparisons come later.
TEST_F(ConsultaGTINTest, AConfigurationErrorIsTheErrorText) {
    modulo.FalhaConfigurar = kConsultaGTINIndisponivel;
    const TResultadoConsultaGTIN r = ConsultarGTINProduto(modulo, "7891234567895", "", "");
    EXPECT_FALSE(r.Respondeu);
    EXPECT_FALSE(r.Validou);
    EXPECT_EQ(r.Erro, kConsultaGTINIndisponivel);
    EXPECT_TRUE(modulo.Consultados.isEmpty());
    EXPECT_EQ(MensagemErroConsultaGTIN(r.Erro),
              QString::fromUtf8("Ocorreu o seguinte erro ao consultar o GTIN na SEFAZ:\n") +
                  kConsultaGTINIndisponivel +
                  QString::fromUtf8("\nEntre em contato com o suporte técnico."));
}

}  // namespace
}  // namespace products
