/*
 * Checks what callers can rely on in the manifest model: the values a new manifest starts with,
 * the way its lists create and hand out items, the wrapping of a manifest and its protocol into
 * one processed document, and the state a list is left in after clearing. Each test builds its own
 * objects, so nothing carries over from one test to the next. Groups and lists are reached through
 * accessors that return references, so a chain such as infDoc().infMunDescarga().New() changes the
 * manifest itself and a later read through the same path sees the change.
 */
#include "transport/mdfe/library/model/core/mdfe.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "transport/mdfe/library/model/core/proc_infra_sa.h"

namespace transport::mdfe {
namespace {

using dfe::TIndicadorEx;

TEST(ModeloMDFe, ANewManifestHoldsEveryGroupEmptyWithTheDefaults) {
    // The object is const, so every accessor used in this test has to work on a const manifest;
    // one that only returned a mutable reference would stop the test from compiling.
    const TMDFe mdfe;
    EXPECT_TRUE(mdfe.infMDFe().Id.isEmpty());
    // Comparing doubles exactly is right in this test because the values are starting values, not
    // the result of arithmetic.
    EXPECT_EQ(mdfe.infMDFe().versao, 0.0);

    const TIde& ide = mdfe.Ide();
    EXPECT_EQ(ide.indCanalVerde, TIndicador::tiNao);
    EXPECT_EQ(ide.indCarregaPosterior, TIndicador::tiNao);
    // A manifest is a production one until told otherwise, so a caller that wants another
    // environment has to set tpAmb.
    EXPECT_EQ(ide.tpAmb, dfe::TFxTipoAmbiente::taProducao);
    EXPECT_EQ(ide.tpEmit, TTpEmitenteMDFe::teTransportadora);
    EXPECT_EQ(ide.tpTransp, TTransportadorMDFe::ttNenhum);
    EXPECT_EQ(ide.modal, TModalMDFe::moRodoviario);
    EXPECT_EQ(ide.tpEmis, dfe::TFxTipoEmissao::teNormal);
    EXPECT_EQ(ide.procEmi, dfe::TFxProcessoEmissao::peAplicativoContribuinte);
    EXPECT_TRUE(ide.modelo.isEmpty());
    EXPECT_EQ(ide.dhEmi, 0.0);
    EXPECT_EQ(ide.dhIniViagem, 0.0);
    EXPECT_EQ(ide.infMunCarrega().Count(), 0);
    EXPECT_EQ(ide.infPercurso().Count(), 0);

    EXPECT_TRUE(mdfe.Emit().CNPJCPF.isEmpty());
    EXPECT_EQ(mdfe.Emit().enderEmit().cMun, 0);
    EXPECT_EQ(mdfe.Emit().enderEmit().CEP, 0);
    EXPECT_EQ(mdfe.infDoc().infMunDescarga().Count(), 0);
    EXPECT_EQ(mdfe.seg().Count(), 0);
    EXPECT_EQ(mdfe.tot().vCarga, Currency());
    EXPECT_EQ(mdfe.tot().qCarga, Currency());
    EXPECT_EQ(mdfe.tot().cUnid, dfe::TUnidMed::uM3);
    EXPECT_EQ(mdfe.lacres().Count(), 0);
    EXPECT_EQ(mdfe.autXML().Count(), 0);
    EXPECT_TRUE(mdfe.infAdic().infCpl.isEmpty());
    EXPECT_EQ(mdfe.infRespTec().idCSRT, 0);
    EXPECT_TRUE(mdfe.infMDFeSupl().qrCodMDFe.isEmpty());
    // The cargo type starts at a real kind, so this field alone can't tell a manifest that was
    // never filled in from one where solid bulk was chosen.
    EXPECT_EQ(mdfe.prodPred().tpCarga, TCarga::tcGranelSolido);
    EXPECT_EQ(mdfe.prodPred().infLocalCarrega().CEP, 0);
    EXPECT_EQ(mdfe.prodPred().infLocalDescarrega().latitude, 0.0);
    EXPECT_TRUE(mdfe.signature().DigestValue.isEmpty());
    EXPECT_TRUE(mdfe.procMDFe().nProt.isEmpty());

    // The four modal groups.
    const Trodo& rodo = mdfe.rodo();
    EXPECT_EQ(rodo.infANTT().infCIOT().Count(), 0);
    EXPECT_EQ(rodo.infANTT().infContratante().Count(), 0);
    EXPECT_EQ(rodo.infANTT().infPag().Count(), 0);
    EXPECT_EQ(rodo.infANTT().valePed().categCombVeic, TcategCombVeic::tcNenhum);
    EXPECT_EQ(rodo.infANTT().valePed().disp().Count(), 0);
    // The toll list can be reached through infANTT and directly from rodo; both routes have to
    // start empty.
    EXPECT_EQ(rodo.valePed().disp().Count(), 0);
    EXPECT_EQ(rodo.veicTracao().condutor().Count(), 0);
    EXPECT_EQ(rodo.veicTracao().prop().tpProp, dfe::TtpProp::tpTACAgregado);
    EXPECT_EQ(rodo.veicTracao().tpRod, dfe::TTipoRodado::trNaoAplicavel);
    EXPECT_EQ(rodo.veicTracao().tpCar, dfe::TTipoCarroceria::tcNaoAplicavel);
    EXPECT_EQ(rodo.veicReboque().Count(), 0);
    EXPECT_EQ(rodo.lacRodo().Count(), 0);
    EXPECT_EQ(mdfe.aereo().dVoo, 0.0);
    EXPECT_EQ(mdfe.aquav().tpNav, dfe::TTipoNavegacao::tnInterior);
    EXPECT_EQ(mdfe.aquav().infTermCarreg().Count(), 0);
    EXPECT_EQ(mdfe.aquav().infTermDescarreg().Count(), 0);
    EXPECT_EQ(mdfe.aquav().infEmbComb().Count(), 0);
    EXPECT_EQ(mdfe.aquav().infUnidCargaVazia().Count(), 0);
    EXPECT_EQ(mdfe.aquav().infUnidTranspVazia().Count(), 0);
    EXPECT_EQ(mdfe.ferrov().vag().Count(), 0);
    EXPECT_EQ(mdfe.ferrov().dhTrem, 0.0);
}

// The processed-document builder wraps the manifest as mdfeProc, version 3.00, in the MDF-e
// namespace.
TEST(ModeloMDFe, TheProtocolWrapsTheManifestAsMdfeProc) {
    TMDFe mdfe;
    EXPECT_STREQ(kNameSpaceMDFe, "http://www.portalfiscal.inf.br/mdfe");
    // The stored manifest brings its own XML declaration. The expected result has a single one,
    // ahead of mdfeProc, because a declaration inside the wrapper would make the document
    // ill-formed.
    mdfe.procMDFe().XML_DFe = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><MDFe "
        "xmlns=\"http://www.portalfiscal.inf.br/mdfe\"><infMDFe Id=\"MDFe1\"/></MDFe>");
    mdfe.procMDFe().XML_prot = QStringLiteral("<protMDFe versao=\"3.00\"/>");
    // The whole text is compared, so the attribute order, the namespace repeated on MDFe, the
    // protocol coming after the manifest and the lack of white space between elements are all
    // fixed here.
    EXPECT_EQ(mdfe.procMDFe().GerarXML(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><mdfeProc "
              "xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\"><MDFe "
              "xmlns=\"http://www.portalfiscal.inf.br/mdfe\"><infMDFe Id=\"MDFe1\"/></MDFe>"
              "<protMDFe versao=\"3.00\"/></mdfeProc>");
}

TEST(ModeloMDFe, ListsHandOutTheirItemClassesWithTheirOwnGroups) {
    TMDFe mdfe;
    // The first New() adds a municipality and the second adds a CT-e inside it; the reference is
    // to the stored CT-e, so what follows fills the manifest in place.
    TinfCTeCollectionItem& cte = mdfe.infDoc().infMunDescarga().New().infCTe().New();
    EXPECT_EQ(cte.indPrestacaoParcial, TIndicadorEx::tieNenhum);
    EXPECT_EQ(cte.infEntregaParcial().qtdTotal, Currency());
    // The operand of decltype is never evaluated, so these two assertions check the return types
    // at compile time without adding an item to either list.
    static_assert(std::is_same_v<decltype(cte.peri().New()), TPeriCollectionItem&>);
    static_assert(
        std::is_same_v<decltype(cte.infUnidTransp().New()), TinfUnidTranspCollectionItem&>);
    TPeriCollectionItem& peri = cte.peri().New();
    EXPECT_TRUE(peri.nONU.isEmpty());
    TinfUnidTranspCollectionItem& unid = cte.infUnidTransp().Add();
    EXPECT_EQ(unid.tpUnidTransp, dfe::TUnidTransp::utRodoTracao);
    EXPECT_EQ(unid.lacUnidTransp().Count(), 0);
    EXPECT_EQ(unid.infUnidCarga().Count(), 0);
    EXPECT_EQ(unid.infUnidCarga().New().lacUnidCarga().Count(), 0);
    // One item, from the Add() above: the New() named in the static_assert did not run.
    EXPECT_EQ(cte.infUnidTransp().Count(), 1);
    // Equal addresses show that Items hands out the stored object and not a copy of it.
    EXPECT_EQ(&cte.infUnidTransp().Items(0), &unid);
    // With one item the only valid index is 0; index 1 has to throw instead of reading past the
    // end.
    EXPECT_THROW(cte.infUnidTransp().Items(1), std::out_of_range);

    // A payment starts not high-performance, cash, without anticipation, with empty bank data.
    TinfPagCollectionItem& pag = mdfe.rodo().infANTT().infPag().New();
    EXPECT_EQ(pag.indAltoDesemp, TIndicador::tiNao);
    EXPECT_EQ(pag.indAntecipaAdiant, TIndicador::tiNao);
    EXPECT_EQ(pag.indPag, TIndPag::ipVista);
    EXPECT_EQ(pag.tpAntecip, TtpAntecip::taNenhum);
    EXPECT_TRUE(pag.infBanc().codBanco.isEmpty() && pag.infBanc().codAgencia.isEmpty() &&
                pag.infBanc().CNPJIPEF.isEmpty() && pag.infBanc().PIX.isEmpty());
    EXPECT_EQ(pag.Comp().Count(), 0);
    EXPECT_EQ(pag.Comp().New().tpComp, TComp::tcValePedagio);
    EXPECT_EQ(pag.infPrazo().Count(), 0);

    // A trailer comes with its owner group.
    TveicReboqueCollectionItem& reboque = mdfe.rodo().veicReboque().New();
    reboque.prop().xNome = QStringLiteral("Transportes Silva");
    // The name was set through the reference New() returned and is read back along the full path,
    // which fails if New() returns a detached copy.
    EXPECT_EQ(mdfe.rodo().veicReboque().Items(0).prop().xNome, "Transportes Silva");
    EXPECT_EQ(reboque.tpCar, dfe::TTipoCarroceria::tcNaoAplicavel);

    EXPECT_EQ(mdfe.rodo().infANTT().valePed().disp().New().tpValePed, TtpValePed::tvpNenhum);
    EXPECT_EQ(mdfe.rodo().infANTT().infContratante().New().infContrato().vContratoGlobal,
              Currency());
    EXPECT_EQ(mdfe.aquav().infUnidCargaVazia().New().tpUnidCargaVazia,
              dfe::TUnidCarga::ucContainer);
    EXPECT_EQ(mdfe.seg().New().aver().Count(), 0);
    // Reads the insurance item that the line above added, so the two lines have to stay in this
    // order.
    EXPECT_EQ(mdfe.seg().Items(0).respSeg, TRspSegMDFe::rsEmitente);
}

// Clearing the municipalities frees everything they hold; the lists are ready for new items.
TEST(ModeloMDFe, ClearingTheUnloadingMunicipalitiesFreesEveryNestedItem) {
    TMDFe mdfe;
    // This reference is to the list owned by the manifest, not to an item, so it stays usable
    // after Clear().
    TinfMunDescargaCollection& municipios = mdfe.infDoc().infMunDescarga();
    for (int m = 0; m < 3; ++m) {
        TinfMunDescargaCollectionItem& mun = municipios.New();
        // The codes run from 3106200 to 3106202, none of them zero, so the zero expected after
        // clearing can't be a leftover value.
        mun.cMunDescarga = 3106200 + m;
        // Adds two transport units, each with one seal and one cargo unit that holds two more
        // seals. It runs for five documents in each of three municipalities, which gives 30
        // transport units, 30 cargo units and 90 seals to release.
        auto unidades = [](TinfUnidTranspCTeCollection& lista) {
            for (int u = 0; u < 2; ++u) {
                TinfUnidTranspCollectionItem& unid = lista.New();
                unid.idUnidTransp = QStringLiteral("ABC1D23");
                unid.lacUnidTransp().New().nLacre = QStringLiteral("L1");
                TinfUnidCargaCollectionItem& carga = unid.infUnidCarga().New();
                carga.lacUnidCarga().New().nLacre = QStringLiteral("L2");
                carga.lacUnidCarga().New().nLacre = QStringLiteral("L3");
            }
        };
        TinfCTeCollectionItem& cte = mun.infCTe().New();
        unidades(cte.infUnidTransp());
        cte.peri().New().nONU = QStringLiteral("1203");
        cte.infNFePrestParcial().New().chNFe = QStringLiteral("3125");
        unidades(mun.infCT().New().infUnidTransp());
        TinfNFeCollectionItem& nfe = mun.infNFe().New();
        unidades(nfe.infUnidTransp());
        nfe.peri().New();
        unidades(mun.infNF().New().infUnidTransp());
        TinfMDFeTranspCollectionItem& outro = mun.infMDFeTransp().New();
        unidades(outro.infUnidTransp());
        outro.peri().New();
    }
    // An assertion that stops the test, because the next check indexes Items(2).
    ASSERT_EQ(municipios.Count(), 3);
    // Follows the last item added at each level: third municipality, second transport unit, second
    // cargo seal. Finding L3 there shows that the lists keep insertion order at every depth.
    EXPECT_EQ(municipios.Items(2)
                  .infNF()
                  .Items(0)
                  .infUnidTransp()
                  .Items(1)
                  .infUnidCarga()
                  .Items(0)
                  .lacUnidCarga()
                  .Items(1)
                  .nLacre,
              "L3");
    // References to items taken before this call are dead after it; only the list itself may still
    // be used.
    municipios.Clear();
    EXPECT_EQ(municipios.Count(), 0);
    TinfMunDescargaCollectionItem& novo = municipios.New();
    EXPECT_EQ(novo.cMunDescarga, 0);
    // Counts can't be negative, so a sum of zero means that each of the five lists is empty.
    EXPECT_EQ(novo.infCTe().Count() + novo.infCT().Count() + novo.infNFe().Count() +
                  novo.infNF().Count() + novo.infMDFeTransp().Count(),
              0);
}

TEST(ModeloMDFe, SituationQueryInfrastructureGroupStartsEmpty) {
    const TProcInfraSA proc;
    EXPECT_TRUE(proc.nProtDTe.isEmpty());
    // The struct declares no constructor; the zero comes from the initializer on dhProt.
    EXPECT_EQ(proc.dhProt, 0.0);
}

}  // namespace
}  // namespace transport::mdfe
