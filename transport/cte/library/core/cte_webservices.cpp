/*
 * Runs the CT-e requests that the shared base does not cover: the CT-e OS sending and the voiding
 * of a number range. Each call fills a request object that lives as long as the component and
 * hands it to ExecutarServico.
 */
#include "transport/cte/library/core/cte_webservices.h"

#include "dfe/util/core/dfe_util.h"
#include "transport/cte/library/conversions/core/cte_exception.h"
#include "transport/cte/library/core/cte_consulta.h"
#include "transport/cte/library/core/cte_distribuicao.h"
#include "transport/cte/library/core/cte_env_evento.h"
#include "transport/cte/library/core/cte_inutilizacao.h"
#include "transport/cte/library/core/cte_recepcao.h"
#include "transport/cte/library/core/cte_webservice.h"
#include "transport/cte/library/core/fx_cte.h"
#include "transport/shared/webservice/core/servicos_transporte_impl.h"

namespace transport::cte {

// The base takes the owner's document list and event batch here, so the component must have
// created both before this object.
TWebServices::TWebServices(TFxCTe* owner)
    : TServicosTransporte(owner, owner->Conhecimentos(), owner->EventoCTe(), false),
      inutilizacao_(std::make_unique<TCTeInutilizacao>(owner)),
      consultaCadastro_(std::make_unique<TCTeConsultaCadastro>(owner)) {}

// Defined here because unique_ptr needs the complete request types, which the header only
// declares.
TWebServices::~TWebServices() = default;

bool TWebServices::EnviaOS(const QString& aLote) {
    // Both objects are reused, so an earlier sending's results must go first.
    enviar_->Clear();
    retorno_->Clear();
    enviar_->SetLote(aLote);
    return ExecutarServico(*enviar_);
}

void TWebServices::Inutiliza(const QString& cnpj, const QString& aJustificativa, int ano,
                             int modelo, int serie, int numeroInicial, int numeroFinal) {
    QString reduzido;
    // "11.222.333/0001-81" becomes "11222333000181"; the limit of 128 drops accented letters and
    // non-ASCII digits.
    for (const QChar c : cnpj)
        if (c.isLetterOrNumber() && c.unicode() < 128)
            reduzido += c.toUpper();
    if (!dfe::util::ValidarCNPJ(reduzido))
        throw EFxCTeException(QStringLiteral("CNPJ: ") + reduzido + QStringLiteral(", inválido."));
    inutilizacao_->Faixa() = {.CNPJ = reduzido,
                              .Modelo = modelo,
                              .Serie = serie,
                              .Ano = ano,
                              .NumeroInicial = numeroInicial,
                              .NumeroFinal = numeroFinal};
    inutilizacao_->SetJustificativa(aJustificativa);
    ExecutarServico(*inutilizacao_);
}

}  // namespace transport::cte

// The family's services, instantiated where every one is complete.
namespace transport::webservice {
template class TServicosTransporte<
    cte::TFxCTe, cte::TCTeStatusServico, cte::TCTeRecepcao, cte::TCTeRetRecepcao, cte::TCTeRecibo,
    cte::TCTeConsulta, cte::TCTeEnvEvento, cte::TDistribuicaoDFe, cte::TCTeEnvioWebService>;
}  // namespace transport::webservice
