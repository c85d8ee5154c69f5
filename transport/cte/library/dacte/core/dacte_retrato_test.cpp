/*
 * Checks what the portrait DACTE prints by adjusting a sample document, laying out the report in
 * memory and looking up the resulting items by name, text and position. The tests share one path:
 * change c_ (the CT-e) or dacte_ (the print settings), call Preparar(), then read the returned
 * pages or, through Dec(), what the form decided in that run. Changes stay in place within a test,
 * so later assertions build on earlier settings and the order of the steps matters. The last test
 * goes further, writing a PDF and reading it back with command-line tools.
 */
#include "transport/cte/library/dacte/core/dacte_retrato.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <functional>

#include "dfe/util/core/dfe_util.h"
#include "platform/report/barcode.h"
#include "transport/cte/library/dacte/core/testing/formulario_dacte_teste.h"
#include "transport/testing/dacte_teste.h"

namespace transport::teste {
namespace {

using Bloco = cte::TfrmDACTeRLRetrato::Bloco;
using cte::TTipoCTe;
using dfe::TFxTipoEmissao;
using dfe::TModal;
using dfe::TPosRecibo;
using dfe::TPosReciboLayout;
namespace rt = platform::report::testing;

class DACTeRetrato : public FormularioDACTeTeste<cte::TfrmDACTeRLRetrato> {
protected:
    // Overriding SetUp replaces the inherited one, so the base set-up is called by hand, and
    // first, before c_ is filled. The exact strings expected below, such as "000.001.234", come
    // from this starting document, so changing it breaks many tests at once.
    void SetUp() override {
        DACTeTeste::SetUp();
        CTeAutorizado(c_);
    }
    // Whether a band's frame is on page 1.
    static bool Presente(const PreparedReport& r, Bloco b) {
        // Pages count from 0 here, and Item gives null when the page has no item of that name.
        // This shows that a band was printed, not how often; the count needs Itens.
        return Item(r, 0, cte::TfrmDACTeRLRetrato::NomeBloco(b)) != nullptr;
    }
    QString Pdf() { return PdfEm("dacte.pdf"); }
};

// Runs one table of cases, each an adjustment to a fresh document plus the bands that must and
// must not appear. A band named in neither list goes unchecked, so a new band needs adding to the
// cases it concerns.
TEST_F(DACTeRetrato, BlocksByKindAndModal) {
    using Caso = CasoBlocosDACTe<Bloco, std::function<void(cte::TCTe&)>>;
    // The initialisers follow the order nome, ajuste, impressos, ausentes. The two band lists have
    // the same type, so swapping them compiles and inverts the expectation.
    const std::vector<Caso> casos = {
        {"rodoviario normal",
         [](cte::TCTe&) {},
         {Bloco::Recibo, Bloco::DadosDACTe, Bloco::DadosNotaFiscal, Bloco::ValorPrestacao,
          Bloco::HeaderItens, Bloco::Obs, Bloco::ModRodFracionado, Bloco::DadosExcEmitente,
          Bloco::Sistema},
         {Bloco::DadosDACTeOS, Bloco::Complemento, Bloco::CTeOSPrestacaoServico,
          Bloco::CteAnuladoSubstituido, Bloco::ReciboAereo, Bloco::ModAereo, Bloco::DadosSeguradora,
          Bloco::ModRodLot104}},
        {"CT-e OS",
         [](cte::TCTe& c) { c.ide().modelo = 67; },
         {Bloco::Recibo, Bloco::DadosDACTeOS, Bloco::CTeOSPrestacaoServico, Bloco::ValorPrestacao,
          Bloco::DadosSeguradora},
         {Bloco::DadosDACTe, Bloco::DadosNotaFiscal, Bloco::HeaderItens}},
        {"complemento",
         [](cte::TCTe& c) { c.ide().tpCTe = TTipoCTe::tcComplemento; },
         {Bloco::Recibo, Bloco::Complemento, Bloco::HeaderItens},
         {Bloco::DadosNotaFiscal, Bloco::ModRodFracionado, Bloco::CteAnuladoSubstituido}},
        {"anulacao",
         [](cte::TCTe& c) { c.ide().tpCTe = TTipoCTe::tcAnulacao; },
         {Bloco::CteAnuladoSubstituido, Bloco::DadosDACTe},
         {Bloco::Recibo, Bloco::DadosNotaFiscal, Bloco::HeaderItens, Bloco::ModRodFracionado}},
        {"substituto",
         [](cte::TCTe& c) { c.ide().tpCTe = TTipoCTe::tcSubstituto; },
         {Bloco::DadosNotaFiscal, Bloco::HeaderItens, Bloco::CteAnuladoSubstituido},
         {Bloco::Recibo, Bloco::ModRodFracionado}},
        {"simplificado",
         [](cte::TCTe& c) { c.ide().tpCTe = TTipoCTe::tcCTeSimp; },
         {Bloco::Recibo, Bloco::DadosDACTeOS, Bloco::DadosNotaFiscal, Bloco::HeaderItens,
          Bloco::ModRodFracionado},
         {Bloco::DadosDACTe}},
        {"aereo",
         [](cte::TCTe& c) { c.ide().modal = TModal::mdAereo; },
         {Bloco::ReciboAereo, Bloco::FluxoCarga, Bloco::ModAereo},
         {Bloco::Recibo, Bloco::ModRodFracionado}},
        {"aereo 2.00",
         [](cte::TCTe& c) {
             // Differs from the previous case by the version alone: there FluxoCarga is printed,
             // with versao 2 it must be gone while the air bands stay.
             c.ide().modal = TModal::mdAereo;
             c.infCTe().versao = 2;
         },
         {Bloco::ReciboAereo, Bloco::ModAereo},
         {Bloco::FluxoCarga}},
        {"aquaviario",
         [](cte::TCTe& c) { c.ide().modal = TModal::mdAquaviario; },
         {Bloco::Recibo, Bloco::ModAquaviario},
         {Bloco::ModRodFracionado, Bloco::ModAereo}},
        {"multimodal",
         [](cte::TCTe& c) { c.ide().modal = TModal::mdMultimodal; },
         {Bloco::DadosSeguradora},
         {Bloco::ModRodFracionado}},
        {"lotacao 2.00",
         [](cte::TCTe& c) {
             // Both settings are needed for ModRodLot104. The next case sets lota alone and
             // expects the band to be absent, which pins the dependence on the version.
             c.infCTe().versao = 2;
             c.infCTeNorm().rodo().lota = cte::TLotacao::ltSim;
         },
         {Bloco::ModRodFracionado, Bloco::ModRodLot104},
         {}},
        {"lotacao 4.00",
         [](cte::TCTe& c) { c.infCTeNorm().rodo().lota = cte::TLotacao::ltSim; },
         {Bloco::ModRodFracionado},
         {Bloco::ModRodLot104}},
        {"perigosos e veiculos novos",
         [](cte::TCTe& c) {
             // One blank entry in each list is enough to bring out its band; no field has to be
             // filled.
             c.infCTeNorm().peri().New();
             c.infCTeNorm().veicNovos().New();
         },
         {Bloco::ProdutosPerigosos, Bloco::VeiculosNovos},
         {}},
    };
    for (const Caso& k : casos) {
        // Resets the document in place, so that no case inherits the previous one's changes and c_
        // keeps its address for anything that points to it. Between the destructor and the
        // placement new there is no live object, so nothing may touch c_ or leave the loop there.
        c_.~TCTe();
        new (&c_) cte::TCTe();
        CTeAutorizado(c_);
        // Empties both lists after the sample data is filled in and before the adjustment. Done
        // later, it would wipe the entries that the last case adds.
        c_.infCTeNorm().peri().Clear();
        c_.infCTeNorm().veicNovos().Clear();
        k.ajuste(c_);
        const PreparedReport r = Preparar();
        for (Bloco b : k.impressos) {
            EXPECT_TRUE(Presente(r, b)) << k.nome << ": " << cte::TfrmDACTeRLRetrato::NomeBloco(b);
        }
        for (Bloco b : k.ausentes) {
            EXPECT_FALSE(Presente(r, b)) << k.nome << ": " << cte::TfrmDACTeRLRetrato::NomeBloco(b);
        }
    }
}

// Separates bands that repeat on a continuation page from those that belong to the first page
// only.
TEST_F(DACTeRetrato, EveryPageBlocksRepeatWhenTheBodyOverflows) {
    // A CT-e OS (no documents list) whose notes take a second page.
    c_.ide().modelo = 67;
    // Fifty notes, CAMPO0 to CAMPO49, are meant to fill more than one page but not more than two.
    // A change in line height or band height can shift that and calls for another count.
    for (int i = 0; i < 50; ++i) {
        auto& o = c_.Compl().ObsCont().New();
        o.xCampo = QString("CAMPO%1").arg(i);
        o.xTexto = "TEXTO";
    }
    const PreparedReport r = Preparar();
    // Stops the test here on a different count, because the lookups below read page index 1.
    ASSERT_EQ(r.PageCount(), 2);
    for (const char* bloco :
         {"rlb_02_Cabecalho", "rlb_CTeOS_PrestacaoServico", "rlb_Dados_Seguradora"}) {
        EXPECT_NE(Item(r, 1, bloco), nullptr) << bloco;
        EXPECT_NE(Item(r, 0, bloco), nullptr) << bloco;
    }
    EXPECT_EQ(Item(r, 1, "rlb_03_DadosDACTe_OS"), nullptr);
    EXPECT_EQ(Item(r, 1, "rlb_06_ValorPrestacao"), nullptr);
    // A repeating band could be placed once as page furniture and again as part of the body; the
    // count proves that page 1 has it just once.
    EXPECT_EQ(Itens(r, 0, "rlb_CTeOS_PrestacaoServico").size(), 1u);
}

// Reads the heights the form settled on rather than the printed rectangles. The modal height
// follows the transport mode and the values height follows the model: 117 for model 57 and 144 for
// model 67, both with road transport.
TEST_F(DACTeRetrato, BlockHeightsAtReportStart) {
    struct Caso {
        TModal modal;
        int modelo;
        double modalAltura, valores;
    };
    for (const Caso& k :
         {Caso{TModal::mdRodoviario, 57, 44, 117}, Caso{TModal::mdAereo, 57, 97, 117},
          Caso{TModal::mdAquaviario, 57, 92, 117}, Caso{TModal::mdFerroviario, 57, 0, 117},
          Caso{TModal::mdRodoviario, 67, 44, 144}}) {
        c_.ide().modal = k.modal;
        c_.ide().modelo = k.modelo;
        // The pages are not needed, but the call is: Dec() is read straight after it to get this
        // case's heights.
        Preparar();
        EXPECT_EQ(Dec().alturaModal, k.modalAltura) << static_cast<int>(k.modal);
        EXPECT_EQ(Dec().alturaValorPrestacao, k.valores) << k.modelo;
    }
}

// Checks the receipt stub twice per case: the band order the form chose, then the positions those
// bands really have on the page.
TEST_F(DACTeRetrato, StubPlacement) {
    struct Caso {
        TPosRecibo pos;
        TPosReciboLayout leiaute;
        TModal modal;
        // Both lists run from top to bottom. topo holds the bands above the header, rodape those
        // at the foot, and an empty list means none is expected there.
        std::vector<Bloco> topo, rodape;
    };
    // The divider's place tells the positions apart. prCabecalho gives stub then divider, while
    // prRodape gives divider then stub, so the line falls between stub and body in both.
    // prEsquerda also prints above the header, but with the divider first. In the last case two
    // stubs coexist: the air one on top and the barcode one at the foot.
    const Caso casos[] = {
        {TPosRecibo::prCabecalho,
         TPosReciboLayout::prlPadrao,
         TModal::mdRodoviario,
         {Bloco::Recibo, Bloco::DivisaoRecibo},
         {}},
        {TPosRecibo::prCabecalho,
         TPosReciboLayout::prlBarra,
         TModal::mdRodoviario,
         {Bloco::ReciboBarra, Bloco::DivisaoRecibo},
         {}},
        {TPosRecibo::prRodape,
         TPosReciboLayout::prlPadrao,
         TModal::mdRodoviario,
         {},
         {Bloco::DivisaoRecibo, Bloco::Recibo}},
        {TPosRecibo::prRodape,
         TPosReciboLayout::prlBarra,
         TModal::mdRodoviario,
         {},
         {Bloco::DivisaoRecibo, Bloco::ReciboBarra}},
        {TPosRecibo::prEsquerda,
         TPosReciboLayout::prlPadrao,
         TModal::mdRodoviario,
         {Bloco::DivisaoRecibo, Bloco::Recibo},
         {}},
        {TPosRecibo::prEsquerda,
         TPosReciboLayout::prlBarra,
         TModal::mdRodoviario,
         {Bloco::DivisaoRecibo, Bloco::ReciboBarra},
         {}},
        // The air stub stays where it is designed, after the others.
        {TPosRecibo::prCabecalho,
         TPosReciboLayout::prlPadrao,
         TModal::mdAereo,
         {Bloco::DivisaoRecibo, Bloco::ReciboAereo},
         {}},
        {TPosRecibo::prRodape,
         TPosReciboLayout::prlBarra,
         TModal::mdAereo,
         {Bloco::ReciboAereo},
         {Bloco::DivisaoRecibo, Bloco::ReciboBarra}},
    };
    for (const Caso& k : casos) {
        // Each case overwrites all three settings, so the cases do not depend on their order.
        dacte_.PosCanhoto = k.pos;
        dacte_.PosCanhotoLayout = k.leiaute;
        c_.ide().modal = k.modal;
        const PreparedReport r = Preparar();
        const QString rotulo = QString("pos %1 leiaute %2 modal %3")
                                   .arg(static_cast<int>(k.pos))
                                   .arg(static_cast<int>(k.leiaute))
                                   .arg(static_cast<int>(k.modal));
        // Compares the vectors whole, so an extra band or a swapped pair fails, even where the
        // page checks below would not notice.
        EXPECT_EQ(Dec().topo, k.topo) << rotulo;
        EXPECT_EQ(Dec().rodape, k.rodape) << rotulo;
        // On the page: in that order above the header, or below everything at the foot.
        ASSERT_NE(Item(r, 0, "rlb_02_Cabecalho"), nullptr) << rotulo;
        const double cabecalho = Item(r, 0, "rlb_02_Cabecalho")->rect.top();
        // Starts below zero so that a first band at the very top of the sheet, with top 0, still
        // counts as lower than the one before.
        double anterior = -1;
        for (Bloco b : k.topo) {
            const auto* i = Item(r, 0, cte::TfrmDACTeRLRetrato::NomeBloco(b));
            ASSERT_NE(i, nullptr) << rotulo;
            EXPECT_GT(i->rect.top(), anterior) << rotulo;
            EXPECT_LT(i->rect.top(), cabecalho) << rotulo;
            anterior = i->rect.top();
        }
        // The foot stubs come after every band of page 1.
        double fim = 0;
        // Finds the top of the lowest band that is neither the divider nor a stub (names starting
        // with rlb_01). Without those exclusions a foot stub would be measured against itself and
        // the strict comparison below would fail.
        for (const auto& i : r.Page(0).items) {
            if (i.element->name.startsWith("rlb_") && i.element->name != "rlb_DivisaoRecibo" &&
                !i.element->name.startsWith("rlb_01")) {
                fim = std::max(fim, i.rect.top());
            }
        }
        // The same rising check restarts from the lowest body band, so the first foot band must
        // begin below where that one begins.
        anterior = fim;
        for (Bloco b : k.rodape) {
            const auto* i = Item(r, 0, cte::TfrmDACTeRLRetrato::NomeBloco(b));
            ASSERT_NE(i, nullptr) << rotulo;
            EXPECT_GT(i->rect.top(), anterior) << rotulo;
            anterior = i->rect.top();
        }
        // With no foot bands, anterior is still a body band's top and says nothing about the foot
        // of the page.
        if (!k.rodape.empty()) {
            EXPECT_GT(anterior, 200) << rotulo;  // at the foot of the A4 page (mm)
        }
        // Applies to the air case too, since its barcode stub is printed beside the air stub. The
        // code must be the bare key taken from the document's Id.
        if (k.leiaute == TPosReciboLayout::prlBarra) {
            EXPECT_EQ(Texto(r, 0, "reciboBarraCodigo"),
                      dfe::util::ExtrairChaveDoId(c_.infCTe().Id).toStdString());
        }
    }
    // The barcode stub grows by one summary line's room, which stays blank.
    dacte_.PosCanhoto = TPosRecibo::prCabecalho;
    // These settings are put back by hand because the loop ends on the air case with the stub at
    // the foot.
    dacte_.PosCanhotoLayout = TPosReciboLayout::prlBarra;
    c_.ide().modal = TModal::mdRodoviario;
    // The prepared report is a temporary that lives until the end of this statement. The height is
    // copied out in time; keeping the Item pointer would leave it dangling.
    const double sem = Item(Preparar(), 0, "rlb_01_ReciboBarra")->rect.height();
    dacte_.ExibeResumoCanhoto = true;
    const PreparedReport com = Preparar();
    EXPECT_NEAR(Item(com, 0, "rlb_01_ReciboBarra")->rect.height() - sem, dfe::Mm(20), 0.01);
    // The summary is computed, as the next check shows, yet must not reach the page: only its
    // space is added.
    EXPECT_FALSE(com.PageText(0).contains("EMIT: "));
    EXPECT_TRUE(Dec().resumoCanhoto.startsWith("EMIT: TRANSPORTADORA TESTE LTDA"));
}

// Goes through the header in three stages on the same settings: no logo, a normal logo with extra
// contact lines and a QR code, then the enlarged logo.
TEST_F(DACTeRetrato, HeaderIssuerLogoAndTexts) {
    const PreparedReport r = Preparar();
    EXPECT_EQ(Texto(r, 0, "emitenteNome"), "TRANSPORTADORA TESTE LTDA");
    EXPECT_EQ(Texto(r, 0, "emitenteDados"),
              "RUA DAS CARGAS, 100\nGALPAO 2\nBRAS\nCEP: 03001-000 - SAO PAULO - SP\n"
              "CNPJ: 11.222.333/0001-81\nINSCRIÇÃO ESTADUAL: 111.111.111.119\n"
              "TELEFONE: (11)3333-4444");
    EXPECT_EQ(Item(r, 0, "logo"), nullptr);
    ConferirPagina(r, 0,
                   {
                       {"titulo", "DACTE"},
                       {"modal", "RODOVIÁRIO"},
                       {"modelo", "57"},
                       {"serie", "1"},
                       {"numero", "000.001.234"},
                       {"folha", "1/1"},
                       {"emissao", "02/03/2026 10:30:00"},
                       {"tipoCTe", "NORMAL"},
                       {"tipoServico", "NORMAL"},
                       {"rotulo.campo3", "INDICADOR DO CT-E GLOBALIZADO"},
                       {"campo3", "NÃO"},
                   });
    EXPECT_EQ(Dec().titulo, "CT-e: 000.001.234");
    const QString chave = dfe::util::ExtrairChaveDoId(c_.infCTe().Id);
    EXPECT_EQ(Texto(r, 0, "codigoBarras"), chave.toStdString());
    EXPECT_EQ(Texto(r, 0, "chave"), dfe::util::FormatarChaveAcesso(chave).toStdString());
    // Without a QR code the key barcode takes the full 419 units of width. Once qrCodCTe is filled
    // it must shrink to 321 to leave room, which is checked further down.
    const double sem = Item(r, 0, "codigoBarras")->rect.width();
    EXPECT_NEAR(sem, dfe::Mm(419), 0.01);
    EXPECT_EQ(Item(r, 0, "qrcode"), nullptr);

    // Logo, number "0", site and e-mail.
    const QString logo = dir_.path() + "/logo.png";
    // Logo receives a file path here, so a real image is written into the test's directory first.
    // A failed save ends the test instead of showing up later as a missing logo.
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(logo));
    dacte_.Logo = logo;
    dacte_.Site = "www.transteste.com.br";
    dacte_.Email = "fiscal@transteste.com.br";
    // A number of "0" drops the ", 100" part and an empty complement drops its whole line, so "RUA
    // DAS CARGAS, 100", "GALPAO 2", "BRAS" becomes "RUA DAS CARGAS", "BRAS" with no blank line
    // between.
    c_.Emit().enderEmit().nro = "0";
    c_.Emit().enderEmit().xCpl.clear();
    c_.infCTeSupl().qrCodCTe =
        "https://nfe.fazenda.sp.gov.br/CTeConsulta/qrCode?chCTe=" + chave + "&tpAmb=1";
    const PreparedReport l = Preparar();
    ASSERT_NE(Item(l, 0, "logo"), nullptr);
    // With a logo the address block starts further right than the name, so the two no longer share
    // a left edge.
    EXPECT_GT(Item(l, 0, "emitenteDados")->rect.left(), Item(l, 0, "emitenteNome")->rect.left());
    EXPECT_TRUE(TextoQ(l, 0, "emitenteDados").startsWith("RUA DAS CARGAS\nBRAS\n"));
    EXPECT_TRUE(TextoQ(l, 0, "emitenteDados")
                    .endsWith("\nSITE: www.transteste.com.br\nE-MAIL: fiscal@transteste.com.br"));
    ASSERT_NE(Item(l, 0, "qrcode"), nullptr);
    EXPECT_NEAR(Item(l, 0, "codigoBarras")->rect.width(), dfe::Mm(321), 0.01);
    const QImage qr = Item(l, 0, "qrcode")->element->picture;
    // Encodes the same text independently to get the expected size. The picture must be two pixels
    // wider than the symbol's Width(): a symbol 21 wide would give 23.
    const auto simbolo = platform::report::EncodeBarcode(platform::report::BarcodeType::QrCode,
                                                         c_.infCTeSupl().qrCodCTe);
    EXPECT_EQ(qr.width(), simbolo.Width() + 2);

