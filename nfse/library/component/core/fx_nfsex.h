#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "dfe/dfe/core/fx_dfe.h"
#include "nfse/library/component/core/respostas_nfse.h"
#include "nfse/library/config/core/configuracoes_nfse.h"
#include "nfse/library/config/core/dono_configuracoes_nfse.h"
#include "nfse/library/config/core/provedor_nfse.h"

// The NFS-e component: the one object through which issuing works. It owns its configuration,
// its document list and one response object per service, holds the selected provider and a
// link to a DANFSe printer. Each service operation checks that a provider is selected, clears
// its response, copies the arguments into it and calls the provider, which fills it.

namespace nfse::library {

class TNotasFiscais;
class TFxNFSeXDANFSeClass;

class TFxNFSeX : public dfe::TFxDFe, public TDonoConfiguracoesNFSe {
public:
    TFxNFSeX();
    ~TFxNFSeX() override;

    // ---- configuration, provider and links ----
    TConfiguracoesNFSe& Configuracoes() {
        return static_cast<TConfiguracoesNFSe&>(dfe::TFxDFe::Configuracoes());
    }
    // Takes the object and frees the one it replaces.
    void SetConfiguracoes(std::unique_ptr<TConfiguracoesNFSe> value);
    QString GetNomeModeloDFe() const override { return QStringLiteral("NFSe"); }
    QString GetNameSpaceURI() const override { return QString(); }

    std::shared_ptr<IFxNFSeXProvider> Provider() const override { return provider_; }
    void LerCidades() override;
    void SetProvider() override;
    void SetProvedor(TnfseProvedor aProvedor, TVersaoNFSe aVersao, bool aAPIPadrao);

    TFxNFSeXDANFSeClass* DANFSE() const { return danfse_; }
    // Linked, not owned; the printer is told to point to this component.
    void SetDANFSE(TFxNFSeXDANFSeClass* value);

    TNotasFiscais& NotasFiscais() { return *notasFiscais_; }
    TWebServices& WebService() { return *webService_; }
    TStatusFxNFSe Status() const { return status_; }
    // Stores a new status and notifies once; the current one again notifies nothing.
    void SetStatus(TStatusFxNFSe stNewStatus);
    std::function<void(TFxNFSeX&)> OnStatusChange;
    // The waits of Emitir between the follow-up queries (milliseconds); a sleep when unset.
    std::function<void(unsigned)> OnAguardar;
    // The display of the messages the transport shows in a box (the program binds it to its
    // message service); without one nothing is shown.
    std::function<void(const QString&)> OnExibirMensagem;
    bool ExibirMensagem(const QString& mensagem) override {
        if (!OnExibirMensagem)
            return false;
        OnExibirMensagem(mensagem);
        return true;
    }

