/*
 * Checks the text, presence and size of the boxes that the body blocks of the A4 DACTE print. The
 * fixture fills one authorised CT-e, a test alters its fields, Preparar lays it out, and the boxes
 * are then looked up by page and name. A prepared report shows the CT-e as it stood at that call,
 * so a test that changes a field prepares again before it looks. Changes pile up within a test,
 * and several expectations rest on leftovers of an earlier step being ignored. The last test skips
 * the layout and reads the A5 road data straight from the CT-e.
 */
#include "transport/cte/library/dacte/core/blocos_dacte.h"

#include <gtest/gtest.h>

#include "transport/testing/dacte_teste.h"

namespace transport::teste {
namespace {

using dfe::TModal;
using dfe::TUnidMed;

// Holds the CT-e under test and the lookups for boxes that may land on either of the first two
// pages, depending on how much is printed before them.
class BlocosDACTe : public DACTeTeste {
protected:
    // The base set-up runs first, then the CT-e is filled. The literals expected in the tests that
    // the tests themselves never set, such as the remetente's address or the RNTRC, come from this
    // filling.
    void SetUp() override {
        DACTeTeste::SetUp();
        CTeAutorizado(c_);
    }
    // Lays out the current state of c_. Call it again after changing a field, because the tests
    // compare reports taken before and after a change.
    PreparedReport Preparar() { return PrepararA4(c_); }
    // The page, the first or the second, that holds the box of that name.
    static int PaginaDe(const PreparedReport& r, const char* nome) {
        // The second page is assumed, not checked, when the first lacks the box. A box that is on
        // neither page therefore shows up as a failure in the lookup that follows, not here.
        return Item(r, 0, nome) ? 0 : 1;
    }
    // The boxes checked on the page that holds the first of them.
    static void ConferirPaginaDoPrimeiro(const PreparedReport& r, CaixasEsperadas caixas) {
        // Only the first entry picks the page, so the list must not be empty and its boxes must
        // share one page. Boxes of blocks that may be split between pages need separate calls.
        ConferirPagina(r, PaginaDe(r, caixas.begin()->first), caixas);
    }
    // An insurance of the document.
    cte::TSegCollectionItem& Seguro(cte::TRspSeg responsavel, const char* xSeg, const char* nApol) {
        // The entry is appended to the CT-e and returned by reference, so a caller can go on
        // filling it, as the cargo test does with nAver.
        auto& seg = c_.infCTeNorm().seg().New();
        seg.respSeg = responsavel;
        seg.xSeg = xSeg;
        seg.nApol = nApol;
        return seg;
    }
    // GoogleTest builds a new fixture object for each test, so changes made here never reach
    // another test, but they do last until the end of the one that made them.
    cte::TCTe c_;
};

// Covers the formatted address, document and phone boxes of the parties, and then the two sources
// of the taker: its own toma4 group, or one of the parties named by toma03.
TEST_F(BlocosDACTe, OperationPartiesAndTaker) {
    const PreparedReport r = Preparar();
    ConferirPagina(r, 0,
                   {
                       {"cfop", "6353 - PRESTACAO DE SERVICO DE TRANSPORTE"},
                       {"origem", "SAO PAULO - SP - 3550308"},
                       {"destino", "RIO DE JANEIRO - RJ - 3304557"},
                       {"rem.nome", "REMETENTE COMERCIO LTDA"},
                       {"rem.endereco", "RUA DO REMETENTE, 7"},
                       {"rem.endereco2", " - CENTRO"},
                       {"rem.municipio", "SAO PAULO - SP"},
                       {"rem.cep", "01001-000"},
                       {"rem.cnpjcpf", "46.377.222/0001-29"},
                       {"rem.ie", "ISENTO"},
                       {"rem.fone", "(11)2222-3333"},
                       {"rotulo.rem.pais", "PAÍS"},
                       {"rotulo.receb.pais", "PAÍS"},
                       {"rotulo.dest.pais", "PAIS"},
                       {"rotulo.exped.pais", "PAIS"},
                       {"dest.pais", "ARGENTINA"},
                       {"receb.cnpjcpf", "123.456.789-09"},
                       {"exped.nome", "EXPEDIDOR SEM DOCUMENTO"},
                   });
    // The taker of its own, its address on one line.
    ConferirPagina(r, 0,
                   {
                       {"toma.nome", "TOMADOR TERCEIRO SA"},
                       {"toma.endereco", "AV PAULISTA, 1000 -  - CENTRO"},
                       {"toma.cnpjcpf", "46.377.222/0001-29"},
                   });

    // A dispatcher without a name leaves its whole box empty; the taker from toma03.
    c_.exped().xNome.clear();
    // An empty name in toma4 is what makes the block turn to toma03. With Toma set to tmRecebedor,
    // the taker boxes then repeat the receiver's name and address.
    c_.ide().toma4().xNome.clear();
    c_.ide().toma03().Toma = cte::TTomador::tmRecebedor;
    const PreparedReport s = Preparar();
    // The address fields of the dispatcher are still filled in the CT-e. Only the name was
    // cleared, which shows that the name alone decides whether the values of the box are printed.
    for (const char* campo : {"exped.nome", "exped.endereco", "exped.municipio", "exped.cep"}) {
        EXPECT_EQ(Texto(s, 0, campo), "") << campo;
    }
    // The label stays although the values are gone, so the form keeps its fixed layout.
    ConferirPagina(s, 0,
                   {
                       {"rotulo.exped.nome", "EXPEDIDOR"},
                       {"toma.nome", "RECEBEDOR PESSOA FISICA"},
                       {"toma.endereco", "RUA DO RECEBEDOR, 12 -  - CENTRO"},
                   });
}

// Model 67 prints start, end and the states crossed, joined by " - " in the order they were added,
// and takes the taker from the toma group instead of the ide groups.
TEST_F(BlocosDACTe, RouteAndTakerOfCTeOSAndSimplified) {
    c_.ide().modelo = 67;
    c_.ide().infPercurso().New().UFPer = "MG";
    c_.ide().infPercurso().New().UFPer = "ES";
    c_.toma().xNome = "TOMADOR OS";
    Endereco(c_.toma().enderToma(), "RUA DO TOMADOR", "5", 3550308, "SAO PAULO", "SP", 1001000);
    PreparedReport r = Preparar();
    ConferirPagina(r, 0,
                   {
                       {"inicio", "SAO PAULO - SP - 3550308"},
                       {"termino", "RIO DE JANEIRO - RJ - 3304557"},
                       {"percurso", "MG - ES"},
                       {"toma.nome", "TOMADOR OS"},
                       {"toma.endereco", "RUA DO TOMADOR, 5 -  - CENTRO"},
                   });
    // Back to model 57 so that the simplified type alone drives the result: start and end shrink
    // from city, state and code to the bare state.
    c_.ide().modelo = 57;
    c_.ide().tpCTe = cte::TTipoCTe::tcCTeSimp;
    r = Preparar();
    EXPECT_EQ(Texto(r, 0, "inicio"), "SP");
    EXPECT_EQ(Texto(r, 0, "termino"), "RJ");
}

// Each quantity goes to a box chosen by its unit and its tpMed text; those that fit no weight or
// volume box are gathered as lines of "volumes".
TEST_F(BlocosDACTe, CargoQuantitiesAndInsurance) {
    auto& infQ = c_.infCTeNorm().infCarga().infQ();
    // The quantities that came with the filled CT-e would otherwise mix with the ones listed
    // below.
    infQ.Clear();
    struct Q {
        TUnidMed unidade;
        const char* tpMed;
        const char* quantidade;
    };
    // The second entry has stray spaces and lower case and must still reach pesoBase. The third is
    // in tonnes and is printed in kilograms: 1,5 becomes 1.500,0000. The last two keep their own
    // name and unit and become the two lines of "volumes".
    for (const Q& q :
         {Q{TUnidMed::uKG, "PESO BRUTO", "120,5"}, Q{TUnidMed::uKG, "  peso bc ", "100"},
          Q{TUnidMed::uTON, "PESO AFERIDO", "1,5"}, Q{TUnidMed::uM3, "CUBAGEM", "2"},
          Q{TUnidMed::uUNIDADE, "CAIXAS", "10"}, Q{TUnidMed::uLITROS, "TANQUE", "3"}}) {
        auto& item = infQ.New();
        item.cUnid = q.unidade;
        item.tpMed = q.tpMed;
        item.qCarga = V(q.quantidade);
    }
    // The insurance is present from the start, so its absence in the first report is due to the
    // layout version and not to missing data.
    Seguro(cte::TRspSeg::rsEmitenteCTe, "SEGURADORA X", "AP-1").nAver = "AV-1";
    PreparedReport r = Preparar();
    ConferirPagina(r, 0,
                   {
                       {"proPred", "ELETRONICOS"},
                       {"xOutCat", "FRAGIL"},
                       {"vCarga", "10.000,00"},
                       {"pesoBruto", "120,5000"},
                       {"pesoBase", "100,0000"},
                       {"pesoAferido", "1.500,0000"},
                       {"cubagem", "2,0000"},
                       {"volumes", "CAIXAS: 10,0000 UND\nTANQUE: 3,0000 LT"},
                   });
    // From 3.00 the insurance columns are gone and the five columns spread over the width.
    EXPECT_EQ(Item(r, 0, "xSeg"), nullptr);
    // Positions are floating point after the conversion by Mm, hence the tolerance instead of an
    // exact comparison.
    EXPECT_NEAR(Item(r, 0, "volumes")->rect.width(), dfe::Mm(280), 0.01);
    // Same CT-e, older layout: the insurance boxes come back with the values that were ignored
    // before.
    c_.infCTe().versao = 2;
    r = Preparar();
    ConferirPagina(r, 0,
                   {
                       {"xSeg", "SEGURADORA X"},
                       {"respSeg", "EMITENTE"},
                       {"nApol", "AP-1"},
                       {"nAver", "AV-1"},
                   });
}

// Components are dealt out row by row over three columns, so component i goes to column i % 3, and
// what comes after the twelfth is not printed.
TEST_F(BlocosDACTe, ComponentsFirstTwelveInColumns) {
    c_.vPrest().Comp().Clear();
    // Fourteen components, two more than fit. C12 and C13 would land in columns 0 and 1, and their
    // absence there proves the cut. The value 1000 + i ties each amount to its name: C3 must stand
    // beside 1.003,00.
    for (int i = 0; i < 14; ++i) {
        auto& comp = c_.vPrest().Comp().New();
        comp.xNome = QString("C%1").arg(i);
        comp.vComp = Currency::FromInt(1000 + i);
    }
    const PreparedReport r = Preparar();
    ConferirPagina(r, 0,
                   {
                       {"compNome0", "C0\nC3\nC6\nC9"},
                       {"compNome1", "C1\nC4\nC7\nC10"},
                       {"compNome2", "C2\nC5\nC8\nC11"},
                       {"compValor0", "1.000,00\n1.003,00\n1.006,00\n1.009,00"},
                       {"vTPrest", "1.500,00"},
                       {"vRec", "1.500,00"},
                   });
    // A simplified CT-e counts the components of all its items as one sequence.
    c_.ide().tpCTe = cte::TTipoCTe::tcCTeSimp;
    // Two items of seven components each, so the running index crosses from one item to the next:
    // D1.0 is number 7, not 0. D1.2 is number 9 and closes column 0, D1.4 is number 11 and closes
    // column 2, and D1.5 and D1.6 fall off.
    for (int d = 0; d < 2; ++d) {
        auto& det = c_.det().New();
        for (int i = 0; i < 7; ++i) {
            auto& comp = det.Comp().New();
            comp.xNome = QString("D%1.%2").arg(d).arg(i);
            comp.vComp = Currency::FromInt(1);
        }
    }
    // The simplified type takes its totals from this group. The vPrest totals of 1.500,00 are
    // still in the CT-e and must not show.
    c_.total().vTPrest = V("77");
    c_.total().vTRec = V("70");
    const PreparedReport s = Preparar();
    ConferirPagina(s, 0,
                   {
                       {"compNome0", "D0.0\nD0.3\nD0.6\nD1.2"},
                       {"compNome2", "D0.2\nD0.5\nD1.1\nD1.4"},
                       {"vTPrest", "77,00"},
                       {"vRec", "70,00"},
                   });
}

// Fills the ICMS groups at once with different bases and amounts, so a value read from the wrong
// group cannot pass by chance. SituTrib then selects which group is printed.
TEST_F(BlocosDACTe, TaxTableBySituation) {
    auto& icms = c_.imp().ICMS();
    icms.ICMS00().vBC = V("1500");
    icms.ICMS00().pICMS = V("12");
    icms.ICMS00().vICMS = V("180");
    icms.ICMS20().vBC = V("1000");
    icms.ICMS20().pICMS = V("12");
    icms.ICMS20().vICMS = V("120");
    icms.ICMS20().pRedBC = V("33,33");
    icms.ICMS60().vBCSTRet = V("2000");
    icms.ICMS60().pICMSSTRet = V("7");
    icms.ICMS60().vICMSSTRet = V("140");
    icms.ICMS90().vBC = V("900");
    icms.ICMS90().pICMS = V("4");
    icms.ICMS90().vICMS = V("36");
    icms.ICMS90().pRedBC = V("10");
    icms.ICMSOutraUF().vBCOutraUF = V("800");
    icms.ICMSOutraUF().pICMSOutraUF = V("12");
    icms.ICMSOutraUF().vICMSOutraUF = V("96");
    icms.ICMSOutraUF().pRedBCOutraUF = V("5");
    // One row of the expected tax table. An empty string means the box is there but blank, while a
    // null st means the vICMSST box must not exist at all.
    struct Caso {
        dfe::TCSTIcms cst;
        double versao;
        const char *bc, *aliq, *valor, *red, *st;
    };
    // Situations 40, 41, 51 and ICMSSN print no figures although other groups are filled.
    // Situation 60 appears twice because the version moves its amount: in version 4 the 140,00
    // stands under vICMS, in version 2 that box is blank and the amount goes to the separate ICMS
    // ST box.
    const Caso casos[] = {
        {dfe::TCSTIcms::cst00, 4, "1.500,00", "12,00", "180,00", "", nullptr},
        {dfe::TCSTIcms::cst20, 4, "1.000,00", "12,00", "120,00", "33,33", nullptr},
        {dfe::TCSTIcms::cst40, 4, "", "", "", "", nullptr},
        {dfe::TCSTIcms::cst41, 4, "", "", "", "", nullptr},
        {dfe::TCSTIcms::cst51, 4, "", "", "", "", nullptr},
        {dfe::TCSTIcms::cstICMSSN, 4, "", "", "", "", nullptr},
        {dfe::TCSTIcms::cst60, 4, "2.000,00", "7,00", "140,00", "", nullptr},
        {dfe::TCSTIcms::cst60, 2, "2.000,00", "7,00", "", "", "140,00"},
        {dfe::TCSTIcms::cst90, 4, "900,00", "4,00", "36,00", "10,00", nullptr},
        {dfe::TCSTIcms::cstICMSOutraUF, 4, "800,00", "12,00", "96,00", "5,00", nullptr},
    };
    for (const Caso& k : casos) {
        // Situation and version are both set on each pass, so no row depends on the one before it.
        // This matters after the version 2 row.
        icms.SituTrib = k.cst;
        c_.infCTe().versao = k.versao;
        const PreparedReport r = Preparar();
        // The description serves both as the expected text and as the tag that tells which
        // situation failed.
        const std::string rotulo = dfe::CSTIcmsToDescricao(k.cst).toStdString();
        EXPECT_EQ(Texto(r, 0, "situacao"), rotulo);
        EXPECT_EQ(Texto(r, 0, "vBC"), k.bc) << rotulo;
        EXPECT_EQ(Texto(r, 0, "pICMS"), k.aliq) << rotulo;
        EXPECT_EQ(Texto(r, 0, "vICMS"), k.valor) << rotulo;
        EXPECT_EQ(Texto(r, 0, "pRedBC"), k.red) << rotulo;
        if (k.st) {
            EXPECT_EQ(Texto(r, 0, "vICMSST"), k.st) << rotulo;
            EXPECT_EQ(Texto(r, 0, "rotulo.vICMSST"), "ICMS ST");
        } else {
            EXPECT_EQ(Item(r, 0, "vICMSST"), nullptr) << rotulo;
        }
    }
}

// The federal tax boxes belong to model 67 alone: the first check finds none on the unchanged
// CT-e.
TEST_F(BlocosDACTe, FederalTaxesOfCTeOS) {
    EXPECT_EQ(Item(Preparar(), 0, "vPIS"), nullptr);
    c_.ide().modelo = 67;
    auto& f = c_.imp().infTribFed();
    f.vPIS = V("9,75");
    f.vCOFINS = V("45");
    f.vIR = V("22,5");
    f.vINSS = V("1234567,8");
    f.vCSLL = V("13,5");
    const PreparedReport r = Preparar();
    ConferirPagina(r, 0,
                   {
                       {"vPIS", "9,75"},
                       {"vCOFINS", "45,00"},
                       {"vIR", "22,50"},
                       {"vINSS", "1.234.567,80"},
                       {"vCSLL", "13,50"},
                   });
    // The block's height is checked with the federal tax row in place, because the blocks below it
    // move with this figure.
    EXPECT_NEAR(Item(r, 0, "rlb_06_ValorPrestacao")->rect.height(), dfe::Mm(144), 0.01);
}

// Goes through the three types that refer to other CT-es. The fields set for one type stay in the
// document while the next is tested, so each report also shows that the type picks its own group.
TEST_F(BlocosDACTe, ComplementedAnnulledAndSubstituted) {
    c_.ide().tpCTe = cte::TTipoCTe::tcComplemento;
    const char* chaves[] = {"35260311222333000181570010000000011123456780",
                            "35260311222333000181570010000000021123456780",
                            "35260311222333000181570010000000031123456780"};
    // Three keys for two columns: they alternate left, right, left, so the first and third share
    // the left box, one per line.
    for (const char* k : chaves) {
        c_.infCteComp10().New().chCTe = k;
    }
    PreparedReport r = Preparar();
    EXPECT_EQ(Texto(r, 0, "complementadosEsquerda"),
              (cte::ChaveEmGrupos(chaves[0]) + "\n" + cte::ChaveEmGrupos(chaves[2])).toStdString());
    EXPECT_EQ(Texto(r, 0, "complementadosDireita"), cte::ChaveEmGrupos(chaves[1]).toStdString());
    // Version 3 reads the single key of infCteComp. The three entries of the list are still there,
    // and the empty right box shows that they are not used.
    c_.infCTe().versao = 3;
    c_.infCteComp().chave = chaves[1];
    r = Preparar();
    EXPECT_EQ(Texto(r, 0, "complementadosEsquerda"), cte::ChaveEmGrupos(chaves[1]).toStdString());
    EXPECT_EQ(Texto(r, 0, "complementadosDireita"), "");

    // The number before the key is cut from the key itself: after the state, year and month, CNPJ,
    // model and series come nine digits, here 000000001.
    c_.ide().tpCTe = cte::TTipoCTe::tcAnulacao;
    c_.infCteAnu().chCTe = chaves[0];
    r = Preparar();
    EXPECT_EQ(Texto(r, 0, "rotuloAnulado"), "NÚMERO                  CHAVE  CT-E  ANULADO");
    EXPECT_EQ(Texto(r, 0, "anulado"),
              ("000000001        " + cte::ChaveEmGrupos(chaves[0])).toStdString());
    EXPECT_EQ(Item(r, 0, "anulacao"), nullptr);
    // A substitute names two documents, the replaced one and the annulment, so a second pair of
    // boxes appears. With model 67 both labels read "CT-E OS".
    c_.ide().tpCTe = cte::TTipoCTe::tcSubstituto;
    c_.ide().modelo = 67;
    c_.infCTeNorm().infCteSub().chCte = chaves[1];
    c_.infCTeNorm().infCteSub().refCteAnu = chaves[2];
    r = Preparar();
    EXPECT_EQ(Texto(r, 0, "rotuloAnulado"), "NÚMERO                  CHAVE  CT-E OS  SUBSTITUÍDO");
    EXPECT_EQ(Texto(r, 0, "rotuloAnulacao"), "NÚMERO                  CHAVE  CT-E OS  DE ANULAÇÃO");
    EXPECT_EQ(Texto(r, 0, "anulacao"),
              ("000000003        " + cte::ChaveEmGrupos(chaves[2])).toStdString());
}

// Moves one CT-e through three layouts: air, multimodal, and the service box of model 67.
// Dangerous goods, new vehicles and insurance are set on the same document and looked up in the
// layout under test.
TEST_F(BlocosDACTe, DangerousServiceFlowVehiclesAndInsurance) {
    auto& p = c_.infCTeNorm().peri().New();
    p.nONU = "1203";
    p.xNomeAE = "GASOLINA";
    p.xClaRisco = "3";
    p.grEmb = "II";
    p.qTotProd = "200 L";
    c_.ide().modal = TModal::mdAereo;
    Seguro(cte::TRspSeg::rsTomadorServico, "SEGURADORA Y", "987");
    PreparedReport r = Preparar();
    ConferirPagina(r, 0,
                   {
                       {"nONU", "1203"},
                       {"xNomeAE", "GASOLINA"},
                       {"qTotProd", "200 L"},
                       {"xOrig", "SAO"},
                       {"xPass", "CPQ\nSJC"},
                       {"xDest", "RIO"},
                   });
    // New vehicles: plain decimals.
    c_.infCTeNorm().veicNovos().Items(0).vUnit = V("80000,5");
    // In the multimodal layout the vehicles and the insurance have blocks of their own, whose page
    // is not fixed, so each is looked up from its own first box.
    c_.ide().modal = TModal::mdMultimodal;
    r = Preparar();
    ConferirPaginaDoPrimeiro(r, {
                                    {"chassi", "9BWZZZ377VT004251"},
                                    {"cor", "1 - BRANCO"},
                                    {"vUnit", "80000,5"},
                                    {"vFrete", "500"},
                                });
    ConferirPaginaDoPrimeiro(r, {
                                    {"respSeg", "Tomador"},
                                    {"xSeg", "SEGURADORA Y"},
                                    {"nApol", "987"},
                                });
    // The CT-e OS service.
    c_.ide().modelo = 67;
    // The service line is one text: two spaces, the quantity with four decimals, 25 spaces, the
    // description.
    c_.infCTeNorm().infServico().qCarga = V("3");
    c_.infCTeNorm().infServico().xDescServ = "FRETAMENTO";
    r = Preparar();
    EXPECT_EQ(Texto(r, 0, "servico"), "  3,0000" + std::string(25, ' ') + "FRETAMENTO");
    // A zero quantity is left out rather than printed as 0,0000, but the surrounding spaces stay.
    c_.infCTeNorm().infServico().qCarga = Currency();
    EXPECT_EQ(Texto(Preparar(), 0, "servico"), "  " + std::string(25, ' ') + "FRETAMENTO");
}

// The full-load data is set before the first report, so version 3 has something to leave out.
// Version 2 then prints the same data, first as a full load and then as a part load.
TEST_F(BlocosDACTe, RoadBlockByVersionWithFullLoad) {
    c_.infCTeNorm().rodo().lota = cte::TLotacao::ltSim;
    c_.infCTeNorm().rodo().CIOT = "123456789012";
    PreparedReport r = Preparar();
    EXPECT_EQ(Texto(r, 0, "tituloRodoviario"), "DADOS ESPECÍFICOS DO MODAL RODOVIÁRIO");
    EXPECT_EQ(Texto(r, 0, "RNTRC"), "12.345.678");
    // Version 3 drops the CIOT and the full-load boxes.
    for (const char* ausente : {"CIOT", "lotacao", "separadorCIOT"}) {
        EXPECT_EQ(Item(r, 0, ausente), nullptr) << ausente;
    }
    EXPECT_EQ(Texto(r, 0, "dataPrevista"), "05/03/2026");
    // The load is marked as full, yet the block with vehicles, toll voucher, driver and seals is
    // not laid out in this version.
    EXPECT_EQ(Item(r, 0, "rlb_11_ModRodLot104"), nullptr);

    c_.infCTe().versao = 2;
    auto& rodo = c_.infCTeNorm().rodo();
    // A date on the road group wins over the one used before: 07/03/2026 replaces 05/03/2026.
    rodo.dPrev = Dia(2026, 3, 7);
    // One tractor and two trailers. The vehicle columns are separate multi-line boxes, so the
    // lines must keep the same order in each for a plate to stand beside its own type and RNTRC.
    for (const auto& [placa, tipo] : {std::pair{"AAA1111", cte::TTipoVeiculo::tvTracao},
                                      std::pair{"BBB2222", cte::TTipoVeiculo::tvReboque},
                                      std::pair{"CCC3333", cte::TTipoVeiculo::tvReboque}}) {
        auto& v = rodo.veic().New();
        v.placa = placa;
        v.tpVeic = tipo;
        v.UF = "SP";
        v.Prop().RNTRC = "RN" + QString(placa).left(3);
    }
    auto& vale = rodo.valePed().New();
    // One digit short on purpose: 13 digits are filled up with a leading zero before the mask is
    // applied, giving 01.222.333/0001-81. The driver's CPF below has 10 digits and gets the same
    // treatment.
    vale.CNPJForn = "1222333000181";
    vale.nCompra = "777";
    vale.CNPJPg = "46377222000129";
    auto& moto = rodo.moto().New();
    moto.xNome = "MOTORISTA UM";
    moto.CPF = "1234567890";
    // Each seal is followed by a slash, the last one too, so two seals give "7/8/". The barge list
    // in the water block uses the slash only between names.
    rodo.lacRodo().New().nLacre = "7";
    rodo.lacRodo().New().nLacre = "8";
    r = Preparar();
    ConferirPagina(r, 0,
                   {
                       {"tituloRodoviario", "DADOS ESPECÍFICOS DO MODAL RODOVIÁRIO - LOTAÇÃO"},
                       {"CIOT", "123456789012"},
                       {"lotacao", "SIM"},
                       {"dataPrevista", "07/03/2026"},
                   });
    ConferirPaginaDoPrimeiro(r, {
                                    {"veicTipo", "Tração\nReboque\nReboque"},
                                    {"veicPlaca", "AAA1111\nBBB2222\nCCC3333"},
                                    {"veicRNTRC", "RNAAA\nRNBBB\nRNCCC"},
                                    {"CNPJForn", "01.222.333/0001-81"},
                                    {"nCompra", "777"},
                                    {"CNPJPg", "46.377.222/0001-29"},
                                    {"motorista", "MOTORISTA UM"},
                                    {"cpfMotorista", "012.345.678-90"},
                                    {"lacres", "7/8/"},
                                });
    // A part load changes the title and the answer in the box, and a zero dPrev brings back the
    // date of 05/03/2026 that was printed before dPrev was set.
    rodo.lota = cte::TLotacao::ltNao;
    rodo.dPrev = 0;
    r = Preparar();
    EXPECT_EQ(Texto(r, 0, "tituloRodoviario"),
              "DADOS ESPECÍFICOS DO MODAL RODOVIÁRIO - CARGA FRACIONADA");
    EXPECT_EQ(Texto(r, 0, "lotacao"), "NÃO");
    EXPECT_EQ(Texto(r, 0, "dataPrevista"), "05/03/2026");
}

// With no owner given for the vehicle, the boxes show the company's TAF and state registration and
// the CNPJ 11222333000181, which is printed without a mask.
TEST_F(BlocosDACTe, CharteringBoxesOfCTeOS) {
    c_.ide().modelo = 67;
    auto& os = c_.infCTeNorm().rodoOS();
    os.TAF = "TAF-EMPRESA";
    os.NroRegEstadual = "REG-EMPRESA";
    os.veic().placa = "OSS1A23";
    os.veic().RENAVAM = "12345678901";
    PreparedReport r = Preparar();
    ConferirPagina(r, 0,
                   {
                       {"TAF", "TAF-EMPRESA"},
                       {"NroRegEstadual", "REG-EMPRESA"},
                       {"placa", "OSS1A23"},
                       {"RENAVAM", "12345678901"},
                       {"CNPJCPF", "11222333000181"},
                   });
    // Once the owner is filled, its data replaces the company's as a whole and not field by field:
    // the owner has no state registration, so that box goes blank instead of keeping REG-EMPRESA.
    os.veic().prop().TAF = "TAF-DONO";
    os.veic().prop().CNPJCPF = "12345678909";
    r = Preparar();
    ConferirPagina(r, 0,
                   {
                       {"TAF", "TAF-DONO"},
                       {"NroRegEstadual", ""},
                       {"CNPJCPF", "12345678909"},
                   });
}

// Runs the remaining modes over one CT-e. Air and water have boxes to compare; rail and pipeline
// have only an empty block.
TEST_F(BlocosDACTe, AirWaterRailAndPipeline) {
    PreencherCTeModal(c_, TModal::mdAereo);
    c_.infCTe().Id = "CTe35260311222333000181570010000012341123456780";
    c_.infCTeNorm().veicNovos().Clear();
    c_.infCTeNorm().aereo().xLAgEmi = "LOJA 1";
    c_.infCTeNorm().aereo().IdT = "CC-9";
    PreparedReport r = Preparar();
    // The page is found from nOCA, so the whole list is expected on the page where that box lands.
    ConferirPagina(r, PaginaDe(r, "nOCA"),
                   {
                       {"xCaracSer", "ENTREGA RAPIDA"},
                       {"xCaracAd", "EXPRESSO"},
                       {"nOCA", "12345678901"},
                       {"trecho", ""},
                       {"CL", "G"},
                       {"cTar", "1234"},
                       {"vTar", "1.500,00"},
                       {"IdT", "CC-9"},
                       {"nMinu", "0123456789"},
                       {"xLAgEmi", "LOJA 1"},
                       {"retira", "NÃO"},
                       {"xDetRetira", "RETIRA NA FILIAL"},
                   });

    c_.ide().modal = TModal::mdAquaviario;
    auto& a = c_.infCTeNorm().aquav();
    a.prtEmb = "SANTOS";
    a.prtDest = "MANAUS";
    a.xNavio = "NAVIO A";
    // The filled CT-e may already hold barges, and the joined text below must come from these two
    // alone.
    a.balsa().Clear();
    a.balsa().New().xBalsa = "B1";
    a.balsa().New().xBalsa = "B2";
    a.vPrest = V("1234,5");
    a.vAFRMM = V("99");
    a.tpNav = dfe::TTipoNavegacao::tnCabotagem;
    a.direc = cte::TDirecao::drOeste;
    r = Preparar();
    ConferirPaginaDoPrimeiro(r, {
                                    {"prtEmb", "SANTOS"},
                                    {"prtDest", "MANAUS"},
                                    {"xNavio", "NAVIO A"},
                                    {"balsas", "B1/B2"},
                                    {"conteiners", ""},
                                    {"vPrest", "1.234,50"},
                                    {"vAFRMM", "99,00"},
                                    {"tpNav", "CABOTAGEM"},
                                    {"direc", "OESTE"},
                                });
    // No navigation type gives a blank box, not a missing one: PaginaDe still looks for it by
    // name.
    a.tpNav = dfe::TTipoNavegacao::tnNenhum;
    r = Preparar();
    EXPECT_EQ(Texto(r, PaginaDe(r, "tpNav"), "tpNav"), "");

    // These two modes print nothing, but their block must still be placed, with zero height, so
    // that it takes no room on the page.
    for (TModal m : {TModal::mdFerroviario, TModal::mdDutoviario}) {
        c_.ide().modal = m;
        r = Preparar();
        const char* nome =
            m == TModal::mdFerroviario ? "rlb_14_ModFerroviario" : "rlb_15_ModDutoviario";
        // The last page is used because the block comes after whatever the body has already
        // filled, however many pages that took.
        const auto* bloco = Item(r, r.PageCount() - 1, nome);
        // ASSERT and not EXPECT, since the next check reads through the pointer and must not run
        // when it is null.
        ASSERT_NE(bloco, nullptr) << nome;
        EXPECT_EQ(bloco->rect.height(), 0) << nome;
    }
}

// Checks the values that feed the A5 road boxes without laying out a report. From the same
// starting CT-e the A4 prints 05/03/2026 as the expected date, whereas here it stays blank until
// dPrev is set.
TEST_F(BlocosDACTe, A5RoadData) {
    auto d = cte::DadosRodoviarioA5(c_);
    EXPECT_EQ(d.rntrc, "12.345.678");
    EXPECT_EQ(d.lotacao.toStdString(), "NÃO");
    EXPECT_FALSE(d.blocoLotacao);
    EXPECT_EQ(d.dataPrevista, "");
    EXPECT_EQ(d.legislacao.toStdString(),
              "ESSE CT-e DE TRANSP. ATENDE LEGISLAÇÃO DE TRANSP. RODO.EM VIGOR");
    // A full load changes the answer to SIM and also raises blocoLotacao, which was false for the
    // part load above.
    c_.infCTeNorm().rodo().lota = cte::TLotacao::ltSim;
    c_.infCTeNorm().rodo().CIOT = "99";
    c_.infCTeNorm().rodo().dPrev = Dia(2026, 3, 9);
    d = cte::DadosRodoviarioA5(c_);
    EXPECT_EQ(d.lotacao, "SIM");
    EXPECT_TRUE(d.blocoLotacao);
    EXPECT_EQ(d.ciot, "99");
    EXPECT_EQ(d.dataPrevista, "09/03/2026");
}

}  // namespace
}  // namespace transport::teste
