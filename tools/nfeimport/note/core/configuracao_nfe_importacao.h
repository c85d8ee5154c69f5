#pragma once

#include "tools/nfeimport/note/core/nota_importada.h"

#include <QString>

// The importer's NF-e component: where it keeps its files, its fixed settings and the web
// services of the status query.
namespace dfe::nfe {
class TFxNFe;
}

namespace tools::nfeimport {

// The folders beside the program: DOCUMENTOS/ with ARQUIVOS/ (also the root of the archive of
// imported XML), TMP/ and PDF/, and the shipped schemas of layout 4.00. Each ends with "/".
struct TPastasNFeImportacao {
    QString Documentos, Arquivos, Tmp, Pdf, Schemas;
};
TPastasNFeImportacao PastasNFeImportacao(const QString& pastaPrograma);

// Creates ARQUIVOS, TMP and PDF with their parents when missing (a failure is not reported
// here: the archive copy reports its own) and points the component's file settings at them.
TPastasNFeImportacao ConfigurarPastasNFe(dfe::nfe::TFxNFe& nfe, const QString& pastaPrograma);

// The workstation's [WEBSERVICE] keys of config.ini: where the certificate is found by its
// serial number, the CA bundle the server certificates are verified against and the trust
// folder a received note's signer may chain to besides ICP-Brasil.
struct TAcessoWebServiceImportacao {
    QString PastaCertificados;
    QString ModuloPKCS11;
    QString ArquivoCA;
    QString PastaConfianca;
};

// The fixed settings: OpenSSL with libxml2 signing, TLS 1.2 or above, layout 4.00 of model
// 55, the alert format, digest validation off, the line-break replacement "|" and the web
// services of "MG" until the settings row replaces them.
void ConfigurarFixasNFe(dfe::nfe::TFxNFe& nfe, const TAcessoWebServiceImportacao& acesso);

// The web services of the status query from the NF-e settings row (applied only when the row
// exists): certificate, production, time-outs and retries, state and proxy.
void ConfigurarWebServicesNFe(dfe::nfe::TFxNFe& nfe, const TOpcoesConsultaNotaImportada& opcoes);

}  // namespace tools::nfeimport
