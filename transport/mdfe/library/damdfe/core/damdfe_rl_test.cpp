// The DAMDFE on the report engine: a job of several manifests with page numbers restarting, the
// bands of the first and of a following page, the marks, and the PDF files (name, information,
// text, and the key's bar code and the QR code read back from the page).
#include "transport/mdfe/library/damdfe/core/damdfe_rl.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include "dfe/report/core/testing/saida_gravada.h"
#include "platform/report/testing/test_app.h"
#include "transport/mdfe/library/core/testing/mdfe_componente_teste.h"
#include "transport/mdfe/library/damdfe/core/textos_damdfe.h"

namespace transport::mdfe {
namespace {

using platform::report::testing::PdfText;
using platform::report::testing::RunTool;

class DAMDFeRLTest : public teste::ComponenteMDFe {
protected:
    void SetUp() override {
        teste::ComponenteMDFe::SetUp();
        platform::report::testing::EnsureApplication();
        damdfe_.SetFxMDFe(&mdfe_);
        damdfe_.SetPathPDF(dir_.path() + "/pdf");
        damdfe_.MostraPreview = true;
        damdfe_.Sistema = "Sistema de testes";
        damdfe_.Usuario = "ANA";
        damdfe_.DataHoraImpressao = QDateTime(QDate(2027, 1, 1), QTime(10, 20, 30));
    }
    void TearDown() override { damdfe_.SetFxMDFe(nullptr); }
    // A signed manifest of the sample issuer with `documentos` CT-e in one municipality.
    TManifesto& Assinado(int numero, int documentos = 1) {
        TManifesto& m = Novo();
        m.MDFe().Ide().nMDF = numero;
        TinfMunDescargaCollectionItem& mun = m.MDFe().infDoc().infMunDescarga().Items(0);
        for (int i = 1; i < documentos; ++i)
            mun.infCTe().New().chCTe =
                QStringLiteral("352603112223330001815700100%1").arg(i + 1, 17, 10, QChar('0'));
        m.MDFe().tot().qCTe = documentos;
        m.Assinar();
        return m;
    }
    QString Chave(TManifesto& m) { return m.NumID(); }

