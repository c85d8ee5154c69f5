/*
 * Resets a reception request and turns a synchronous answer into status, message, protocol and an
 * updated document list. Clear empties what an earlier call left; LerRespostaSincrona parses the
 * answer, prefers the protocol's status to the batch's, and attaches the protocol to lista_ only
 * when that status counts as processed. PrefixoSincrono names the files of such a call after its
 * receipt or batch.
 */
#pragma once

// The members of the transport families' receptions (recepcao_transporte.h); included by the
// one source of a family that instantiates them.

#include "dfe/base/core/dfe_exception.h"
#include "dfe/util/core/texto_xml.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "platform/fxutil/texto.h"
#include "transport/shared/webservice/core/recepcao_transporte.h"

namespace transport::webservice {

template <class Base, class F>
TRecepcaoTransporte<Base, F>::TRecepcaoTransporte(typename F::Componente* owner,
                                                  typename F::Lista& lista,
                                                  typename Base::TStatusFamilia status,
                                                  typename Base::TLayoutFamilia layout)
    : Base(owner, status, layout), lista_(lista) {
    // Inside a constructor this reaches the Clear of this class, not a further override, so a
    // derived class must reset its own state itself.
    Clear();
}

template <class Base, class F>
TRecepcaoTransporte<Base, F>::~TRecepcaoTransporte() = default;

template <class Base, class F>
void TRecepcaoTransporte<Base, F>::Clear() {
    Base::Clear();
    // Puts "rec" back as the answer's file name, which PrefixoSincrono replaces.
    this->NomearArquivos("env-lot", "rec");
    tMed_ = 0;
    recibo_.clear();
    dhRecbto_ = QDateTime();
    protocolo_.clear();
    chave_.clear();
    msgUnZip_.clear();
    LimparIdentificacao(this->FPConfiguracoes);
    retornoSincrono_ = std::make_unique<typename F::RetSincrono>(this->FPVersaoServico);
}

template <class Base, class F>
void TRecepcaoTransporte<Base, F>::Recusar(const QString& erro) {
    // Reported through the component, and the call never goes on, handled or not.
    this->GerarException(erro);
    throw typename F::Excecao(erro);
}

template <class Base, class F>
bool TRecepcaoTransporte<Base, F>::LerRespostaSincrona(const QString& texto, bool comRecebimento) {
    // A new reader for each answer, so a field this answer leaves out can't show an earlier value.
    retornoSincrono_ = std::make_unique<typename F::RetSincrono>(this->FPVersaoServico);
    typename F::RetSincrono& ret = *retornoSincrono_;
    this->LerRetornoDoServico(ret, texto);
    const dfe::TProcDFe& p = F::Protocolo(ret);
    versao_ = ret.versao;
    tpAmb_ = ret.tpAmb;
    verAplic_ = ret.verAplic;
    cUF_ = ret.cUF;
    chave_ = F::Chave(ret);
    const int statProt = p.cStat.toInt();
    // A batch status of 104 with a protocol status of 100 gives 100; a missing or non-numeric
    // protocol status converts to 0, and 104 stays.
    cStat_ = statProt > 0 ? statProt : ret.cStat;
    xMotivo_ = !p.xMotivo.isEmpty() ? p.xMotivo : ret.xMotivo;
    this->FPMsg = xMotivo_;
    if (comRecebimento)
        dhRecbto_ = p.dhRecbto;
    // With kExigirAutorizado the outer status must itself be 100, whatever the protocol says.
    // Returning here leaves the list untouched, though status and message are already set for the
    // caller.
    if ((F::kExigirAutorizado && ret.cStat != 100) || !F::Componente::cStatProcessado(statProt))
        return false;

    protocolo_ = p.nProt;
    // The answer's own environment and application stand for the protocol's.
    dfe::TProtDFeCollectionItem prot;
    prot.tpAmb = ret.tpAmb;
    prot.verAplic = ret.verAplic;
    prot.chDFe = p.chDFe;
    prot.dhRecbto = p.dhRecbto;
    prot.nProt = p.nProt;
    prot.digVal = p.digVal;
    prot.cStat = statProt;
    prot.xMotivo = p.xMotivo;
    prot.XMLprotDFe = F::XMLProtocolo(ret);
    if (F::kProtocoloComoRecebido) {
        // The protocol's bytes are the authority's.
        const QStringList recebidos =
            dfe::util::ElementosComoRecebidos(this->FPRetWS, QString::fromLatin1(F::kProtocolo));
        // If the element isn't found, the text from F::XMLProtocolo stays.
        if (!recebidos.isEmpty() && !recebidos.first().isEmpty())
            prot.XMLprotDFe = recebidos.first();
    }
    F::AnexarProtocolo(*this->componente_, lista_, prot, this->FPVersaoServico);
    return true;
}

// Sets FPArqResp along with the prefix it returns, so both speak of the same number: the receipt
// when there is one, otherwise the batch.
template <class Base, class F>
QString TRecepcaoTransporte<Base, F>::PrefixoSincrono() {
    if (!Recibo().isEmpty()) {
        this->FPArqResp = QStringLiteral("pro-rec");
        return PrefixoDeArquivo(Recibo());
    }
    this->FPArqResp = QStringLiteral("pro-lot");
    return PrefixoDeArquivo(Lote());
}

template <class Base, class F>
QString TRecepcaoTransporte<Base, F>::PrefixoDeArquivo(const QString& prefixo) {
    return platform::fxutil::ApenasDigitos(prefixo) ? prefixo : Base::GerarPrefixoArquivo();
}

}  // namespace transport::webservice
