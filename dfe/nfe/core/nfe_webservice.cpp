/*
 * Builds one object for each NF-e service of a component and runs the two calls that take more
 * preparation: voiding a range of numbers, and sending a batch with the polling of its receipt.
 * Both fill a reused service object, call Executar and pass its message to the owner's
 * GerarException when that returns false. The constructor already asks the owner for its documents
 * and events, so the owner must have these before it creates the set.
 */
#include "dfe/nfe/core/nfe_webservice.h"

#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/nfe_webservice_dfe.h"
#include "dfe/util/core/dfe_util.h"

namespace dfe::nfe {

// ---- the set ----

TWebServices::TWebServices(TFxNFe* owner)
    : owner_(owner),
      statusServico_(std::make_unique<TNFeStatusServico>(owner)),
      enviar_(std::make_unique<TNFeRecepcao>(owner, owner->NotasFiscais())),
      retorno_(std::make_unique<TNFeRetRecepcao>(owner, owner->NotasFiscais())),
      recibo_(std::make_unique<TNFeRecibo>(owner, owner->NotasFiscais())),
      envEvento_(std::make_unique<TNFeEnvEvento>(owner, owner->EventoNFe())),
      consulta_(std::make_unique<TNFeConsulta>(owner, owner->NotasFiscais())),
      inutilizacao_(std::make_unique<TNFeInutilizacao>(owner)),
      consultaCadastro_(std::make_unique<TNFeConsultaCadastro>(owner)),
      distribuicaoDFe_(std::make_unique<TDistribuicaoDFe>(owner)),
      obterDFe_(std::make_unique<TNFeObterDFe>(owner)),
      administrarCSC_(std::make_unique<TAdministrarCSCNFCe>(owner)),
      envioWebService_(std::make_unique<TNFeEnvioWebService>(owner)) {}

void TWebServices::Inutiliza(const QString& cnpj, const QString& aJustificativa, int ano,
                             int modelo, int serie, int numeroInicial, int numeroFinal) {
    // Keeps digits and capital letters, since a CNPJ may hold letters: "11.222.333/0001-81"
    // becomes "11222333000181".
    QString digitos;
    for (const QChar ch : cnpj)
        if (ch.isDigit() || (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')))
            digitos += ch;
    // Checked before inutilizacao_ is touched, so a refused number leaves the fields of the
    // previous call as they were.
    if (!util::ValidarCNPJouCPF(digitos))
        throw EFxNFeException(QStringLiteral("CNPJ: ") + digitos + QStringLiteral(", inválido."));
    TNFeInutilizacao& i = *inutilizacao_;
    i.CNPJ = digitos;
    i.Modelo = modelo;
    i.Serie = serie;
    i.Ano = ano;
    i.NumeroInicial = numeroInicial;
    i.NumeroFinal = numeroFinal;
    i.SetJustificativa(aJustificativa);
    if (!i.Executar())
        owner_->GerarException(i.Msg());
}

// No path returns false: a failure is reported through GerarException.
bool TWebServices::Envia(const QString& aLote, bool aSincrono, bool aZipado) {
    // Clearing comes before the setters, so that it cannot undo what they set for this batch.
    enviar_->Clear();
    retorno_->Clear();
    enviar_->SetLote(aLote);
    enviar_->Sincrono = aSincrono;
    enviar_->Zipado = aZipado;
    if (!enviar_->Executar())
        owner_->GerarException(enviar_->Msg());
    // A synchronous send ends here unless it got status 103 and a receipt; then the batch is
    // polled like an asynchronous one.
    if (enviar_->Sincrono && (enviar_->Recibo().isEmpty() || enviar_->cStat != 103))
        return true;
    retorno_->Recibo = enviar_->Recibo();
    if (!retorno_->Executar())
        owner_->GerarException(retorno_->Msg());
    return true;
}

// Defined here because unique_ptr needs complete types to delete the services that the header only
// forward declares.
TWebServices::~TWebServices() = default;

}  // namespace dfe::nfe
