#pragma once

#include "platform/base/erro.h"

#include <QDateTime>
#include <QString>
#include <QVector>
#include <functional>

namespace dfe {
class TRetDistDFeInt;
}

// The national DF-e distribution query of the NF-e issued against the company's CNPJ: the
// pages of one answer as this program keeps them, the NSU loop that walks the sequence to its
// end, and the reading of the NF-e library's answer. Neither the service nor the database is
// known here: the loop takes them as callbacks.

namespace purchasing {

// One NF-e of a page: a summary (XML empty) or a full document (its procNFe XML).
struct TDocumentoDistribuidoDFe {
    QString Chave;
    QString Situacao;  // "A" authorised, "D" denied, "C" cancelled, "E" closed
    QString CNPJCPF;
    QString InscricaoEstadual;
    QString RazaoSocial;
    QString Operacao;  // "E" entry, "S" exit, as issued
    QString XML;
    // Why a full document's XML was not trusted ("XML não conferido: ..."); the document is
    // then kept as a summary (XML empty). Empty for a summary or a verified XML.
    QString RecusaXML;
    int NSU = 0;
    int Modelo = 0;
    int Serie = 0;
    int Numero = 0;
    QDateTime Emissao;
    double Valor = 0;
};

// A document of a page the NF-e library refused on its own (nothing of it is stored): its NSU
// and the reason, which names the NSU.
struct TDocumentoRecusadoDFe {
    int NSU = 0;
    QString Motivo;
};

struct TPaginaDistribuicaoDFe {
    int Codigo = 0;  // the service's cStat
    QString Motivo;
    QString UltimoNSU;  // ultNSU as received
    QString MaximoNSU;  // maxNSU as received
    QVector<TDocumentoDistribuidoDFe> Documentos;
    QVector<TDocumentoRecusadoDFe> Recusados;
};

struct TEmpresaDistribuicaoDFe {
    QString UF;
    QString CNPJ;
};

// Every refusal of the loop and of the page reading.
class EConsultaDistribuicaoDFe : public platform::base::EErro {
public:
    using platform::base::EErro::EErro;
};

using TLerPaginaDFe = std::function<void(int NSU, TPaginaDistribuicaoDFe& Pagina)>;
using TGravarPaginaDFe = std::function<void(const QVector<TDocumentoDistribuidoDFe>& Documentos,
                                            int UltimoNSU, bool Completa)>;
// Progress after a stored page: its last NSU, the documents so far, and true when another
// page follows (the caller waits before it).
using TAoAvancarDFe = std::function<void(int NSU, int TotalDocumentos, bool Aguardar)>;

// Raises unless the page's status is 137 (nothing found) or 138 (documents found).
void VerificarRetornoDistribuicao(const TPaginaDistribuicaoDFe& Pagina);

// Reads pages from the NSU until a complete one (status 137, or ultNSU = maxNSU), storing each
// as it comes; answers the number of documents stored. Every refusal raises
// EConsultaDistribuicaoDFe; pages stored before it stay stored.
int ConsultarDistribuicaoPorNSU(int NSUInicial, const TLerPaginaDFe& LerPagina,
                                const TGravarPaginaDFe& GravarPagina,
                                const TAoAvancarDFe& AoAvancar = {});

// The page of the NF-e library's answer: the NF-e summaries and full documents, in order
// (events and other documents skipped), and the documents the library refused, of any
// kind, in Recusados. A key without the access key's shape (digits, with
// capital letters in 7-20 for the alphanumeric CNPJ), an NSU below 1 or a full document
// without its XML refuses the whole page.
void ConverterRetornoDistribuicao(const dfe::TRetDistDFeInt& Retorno,
                                  TPaginaDistribuicaoDFe& Pagina);

// The first full document of the key in a page of status 138 (the status checked first).
bool LocalizarDocumentoNaPagina(const TPaginaDistribuicaoDFe& Pagina, const QString& Chave,
                                TDocumentoDistribuidoDFe& Documento);

namespace mensagens_distribuicao {
inline const QString kNSUInicialInvalido = QStringLiteral("Informe um NSU inicial válido.");
inline const QString kRetorno = QStringLiteral("A consulta de Distribuição DF-e retornou %1. %2");
inline const QString kNSUInvalido =
    QStringLiteral("O retorno contém um NSU inválido para o controle de distribuição.");
inline const QString kNSUNaoAvancou =
    QStringLiteral("O último NSU não avançou. A consulta foi interrompida.");
inline const QString kChaveInvalida =
    QStringLiteral("A SEFAZ retornou uma NF-e sem chave ou NSU válido.");
inline const QString kXMLNaoConferido = QStringLiteral("XML não conferido: ");
inline const QString kXMLAusente =
    QStringLiteral("A SEFAZ indicou um XML completo, mas o Fx não retornou o conteúdo.");
}  // namespace mensagens_distribuicao

}  // namespace purchasing
