/*
 * Checks the CT-e model through its accessors: the defaults of a new document, the defaults of
 * entries added to its lists, list order and bounds, the separation of groups that share a type,
 * and the release of a deeply nested document. Each test builds its own TCTe, so no state passes
 * between them and their order does not matter. The usual path goes from a root accessor down to a
 * list, calls New() and then reads or writes through the returned reference. Nothing is
 * serialised, so the tests fix what an untouched group reads as, not what gets written out.
 */
#include "transport/cte/library/model/core/cte.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace transport::cte {
namespace {

using dfe::TCSTIcms;
using dfe::TIndicador;

TEST(ModeloCTe, ANewDocumentHoldsEveryGroupEmpty) {
    // The document is const, so the whole walk below goes through const accessors and proves that
    // reading a group needs no earlier call to create it.
    const TCTe cte;
    EXPECT_TRUE(cte.infCTe().Id.isEmpty());
    EXPECT_EQ(cte.infCTe().versao, 0.0);

    const TIde& ide = cte.ide();
    EXPECT_EQ(ide.indGlobalizado, TIndicador::tiNao);
    EXPECT_EQ(ide.tpCTe, TTipoCTe::tcNormal);
    EXPECT_EQ(ide.tpServ, TTipoServico::tsNormal);
    EXPECT_EQ(ide.modal, dfe::TModal::mdRodoviario);
    EXPECT_EQ(ide.forPag, TFormaPagamento::fpPago);
    EXPECT_EQ(ide.retira, TRetira::rtSim);
    EXPECT_EQ(ide.tpPagAnt, dfe::TtpPagAnt::tpaNenhum);
    EXPECT_EQ(ide.dhEmi, 0.0);
    EXPECT_EQ(ide.dhCont, 0.0);
    EXPECT_EQ(ide.dhSaidaOrig, 0.0);
    EXPECT_EQ(ide.dhChegadaDest, 0.0);
    EXPECT_EQ(ide.cUF, 0);
    // toma03 and toma4 exist side by side and start with the same taker, so neither default tells
    // which of the two a document uses.
    EXPECT_EQ(ide.toma03().Toma, TTomador::tmRemetente);
    EXPECT_EQ(ide.toma4().toma, TTomador::tmRemetente);
    EXPECT_EQ(ide.toma4().enderToma().cMun, 0);
    EXPECT_EQ(ide.infPercurso().Count(), 0);
    EXPECT_EQ(ide.gCompraGov().refDFe.Count(), 0);
    EXPECT_EQ(ide.gPagAntecipado().refNFe.Count(), 0);
    EXPECT_TRUE(ide.gMultaJuros().chCTeRef.isEmpty());

    const TCompl& compl_ = cte.Compl();
    EXPECT_EQ(compl_.fluxo().pass().Count(), 0);
    EXPECT_EQ(compl_.Entrega().TipoData, TTipoDataPeriodo::tdSemData);
    EXPECT_EQ(compl_.Entrega().TipoHora, TTipoHorarioIntervalo::thSemHorario);
    // The schedule variants exist whatever TipoData and TipoHora say; the selectors do not create
    // or remove them.
    EXPECT_EQ(compl_.Entrega().comData().dProg, 0.0);
    // Even noInter starts at thSemHorario, so code that picks this variant has to set its tpHor as
    // well as TipoHora.
    EXPECT_EQ(compl_.Entrega().noInter().tpHor, TTipoHorarioIntervalo::thSemHorario);
    EXPECT_EQ(compl_.ObsCont().Count(), 0);
    EXPECT_EQ(compl_.ObsFisco().Count(), 0);

    EXPECT_EQ(cte.Emit().CRT, TCRT::crtNenhum);
    EXPECT_EQ(cte.Emit().tpRegimeIBSCBS, dfe::TtpRegimeIBSCBS::trNenhum);
    EXPECT_EQ(cte.toma().indIEToma, dfe::TindIEDest::inContribuinte);
    EXPECT_TRUE(cte.rem().locColeta().CNPJCPF.isEmpty());
    EXPECT_TRUE(cte.dest().locEnt().xMun.isEmpty());
    // Amounts of type Currency are compared with a default-constructed Currency, while fields
    // declared as double are compared with 0.0.
    EXPECT_EQ(cte.vPrest().vTPrest, Currency());
    EXPECT_EQ(cte.vPrest().Comp().Count(), 0);
    EXPECT_EQ(cte.infCteComp10().Count(), 0);
    EXPECT_EQ(cte.infCteAnu().dEmi, 0.0);
    EXPECT_EQ(cte.autXML().Count(), 0);
    EXPECT_EQ(cte.infRespTec().idCSRT, 0);
    EXPECT_TRUE(cte.infCTeSupl().qrCodCTe.isEmpty());
    // Qt treats a null and an empty QString as equal, so this holds for either.
    EXPECT_EQ(cte.procCTe().cStat, QString());
    EXPECT_TRUE(cte.signature().DigestValue.isEmpty());
    EXPECT_EQ(cte.pgtoVinc().pgto.Count(), 0);

    // Taxes.
    const TImp& imp = cte.imp();
    // SituTrib and the CST of each variant are separate fields. Both start at cstVazio, and
    // setting one does not change the other.
    EXPECT_EQ(imp.ICMS().SituTrib, TCSTIcms::cstVazio);
    EXPECT_EQ(imp.ICMS().ICMS00().CST, TCSTIcms::cstVazio);
    // vICMSDeson comes from the base TDesoneracaoICMS and is a double, unlike the variant's own
    // amounts, hence the 0.0.
    EXPECT_EQ(imp.ICMS().ICMS20().vICMSDeson, 0.0);
    EXPECT_EQ(imp.ICMS().ICMS45().CST, TCSTIcms::cstVazio);
    EXPECT_EQ(imp.ICMS().ICMS60().vCred, Currency());
    EXPECT_EQ(imp.ICMS().ICMS90().pRedBC, Currency());
    EXPECT_EQ(imp.ICMS().ICMSOutraUF().vICMSOutraUF, Currency());
    EXPECT_EQ(imp.ICMS().ICMSSN().indSN, 0);
    EXPECT_EQ(imp.ICMS().gICMSPrevistoPagtoAntecip().vICMSPrevisto, 0.0);
    EXPECT_EQ(imp.ICMSUFFim().vICMSUFFim, Currency());
    EXPECT_EQ(imp.infTribFed().vCSLL, Currency());
    EXPECT_TRUE(imp.IBSCBS().Vazio());
    EXPECT_EQ(imp.vTotDFe, 0.0);

    // Normal CT-e.
    const TInfCTeNorm& norm = cte.infCTeNorm();
    EXPECT_TRUE(norm.refCTeCanc.isEmpty());
    EXPECT_EQ(norm.infCteSub().indAlteraToma, TIndicador::tiNao);
    EXPECT_EQ(norm.infCarga().infQ().Count(), 0);
    EXPECT_EQ(norm.infDoc().infNF().Count(), 0);
    EXPECT_EQ(norm.infDoc().infNFe().Count(), 0);
    EXPECT_EQ(norm.infDoc().infOutros().Count(), 0);
    EXPECT_EQ(norm.infDoc().infDCe().Count(), 0);
    EXPECT_EQ(norm.docAnt().emiDocAnt().Count(), 0);
    EXPECT_EQ(norm.seg().Count(), 0);
    EXPECT_EQ(norm.peri().Count(), 0);
    EXPECT_EQ(norm.veicNovos().Count(), 0);
    EXPECT_EQ(norm.cobr().dup().Count(), 0);
    EXPECT_TRUE(norm.cobr().fat().nFat.isEmpty());
    EXPECT_EQ(norm.infServVinc().infCTeMultimodal().Count(), 0);
    EXPECT_EQ(norm.infDocRef().Count(), 0);
    EXPECT_EQ(norm.infGTVe().Count(), 0);
    EXPECT_TRUE(norm.infGlobalizado().xObs.isEmpty());
    EXPECT_EQ(norm.infServico().qCarga, Currency());
    EXPECT_EQ(norm.infCteSub().tomaICMS().refNF().serie, 0);

    // Modals.
    const TRodo& rodo = norm.rodo();
    EXPECT_EQ(rodo.lota, TLotacao::ltNao);
    // A count cannot be negative, so a sum of zero means that all five lists are empty. A failure
    // does not tell which list had entries.
    EXPECT_EQ(rodo.occ().Count() + rodo.valePed().Count() + rodo.veic().Count() +
                  rodo.lacRodo().Count() + rodo.moto().Count(),
              0);
    EXPECT_EQ(norm.rodoOS().infFretamento().tpFretamento, TtpFretamento::tfNenhum);
    EXPECT_EQ(norm.rodoOS().veic().prop().tpProp, dfe::TtpProp::tpTACAgregado);
    EXPECT_EQ(norm.aereo().tarifa().vTar, Currency());
    EXPECT_EQ(norm.aereo().natCarga().cinfManu().Count(), 0);
    EXPECT_EQ(norm.aereo().peri().Count(), 0);
    EXPECT_EQ(norm.aquav().direc, TDirecao::drNorte);
    EXPECT_EQ(norm.aquav().tpNav, dfe::TTipoNavegacao::tnInterior);
    EXPECT_EQ(norm.aquav().balsa().Count() + norm.aquav().detCont().Count(), 0);
    EXPECT_EQ(norm.ferrov().tpTraf, TTipoTrafego::ttProprio);
    EXPECT_EQ(norm.ferrov().trafMut().respFat, TTrafegoMutuo::tmOrigem);
    EXPECT_EQ(norm.ferrov().ferroEnv().Count() + norm.ferrov().detVag().Count(), 0);
    EXPECT_EQ(norm.duto().classDuto, TclassDuto::tcdNenhum);
    EXPECT_EQ(norm.duto().tpContratacao, TtpContratacao::tcNenhum);
    EXPECT_EQ(norm.multimodal().indNegociavel, TindNegociavel::inNaoNegociavel);

    // GTV-e and simplified CT-e.
    EXPECT_EQ(cte.detGTV().infEspecie().Count(), 0);
    EXPECT_EQ(cte.detGTV().infVeiculo().Count(), 0);
    EXPECT_EQ(cte.detGTV().qCarga, 0.0);
    EXPECT_EQ(cte.det().Count(), 0);
    // This infModal belongs to the root and is a different object from the modal groups of
    // infCTeNorm checked above, so its lists need their own checks. The same goes for infCarga,
    // cobr and infCteSub below.
    EXPECT_EQ(cte.infModal().rodo().veic().Count(), 0);
    EXPECT_EQ(cte.infModal().aereo().peri().Count(), 0);
    EXPECT_EQ(cte.infModal().aquav().detCont().Count(), 0);
    EXPECT_EQ(cte.infCarga().infQ().Count(), 0);
    EXPECT_EQ(cte.cobr().dup().Count(), 0);
    EXPECT_EQ(cte.infCteSub().indAlteraToma, TIndicador::tiNao);
    EXPECT_TRUE(cte.total().IBSCBSTot().Vazio());
    EXPECT_EQ(cte.total().vTRec, Currency());
}

TEST(ModeloCTe, NewItemsComeWithTheirOwnGroupsAndLists) {
    TCTe cte;
    TInfDoc& doc = cte.infCTeNorm().infDoc();
    // New() appends an entry and returns a reference to it, so the defaults can be read before
    // anything is set.
    TInfNFCollectionItem& nf = doc.infNF().New();
    EXPECT_EQ(nf.modelo, TModeloNF::moNF011AAvulsa);
    EXPECT_EQ(nf.infUnidTransp().Count() + nf.infUnidCarga().Count(), 0);
    TInfNFeCollectionItem& nfe = doc.infNFe().New();
    EXPECT_EQ(nfe.infUnidTransp().Count() + nfe.infUnidCarga().Count(), 0);
    TInfOutrosCollectionItem& outro = doc.infOutros().New();
    EXPECT_EQ(outro.tpDoc, TTipoDocumento::tdDeclaracao);
    EXPECT_EQ(outro.infUnidTransp().Count() + outro.infUnidCarga().Count(), 0);
    // Cargo units can hang directly from the document or from one of its transport units. This
    // goes down the second path: NF-e, transport unit, cargo unit, and then the seals of that
    // unit.
    TinfUnidTranspCollectionItem& unidade = nfe.infUnidTransp().New();
    EXPECT_EQ(unidade.tpUnidTransp, dfe::TUnidTransp::utRodoTracao);
    EXPECT_EQ(unidade.lacUnidTransp().Count() + unidade.infUnidCarga().Count(), 0);
    EXPECT_EQ(unidade.infUnidCarga().New().lacUnidCarga().Count(), 0);

    TEmiDocAntCollectionItem& emissor = cte.infCTeNorm().docAnt().emiDocAnt().New();
    EXPECT_EQ(emissor.idDocAnt().Count(), 0);
    TIdDocAntCollectionItem& grupo = emissor.idDocAnt().New();
    EXPECT_EQ(grupo.idDocAntPap().Count() + grupo.idDocAntEle().Count(), 0);
    EXPECT_EQ(grupo.idDocAntPap().New().tpDoc, TTipoDocumentoAnterior::daCTRC);

    EXPECT_EQ(cte.infCTeNorm().infGTVe().New().Comp().Count(), 0);
    EXPECT_EQ(cte.infCTeNorm().infServVinc().infCTeMultimodal().Count(), 0);

    TVeicCollectionItem& veiculo = cte.infCTeNorm().rodo().veic().New();
    // The owner group is readable while tpProp still has its default, so callers may fill Prop and
    // tpProp in either order.
    EXPECT_TRUE(veiculo.Prop().CNPJCPF.isEmpty() && veiculo.Prop().xNome.isEmpty());
    EXPECT_EQ(veiculo.tpProp, TTipoPropriedade::tpProprio);
    EXPECT_EQ(veiculo.tpVeic, TTipoVeiculo::tvTracao);
    EXPECT_EQ(veiculo.tpRod, dfe::TTipoRodado::trNaoAplicavel);
    EXPECT_EQ(veiculo.tpCar, dfe::TTipoCarroceria::tcNaoAplicavel);
    EXPECT_TRUE(cte.infCTeNorm().rodo().occ().New().emiOcc().CNPJ.isEmpty());

    TdetContCollectionItem& container = cte.infCTeNorm().aquav().detCont().New();
    EXPECT_EQ(container.Lacre().Count(), 0);
    EXPECT_EQ(container.infDoc().infNF().Count() + container.infDoc().infNFe().Count(), 0);
    EXPECT_TRUE(cte.infCTeNorm().ferrov().ferroEnv().New().enderFerro().xLgr.isEmpty());
    // Each entry wraps a single enum value, so the default comes from the entry type and not from
    // the list.
    EXPECT_EQ(cte.infCTeNorm().aereo().natCarga().cinfManu().New().nInfManu, TpInfManu::imCEEAV);
    EXPECT_EQ(cte.infCTeNorm().peri().New().uniAP, TpUniMed::umKG);
    EXPECT_EQ(cte.infCTeNorm().seg().New().respSeg, TRspSeg::rsRemetente);

    TdetCollectionItem& det = cte.det().New();
    // An entry of det owns its own components, NF-e and previous CT-e lists; none of them is taken
    // from infCTeNorm.
    EXPECT_EQ(det.Comp().Count() + det.infNFe().Count() + det.infdocAnt().Count(), 0);
    EXPECT_TRUE(det.IBSCBS().Vazio());
    TinfDocAntCollectionItem& anterior = det.infdocAnt().New();
    EXPECT_EQ(anterior.tpPrest, TtpPrest::tpTotal);
    EXPECT_EQ(anterior.infNFeTranspParcial().Count(), 0);

    TinfEspecieCollectionItem& especie = cte.detGTV().infEspecie().New();
    EXPECT_EQ(especie.tpEspecie, TEspecie::teNumerario);
    EXPECT_EQ(especie.tpNumerario, TtpNumerario::tnNacional);
}

TEST(ModeloCTe, ListOperations) {
    TCTe cte;
    TSegCollection& seg = cte.infCTeNorm().seg();
    // Add() and New() are used in turn to show that both append an entry and return it.
    TSegCollectionItem& primeiro = seg.Add();
    primeiro.xSeg = "Primeira";
    TSegCollectionItem& segundo = seg.New();
    segundo.xSeg = "Segunda";
    EXPECT_NE(&primeiro, &segundo);
    ASSERT_EQ(seg.Count(), 2);
    // Indexes start at 0 and follow the order of insertion.
    EXPECT_EQ(seg.Items(0).xSeg, "Primeira");
    EXPECT_EQ(seg.Items(1).xSeg, "Segunda");

    TPassCollection& pass = cte.Compl().fluxo().pass();
    pass.New().xPass = "antigo";
    auto novo = std::make_unique<TPassCollectionItem>();
    novo->xPass = "novo";
    // SetItems replaces the entry at that index and takes over the new one, so novo must not be
    // used after the move. The count stays at 1 and "antigo" is gone.
    pass.SetItems(0, std::move(novo));
    EXPECT_EQ(pass.Count(), 1);
    EXPECT_EQ(pass.Items(0).xPass, "novo");

    // With two entries the valid indexes are 0 and 1, so 2 is the first one past the end.
    EXPECT_THROW(seg.Items(2), std::out_of_range);
    EXPECT_THROW(seg.Items(-1), std::out_of_range);
    // SetItems does not append: pass holds one entry, so index 1, equal to its count, throws
    // instead of growing the list.
    EXPECT_THROW(pass.SetItems(1, std::make_unique<TPassCollectionItem>()), std::out_of_range);
    // The rejected calls must leave both lists as they were.
    EXPECT_EQ(pass.Items(0).xPass, "novo");
    EXPECT_EQ(seg.Count(), 2);
}

TEST(ModeloCTe, OwnedGroupsAreNeverShared) {
    TCTe cte;
    // origem and destino have the same type, so a mix-up between them would still compile. Writing
    // to one and reading the other is what exposes it.
    cte.origem().xMun = "Campinas";
    EXPECT_TRUE(cte.destino().xMun.isEmpty());
    EXPECT_NE(&cte.origem(), &cte.destino());
    // The simplified CT-e's groups at the root are not those of infCTeNorm.
    cte.infCteSub().chCte = "raiz";
    EXPECT_TRUE(cte.infCTeNorm().infCteSub().chCte.isEmpty());
    // ObsCont and ObsFisco also share one list type, so an entry added to the first must not show
    // up in the second.
    cte.Compl().ObsCont().New().xCampo = "contribuinte";
    EXPECT_EQ(cte.Compl().ObsFisco().Count(), 0);

    TgMultaJuros outro;
    outro.chCTeRef = "35260100000000000000570010000000011000000010";
    // Assign copies the key into the group that ide already owns; the source stays a separate
    // object.
    cte.ide().gMultaJuros().Assign(outro);
    EXPECT_EQ(cte.ide().gMultaJuros().chCTeRef, outro.chCTeRef);
}

// A document filled several levels deep is freed whole (the AddressSanitizer build reports any
// object left behind).
TEST(ModeloCTe, ADeepDocumentIsFreedWhole) {
    // Held by pointer so that the test itself decides when the document is destroyed.
    auto cte = std::make_unique<TCTe>();
    for (int i = 0; i < 3; ++i) {
        TInfNFeCollectionItem& nfe = cte->infCTeNorm().infDoc().infNFe().New();
        // Gives a text as long as an access key: for i = 1 it is 44 ones.
        nfe.chave = QString::number(i).repeated(44);
        TinfUnidTranspCollectionItem& u = nfe.infUnidTransp().New();
        u.idUnidTransp = "ABC1234";
        u.lacUnidTransp().New().nLacre = "L1";
        u.lacUnidTransp().New().nLacre = "L2";
        u.infUnidCarga().New().lacUnidCarga().New().nLacre = "C1";
        TVeicCollectionItem& v = cte->infCTeNorm().rodo().veic().New();
        v.placa = "XYZ9A99";
        v.Prop().xNome = "Dono";
        TdetCollectionItem& det = cte->det().New();
        det.IBSCBS().cClassTrib = "000001";
        det.Comp().New().xNome = "FRETE";
        // Each New() returns the entry just added, so one expression can build several levels
        // without naming them.
        det.infNFe().New().infUnidCarga().New().lacUnidCarga().New();
        det.infdocAnt().New().infNFeTranspParcial().New().chNFe = "1";
        cte->infCTeNorm().docAnt().emiDocAnt().New().idDocAnt().New().idDocAntEle().New();
        cte->infCTeNorm().aquav().detCont().New().infDoc().infNFe().New().unidRat = 1.5;
    }
    // The third NF-e has index 2 and its only transport unit index 0. Each pass adds two seals to
    // its own unit, so the count is 2; a seal list shared by the three units would give 6.
    EXPECT_EQ(cte->infCTeNorm()
                  .infDoc()
                  .infNFe()
                  .Items(2)
                  .infUnidTransp()
                  .Items(0)
                  .lacUnidTransp()
                  .Count(),
              2);
    // Destroys the document here, after the references taken in the loop have gone out of scope.
    // Destroying it must release every nested entry.
    cte.reset();
}

}  // namespace
}  // namespace transport::cte