    TFxMDFeDAMDFeRL damdfe_;
};

TEST_F(DAMDFeRLTest, ThreeManifestsAreOneJobEachNumberingItsOwnPages) {
    TManifesto& a = Assinado(1);
    Assinado(2);
    Assinado(3);
    dfe::testing::SaidaGravada saida;
    damdfe_.ImprimirDAMDFe();
    ASSERT_EQ(saida.trabalhos.size(), 1u);
    const auto& t = saida.trabalhos[0];
    EXPECT_TRUE(t.previa);
    EXPECT_EQ(t.titulo, "DAMDFe");
    EXPECT_TRUE(t.comFiltro);
    ASSERT_EQ(t.relatorios.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QString p = t.relatorios[i].PageText(0);
        EXPECT_TRUE(p.contains("DAMDFE"));
        EXPECT_TRUE(p.contains("01/01")) << p;
        EXPECT_TRUE(p.contains(NumeroDAMDFe(i + 1)));
        EXPECT_TRUE(p.contains(QString::fromUtf8("MODAL RODOVIÁRIO DE CARGA")));
        EXPECT_TRUE(p.contains("MDF-E NÃO ENVIADO PARA SEFAZ"));
        EXPECT_TRUE(p.contains("DATA / HORA DA IMPRESSÃO: 01/01/2027 10:20:30 - ANA"));
        EXPECT_TRUE(p.contains("Sistema de testes"));
        EXPECT_TRUE(p.contains("ABC-1D23 - SP"));
        EXPECT_TRUE(p.contains("JOSE DA SILVA"));
    }
    EXPECT_TRUE(t.relatorios[0].PageText(0).contains(ChaveAgrupadaDAMDFe(Chave(a))));
    EXPECT_TRUE(t.relatorios[0].PageText(0).contains(
        "Consulte em: https://dfe-portal.svrs.rs.gov.br/mdfe/consulta"));
    // A services table without the consultation address prints the line without it.
    mdfe_.Configuracoes().WebServices().Params =
        QStringList{"[MDFe_SP_H]", "URL-QRCode=https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"};
    damdfe_.ImprimirDAMDFe(&a.MDFe());
    ASSERT_EQ(saida.trabalhos.size(), 2u);
    EXPECT_TRUE(saida.trabalhos[1].relatorios[0].PageText(0).contains("Consulte em:"));
    saida.trabalhos.pop_back();

    // The print goes to the printer without preview; an empty list prints nothing.
    damdfe_.MostraPreview = false;
    damdfe_.ImprimirDAMDFe(&a.MDFe());
    ASSERT_EQ(saida.trabalhos.size(), 2u);
    EXPECT_FALSE(saida.trabalhos[1].previa);
    mdfe_.Manifestos().Clear();
    damdfe_.ImprimirDAMDFe();
    damdfe_.ImprimirDAMDFePDF();
    EXPECT_EQ(saida.trabalhos.size(), 2u);
    EXPECT_TRUE(damdfe_.ArquivoPDF.isEmpty());
}

TEST_F(DAMDFeRLTest, AFollowingPageRepeatsOnlyTheManifestData) {
    TManifesto& m = Assinado(7, 400);
    m.MDFe().procMDFe().cStat = "100";
    m.MDFe().procMDFe().nProt = "935270000000001";
    damdfe_.Cancelada = true;
    dfe::testing::SaidaGravada saida;
    damdfe_.ImprimirDAMDFe();
    ASSERT_EQ(saida.trabalhos.size(), 1u);
    const platform::report::PreparedReport& r = saida.trabalhos[0].relatorios.at(0);
    ASSERT_GE(r.PageCount(), 2);
    const QString total = QStringLiteral("%1").arg(r.PageCount(), 2, 10, QChar('0'));
    const QString p1 = r.PageText(0);
    const QString p2 = r.PageText(1);
    EXPECT_TRUE(p1.contains("01/" + total)) << p1;
    EXPECT_TRUE(p2.contains("02/" + total)) << p2;
    for (const QString& so1 : {QStringLiteral("Chave de acesso"), QString::fromUtf8("Observação"),
                               QString::fromUtf8("Veículo"), QStringLiteral("MDF-e CANCELADO"),
                               QStringLiteral("AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL")}) {
        EXPECT_TRUE(p1.contains(so1)) << so1;
        EXPECT_FALSE(p2.contains(so1)) << so1;
    }
    EXPECT_TRUE(p2.contains("DAMDFE"));
    EXPECT_FALSE(p1.contains(QString::fromUtf8("Município de Descarregamento:")));
    damdfe_.ExibirMunicipioDescarregamento = true;
    damdfe_.ImprimirDAMDFe();
    EXPECT_TRUE(saida.trabalhos.back().relatorios.at(0).PageText(0).contains(
        QString::fromUtf8("Município de Descarregamento: Curitiba")));
    damdfe_.ImprimeDadosExtras = static_cast<unsigned>(TDadosExtrasMDFe::deValorTotal);
    damdfe_.ImprimirDAMDFe();
    EXPECT_EQ(saida.trabalhos.back().relatorios.at(0).PageCount(), 1) << "no document list";
    EXPECT_TRUE(p2.contains(QString::fromUtf8("Relação dos Documentos Fiscais Eletrônicos")));
    EXPECT_TRUE(p1.contains("935270000000001"));
}

TEST_F(DAMDFeRLTest, OnePDFPerManifestNamedByItsKeyWithItsInformationAndCodes) {
    if (RunTool("pdfinfo", {"-v"}).isNull() && RunTool("pdftotext", {"-v"}).isNull()) {
        // Both print their version on stderr; their absence shows as a failed run below.
    }
    TManifesto& a = Assinado(123);
    TManifesto& b = Assinado(124);
    damdfe_.ImprimirDAMDFePDF();
    const QString segundo = dir_.path() + "/pdf/" + Chave(b) + "-mdfe.pdf";
    EXPECT_EQ(damdfe_.ArquivoPDF, segundo);
    ASSERT_TRUE(QFileInfo::exists(dir_.path() + "/pdf/" + Chave(a) + "-mdfe.pdf"));
    ASSERT_TRUE(QFileInfo::exists(segundo));

    const QString primeiro = dir_.path() + "/pdf/" + Chave(a) + "-mdfe.pdf";
    const QString info = RunTool("pdfinfo", {primeiro});
    EXPECT_TRUE(info.contains(QString::fromUtf8("DAMDFe - MDFe nº 000.000.123"))) << info;
    EXPECT_TRUE(info.contains("CNPJ: 11222333000181")) << info;
    const QString texto = PdfText(primeiro);
    EXPECT_TRUE(texto.contains(ChaveAgrupadaDAMDFe(Chave(a)))) << texto;
    EXPECT_TRUE(texto.contains("DAMDFE"));

    // The key's bar code and the QR code read back from the page at 300 dpi.
    const QString png = dir_.path() + "/pagina";
    RunTool("pdftoppm", {"-r", "300", "-png", "-singlefile", primeiro, png});
    const QString lidos = RunTool("zbarimg", {"-q", png + ".png"});
    EXPECT_TRUE(lidos.contains("CODE-128:" + Chave(a))) << lidos;
    EXPECT_TRUE(lidos.contains("QR-Code:" + a.MDFe().infMDFeSupl().qrCodMDFe)) << lidos;

    // The document name setting gives the name.
    damdfe_.SetNomeDocumento(dir_.path() + "/outro/meu-damdfe");
    damdfe_.ImprimirDAMDFePDF(&a.MDFe());
    EXPECT_EQ(damdfe_.ArquivoPDF, dir_.path() + "/outro/meu-damdfe.pdf");
    EXPECT_TRUE(QFileInfo::exists(damdfe_.ArquivoPDF));
}

// The names of the objects laid out on a page.
QStringList Nomes(const platform::report::PreparedReport& r, int pagina) {
    QStringList n;
    for (const auto& item : r.Page(pagina).items)
        if (item.element)
            n << item.element->name;
    return n;
}

TEST_F(DAMDFeRLTest, TheLogoAndTheQRCodeFollowTheirSettings) {
    TManifesto& m = Assinado(5);
    dfe::testing::SaidaGravada saida;
    // Printed anew, the names of page 1's objects.
    const auto impresso = [&](TMDFe* mdfe) {
        damdfe_.ImprimirDAMDFe(mdfe);
        return Nomes(saida.trabalhos.back().relatorios.at(0), 0);
    };
    QStringList n = impresso(nullptr);
    EXPECT_TRUE(n.contains("qrcode"));
    EXPECT_FALSE(n.contains("logo"));
    EXPECT_TRUE(n.contains("emitente"));

    // A blank QR text hides the image; a logo takes its place beside the emitter, or, expanded,
    // the emitter's whole area.
    m.MDFe().infMDFeSupl().qrCodMDFe = "   ";
    QImage logo(40, 30, QImage::Format_RGB32);
    logo.fill(Qt::red);
    const QString arquivo = dir_.path() + "/logo.png";
    ASSERT_TRUE(logo.save(arquivo));
    damdfe_.Logo = arquivo;
    n = impresso(&m.MDFe());
    EXPECT_FALSE(n.contains("qrcode"));
    EXPECT_TRUE(n.contains("logo"));
    EXPECT_TRUE(n.contains("emitente"));
    damdfe_.ExpandeLogoMarca = true;
    n = impresso(&m.MDFe());
    EXPECT_TRUE(n.contains("logo"));
    EXPECT_FALSE(n.contains("emitente"));
    EXPECT_FALSE(n.contains("emitente.0"));
}

// The object of a page by its name (null when absent).
const platform::report::PreparedItem* Item(const platform::report::PreparedReport& r, int pagina,
                                           const QString& nome) {
    for (const auto& item : r.Page(pagina).items)
        if (item.element && item.element->name == nome)
            return &item;
    return nullptr;
}

TEST_F(DAMDFeRLTest, TheScaleSettingRescalesTheLayoutAcrossThePrintableWidth) {
    TManifesto& m = Assinado(9, 400);
    dfe::testing::SaidaGravada saida;
    const auto imprimir = [&](bool alterar, int escala) {
        damdfe_.AlterarEscalaPadrao = alterar;
        damdfe_.NovaEscala = escala;
        damdfe_.ImprimirDAMDFe(&m.MDFe());
        return saida.trabalhos.back().relatorios.at(0);
    };
    const platform::report::PreparedReport base = imprimir(false, 120);
    const platform::report::PageSetup& pagina = base.Setup();
    const double direita = pagina.width - pagina.marginRight;
    struct Caso {
        bool alterar;
        int escala;
        double fator;
    };
    for (const Caso& c :
         {Caso{false, 120, 1}, Caso{true, 96, 1}, Caso{true, 120, 1.25}, Caso{true, 72, 0.75}}) {
        SCOPED_TRACE(c.escala);
        const platform::report::PreparedReport r = imprimir(c.alterar, c.escala);
        // Heights, tops and fonts follow the factor; what spans the printable width keeps
        // spanning it.
        for (const char* nome : {"titulo", "folha", "emissao", "chave", "codigoBarras", "qrcode"}) {
            SCOPED_TRACE(nome);
            const auto* a = Item(base, 0, nome);
            const auto* b = Item(r, 0, nome);
            ASSERT_NE(a, nullptr);
            ASSERT_NE(b, nullptr);
            EXPECT_NEAR(b->rect.top() - pagina.marginTop,
                        (a->rect.top() - pagina.marginTop) * c.fator, 0.01);
            EXPECT_NEAR(b->rect.height(), a->rect.height() * c.fator, 0.01);
            EXPECT_NEAR(b->element->style.pointSize, a->element->style.pointSize * c.fator, 0.001);
        }
        for (const char* nome : {"chave", "codigoBarras"}) {
            EXPECT_NEAR(Item(r, 0, nome)->rect.left(), Item(base, 0, nome)->rect.left(), 0.01);
            EXPECT_NEAR(Item(r, 0, nome)->rect.width(), Item(base, 0, nome)->rect.width(), 0.01);
        }
        EXPECT_NEAR(Item(r, 0, "chave")->rect.right(), direita, 0.01);
        // Nothing leaves the page across; only the document list, whose lines are columns of
        // a fixed-pitch font, runs past the margin when drawn larger, as the scaled form does.
        for (int p = 0; p < r.PageCount(); ++p)
            for (const auto& item : r.Page(p).items) {
                const QString nome = item.element->name;
                if (c.fator > 1 && (nome.startsWith("tpDoc") || nome.startsWith("emitenteDoc") ||
                                    nome.startsWith("serieDoc")))
                    continue;
                EXPECT_LE(item.rect.right(), direita + 0.01) << nome.toStdString();
            }
        // Taller lines take more pages, smaller ones fewer; "FOLHA" counts what is laid out.
        if (c.fator > 1)
            EXPECT_GT(r.PageCount(), base.PageCount());
        else if (c.fator < 1)
            EXPECT_LT(r.PageCount(), base.PageCount());
        else
            EXPECT_EQ(r.PageCount(), base.PageCount());
        const QString total = QStringLiteral("%1").arg(r.PageCount(), 2, 10, QChar('0'));
        EXPECT_EQ(r.ItemText(*Item(r, 0, "folha")), "01/" + total);
        EXPECT_EQ(r.ItemText(*Item(r, r.PageCount() - 1, "folha")),
                  QStringLiteral("%1/").arg(r.PageCount(), 2, 10, QChar('0')) + total);
        EXPECT_TRUE(r.PageText(0).contains(ChaveAgrupadaDAMDFe(Chave(m))));
    }
}

}  // namespace
}  // namespace transport::mdfe
