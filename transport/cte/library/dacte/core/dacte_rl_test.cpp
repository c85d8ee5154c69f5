#include "transport/cte/library/dacte/core/dacte_rl.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>

#include "platform/report/report_engine.h"
#include "transport/cte/library/conversions/core/cte_exception.h"
#include "transport/cte/library/dacte/core/dacte_retrato.h"
#include "transport/cte/library/dacte/core/dacte_retrato_a5.h"
#include "transport/testing/dacte_teste.h"

namespace transport::teste {
namespace {

using cte::TLeiauteDACTe;
using cte::TTamanhoPapel;
namespace rt = platform::report::testing;

// A one-page layout naming its kind and its document.
class LeiauteGravado : public cte::TfrmDACTeRL {
public:
    LeiauteGravado(QStringList& chamadas, TLeiauteDACTe leiaute)
        : chamadas_(chamadas), leiaute_(leiaute) {}
    platform::report::PreparedReport Preparar() override {
        chamadas_ << QString("%1 %2 stream=%3")
                         .arg(cte::NomeLeiauteDACTe(leiaute_))
                         .arg(fpCTe->ide().nCT)
                         .arg(fpStream ? "true" : "false");
        platform::report::ReportDefinition d;
        d.title.height = 10;
        d.title.Add(platform::report::Element::Text(0, 0, 80, 5, "CT-e"));
        return platform::report::PrepareReport(d, {});
    }

private:
    QStringList& chamadas_;
    TLeiauteDACTe leiaute_;
};

class ComponenteDACTe : public DACTeTeste {
protected:
    void Gravar() {
        dacte_.FabricaLeiaute = [this](TLeiauteDACTe l) {
            return std::make_unique<LeiauteGravado>(chamadas_, l);
        };
    }
    QStringList chamadas_;
};

TEST_F(ComponenteDACTe, LayoutByPaperSizeAndStreamAlwaysA4) {
    Gravar();
    Carregar(1);
    struct Caso {
        TTamanhoPapel papel;
        const char* impressao;
        const char* arquivo;
    };
    const Caso casos[] = {
        {TTamanhoPapel::tpA4, "TfrmDACTeRLRetrato 1 stream=false",
         "TfrmDACTeRLRetrato 1 stream=false"},
        {TTamanhoPapel::tpA4_2vias, "TfrmDACTeRLRetrato 1 stream=false",
         "TfrmDACTeRLRetrato 1 stream=false"},
        {TTamanhoPapel::tpA5, "TfrmDACTeRLRetratoA5 1 stream=false",
         "TfrmDACTeRLRetratoA5 1 stream=false"},
    };
    for (const Caso& c : casos) {
        dacte_.TamanhoPapel = c.papel;
        chamadas_.clear();
        dacte_.ImprimirDACTe();
        dacte_.ImprimirDACTePDF();
        QBuffer fluxo;
        fluxo.open(QIODevice::ReadWrite);
        dacte_.ImprimirDACTePDF(fluxo);
        EXPECT_EQ(chamadas_,
                  (QStringList{c.impressao, c.arquivo, "TfrmDACTeRLRetrato 1 stream=true"}))
            << static_cast<int>(c.papel);
    }
    // The default factory knows both layouts.
    EXPECT_NE(dynamic_cast<cte::TfrmDACTeRLRetratoA5*>(
                  cte::TFxCTeDACTeRL::CriarLeiautePadrao(TLeiauteDACTe::RetratoA5).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<cte::TfrmDACTeRLRetrato*>(
                  cte::TFxCTeDACTeRL::CriarLeiautePadrao(TLeiauteDACTe::Retrato).get()),
              nullptr);
}

TEST_F(ComponenteDACTe, ThreeDocumentsOneJobEachNumberingItsPages) {
    for (int n : {1, 2, 3}) {
        cte::TCTe& c = Carregar(n);
        // Enough issuer notes to take a second page.
        for (int i = 0; i < 70; ++i) {
            auto& o = c.Compl().ObsCont().New();
            o.xCampo = QString("CAMPO%1").arg(i);
            o.xTexto = "TEXTO";
        }
    }
    dacte_.ImprimirDACTe();
    ASSERT_EQ(saida_.trabalhos.size(), 1u);
    const auto& job = saida_.trabalhos.front();
    EXPECT_FALSE(job.previa);
    ASSERT_EQ(job.relatorios.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const PreparedReport& r = job.relatorios[i];
        ASSERT_EQ(r.PageCount(), 2) << i;
        EXPECT_EQ(Texto(r, 0, "folha"), "1/2") << i;
        EXPECT_EQ(Texto(r, 1, "folha"), "2/2") << i;
        EXPECT_EQ(Texto(r, 0, "numero"), QString("000.000.00%1").arg(i + 1).toStdString());
    }
    // With the preview the same job opens captioned, with a filter to save it.
    dacte_.MostraPreview = true;
    dacte_.ImprimirDACTe(&fx_.Conhecimentos().Items(1).CTe());
    ASSERT_EQ(saida_.trabalhos.size(), 2u);
    EXPECT_TRUE(saida_.trabalhos[1].previa);
    EXPECT_EQ(saida_.trabalhos[1].titulo, "DACTe");
    EXPECT_TRUE(saida_.trabalhos[1].comFiltro);
    EXPECT_EQ(saida_.trabalhos[1].relatorios.size(), 1u);
}

TEST_F(ComponenteDACTe, NoDocumentDoesNothing) {
    dacte_.ImprimirDACTe();
    dacte_.ArquivoPDF = "antigo.pdf";
    dacte_.ImprimirDACTePDF();
    EXPECT_TRUE(saida_.trabalhos.empty());
    EXPECT_TRUE(dacte_.ArquivoPDF.isEmpty());
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files).isEmpty());
    // Without a component either.
    cte::TFxCTeDACTeRL solto;
    EXPECT_NO_THROW(solto.ImprimirDACTe());
    EXPECT_NO_THROW(solto.ImprimirDACTePDF());
}

TEST_F(ComponenteDACTe, OnePdfFilePerDocumentWithNamesAndMetadata) {
    cte::TCTe& primeiro = Carregar(1);
    Carregar(2);
    dacte_.ImprimirDACTePDF();
    const QString p1 = dir_.path() + "/35260311222333000181570010000000011123456780-cte.pdf";
    const QString p2 = dir_.path() + "/35260311222333000181570010000000021123456780-cte.pdf";
    EXPECT_EQ(fx_.Conhecimentos().Items(0).NomeArqPDF, p1);
    EXPECT_EQ(fx_.Conhecimentos().Items(1).NomeArqPDF, p2);
    EXPECT_EQ(dacte_.ArquivoPDF, p2);
    ASSERT_TRUE(QFile::exists(p1));
    ASSERT_TRUE(QFile::exists(p2));

    QFile::remove(p1);
    dacte_.ImprimirDACTePDF(&primeiro);
    EXPECT_EQ(dacte_.ArquivoPDF, p1);
    ASSERT_TRUE(QFile::exists(p1));
    const QString info = Normalizado(rt::RunTool("pdfinfo", {p1}));
    EXPECT_TRUE(info.contains("Title: DACTE - Conhecimento nº 000.000.001")) << info;
    EXPECT_TRUE(
        info.contains("Keywords: Número:000.000.001; Data de emissão: 02/03/2026; "
                      "Destinatário: " +
                      primeiro.dest().xNome + "; CNPJ: " + primeiro.dest().CNPJCPF))
        << info;
    EXPECT_TRUE(info.contains("Page size: 595 x 842 pts (A4)")) << info;
    EXPECT_EQ(rt::PdfPageCount(p1), 1);

    // A key of another shape gives no file name.
    primeiro.infCTe().Id = "CTe../../fora";
    EXPECT_THROW(dacte_.ImprimirDACTePDF(&primeiro), cte::EFxCTeException);
}

TEST_F(ComponenteDACTe, StreamRefusesNullAndKeepsTheLastDocument) {
    Carregar(1);
    Carregar(2);
    try {
        dacte_.ImprimirDACTePDF(static_cast<QIODevice*>(nullptr));
        ADD_FAILURE() << "a null stream was accepted";
    } catch (const cte::EFxCTeException& e) {
        EXPECT_STREQ(e.what(), "AStream precisa estar definido");
    }
    QBuffer fluxo;
    fluxo.open(QIODevice::ReadWrite);
    fluxo.write("lixo anterior");
    dacte_.ImprimirDACTePDF(&fluxo);
    const QByteArray pdf = fluxo.data();
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("%PDF-"), 1);
    const QString arquivo = dir_.path() + "/fluxo.pdf";
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pdf);
    f.close();
    const QString info = Normalizado(rt::RunTool("pdfinfo", {arquivo}));
    EXPECT_TRUE(info.contains("Title: DACTE - Conhecimento nº 000.000.002")) << info;
}

