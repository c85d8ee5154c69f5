/*
 * Supplies a table of named cases, each pairing a document model with a function that fills an
 * IBS/CBS item. A test takes the cases from CasosIBSCBS, passes an item to preencher and works
 * with it under modelo. ValoresPlenos gives several cases a common set of amounts, after which a
 * case adds or overrides its own. The table is built anew on each call, so tests share no state
 * through it.
 */
#pragma once

// The IBS/CBS item cases the tests share: each fills the groups of one CST for one document
// model as the layout allows them together. The writer's round trip and the check against the
// official schemas both run over this table.

#include <functional>
#include <string>
#include <vector>

#include "dfe/rtc/core/rtc_item.h"
#include "platform/base/currency.h"
#include "platform/base/date_time.h"

namespace dfe::testing {

using platform::base::Currency;

// Amounts are written with a decimal comma, as in "0,36". The parse result is dereferenced at
// once, so the text must be a valid number.
inline Currency C(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}
// The arguments run year, month, day: Dia(2026, 2, 1) is 1 February 2026.
inline TDateTime Dia(int a, int m, int d) {
    return platform::base::DateToTDateTime(QDate(a, m, d));
}

// The amounts agree with a base of 100: 0,1% gives 0,1 of IBS for the UF, 0% gives 0 for the
// municipality, so vIBS is 0,1, and 0,9% gives 0,9 of CBS. The model must be the one of the case,
// since it decides which optional groups are filled.
inline void ValoresPlenos(TgIBSCBS& g, TModelosDFe modelo) {
    g.vBC = C("100");
    g.gIBSUF.pIBSUF = C("0,1");
    g.gIBSUF.vIBSUF = C("0,1");
    g.gIBSMun.pIBSMun = C("0");
    g.gIBSMun.vIBSMun = C("0");
    g.vIBS = C("0,1");
    g.gCBS.pCBS = C("0,9");
    g.gCBS.vCBS = C("0,9");
    // The deferral is 10% of the UF's 0,1, hence 0,01. The mdfNFeABI model gets neither the
    // deferral nor the returned tax.
    if (modelo != TModelosDFe::mdfNFeABI) {
        g.gIBSUF.gDif.pDif = C("10");
        g.gIBSUF.gDif.vDif = C("0,01");
        g.gIBSMun.gDevTrib.vDevTrib = C("0,02");
    }
    // The NF-e package in force has no returned percentage (nor gRedBC).
    if (modelo != TModelosDFe::mdfNFe && modelo != TModelosDFe::mdfNFCe &&
        modelo != TModelosDFe::mdfNFeABI)
        g.gIBSMun.gDevTrib.pDevTrib = C("5");
    // The effective rate is what remains of 0,9 after a 60% reduction: 0,9 x 0,4 = 0,36.
    g.gCBS.gRed.pRedAliq = C("60");
    g.gCBS.gRed.pAliqEfet = C("0,36");
}

// The model is also repeated inside the lambdas that call ValoresPlenos, as they capture nothing;
// change both together.
struct Caso {
    const char* nome;
    TModelosDFe modelo;
    std::function<void(TIBSCBS&)> preencher;
    bool simplesNacional = false;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
inline void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nome;
}

inline std::vector<Caso> CasosIBSCBS() {
    return {Caso{"NFe000", TModelosDFe::mdfNFe,
                 [](TIBSCBS& g) {
                     g.CST = TCSTIBSCBS::cst000;
                     g.indDoacao = TIndicadorEx::tieSim;
                     ValoresPlenos(g.gIBSCBS, TModelosDFe::mdfNFe);
                 }},
            Caso{"NFe200Regular", TModelosDFe::mdfNFe,
                 [](TIBSCBS& g) {
                     g.CST = TCSTIBSCBS::cst200;
                     ValoresPlenos(g.gIBSCBS, TModelosDFe::mdfNFe);
                     // The regular taxation is worked on the same base of 100. Its municipal share
                     // is 0,05% and 0,05, although the item's own municipal rate is 0.
                     auto& r = g.gIBSCBS.gTribRegular;
                     r.CSTReg = TCSTIBSCBS::cst000;
                     r.cClassTribReg = QStringLiteral("000001");
                     r.pAliqEfetRegIBSUF = C("0,1");
                     r.vTribRegIBSUF = C("0,1");
                     r.pAliqEfetRegIBSMun = C("0,05");
                     r.vTribRegIBSMun = C("0,05");
                     r.pAliqEfetRegCBS = C("0,9");
                     r.vTribRegCBS = C("0,9");
                 }},
            Caso{"NFe620Monofasico", TModelosDFe::mdfNFe,
                 [](TIBSCBS& g) {
                     g.CST = TCSTIBSCBS::cst620;
                     auto& m = g.gIBSCBSMono;
                     // In these lists the first {} fills the aggregate's first element, and the
                     // amounts follow by position: quantity, rate, value. Here 1000 x 1,12 = 1120,
                     // and for CBS 1000 x 0,9 = 900.
                     m.gIBSMonoAdRem.gMonoPadrao = {{}, C("1000"), C("1,12"), C("1120")};
                     m.gCBSMonoAdRem.gMonoPadrao = {{}, C("1000"), C("0,9"), C("900")};
                     m.gIBSMonoAdRem.gMonoReten = {{}, C("10"), C("1,12"), C("11,2")};
                     m.gCBSMonoAdRem.gMonoReten = {{}, C("10"), C("0,9"), C("9")};
                     m.gIBSMonoAdRem.gMonoRet = {{}, C("5"), C("1,12"), C("5,6")};
                     // The CBS list has no quantity, only rate and value, unlike the IBS one
                     // above; 4,5 is still 5 x 0,9.
                     m.gCBSMonoAdRem.gMonoRet = {{}, C("0,9"), C("4,5")};
                     // Percentage and value for IBS, then for CBS: 10% of 1120 is 112 and 10% of
                     // 900 is 90.
                     m.gMonoDif = {{}, C("10"), C("112"), C("10"), C("90")};
                     // Standard plus subject to retention less deferred: 1120 + 11,2 - 112 =
                     // 1019,2, and for CBS 900 + 9 - 90 = 819. The previously retained 5,6 and 4,5
                     // stay out.
                     m.vTotIBSMonoItem = C("1019,2");
                     m.vTotCBSMonoItem = C("819");
                 }},
            Caso{"NFe800Transferencia", TModelosDFe::mdfNFe,
                 [](TIBSCBS& g) {
                     g.CST = TCSTIBSCBS::cst800;
                     g.gTransfCred.vIBS = C("12,34");
                     g.gTransfCred.vCBS = C("56,78");
                 }},
            Caso{"NFe811Ajuste", TModelosDFe::mdfNFe,
                 [](TIBSCBS& g) {
                     g.CST = TCSTIBSCBS::cst811;
                     g.gAjusteCompet = {{}, Dia(2026, 2, 1), C("1"), C("2")};
                 }},
            Caso{"NFe010Estorno", TModelosDFe::mdfNFe,
                 [](TIBSCBS& g) {
                     g.CST = TCSTIBSCBS::cst010;
                     g.gEstornoCred.vIBSEstCred = C("3");
                     g.gEstornoCred.vCBSEstCred = C("4");
                 }},
            Caso{"NFe000CreditoPresumido", TModelosDFe::mdfNFe,
                 [](TIBSCBS& g) {
                     g.CST = TCSTIBSCBS::cst000;
                     ValoresPlenos(g.gIBSCBS, TModelosDFe::mdfNFe);
                     auto& c = g.gCredPresOper;
                     c.vBCCredPres = C("100");
                     c.cCredPres = TcCredPres::cp05;
                     // On the base of 100, 1% gives 1 in the first value position and 2% gives 2
                     // in the second one below, so the two lists exercise both positions.
                     c.gIBSCredPres = {{}, C("1"), C("1"), C("0")};
                     c.gCBSCredPres = {{}, C("2"), C("0"), C("2")};
                 }},
            Caso{"NFe410ZonaFranca", TModelosDFe::mdfNFe,
                 [](TIBSCBS& g) {
                     g.CST = TCSTIBSCBS::cst410;
                     g.gCredPresIBSZFM = {
                         {}, Dia(2026, 4, 1), TTpCredPresIBSZFM::tcpBensCapital, C("9,99")};
                 }},
            Caso{"NFCe620", TModelosDFe::mdfNFCe,
                 [](TIBSCBS& g) {
                     g.CST = TCSTIBSCBS::cst620;
                     auto& m = g.gIBSCBSMono;
                     m.gIBSMonoAdRem.gMonoPadrao = {{}, C("200"), C("0,1"), C("20")};
                     m.gCBSMonoAdRem.gMonoPadrao = {{}, C("200"), C("0,05"), C("10")};
                     // Only the retained value is set, by name; it is not part of the CBS total,
                     // which stays 200 x 0,05 = 10.
                     m.gCBSMonoAdRem.gMonoRet.vCBSMonoRet = C("8");
                     m.vTotIBSMonoItem = C("20");
                     m.vTotCBSMonoItem = C("10");
                 }},
            Caso{"NFe510Diferimento", TModelosDFe::mdfNFe,
                 [](TIBSCBS& g) {
                     g.CST = TCSTIBSCBS::cst510;
                     ValoresPlenos(g.gIBSCBS, TModelosDFe::mdfNFe);
                     // ValoresPlenos defers only the UF's IBS, so the CBS deferral is added here,
                     // at 100% of 0,9.
                     g.gIBSCBS.gCBS.gDif.pDif = C("100");
                     g.gIBSCBS.gCBS.gDif.vDif = C("0,9");
                 }},
            Caso{"NFe830SemCredito", TModelosDFe::mdfNFe,
                 [](TIBSCBS& g) {
                     g.CST = TCSTIBSCBS::cst830;
                     ValoresPlenos(g.gIBSCBS, TModelosDFe::mdfNFe);
                     // The reversal accompanies the full amounts here, while the cst010 case
                     // carries it alone.
                     g.gEstornoCred.vIBSEstCred = C("1");
                     g.gEstornoCred.vCBSEstCred = C("2");
                 }},
            Caso{"NFCe000", TModelosDFe::mdfNFCe,
                 [](TIBSCBS& g) {
                     g.CST = TCSTIBSCBS::cst000;
                     ValoresPlenos(g.gIBSCBS, TModelosDFe::mdfNFCe);
                 }},
            Caso{"CTe000", TModelosDFe::mdfCTe,
                 [](TIBSCBS& g) {
                     g.CST = TCSTIBSCBS::cst000;
                     // The one model in the table for which ValoresPlenos also sets the returned
                     // percentage, pDevTrib.
                     ValoresPlenos(g.gIBSCBS, TModelosDFe::mdfCTe);
                 }},
            Caso{"NFeABI200", TModelosDFe::mdfNFeABI, [](TIBSCBS& g) {
                     g.CST = TCSTIBSCBS::cst200;
                     ValoresPlenos(g.gIBSCBS, TModelosDFe::mdfNFeABI);
                     // Must come after ValoresPlenos, which sets vIBS to 0,1; called later, it
                     // would undo this zero.
                     g.gIBSCBS.vIBS = C("0");
                     // The three amounts fit the base: 150 - 10 - 40 = 100, the vBC that
                     // ValoresPlenos sets.
                     g.gIBSCBS.vOperacIndiv = C("150");
                     g.gIBSCBS.vTornaIndiv = C("10");
                     g.gIBSCBS.vRedSocialIndiv = C("40");
                 }}};
}

}  // namespace dfe::testing
