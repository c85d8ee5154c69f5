/*
 * Fills blocks G, H and K with small fixed sets of records, so that tests start from known trees.
 * Each function marks the block's 001 record as holding data and then adds records parent first:
 * the New calls name no parent, so keep their order when adding a record. Every reference is
 * filled before the next New call and not touched afterwards. The functions share no state; each
 * changes only the block it is given.
 */
#pragma once

#include "tools/sped/efd/testing/bloco_efd_teste.h"
#include "tools/sped/efdicmsipi/core/bloco_g.h"
#include "tools/sped/efdicmsipi/core/bloco_h.h"
#include "tools/sped/efdicmsipi/core/bloco_k.h"

// Record trees of blocks G, H and K filled through their New operations, shared by the block
// tests and the file component's tests.
namespace tools::sped::efd {

// One G110 with one G125 holding one G126 and one G130 with two G140 (items 7 and 1234; only
// "I1" is in block 0's 0200 list).
inline void CiapG(TBloco_G& b) {
    b.RegistroG001New()->IND_MOV = imComDados;
    TRegistroG110& s = *b.RegistroG110New();
    s.DT_INI = Data(2024, 3, 1);
    s.DT_FIN = Data(2024, 3, 31);
    s.MODO_CIAP = "A";
    // The figures agree with one another: 800 / 1000 gives the index 0.8, and 0.8 of the 100 in
    // SOM_PARC gives the 80 of ICMS_APROP. Change one and the others must follow.
    s.SALDO_IN_ICMS = M(1000);
    s.SALDO_FN_ICMS = M(900);
    s.SOM_PARC = M(100);
    s.VL_TRIB_EXP = M(800);
    s.VL_TOTAL = M(1000);
    s.IND_PER_SAI = 0.8;
    s.ICMS_APROP = M(80);
    TRegistroG125& m = *b.RegistroG125New();
    m.COD_IND_BEM = "BEM1";
    m.DT_MOV = Data(2024, 3, 5);
    m.TIPO_MOV = mbcIM;
    m.VL_IMOB_ICMS_OP = M(480);
    m.NUM_PARC = 1;
    // The instalment of 10 times the 0.8 of the G110 gives the 8 appropriated in the next line.
    m.VL_PARC_PASS = M(10);
    m.VL_PARC_APROP = M(8);
    TRegistroG126& o = *b.RegistroG126New();
    o.DT_INI = Data(2024, 3, 1);
    o.DT_FIN = Data(2024, 3, 31);
    o.NUM_PARC = 2;
    // Uses the same 800 / 1000 = 0.8 as the G110, so this instalment of 5 yields 4.
    o.VL_PARC_PASS = M(5);
    o.VL_TRIB_OC = M(800);
    o.VL_TOTAL = M(1000);
    o.IND_PER_SAI = 0.8;
    o.VL_PARC_APROP = M(4);
    TRegistroG130& d = *b.RegistroG130New();
    d.IND_EMIT = edTerceiros;
    d.COD_PART = "P1";
    d.COD_MOD = "55";
    d.SERIE = "1";
    d.NUM_DOC = "123";
    d.CHV_NFE_CTE = "K55";
    d.DT_DOC = Data(2024, 3, 5);
    d.NUM_DA = "DA1";
    // The two items differ only in number and code; the 480 repeats the VL_IMOB_ICMS_OP of the
    // G125.
    for (auto [num, cod] : {std::pair{"7", "I1"}, {"1234", "I9"}}) {
        TRegistroG140& i = *b.RegistroG140New();
        i.NUM_ITEM = num;
        i.COD_ITEM = cod;
        i.QTDE = 1;
        i.UNID = "UN";
        i.VL_ICMS_OP_APLICADO = 480;
    }
}

// An inventory of one item with one complement of each type.
inline void InventarioH(TBloco_H& b, TDateTime data, TFxMotInv motivo) {
    b.RegistroH001New()->IND_MOV = imComDados;
    TRegistroH005& h = *b.RegistroH005New();
    // Date and reason come from the caller; the rest of the inventory is fixed.
    h.DT_INV = data;
    h.VL_INV = M(1000);
    h.MOT_INV = motivo;
    TRegistroH010& i = *b.RegistroH010New();
    i.COD_ITEM = "I1";
    i.UNID = "UN";
    // 1.5 * 2.5 = 3.75, the value given to the item and used again as the base of the H020.
    i.QTD = 1.5;
    i.VL_UNIT = 2.5;
    i.VL_ITEM = M(3.75);
    i.IND_PROP = piInformanteNoTerceiro;
    i.COD_PART = "P1";
    i.COD_CTA = "1.1";
    b.RegistroH011New()->CNPJ = "11222333000181";
    TRegistroH020& c = *b.RegistroH020New();
    c.CST_ICMS = "000";
    c.BC_ICMS = M(3.75);
    // 18% of 3.75 is 0.675, rounded to 0.68; the H030 below has the same rate, 0.18 on a base of
    // 1.
    c.VL_ICMS = M(0.68);
    TRegistroH030& s = *b.RegistroH030New();
    s.VL_ICMS_OP = 0.1;
    s.VL_BC_ICMS_ST = 1;
    s.VL_ICMS_ST = 0.18;
}

// Block K of March 2024: one K100 with one record of every type, every date inside the
// rules.
inline void ProducaoK(TBloco_K& b) {
    b.RegistroK001New()->IND_MOV = imComDados;
    TRegistroK100& p = *b.RegistroK100New();
    p.DT_INI = Data(2024, 3, 1);
    p.DT_FIN = Data(2024, 3, 31);
    TRegistroK200& e = *b.RegistroK200New();
    // The stock date is the last day of the K100 period.
    e.DT_EST = Data(2024, 3, 31);
    e.COD_ITEM = "I1";
    e.QTD = 10;
    TRegistroK210& d = *b.RegistroK210New();
    d.DT_INI_OS = Data(2024, 3, 5);
    d.DT_FIN_OS = Data(2024, 3, 6);
    d.COD_DOC_OS = "OS1";
    d.COD_ITEM_ORI = "I1";
    d.QTD_ORI = 1;
    TRegistroK215& dd = *b.RegistroK215New();
    dd.COD_ITEM_DES = "I2";
    dd.QTD_DES = 1;
    TRegistroK220& t = *b.RegistroK220New();
    t.DT_MOV = Data(2024, 3, 10);
    t.COD_ITEM_ORI = "I1";
    t.COD_ITEM_DEST = "I2";
    t.QTD = t.QTD_DEST = 1;
    TRegistroK230& o = *b.RegistroK230New();
    o.DT_INI_OP = Data(2024, 3, 1);
    o.DT_FIN_OP = Data(2024, 3, 31);
    o.COD_DOC_OP = "OP1";
    o.COD_ITEM = "I1";
    o.QTD_ENC = 5;
    TRegistroK235& oc = *b.RegistroK235New();
    oc.DT_SAIDA = Data(2024, 3, 2);
    oc.COD_ITEM = "I2";
    oc.QTD = 2;
    TRegistroK250& x = *b.RegistroK250New();
    x.DT_PROD = Data(2024, 3, 15);
    x.COD_ITEM = "I1";
    x.QTD = 3;
    TRegistroK255& xc = *b.RegistroK255New();
    xc.DT_CONS = Data(2024, 3, 15);
    xc.COD_ITEM = "I2";
    xc.QTD = 1;
    TRegistroK260& r = *b.RegistroK260New();
    r.COD_OP_OS = "OS2";
    r.COD_ITEM = "I1";
    // Leaves on the 10th and returns on the 20th, in that order and both within March.
    r.DT_SAIDA = Data(2024, 3, 10);
    r.QTD_SAIDA = 1;
    r.DT_RET = Data(2024, 3, 20);
    r.QTD_RET = 1;
    TRegistroK265& rc = *b.RegistroK265New();
    rc.COD_ITEM = "I2";
    rc.QTD_CONS = 1;
    TRegistroK270& c = *b.RegistroK270New();
    // The correction refers to the month before the K100 period. 2024 is a leap year, so February
    // ends on the 29th, the date the K280 below also takes.
    c.DT_INI_AP = Data(2024, 2, 1);
    c.DT_FIN_AP = Data(2024, 2, 29);
    c.COD_OP_OS = "OP0";
    c.COD_ITEM = "I1";
    c.QTD_COR_POS = 1;
    c.ORIGEM = "1";
    TRegistroK275& cc = *b.RegistroK275New();
    cc.COD_ITEM = "I2";
    cc.QTD_COR_POS = 1;
    TRegistroK280& ce = *b.RegistroK280New();
    ce.DT_EST = Data(2024, 2, 29);
    ce.COD_ITEM = "I1";
    ce.QTD_COR_POS = 1;
    TRegistroK290& j = *b.RegistroK290New();
    j.DT_INI_OP = Data(2024, 3, 1);
    j.DT_FIN_OP = Data(2024, 3, 31);
    j.COD_DOC_OP = "OP3";
    TRegistroK291& j1 = *b.RegistroK291New();
    j1.COD_ITEM = "I1";
    j1.QTD = 1;
    TRegistroK292& j2 = *b.RegistroK292New();
    j2.COD_ITEM = "I2";
    j2.QTD = 1;
    // Only the date is set here, so no reference is kept; the K301 and K302 that follow carry the
    // items.
    b.RegistroK300New()->DT_PROD = Data(2024, 3, 20);
    TRegistroK301& t1 = *b.RegistroK301New();
    t1.COD_ITEM = "I1";
    t1.QTD = 1;
    TRegistroK302& t2 = *b.RegistroK302New();
    t2.COD_ITEM = "I2";
    t2.QTD = 1;
}

}  // namespace tools::sped::efd
