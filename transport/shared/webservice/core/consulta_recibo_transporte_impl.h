/*
 * Builds a receipt request, reads its answer and hands the returned protocols to the documents of
 * lista_. DefinirDadosMsg writes the request from recibo_; LerRetorno cuts the answer out of
 * FPRetornoWS, parses it into retorno_ and copies its status; ConsultarAteProcessar runs the
 * attempts and, on 104, lets AplicarProtocolos attach what retorno_ holds. The reader is thus the
 * state shared between reading, applying and clearing, so its contents must last until the
 * protocols have been used.
 */
#pragma once

// The members of the transport families' receipt queries (consulta_recibo_transporte.h);
// included by the one source of a family that instantiates them.

#include "dfe/base/core/dfe_exception.h"
#include "dfe/util/core/texto_xml.h"
#include "platform/fxutil/ibge_uf.h"
#include "platform/fxutil/texto.h"
#include "transport/shared/webservice/core/consulta_recibo_transporte.h"

namespace transport::webservice {

template <class Base, class F>
TConsultaReciboTransporte<Base, F>::TConsultaReciboTransporte(typename F::Componente* owner,
                                                              typename F::Lista& lista,
                                                              typename Base::TStatusFamilia status)
    : Base(owner, status, F::kLayoutRecibo),
      lista_(lista),
      retorno_(std::make_unique<dfe::TRetConsReciDFe>(QString::fromLatin1(F::kSigla))) {
    // Base is a dependent type, so its members are found only through this-> in these templates.
    this->NomearServico(F::kServico, F::kAcao);
}

template <class Base, class F>
TConsultaReciboTransporte<Base, F>::~TConsultaReciboTransporte() = default;

template <class Base, class F>
void TConsultaReciboTransporte<Base, F>::LimparResposta() {
    this->NomearArquivos("ped-rec", "pro-rec");
    xMsg_.clear();
    cMsg_ = 0;
    LimparIdentificacao(this->FPConfiguracoes);
    // A fresh reader keeps an earlier answer's protocols from mixing with the next one's.
    retorno_ = std::make_unique<dfe::TRetConsReciDFe>(QString::fromLatin1(F::kSigla));
}

template <class Base, class F>
void TConsultaReciboTransporte<Base, F>::DefinirDadosMsg() {
    dfe::TConsReciDFe cons(
        this->FPVersaoServico,
        QStringLiteral("xmlns=\"") + this->componente_->GetNameSpaceURI() + QLatin1Char('"'),
        QString::fromLatin1(F::kSigla));
    cons.tpAmb = tpAmb_;
    cons.nRec = recibo_;
    this->FPDadosMsg = cons.GerarXML();
}

template <class Base, class F>
void TConsultaReciboTransporte<Base, F>::LerRetorno() {
    // Bound by reference, so the unescaping below also rewrites the frame's FPRetWS.
    QString& ret = this->FPRetWS;
    ret = dfe::ExtrairConteudoResposta(this->FPRetornoWS, QString::fromLatin1(F::kResultado));
    // An answer written as escaped text is turned back into XML; a real XML answer keeps its
    // entities (decoding them would break it).
    if (!ret.trimmed().startsWith(QLatin1Char('<')))
        ret = dfe::util::ParseText(ret, true, false);
    this->VerificarSemResposta();
    retorno_->XmlRetorno = ret;
    if (ret.trimmed().isEmpty() || !retorno_->LerXML())
        throw dfe::EFxDFeException(QStringLiteral("Resposta inválida do webservice:\r\n") + ret);
    // The protocols are kept as the authority sent them.
    const QStringList recebidos =
        dfe::util::ElementosComoRecebidos(ret, QString::fromLatin1(F::kProtocolo));
    // Raw and parsed protocols are paired by position, which holds only when the counts agree:
    // with 3 raw elements and 2 parsed ones, the parsed text stays as it is.
    if (recebidos.size() == retorno_->ProtDFe.Count())
        for (int i = 0; i < retorno_->ProtDFe.Count(); ++i)
            if (!recebidos.at(i).isEmpty())
                retorno_->ProtDFe.Items(i).XMLprotDFe = recebidos.at(i);
    // Reached only after a successful parse, so an unreadable answer raises before its
    // identification is copied.
    CopiarIdentificacao(*retorno_);
    cMsg_ = retorno_->cMsg;
    xMsg_ = retorno_->xMsg;
    this->FPMsg = xMotivo_;
}

template <class Base, class F>
QString TConsultaReciboTransporte<Base, F>::LinhasLog(bool comMensagem) const {
    const QString crlf = QStringLiteral("\r\n");
    // Each value fills its own template, so a "%1" inside an answer's text is not taken for a
    // placeholder.
    QString s = QStringLiteral("Versão Layout: %1 ").arg(versao_) + crlf +
                QStringLiteral("Ambiente: %1 ").arg(dfe::TipoAmbienteToStr(tpAmb_)) + crlf +
                QStringLiteral("Versão Aplicativo: %1 ").arg(verAplic_) + crlf +
                QStringLiteral("Recibo: %1 ").arg(Recibo()) + crlf +
                QStringLiteral("Status Código: %1 ").arg(cStat_) + crlf +
                QStringLiteral("Status Descrição: %1 ").arg(xMotivo_) + crlf +
                QStringLiteral("UF: %1 ").arg(platform::fxutil::UFDoCodigoIBGE(cUF_)) + crlf;
    if (comMensagem)
        s += QStringLiteral("cMsg: %1 ").arg(cMsg_) + crlf +
             QStringLiteral("xMsg: %1 ").arg(xMsg_) + crlf;
    return s;
}

// Has to run before LimparResposta, which replaces the reader whose protocols are used here to
// find the documents.
template <class Base, class F>
void TConsultaReciboTransporte<Base, F>::LimparProtocolos() {
    if (!retorno_)
        return;
    dfe::LimparProtocolosDaLista(
        retorno_->ProtDFe, lista_.Count(), [this](int i) { return lista_.Items(i).NumID(); },
        [this](int i) -> dfe::TProcDFe& { return F::Processo(lista_.Items(i)); });
}

template <class Base, class F>
QString TConsultaReciboTransporte<Base, F>::PrefixoDoRecibo() {
    return platform::fxutil::ApenasDigitos(Recibo()) ? Recibo() : Base::GerarPrefixoArquivo();
}

template <class Base, class F>
bool TConsultaReciboTransporte<Base, F>::ConsultarAteProcessar(QString& chave, QString& protocolo) {
    const dfe::TWebServicesConf& ws = this->ConfiguracoesFamilia().WebServices();
    auto* componente = this->componente_;
    // The wait hook is optional; when it is unset the callback returns at once.
    auto aguardar = [componente](unsigned ms) {
        if (componente->AguardarConsultaRecibo)
            componente->AguardarConsultaRecibo(ms);
    };
    componente->SetStatus(F::kRetRecepcao);
    // The component goes back to idle on failure too, before the exception travels on; otherwise
    // it would keep showing the polling status.
    try {
        this->ExecutarComTentativas(ws, aguardar);
    } catch (...) {
        componente->SetStatus(F::kOcioso);
        throw;
    }
    componente->SetStatus(F::kOcioso);
    // With a status other than 104 the documents are not touched and chave and protocolo keep the
    // caller's values.
    return cStat_ == 104 && AplicarProtocolos(chave, protocolo);
}

// Succeeds when at least one document is confirmed, not all: with two documents and one confirmed
// it returns true, and the message names the other. An empty list gives false and no notice.
template <class Base, class F>
bool TConsultaReciboTransporte<Base, F>::AplicarProtocolos(QString& chave, QString& protocolo) {
    const QString crlf = QStringLiteral("\r\n");
    const dfe::TProtDFeCollection& prots = retorno_->ProtDFe;
    if (prots.Count() > 0) {
        this->FPMsg = prots.Items(0).xMotivo;
        xMotivo_ = this->FPMsg;
    }
    // Attached before the loop below asks Confirmado, so that the documents are judged with this
    // answer's protocols.
    for (int p = 0; p < prots.Count(); ++p)
        F::AnexarProtocolo(*this->componente_, lista_, prots.Items(p), this->FPVersaoServico);
    bool algum = false, todos = true;
    QString lista;
    for (int i = 0; i < lista_.Count(); ++i) {
        auto& d = lista_.Items(i);
        if (d.Confirmado()) {
            algum = true;
        } else {
            todos = false;
            // One line per document, as in "12->539-reason" for number 12 with status 539.
            lista += QString::number(F::Numero(d)) + QStringLiteral("->") +
                     QString::number(d.cStat()) + QLatin1Char('-') + d.Msg() + crlf;
        }
    }
    if (!todos) {
        const QString aviso = QString::fromUtf8(F::kNaoConfirmados) + crlf + lista;
        // Depending on the family, the notice follows the message already set or replaces it.
        this->FPMsg = F::kAcrescentarNaoConfirmados ? this->FPMsg + aviso : aviso;
    }
    // From here cStat_ is the first protocol's status instead of the batch's 104, so the batch
    // test must come before this call, as it does in ConsultarAteProcessar. In a batch of several
    // documents, only the first protocol's key and number are given back.
    if (prots.Count() > 0) {
        chave = prots.Items(0).chDFe;
        protocolo = prots.Items(0).nProt;
        cStat_ = prots.Items(0).cStat;
    }
    return algum;
}

}  // namespace transport::webservice
