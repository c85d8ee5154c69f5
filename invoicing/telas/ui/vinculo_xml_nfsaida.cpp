#include "invoicing/telas/ui/vinculo_xml_nfsaida.h"

#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/xml/core/texto_recebido.h"
#include "platform/db/errors.h"

namespace invoicing {

namespace {

// The file's protocol stands only as the authority's own: its situation query must answer the
// same key, protocol number and digest. Until it does, nothing is linked.
void ConfirmarNaAutoridade(dfe::nfe::TFxNFe& nfe, const QString& chave, const QString& protocolo,
                           const QString& digest) {
    using platform::db::DbError;
    try {
        nfe.Consultar(chave);
    } catch (const std::exception& e) {
        throw DbError(QString::fromUtf8("A autoridade fiscal não pôde confirmar o arquivo XML; a "
                                        "nota não foi alterada. ") +
                      QString::fromUtf8(e.what()));
    }
    const auto& c = nfe.WebServices().Consulta();
    const auto& p = c.protNFe;
    if (p.chDFe.trimmed() != chave || p.nProt.trimmed() != protocolo ||
        p.digVal.trimmed() != digest)
        throw DbError(QString::fromUtf8("A autoridade fiscal não confirmou o protocolo do arquivo "
                                        "XML (chave, protocolo ou resumo diferentes dos que ela "
                                        "registrou); a nota não foi alterada. Resposta: %1 - %2")
                          .arg(c.cStat)
                          .arg(c.XMotivo));
    // Only a note the authority holds as authorised now (100, or 150 authorised late) is
    // linked: a cancelled or denied one keeps its authorisation's protocol in the answer.
    if (c.cStat != 100 && c.cStat != 150)
        throw DbError(QString::fromUtf8("A autoridade fiscal informa que a NF-e do arquivo XML "
                                        "não está autorizada; a nota não foi alterada. "
                                        "Resposta: %1 - %2")
                          .arg(c.cStat)
                          .arg(c.XMotivo));
}

}  // namespace

TAutorizacaoXMLNFSaida LerAutorizacaoArquivoNFe(dfe::nfe::TFxNFe& nfe, const QByteArray& bytes) {
    using platform::db::DbError;
    auto& notas = nfe.NotasFiscais();
    notas.Clear();
    bool carregou = false;
    try {
        carregou = notas.LoadFromString(dfe::DecodificarUtf8Estrito(bytes));
    } catch (const std::exception& e) {
        // A wrapped or otherwise reshaped signed note is refused by the reader: the reason
        // goes with the message.
        throw DbError(QString::fromUtf8("Selecione um arquivo XML com uma única NF-e. ") +
                      QString::fromUtf8(e.what()));
    }
    if (!carregou || notas.Count() != 1)
        throw DbError(QString::fromUtf8("Selecione um arquivo XML com uma única NF-e."));
    const auto& d = notas.Items(0).NFe();
    const QString chave = d.infNFe.ID.mid(3, 44);
    const QString digest = d.signature.DigestValue.trimmed();
    // Named before the signature check, which refuses the same protocol in its own words.
    if (!d.procNFe.PertenceAoDocumento(chave, digest))
        throw DbError(QString::fromUtf8(
            "O protocolo do arquivo XML não pertence a esta NF-e (chave ou resumo diferentes)."));
    QString erro;
    if (!notas.VerificarAssinaturaExterna(erro))
        throw DbError(QString::fromUtf8("A assinatura do arquivo XML é inválida. ") + erro);
    if (d.Ide.tpAmb != nfe.Configuracoes().WebServices().Ambiente)
        throw DbError(QString::fromUtf8(
            "O arquivo XML é de outro ambiente que o configurado para a emissão de NF-e."));
    TAutorizacaoXMLNFSaida a;
    a.Serie = d.Ide.serie;
    a.Numero = d.Ide.nNF;
    a.CNPJEmitente = d.Emit.CNPJCPF;
    a.Chave = d.procNFe.nProt.trimmed().isEmpty() ? chave : d.procNFe.chDFe;
    a.Protocolo = d.procNFe.nProt;
    a.RecebidoEm = d.procNFe.dhRecbto;
    a.Status = d.procNFe.cStat.toInt();
    a.Motivo = d.procNFe.xMotivo;
    if (!a.Protocolo.trimmed().isEmpty())
        ConfirmarNaAutoridade(nfe, chave, a.Protocolo.trimmed(), digest);
    return a;
}

}  // namespace invoicing
