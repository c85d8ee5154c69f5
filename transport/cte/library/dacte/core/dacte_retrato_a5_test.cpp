/*
 * Checks the A5 DACTE by preparing it from a sample authorised CT-e and reading named items back
 * from the pages. The fixture supplies the document and the printer settings; a test changes a few
 * fields, calls Preparar and compares texts, positions and counts. Tables drive the cases for
 * visible blocks, protocol box and watermark, reusing one document and one printer object, so
 * values set by a case stay until something overwrites them. The last test goes through real PDF
 * files and external tools instead of the prepared report.
 */
#include "transport/cte/library/dacte/core/dacte_retrato_a5.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <functional>

#include "dfe/util/core/dfe_util.h"
#include "transport/cte/library/dacte/core/documentos_dacte.h"
#include "transport/cte/library/dacte/core/formatos_dacte.h"
#include "transport/cte/library/dacte/core/testing/carimbo_dacte_teste.h"
#include "transport/cte/library/dacte/core/testing/formulario_dacte_teste.h"
#include "transport/testing/dacte_teste.h"

namespace transport::teste {
namespace {

using Bloco = cte::TfrmDACTeRLRetratoA5::Bloco;
using cte::TTipoCTe;
using dfe::TFxTipoEmissao;
using dfe::TModal;
using dfe::TPosRecibo;
namespace rt = platform::report::testing;

// Shared by all the NF-e that NFes adds; repeats do no harm, because the tests count rows and do
// not tell the notes apart.
const QString kChaveNFe = "35260311222333000181550010000098761123456789";

// Ties the shared form fixture to the A5 class, so Preparar and the decisions read in these tests
// are those of this layout.
class DACTeRetratoA5 : public FormularioDACTeTeste<cte::TfrmDACTeRLRetratoA5> {
protected:
    // The base set-up comes first because the lines after it change what it prepares. The print
    // stamp is applied here since the footer checks compare with a fixed time, 05/03/2026
    // 08:09:10, and not with the clock.
    void SetUp() override {
        DACTeTeste::SetUp();
        dacte_.TamanhoPapel = cte::TTamanhoPapel::tpA5;
        CarimbarImpressao(dacte_);
        CTeAutorizado(c_);
    }
    // Reads the decisions of the latest Preparar, so it tells what the layout chose to attach;
    // NaoVazio tells what reached the pages.
    bool Impresso(Bloco b) const {
        const auto& v = Dec().blocos;
        return std::find(v.begin(), v.end(), b) != v.end();
    }
    // Whether a band's frame is on any page.
    static bool NaoVazio(const PreparedReport& r, const QString& nome) {
        // Every page is searched because a block may print away from the first one, as later
        // document rows do.
        for (int p = 0; p < r.PageCount(); ++p) {
            if (Item(r, p, nome)) {
                return true;
            }
        }
        return false;
    }
    // n NF-e in the documents list (and no other document).
    void NFes(int n) {
        // Notes, other documents and previous transport documents are emptied as well, so the row
        // count depends on n alone. Two NF-e share a row: n = 18 gives nine rows, and n = 0 leaves
        // no documents.
        auto& lista = c_.infCTeNorm().infDoc().infNFe();
        lista.Clear();
        c_.infCTeNorm().infDoc().infNF().Clear();
        c_.infCTeNorm().infDoc().infOutros().Clear();
        c_.infCTeNorm().docAnt().emiDocAnt().Clear();
        for (int i = 0; i < n; ++i) {
            lista.New().chave = kChaveNFe;
        }
    }
    QString Pdf() { return PdfEm("dacte-a5.pdf"); }
};

// Runs the visibility table from end to end: each case must match both the decisions and the
// prepared pages.
TEST_F(DACTeRetratoA5, BlocksByKindModalAndStubPosition) {
    using Caso = CasoBlocosDACTe<Bloco, std::function<void(cte::TCTe&, cte::TFxCTeDACTeRL&)>>;
    // A case holds its name, a change to the document or printer, the blocks that must print and
    // those that must not. The lists need not be complete: the complementary case, for instance,
    // does not mention the footer.
    const std::vector<Caso> casos = {
        {"rodoviario normal",
         [](cte::TCTe&, cte::TFxCTeDACTeRL&) {},
         {Bloco::Recibo, Bloco::Cabecalho, Bloco::DadosDACTe, Bloco::DadosNotaFiscal,
          Bloco::ValorPrestacao, Bloco::Obs, Bloco::Itens, Bloco::Sistema},
         {Bloco::ReciboAereo, Bloco::ReciboRodape, Bloco::ModAereo, Bloco::Complemento,
          Bloco::ModRodLot104}},
        {"complemento",
         [](cte::TCTe& c, cte::TFxCTeDACTeRL&) { c.ide().tpCTe = TTipoCTe::tcComplemento; },
         {Bloco::Cabecalho, Bloco::DadosDACTe, Bloco::ValorPrestacao, Bloco::Obs},
         {Bloco::Recibo, Bloco::ReciboRodape, Bloco::DadosNotaFiscal, Bloco::Itens,
          Bloco::Complemento}},
        {"canhoto no rodape",
         [](cte::TCTe&, cte::TFxCTeDACTeRL& d) { d.PosCanhoto = TPosRecibo::prRodape; },
         {Bloco::ReciboRodape},
         {Bloco::Recibo}},
        {"aereo no cabecalho",
         [](cte::TCTe& c, cte::TFxCTeDACTeRL&) { c.ide().modal = TModal::mdAereo; },
         {Bloco::ReciboAereo, Bloco::ModAereo},
         {Bloco::Recibo, Bloco::ReciboRodape}},
        {"aereo no rodape",
         [](cte::TCTe& c, cte::TFxCTeDACTeRL& d) {
             // The foot position is asked for, yet the expected blocks equal those of the previous
             // case, because the air stub ignores it.
             c.ide().modal = TModal::mdAereo;
             d.PosCanhoto = TPosRecibo::prRodape;
         },
         {Bloco::ReciboAereo, Bloco::ModAereo},
         {Bloco::Recibo, Bloco::ReciboRodape}},
        {"aquaviario",
         [](cte::TCTe& c, cte::TFxCTeDACTeRL&) { c.ide().modal = TModal::mdAquaviario; },
         {Bloco::ModAquaviario},
         {Bloco::ModAereo}},
        {"lotacao",
         [](cte::TCTe& c, cte::TFxCTeDACTeRL&) {
             // Even a full load must not bring up ModRodLot104, which BlocoVisivel hides in all
             // cases.
             c.infCTeNorm().rodo().lota = cte::TLotacao::ltSim;
         },
         {Bloco::Obs},
         {Bloco::ModRodLot104}},
        {"sem expedidor e recebedor",
         [](cte::TCTe& c, cte::TFxCTeDACTeRL&) {
             // Both names must go, since either one alone keeps the block, as the next case shows.
             c.exped().xNome.clear();
             c.receb().xNome.clear();
         },
         {},
         {Bloco::DadosRedespachoExpedidor}},
        {"so recebedor",
         [](cte::TCTe& c, cte::TFxCTeDACTeRL&) {
             c.exped().xNome.clear();
             c.receb().xNome = "RECEBEDOR";
         },
         {Bloco::DadosRedespachoExpedidor},
         {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Puts back what earlier cases changed before this one applies its own change.
        // CTeAutorizado receives only the document, so the stub position needs its own reset:
        // "aereo no rodape" would otherwise leave prRodape behind for the cases after it.
        CTeAutorizado(c_);
        c_.ide().tpCTe = TTipoCTe::tcNormal;
        c_.infCTeNorm().rodo().lota = cte::TLotacao::ltNao;
        NFes(1);
        dacte_.PosCanhoto = TPosRecibo::prCabecalho;
        // Has to come after the defaults, or they would overwrite the case's change.
        caso.ajuste(c_, dacte_);
        const PreparedReport r = Preparar();
        for (Bloco b : caso.impressos) {
            // The block's name is printed on failure, because the trace names the case but not
            // which entry of the list failed.
            EXPECT_TRUE(Impresso(b)) << cte::TfrmDACTeRLRetratoA5::NomeBloco(b).toStdString();
            EXPECT_TRUE(NaoVazio(r, cte::TfrmDACTeRLRetratoA5::NomeBloco(b)))
                << cte::TfrmDACTeRLRetratoA5::NomeBloco(b).toStdString();
        }
        for (Bloco b : caso.ausentes) {
            // Both checks matter here: the first catches a block noted by mistake, the second one
            // drawn without being noted.
            EXPECT_FALSE(Impresso(b)) << cte::TfrmDACTeRLRetratoA5::NomeBloco(b).toStdString();
            EXPECT_FALSE(NaoVazio(r, cte::TfrmDACTeRLRetratoA5::NomeBloco(b)))
                << cte::TfrmDACTeRLRetratoA5::NomeBloco(b).toStdString();
        }
    }
}

TEST_F(DACTeRetratoA5, StubsAtTheTopOrAtTheFoot) {
    // A one-digit series shows the padding to three digits, 7 becoming "007".
    c_.ide().serie = 7;
    PreparedReport r = Preparar();
    const PreparedItem* recibo = Item(r, 0, "rlb_01_Recibo");
    const PreparedItem* cabecalho = Item(r, 0, "rlb_02_Cabecalho");
    // Stops the test when either item is missing, as the next line reads through both pointers.
    ASSERT_TRUE(recibo && cabecalho);
    EXPECT_LT(recibo->rect.top(), cabecalho->rect.top());
    EXPECT_EQ(Texto(r, 0, "reciboNumero"), "No 000.001.234");
    EXPECT_EQ(Texto(r, 0, "reciboSerie"), "SÉRIE: 007");
    // The cut line belongs to the top stub; the foot stub is checked further down to have none.
    EXPECT_NE(Item(r, 0, "linhaCorte"), nullptr);
    for (const char* t :
         {"DECLARO QUE RECEBI OS VOLUMES DESTE CONHECIMENTO EM PERFEITO ESTADO PELO "
          "QUE DOU POR CUMPRIDO O PRESENTE CONTRATO DE TRANSPORTE",
          "NOME", "RG", "ASSINATURA / CARIMBO", "CHEGADA DATA/HORA", "SAÍDA DATA/HORA",
          "__/__/__    __:__", "CT-E"}) {
        // Find reports page -1 for a text that is nowhere in the report. The captions go through
        // fromUtf8 because several carry accents.
        EXPECT_NE(r.Find(QString::fromUtf8(t)).page, -1) << t;
    }
    dacte_.PosCanhoto = TPosRecibo::prRodape;
    // The report is replaced here, so the items are looked up again instead of reusing the
    // pointers taken above.
    r = Preparar();
    EXPECT_EQ(Item(r, 0, "rlb_01_Recibo"), nullptr);
    const PreparedItem* rodape = Item(r, 0, "rlb_18_Recibo");
    ASSERT_NE(rodape, nullptr);
    // The foot stub must lie wholly below the observations, which proves it did not merely change
    // its name.
    EXPECT_GT(rodape->rect.top(), Item(r, 0, "rlb_09_Obs")->rect.bottom());
    // The two stubs write the number sign differently, "No" at the top and "N°" at the foot, so
    // the texts cannot be shared.
    EXPECT_EQ(Texto(r, 0, "reciboNumero"), "N° 000.001.234");
    EXPECT_EQ(Item(r, 0, "linhaCorte"), nullptr);
    // The air stub in both positions.
    c_.ide().modal = TModal::mdAereo;
    // For the air modal both positions must give the same result, a stub above the header.
    for (TPosRecibo pos : {TPosRecibo::prCabecalho, TPosRecibo::prRodape}) {
        dacte_.PosCanhoto = pos;
        r = Preparar();
        const PreparedItem* aereo = Item(r, 0, "rlb_01_Recibo_Aereo");
        ASSERT_NE(aereo, nullptr);
        EXPECT_LT(aereo->rect.top(), Item(r, 0, "rlb_02_Cabecalho")->rect.top());
    }
}

TEST_F(DACTeRetratoA5, Header) {
    // Site and e-mail are both filled, to show that this layout ends the issuer's lines with the
    // bare site, without the "SITE:" caption, and leaves the e-mail out.
    dacte_.Site = "www.transportadora.com.br";
    dacte_.Email = "contato@transportadora.com.br";
    c_.ide().serie = 1;
    c_.dest().ISUF = "123456789";
    const PreparedReport r = Preparar();
    const QString dados = TextoQ(r, 0, "emitenteDados");
    EXPECT_TRUE(dados.endsWith("\nwww.transportadora.com.br")) << dados;
    EXPECT_FALSE(dados.contains("SITE:"));
    EXPECT_FALSE(dados.contains("contato@"));
    ConferirPagina(r, 0,
                   {
                       {"serie", "001"},
                       {"numero", "000.001.234"},
                       {"modelo", "57"},
                       {"folha", "01/01"},
                       {"suframa", "123456789"},
                   });
    EXPECT_EQ(TextoQ(r, 0, "modal"), dfe::ModalToDescricao(c_.ide().modal));
    EXPECT_EQ(TextoQ(r, 0, "emissao"), cte::FormatarDataHoraDACTe(c_.ide().dhEmi));
    EXPECT_EQ(Texto(r, 0, "chave"), "3526 0311 2223 3300 0181 5700 1000 0012 3411 2345 6780");
    EXPECT_NE(Item(r, 0, "codigoBarras"), nullptr);
    // These two guard the compact header: neither the QR code nor the portal lines may appear in
    // it.
    EXPECT_EQ(Item(r, 0, "qrcode"), nullptr);
    EXPECT_EQ(r.Find("Consulta de autenticidade").page, -1);
    EXPECT_EQ(TextoQ(r, 0, "tipoCTe"), cte::TipoCTeToDescricao(c_.ide().tpCTe));
    EXPECT_EQ(TextoQ(r, 0, "tipoServico"), cte::TipoServicoToDescricao(c_.ide().tpServ));
    EXPECT_EQ(Texto(r, 0, "rotulo.protocolo"), "PROTOCOLO DE AUTORIZAÇÃO DE USO");
    EXPECT_EQ(Texto(r, 0, "protocolo"), "135260000000123   02/03/2026 10:35:00");
    // The taker: toma4 with a name, else toma03.
    c_.ide().toma4().xNome.clear();
    c_.ide().toma03().Toma = cte::TTomador::tmRecebedor;
    EXPECT_EQ(TextoQ(Preparar(), 0, "tomador"),
              cte::TomadorToDescricao(cte::TTomador::tmRecebedor));
    // Now toma4 has a name and must win, although toma03 still holds tmRecebedor from the step
    // before.
    c_.ide().toma4().xNome = "OUTRO";
    c_.ide().toma4().toma = cte::TTomador::tmOutros;
    EXPECT_EQ(TextoQ(Preparar(), 0, "tomador"), cte::TomadorToDescricao(cte::TTomador::tmOutros));
}

TEST_F(DACTeRetratoA5, LogoFromAFileOrItsDataAndTheFooter) {
    PreparedReport r = Preparar();
    EXPECT_EQ(Item(r, 0, "logo"), nullptr);
    // At 40 x 30 the picture has other proportions than the 94 x 62 logo box, so the size checks
    // below also prove that it is stretched and not fitted.
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::red);
    const QString arquivo = dir_.path() + "/logo.png";
    ASSERT_TRUE(img.save(arquivo));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(img.save(&buffer, "PNG"));
    // The fiscal-print logo handed over as image data prints as a file does.
    for (const QString& logo : {arquivo, QString::fromLatin1(png)}) {
        // The second round passes the PNG bytes as a Latin-1 string, one character for each byte;
        // read as UTF-8 they would be altered, since a PNG starts with 0x89.
        dacte_.Logo = logo;
        dacte_.ExpandeLogoMarca = false;
        r = Preparar();
        const PreparedItem* item = Item(r, 0, "logo");
        ASSERT_NE(item, nullptr);
        EXPECT_NEAR(item->rect.width(), dfe::Mm(94), 0.01);
        EXPECT_NEAR(item->rect.height(), dfe::Mm(62), 0.01);
        EXPECT_EQ(TextoQ(r, 0, "emitenteNome"), c_.Emit().xNome);
        // The same logo expanded must push out the issuer's name and data, which share its box.
        dacte_.ExpandeLogoMarca = true;
        r = Preparar();
        ASSERT_NE(Item(r, 0, "logo"), nullptr);
        EXPECT_EQ(Item(r, 0, "emitenteNome"), nullptr);
        EXPECT_EQ(Item(r, 0, "emitenteDados"), nullptr);
    }
    // The watermark picture sits behind the parties.
    dacte_.MarcadAgua = arquivo;
    r = Preparar();
    const PreparedItem* marca = Item(r, 0, "marcaDaguaImagem");
    ASSERT_NE(marca, nullptr);
    // The picture travels in the parties' band, so it cannot start above that block.
    EXPECT_GE(marca->rect.top(), Item(r, 0, "rlb_03_DadosDACTe")->rect.top());
    // The footer's separator prints even when both texts are empty.
    EXPECT_EQ(Texto(r, 0, "sistema"), "Retaguarda - ANA");
    // Both parts are emptied to show that the separator is joined in unconditionally.
    dacte_.Sistema.clear();
    dacte_.Usuario.clear();
    r = Preparar();
    EXPECT_EQ(Texto(r, 0, "sistema"), " - ");
    EXPECT_EQ(Texto(r, 0, "horaImpressao"), "DATA E HORA DA IMPRESSÃO: 05/03/2026 08:09:10");
    EXPECT_EQ(form_->RLCTe.Title, "CT-e: 000.001.234");
}

// The emission type and the status together choose title and value: contingency with status 100
// prints the protocol like a normal CT-e, while with status 0 it prints the contingency key.
TEST_F(DACTeRetratoA5, ProtocolBoxByEmissionType) {
    struct Caso {
        const char* nome;
        TFxTipoEmissao tipo;
        const char* status;
        const char* titulo;
        const char* valor;  // nullptr: the contingency key in groups of four
    };
    // In the value column an empty string and nullptr differ: "" expects an empty box, as for svc,
    // and nullptr expects the generated key.
    const Caso casos[] = {
        {"normal", TFxTipoEmissao::teNormal, "100", "PROTOCOLO DE AUTORIZAÇÃO DE USO",
         "135260000000123   02/03/2026 10:35:00"},
        {"normal 150", TFxTipoEmissao::teNormal, "150", "PROTOCOLO DE AUTORIZAÇÃO DE USO",
         "135260000000123   02/03/2026 10:35:00"},
        {"cancelado", TFxTipoEmissao::teNormal, "101", "PROTOCOLO DE HOMOLOGAÇÃO DE CANCELAMENTO",
         "135260000000123   02/03/2026 10:35:00"},
        {"denegado", TFxTipoEmissao::teSCAN, "110", "PROTOCOLO DE DENEGAÇÃO DE USO",
         "135260000000123   02/03/2026 10:35:00"},
        {"contingencia autorizada", TFxTipoEmissao::teContingencia, "100",
         "PROTOCOLO DE AUTORIZAÇÃO DE USO", "135260000000123   02/03/2026 10:35:00"},
        {"contingencia", TFxTipoEmissao::teContingencia, "0", "DADOS DO CT-E", nullptr},
        {"fsda", TFxTipoEmissao::teFSDA, "0", "DADOS DO CT-E", nullptr},
        {"epec", TFxTipoEmissao::teDPEC, "0", "NÚMERO DE REGISTRO DPEC", "REG-DPEC-123"},
        {"svc", TFxTipoEmissao::teSVCSP, "100", "N° PROTOCOLO", ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        c_.ide().tpEmis = caso.tipo;
        c_.procCTe().cStat = caso.status;
        // Set in every round, so the DPEC number does not carry over as an override into the svc
        // case that follows it.
        dacte_.ProtocoloCTe = caso.tipo == TFxTipoEmissao::teDPEC ? "REG-DPEC-123" : "";
        const PreparedReport r = Preparar();
        EXPECT_EQ(TextoQ(r, 0, "rotulo.protocolo"), QString::fromUtf8(caso.titulo));
        // The key is generated after the emission type and status have been set, from the same
        // document the report was prepared from.
        const QString esperado =
            caso.valor ? QString::fromUtf8(caso.valor)
                       : dfe::util::FormatarChaveAcesso(fx_.GerarChaveContingencia(c_));
        EXPECT_EQ(TextoQ(r, 0, "protocolo"), esperado);
        EXPECT_EQ(Item(r, 0, "codigoBarrasContingencia"), nullptr);
        const QString obs = TextoQ(r, 0, "observacoes");
        // The contingency note must appear exactly in the cases that print the key, so nullptr
        // serves as the condition; the DPEC text is tied to its own type in the same way.
        EXPECT_EQ(obs.contains("DACTE em Contingência - Impresso em decorrência de problemas "
                               "técnicos."),
                  caso.valor == nullptr);
        EXPECT_EQ(obs.contains("DACTE em Contingência - DPEC regularmente recebida pela Receita "
                               "Federal do Brasil"),
                  caso.tipo == TFxTipoEmissao::teDPEC);
    }
    // The override text replaces the protocol.
    c_.ide().tpEmis = TFxTipoEmissao::teNormal;
    c_.procCTe().cStat = "100";
    // The document is normal and authorised again, so the only thing that can displace its
    // protocol is the text given to the printer.
    dacte_.ProtocoloCTe = "PROTOCOLO MANUAL";
    EXPECT_EQ(Texto(Preparar(), 0, "protocolo"), "PROTOCOLO MANUAL");
}

TEST_F(DACTeRetratoA5, CargoInsurerAndValues) {
    auto& carga = c_.infCTeNorm().infCarga();
    carga.infQ().Clear();
    auto& vol = carga.infQ().New();
    vol.cUnid = dfe::TUnidMed::uUNIDADE;
    vol.tpMed = "CAIXAS";
    vol.qCarga = platform::base::Currency::FromInt(12);
    // vol is read again after this second item is added, so the test counts on New leaving earlier
    // items in place.
    auto& peso = carga.infQ().New();
    peso.cUnid = dfe::TUnidMed::uKG;
    peso.tpMed = "PESO BRUTO";
    // Raw values count ten-thousandths: 15005000 stands for 1500.5 and prints as "1.500,5000".
    peso.qCarga = platform::base::Currency::FromRaw(15005000);
    auto& seg = c_.infCTeNorm().seg();
    seg.Clear();
    auto& s1 = seg.New();
    s1.xSeg = "SEGURADORA UM";
    s1.respSeg = cte::TRspSeg::rsTomadorServico;
    s1.nApol = "AP-1";
    s1.nAver = "AV-1";
    // A second insurer is present so that the checks prove the fields show the first one.
    seg.New().xSeg = "SEGURADORA DOIS";
    PreparedReport r = Preparar();
    EXPECT_EQ(TextoQ(r, 0, "volumes"), "CAIXAS\n12,0000 " + dfe::UnidMedToSigla(vol.cUnid));
    EXPECT_EQ(Texto(r, 0, "pesoBruto"), "1.500,5000");
    EXPECT_EQ(Texto(r, 0, "xSeg"), "SEGURADORA UM");
    EXPECT_EQ(TextoQ(r, 0, "respSeg"), cte::RspSegToDescricao(cte::TRspSeg::rsTomadorServico));
    EXPECT_EQ(Texto(r, 0, "nApol"), "AP-1");
    EXPECT_EQ(Texto(r, 0, "nAver"), "AV-1");
    EXPECT_EQ(Item(r, 0, "vICMSST"), nullptr);
    EXPECT_NE(Item(r, 0, "pRedBC"), nullptr);
    EXPECT_EQ(TextoQ(r, 0, "vTPrest"),
              cte::FormatarValorDACTe("#,###,###,###,##0.00", c_.vPrest().vTPrest));
    EXPECT_EQ(TextoQ(r, 0, "vRec"),
              cte::FormatarValorDACTe("#,###,###,###,##0.00", c_.vPrest().vRec));
    // Version 2 brings in the vICMSST field that was absent above. With the insurers cleared, xSeg
    // must still be drawn, only empty.
    c_.infCTe().versao = 2;
    seg.Clear();
    r = Preparar();
    EXPECT_NE(Item(r, 0, "vICMSST"), nullptr);
    EXPECT_EQ(Texto(r, 0, "xSeg"), "");
}

TEST_F(DACTeRetratoA5, ObservationsAndRoadData) {
    // The line break arrives escaped, here in lower case and below in capitals; both forms must
    // become a real line break.
    c_.Compl().xObs = "PRIMEIRA&lt;br&gt;SEGUNDA";
    c_.Compl().ObsCont().Clear();
    // The contributor's note joins the same box as xObs, on its own line as "PEDIDO: " plus its
    // text, while the tax authority's note goes to a separate box.
    auto& o = c_.Compl().ObsCont().New();
    o.xCampo = "PEDIDO";
    o.xTexto = "123&LT;BR&GT;456";
    c_.Compl().ObsFisco().Clear();
    auto& f = c_.Compl().ObsFisco().New();
    f.xCampo = "FISCO";
    f.xTexto = "NOTA";
    c_.infCTeNorm().rodo().RNTRC = "12345678";
    c_.infCTeNorm().rodo().CIOT = "998877";
    // A zero date means none was given, and must print as an empty field instead of a date.
    c_.infCTeNorm().rodo().dPrev = 0;
    PreparedReport r = Preparar();
    ConferirPagina(r, 0,
                   {
                       {"observacoes", "PRIMEIRA\nSEGUNDA\nPEDIDO: 123\n456"},
                       {"reservadoFisco", "FISCO: NOTA"},
                       {"rntrc", "12345678"},
                       {"ciot", "998877"},
                       {"lotacao", "NÃO"},
                       {"dataPrevista", ""},
                   });
    EXPECT_EQ(Texto(r, 0, "legislacao"),
              "ESSE CT-e DE TRANSP. ATENDE LEGISLAÇÃO DE TRANSP. RODO.EM VIGOR");
    EXPECT_NE(r.Find("Observações - Informações Complementares").page, -1);
    EXPECT_EQ(Item(r, 0, "marcaDagua"), nullptr);
}

TEST_F(DACTeRetratoA5, StatusWatermark) {
    struct Caso {
        const char* nome;
        dfe::TFxTipoAmbiente ambiente;
        const char* status;
        bool cancelada;
        const char* marca;  // nullptr: none
    };
    // The cases cover each source of the mark: the test environment marks even an authorised CT-e,
    // cancellation may come from status 101 or from the printer's flag, and 204 prints the reason
    // text.
    const Caso casos[] = {
        {"autorizado", dfe::TFxTipoAmbiente::taProducao, "100", false, nullptr},
        {"150", dfe::TFxTipoAmbiente::taProducao, "150", false, nullptr},
        {"homologacao", dfe::TFxTipoAmbiente::taHomologacao, "100", false,
         "AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"},
        {"nao enviado", dfe::TFxTipoAmbiente::taProducao, "0", false,
         "CT-E NÃO ENVIADO PARA SEFAZ"},
        {"cancelado pelo status", dfe::TFxTipoAmbiente::taProducao, "101", false, "CT-e CANCELADO"},
        {"cancelado pela impressora", dfe::TFxTipoAmbiente::taProducao, "100", true,
         "CT-e CANCELADO"},
        {"denegado", dfe::TFxTipoAmbiente::taProducao, "110", false, "CT-e DENEGADO"},
        {"rejeitado", dfe::TFxTipoAmbiente::taProducao, "204", false, "Duplicidade de CT-e"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        c_.ide().tpAmb = caso.ambiente;
        c_.procCTe().cStat = caso.status;
        // Every case carries this reason, so the others also prove that it is not printed when
        // their own mark, or none, applies.
        c_.procCTe().xMotivo = "Duplicidade de CT-e";
        dacte_.Cancelada = caso.cancelada;
        const PreparedReport r = Preparar();
        if (caso.marca) {
            EXPECT_EQ(TextoQ(r, 0, "marcaDagua"), QString::fromUtf8(caso.marca));
        } else {
            // The item itself must be missing; an empty text would not satisfy this.
            EXPECT_EQ(Item(r, 0, "marcaDagua"), nullptr);
        }
    }
}

TEST_F(DACTeRetratoA5, NineDocumentRowsOverThreePages) {
    // Two NF-e to a row make nine rows, and at four rows a page that fills pages of 4, 4 and 1.
    NFes(18);
    // Page 1 holds its four rows with the stub at the top or at the foot.
    for (TPosRecibo pos : {TPosRecibo::prRodape, TPosRecibo::prCabecalho}) {
        dacte_.PosCanhoto = pos;
        const PreparedReport r = Preparar();
        ASSERT_EQ(r.PageCount(), 3);
        const int esperadas[] = {4, 4, 1};
        for (int p = 0; p < 3; ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(Itens(r, p, "rlb_08_Itens").size(), static_cast<size_t>(esperadas[p]));
            EXPECT_NE(Item(r, p, "rlb_02_Cabecalho"), nullptr);
            EXPECT_NE(Item(r, p, "rlb_07_HeaderItens"), nullptr);
            // The page number is padded to two digits, so page 1 of 3 reads "01/03"; header and
            // column titles repeat along with it.
            EXPECT_EQ(TextoQ(r, p, "folha"), QString("%1/03").arg(p + 1, 2, 10, QChar('0')));
        }
    }
    const PreparedReport r = Preparar();
    // Page 1 only: the body blocks and the footer.
    for (const char* bloco : {"rlb_03_DadosDACTe", "rlb_09_Obs", "rlb_17_Sistema"}) {
        EXPECT_NE(Item(r, 0, bloco), nullptr) << bloco;
        // Page 2 stands for the pages that follow the first: it may carry rows and header, but no
        // body block and no footer.
        EXPECT_EQ(Item(r, 1, bloco), nullptr) << bloco;
    }
    // An NF-e in both halves widens both CNPJ/CPF fields to the key's room.
    const PreparedItem* esquerda = Item(r, 0, "cnpjcpf1");
    const PreparedItem* direita = Item(r, 0, "cnpjcpf2");
    ASSERT_TRUE(esquerda && direita);
    // An NF-e needs room for its 44-digit key, so the field is 290 wide here against 128 for the
    // paper note below.
    EXPECT_NEAR(esquerda->rect.width(), dfe::Mm(290), 0.01);
    EXPECT_NEAR(direita->rect.width(), dfe::Mm(290), 0.01);
    EXPECT_EQ(TextoQ(r, 0, "tipo1"), "NF-E " + cte::NumeroDaChave(kChaveNFe));
    // The document field is not drawn for an NF-e, and the helper answers with this text when an
    // item is missing.
    EXPECT_EQ(Texto(r, 0, "documento1"), "<ausente>");
    // A paper note keeps its document field and a narrow CNPJ/CPF.
    NFes(0);
    auto& nf = c_.infCTeNorm().infDoc().infNF().New();
    nf.serie = "1";
    nf.nDoc = "321";
    const PreparedReport papel = Preparar();
    EXPECT_EQ(papel.PageCount(), 1);
    EXPECT_EQ(Texto(papel, 0, "tipo1"), "NF");
    EXPECT_EQ(Texto(papel, 0, "documento1"), "1-321");
    EXPECT_NEAR(Item(papel, 0, "cnpjcpf1")->rect.width(), dfe::Mm(128), 0.01);
}

TEST_F(DACTeRetratoA5, PdfOfTheComponent) {
    NFes(18);
    c_.ide().tpAmb = dfe::TFxTipoAmbiente::taProducao;
    // An unsent status in the production environment puts the watermark text into the PDF, where
    // the list below looks for it.
    c_.procCTe().cStat = "0";
    const QString pdf = Pdf();
    EXPECT_EQ(rt::PdfPageCount(pdf), 3);
    // In points of 1/72 inch, 210 x 148 mm rounds to 595 x 420, the A5 sheet lying on its side.
    EXPECT_TRUE(rt::RunTool("pdfinfo", {pdf}).contains("595 x 420 pts"))
        << rt::RunTool("pdfinfo", {pdf});
    const QString texto = Normalizado(rt::PdfText(pdf));
    for (const char* t :
         {"DACTE", "01/03", "02/03", "03/03", "CT-E NÃO ENVIADO PARA SEFAZ", "REMETENTE",
          "DESTINATÁRIO", "VALOR A RECEBER", "DATA E HORA DA IMPRESSÃO: 05/03/2026 08:09:10",
          "Retaguarda - ANA", "3526 0311 2223 3300 0181 5700 1000 0012 3411 2345 6780"}) {
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    }
    // A PDF written to a stream always takes the A4 layout.
    QBuffer fluxo;
    fluxo.open(QIODevice::ReadWrite);
    // The printer still asks for tpA5 here, so the A4 size found below shows that the stream path
    // does not follow that setting.
    dacte_.ImprimirDACTePDF(fluxo, &c_);
    const QString a4 = dir_.path() + "/fluxo.pdf";
    QFile arquivo(a4);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(fluxo.data());
    // Closing writes out buffered bytes, so the whole file is on disk before pdfinfo opens it.
    arquivo.close();
    EXPECT_TRUE(rt::RunTool("pdfinfo", {a4}).contains("595 x 842 pts (A4)"));
}

}  // namespace
}  // namespace transport::teste
