/*
 * Fills a manifest from received XML, then lets its protocol stand only if the signature check and
 * the protocol match both pass.
 */
#include "transport/mdfe/library/core/leitura_externa_mdfe.h"

#include "dfe/security/core/dfe_ssl.h"
#include "platform/base/date_time.h"
#include "transport/mdfe/library/xml/core/mdfe_xml_reader.h"

namespace transport::mdfe {

bool LerMDFeExterno(dfe::TDFeSSL& ssl, const QString& xml, TMDFe& destino, QString& erro) {
    erro.clear();
    TMDFeXmlReader leitor(&destino);
    leitor.SetArquivo(xml);
    leitor.LerXml();
    const TDateTime emissao = destino.Ide().dhEmi;
    // The issuer and the emission date come from the model, so the reader must have run first.
    bool ok = ssl.VerificarAssinaturaExterna(
        xml, erro, QStringLiteral("infMDFe"), destino.Emit().CNPJCPF,
        emissao ? platform::base::TDateTimeToDateTime(emissao) : QDateTime());
    if (ok)
        ok = ProtocoloDoMDFe(destino, erro);
    // Only the protocol group returns to its fresh state; the other fields read stay in destino.
    if (!ok)
        destino.procMDFe() = TMDFe().procMDFe();
    return ok;
}

bool ProtocoloDoMDFe(const TMDFe& mdfe, QString& erro) {
    // mid(4) drops the "MDFe" prefix of the Id, leaving the key.
    if (mdfe.procMDFe().PertenceAoDocumento(mdfe.infMDFe().Id.mid(4), mdfe.signature().DigestValue))
        return true;
    erro =
        QStringLiteral("O protocolo do XML não pertence a este MDF-e (chave ou resumo diferentes)");
    return false;
}

}  // namespace transport::mdfe
