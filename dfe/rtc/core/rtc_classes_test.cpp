/*
 * Checks the value behaviour of the tax-reform groups and their lists. New groups must count as
 * empty, one field or list item must make a group and its parents present, and copies must be
 * deep. To prove that nothing is shared, the tests change, clear or destroy the source after
 * copying, or compare item addresses. The list tests also cover positions, ownership and the
 * exceptions for bad arguments.
 */
#include "dfe/rtc/core/rtc_classes.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace dfe {
namespace {

// Takes the raw integer directly, so expected amounts involve no decimal conversion or rounding.
Currency C(std::int64_t raw) {
    return Currency::FromRaw(raw);
}

// Every field of a gIBSCBS set to a distinct value, sub-groups included.
TgIBSCBS IBSCBSPreenchido() {
    TgIBSCBS g;
    g.vBC = C(1000000);
    g.vIBS = C(10000);
    g.gIBSUF.pIBSUF = C(1000);
    // Brace lists fill members in declaration order, after a first {} that leaves the leading part
    // at its defaults. Reordering the fields of a group would silently move these values.
    g.gIBSUF.gDif = {{}, C(2000), C(3000)};
    g.gIBSUF.gDevTrib = {{}, C(4000), C(5000)};
    g.gIBSUF.gRed = {{}, C(6000), C(7000)};
    g.gIBSUF.vIBSUF = C(8000);
    g.gIBSMun.pIBSMun = C(1100);
    g.gIBSMun.gDif.pDif = C(1200);
    g.gIBSMun.gRed.pAliqEfet = C(1300);
    g.gIBSMun.vIBSMun = C(1400);
    g.gCBS.pCBS = C(9000);
    g.gCBS.gDevTrib.vDevTrib = C(9100);
    g.gCBS.vCBS = C(9200);
    g.gCBS.gALCZFMCBS = {{}, TtpALCZFMCBS::tpALCZFMCBSOpInd, "12345678", C(9300), C(9400)};
    g.gCBS.indTransicao408 = TIndicadorEx::tieSim;
    g.gTribRegular = {{}, TCSTIBSCBS::cst000, "000001", C(1), C(2), C(3), C(4), C(5), C(6)};
    g.gTribCompraGov = {{}, C(11), C(12), C(13), C(14), C(15), C(16)};
    g.vOperacIndiv = C(21);
    g.vTornaIndiv = C(22);
    g.vRedAjusteIndiv = C(23);
    g.vRedSocialIndiv = C(24);
    g.gRedBC = {{}, C(31), C(32)};
    return g;
}

TEST(RtcGrupos, NewItemGroupIsNotInformedAndEveryGroupIsPresentAndZero) {
    const TIBSCBS g;
    EXPECT_EQ(g.CST, TCSTIBSCBS::cstNenhum);
    EXPECT_TRUE(g.cClassTrib.isEmpty());
    EXPECT_EQ(g.indDoacao, TIndicadorEx::tieNenhum);
    // Emptiness is asked at several depths, because a parent is empty only while its nested groups
    // are.
    EXPECT_TRUE(g.Vazio());
    EXPECT_TRUE(g.gIBSCBS.Vazio());
    EXPECT_TRUE(g.gIBSCBS.gIBSUF.gDif.Vazio());
    EXPECT_TRUE(g.gIBSCBSMono.gCBSMonoAdValorem.gMonoReten.Vazio());
    EXPECT_TRUE(g.gTribSN.gCBSSN.Vazio());
    EXPECT_TRUE(g.gIBSCBS.vBC.IsZero());
    EXPECT_EQ(g.gIBSCBS.gTribRegular.CSTReg, TCSTIBSCBS::cstNenhum);
    EXPECT_EQ(g.gIBSCBS.gCBS.indTransicao408, TIndicadorEx::tieNenhum);
    // No not-informed member: the first one.
    EXPECT_EQ(g.gIBSCBS.gCBS.gALCZFMCBS.tpALCZFMCBS, TtpALCZFMCBS::tpALCZFMCBSnOpInd);
    EXPECT_EQ(g.gCredPresOper.cCredPres, TcCredPres::cpNenhum);
    EXPECT_EQ(g.gCredPresIBSZFM.tpCredPresIBSZFM, TTpCredPresIBSZFM::tcpNenhum);
    // These dates are numbers, and 0.0 is their not-informed value.
    EXPECT_EQ(g.gCredPresIBSZFM.competApur, 0.0);
    EXPECT_EQ(g.gTransfCred.competApur, 0.0);
    EXPECT_EQ(g.gEstornoCred.dPerda, 0.0);

    const TgCompraGov compra;
    EXPECT_EQ(compra.tpEnteGov, TtpEnteGov::tcgNenhum);
    EXPECT_EQ(compra.tpOperGov, TtpOperGov::togNenhum);
    EXPECT_EQ(compra.refDFeAnt.Count(), 0);
    const TDFeReferenciadoCollectionItem ref;
    EXPECT_EQ(ref.indRefPerda, TindRefPerda::irpNenhum);
    EXPECT_EQ(ref.nItem, 0);
    EXPECT_TRUE(TIBSCBSTot().Vazio());
    EXPECT_TRUE(TpgtoVinc().Vazio());
}

TEST(RtcGrupos, AnyFieldOrListItemMakesTheGroupPresent) {
    TIBSCBS g;
    // One enumeration value three levels down must make gCBS, gIBSCBS and the item group present,
    // while the sibling gIBSUF stays empty. The default of this field is already
    // tpALCZFMCBSnOpInd, so a group holding just that value cannot be told from an untouched one.
    g.gIBSCBS.gCBS.gALCZFMCBS.tpALCZFMCBS = TtpALCZFMCBS::tpALCZFMCBSOpInd;
    EXPECT_FALSE(g.Vazio());
    EXPECT_FALSE(g.gIBSCBS.Vazio());
    EXPECT_TRUE(g.gIBSCBS.gIBSUF.Vazio());

    // The two presumed-credit groups are separate objects.
    TgCredPresOper cred;
    cred.gIBSCredPres.pCredPres = C(100);
    EXPECT_FALSE(cred.gIBSCredPres.Vazio());
    EXPECT_TRUE(cred.gCBSCredPres.Vazio());

    TgEstornoCred estorno;
    estorno.dPerda = 46000;
    EXPECT_FALSE(estorno.Vazio());

    // An item without content still makes the list, and so the group, non-empty.
    TgCompraGov compra;
    compra.refDFeAnt.New();
    EXPECT_FALSE(compra.Vazio());
}

TEST(RtcGrupos, AssignCopiesEveryFieldAndSharesNothing) {
    const TgIBSCBS origem = IBSCBSPreenchido();
    TgIBSCBS destino;
    // A value already in the target must be overwritten, not kept or merged.
    destino.vBC = C(5);
    destino.Assign(origem);
    EXPECT_EQ(destino, origem);
    // Fields are also compared one by one, so that a field left out of both the copy and the
    // equality operator would still be noticed.
    EXPECT_EQ(destino.vOperacIndiv, C(21));
    EXPECT_EQ(destino.vTornaIndiv, C(22));
    EXPECT_EQ(destino.vRedAjusteIndiv, C(23));
    EXPECT_EQ(destino.vRedSocialIndiv, C(24));
    EXPECT_EQ(destino.vBC, C(1000000));
    EXPECT_EQ(destino.vIBS, C(10000));
    EXPECT_EQ(destino.gCBS.gALCZFMCBS.nProcSuframa, "12345678");

    TIBSCBS item;
    item.CST = TCSTIBSCBS::cst200;
    item.cClassTrib = "200032";
    item.indDoacao = TIndicadorEx::tieSim;
    item.gIBSCBS = origem;
    item.gIBSCBSMono.gIBSMonoAdRem.gMonoPadrao.adRemIBS = C(12345);
    item.gTransfCred = {{}, C(1), C(2), 46023};
    item.gCredPresOper.cCredPres = TcCredPres::cp05;
    item.gCredPresOper.xDecPag = "declaração";
    item.gTribSN.gIBSSN.vIBSSN = C(77);
    // The source lives on the heap so that it can be changed and then destroyed while copia is
    // still in use. The untouched item serves as the reference for the comparisons.
    auto fonte = std::make_unique<TIBSCBS>(item);
    TIBSCBS copia;
    copia.Assign(*fonte);
    fonte->gIBSCBS.gIBSUF.gDif.vDif = C(1);
    fonte->cClassTrib = "000001";
    EXPECT_EQ(copia, item);
    // Text or nested groups still shared with the source would be left dangling here, so the reads
    // that follow prove that copia owns its content.
    fonte.reset();
    EXPECT_EQ(copia.gCredPresOper.xDecPag, "declaração");

    copia.Assign(copia);  // assigning a group to itself keeps it
    EXPECT_EQ(copia, item);
}

TEST(RtcGrupos, AssignOfGovernmentPurchaseGivesTheTargetItsOwnKeys) {
    auto origem = std::make_unique<TgCompraGov>();
    origem->tpEnteGov = TtpEnteGov::tcgMunicipios;
    origem->pRedutor = C(500);
    origem->tpOperGov = TtpOperGov::togFornecimento;
    for (const char* chave : {"A", "B", "C"})
        origem->refDFeAnt.New().refDFeChave = chave;

    TgCompraGov destino;
    // The target starts with five old keys against three in the source, so the count shows whether
    // items are replaced (3), appended (8) or only partly overwritten (5).
    for (int i = 0; i < 5; ++i)
        destino.refDFeAnt.New().refDFeChave = "velha";
    destino.Assign(*origem);
    ASSERT_EQ(destino.refDFeAnt.Count(), 3);
    EXPECT_NE(&destino.refDFeAnt[0], &origem->refDFeAnt[0]);
    EXPECT_EQ(destino.tpEnteGov, TtpEnteGov::tcgMunicipios);
    EXPECT_EQ(destino.pRedutor, C(500));
    EXPECT_EQ(destino.tpOperGov, TtpOperGov::togFornecimento);

    origem.reset();
    ASSERT_EQ(destino.refDFeAnt.Count(), 3);
    EXPECT_EQ(destino.refDFeAnt[0].refDFeChave, "A");
    EXPECT_EQ(destino.refDFeAnt[2].refDFeChave, "C");

    // Assigning an empty group must empty the list too, not just reset the plain fields.
    destino.Assign(TgCompraGov());
    EXPECT_EQ(destino.refDFeAnt.Count(), 0);
    EXPECT_TRUE(destino.Vazio());
}

TEST(RtcGrupos, WritingAListPropertyCopiesItsItems) {
    TgPagAntecipadoNFe g;
    g.gRefNFe.New().refNFe = "1";
    g.gRefNFe.New().refNFe = "2";
    // The address is kept because a list rebuilt from equal copies would pass a comparison of
    // values alone.
    const auto* primeiro = &g.gRefNFe[0];

    g.SetgRefNFe(&g.gRefNFe);  // its own list: nothing changes, not even the items
    ASSERT_EQ(g.gRefNFe.Count(), 2);
    EXPECT_EQ(&g.gRefNFe[0], primeiro);
    // A null pointer leaves the list as it is; it does not clear it.
    g.SetgRefNFe(nullptr);
    EXPECT_EQ(g.gRefNFe.Count(), 2);

    TgRefNFeCollection outra;
    outra.New().refNFe = "9";
    g.SetgRefNFe(&outra);
    ASSERT_EQ(g.gRefNFe.Count(), 1);
    EXPECT_EQ(g.gRefNFe[0].refNFe, "9");
    EXPECT_NE(&g.gRefNFe[0], &outra[0]);

    TpgtoCollection pagamentos;
    // The reference points at the item inside pagamentos, so the fields set through it are part of
    // what Setpgto copies.
    auto& p = pagamentos.Add();
    p.tpMeioPgto = "17";
    p.CNPJReceb = "12ABC34501DE35";
    p.CNPJBasePSP = "12345678";
    p.nPag = 2;
    p.idTransacao = "E1234";
    TpgtoVinc vinc;
    vinc.Setpgto(&pagamentos);
    // The null call after a real one must not undo it, so one payment remains.
    vinc.Setpgto(nullptr);
    ASSERT_EQ(vinc.pgto.Count(), 1);
    EXPECT_EQ(vinc.pgto[0], p);

    TrefDFeAntCollection anteriores;
    anteriores.New().refDFeAnt = "K";
    TgCompraGovReduzido reduzido;
    reduzido.SetrefDFe(&anteriores);
    // Passing the group's own list back must not empty it, as clearing the target before copying
    // would do.
    reduzido.SetrefDFe(&reduzido.refDFe);
    ASSERT_EQ(reduzido.refDFe.Count(), 1);
    EXPECT_EQ(reduzido.refDFe[0].refDFeAnt, "K");

    TDFErefCollection chaves;
    chaves.New().refDFeChave = "X";
    TgCompraGov compra;
    compra.SetrefDFeAnt(&chaves);
    // The source is cleared before the check, so the key can only come from the group's own copy.
    chaves.Clear();
    ASSERT_EQ(compra.refDFeAnt.Count(), 1);
    EXPECT_EQ(compra.refDFeAnt[0].refDFeChave, "X");
}

TEST(RtcListas, NewAddIndexRemoveAndClear) {
    TpgtoCollection lista;
    auto& primeiro = lista.New();
    primeiro.nPag = 1;
    // The first item already holds 1, so position i holds i + 1 and position 99 holds 100. A
    // hundred items also force the storage to grow several times, which is what puts the first
    // reference to the test.
    for (int i = 2; i <= 100; ++i)
        lista.Add().nPag = i;
    // A reference handed out by New stays valid while the list grows.
    EXPECT_EQ(&lista[0], &primeiro);
    EXPECT_EQ(lista.Count(), 100);
    EXPECT_EQ(lista.Items(99).nPag, 100);

    auto novo = std::make_unique<TpgtoCollectionItem>();
    novo->nPag = 500;
    const auto* endereco = novo.get();
    // The list takes over this very object and frees the one it replaces, hence the same address
    // afterwards. The payment numbered 2 is gone and 500 stands at position 1.
    lista.SetItems(1, std::move(novo));
    EXPECT_EQ(&lista[1], endereco);
    EXPECT_EQ(lista[1].nPag, 500);

    // The list now runs 500, 3, 4 and so on. Removing position 1 below takes out the 3, so 4 moves
    // into its place.
    lista.Delete(0);
    EXPECT_EQ(lista.Count(), 99);
    EXPECT_EQ(lista[0].nPag, 500);
    // Remove looks for the object itself and not for an equal one, so an item outside the list
    // gives -1 and changes nothing.
    const TpgtoCollectionItem alheio;
    EXPECT_EQ(lista.Remove(alheio), -1);
    EXPECT_EQ(lista.Remove(lista[1]), 1);
    EXPECT_EQ(lista[1].nPag, 4);

    EXPECT_THROW(lista.Items(-1), std::out_of_range);
    // Count() is one past the last valid position, which makes it the nearest bad index above the
    // range.
    EXPECT_THROW(lista.Items(lista.Count()), std::out_of_range);
    EXPECT_THROW(lista.Delete(lista.Count()), std::out_of_range);
    // A null item is refused even at a valid position, so no position can end up without an
    // object.
    EXPECT_THROW(lista.SetItems(0, nullptr), std::invalid_argument);

    lista.Clear();
    EXPECT_EQ(lista.Count(), 0);
    EXPECT_THROW(lista.Items(0), std::out_of_range);
}

TEST(RtcListas, AssignCopiesEveryItemField) {
    TDFeReferenciadoCollection origem;
    // The reference stays valid after the second New, and the later change of nItem through it
    // reaches the source list.
    auto& a = origem.New();
    a.chaveAcesso = QString(44, QLatin1Char('1'));
    a.nItem = 3;
    a.indRefPerda = TindRefPerda::irpIBSCBSICMS;
    origem.New().nItem = 7;

    TDFeReferenciadoCollection destino;
    // This item must disappear: the result has the two source items, not three.
    destino.New().nItem = 99;
    destino.Assign(origem);
    ASSERT_EQ(destino.Count(), 2);
    EXPECT_EQ(destino, origem);
    EXPECT_EQ(destino[0].indRefPerda, TindRefPerda::irpIBSCBSICMS);
    // Changing the source from 3 to 4 after the copy must leave the target at 3, and the two lists
    // must stop being equal.
    a.nItem = 4;
    EXPECT_EQ(destino[0].nItem, 3);
    EXPECT_FALSE(destino == origem);

    destino.Assign(destino);
    EXPECT_EQ(destino.Count(), 2);
}

}  // namespace
}  // namespace dfe
