#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "transport/ciot/library/core/configuracoes_ciot.h"

class QIODevice;

// The contracts of the CIOT component. A contract is one request: it owns the operation model and
// the writer frame, generates the configured integrator's request with its alerts, keeps the text
// in the forms sending and saving need, names its files by the component's clock, saves and
// mails it. Every copy that leaves memory (saved file, stream) has the e-Frete credentials
// (Senha, Token, Integrador) masked; the texts in memory and what is sent stay whole.

namespace transport::ciot {

class TCIOT;
class TCIOTW;
class TCIOTR;
class TFxCIOT;
class TContratos;

class TContrato {
public:
    explicit TContrato(TContratos& colecao);
    ~TContrato();
    TContrato(const TContrato&) = delete;
    TContrato& operator=(const TContrato&) = delete;

    TCIOT& CIOT() { return *ciot_; }
    TCIOTW& Writer() { return *writer_; }

    // The configured integrator's request (also the new XMLOriginal); a set NomeArq gets a new
    // default name in its folder.
    QString GerarXML();
    // Generates and keeps the request in the form sent (UTF-8 declaration in XMLAssinado, none
    // in XMLOriginal); saved when Arquivos.Salvar is on. No signature is applied.
    void Assinar();
    bool GravarXML(const QString& nomeArquivo = QString(), const QString& pathArquivo = QString());
    // The stream is emptied and gets the UTF-8 bytes of the request.
    bool GravarStream(QIODevice& stream);
    bool LerXML(const QString& aXML);
    // The contract INI has no layout: both raise EFxCIOTException.
    bool LerArqIni(const QString& aIniString);
    QString GerarCIOTIni();
    // The request as NumID + "-CIOT.xml" beside the given attachments; enviaPDF has no effect.
    void EnviarEmail(const QString& sPara, const QString& sAssunto,
                     const QStringList& sMensagem = {}, bool enviaPDF = false,
                     const QStringList& sCC = {}, const QStringList& anexos = {},
                     const QStringList& sReplyTo = {});

    QString XML() const { return xmlOriginal_; }
    void SetXML(const QString& xml) { LerXML(xml); }
    QString XMLOriginal() const { return xmlOriginal_; }
    // Brought to UTF-8 with its declaration; XMLAssinado follows only for a signed text.
    void SetXMLOriginal(const QString& value);
    // Runs Assinar when empty.
    QString XMLAssinado();
    void SetXMLAssinado(const QString& value) { xmlAssinado_ = value; }

    bool Confirmado() const { return true; }
    bool Processado() const { return true; }
    QString Msg() const { return QString(); }
    // The component's clock as "yyyyMMddhhmmss", at each reading.
    QString NumID() const;
    QString Alertas() const { return alertas_; }

    // The folder's name (default name when empty): a name with a folder of its own is kept as
    // given; else the given folder or the CIOT folder. A default name already present in its
    // folder gets "-2", "-3"... before "-CIOT.xml".
    QString CalcularNomeArquivoCompleto(const QString& nomeArquivo = QString(),
                                        const QString& pathArquivo = QString()) const;

    QString NomeArq;

private:
    TFxCIOT& Dono() const;
    TConfiguracoesCIOT& Configuracoes() const;
    QString PastaCIOT() const;
    QString NomePadrao(const QString& pasta) const;

    TContratos& colecao_;
    std::unique_ptr<TCIOT> ciot_;
    std::unique_ptr<TCIOTW> writer_;
    std::unique_ptr<TCIOTR> reader_;
    QString xmlOriginal_;
    QString xmlAssinado_;
    QString alertas_;
};

class TContratos {
public:
    // The owner is the component: null raises "AOwner deve ser do tipo TFxCIOT".
    explicit TContratos(TFxCIOT* owner);
    ~TContratos();
    TContratos(const TContratos&) = delete;
    TContratos& operator=(const TContratos&) = delete;

    TFxCIOT& FxCIOT() const { return *owner_; }
    TConfiguracoesCIOT& Configuracoes() const;
    QString GetNamePath() const { return QStringLiteral("Contrato"); }

    TContrato& Add();
    TContrato& Insert(int index);
    TContrato& Items(int index) { return *itens_.at(static_cast<size_t>(index)); }
    TContrato& operator[](int index) { return Items(index); }
    // A contract cannot be copied: raises EFxCIOTException.
    void SetItem(int index, const TContrato& value);
    int Count() const { return static_cast<int>(itens_.size()); }
    void Clear() { itens_.clear(); }

    void GerarCIOT();
    void Assinar();
    // The first contract's INI text; empty for an empty list.
    QString GerarIni();

    // Each part up to "</CIOT>" becomes a contract; true when the list is not empty afterwards.
    // With aGerarCIOT the loaded text stays the request: nothing reads a request back into the
    // model, so regenerating would replace it with an empty model's request.
    bool LoadFromString(const QString& aXMLString, bool aGerarCIOT = false);
    // The bytes as UTF-8 when valid, else as Windows-1252.
    bool LoadFromFile(const QString& caminhoArquivo, bool aGerarCIOT = false);
    bool LoadFromStream(QIODevice& stream, bool aGerarCIOT = false);
    bool LoadFromIni(const QString& aIniString);
    // Every contract under the name and folder of the argument; stops at the first failure.
    bool GravarXML(const QString& pathNomeArquivo = QString());

private:
    TFxCIOT* owner_;
    std::vector<std::unique_ptr<TContrato>> itens_;
};

// The text with the contents of the Senha, Token and Integrador elements (any prefix) replaced
// by "***".
QString MascararCredenciais(const QString& xml);

}  // namespace transport::ciot
