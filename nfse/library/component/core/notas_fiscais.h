#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "nfse/library/model/core/enumerados_nfse.h"
#include "nfse/library/model/core/nfse.h"

// The component's documents: each entry pairs a document model with its texts (the RPS/DPS
// written from it, the NFS-e read back from the authority, a mirror), file names and the
// confirmation flag. An entry keeps the text it was given, never the reader's normalised form,
// so that a stored NFS-e keeps its authority's signature; before each read its model is reset
// in place to a new document's state (callers hold the object, and the readers append).

namespace dfe {
class TDFeSSL;
}

namespace nfse::library {

class TFxNFSeX;
class IFxNFSeXProvider;

// What the signature over the element (infNFSe, infEvento) of a document from outside says of
// its signer: the national authority (sound, its certificate held by one of the pinned holders,
// valid at the moment and chained to a trusted authority), a sound and chained signature of a
// holder not pinned (the document counts only once the national service confirms it), or
// refused.
enum class TAssinaturaAutoridade { Recusada, DaAutoridade, TitularNaoFixado };

// The check above; titulares are the pinned holders' CNPJs (digits), beside the shipped ones
// (TitularesAutoridadeNacional); momento null is now. erro says why, except for DaAutoridade.
TAssinaturaAutoridade ConferirAssinaturaAutoridade(dfe::TDFeSSL& ssl, const QString& xml,
                                                   const QString& elemento,
                                                   const QStringList& titulares, QString& erro,
                                                   const QDateTime& momento);

// True only for the national authority's own signature (the pinned holders).
bool VerificarAssinaturaAutoridade(dfe::TDFeSSL& ssl, const QString& xml, const QString& elemento,
                                   const QStringList& titulares, QString& erro,
                                   const QDateTime& momento);

// The digest of the signature that follows the NFS-e's infNFSe (empty when there is none).
QString ResumoAssinaturaNFSe(const QString& xml);

class TNotaFiscal {
public:
    explicit TNotaFiscal(TFxNFSeX& owner);
    TNotaFiscal(const TNotaFiscal&) = delete;
    TNotaFiscal& operator=(const TNotaFiscal&) = delete;

    TNFSe& NFSe() { return *nfse_; }
    const TNFSe& NFSe() const { return *nfse_; }
    const QString& Alertas() const { return alertas_; }
    QString NomeArq;
    QString NomeArqRps;
    bool Confirmada = false;
    QString XmlRps;
    QString XmlEspelho;
    // The stored NFS-e, with a UTF-8 declaration in front when it declares none.
    QString XmlNfse() const;
    // Reads the text into the model, then stores it.
    void SetXmlNfse(const QString& value);
    // Stores a received NFS-e that does not read, leaving the model as it is.
    void GuardarXmlNfse(const QString& value) { xmlNfse_ = value; }

    // Writes the RPS/DPS into XmlRps through the provider and returns it.
    QString GerarXML();
    // Reads a document; the text goes to XmlNfse, XmlEspelho or XmlRps by its kind.
    bool LerXML(const QString& AXML);
    // The check of a document taken from outside (a file, a query, a distribution answer): an
    // NFS-e's signature by the national authority (a pinned holder's certificate, valid at
    // processing and chained to a trusted authority; a sound and chained signature of another
    // holder only once the national service's query by key answers the same NFS-e), and the
    // DPS inside it (or the DPS alone) signed with the provider's own certificate, valid at
    // emission and chained the same way. False with ErroValidacao.
    bool VerificarAssinaturaExterna();
    QString ErroValidacao;
    bool LerArqIni(const QString& AIniString);
    QString GerarNFSeIni();

    void Imprimir();
    void ImprimirPDF();
    void ImprimirPDF(QByteArray& AStream);

    bool GravarXML(const QString& NomeArquivo = QString(), const QString& PathArquivo = QString(),
                   TtpXML aTipo = TtpXML::txmlNFSe);
    // Always true: the NFS-e (the RPS/DPS when none) as UTF-8 with its declaration.
    bool GravarStream(QByteArray& AStream);
    void EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem,
                     bool EnviaPDF, const QStringList& sCC = {}, const QStringList& Anexos = {},
                     const QStringList& sReplyTo = {}, bool ManterPDFSalvo = true,
                     const QStringList& sBCC = {});
    QString CalcularNomeArquivoCompleto(const QString& NomeArquivo = QString(),
                                        const QString& PathArquivo = QString());

private:
    void ReiniciarNFSe();
    // The component's provider; raises "Nenhum provedor selecionado" when there is none.
    std::shared_ptr<IFxNFSeXProvider> ProvedorObrigatorio() const;
    class TFxNFSeXDANFSeClass& DANFSeObrigatorio();
    // The linked printer with the provider and the environment of the configuration.
    TFxNFSeXDANFSeClass& DANFSeDoAmbiente();