    // ---- services ----
    void Emitir(const QString& aLote, TmodoEnvio aModoEnvio, bool aImprimir);
    void GerarLote(const QString& aLote, int aqMaxRps, TmodoEnvio aModoEnvio);
    void ConsultarSituacao(const QString& AProtocolo, const QString& ANumLote);
    void ConsultarLoteRps(const QString& AProtocolo, const QString& ANumLote);
    void ConsultarDPSPorChave(const QString& aChave);
    void ConsultarDPSPorNumero(const QString& aNumero, const QString& aSerie);
    void ConsultarNFSePorRps(const QString& ANumRPS, const QString& ASerie, const QString& ATipo,
                             const QString& ACodVerificacao, const QString& ACNPJTomador,
                             const QString& ANumLote);
    void ConsultarLinkNFSe(const TInfConsultaLinkNFSe& AInfConsultaLinkNFSe);
    void ConsultarNFSe();
    void ConsultarNFSeGenerico(const TInfConsultaNFSe& aInfConsultaNFSe);
    void ConsultarNFSePorChave(const QString& aChave);
    // The national service's confirmation of an NFS-e read from outside: its query by key must
    // answer an NFS-e of that key whose authority signature has the same digest as the one read.
    // The query files what it finds in a list of its own, so the document list stays as it is.
    // False with erro naming what the service answered (its failure included, never raised).
    bool ConfirmarNFSe(const QString& aChave, const QString& aResumo, QString& erro);
    void ConsultarNFSePorNumero(const QString& aNumero, int aPagina);
    void ConsultarNFSePorFaixa(const QString& aNumeroInicial, const QString& aNumeroFinal,
                               int aPagina);
    void ConsultarNFSePorPeriodo(TDateTime aDataInicial, TDateTime aDataFinal, int aPagina,
                                 const QString& aNumeroLote, TtpPeriodo aTipoPeriodo);
    void ConsultarNFSeServicoPrestadoPorNumero(const QString& aNumero, int aPagina,
                                               TDateTime aDataInicial, TDateTime aDataFinal,
                                               TtpPeriodo aTipoPeriodo);
    void ConsultarNFSeServicoPrestadoPorPeriodo(TDateTime aDataInicial, TDateTime aDataFinal,
                                                int aPagina, TtpPeriodo aTipoPeriodo);
    void ConsultarNFSeServicoPrestadoPorTomador(const QString& aCNPJ, const QString& aInscMun,
                                                int aPagina, TDateTime aDataInicial,
                                                TDateTime aDataFinal, TtpPeriodo aTipoPeriodo);
    void ConsultarNFSeServicoPrestadoPorIntermediario(const QString& aCNPJ, const QString& aInscMun,
                                                      int aPagina, TDateTime aDataInicial,
                                                      TDateTime aDataFinal,
                                                      TtpPeriodo aTipoPeriodo);
    void ConsultarNFSeServicoTomadoPorNumero(const QString& aNumero, int aPagina,
                                             TDateTime aDataInicial, TDateTime aDataFinal,
                                             TtpPeriodo aTipoPeriodo);
    void ConsultarNFSeServicoTomadoPorPeriodo(TDateTime aDataInicial, TDateTime aDataFinal,
                                              int aPagina, TtpPeriodo aTipoPeriodo);
    void ConsultarNFSeServicoTomadoPorPrestador(const QString& aCNPJ, const QString& aInscMun,
                                                int aPagina, TDateTime aDataInicial,
                                                TDateTime aDataFinal, TtpPeriodo aTipoPeriodo);
    void ConsultarNFSeServicoTomadoPorTomador(const QString& aCNPJ, const QString& aInscMun,
                                              int aPagina, TDateTime aDataInicial,
                                              TDateTime aDataFinal, TtpPeriodo aTipoPeriodo);
    void ConsultarNFSeServicoTomadoPorIntermediario(const QString& aCNPJ, const QString& aInscMun,
                                                    int aPagina, TDateTime aDataInicial,
                                                    TDateTime aDataFinal, TtpPeriodo aTipoPeriodo);
    // A city code of 0 in the caller's record is first set to the configured one.
    void CancelarNFSe(TInfCancelamento& aInfCancelamento);
    void SubstituirNFSe(const QString& ANumNFSe, const QString& ASerieNFSe,
                        const QString& ACodCancelamento, const QString& AMotCancelamento,
                        const QString& ANumLote, const QString& ACodVerificacao,
                        const QString& ANumNFSeSub);
    void SubstituirNFSe(TInfCancelamento& aInfCancelamento);
    void GerarToken();
    void EnviarEvento(const TInfEvento& aInfEvento);
    void ConsultarEvento(const QString& aChave);
    void ConsultarEvento(const QString& aChave, TtpEvento atpEvento);
    void ConsultarEvento(const QString& aChave, TtpEvento atpEvento, int aNumSeq);
    void ConsultarDFe(const QString& aCNPJ, int aNSU);
    void ConsultarDFe(int aNSU);
    void ConsultarDFe(const QString& aChave);
    void ConsultarParametros(TParamMunic ATipoParamMunic, const QString& ACodigoServico,
                             TDateTime ACompetencia, const QString& ANumeroBeneficio,
                             int ACodigoMunicipio);
    void ConsultarSeqRps();
    void ObterDANFSE(const QString& aChave);

    // ---- helpers ----
    // The identification of a document in file names; raises "ID Inválido. Impossível Salvar
    // XML" for a result other than letters and digits.
    QString GetNumID(const TNFSe* ANFSe);
    // SHA-512 (small hexadecimal letters) of the printable ASCII of the XML plus the access key.
    QString GerarIntegridade(const QString& AXML);
    QString LinkNFSe(const QString& ANumNFSe, const QString& ACodVerificacao,
                     const QString& AChaveAcesso, const QString& AValorServico, const QString& AID);
    void EnviarEmail(const QString& sPara, const QString& sAssunto,
                     const QStringList& sMensagem = {}, const QStringList& sCC = {},
                     const QStringList& anexos = {}, const QByteArray* streamNFSe = nullptr,
                     const QString& nomeArq = QString(), const QStringList& sReplyTo = {},
                     const QStringList& sBCC = {}) override;

    // Line breaks to ";", accents dropped, other characters outside printable ASCII to blanks.
    static QString NormalizarMotivo(const QString& texto);

private:
    IFxNFSeXProvider& ProviderObrigatorio();
    void Aguardar(unsigned ms);

    std::shared_ptr<IFxNFSeXProvider> provider_;
    TFxNFSeXDANFSeClass* danfse_ = nullptr;
    std::unique_ptr<TNotasFiscais> notasFiscais_;
    TStatusFxNFSe status_ = TStatusFxNFSe::stNFSeIdle;
    std::unique_ptr<TWebServices> webService_;
};

}  // namespace nfse::library
