/*
 * Ties the general collection code to the concrete bank layouts by calling one registration
 * function after another. The bank headers included here declare those functions, so a program
 * that wants the layouts needs only this file's own header and a single call. The Mercantil
 * function shows what such a call does: it files a factory under a collection-type constant, and
 * no bank object is built until that factory is run. The function here takes no argument, returns
 * nothing and keeps no state of its own, so its whole effect lies in what the called functions
 * record.
 */
#include "banking/leiautes/core/leiautes_bancos.h"

#include "banking/abcbrasil/core/fx_banco_abcbrasil.h"
#include "banking/ailos/core/fx_banco_ailos.h"
#include "banking/alfa/core/fx_banco_alfa.h"
#include "banking/amazonia/core/fx_banco_amazonia.h"
#include "banking/asaas/core/fx_banco_asaas.h"
#include "banking/bancobrasil/core/fx_banco_brasil.h"
#include "banking/bancobrasil/core/fx_banco_pensebank.h"
#include "banking/banese/core/fx_banco_banese.h"
#include "banking/banestes/core/fx_banco_banestes.h"
#include "banking/banrisul/core/fx_banrisul.h"
#include "banking/bic/core/fx_banco_bic.h"
#include "banking/bocombbm/core/fx_banco_bocom_bbm.h"
#include "banking/bradesco/core/fx_banco_bradesco.h"
#include "banking/bradescosicoob/core/fx_banco_bradesco_sicoob.h"
#include "banking/brasilsicoob/core/fx_banco_brasil_sicoob.h"
#include "banking/brb/core/fx_banco_brb.h"
#include "banking/bs2/core/fx_banco_bs2.h"
#include "banking/btgpactual/core/fx_banco_btg_pactual.h"
#include "banking/c6/core/fx_banco_c6.h"
#include "banking/caixa/core/fx_caixa_economica.h"
#include "banking/caixa/core/fx_caixa_sicob.h"
#include "banking/citibank/core/fx_banco_citibank.h"
#include "banking/cora/core/fx_banco_cora.h"
#include "banking/correspondentesbradesco/core/fx_correspondentes_bradesco.h"
#include "banking/credisan/core/fx_banco_credisan.h"
#include "banking/credisis/core/fx_banco_credisis.h"
#include "banking/cresol/core/fx_banco_cresol.h"
#include "banking/cresol/core/fx_banco_cresol_scrs.h"
#include "banking/daycoval/core/fx_banco_daycoval.h"
#include "banking/fibra/core/fx_banco_fibra.h"
#include "banking/hsbc/core/fx_banco_hsbc.h"
#include "banking/industrialbrasil/core/fx_banco_industrial_brasil.h"
#include "banking/inter/core/fx_banco_inter.h"
#include "banking/itau/core/fx_banco_itau.h"
#include "banking/mercantil/core/fx_banco_mercantil.h"
#include "banking/moneyplus/core/fx_banco_moneyplus.h"
#include "banking/nordeste/core/fx_banco_nordeste.h"
#include "banking/original/core/fx_banco_original.h"
#include "banking/pefisa/core/fx_banco_pefisa.h"
#include "banking/pine/core/fx_banco_pine.h"
#include "banking/rendimento/core/fx_banco_rendimento.h"
#include "banking/safra/core/fx_banco_safra.h"
#include "banking/santander/core/fx_banco_santander.h"
#include "banking/sicoob/core/fx_banco_sicoob.h"
#include "banking/sicredi/core/fx_banco_sicredi.h"
#include "banking/sisprime/core/fx_banco_sisprime.h"
#include "banking/sofisa/core/fx_banco_sofisa.h"
#include "banking/sofisa/core/fx_banco_sofisa_itau.h"
#include "banking/sofisa/core/fx_banco_sofisa_santander.h"
#include "banking/sulcredi/core/fx_banco_sulcredi.h"
#include "banking/unicred/core/fx_banco_unicred_es.h"
#include "banking/unicred/core/fx_banco_unicred_rs.h"
#include "banking/unicred/core/fx_banco_unicred_sc.h"
#include "banking/uniprime/core/fx_banco_uniprime.h"
#include "banking/vortx/core/fx_banco_vortx.h"
#include "banking/votorantim/core/fx_banco_votorantim.h"

namespace banking {

// Straight-line calls with no error handling: an exception leaving one of them would keep the
// registrations above it and skip those below. A new layout needs two edits in this file, the
// include that declares its function and the call itself, since an include alone registers
// nothing.
void RegistrarLeiautesDosBancos() {
    RegistrarLayoutSicredi();
    RegistrarLayoutBradesco();
    RegistrarLayoutBancoBrasil();
    RegistrarLayoutPenseBank();
    RegistrarLayoutSantander();
    RegistrarLayoutCaixa();
    RegistrarLayoutCaixaSicob();
    RegistrarLayoutSicoob();
    RegistrarLayoutItau();
    RegistrarLayoutBanrisul();
    RegistrarLayoutBanestes();
    RegistrarLayoutHSBC();
    RegistrarLayoutNordeste();
    // Files a factory under cobBancoMercantil. The TFxBancoMercantil object comes into being
    // later, when the factory receives its owning TFxBanco, so no account data is needed at this
    // point.
    RegistrarLayoutMercantil();
    RegistrarLayoutBRB();
    RegistrarLayoutUnicredRS();
    RegistrarLayoutUnicredSC();
    RegistrarLayoutUnicredES();
    RegistrarLayoutBic();
    RegistrarLayoutBradescoSICOOB();
    RegistrarLayoutAmazonia();
    RegistrarLayoutUniprime();
    RegistrarLayoutSafra();
    // No include is named after this function, so its declaration arrives through one of the bank
    // headers above. The same holds for RegistrarLayoutPineBradesco; check for such second
    // functions before removing a header.
    RegistrarLayoutSafraBradesco();
    RegistrarLayoutAilos();
    RegistrarLayoutCredisis();
    RegistrarLayoutBrasilSicoob();
    RegistrarLayoutBanese();
    RegistrarLayoutCitiBank();
    RegistrarLayoutABCBrasil();
    RegistrarLayoutCresolSCRS();
    RegistrarLayoutCresol();
    RegistrarLayoutDaycoval();
    RegistrarLayoutSisprime();
    RegistrarLayoutInter();
    RegistrarLayoutBS2();
    RegistrarLayoutVortx();
    RegistrarLayoutOriginal();
    RegistrarLayoutPine();
    RegistrarLayoutPineBradesco();
    RegistrarLayoutAlfa();
    RegistrarLayoutMoneyPlus();
    RegistrarLayoutC6();
    RegistrarLayoutPefisa();
    RegistrarLayoutRendimento();
    RegistrarLayoutSofisa();
    RegistrarLayoutSofisaSantander();
    RegistrarLayoutSofisaItau();
    RegistrarLayoutBTGPactual();
    RegistrarLayoutSulcredi();
    RegistrarLayoutVotorantim();
    RegistrarLayoutFibra();
    RegistrarLayoutIndustrialBrasil();
    RegistrarLayoutCora();
    RegistrarLayoutAsaas();
    RegistrarLayoutCredisan();
    // Separate from the RegistrarLayoutBradesco call near the top: it comes from the
    // correspondents' own header, and neither call replaces the other.
    RegistrarLayoutsCorrespondentesBradesco();
    RegistrarLayoutBocomBBM();
}

}  // namespace banking
