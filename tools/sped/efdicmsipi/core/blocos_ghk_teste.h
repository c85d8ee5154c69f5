#pragma once

#include "tools/sped/efd/core/bloco_efd_teste.h"
#include "tools/sped/efdicmsipi/core/bloco_g.h"
#include "tools/sped/efdicmsipi/core/bloco_h.h"

// Record trees of blocks G and H filled through their New operations, shared by the block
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
    m.VL_PARC_PASS = M(10);
    m.VL_PARC_APROP = M(8);
    TRegistroG126& o = *b.RegistroG126New();
    o.DT_INI = Data(2024, 3, 1);
    o.DT_FIN = Data(2024, 3, 31);
    o.NUM_PARC = 2;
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
    h.DT_INV = data;
    h.VL_INV = M(1000);
    h.MOT_INV = motivo;
    TRegistroH010& i = *b.RegistroH010New();
    i.COD_ITEM = "I1";
    i.UNID = "UN";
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
    c.VL_ICMS = M(0.68);
    TRegistroH030& s = *b.RegistroH030New();
    s.VL_ICMS_OP = 0.1;
    s.VL_BC_ICMS_ST = 1;
    s.VL_ICMS_ST = 0.18;
}

}  // namespace tools::sped::efd
