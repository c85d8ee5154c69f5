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

namespace transport::cte {

TWebServices::TWebServices(TFxCTe* owner)
    : owner_(owner),
      statusServico_(std::make_unique<TCTeStatusServico>(owner)),
      enviar_(std::make_unique<TCTeRecepcao>(owner, owner->Conhecimentos())),
      retorno_(std::make_unique<TCTeRetRecepcao>(owner, owner->Conhecimentos())),
      recibo_(std::make_unique<TCTeRecibo>(owner, owner->Conhecimentos())),
      consulta_(std::make_unique<TCTeConsulta>(owner, owner->Conhecimentos())),
      inutilizacao_(std::make_unique<TCTeInutilizacao>(owner)),
      consultaCadastro_(std::make_unique<TCTeConsultaCadastro>(owner)),
      envEvento_(std::make_unique<TCTeEnvEvento>(owner, owner->EventoCTe())),
      distribuicaoDFe_(std::make_unique<TDistribuicaoDFe>(owner)),
      envioWebService_(std::make_unique<TCTeEnvioWebService>(owner)) {}

TWebServices::~TWebServices() = default;

bool TWebServices::Envia(const QString& aLote, bool aSincrono) {
    enviar_->Clear();
    retorno_->Clear();
    enviar_->SetLote(aLote);
    enviar_->Sincrono = aSincrono;
    if (!enviar_->Executar()) {
        owner_->GerarException(enviar_->Msg());
        return false;
    }
    // Answered in the same call (4.00 always sends so).
    if (enviar_->Sincrono && (enviar_->Recibo().isEmpty() || enviar_->cStat() != 103))
        return true;
    retorno_->SetRecibo(enviar_->Recibo());
    if (!retorno_->Executar()) {
        owner_->GerarException(retorno_->Msg());
        return false;
    }
    return true;
}

bool TWebServices::EnviaOS(const QString& aLote) {
    enviar_->Clear();
    retorno_->Clear();
    enviar_->SetLote(aLote);
    if (!enviar_->Executar()) {
        owner_->GerarException(enviar_->Msg());
        return false;
    }
    return true;
}

void TWebServices::Inutiliza(const QString& cnpj, const QString& aJustificativa, int ano,
                             int modelo, int serie, int numeroInicial, int numeroFinal) {
    QString reduzido;
    for (const QChar c : cnpj)
        if (c.isLetterOrNumber() && c.unicode() < 128)
            reduzido += c.toUpper();
    if (!dfe::util::ValidarCNPJ(reduzido))
        throw EFxCTeException(QStringLiteral("CNPJ: ") + reduzido + QStringLiteral(", inválido."));
    TCTeInutilizacao& i = *inutilizacao_;
    i.CNPJ = reduzido;
    i.Modelo = modelo;
    i.Serie = serie;
    i.Ano = ano;
    i.NumeroInicial = numeroInicial;
    i.NumeroFinal = numeroFinal;
    i.SetJustificativa(aJustificativa);
    if (!i.Executar())
        owner_->GerarException(i.Msg());
}

}  // namespace transport::cte
