#pragma once

#include <QString>
#include <cstdint>
#include <exception>
#include <memory>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/codes/core/conversao.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/util/core/texto_xml.h"
#include "platform/base/date_time.h"

// What the event requests of the transport documents (CT-e, MDF-e) share: the request's batch,
// answer and status, each event of the batch signed on its infEvento, the detail group made a
// document of its own for its schema, the answer read, the result of an event copied to the
// caller's event, and the log lines of the answer. The element names, the key's tag and the
// exception are the family's.

namespace transport::webservice {

// Each <elemento> of the batch's text signed on its infEvento, the signed texts one after the
// other without their declarations; a failure raises Excecao "Falha ao assinar o Envio de
// Evento " and the reason.
template <class Excecao>
QString AssinarEventos(dfe::TDFeSSL& ssl, const QString& xml, const QString& elemento) {
    const QString fecha = QStringLiteral("</") + elemento + QLatin1Char('>');
    QString assinados;
    qsizetype pos = 0;
    for (qsizetype fim = xml.indexOf(fecha); fim >= 0; fim = xml.indexOf(fecha, pos)) {
        const QString parte = xml.mid(pos, fim + fecha.size() - pos);
        pos = fim + fecha.size();
        try {
            assinados += dfe::util::RemoverDeclaracaoXML(
                ssl.Assinar(parte, elemento, QStringLiteral("infEvento")));
        } catch (const std::exception& e) {
            throw Excecao(QStringLiteral("Falha ao assinar o Envio de Evento ") +
                          QString::fromUtf8(e.what()));
        }
    }
    return assinados;
}

// The detail group <grupo> of the request's detEvento as a document of its own, in the
// layout's namespace, for its schema.
QString DetalheDoEvento(const QString& xml, const QString& grupo, const QString& nameSpace);

// The Ids the signed request gave its events copied to the caller's events.
template <class Lote>
void CopiarIdsEventos(const Lote& lote, Lote& evento) {
    for (int i = 0; i < lote.Evento.Count() && i < evento.Evento.Count(); ++i)
        if (!lote.Evento.Items(i).InfEvento.Id.isEmpty())
            evento.Evento.Items(i).InfEvento.Id = lote.Evento.Items(i).InfEvento.Id;
}

// The result of an event copied to the caller's event (the key by the family's tag).
template <class Ret, class Chave>
void CopiarResultadoEvento(const Ret& ret, Ret& dest, Chave Ret::*chave) {
    dest.tpAmb = ret.tpAmb;
    dest.nProt = ret.nProt;
    dest.dhRegEvento = ret.dhRegEvento;
    dest.cStat = ret.cStat;
    dest.xMotivo = ret.xMotivo;
    dest.*chave = ret.*chave;
}

// "dd/MM/yyyy HH:mm:ss"; empty for no date.
QString DataHoraEvento(platform::base::TDateTime d);

// The log lines of an event answer: its identification and status, and the first result's
// registration time when there is one.
template <class Retorno>
QString LinhasLogEvento(const Retorno& r) {
    const QString crlf = QStringLiteral("\r\n");
    QString s = QStringLiteral("Versão Layout: %1 ").arg(r.versao) + crlf +
                QStringLiteral("Ambiente: %1 ").arg(dfe::TipoAmbienteToStr(r.tpAmb)) + crlf +
                QStringLiteral("Versão Aplicativo: %1 ").arg(r.verAplic) + crlf +
                QStringLiteral("Status Código: %1 ").arg(r.cStat) + crlf +
                QStringLiteral("Status Descrição: %1 ").arg(r.xMotivo) + crlf;
    if (r.retEvento.Count() > 0)
        s += QStringLiteral("Recebimento: %1 ")
                 .arg(DataHoraEvento(r.retEvento.Items(0).RetInfEvento.dhRegEvento)) +
             crlf;
    return s;
}

// The sending of a family's event batch on its request frame (WebService): the caller's batch,
// the answer with its status, environment and log lines, the files named by the batch number.
template <class WebService, class Evento, class Retorno, class Excecao>
class TEnvioEventoTransporte : public WebService {
public:
    // The family's status and layout of the event request.
    template <class Componente>
    TEnvioEventoTransporte(Componente* owner, Evento& evento,
                           typename WebService::TStatusFamilia status,
                           typename WebService::TLayoutFamilia layout)
        : WebService(owner, status, layout), evento_(evento) {
        Clear();
    }

    void Clear() override {
        WebService::Clear();
        this->NomearArquivos("ped-eve", "eve");
        cStat_ = 0;
        xMotivo_.clear();
        cnpj_.clear();
        if (this->FPConfiguracoes)
            tpAmb_ = this->FPConfiguracoes->WebServices().Ambiente;
        retorno_ = std::make_unique<Retorno>();
    }

    std::int64_t idLote = 0;
    int cStat() const { return cStat_; }
    QString xMotivo() const { return xMotivo_; }
    dfe::TFxTipoAmbiente TpAmb() const { return tpAmb_; }
    Retorno& EventoRetorno() { return *retorno_; }

protected:
    QString GerarMsgLog() override { return LinhasLogEvento(*retorno_); }
    QString GerarPrefixoArquivo() override { return QString::number(idLote); }

    // The batch's first event; an empty batch raises "ERRO: Nenhum Evento adicionado ao Lote".
    const auto& PrimeiroEvento() {
        if (evento_.Evento.Count() == 0) {
            const QString erro = QStringLiteral("ERRO: Nenhum Evento adicionado ao Lote");
            this->GerarException(erro);
            throw Excecao(erro);
        }
        return evento_.Evento.Items(0).InfEvento;
    }

    // The answer in FPRetWS read (none raises, one that cannot be read raises "Resposta
    // inválida do webservice:"), its status and environment kept.
    void LerRetornoEvento() {
        this->VerificarSemResposta();
        retorno_ = std::make_unique<Retorno>();
        this->LerRetornoDoServico(*retorno_);
        cStat_ = retorno_->cStat;
        xMotivo_ = retorno_->xMotivo;
        this->FPMsg = xMotivo_;
        tpAmb_ = retorno_->tpAmb;
    }

    Evento& evento_;
    int cStat_ = 0;
    QString xMotivo_, cnpj_;
    dfe::TFxTipoAmbiente tpAmb_ = dfe::TFxTipoAmbiente::taProducao;
    std::unique_ptr<Retorno> retorno_;
};

}  // namespace transport::webservice
