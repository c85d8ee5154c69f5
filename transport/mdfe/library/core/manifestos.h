#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "dfe/dfe/core/lista_documentos.h"
#include "transport/mdfe/library/conversions/core/servicos_mdfe.h"
#include "transport/mdfe/library/core/configuracoes_mdfe.h"
#include "transport/mdfe/library/model/core/mdfe.h"
#include "transport/mdfe/library/xml/core/mdfe_xml_reader.h"
#include "transport/mdfe/library/xml/core/mdfe_xml_writer.h"

class QIODevice;

// The manifests held by the MDF-e component. Each item is one manifest with its writer and
// reader and the texts it passes through (UTF-8 text with a UTF-8 declaration): it generates,
// signs (the QR-code group put into the signed text), validates (modal, then document) against
// the official schemas, verifies its own signature or, for a manifest from outside, the issuer's
// certificate chain, and saves itself. The list loads the manifests a text, stream or file holds.

namespace transport::mdfe {

class TFxMDFe;
class TManifestos;

class TManifesto {
public:
    explicit TManifesto(TManifestos& colecao);
    ~TManifesto();
    TManifesto(const TManifesto&) = delete;
    TManifesto& operator=(const TManifesto&) = delete;

    TMDFe& MDFe() { return *mdfe_; }
    const TMDFe& MDFe() const { return *mdfe_; }
    TConfiguracoesMDFe& Configuracoes() const;

    QString GerarXML();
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

    bool GravarXML(const QString& nomeArquivo = QString(), const QString& pathArquivo = QString());
    // The stream is emptied and gets the UTF-8 bytes of XMLOriginal.
    bool GravarStream(QIODevice& stream);
    // The standard name is NumID + "-mdfe.xml", refused unless NumID is an access key.
    QString CalcularNomeArquivoCompleto(QString nomeArquivo = QString(),
                                        QString pathArquivo = QString());

    // Through the linked DAMDFE; without one EFxMDFeException "Componente DAMDFE não
    // associado.".
    void Imprimir();
    void ImprimirPDF();
    bool ImprimirPDF(QIODevice& stream);
    // The XML under NumID-mdfe.xml and, with enviaPDF and a DAMDFE linked, its PDF (removed
    // afterwards unless manterPDFSalvo, also when sending fails).
    void EnviarEmail(const QString& sPara, const QString& sAssunto,
                     const QStringList& sMensagem = {}, bool enviaPDF = true,
                     const QStringList& sCC = {}, const QStringList& anexos = {},
                     const QStringList& sReplyTo = {}, bool manterPDFSalvo = true,
                     const QStringList& sBCC = {});

    QString XML() const { return xmlOriginal_; }
    void SetXML(const QString& xml) { LerXML(xml); }
    QString XMLOriginal() const { return xmlOriginal_; }
    // Puts a UTF-8 declaration in front unless the text has one; XMLAssinado follows when the
    // text carries a signature.
    void SetXMLOriginal(const QString& xml);
    // Signs first when empty.
    QString XMLAssinado();

    bool Confirmado() const;
    bool Processado() const;
    bool Cancelado() const;
    int cStat() const { return mdfe_->procMDFe().cStat.toInt(); }
    QString Msg() const { return mdfe_->procMDFe().xMotivo; }
    // The digits of infMDFe.Id (its prefix dropped), trimmed: the access key.
    QString NumID() const;

    QString NomeArq;
    QString Alertas;
    QString ErroValidacao;
    QString ErroValidacaoCompleto;
    QString ErroRegrasdeNegocios;

private:
    TFxMDFe& Dono() const;
    void CopiarOpcoes();
    QString TextoParaValidar();
    [[noreturn]] void FalhaValidacao(const char* prefixo, const QString& erro);

    TManifestos& colecao_;
    std::unique_ptr<TMDFe> mdfe_;
    std::unique_ptr<TMDFeXmlWriter> writer_;
    std::unique_ptr<TMDFeXmlReader> reader_;
    QString xmlOriginal_;
    QString xmlAssinado_;
};

class TManifestos : public dfe::TListaDocumentos<TManifesto, TManifestos> {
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
    // Every item checked; the failures' texts joined in erros ("Nenhum MDFe carregado" for an
    // empty list).
    bool VerificarAssinatura(QString& erros);
    // The same with the external check of each item.
    bool VerificarAssinaturaExterna(QString& erros);

    // Once for the whole list, through the linked DAMDFE.
    void Imprimir();
    void ImprimirPDF();
    bool ImprimirPDF(QIODevice& stream);

    // A text (or file, or stream) above this size is refused before it is read.
    static constexpr qint64 kTamanhoMaximo = 32ll * 1024 * 1024;

    bool LoadFromFile(const QString& caminhoArquivo, bool aGerarMDFe = false);
    bool LoadFromStream(QIODevice& stream, bool aGerarMDFe = false);
    bool LoadFromString(const QString& aXMLString, bool aGerarMDFe = false);

private:
    bool ConferirAssinaturas(bool externa, QString& erros);

    TFxMDFe* owner_;
};

}  // namespace transport::mdfe
