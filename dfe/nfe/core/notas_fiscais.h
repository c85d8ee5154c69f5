#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "dfe/dfe/core/lista_documentos.h"
#include "dfe/nfe/core/configuracoes_nfe.h"
#include "dfe/nfe/model/core/nfe.h"
#include "dfe/nfe/xml/core/nfe_xml_reader.h"
#include "dfe/nfe/xml/core/nfe_xml_writer.h"
#include "dfe/security/core/ssl_classes.h"

class QIODevice;

// The documents held by an NF-e component. Each item is one document: its model, the writer and
// reader bound to it and the XML texts produced along the way (always UTF-8 text with a UTF-8
// declaration). An item generates, signs (with the NFC-e QR code), validates against the
// official schemas, verifies, loads, saves, prints through the linked DANFE and mails its note.

namespace dfe::nfe {

class TFxNFe;
class TNotasFiscais;

class NotaFiscal {
public:
    explicit NotaFiscal(TNotasFiscais& colecao);
    ~NotaFiscal();
    NotaFiscal(const NotaFiscal&) = delete;
    NotaFiscal& operator=(const NotaFiscal&) = delete;
    // The model, the texts and the file name of another item.
    void Assign(const NotaFiscal& source);

    TNFe& NFe() { return *nfe_; }
    const TNFe& NFe() const { return *nfe_; }
    // The writer; the signed tree, which may be the writer's own, is given back first.
    TNFeXmlWriter& NFeW();
    TNFeXmlReader& NFeR() { return *reader_; }
    TConfiguracoesNFe& Configuracoes() const;
    int Index() const;

    QString GerarXML();
    // Raise EFxNFeException (or the core's exceptions) on failure.
    void Assinar();
    void Validar();
    bool VerificarAssinatura();
    // For a note received from outside (a file, a distribution answer, an import): the
    // signature, then its certificate, which must be the issuer's, valid at the emission and
    // chained to a trusted authority (the facade's trust store).
    bool VerificarAssinaturaExterna();
    bool LerXML(const QString& xml);

    bool GravarXML(const QString& nomeArquivo = QString(), const QString& pathArquivo = QString());
    bool GravarTXT(const QString& nomeArquivo = QString(), const QString& pathArquivo = QString());
    // The stream is emptied and gets the UTF-8 bytes of XMLOriginal.
    bool GravarStream(QIODevice& stream);
    QString CalcularNomeArquivoCompleto(QString nomeArquivo = QString(),
                                        QString pathArquivo = QString());
    QString NomeArquivoPadrao() const;
    QString PastaArquivoPadrao();

    void Imprimir();
    void ImprimirPDF();
    bool ImprimirPDF(QIODevice& stream);
    void EnviarEmail(const QString& sPara, const QString& sAssunto,
                     const QStringList& sMensagem = {}, bool enviaPDF = true,
                     const QStringList& sCC = {}, const QStringList& anexos = {},
                     const QStringList& sReplyTo = {}, bool manterPDFSalvo = true,
                     const QStringList& sBCC = {});
    // The text layout is not produced.
    QString GerarTXT() const { return QString(); }

    QString XML() const { return xmlOriginal_; }
    void SetXML(const QString& xml) { LerXML(xml); }
    QString XMLOriginal() const { return xmlOriginal_; }
    // Puts a UTF-8 declaration in front unless the text has one; keeps XMLAssinado in step.
    void SetXMLOriginal(const QString& xml);
    // Signs first when empty.
    QString XMLAssinado();
    void SetXMLAssinado(const QString& xml) { xmlAssinado_ = xml; }

    bool Confirmada() const;
    bool Processada() const;
    bool Cancelada() const;
    int cStat() const;
    QString Msg() const { return nfe_->procNFe.xMotivo; }
    // The access key: infNFe.ID from its first digit followed by another digit on.
    QString NumID() const;

    QString Alertas;
    QString ErroValidacao;
    QString ErroValidacaoCompleto;
    QString NomeArq;

private:
    TFxNFe& Dono() const;
    bool ConferirAssinatura(bool externa);
    void CopiarOpcoes();
    // The writer's run: the model written into the writer's tree, the file name and alerts
    // brought up to date. GerarXML then takes the tree's text.
    void GerarDocumento();
    void TextoDoDocumento();
    void AposGerar(const QString& idAnterior);
    void ConferirCertificado();
    void GerarQRCode();
    QString TextoParaValidar() const;
    // Lets go of the signed tree (a tree lent by the writer goes back to it as it was).
    void LiberarArvore();

    TNotasFiscais& colecao_;
    std::unique_ptr<TNFe> nfe_;
    std::unique_ptr<TNFeXmlWriter> writer_;
    std::unique_ptr<TNFeXmlReader> reader_;
    QString xmlOriginal_;
    QString xmlAssinado_;
    // The signed tree and the text it is: Validar checks the tree while that text is the one
    // to validate. The tree may be the writer's own, lent until the writer runs again.
    TXmlDocCompartilhado arvoreAssinada_;
    QString textoDaArvore_;
};

class TNotasFiscais : public TListaDocumentos<NotaFiscal, TNotasFiscais> {
public:
    explicit TNotasFiscais(TFxNFe* owner);
    ~TNotasFiscais();
    TNotasFiscais(const TNotasFiscais&) = delete;
    TNotasFiscais& operator=(const TNotasFiscais&) = delete;

    TFxNFe& FxNFe() const { return *owner_; }
    TConfiguracoesNFe& Configuracoes() const;
    QString GetNamePath() const { return QStringLiteral("NotaFiscal"); }

    // Copies the given item into the one at the index.
    void SetItem(int index, const NotaFiscal& value) { Items(index).Assign(value); }
    int IndexOf(const NotaFiscal* item) const;

    void GerarNFe() { GerarTodos(); }
    // Checks every item; the failures' texts are joined in erros.
    bool VerificarAssinatura(QString& erros);
    bool VerificarAssinaturaExterna(QString& erros);

    void Imprimir();
    void ImprimirCancelado();
    void ImprimirResumido();
    void ImprimirPDF();
    void ImprimirPDF(QIODevice& stream);
    void ImprimirResumidoPDF();
    void ImprimirResumidoPDF(QIODevice& stream);

    bool LoadFromFile(const QString& caminhoArquivo, bool aGerarNFe = false);
    bool LoadFromStream(QIODevice& stream, bool aGerarNFe = false);
    bool LoadFromString(const QString& aXMLString, bool aGerarNFe = false);
    bool GravarTXT(const QString& aPathNomeArquivo = QString());

private:
    void ExigirDANFE() const;
    bool ConferirAssinaturas(bool externa, QString& erros);

    TFxNFe* owner_;
};

// The text of bytes read from a file or stream, decoded as the reader does: a byte-order mark
// or an ISO-8859-1 declaration decide, UTF-8 otherwise.
QString DecodificarXML(const QByteArray& bytes);

}  // namespace dfe::nfe
