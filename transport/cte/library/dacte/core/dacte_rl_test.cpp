/*
 * Exercises the print component on documents loaded into a linked component: the layout chosen,
 * the grouping into jobs, the file names and metadata, the stream handling and the print scale.
 * The layout choice is observed through a recording form put into FabricaLeiaute, while the other
 * tests use the real layouts and read back the jobs collected in saida_ or the PDFs written under
 * dir_. The scale tests take an unaltered print at 120 as the base and compare each scaled print
 * with it, item by item, through shared helpers.
 */
#include "transport/cte/library/dacte/core/dacte_rl.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <functional>

#include "dfe/webservice/core/dfe_comum.h"
#include "platform/report/report_engine.h"
#include "transport/cte/library/conversions/core/cte_exception.h"
#include "transport/cte/library/dacte/core/dacte_retrato.h"
#include "transport/cte/library/dacte/core/dacte_retrato_a5.h"
#include "transport/cte/library/events/core/env_evento_cte.h"
#include "transport/testing/dacte_teste.h"

namespace transport::teste {
namespace {

using cte::TLeiauteDACTe;
using cte::TTamanhoPapel;
namespace rt = platform::report::testing;

// A one-page layout naming its kind and its document.
class LeiauteGravado : public cte::TfrmDACTeRL {
public:
    // Keeps a reference to the caller's list, because the component destroys the form after use
    // and the record has to outlive it.
    LeiauteGravado(QStringList& chamadas, TLeiauteDACTe leiaute)
        : chamadas_(chamadas), leiaute_(leiaute) {}
    platform::report::PreparedReport Preparar() override {
        // Recorded at preparation time, so the entry also shows that the document and fpStream
        // were set before Preparar was called.
        chamadas_ << QString("%1 %2 stream=%3")
                         .arg(cte::NomeLeiauteDACTe(leiaute_))
                         .arg(fpCTe->ide().nCT)
                         .arg(fpStream ? "true" : "false");
        // A tiny but real report, so that the printing and PDF steps after the preparation run as
        // usual.
        platform::report::ReportDefinition d;
        d.title.height = 10;
        d.title.Add(platform::report::Element::Text(0, 0, 80, 5, "CT-e"));
        return platform::report::PrepareReport(d, {});
    }

private:
    QStringList& chamadas_;
    TLeiauteDACTe leiaute_;
};

// An item printed at a scale against the same item unscaled: down the page its top (from the
// margin), height and type follow the factor; across nothing moves.
void ConferirEscalaVertical(const platform::report::PreparedItem& a,
                            const platform::report::PreparedItem& b,
                            const platform::report::PageSetup& pagina, double fator) {
    // The margin does not scale, so it is taken off before comparing. With a margin of 7, an item
    // at 27 belongs at 32 under a factor of 1.25: 20 * 1.25 + 7.
    EXPECT_NEAR(b.rect.top() - pagina.marginTop, (a.rect.top() - pagina.marginTop) * fator, 0.01);
    EXPECT_NEAR(b.rect.height(), a.rect.height() * fator, 0.01);
    EXPECT_NEAR(b.element->style.pointSize, a.element->style.pointSize * fator, 0.001);
    // Left edge and width are compared without the factor, because the scale must not make the
    // design narrower or wider than the page.
    EXPECT_NEAR(b.rect.left(), a.rect.left(), 0.01);
    EXPECT_NEAR(b.rect.width(), a.rect.width(), 0.01);
}

// The scale settings tried against the print at 120 unaltered, with the factor they give down
// the page (NovaEscala/96 once altered).
struct CasoEscala {
    // False means that NovaEscala must have no effect, whatever its value.
    bool alterar;
    int escala;
    double fator;
};
// The first case has 120 but a factor of 1, which shows that the value is ignored until
// AlterarEscalaPadrao is on. The others are 96/96 = 1, 120/96 = 1.25 and 72/96 = 0.75.
constexpr CasoEscala kCasosEscala[] = {
    {false, 120, 1}, {true, 96, 1}, {true, 120, 1.25}, {true, 72, 0.75}};

// Gives SCOPED_TRACE a readable case in failure messages, such as "escala 120 alterada".
std::ostream& operator<<(std::ostream& os, const CasoEscala& k) {
    return os << "escala " << k.escala << (k.alterar ? " alterada" : " padrão");
}

// The printable area of the unscaled print: no item of a scaled print leaves it.
struct AreaImpressa {
    // Keeps a reference to the page setup of base, so the base report must outlive this object.
    explicit AreaImpressa(const platform::report::PreparedReport& base)
        : pagina(base.Setup()),
          direita(pagina.width - pagina.marginRight),
          fundo(pagina.height - pagina.marginBottom) {}
    void ConferirDentro(const platform::report::PreparedReport& q, int p) const {
        for (const platform::report::PreparedItem& item : q.Page(p).items) {
            // Only the right and bottom edges are checked, as these are the ones a growing item
            // would cross. The 0.01 allows for rounding.
            EXPECT_LE(item.rect.right(), direita + 0.01) << item.element->name.toStdString();
            EXPECT_LE(item.rect.bottom(), fundo + 0.01) << item.element->name.toStdString();
        }
    }
    // Must stay declared before direita and fundo: members are initialised in declaration order,
    // and both are computed from pagina.
    const platform::report::PageSetup& pagina;
    const double direita, fundo;
};

// Adds to the shared fixture a recording layout factory and a lookup of the same item in two
// prints. chamadas_ collects one entry per prepared form, in call order.
class ComponenteDACTe : public DACTeTeste {
protected:
    // The item named on the first page of the unscaled print and of the scaled one, both present.
    static void ItensEscalados(const platform::report::PreparedReport& base,
                               const platform::report::PreparedReport& r, const char* nome,
                               const platform::report::PreparedItem*& a,
                               const platform::report::PreparedItem*& b) {
        // The results go out through parameters because ASSERT_* only works in a function
        // returning void. Callers wrap the call in ASSERT_NO_FATAL_FAILURE, so that they stop
        // before using a null item.
        a = Item(base, 0, nome);
        b = Item(r, 0, nome);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
    }
    void Gravar() {
        // Passes on the layout the component asked for, so the record shows its choice and not one
        // made by the test.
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
    // Each round prints, writes a file and writes a stream, in that order, so exactly three
    // records are expected. For tpA5 the first two name the A5 layout and the third still names
    // the A4 one.
    for (const Caso& c : casos) {
        dacte_.TamanhoPapel = c.papel;
        // Cleared for each paper size; otherwise the records of the previous round would be
        // compared too.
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
    // The temporary form lives until the end of the whole expression, so the raw pointer from
    // get() is still valid for the cast.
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
    // Without an argument the component prints every loaded document, here the three just filled.
    dacte_.ImprimirDACTe();
    ASSERT_EQ(saida_.trabalhos.size(), 1u);
    const auto& job = saida_.trabalhos.front();
    EXPECT_FALSE(job.previa);
    ASSERT_EQ(job.relatorios.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const PreparedReport& r = job.relatorios[i];
        ASSERT_EQ(r.PageCount(), 2) << i;
        // Each report counts its own two pages; numbering across the whole job would give "1/6"
        // here.
        EXPECT_EQ(Texto(r, 0, "folha"), "1/2") << i;
        EXPECT_EQ(Texto(r, 1, "folha"), "2/2") << i;
        EXPECT_EQ(Texto(r, 0, "numero"), QString("000.000.00%1").arg(i + 1).toStdString());
    }
    // With the preview the same job opens captioned, with a filter to save it.
    dacte_.MostraPreview = true;
    // With one document given, the two others stay out, so the new job holds a single report.
    dacte_.ImprimirDACTe(&fx_.Conhecimentos().Items(1).CTe());
    ASSERT_EQ(saida_.trabalhos.size(), 2u);
    EXPECT_TRUE(saida_.trabalhos[1].previa);
    EXPECT_EQ(saida_.trabalhos[1].titulo, "DACTe");
    EXPECT_TRUE(saida_.trabalhos[1].comFiltro);
    EXPECT_EQ(saida_.trabalhos[1].relatorios.size(), 1u);
}

TEST_F(ComponenteDACTe, NoDocumentDoesNothing) {
    // Nothing was loaded, so the document list is empty and the call returns before any job is
    // made.
    dacte_.ImprimirDACTe();
    // A leftover name shows that the PDF operation clears ArquivoPDF even when it writes nothing.
    dacte_.ArquivoPDF = "antigo.pdf";
    dacte_.ImprimirDACTePDF();
    EXPECT_TRUE(saida_.trabalhos.empty());
    EXPECT_TRUE(dacte_.ArquivoPDF.isEmpty());
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files).isEmpty());
    // Without a component either.
    cte::TFxCTeDACTeRL solto;
    // Here FxCTE() is null, a different early return from the empty list above.
    EXPECT_NO_THROW(solto.ImprimirDACTe());
    EXPECT_NO_THROW(solto.ImprimirDACTePDF());
}

TEST_F(ComponenteDACTe, OnePdfFilePerDocumentWithNamesAndMetadata) {
    cte::TCTe& primeiro = Carregar(1);
    Carregar(2);
    dacte_.ImprimirDACTePDF();
    // The two expected names differ only in the document number inside the key.
    const QString p1 = dir_.path() + "/35260311222333000181570010000000011123456780-cte.pdf";
    const QString p2 = dir_.path() + "/35260311222333000181570010000000021123456780-cte.pdf";
    EXPECT_EQ(fx_.Conhecimentos().Items(0).NomeArqPDF, p1);
    EXPECT_EQ(fx_.Conhecimentos().Items(1).NomeArqPDF, p2);
    // ArquivoPDF is overwritten for each document, so after the run it holds the second name.
    EXPECT_EQ(dacte_.ArquivoPDF, p2);
    ASSERT_TRUE(QFile::exists(p1));
    ASSERT_TRUE(QFile::exists(p2));

    // Removed so that its reappearance proves that the next call wrote it.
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
    // A4 in points: 210 mm / 25.4 * 72 is about 595 and 297 mm / 25.4 * 72 about 842.
    EXPECT_TRUE(info.contains("Page size: 595 x 842 pts (A4)")) << info;
    EXPECT_EQ(rt::PdfPageCount(p1), 1);

    // A key of another shape gives no file name.
    primeiro.infCTe().Id = "CTe../../fora";
    // The name is checked before the form is created, so the call throws instead of writing
    // outside the folder.
    EXPECT_THROW(dacte_.ImprimirDACTePDF(&primeiro), cte::EFxCTeException);
}

TEST_F(ComponenteDACTe, StreamRefusesNullAndKeepsTheLastDocument) {
    Carregar(1);
    Carregar(2);
    try {
        // The cast selects the overload taking a pointer, the one that refuses null.
        dacte_.ImprimirDACTePDF(static_cast<QIODevice*>(nullptr));
        // Reached only when nothing was thrown, so the test cannot pass by skipping the catch
        // block.
        ADD_FAILURE() << "a null stream was accepted";
    } catch (const cte::EFxCTeException& e) {
        EXPECT_STREQ(e.what(), "AStream precisa estar definido");
    }
    QBuffer fluxo;
    fluxo.open(QIODevice::ReadWrite);
    // Old content that has to disappear, or the data would not start with the PDF header.
    fluxo.write("lixo anterior");
    dacte_.ImprimirDACTePDF(&fluxo);
    const QByteArray pdf = fluxo.data();
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    // A single header shows that the first document's PDF was dropped and not followed by the
    // second.
    EXPECT_EQ(pdf.count("%PDF-"), 1);
    const QString arquivo = dir_.path() + "/fluxo.pdf";
    // Goes through a file because pdfinfo is given a path to read.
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
    // A name with folder and extension is taken as it stands, while a bare name gets the PDF
    // folder in front and ".pdf" behind.
    const Caso casos[] = {
        {outra + "/dacte.arq", outra + "/dacte.arq"},
        {"nota", dir_.path() + "/nota.pdf"},
    };
    for (const Caso& k : casos) {
        // Both settings are made again for each case, so the second does not depend on what the
        // first left behind.
        dacte_.SetPathPDF(dir_.path());
        dacte_.SetNomeDocumento(k.nomeDocumento);
        dacte_.ImprimirDACTePDF(&c);
        EXPECT_EQ(dacte_.ArquivoPDF, k.esperado) << k.nomeDocumento;
        EXPECT_TRUE(QFile::exists(k.esperado)) << k.esperado;
    }
}

TEST_F(ComponenteDACTe, StubSummaryNamesTheTaker) {
    cte::TCTe& c = Carregar(7);
    // The missing decimal is filled in and the thousands are grouped in the text: 1234,5 appears
    // as "1.234,50".
    c.vPrest().vRec = V("1234,5");
    // Built directly and not through the component, so the two links that ResumoCanhoto needs are
    // set by hand.
    cte::TfrmDACTeRLRetrato form;
    form.fpCTe = &c;
    form.fpDACTe = &dacte_;
    const QString tomador = cte::TfrmDACTeRL::NomeTomador(c);
    EXPECT_FALSE(tomador.isEmpty());
    EXPECT_EQ(form.ResumoCanhoto(), "EMIT: " + c.Emit().xNome +
                                        " - EMISSÃO: 02/03/2026  -  "
                                        "TOMADOR: " +
                                        tomador + " - VALOR A RECEBER: R$ 1.234,50");
    // An empty toma4 name forces the other path, where toma03 designates the recipient and its
    // name is expected.
    c.ide().toma4().xNome.clear();
    c.ide().toma03().Toma = cte::TTomador::tmDestinatario;
    EXPECT_EQ(cte::TfrmDACTeRL::NomeTomador(c), c.dest().xNome);
}

// Both layouts under the print scale setting: heights, tops and type sizes follow NovaEscala/96,
// while the design, the key's bar code included, keeps spanning the printable width.
TEST_F(ComponenteDACTe, TheScaleSettingRescalesBothLayoutsAcrossThePrintableWidth) {
    // Loads a document with the given number of issuer notes; more notes make it longer, which
    // controls how close it comes to a page break.
    const auto documento = [&](int numero, int notas) {
        cte::TCTe& c = Carregar(numero);
        // The link needs the bare key, so mid(3) drops the three letters "CTe" at the front of the
        // Id.
        c.infCTeSupl().qrCodCTe =
            "https://dfe-portal.svrs.rs.gov.br/cte/qrCode?chCTe=" + c.infCTe().Id.mid(3) +
            "&tpAmb=1";
        for (int i = 0; i < notas; ++i) {
            auto& o = c.Compl().ObsCont().New();
            o.xCampo = QString("CAMPO%1").arg(i);
            o.xTexto = "TEXTO";
        }
        return &c;
    };
    // Returns the report by value, because the next call clears the recorded jobs while earlier
    // reports are still being compared.
    const auto imprimir = [&](cte::TCTe* c, bool alterar, int escala) {
        dacte_.AlterarEscalaPadrao = alterar;
        dacte_.NovaEscala = escala;
        saida_.trabalhos.clear();
        // Passes the document explicitly; otherwise every document loaded so far would be printed
        // as well.
        dacte_.ImprimirDACTe(c);
        return saida_.trabalhos.at(0).relatorios.at(0);
    };
    struct Leiaute {
        TTamanhoPapel papel;
        std::vector<const char*> nomes;
        // Issuer notes that leave the unscaled DACTE just short of one more page, and just
        // over one page.
        int cresce, encolhe;
        // The least number of digits in the page numbers: two pages read "2/2" on A4 and "02/02"
        // on A5.
        int digitosFolha;
    };
    // The note counts sit close to page breaks of the current designs: 12 and 24 for A4, 4 and 8
    // for A5. Changing the height of a block can make them unfit and the page counts below fail.
    const Leiaute leiautes[] = {
        {TTamanhoPapel::tpA4,
         {"rlb_01_Recibo", "titulo", "numero", "folha", "emissao", "chave", "codigoBarras",
          "qrcode", "rlb_09_Obs", "observacoes", "sistema"},
         12,
         24,
         1},
        {TTamanhoPapel::tpA5,
         {"titulo", "numero", "folha", "emissao", "chave", "codigoBarras"},
         4,
         8,
         2},
    };
    // Keeps rising over both layouts, so the A4 round uses documents 1 to 3 and the A5 round 4 to
    // 6.
    int numero = 0;
    for (const Leiaute& l : leiautes) {
        SCOPED_TRACE(static_cast<int>(l.papel));
        dacte_.TamanhoPapel = l.papel;
        cte::TCTe* simples = documento(++numero, 0);
        cte::TCTe* cresce = documento(++numero, l.cresce);
        cte::TCTe* encolhe = documento(++numero, l.encolhe);
        // Printed with 120 while the change is off, so these reports are the design at its own
        // size.
        const PreparedReport base = imprimir(simples, false, 120);
        const PreparedReport baseCresce = imprimir(cresce, false, 120);
        const PreparedReport baseEncolhe = imprimir(encolhe, false, 120);
        const AreaImpressa area(base);
        for (const CasoEscala& k : kCasosEscala) {
            SCOPED_TRACE(k);
            const PreparedReport r = imprimir(simples, k.alterar, k.escala);
            for (const char* nome : l.nomes) {
                SCOPED_TRACE(nome);
                const PreparedItem* a = nullptr;
                const PreparedItem* b = nullptr;
                ASSERT_NO_FATAL_FAILURE(ItensEscalados(base, r, nome, a, b));
                ConferirEscalaVertical(*a, *b, area.pagina, k.fator);
            }
            // The bar code still holds the key across its box, and nothing leaves the page.
            const PreparedItem* barras = Item(r, 0, "codigoBarras");
            // The bar code must hold the whole key at every scale, so its text is compared with
            // the Id without its prefix.
            EXPECT_EQ(r.ItemText(*barras), simples->infCTe().Id.mid(3));
            EXPECT_GT(barras->rect.width(), 0.4 * (area.direita - area.pagina.marginLeft));
            for (const cte::TCTe* c : {simples, cresce, encolhe}) {
                // The print operation takes a pointer to non-const, hence the cast; the objects
                // themselves were never declared const.
                const PreparedReport q = imprimir(const_cast<cte::TCTe*>(c), k.alterar, k.escala);
                for (int p = 0; p < q.PageCount(); ++p)
                    area.ConferirDentro(q, p);
                // "FOLHA" counts the pages laid out.
                const QString total =
                    QString::number(q.PageCount()).rightJustified(l.digitosFolha, '0');
                // Looks at the last page, where the page number equals the total, so both halves
                // of the text must agree with the pages really laid out.
                EXPECT_EQ(q.ItemText(*Item(q, q.PageCount() - 1, "folha")), total + "/" + total);
            }
            // Taller blocks take one more page, smaller ones one less.
            const int maiores = imprimir(cresce, k.alterar, k.escala).PageCount();
            const int menores = imprimir(encolhe, k.alterar, k.escala).PageCount();
            // Only the factor 1.25 pushes this document over the break. At 1 and 0.75 the count
            // must stay as in the base print.
            EXPECT_EQ(maiores, baseCresce.PageCount() + (k.fator > 1 ? 1 : 0));
            // Only at 0.75 does the short overflow fit back, giving one page less; the larger
            // factors must not change the count.
            EXPECT_EQ(menores, baseEncolhe.PageCount() - (k.fator < 1 ? 1 : 0));
        }
    }
}

// The event sheet and the voiding sheet under the print scale setting, as the DACTE: heights,
// tops and type sizes follow NovaEscala/96 while the sheet keeps spanning the printable width.
TEST_F(ComponenteDACTe, TheScaleSettingRescalesTheEventAndVoidingSheets) {
    cte::TCTe& c = Carregar(7);
    auto& e = fx_.EventoCTe().Evento.New();
    e.InfEvento.tpEvento = dfe::TFxTipoEvento::teCancelamento;
    // The key without its prefix ties the event to the document loaded above, which is how the
    // sheet finds its document when none is passed.
    e.InfEvento.chCTe = c.infCTe().Id.mid(3);
    e.InfEvento.Id = "ID110111" + e.InfEvento.chCTe + "01";
    e.InfEvento.nSeqEvento = 1;
    e.InfEvento.detEvento.xJust = "Erro de digitacao";
    e.RetInfEvento.cStat = 135;
    e.RetInfEvento.xMotivo = "Evento registrado e vinculado a CT-e";
    dfe::TinutDFe& inut = fx_.InutCTe();
    // The voiding request belongs to the component and not to a document, so its sheet is filled
    // from these fields alone.
    inut.ID = "ID35261122233300018157001000000015000000020";
    inut.RetInutDFe.nNumIni = 15;
    inut.RetInutDFe.nNumFin = 20;
    inut.RetInutDFe.xMotivo = "Inutilizacao de numero homologado";
    inut.RetInutDFe.xJust = "Numeracao pulada por falha do sistema emissor";
    struct Folha {
        const char* nome;
        std::function<void()> imprimir;
        // The items that must exist on the first page of the base print and of each scaled print.
        std::vector<const char*> itens;
    };
    // Both calls go without a document: the event is paired by its key, and the voiding sheet is
    // printed with none.
    const Folha folhas[] = {
        {"evento",
         [&] { dacte_.ImprimirEVENTO(); },
         {"rlb_01_Titulo", "titulo", "titulo2", "numero", "emissao", "chave", "codigoBarras",
          "emitente.nome", "tomador.cnpjcpf", "orgao", "descricaoEvento", "protocolo",
          "condicoes.legenda"}},
        {"inutilizacao",
         [&] { dacte_.ImprimirINUTILIZACAO(); },
         {"rlb_01_Titulo", "titulo3", "tituloInutilizacao", "rotulo.orgao", "orgao", "ambiente",
          "serie", "numeracao", "protocolo", "rotulo.justificativa"}},
    };
    const auto imprimir = [&](const Folha& f, bool alterar, int escala) {
        dacte_.AlterarEscalaPadrao = alterar;
        dacte_.NovaEscala = escala;
        saida_.trabalhos.clear();
        f.imprimir();
        return saida_.trabalhos.at(0).relatorios.at(0);
    };
    for (const Folha& f : folhas) {
        SCOPED_TRACE(f.nome);
        const PreparedReport base = imprimir(f, false, 120);
        const AreaImpressa area(base);
        for (const CasoEscala& k : kCasosEscala) {
            SCOPED_TRACE(k);
            const PreparedReport r = imprimir(f, k.alterar, k.escala);
            // The items are looked up on the first page only, so the sheet has to stay on one page
            // even at 1.25.
            ASSERT_EQ(r.PageCount(), 1);
            for (const char* nome : f.itens) {
                SCOPED_TRACE(nome);
                const PreparedItem* a = nullptr;
                const PreparedItem* b = nullptr;
                ASSERT_NO_FATAL_FAILURE(ItensEscalados(base, r, nome, a, b));
                // Scaling may change size and position but not content, so each text has to match
                // the base print.
                EXPECT_EQ(r.ItemText(*b), base.ItemText(*a));
                ConferirEscalaVertical(*a, *b, area.pagina, k.fator);
            }
            // The footer keeps the page's foot; its type follows the scale.
            const PreparedItem* a = Item(base, 0, "sistema");
            // Compared apart from the list above, because its top is tied to the foot of the page
            // and does not follow the factor. Only height and type size are checked.
            const PreparedItem* b = Item(r, 0, "sistema");
            ASSERT_NE(b, nullptr);
            EXPECT_NEAR(b->rect.height(), a->rect.height() * k.fator, 0.01);
            EXPECT_NEAR(b->element->style.pointSize, a->element->style.pointSize * k.fator, 0.001);
            // Also covers the items not named in the list, the footer among them, against the area
            // of the unscaled print.
            area.ConferirDentro(r, 0);
        }
    }
}

}  // namespace
}  // namespace transport::teste
