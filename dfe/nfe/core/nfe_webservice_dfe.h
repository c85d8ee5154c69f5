#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

#include "dfe/nfe/core/nfe_webservice_base.h"
#include "dfe/nfe/events/core/evento_nfe.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "dfe/webservice/core/dist_dfe.h"
#include "dfe/webservice/core/identificacao_cadastro.h"
#include "platform/base/date_time.h"

// The NF-e services that fetch or administer rather than send documents: the taxpayer
// registration query, the national DF-e distribution, the NFC-e key list and download, the
// NFC-e security code (CSC) administration and the generic sender of a prepared message.

namespace dfe::nfe {

// The registration (cadastro) of a taxpayer in one state, by exactly one of IE, CNPJ or CPF.
class TNFeConsultaCadastro : public TNFeWebService, public TIdentificacaoCadastro {
public:
    explicit TNFeConsultaCadastro(TFxNFe* owner);
    void Clear() override;

    QString UF;  // the configured state when empty
    QString versao, verAplic, xMotivo;
    int cStat = 0, cUF = 0;
    QDateTime DhCons;
    const TRetConsCad& RetConsCad() const { return *retorno_; }

protected:
    void InicializarServico() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    void FinalizarServico() override;
    QString GerarMsgLog() override;
    QString GerarUFSoap() override;

private:
    bool MatoGrosso() const;
    QString oldBodyElement_;
    std::unique_ptr<TRetConsCad> retorno_;
};

// The documents addressed to a CNPJ or CPF at the national distribution service: after the
// last NSU, one NSU, or one key. Each NF-e document is named from its key or event Id (only
// when that has the layout's shape) and saved as the file settings say.
class TDistribuicaoDFe : public TNFeWebService {
public:
    explicit TDistribuicaoDFe(TFxNFe* owner);
    void Clear() override;

    int cUFAutor = 0;
    QString CNPJCPF, ultNSU, NSU, chNFe;
    QString NomeArq;
    QStringList ListaArqs;
    TRetDistDFeInt& retDistDFeInt() { return *retorno_; }

    // The folder of one document by its kind; empty for a kind that is not saved.
    QString GerarPathDownload(const TdocZipCollectionItem& item);

protected:
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;

private:
    std::unique_ptr<TRetDistDFeInt> retorno_;
};

// ---- NFC-e key list and download ----

enum class TObterDFeTipoDocumento { tdNFCe, tdEvento };

struct TObterDFeProcItem {
    QString versao;
    TDateTime dhInc = 0;
    QString nProt;
    QString XML;     // the processed element as received
    QString XMLDFe;  // the document or event element, with the NF-e namespace
    QString Id, Chave, CNPJCPF, xNome, IE;
    TDateTime dhDoc = 0;
    TFxTipoEvento tpEvento = TFxTipoEvento::teNaoMapeado;
    QString NomeArq;
    void Clear() { *this = TObterDFeProcItem(); }
};
using TObterDFeProcEventoCollection = TListaEvento<TObterDFeProcItem>;

struct TObterDFeDocumento {
    TObterDFeTipoDocumento Tipo = TObterDFeTipoDocumento::tdNFCe;
    QString Chave, Id;
    TFxTipoEvento tpEvento = TFxTipoEvento::teNaoMapeado;
    TDateTime dhDoc = 0;
    QString versao;
    TDateTime dhInc = 0;
    QString nProt, XML, NomeArq;
    TObterDFeProcItem* Origem = nullptr;  // not owned; into the same answer
};
using TObterDFeDocumentoCollection = TListaEvento<TObterDFeDocumento>;

class TRetObterDFe {
public:
    TRetObterDFe() = default;
    TRetObterDFe(const TRetObterDFe&) = delete;
    TRetObterDFe& operator=(const TRetObterDFe&) = delete;
    void Clear();
    // False for an empty or unreadable text.
    bool LerXml();
    bool ListaIncompleta() const { return cStat == 101; }

    QString versao;
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taHomologacao;
    QString verAplic;
    TDateTime dhReq = 0;
    int cStat = 0;
    QString xMotivo;
    QStringList chNFCe;
    TDateTime dhEmisUltNfce = 0;
    TObterDFeProcItem nfeProc;
    TObterDFeProcEventoCollection procEventoNFe;
    TObterDFeDocumentoCollection Documentos;
    QString XmlRetorno;
};

// The NFC-e key list of a period or the download of one NFC-e with its events.
class TNFeObterDFe : public TNFeWebService {
public:
    explicit TNFeObterDFe(TFxNFe* owner);
    void Clear() override;

    TFxObterTipo Tipo = TFxObterTipo::aotNenhum;
    TDateTime DataHoraInicial = 0, DataHoraFinal = 0;
    QString ChNFCe;
    QStringList ListaArqs;
    TRetObterDFe& retObterDFe() { return retorno_; }

protected:
    // The service row of Tipo: the key list or the download.
    void DefinirLayout();
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;

private:
    // Reports and stops the call, also when a log handler marks the report handled.
    [[noreturn]] void Recusar(const QString& msg);
    TRetObterDFe retorno_;
};

// ---- NFC-e security code ----

class TAdmCSCNFCe {
public:
    QString GerarXML() const;
    QString ObterNomeArquivo() const;

    QString Versao;
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    TIndOperacao indOP = TIndOperacao::ioConsultaCSC;
    QString raizCNPJ;
    int idCsc = 0;
    QString codigoCsc;
};

struct TRetdadosCscCollectionItem {
    int idCsc = 0;
    QString codigoCsc;
};
using TRetdadosCscCollection = TListaEvento<TRetdadosCscCollectionItem>;

class TRetAdmCSCNFCe {
public:
    bool LerXml();
    QString versao;
    TFxTipoAmbiente tpAmb = TFxTipoAmbiente::taProducao;
    TIndOperacao indOP = TIndOperacao::ioConsultaCSC;
    int cStat = 0;
    QString xMotivo;
    TRetdadosCscCollection dadosCsc;
    QString XmlRetorno;
};

// Lists, issues or revokes the security codes. The codes are secrets: the request and the
// answer are never saved, whatever the saving switches say, and no code reaches the log or
// Msg; the returned codes live only in retAdmCSCNFCe.
class TAdministrarCSCNFCe : public TNFeWebService {
public:
    explicit TAdministrarCSCNFCe(TFxNFe* owner);
    void Clear() override;

    QString RaizCNPJ;
    TIndOperacao indOP = TIndOperacao::ioConsultaCSC;
    int idCsc = 0;
    QString codigoCsc;
    TRetAdmCSCNFCe& retAdmCSCNFCe() { return *retorno_; }

protected:
    void InicializarServico() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    void SalvarEnvio() override {}
    void SalvarResposta() override {}
    void EnviarDados() override;
    void VerificarSemResposta() override;
    QString GerarMsgLog() override;

private:
    std::unique_ptr<TRetAdmCSCNFCe> retorno_;
};

// Sends a message the caller prepared to the address and SOAP action the caller gives; the
// answer's SOAP body is handed back uninterpreted (RetWS).
class TNFeEnvioWebService : public TNFeWebService {
public:
    explicit TNFeEnvioWebService(TFxNFe* owner);
    void Clear() override;

    QString XMLEnvio, URLEnvio, SoapActionEnvio;
    // The versaoDados of the SOAP header (kept by Clear).
    QString Versao;

protected:
    void InicializarServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgErro(const std::exception& e) override;
    QString GerarVersaoDadosSoap() override;
};

}  // namespace dfe::nfe
