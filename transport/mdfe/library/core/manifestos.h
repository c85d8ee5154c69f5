#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "dfe/dfe/core/lista_documentos.h"
#include "transport/mdfe/library/conversions/core/mdfe_exception.h"
#include "transport/mdfe/library/conversions/core/servicos_mdfe.h"
#include "transport/mdfe/library/core/configuracoes_mdfe.h"
#include "transport/mdfe/library/model/core/mdfe.h"
#include "transport/mdfe/library/xml/core/mdfe_xml_reader.h"
#include "transport/mdfe/library/xml/core/mdfe_xml_writer.h"
#include "transport/shared/component/core/documento_transporte.h"

class QIODevice;

// The manifests held by the MDF-e component. Each item is one manifest with its writer and
// reader and the texts it passes through (UTF-8 text with a UTF-8 declaration): it generates,
// signs (the QR-code group put into the signed text), validates (modal, then document) against
// the official schemas, verifies its own signature or, for a manifest from outside, the issuer's
// certificate chain, and saves itself. The list loads the manifests a text, stream or file holds.

namespace transport::mdfe {

class TFxMDFe;
class TManifestos;
class TManifesto;

using TItemManifesto =
    componente::TDocumentoTransporte<TManifesto, TManifestos, TFxMDFe, TConfiguracoesMDFe, TMDFe,
                                     TMDFeXmlWriter, TMDFeXmlReader>;

class TManifesto : public TItemManifesto {
public:
    explicit TManifesto(TManifestos& colecao);
    ~TManifesto();

    TMDFe& MDFe() { return *modelo_; }
    const TMDFe& MDFe() const { return *modelo_; }

    // Always true; the reader's errors are raised.
    bool LerXML(const QString& xml);
    // Checks the certificate against the issuer, signs infMDFe and puts infMDFeSupl (the
    // QR-code text) into the signed text before its Signature; the signed infMDFe is kept byte
    // for byte.
    void Assinar();
    // Raises EFxMDFeException with ErroValidacao (or ErroValidacaoCompleto) on failure.
    void Validar();
    // The system's own check of a manifest it signed; never raises.
    bool VerificarAssinatura();
    // For a manifest received from outside: the signature in its signed shape, then its
    // certificate, which must be the issuer's, valid at the emission and chained to a trusted
    // authority. Never raises.
    bool VerificarAssinaturaExterna();

    // The standard name is NumID + "-mdfe.xml", refused unless NumID is an access key.
    QString CalcularNomeArquivoCompleto(QString nomeArquivo = QString(),
                                        QString pathArquivo = QString());

    // Through the linked DAMDFE; without one EFxMDFeException "Componente DAMDFE não
    // associado.".
    void Imprimir();
    void ImprimirPDF();
    bool ImprimirPDF(QIODevice& stream);
    // EnviarEmail: the XML under NumID-mdfe.xml and the DAMDFE's PDF.

private:
    friend TItemManifesto;
    using Excecao = EFxMDFeException;
    static constexpr const char* kSufixoXml = "-mdfe.xml";
    // With a DAMDFE linked, the manifest's PDF printed and its path; else empty.
    QString ImprimirPDFDoEmail();

    static TFxMDFe& DonoDa(TManifestos& colecao);
    static const QString& IdDe(const TMDFe& mdfe) { return mdfe.infMDFe().Id; }
    static const dfe::TProcDFe& ProtocoloDe(const TMDFe& mdfe) { return mdfe.procMDFe(); }

    // The signature of xml checked by the system's own check or, externa, as one from outside.
    bool ConferirAssinatura(const QString& xml, bool externa);
    void CopiarOpcoes();
    [[noreturn]] void FalhaValidacao(const char* prefixo, const QString& erro);
};

using TColecaoManifestos =
    componente::TColecaoTransporte<TManifesto, TManifestos, TFxMDFe, EFxMDFeException>;

class TManifestos : public TColecaoManifestos {
public:
    // The owner must be the MDF-e component: "AOwner deve ser do tipo TFxMDFe".
    explicit TManifestos(TFxMDFe* owner);
    ~TManifestos();
    TManifestos(const TManifestos&) = delete;
    TManifestos& operator=(const TManifestos&) = delete;

    TFxMDFe& FxMDFe() const { return *owner_; }
    TConfiguracoesMDFe& Configuracoes() const;
    QString GetNamePath() const { return QStringLiteral("Manifesto"); }

    void GerarMDFe() { GerarTodos(); }
    // VerificarAssinatura and VerificarAssinaturaExterna: "Nenhum MDFe carregado" for an empty
    // list.

    // Through the linked DAMDFE: one manifest of the list, or with none given once for the whole
    // list.
    void Imprimir(TMDFe* mdfe = nullptr);
    void ImprimirPDF(TMDFe* mdfe = nullptr);
    bool ImprimirPDF(QIODevice& stream, TMDFe* mdfe = nullptr);

    // A text (or file, or stream) above this size is refused before it is read.
    static constexpr qint64 kTamanhoMaximo = 32ll * 1024 * 1024;

    bool LoadFromFile(const QString& caminhoArquivo, bool aGerarMDFe = false);
    bool LoadFromStream(QIODevice& stream, bool aGerarMDFe = false);
    bool LoadFromString(const QString& aXMLString, bool aGerarMDFe = false);
};

}  // namespace transport::mdfe