TEST_F(ComponenteDACTe, NomeDocumentoWithFolderAndExtension) {
    cte::TCTe& c = Carregar(7);
    struct Caso {
        QString nomeDocumento, esperado;
    };
    const QString outra = dir_.path() + "/outra/pasta";
    const Caso casos[] = {
        {outra + "/dacte.arq", outra + "/dacte.arq"},
        {"nota", dir_.path() + "/nota.pdf"},
    };
    for (const Caso& k : casos) {
        dacte_.SetPathPDF(dir_.path());
        dacte_.SetNomeDocumento(k.nomeDocumento);
        dacte_.ImprimirDACTePDF(&c);
        EXPECT_EQ(dacte_.ArquivoPDF, k.esperado) << k.nomeDocumento;
        EXPECT_TRUE(QFile::exists(k.esperado)) << k.esperado;
    }
}

TEST_F(ComponenteDACTe, StubSummaryNamesTheTaker) {
    cte::TCTe& c = Carregar(7);
    c.vPrest().vRec = V("1234,5");
    cte::TfrmDACTeRLRetrato form;
    form.fpCTe = &c;
    form.fpDACTe = &dacte_;
    const QString tomador = cte::TfrmDACTeRL::NomeTomador(c);
    EXPECT_FALSE(tomador.isEmpty());
    EXPECT_EQ(form.ResumoCanhoto(), "EMIT: " + c.Emit().xNome +
                                        " - EMISSÃO: 02/03/2026  -  "
                                        "TOMADOR: " +
                                        tomador + " - VALOR A RECEBER: R$ 1.234,50");
    c.ide().toma4().xNome.clear();
    c.ide().toma03().Toma = cte::TTomador::tmDestinatario;
    EXPECT_EQ(cte::TfrmDACTeRL::NomeTomador(c), c.dest().xNome);
}

}  // namespace
}  // namespace transport::teste