    // The enlarged logo hides the issuer's texts.
    dacte_.ExpandeLogoMarca = true;
    const PreparedReport e = Preparar();
    EXPECT_EQ(Item(e, 0, "emitenteNome"), nullptr);
    EXPECT_EQ(Item(e, 0, "emitenteDados"), nullptr);
    ASSERT_NE(Item(e, 0, "logo"), nullptr);
    EXPECT_NEAR(Item(e, 0, "logo")->rect.width(), dfe::Mm(257), 0.01);
}

// Follows the two variable header boxes, campo3 and campo4, through model 67, model 57 and layout
// version 2. The steps build on one another and cannot be reordered freely.
TEST_F(DACTeRetrato, HeaderBoxesByVersionAndModel) {
    c_.ide().modelo = 67;
    c_.ide().CFOP = 5357;
    c_.ide().natOp = "FRETAMENTO";
    PreparedReport r = Preparar();
    EXPECT_EQ(Texto(r, 0, "titulo"), "DACTE OS");
    EXPECT_EQ(Texto(r, 0, "rotulo.campo3"),
              "CÓDIGO FISCAL DE OPERAÇÕES E PRESTAÇÕES - NATUREZA DA OPERAÇÃO");
    EXPECT_EQ(Texto(r, 0, "campo3"), "5357 - FRETAMENTO");
    // Model 67 merges code and description into the first box, as "5357 - FRETAMENTO", and leaves
    // the second one out.
    EXPECT_EQ(Item(r, 0, "campo4"), nullptr);
    c_.ide().modelo = 57;
    c_.ide().indGlobalizado = dfe::TIndicador::tiSim;
    c_.infCTeNorm().infGlobalizado().xObs = "PROCEDIMENTO GLOBALIZADO";
    r = Preparar();
    EXPECT_EQ(Texto(r, 0, "campo3"), "SIM");
    EXPECT_EQ(Texto(r, 0, "campo4"), "PROCEDIMENTO GLOBALIZADO");
    // The globalizado indicator and its text are still set, so this also proves that version 2
    // takes precedence and uses the boxes for the payer and the payment terms.
    c_.infCTe().versao = 2;
    c_.ide().forPag = cte::TFormaPagamento::fpAPagar;
    r = Preparar();
    EXPECT_EQ(Texto(r, 0, "rotulo.campo3"), "TOMADOR DO SERVIÇO");
    EXPECT_EQ(Texto(r, 0, "campo3"), "OUTROS");  // toma4 has a name
    EXPECT_EQ(Texto(r, 0, "campo4"), "A PAGAR");
    // A name in toma4 wins over toma03. It has to be cleared before the role in toma03 can show.
    c_.ide().toma4().xNome.clear();
    c_.ide().toma03().Toma = cte::TTomador::tmRecebedor;
    EXPECT_EQ(Texto(Preparar(), 0, "campo3"), "RECEBEDOR");
}

TEST_F(DACTeRetrato, ProtocolBoxByEmissionAndStatus) {
    struct Caso {
        TFxTipoEmissao tipo;
        const char* status;
        const char* titulo;
        bool consulta, contingencia;
    };
    // Emission type and status decide together. Under teNormal the status picks the title, with a
    // plain "N. PROTOCOLO" for 204. teContingencia shows the contingency data while the status is
    // empty but the normal protocol once it is "100", whereas teDPEC keeps the contingency data
    // even with "100". The teSVCAN row expects the plain title and an empty box, unlike teSVCSP
    // with the same status.
    const Caso casos[] = {
        {TFxTipoEmissao::teNormal, "100", "PROTOCOLO DE AUTORIZAÇÃO DE USO", true, false},
        {TFxTipoEmissao::teNormal, "150", "PROTOCOLO DE AUTORIZAÇÃO DE USO", true, false},
        {TFxTipoEmissao::teNormal, "101", "PROTOCOLO DE HOMOLOGAÇÃO DE CANCELAMENTO", true, false},
        {TFxTipoEmissao::teNormal, "110", "PROTOCOLO DE DENEGAÇÃO DE USO", true, false},
        {TFxTipoEmissao::teNormal, "204", "N. PROTOCOLO", true, false},
        {TFxTipoEmissao::teSVCSP, "100", "PROTOCOLO DE AUTORIZAÇÃO DE USO", true, false},
        {TFxTipoEmissao::teContingencia, "100", "PROTOCOLO DE AUTORIZAÇÃO DE USO", true, false},
        {TFxTipoEmissao::teContingencia, "", "DADOS DO CT-E", false, true},
        {TFxTipoEmissao::teFSDA, "204", "DADOS DO CT-E", false, true},
        {TFxTipoEmissao::teDPEC, "100", "DADOS DO CT-E", false, true},
        {TFxTipoEmissao::teSVCAN, "100", "N. PROTOCOLO", true, false},
    };
    dacte_.PortalConsulta = "www.cte.fazenda.gov.br/portal";
    for (const Caso& k : casos) {
        c_.ide().tpEmis = k.tipo;
        c_.procCTe().cStat = k.status;
        const PreparedReport r = Preparar();
        const QString rotulo = QString("%1 %2").arg(static_cast<int>(k.tipo)).arg(k.status);
        EXPECT_EQ(Texto(r, 0, "rotulo.protocolo"), std::string(k.titulo)) << rotulo;
        EXPECT_EQ(Item(r, 0, "consulta1") != nullptr, k.consulta) << rotulo;
        EXPECT_EQ(Item(r, 0, "codigoBarrasContingencia") != nullptr, k.contingencia) << rotulo;
        if (k.contingencia) {
            // Computed inside the loop because the document differs from case to case. One key
            // must appear in two forms: bare digits in the barcode and grouped digits in the box.
            const QString chave = fx_.GerarChaveContingencia(c_);
            EXPECT_EQ(Texto(r, 0, "codigoBarrasContingencia"), chave.toStdString()) << rotulo;
            EXPECT_EQ(Texto(r, 0, "protocolo"), dfe::util::FormatarChaveAcesso(chave).toStdString())
                << rotulo;
        } else if (k.tipo == TFxTipoEmissao::teSVCAN) {
            EXPECT_EQ(Texto(r, 0, "protocolo"), "") << rotulo;
        } else {
            // Protocol number and receipt time share one box, separated by three spaces.
            EXPECT_EQ(Texto(r, 0, "protocolo"), "135260000000123   02/03/2026 10:35:00") << rotulo;
            EXPECT_EQ(Texto(r, 0, "consulta2"),
                      "Autorizadora, ou em www.cte.fazenda.gov.br/portal");
        }
    }
    // The component's protocol text wins.
    c_.ide().tpEmis = TFxTipoEmissao::teNormal;
    c_.procCTe().cStat = "100";
    dacte_.ProtocoloCTe = "999 OUTRO";
    EXPECT_EQ(Texto(Preparar(), 0, "protocolo"), "999 OUTRO");
}

TEST_F(DACTeRetrato, ObservationsAndWatermark) {
    // An escaped br tag and a vertical bar both turn into line breaks, so this single string comes
    // out as three lines.
    c_.Compl().xObs = "LINHA A&lt;br&gt;LINHA B|LINHA C";
    PreparedReport r = Preparar();
    EXPECT_EQ(Texto(r, 0, "observacoes"), "LINHA A\nLINHA B\nLINHA C");
    EXPECT_EQ(Item(r, 0, "marcaDagua"), nullptr);

    struct Caso {
        dfe::TFxTipoAmbiente ambiente;
        const char* status;
        const char* protocolo;
        bool cancelada;
        const char* marca;
    };
    // The rows fix which text wins. Homologation comes before the rest, with its own wording when
    // status and protocol are empty. Status "0" gives a homologation text even in production.
    // Cancellation shows through either the flag or status 101. Status 204 prints the rejection
    // reason although the flag is set and the protocol is empty. An empty marca means no watermark
    // at all.
    const Caso casos[] = {
        {dfe::TFxTipoAmbiente::taHomologacao, "100", "135", false,
         "CT-e SEM VALOR FISCAL - AMBIENTE DE HOMOLOGAÇÃO"},
        {dfe::TFxTipoAmbiente::taHomologacao, "", "", false,
         "CT-e NÃO ENVIADO, SEM VALOR FISCAL - HOMOLOGAÇÃO"},
        {dfe::TFxTipoAmbiente::taProducao, "", "", false, "CT-e NÃO ENVIADO, SEM VALOR FISCAL"},
        {dfe::TFxTipoAmbiente::taProducao, "0", "135", false,
         "AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"},
        {dfe::TFxTipoAmbiente::taProducao, "100", "135", true, "CT-e CANCELADO"},
        {dfe::TFxTipoAmbiente::taProducao, "101", "135", false, "CT-e CANCELADO"},
        {dfe::TFxTipoAmbiente::taProducao, "110", "135", false, "CT-e DENEGADO"},
        {dfe::TFxTipoAmbiente::taProducao, "204", "", true, "Rejeicao: Duplicidade de CT-e"},
        {dfe::TFxTipoAmbiente::taProducao, "150", "135", false, ""},
        {dfe::TFxTipoAmbiente::taProducao, "100", "135", false, ""},
    };
    for (const Caso& k : casos) {
        c_.ide().tpAmb = k.ambiente;
        c_.procCTe().cStat = k.status;
        c_.procCTe().nProt = k.protocolo;
        // Filled for every row on purpose: only the 204 row may print it, so the others show that
        // the reason does not leak into their text.
        c_.procCTe().xMotivo = "Rejeicao: Duplicidade de CT-e";
        dacte_.Cancelada = k.cancelada;
        r = Preparar();
        const QString rotulo = QString("%1 %2").arg(k.status).arg(k.marca);
        if (QString(k.marca).isEmpty()) {
            EXPECT_EQ(Item(r, 0, "marcaDagua"), nullptr) << rotulo;
        } else {
            EXPECT_EQ(Texto(r, 0, "marcaDagua"), std::string(k.marca)) << rotulo;
            // A watermark needs a minimum of room, so the observations band may not fall below 68
            // when one is printed.
            EXPECT_GE(Dec().alturaObs, 68) << rotulo;
        }
    }
    // Homologation pads a short memo to six lines.
    c_.ide().tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
    // Two lines plus four blank ones make six. The tag is in capitals this time, so the
    // replacement must ignore case.
    c_.Compl().xObs = "UM&lt;BR&gt;DOIS";
    EXPECT_EQ(Texto(Preparar(), 0, "observacoes"), "UM\nDOIS\n\n\n\n");
    // Five lines stay five, with no trailing break, so the padding is for shorter memos and does
    // not round everything up to six.
    c_.Compl().xObs = "1|2|3|4|5";
    EXPECT_EQ(Texto(Preparar(), 0, "observacoes"), "1\n2\n3\n4\n5");

    // Contingency and EPEC lines.
    c_.ide().tpAmb = dfe::TFxTipoAmbiente::taProducao;
    c_.Compl().xObs.clear();
    c_.ide().tpEmis = TFxTipoEmissao::teDPEC;
    c_.procCTe().cStat = "";
    dacte_.EPECEnviado = true;
    EXPECT_EQ(Texto(Preparar(), 0, "observacoes"),
              "DACTE em Contingência - Impresso em decorrência de problemas técnicos.\n"
              "EPEC regularmente recebida pela Receita Federal do Brasil");
}

TEST_F(DACTeRetrato, NotesWatermarkPictureAndFooter) {
    // Drops the sample notes so that the expected strings contain only the entries added here.
    c_.Compl().ObsCont().Clear();
    c_.Compl().ObsFisco().Clear();
    auto& oc = c_.Compl().ObsCont().New();
    oc.xCampo = "PEDIDO";
    oc.xTexto = "123&LT;BR&GT;456";
    auto& of = c_.Compl().ObsFisco().New();
    of.xCampo = "REGIME";
    of.xTexto = "ESPECIAL|ART 1";
    // Printed before the ObsFisco entries although it is set after them: the order is fixed by the
    // report, not by the calls.
    c_.imp().infAdFisco = "ICMS DIFERIDO";
    // The sample settings may carry a system text; it is emptied so that the absence check below
    // has a defined starting point.
    dacte_.Sistema.clear();
    PreparedReport r = Preparar();
    EXPECT_EQ(Texto(r, 0, "usoEmissor"), "PEDIDO: 123\n456");
    EXPECT_EQ(Texto(r, 0, "reservadoFisco"), "ICMS DIFERIDO\nREGIME: ESPECIAL\nART 1");
    // No picture, print time or system text asked for.
    for (const char* ausente : {"marcaDaguaImagem", "horaImpressao", "sistema"}) {
        EXPECT_EQ(Item(r, 0, ausente), nullptr) << ausente;
    }

    const QString marca = dir_.path() + "/marca.png";
    QImage img(30, 30, QImage::Format_RGB32);
    img.fill(Qt::gray);
    ASSERT_TRUE(img.save(marca));
    dacte_.MarcadAgua = marca;
    dacte_.ImprimirHoraSaida = true;
    dacte_.Usuario = "MARIA";
    dacte_.Sistema = "Retaguarda 1.0";
    // A fixed date and time makes the printed string exact, down to the zero-padded "08:01:02".
    dacte_.DataHoraImpressao = QDateTime(QDate(2026, 3, 3), QTime(8, 1, 2));
    r = Preparar();
    // This pointer and the next lead into r's own item list, so r must not be assigned again until
    // the checks on them are done.
    const auto* figura = Item(r, 0, "marcaDaguaImagem");
    ASSERT_NE(figura, nullptr);
    const auto* partes = Item(r, 0, "rlb_03_DadosDACTe");
    EXPECT_TRUE(partes->rect.contains(figura->rect.center()));
    // Behind the parties: drawn before the block's frame.
    EXPECT_LT(figura - &r.Page(0).items.front(), partes - &r.Page(0).items.front());
    EXPECT_EQ(Texto(r, 0, "horaImpressao"),
              "DATA / HORA DA IMPRESSÃO: 03/03/2026 08:01:02 - MARIA");
    EXPECT_EQ(Texto(r, 0, "sistema"), "Retaguarda 1.0");
    // Without a user the " - " separator must go as well, not just the name.
    dacte_.Usuario.clear();
    EXPECT_EQ(Texto(Preparar(), 0, "horaImpressao"),
              "DATA / HORA DA IMPRESSÃO: 03/03/2026 08:01:02");
}

// Compares the component's margins with the stream's, and in between checks the finished PDF from
// outside, as text and as scanned barcodes. It needs pdfinfo, pdftoppm and zbarimg on the machine.
TEST_F(DACTeRetrato, PdfPageTextAndMargins) {
    dacte_.MargemSuperior = 10;
    dacte_.MargemEsquerda = 12;
    PreparedReport r = Preparar();
    EXPECT_DOUBLE_EQ(r.Setup().marginTop, 10);
    EXPECT_DOUBLE_EQ(r.Setup().marginLeft, 12);
    const QString qr = "https://nfe.fazenda.sp.gov.br/CTeConsulta/qrCode?chCTe=" +
                       dfe::util::ExtrairChaveDoId(c_.infCTe().Id) + "&tpAmb=1";
    // Must be set before Pdf() runs, because the QR code scanned further down is compared with
    // this text.
    c_.infCTeSupl().qrCodCTe = qr;
    const QString pdf = Pdf();
    // The size is in points, 72 to the inch: 210 mm / 25.4 * 72 is about 595 and 297 mm / 25.4 *
    // 72 about 842.
    EXPECT_TRUE(rt::RunTool("pdfinfo", {pdf}).contains("595 x 842 pts (A4)"));
    const QString texto = Normalizado(rt::PdfText(pdf));
    for (const char* esperado :
         {"DACTE", "DECLARO QUE RECEBI OS VOLUMES", "PROTOCOLO DE AUTORIZAÇÃO DE USO",
          "TRANSPORTADORA TESTE LTDA", "OBSERVAÇÕES", "USO EXCLUSIVO DO EMISSOR DO CT-E",
          "RESERVADO AO FISCO", "DOCUMENTOS ORIGINÁRIOS", "REMETENTE COMERCIO LTDA",
          "COMPONENTES DO VALOR DA PRESTAÇÃO DE SERVIÇO", "DADOS ESPECÍFICOS DO MODAL RODOVIÁRIO",
          "FRETE PESO", "NF-E 000000001",
          "3526 0311 2223 3300 0181 5700 1000 0012 3411 2345 6780"}) {
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n"
                                                                 << texto.toStdString();
    }
    // The key barcode holds the 44 digits as a reader sees them.
    const QString base = dir_.path() + "/pagina";
    // Renders page 1 alone at 300 dpi, fine enough for the bars to be read. With -singlefile the
    // tool adds no page number, so the image is exactly base plus ".png", the name both scans use.
    rt::RunTool("pdftoppm", {"-r", "300", "-f", "1", "-l", "1", "-singlefile", "-png", pdf, base});
    // All symbologies are switched off and Code 128 alone is switched on, so the QR code stays out
    // of the output. The --raw option leaves out the type prefix, giving one bare value per line,
    // and the key only has to be among them.
    const QString lido =
        rt::RunTool("zbarimg", {"-q", "--raw", "-Sdisable", "-Scode128.enable", base + ".png"});
    EXPECT_TRUE(lido.split('\n').contains(dfe::util::ExtrairChaveDoId(c_.infCTe().Id))) << lido;
    // The QR code carries the qrCodCTe text.
    const QString qrLido =
        rt::RunTool("zbarimg", {"-q", "--raw", "-Sdisable", "-Sqrcode.enable", base + ".png"});
    EXPECT_EQ(qrLido.trimmed().toStdString(), qr.toStdString());

    // A stream keeps the layout's 7 mm.
    cte::TfrmDACTeRLRetrato form;
    form.fpCTe = &c_;
    form.fpDACTe = &dacte_;
    form.fpStream = true;
    const PreparedReport s = form.Preparar();
    // dacte_ still asks for 10 mm at the top and 12 mm on the left, so these values prove that a
    // stream ignores the component's margins.
    EXPECT_DOUBLE_EQ(s.Setup().marginTop, 7);
    EXPECT_DOUBLE_EQ(s.Setup().marginLeft, 7);
    EXPECT_DOUBLE_EQ(s.Setup().marginRight, 7);
    EXPECT_DOUBLE_EQ(s.Setup().marginBottom, 7);
}

}  // namespace
}  // namespace transport::teste
