/*
 * Downloads the page of one NSU, finds the document of the wanted key, checks its XML and merges
 * it into its row. The page arrives unchecked, so the check is made here before anything is
 * written; a key mismatch throws at that point and leaves the row as it was.
 */
#include "purchasing/distribution/store/atualizacao_documento_dfe.h"

#include "dfe/nfe/core/fx_nfe.h"
#include "purchasing/distribution/core/servico_distribuicao_dfe.h"
#include "purchasing/distribution/store/distribuicao_dfe_store.h"

namespace purchasing {

namespace m = mensagens_distribuicao;

bool AtualizarDocumentoPorNSU(dfe::nfe::TFxNFe& NFe, const TEmpresaDistribuicaoDFe& Empresa,
                              const QString& Chave, const QString& NSU, const QString& Definicao) {
    TPaginaDistribuicaoDFe pagina;
    BaixarPaginaPorNSU(NFe, Empresa.UF, Empresa.CNPJ, NSU, pagina);
    TDocumentoDistribuidoDFe documento;
    if (!LocalizarDocumentoNaPagina(pagina, Chave, documento))
        return false;
    const QString motivo = ConferirXMLDistribuido(NFe, documento.Chave, documento.XML);
    if (motivo.isEmpty()) {
        GravarDocumentoDistribuido(documento, Definicao);
        return true;
    }
    documento.XML.clear();
    documento.RecusaXML = m::kXMLNaoConferido + motivo;
    // Committed before the throw, so the reason stays in the row after the caller receives the
    // error.
    GravarDocumentoDistribuido(documento, Definicao);
    throw EConsultaDistribuicaoDFe(m::kXMLRefreshNaoConferido.arg(Chave, motivo));
}

}  // namespace purchasing
