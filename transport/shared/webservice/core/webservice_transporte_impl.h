/*
 * Puts a family's status, layout, address and SOAP header into the core's request frame. PStatus
 * and PLayout are the working values of a call, and Clear restores them from statusProprio_ and
 * layoutProprio_. DefinirURL looks up the address for PLayout and stores the version in
 * FPVersaoServico, which GerarVersaoDadosSoap writes into the header. The generic sender replaces
 * these steps with the caller's own address, action, message and version.
 */
#pragma once

// The members of the transport families' request frame (webservice_transporte.h); included by
// the one source of a family that instantiates them, where its component is complete.

#include "transport/shared/webservice/core/webservice_transporte.h"

namespace transport::webservice {

// PStatus is still kOcioso when this ends; it takes the given status at the first Clear, which
// derived constructors must therefore call.
template <class F>
TWebServiceTransporte<F>::TWebServiceTransporte(TComponente* owner, TStatusFamilia status,
                                                TLayoutFamilia layout)
    : dfe::TDFeWebService(owner),
      componente_(owner),
      PLayout(layout),
      statusProprio_(status),
      layoutProprio_(layout) {
    // owner is dereferenced here, so it must not be null.
    FPConfiguracoes = &owner->Configuracoes();
    FPHeaderElement = QString::fromLatin1(F::kCabecalho);
    FPBodyElement = QString::fromLatin1(F::kCorpo);
}

template <class F>
typename F::Configuracoes& TWebServiceTransporte<F>::ConfiguracoesFamilia() const {
    return componente_->Configuracoes();
}

template <class F>
void TWebServiceTransporte<F>::Clear() {
    dfe::TDFeWebService::Clear();
    PStatus = statusProprio_;
    PLayout = layoutProprio_;
    if (componente_)
        componente_->SSL().UseCertificateHTTP = true;
}

template <class F>
void TWebServiceTransporte<F>::InicializarServico() {
    dfe::TDFeWebService::InicializarServico();
    componente_->SetStatus(PStatus);
}

// Sets idle rather than the status found at the start, so a request run inside another leaves the
// component idle.
template <class F>
void TWebServiceTransporte<F>::FinalizarServico() {
    componente_->SetStatus(F::kOcioso);
}

template <class F>
void TWebServiceTransporte<F>::DefinirURL() {
    double versao = F::VersaoConfigurada(ConfiguracoesFamilia());
    FPVersaoServico.clear();
    // Emptied before the lookup, so an earlier call's address can't remain if none is written.
    FPURL.clear();
    componente_->LerServicoDeParams(PLayout, versao, FPURL);
    // Two fixed decimals with a point in any locale: 3 becomes "3.00".
    FPVersaoServico = QString::number(versao, 'f', 2);
}

template <class F>
QString TWebServiceTransporte<F>::GerarVersaoDadosSoap() {
    // Empty when no address step has set a version; the one looked up is kept for later reads.
    if (FPVersaoServico.isEmpty())
        FPVersaoServico = componente_->LerVersaoDeParams(PLayout);
    return QStringLiteral("<versaoDados>") + FPVersaoServico + QStringLiteral("</versaoDados>");
}

template <class F>
QString TWebServiceTransporte<F>::GerarCabecalhoSoap() {
    return GerarUFSoap() + GerarVersaoDadosSoap();
}

template <class F>
void TWebServiceTransporte<F>::DefinirServico(const QString& nome, const QString& acao) {
    FPServico = GerarNameSpaceWsdl() + nome;
    // Builds on the FPServico just set, so the order matters: namespace "N", name "X" and suffix
    // "/y" give "NX" and "NX/y".
    FPSoapAction = FPServico + acao;
}

template <class F>
void TWebServiceTransporte<F>::DefinirServicoEAction() {
    // Only the name is tested; a name with a null action gives an empty suffix, and the action
    // then equals the namespace.
    if (!nomeServico_) {
        dfe::TDFeWebService::DefinirServicoEAction();
        return;
    }
    DefinirServico(QString::fromLatin1(nomeServico_), QString::fromLatin1(acaoServico_));
}

template <class F>
void TWebServiceTransporte<F>::LocalizarEndereco(const QString& modelo, const QString& uf,
                                                 dfe::TFxTipoAmbiente ambiente,
                                                 const QString& servico, double versao) {
    FPURL.clear();
    FPVersaoServico.clear();
    componente_->LerServicoDeParams(modelo, uf, ambiente, servico, versao, FPURL);
    FPVersaoServico = QString::number(versao, 'f', 2);
}

// ---- generic sender ----

template <class Base, class F>
TEnvioWebServiceTransporte<Base, F>::TEnvioWebServiceTransporte(typename F::Componente* owner)
    : Base(owner, F::kEnvio, F::kLayoutInicial) {
    // Gives PStatus the kEnvio status. This class has no Clear of its own, so versao_ and the
    // caller's message, address and action survive each one.
    this->Clear();
}

template <class Base, class F>
void TEnvioWebServiceTransporte<Base, F>::DefinirURL() {
    this->FPURL = URLEnvio;
}

template <class Base, class F>
void TEnvioWebServiceTransporte<Base, F>::DefinirServicoEAction() {
    this->FPServico = SoapActionEnvio;
    this->FPSoapAction = SoapActionEnvio;
}

template <class Base, class F>
void TEnvioWebServiceTransporte<Base, F>::DefinirDadosMsg() {
    this->FPDadosMsg = XMLEnvio;
}

template <class Base, class F>
bool TEnvioWebServiceTransporte<Base, F>::TratarResposta() {
    this->FPRetWS = dfe::ExtrairConteudoResposta(this->FPRetornoWS, QStringLiteral("Body"));
    // True whatever the body holds, even nothing; judging the content is left to the caller.
    return true;
}

template <class Base, class F>
QString TEnvioWebServiceTransporte<Base, F>::GerarMsgErro(const std::exception&) {
    return MsgErroEnvio(this->FPServico);
}

template <class Base, class F>
QString TEnvioWebServiceTransporte<Base, F>::GerarVersaoDadosSoap() {
    // An unset versao_ gives an empty element, not a looked-up version.
    return QStringLiteral("<versaoDados>") + versao_ + QStringLiteral("</versaoDados>");
}

}  // namespace transport::webservice
