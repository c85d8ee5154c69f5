#pragma once

#include <QString>
#include <cstdint>
#include <memory>

// The CT-e web-service requests of one component, each object reused for every call, and the
// operations that chain them: sending with the receipt poll when the batch needs one, and the
// CT-e OS sending.

namespace transport::cte {

class TFxCTe;
class TCTeStatusServico;
class TCTeRecepcao;
class TCTeRetRecepcao;
class TCTeRecibo;
class TCTeConsulta;
class TCTeEnvioWebService;
class TCTeEnvEvento;
class TCTeInutilizacao;
class TCTeConsultaCadastro;
class TDistribuicaoDFe;

class TWebServices {
public:
    explicit TWebServices(TFxCTe* owner);
    ~TWebServices();
    TWebServices(const TWebServices&) = delete;
    TWebServices& operator=(const TWebServices&) = delete;

    TFxCTe& FxCTe() const { return *owner_; }
    TCTeStatusServico& StatusServico() { return *statusServico_; }
    TCTeRecepcao& Enviar() { return *enviar_; }
    TCTeRetRecepcao& Retorno() { return *retorno_; }
    TCTeRecibo& Recibo() { return *recibo_; }
    TCTeConsulta& Consulta() { return *consulta_; }
    TCTeInutilizacao& Inutilizacao() { return *inutilizacao_; }
    TCTeConsultaCadastro& ConsultaCadastro() { return *consultaCadastro_; }
    TCTeEnvEvento& EnvEvento() { return *envEvento_; }
    TDistribuicaoDFe& DistribuicaoDFe() { return *distribuicaoDFe_; }
    TCTeEnvioWebService& EnvioWebService() { return *envioWebService_; }

    // Sends the loaded documents and, for a batch answered with a receipt (103), polls it. True,
    // or the failing request's Msg raised through the component.
    bool Envia(const QString& aLote, bool aSincrono);
    bool Envia(std::int64_t aLote, bool aSincrono) {
        return Envia(QString::number(aLote), aSincrono);
    }
    // Sends the CT-e OS; no polling.
    bool EnviaOS(const QString& aLote);
    bool EnviaOS(std::int64_t aLote) { return EnviaOS(QString::number(aLote)); }
    // Voids a range: the CNPJ reduced to its letters and digits (an invalid one raises
    // EFxCTeException "CNPJ: <cnpj>, inválido." before anything is sent); a refusal raises its
    // Msg through the component.
    void Inutiliza(const QString& cnpj, const QString& aJustificativa, int ano, int modelo,
                   int serie, int numeroInicial, int numeroFinal);

private:
    TFxCTe* owner_;
    std::unique_ptr<TCTeStatusServico> statusServico_;
    std::unique_ptr<TCTeRecepcao> enviar_;
    std::unique_ptr<TCTeRetRecepcao> retorno_;
    std::unique_ptr<TCTeRecibo> recibo_;
    std::unique_ptr<TCTeConsulta> consulta_;
    std::unique_ptr<TCTeInutilizacao> inutilizacao_;
    std::unique_ptr<TCTeConsultaCadastro> consultaCadastro_;
    std::unique_ptr<TCTeEnvEvento> envEvento_;
    std::unique_ptr<TDistribuicaoDFe> distribuicaoDFe_;
    std::unique_ptr<TCTeEnvioWebService> envioWebService_;
};

}  // namespace transport::cte
