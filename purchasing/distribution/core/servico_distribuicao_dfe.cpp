/*
 * Fetches pages of distributed documents through the NF-e component, reads the component's last
 * answer into a TPaginaDistribuicaoDFe and decides whether a full XML may be kept. The query after
 * a last NSU checks each document before it returns; the query of one NSU returns its page
 * unchecked, so the caller runs ConferirXMLDistribuido itself. A key mismatch throws, while other
 * refusals travel as text.
 */
#include "purchasing/distribution/core/servico_distribuicao_dfe.h"

#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/nfe_webservice_dfe.h"
#include "platform/fxutil/ibge_uf.h"
#include "platform/fxutil/texto.h"

namespace purchasing {

namespace m = mensagens_distribuicao;

namespace {

QString Recusa(const QString& motivo) {
    return motivo.simplified();
}

}  // namespace

QString ConferirXMLDistribuido(dfe::nfe::TFxNFe& NFe, const QString& Chave, const QString& XML) {
    // A list of its own: the component's notes are left as they are.
    dfe::nfe::TNotasFiscais notas(&NFe);
    try {
        if (!notas.LoadFromString(XML))
            return Recusa(QStringLiteral("NFe não encontrada no XML"));
    } catch (const std::exception& e) {
        return Recusa(QString::fromUtf8(e.what()));
    }
    dfe::nfe::NotaFiscal& nota = notas.Items(0);
    // An exact, case-sensitive comparison made before the signature check, so a foreign key throws
    // whatever the state of the signature.
    if (nota.NFe().infNFe.ID != QStringLiteral("NFe") + Chave || nota.NFe().procNFe.chDFe != Chave)
        throw EConsultaDistribuicaoDFe(m::kChaveInvalida);
    if (!nota.VerificarAssinaturaExterna())
        return Recusa(nota.ErroValidacao);
    try {
        // Validar reports failure by throwing; the note's complete error text is preferred to the
        // exception's when there is one.
        nota.Validar();
    } catch (const std::exception& e) {
        return Recusa(nota.ErroValidacaoCompleto.isEmpty() ? QString::fromUtf8(e.what())
                                                           : nota.ErroValidacaoCompleto);
    }
    return QString();
}

void ConferirDocumentoDistribuido(dfe::nfe::TFxNFe& NFe, TDocumentoDistribuidoDFe& Documento) {
    if (Documento.XML.trimmed().isEmpty())
        return;
    const QString motivo = ConferirXMLDistribuido(NFe, Documento.Chave, Documento.XML);
    if (motivo.isEmpty())
        return;
    Documento.RecusaXML = m::kXMLNaoConferido + motivo;
    // With the XML gone the store writes the row as a summary and records RecusaXML.
    Documento.XML.clear();
}

void BaixarPaginaPorUltimoNSU(dfe::nfe::TFxNFe& NFe, const QString& UF, const QString& CNPJ,
                              TPaginaDistribuicaoDFe& Pagina, int NSU) {
    NFe.DistribuicaoDFePorUltNSU(platform::fxutil::CodigoIBGEDaUF(UF.trimmed().toUpper()),
                                 platform::fxutil::SomenteNumeros(CNPJ), QString::number(NSU));
    // Reads the answer the component holds from its last request, so it must follow that request
    // directly.
    ConverterRetornoDistribuicao(NFe.WebServices().DistribuicaoDFe().retDistDFeInt(), Pagina);
    // Every document before any is stored: a key fault refuses the whole page.
    for (TDocumentoDistribuidoDFe& d : Pagina.Documentos)
        ConferirDocumentoDistribuido(NFe, d);
}

void BaixarPaginaPorNSU(dfe::nfe::TFxNFe& NFe, const QString& UF, const QString& CNPJ,
                        const QString& NSU, TPaginaDistribuicaoDFe& Pagina) {
    NFe.DistribuicaoDFePorNSU(platform::fxutil::CodigoIBGEDaUF(UF.trimmed().toUpper()),
                              platform::fxutil::SomenteNumeros(CNPJ), NSU.trimmed());
    ConverterRetornoDistribuicao(NFe.WebServices().DistribuicaoDFe().retDistDFeInt(), Pagina);
}

}  // namespace purchasing
