/*
 * Checks the NF-e document model in memory: filling, copying, comparing, default values, list
 * behaviour and the fuel text of a vehicle. The copy and equality tests start from documents
 * filled by PreencherNFeCompleta, and the first test proves that this fixture differs from an
 * empty document in the groups it looks at, so a failure there makes the later results doubtful.
 * Copies are judged in two ways, by value with == and by the addresses of their entries. The tests
 * share no state: each builds its own documents or items, so they can run in any order.
 */
#include "dfe/nfe/model/core/nfe.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "dfe/nfe/model/core/testing/nfe_completa.h"

namespace dfe::nfe {
namespace {

using testing::Cur;
using testing::PreencherItem;
using testing::PreencherNFeCompleta;

// The fixture reaches every group and list, so that the copy tests below cover all of them.
TEST(ModeloNFe, FixtureFillsEveryGroupAndList) {
    // Filled without an item count, the fixture gives three items, as checked below. The equality
    // test relies on that when it reaches for Items(2).
    TNFe nfe;
    PreencherNFeCompleta(nfe);
    // The untouched document is the yardstick for groups that are compared with ==; the others are
    // asked directly through Vazio().
    const TNFe vazia;
    EXPECT_FALSE(nfe.infNFe == vazia.infNFe);
    EXPECT_FALSE(nfe.Ide == vazia.Ide);
    EXPECT_FALSE(nfe.Emit == vazia.Emit);
    EXPECT_FALSE(nfe.Avulsa.Vazio());
    EXPECT_FALSE(nfe.Dest == vazia.Dest);
    EXPECT_FALSE(nfe.Retirada.Vazio());
    EXPECT_FALSE(nfe.Entrega.Vazio());
    EXPECT_EQ(nfe.autXML.Count(), 2);
    EXPECT_EQ(nfe.Det.Count(), 3);
    EXPECT_FALSE(nfe.Total.Vazio());
    EXPECT_FALSE(nfe.Cobr.Vazio());
    EXPECT_EQ(nfe.pag.Count(), 2);
    EXPECT_FALSE(nfe.Transp.Vazio());
    EXPECT_FALSE(nfe.infIntermed.Vazio());
    EXPECT_FALSE(nfe.pgtoVinc.Vazio());
    EXPECT_FALSE(nfe.InfAdic.Vazio());
    EXPECT_FALSE(nfe.exporta.Vazio());
    EXPECT_FALSE(nfe.compra.Vazio());
    EXPECT_FALSE(nfe.cana.Vazio());
    EXPECT_FALSE(nfe.infNFeSupl.Vazio());
    // The signature and the protocol are each judged by one text field that a new document leaves
    // empty.
    EXPECT_FALSE(nfe.signature.URI.isEmpty());
    EXPECT_FALSE(nfe.procNFe.nProt.isEmpty());
    EXPECT_FALSE(nfe.infRespTec.Vazio());
    EXPECT_FALSE(nfe.agropecuario.Vazio());
    EXPECT_FALSE(nfe.infPAA.Vazio());
    // Nested lists are checked on the first item alone, down to the third level: item, import
    // declaration, addition.
    const TDetCollectionItem& det = nfe.Det.Items(0);
    EXPECT_EQ(det.Prod.DI.Count(), 2);
    EXPECT_EQ(det.Prod.DI.Items(1).adi.Count(), 3);
    EXPECT_FALSE(det.Prod.veicProd.Vazio());
    EXPECT_FALSE(det.Prod.comb.Vazio());
    EXPECT_EQ(det.Prod.comb.origComb.Count(), 1);
    EXPECT_EQ(det.Prod.identProd.cIdentProdLista.Count(), 1);
    EXPECT_FALSE(det.Imposto.IBSCBS.Vazio());
    EXPECT_FALSE(det.Imposto.ISel.Vazio());
    EXPECT_EQ(det.DFeReferenciado.Count(), 1);
    EXPECT_FALSE(det.gPagAntecipado.Vazio());
}

// Assign into a document that holds more items gives an equal copy that shares nothing.
TEST(ModeloNFe, AssignIsADeepCopyThatSharesNothing) {
    // The second argument is the number of items, so the source has three and the target below has
    // five.
    TNFe fonte;
    PreencherNFeCompleta(fonte, 3);
    const TNFe antes = fonte;  // taken before the copy is touched

    // The target starts larger and with another natOp, so Assign has to drop entries (5 to 3) and
    // overwrite values. A copy that merely appended or merged would fail the comparison.
    TNFe copia;
    PreencherNFeCompleta(copia, 5);
    copia.Ide.natOp = "OUTRA";
    // Remembers where the list object lives, because code holding a pointer to the list must still
    // be able to use it after Assign.
    TDetCollection* listaDaCopia = &copia.Det;
    copia.Assign(fonte);

    EXPECT_TRUE(copia == fonte);
    EXPECT_EQ(copia.Det.Count(), 3);
    EXPECT_EQ(&copia.Det, listaDaCopia);  // the list object stays, its entries are new
    for (int i = 0; i < 3; ++i) {
        // Equal values alone would not prove a deep copy, so the addresses are compared at three
        // depths: the item, its first DI and the last of that DI's three additions.
        EXPECT_NE(&copia.Det.Items(i), &fonte.Det.Items(i));
        EXPECT_NE(&copia.Det.Items(i).Prod.DI.Items(0), &fonte.Det.Items(i).Prod.DI.Items(0));
        EXPECT_NE(&copia.Det.Items(i).Prod.DI.Items(0).adi.Items(2),
                  &fonte.Det.Items(i).Prod.DI.Items(0).adi.Items(2));
    }

    // Changing every kind of part of the copy leaves the source as it was.
    copia.Ide.NFref.Items(0).refNFe = "X";
    // Reaches a list inside a group inside Ide, a place that a copy stopping at the first level
    // would leave shared with the source.
    copia.Ide.gCompraGov.refDFeAnt.Items(0).refDFeChave = "Y";
    copia.Emit.EnderEmit.xLgr = "OUTRA RUA";
    copia.Det.Items(0).Prod.DI.Items(0).adi.Items(0).nAdicao = 99;
    copia.Det.Items(1).Prod.comb.origComb.Items(0).pOrig = Cur("1");
    copia.Det.Items(2).Imposto.IBSCBS.gIBSCBS.gCBS.vCBS = Cur("5");
    copia.Det.Items(2).DFeReferenciado.Items(0).nItem = 9;
    // Grows the copy to four items while the source must stay at three, so the length of the list
    // is tested as well as its contents.
    copia.Det.New();
    copia.Transp.Vol.Items(1).Lacres.Items(1).nLacre = "Z";
    copia.pag.vTroco = Cur("0");
    copia.pag.Items(0).tBand = TBandeiraCartao::bcVisa;
    // Emptying a list of the copy must not destroy the source's entries, which it would if both
    // owned the same ones.
    copia.InfAdic.procRef.Clear();
    copia.pgtoVinc.pgto.Items(0).nPag = 7;
    copia.signature.DigestValue = "outro";
    copia.procNFe.nProt = "0";
    copia.agropecuario.defensivo.Items(0).nReceituario = "R";
    copia.cana.fordia.Items(1).qtde = Cur("1");
    // The two checks belong together: the first shows that nothing leaked into the source, the
    // second that the changes really took effect in the copy.
    EXPECT_TRUE(fonte == antes);
    EXPECT_FALSE(copia == fonte);
}

// Every field takes part in the comparison the reader's round trip relies on.
TEST(ModeloNFe, EqualityNoticesASingleFieldAnywhere) {
    TNFe a;
    PreencherNFeCompleta(a);
    // Each function changes one field to a value that must differ from the fixture's. If the
    // fixture were edited so that, for example, pag.vTroco became 0, that change would do nothing
    // and its check would fail although == works.
    const std::vector<std::function<void(TNFe&)>> mudancas = {
        [](TNFe& n) { n.infNFe.Versao = 3.1; },
        [](TNFe& n) { n.Ide.dPrevEntrega = 0; },
        [](TNFe& n) { n.Ide.gPagAntecipado.refNFe.Clear(); },
        [](TNFe& n) { n.Emit.gContranotaPR.cIndOpCN = TcIndOpCN::iocnNenhum; },
        [](TNFe& n) { n.Dest.cCIBObra.clear(); },
        [](TNFe& n) { n.Retirada.IE.clear(); },
        [](TNFe& n) { n.Det.Items(2).Prod.tpCredPresIBSZFM = TTpCredPresIBSZFM::tcpNenhum; },
        [](TNFe& n) { n.Det.Items(0).Prod.indBemMovelUsado = TindBemMovelUsado::ibmuNenhum; },
        [](TNFe& n) { n.Det.Items(0).Imposto.ICMS.vICMSPrevisto = Cur("0"); },
        [](TNFe& n) { n.Det.Items(0).Prod.veicProd.tpRest = 0; },
        [](TNFe& n) { n.Det.Items(1).Prod.comb.encerrante.vEncFin = Cur("0"); },
        [](TNFe& n) { n.Det.Items(1).obsFisco.xTexto.clear(); },
        [](TNFe& n) { n.Total.vProdLiqTot = 0; },
        [](TNFe& n) { n.Total.IBSCBSTot.gMono.vIBSMono = Cur("0"); },
        [](TNFe& n) { n.pag.vTroco = Cur("0"); },
        [](TNFe& n) { n.pag.Items(0).idTermPag.clear(); },
        [](TNFe& n) { n.signature.X509Certificate.clear(); },
        [](TNFe& n) { n.procNFe.xMotivo.clear(); },
        [](TNFe& n) { n.infPAA.Exponent.clear(); },
    };
    for (std::size_t i = 0; i < mudancas.size(); ++i) {
        // A fresh copy for each round keeps the changes apart; on a reused document the first
        // difference would hide a later field that == ignores.
        TNFe b = a;
        // Stops the test when the copy is unequal from the start, since the check after the change
        // would then pass for the wrong reason.
        ASSERT_TRUE(b == a);
        mudancas[i](b);
        // The number in the message is the zero-based position in mudancas, which names the field
        // that went unnoticed.
        EXPECT_FALSE(b == a) << "change " << i;
    }
}

// Pins the values a document has before anyone sets a field. Many are real choices rather than an
// unset state, so a caller who forgets a field still ends up with a definite value.
TEST(ModeloNFe, NewDocumentHoldsItsDefaults) {
    const TNFe n;
    EXPECT_EQ(n.infNFe.Versao, 0);
    // The addresses of Emit and Dest start with a country, while Retirada and Entrega start
    // without one. Giving the latter two a country by default would put data into groups that are
    // otherwise blank.
    EXPECT_EQ(n.Emit.EnderEmit.xPais, "BRASIL");
    EXPECT_EQ(n.Emit.EnderEmit.cPais, 1058);
    EXPECT_EQ(n.Dest.EnderDest.xPais, "BRASIL");
    EXPECT_EQ(n.Dest.EnderDest.cPais, 1058);
    EXPECT_EQ(n.Retirada.cPais, 0);
    EXPECT_EQ(n.Entrega.cPais, 0);
    EXPECT_TRUE(n.Retirada.xPais.isEmpty());
    // Checks the text and the enum value separately, so that neither the default nor its
    // conversion to "3" can change unnoticed.
    EXPECT_EQ(CRTToStr(n.Emit.CRT), "3");
    EXPECT_EQ(n.Emit.CRT, TCRT::crtRegimeNormal);
    EXPECT_EQ(n.Ide.indPag, TIndicadorPagamento::ipVista);
    // The zero-effort value here is an entry document, not a sale; code that issues outgoing
    // documents has to set tpNF itself.
    EXPECT_EQ(n.Ide.tpNF, TTipoNFe::tnEntrada);
    EXPECT_EQ(n.Ide.idDest, TDestinoOperacao::doInterna);
    EXPECT_EQ(n.Ide.tpImp, TFxTipoImpressao::tiSemGeracao);
    EXPECT_EQ(n.Ide.tpEmis, TFxTipoEmissao::teNormal);
    EXPECT_EQ(n.Ide.tpAmb, TFxTipoAmbiente::taProducao);
    EXPECT_EQ(n.Ide.finNFe, TFinalidadeNFe::fnNormal);
    EXPECT_EQ(n.Ide.indFinal, TConsumidorFinal::cfNao);
    EXPECT_EQ(n.Ide.indPres, TPresencaComprador::pcNao);
    EXPECT_EQ(n.Ide.indIntermed, TindIntermed::iiSemOperacao);
    EXPECT_EQ(n.Ide.procEmi, TFxProcessoEmissao::peAplicativoContribuinte);
    EXPECT_EQ(n.Ide.tpNFDebito, TtpNFDebito::tdNenhum);
    EXPECT_EQ(n.Ide.tpNFCredito, TtpNFCredito::tcNenhum);
    EXPECT_EQ(n.Emit.tpRegimeIBSCBS, TtpRegimeIBSCBS::trNenhum);
    EXPECT_EQ(n.Emit.gContranotaPR.cIndOpCN, TcIndOpCN::iocnNenhum);
    EXPECT_EQ(n.Dest.indIEDest, TindIEDest::inContribuinte);
    EXPECT_EQ(n.Transp.modFrete, TModalidadeFrete::mfContaEmitente);
    EXPECT_EQ(n.Total.ISSQNtot.cRegTrib, TRegTribISSQN::RTISSMicroempresaMunicipal);
    EXPECT_EQ(n.agropecuario.guiaTransito.tpGuia, TtpGuia::tpgNenhum);
    EXPECT_EQ(n.pag.vTroco, Cur("0"));
    // Gathers the counts of lists from several depths so that one loop can require each of them to
    // be 0.
    for (int c :
         {n.autXML.Count(), n.Det.Count(), n.pag.Count(), n.Ide.NFref.Count(), n.Transp.Vol.Count(),
          n.Transp.Reboque.Count(), n.Cobr.Dup.Count(), n.InfAdic.obsCont.Count(),
          n.InfAdic.obsFisco.Count(), n.InfAdic.procRef.Count(), n.cana.fordia.Count(),
          n.cana.deduc.Count(), n.agropecuario.defensivo.Count(), n.pgtoVinc.pgto.Count()})
        EXPECT_EQ(c, 0);
}

// A new payment writes neither a payment indicator nor a card brand.
TEST(ModeloNFe, NewPaymentAndListEntriesHoldTheirDefaults) {
    TNFe n;
    // New returns a reference to the entry now held by the list, so the checks read the stored
    // payment and not a temporary.
    const TpagCollectionItem& pg = n.pag.New();
    EXPECT_EQ(IndicadorPagamentoToStr(pg.indPag), "");
    EXPECT_EQ(BandeiraCartaoToStr(pg.tBand), "");
    // Pins the number behind the unset brand. It converts to an empty text, as the line above
    // shows, so the value 255 itself never appears as a brand code.
    EXPECT_EQ(static_cast<int>(pg.tBand), 255);
    EXPECT_EQ(pg.tpIntegra, TtpIntegra::tiNaoInformado);

    // The reference stays good through the test because the later New calls add to lists inside
    // this item, not to n.Det.
    TDetCollectionItem& det = n.Det.New();
    EXPECT_EQ(det.Prod.DI.Count(), 0);
    EXPECT_EQ(det.Prod.comb.origComb.Count(), 0);
    EXPECT_EQ(det.Prod.identProd.cIdentProdLista.Count(), 0);
    EXPECT_TRUE(det.Imposto.IBSCBS.Vazio());
    EXPECT_EQ(det.DFeReferenciado.Count(), 0);
    EXPECT_EQ(det.Prod.indEscala, TIndEscala::ieNenhum);
    EXPECT_EQ(IndEscalaToStr(det.Prod.indEscala), "");
    // ICMS, PIS and COFINS start with an empty CST, whereas IPI further down starts at ipi00. Code
    // cannot use one common test for "no tax situation chosen".
    EXPECT_EQ(det.Imposto.ICMS.CST, TCSTIcms::cstVazio);
    EXPECT_EQ(det.Imposto.ICMS.indDeduzDeson, TIndicadorEx::tieNenhum);
    EXPECT_EQ(det.Imposto.PIS.CST, TCSTPis::pisVazio);
    EXPECT_EQ(det.Imposto.COFINS.CST, TCSTCofins::cofVazio);
    EXPECT_EQ(det.Prod.IndTot, TIndicadorTotal::itSomaTotalNFe);
    EXPECT_EQ(det.Prod.indBemMovelUsado, TindBemMovelUsado::ibmuNenhum);
    EXPECT_EQ(det.Prod.tpCredPresIBSZFM, TTpCredPresIBSZFM::tcpNenhum);
    EXPECT_EQ(det.Prod.cAtivSN, TcAtivSN::caNenhum);
    EXPECT_EQ(det.Prod.veicProd.tpOP, TTipoOperacao::toVendaConcessionaria);
    EXPECT_EQ(det.Prod.veicProd.condVeic, TCondicaoVeiculo::cvAcabado);
    EXPECT_EQ(det.Prod.identProd.tpIdentProd, TtpIdentProd::tipNenhum);
    EXPECT_EQ(det.Prod.identProd.indAutomotor, TIndicadorEx::tieNenhum);
    const TICMS& ic = det.Imposto.ICMS;
    EXPECT_EQ(ic.orig, TOrigemMercadoria::oeNacional);
    EXPECT_EQ(ic.CSOSN, TCSOSNIcms::csosnVazio);
    EXPECT_EQ(ic.modBC, TDeterminacaoBaseIcms::dbiMargemValorAgregado);
    EXPECT_EQ(ic.modBCST, TDeterminacaoBaseIcmsST::dbisPrecoTabelado);
    // Both exemption reasons start at a real reason, so the enum value alone does not tell whether
    // a reason was given.
    EXPECT_EQ(ic.motDesICMS, TMotivoDesoneracaoICMS::mdiTaxi);
    EXPECT_EQ(ic.motDesICMSST, TMotivoDesoneracaoICMS::mdiTaxi);
    EXPECT_EQ(ic.motRedAdRem, TmotRedAdRem::motTranspColetivo);
    EXPECT_EQ(det.Imposto.IPI.CST, TCstIpi::ipi00);
    EXPECT_EQ(det.Imposto.PISST.indSomaPISST, TIndSomaPISST::ispNenhum);
    EXPECT_EQ(det.Imposto.COFINSST.indSomaCOFINSST, TIndSomaCOFINSST::iscNenhum);
    EXPECT_EQ(det.Imposto.ISSQN.cSitTrib, TISSQNcSitTrib::ISSQNcSitTribVazio);
    EXPECT_EQ(det.Imposto.ISSQN.indISSRet, TindISSRet::iirSim);
    EXPECT_EQ(det.Imposto.ISSQN.indISS, TindISS::iiExigivel);
    EXPECT_EQ(det.Imposto.ISSQN.indIncentivo, TindIncentivo::iiSim);
    // New creates the single DI entry and the next line reads the same entry as Items(0); a second
    // New there would test another object.
    EXPECT_EQ(det.Prod.DI.New().tpViaTransp, TTipoViaTransp::tvMaritima);
    EXPECT_EQ(det.Prod.DI.Items(0).tpIntermedio, TTipoIntermedio::tiContaPropria);
    EXPECT_EQ(det.Prod.arma.New().tpArma, TTipoArma::taUsoPermitido);
    EXPECT_EQ(det.Prod.comb.origComb.New().indImport, TindImport::iiNacional);
}

// Covers the borders of the owning list: what a refused access leaves behind and how ownership of
// an entry passes in.
TEST(ModeloNFe, ListsRefuseAnIndexOutsideAndReplaceAnEntry) {
    TNFe n;
    n.autXML.New().CNPJCPF = "1";
    // With one entry only index 0 exists, so 1 (equal to Count) and -1 are the nearest wrong
    // values on either side.
    EXPECT_THROW(n.autXML.Items(1), std::out_of_range);
    EXPECT_THROW(n.autXML.Items(-1), std::out_of_range);
    auto novo = std::make_unique<TautXMLCollectionItem>();
    novo->CNPJCPF = "2";
    // The refused call gets an entry of its own because moving novo into it could leave novo empty
    // for the successful call below.
    EXPECT_THROW(n.autXML.SetItems(1, std::make_unique<TautXMLCollectionItem>()),
                 std::out_of_range);
    // A refused SetItems must neither grow the list nor touch the entry already there.
    EXPECT_EQ(n.autXML.Count(), 1);
    EXPECT_EQ(n.autXML.Items(0).CNPJCPF, "1");
    // Ownership passes to the list here. The old entry is replaced in place, so the count stays 1
    // and novo must not be used afterwards.
    n.autXML.SetItems(0, std::move(novo));
    EXPECT_EQ(n.autXML.Count(), 1);
    EXPECT_EQ(n.autXML.Items(0).CNPJCPF, "2");
    // Add must return the stored entry itself, here at index 1; if it returned a copy, values set
    // through the result would be lost.
    const TautXMLCollectionItem* acrescentado = &n.autXML.Add();
    EXPECT_EQ(acrescentado, &n.autXML.Items(1));
}

// Writing a list with another list copies the entries into the owned list; the given one keeps
// its entries. The payment list carries its change even when it has no entry.
TEST(ModeloNFe, ListAssignCopiesEntriesAndThePaymentChange) {
    TNFe n;
    TDupCollection outra;
    outra.New().nDup = "001";
    outra.New().nDup = "002";
    TDupCollection* propria = &n.Cobr.Dup;
    // Uses plain assignment where the payment part below uses Assign, so both ways of writing a
    // list are covered.
    n.Cobr.Dup = outra;
    EXPECT_EQ(&n.Cobr.Dup, propria);
    EXPECT_EQ(n.Cobr.Dup.Count(), 2);
    EXPECT_EQ(outra.Count(), 2);
    EXPECT_NE(&n.Cobr.Dup.Items(0), &outra.Items(0));

    TpagCollection pagamentos;
    pagamentos.vTroco = Cur("2,5");
    // Gives the target one payment, so that assigning an empty list has something to remove: the
    // count goes from 1 to 0 while the change of 2,5 still arrives.
    n.pag.New();
    n.pag.Assign(pagamentos);
    EXPECT_EQ(n.pag.Count(), 0);
    EXPECT_EQ(n.pag.vTroco, Cur("2,5"));
}

// Two DI entries with three additions each are copied whole into an empty item.
TEST(ModeloNFe, ItemAssignCopiesImportDeclarationsAndTheNewFields) {
    // Works on free-standing items, which shows that an item can be filled and copied without
    // belonging to a document.
    TDetCollectionItem fonte;
    PreencherItem(fonte, 1);
    TDetCollectionItem destino;
    destino.Assign(fonte);
    // These counts use ASSERT because the loops below would otherwise run into std::out_of_range
    // on a shorter list.
    ASSERT_EQ(destino.Prod.DI.Count(), 2);
    for (int d = 0; d < 2; ++d) {
        ASSERT_EQ(destino.Prod.DI.Items(d).adi.Count(), 3);
        for (int a = 0; a < 3; ++a)
            EXPECT_NE(&destino.Prod.DI.Items(d).adi.Items(a), &fonte.Prod.DI.Items(d).adi.Items(a));
    }
    // Names two values that differ from the defaults tcpNenhum and ibmuNenhum, so the final
    // comparison cannot succeed just because both items left them unset.
    EXPECT_EQ(destino.Prod.tpCredPresIBSZFM, TTpCredPresIBSZFM::tcpBensCapital);
    EXPECT_EQ(destino.Prod.indBemMovelUsado, TindBemMovelUsado::ibmuRevenda);
    EXPECT_TRUE(destino == fonte);
}

TEST(ModeloNFe, FuelDescriptionOfAVehicle) {
    // The pairs show three rules: a known code is padded to two digits before its text ("2" gives
    // "02 - GASOLINA"), an unknown number such as "19" comes back alone, and text that is no
    // number, or is empty, comes back unchanged.
    const std::pair<const char*, const char*> linhas[] = {
        {"02", "02 - GASOLINA"},
        {"2", "02 - GASOLINA"},
        {"1", "01 - ALCOOL"},
        {"06", "06 - ELETRICO/FONTE INTERNA"},
        {"08", "08 - GASOL/GAS NATURAL COMBUSTIVEL"},
        {"11", "11 - VIDE/CAMPO/OBSERVACAO"},
        {"16", "16 - ALCOOL/GASOLINA"},
        {"17", "17 - GASOLINA/ALCOOL/GAS NATURAL"},
        {"18", "18 - GASOLINA/ELETRICO"},
        {"19", "19"},
        {"0", "0"},
        {"-1", "-1"},
        {"GAS", "GAS"},
        {"", ""},
    };
    // One object serves all rows, so the result must depend on the current tpComb and not on an
    // earlier one.
    TveicProd v;
    for (const auto& [codigo, texto] : linhas) {
        v.tpComb = codigo;
        EXPECT_EQ(v.CombDescricao(), texto) << codigo;
    }
}

}  // namespace
}  // namespace dfe::nfe
