/*
 * Prints the voiding of a number range to PDF through the report component and judges the result
 * from outside, by the text extracted from the page and by what pdfinfo reports. The fixture fills
 * one authorised voiding in nfe_, and each printing test adjusts that state or the component's
 * options, calls ImprimirINUTILIZACAOPDF and opens the file whose name comes from the digits of
 * the ID. The base fixture has to be set up first, since danfe_ and nfe_ are ready to use only
 * after it.
 */
#include "dfe/nfe/danfe/core/danfe_inutilizacao.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/danfe/core/danfe_rl.h"
#include "dfe/nfe/danfe/core/testing/danfe_teste.h"
#include "dfe/nfe/model/core/nfe.h"
#include "platform/report/testing/test_app.h"

namespace dfe::nfe {
namespace {

namespace rt = platform::report::testing;

class ImpressaoInutilizacao : public testing::DANFeTeste {
protected:
    void SetUp() override {
        DANFeTeste::SetUp();
        // A fixed print time makes the footer line predictable; it is expected as 06/01/2026
        // 09:30:00.
        danfe_.DataHoraImpressao = QDateTime(QDate(2026, 1, 6), QTime(9, 30, 0));
        TinutDFe& inut = nfe_.InutNFe();
        // The file name is this ID without its two leading letters, followed by the suffix in
        // Arquivo().
        inut.ID = "ID352612345678000190550010000000100000000015";
        TRetInutDFe& r = inut.RetInutDFe;
        r.tpAmb = TFxTipoAmbiente::taProducao;
        r.cUF = 35;
        r.ano = 26;
        r.Modelo = 55;
        r.Serie = 1;
        r.nNumIni = 10;
        r.nNumFin = 15;
        r.cStat = 102;
        r.xMotivo = "Inutilizacao de numero homologado";
        r.nProt = "135260000012345";
        r.dhRecbto = QDateTime(QDate(2026, 1, 5), QTime(14, 15, 16));
        // The bar stands for a line break, so the two halves are looked up separately and the bar
        // itself must be gone from the page.
        r.xJust = "NUMERACAO PULADA|POR FALHA DO SISTEMA";
    }
    QString Arquivo() const {
        return dir_.path() + "/352612345678000190550010000000100000000015-procInutNFe.pdf";
    }
};

TEST_F(ImpressaoInutilizacao, FieldsFooterAndFileName) {
    danfe_.Sistema = "Retaguarda";
    danfe_.Usuario = "MARIA";
    danfe_.ImprimirINUTILIZACAOPDF();
    EXPECT_EQ(danfe_.ArquivoPDF, Arquivo());
    const QString texto = rt::PdfText(Arquivo());
    for (const char* esperado :
         {"INUTILIZAÇÃO DE NUMERAÇÃO DA NF-E",
          "Não possui valor fiscal, simples representação do fato indicado abaixo.",
          "CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA.",
          "INUTILIZAÇÃO DE NUMERAÇÃO",
          "ORGÃO",
          "AMBIENTE",
          "ANO",
          "MODELO",
          "SÉRIE",
          "NÚMERAÇÃO INUTILIZADA",
          "STATUS",
          "Nº PROTOCOLO",
          "JUSTIFICATIVA",
          "PRODUÇÃO",
          "10 a 15",
          "102 - Inutilizacao de numero homologado",
          "135260000012345 05/01/2026 14:15:16",
          "NUMERACAO PULADA",
          "POR FALHA DO SISTEMA",
          "DATA E HORA DA IMPRESSÃO: 06/01/2026 09:30:00",
          "Retaguarda - MARIA"}) {
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n"
                                                                 << qPrintable(texto);
    }
    // The justification's line break starts a new line.
    EXPECT_FALSE(texto.contains("PULADA|POR"));
    const QString info = rt::RunTool("pdfinfo", {Arquivo()});
    EXPECT_TRUE(info.contains("Title:           Inutilização")) << qPrintable(info);
}

TEST_F(ImpressaoInutilizacao, CreditLineCases) {
    struct Caso {
        QString sistema, usuario, esperado;
    };
    // Blanks are trimmed, the separator appears when both names are filled, and the default system
    // name stands in when both are blank.
    const Caso casos[] = {
        {" Retaguarda ", "", "Retaguarda"},
        {"Retaguarda", "JOAO", "Retaguarda - JOAO"},
        {"", "JOAO", "JOAO"},
        {"  ", "", TFxDFeReport::SistemaPadrao()},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(TfrmNFeDAInutRLRetrato::LinhaCredito(c.sistema, c.usuario), c.esperado);
    }
    // The same rule is checked through a real print: with no system, the user stands without a
    // leading separator.
    danfe_.Sistema = "";
    danfe_.Usuario = "JOAO";
    danfe_.ImprimirINUTILIZACAOPDF();
    const QString texto = rt::PdfText(Arquivo());
    EXPECT_TRUE(texto.contains("JOAO"));
    EXPECT_FALSE(texto.contains(" - JOAO"));
}

TEST_F(ImpressaoInutilizacao, WithANoteTheTitleHasNineDigits) {
    TNFe nota;
    nota.Ide.nNF = 1234;
    // Dates are day counts here: 46027 is 5 January 2026, the date expected in the document info.
    nota.Ide.dEmi = 46027;
    nota.Dest.xNome = "CLIENTE";
    nota.Dest.CNPJCPF = "12345678000190";
    // Even with number formatting off, 1234 must appear in the title as 000.001.234.
    danfe_.FormatarNumeroDocumento = false;
    nfe_.InutNFe().RetInutDFe.tpAmb = TFxTipoAmbiente::taHomologacao;
    danfe_.ImprimirINUTILIZACAOPDF(&nota);
    const QString info = rt::RunTool("pdfinfo", {Arquivo()});
    EXPECT_TRUE(info.contains("Inutilização - Nota fiscal nº 000.001.234")) << qPrintable(info);
    EXPECT_TRUE(
        info.contains("Número:000.001.234; Data de emissão: 05/01/2026; Destinatário: "
                      "CLIENTE; CNPJ: 12345678000190"))
        << qPrintable(info);
    EXPECT_TRUE(rt::PdfText(Arquivo()).contains("HOMOLOGAÇÃO - SEM VALOR FISCAL"));

    // The stream starts with other content, which shows that the PDF is written from the beginning
    // and not appended.
    QByteArray bytes = "antes";
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadWrite);
    danfe_.ImprimirINUTILIZACAOPDF(stream, &nota);
    EXPECT_TRUE(bytes.startsWith("%PDF"));
}

TEST_F(ImpressaoInutilizacao, AnIdOfAnotherShapeWritesNothing) {
    // The ID supplies the file name, so one with path characters must throw before any file is
    // created.
    nfe_.InutNFe().ID = "ID35/../../x";
    EXPECT_THROW(danfe_.ImprimirINUTILIZACAOPDF(), EFxNFeException);
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace
}  // namespace dfe::nfe
