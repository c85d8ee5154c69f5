#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "transport/shared/webservice/core/servicos_transporte.h"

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

class TWebServices
    : public webservice::TServicosTransporte<TFxCTe, TCTeStatusServico, TCTeRecepcao,
                                             TCTeRetRecepcao, TCTeRecibo, TCTeConsulta,
                                             TCTeEnvEvento, TDistribuicaoDFe, TCTeEnvioWebService> {
public:
    explicit TWebServices(TFxCTe* owner);
    ~TWebServices();

    TFxCTe& FxCTe() const { return *owner_; }
    TCTeInutilizacao& Inutilizacao() { return *inutilizacao_; }
    TCTeConsultaCadastro& ConsultaCadastro() { return *consultaCadastro_; }

    // Sends the CT-e OS; no polling.
    bool EnviaOS(const QString& aLote);
    bool EnviaOS(std::int64_t aLote) { return EnviaOS(QString::number(aLote)); }
    // Voids a range: the CNPJ reduced to its letters and digits (an invalid one raises
    // EFxCTeException "CNPJ: <cnpj>, inválido." before anything is sent); a refusal raises its
    // Msg through the component.
    void Inutiliza(const QString& cnpj, const QString& aJustificativa, int ano, int modelo,
                   int serie, int numeroInicial, int numeroFinal);

private:
    std::unique_ptr<TCTeInutilizacao> inutilizacao_;
    std::unique_ptr<TCTeConsultaCadastro> consultaCadastro_;
};

}  // namespace transport::cte
