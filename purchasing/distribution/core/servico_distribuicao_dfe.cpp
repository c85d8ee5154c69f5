#include "purchasing/distribution/core/servico_distribuicao_dfe.h"

#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/nfe_webservice_dfe.h"
#include "platform/fxutil/ibge_uf.h"
#include "platform/fxutil/texto.h"

namespace purchasing {

void BaixarPaginaPorUltimoNSU(dfe::nfe::TFxNFe& NFe, const QString& UF, const QString& CNPJ,
                              TPaginaDistribuicaoDFe& Pagina, int NSU) {
    NFe.DistribuicaoDFePorUltNSU(platform::fxutil::CodigoIBGEDaUF(UF.trimmed().toUpper()),
                                 platform::fxutil::SomenteNumeros(CNPJ), QString::number(NSU));
    ConverterRetornoDistribuicao(NFe.WebServices().DistribuicaoDFe().retDistDFeInt(), Pagina);
}

void BaixarPaginaPorNSU(dfe::nfe::TFxNFe& NFe, const QString& UF, const QString& CNPJ,
                        const QString& NSU, TPaginaDistribuicaoDFe& Pagina) {
    NFe.DistribuicaoDFePorNSU(platform::fxutil::CodigoIBGEDaUF(UF.trimmed().toUpper()),
                              platform::fxutil::SomenteNumeros(CNPJ), NSU.trimmed());
    ConverterRetornoDistribuicao(NFe.WebServices().DistribuicaoDFe().retDistDFeInt(), Pagina);
}

}  // namespace purchasing
