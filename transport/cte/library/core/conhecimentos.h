#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "dfe/dfe/core/lista_documentos.h"
#include "transport/cte/library/conversions/core/cte_exception.h"
#include "transport/cte/library/conversions/core/servicos_cte.h"
#include "transport/cte/library/core/configuracoes_cte.h"
#include "transport/cte/library/model/core/cte.h"
#include "transport/cte/library/xml/core/cte_xml_reader.h"
#include "transport/cte/library/xml/core/cte_xml_writer.h"
#include "transport/shared/component/core/documento_transporte.h"

class QIODevice;

// The documents held by the CT-e component. Each item is one document with its writer and
// reader and the texts produced along the way (UTF-8 text with a UTF-8 declaration): it
// generates, signs (the QR-code group put into the signed text), validates (modal, then
// document) against the official schemas, verifies its signature, checks the business rules
// and saves itself. The list loads the documents a text, stream or file holds.

namespace transport::cte {

class TFxCTe;
class TConhecimentos;
class Conhecimento;

using TItemConhecimento =
    componente::TDocumentoTransporte<Conhecimento, TConhecimentos, TFxCTe, TConfiguracoesCTe, TCTe,
                                     TCTeXmlWriter, TCTeXmlReader>;

class Conhecimento : public TItemConhecimento {
public:
    explicit Conhecimento(TConhecimentos& colecao);
    ~Conhecimento();

    TCTe& CTe() { return *modelo_; }
    const TCTe& CTe() const { return *modelo_; }

    bool LerXML(const QString& xml);
    // Checks the certificate against the issuer, signs infCte and puts infCTeSupl (the QR-code
    // address) into the signed text before its Signature; the signed infCte is kept byte for
    // byte.
    void Assinar();
    // Raises EFxCTeException with ErroValidacao (or ErroValidacaoCompleto) on failure.
    void Validar();
    bool VerificarAssinatura();
    // The check of a document taken from outside (a file, a distribution answer): the
    // signature as VerificarAssinatura checks it, made with the issuer's own certificate, valid
    // at emission and chained to a trusted authority; and a protocol only as the document's
    // own (its key and the signature's digest). False with ErroValidacao naming the failure.
    bool VerificarAssinaturaExterna();
    bool ValidarRegrasdeNegocios();

    QString CalcularNomeArquivoCompleto(QString nomeArquivo = QString(),
                                        QString pathArquivo = QString());

    // Through the linked DACTE; without one EFxCTeException "Componente DACTE não associado.".
    void Imprimir();
    void ImprimirPDF();
    void ImprimirPDF(QIODevice& stream);
    // EnviarEmail: the XML under NumID-cte.xml and the DACTE's PDF.

    QString NomeArqPDF;

private:
    friend TItemConhecimento;
    using Excecao = EFxCTeException;
    static constexpr const char* kSufixoXml = "-cte.xml";

    static TFxCTe& DonoDa(TConhecimentos& colecao);
    static const QString& IdDe(const TCTe& cte) { return cte.infCTe().Id; }
    static const dfe::TProcDFe& ProtocoloDe(const TCTe& cte) { return cte.procCTe(); }

    bool ConferirAssinatura(bool externa);
    // With a DACTE linked, the document's PDF printed and its path; else empty.
    QString ImprimirPDFDoEmail();
    void CopiarOpcoes();
    // The document element and schema layout of the document's model.
    QString ElementoDocumento() const;
    TLayOutCTe LayoutDocumento() const;
};

using TColecaoConhecimentos =
    componente::TColecaoTransporte<Conhecimento, TConhecimentos, TFxCTe, EFxCTeException>;

class TConhecimentos : public TColecaoConhecimentos {
public:
    // The owner must be the CT-e component: "AOwner deve ser do tipo TFxCTe".
    explicit TConhecimentos(TFxCTe* owner);
    ~TConhecimentos();
    TConhecimentos(const TConhecimentos&) = delete;
    TConhecimentos& operator=(const TConhecimentos&) = delete;

    TFxCTe& FxCTe() const { return *owner_; }
    QString GetNamePath() const { return QStringLiteral("Conhecimento"); }

    void GerarCTe() { GerarTodos(); }
    // VerificarAssinatura and VerificarAssinaturaExterna: "Nenhum CTe carregado" for an empty
    // list.
    bool ValidarRegrasdeNegocios(QString& erros);

    // Through the linked DACTE: one document of the list, or with none given once for the whole
    // list.
    void Imprimir(TCTe* cte = nullptr);
    void ImprimirPDF(TCTe* cte = nullptr);
    void ImprimirPDF(QIODevice& stream, TCTe* cte = nullptr);

    bool LoadFromFile(const QString& caminhoArquivo, bool aGerarCTe = false);
    bool LoadFromStream(QIODevice& stream, bool aGerarCTe = false);
    bool LoadFromString(const QString& aXMLString, bool aGerarCTe = false);
};

}  // namespace transport::cte