    TFxNFSeX& owner_;
    std::unique_ptr<TNFSe> nfse_;
    QString alertas_;
    QString xmlNfse_;
};

class TNotasFiscais {
public:
    explicit TNotasFiscais(TFxNFSeX& owner);
    TNotasFiscais(const TNotasFiscais&) = delete;
    TNotasFiscais& operator=(const TNotasFiscais&) = delete;
    ~TNotasFiscais();

    TFxNFSeX& FxNFSe() const { return owner_; }
    bool Transacao = false;
    QString NumeroLote;
    QString XMLLoteOriginal;
    QString XMLLoteAssinado;
    const QString& Alertas() const { return alertas_; }

    TNotaFiscal& New();
    int Add(std::unique_ptr<TNotaFiscal> ANota);
    void Insert(int Index, std::unique_ptr<TNotaFiscal> ANota);
    TNotaFiscal& Items(int Index) { return *itens_.at(static_cast<size_t>(Index)); }
    void SetItem(int Index, std::unique_ptr<TNotaFiscal> ANota);
    int Count() const { return static_cast<int>(itens_.size()); }
    void Clear();
    void Delete(int Index);
    QString GetNamePath() const { return QStringLiteral("NotaFiscal"); }

    // The entry whose key equals the given one; the list is sorted by that key first (indexes
    // taken before a search may point elsewhere afterwards).
    TNotaFiscal* FindByRps(const QString& ANumRPS);
    TNotaFiscal* FindByNFSe(const QString& ANumNFSe);
    TNotaFiscal* FindByCnpjCpfSerieRps(const QString& CnpjCpf, const QString& Serie,
                                       const QString& ANumRPS);
    // The key FindByCnpjCpfSerieRps compares, for callers that index the list themselves.
    static QString ChaveCnpjCpfSerieRps(const QString& CnpjCpf, const QString& Serie,
                                        const QString& ANumRPS);

    void Imprimir();
    void ImprimirPDF();
    void ImprimirPDF(QByteArray& AStream);
    void GerarNFSe();
    QString GerarIni();
    bool GravarXML(const QString& PathNomeArquivo = QString());
    // Every entry by the external check; the failures' texts joined in erros.
    bool VerificarAssinaturaExterna(QString& erros);

    // A read that raises leaves no new entry.
    bool LoadFromString(const QString& AXMLString, bool AGerarNFSe = true);
    bool LoadFromFile(const QString& CaminhoArquivo, bool AGerarNFSe = true);
    bool LoadFromStream(QIODevice& AStream, bool AGerarNFSe = true);
    bool LoadFromIni(const QString& AIniString);
    bool LoadFromLoteNfse(const QString& CaminhoArquivo);
    bool LoadFromLoteNfseStream(QIODevice& AStream);
    bool LoadFromLoteNfseString(const QString& AXMLString);

    // The bytes of an XML file or stream as text, by the encoding its declaration names
    // (UTF-8 when none; a leading byte-order mark dropped).
    static QString DecodificarXml(const QByteArray& bytes);

private:
    enum class Ordem { Nenhuma, Rps, NFSe, CnpjCpfSerieRps };
    template <typename Chave>
    TNotaFiscal* Procurar(Ordem ordem, const Chave& chaveDe, const TNotaFiscal& sonda);
    QString LerArquivo(const QString& caminho) const;
    // Raises the provider's refusal of a text (or bytes) past its layout's maxima.
    template <typename Texto>
    void RecusarTextoLongo(const Texto& texto) const;
    void RemoverDesde(int inicio);
    // Loads a file's documents and names the new ones after it: an RPS file (its name has
    // "-rps.xml") their RPS file, any other their NFS-e file by `nomeNfse`.
    bool CarregarArquivo(const QString& caminho, bool gerar,
                         const std::function<QString(TNotaFiscal&)>& nomeNfse);

    TFxNFSeX& owner_;
    std::vector<std::unique_ptr<TNotaFiscal>> itens_;
    Ordem ordem_ = Ordem::Nenhuma;
    QString alertas_;
};

}  // namespace nfse::library
