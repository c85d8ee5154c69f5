#pragma once

#include <QThread>
#include <functional>
#include <memory>
#include <stdexcept>

#include "dfe/dfe/core/fx_dfe.h"
#include "dfe/dfe/core/passos_componente.h"
#include "transport/shared/component/core/componente_transporte.h"

// The fiscal core's component as a transport family (CT-e, MDF-e) has it: its settings of the
// family's kind (Config, made with the component), the wait between receipt queries, the status
// codes both families read alike, and the mail and the event request's stream and prints. The
// family (Familia, the component itself, a friend) gives its mail statuses (emailEnviando while
// the mail goes, emailOcioso afterwards), the event file suffix, its event request
// (EventoDoLote) and its linked print component (ImpressaoVinculada, raising the family's
// exception when none is linked).

namespace transport::componente {

template <class Config, class Familia, auto emailEnviando, auto emailOcioso>
class TFxTransporte : public dfe::TFxDFe {
public:
    Config& Configuracoes() { return static_cast<Config&>(TFxDFe::Configuracoes()); }
    const Config& Configuracoes() const {
        return static_cast<const Config&>(
            const_cast<TFxTransporte*>(this)->TFxDFe::Configuracoes());
    }

    // The wait between receipt queries of a batch (milliseconds); a sleep by default.
    std::function<void(unsigned)> AguardarConsultaRecibo = [](unsigned ms) {
        if (ms > 0)
            QThread::msleep(ms);
    };

    static bool cStatConfirmado(int aValue) { return aValue == 100 || aValue == 150; }
    static bool cStatCancelado(int aValue) {
        return aValue == 101 || aValue == 151 || aValue == 155;
    }

    // The status is emailEnviando while the mail goes, emailOcioso afterwards, also on failure.
    void EnviarEmail(const QString& sPara, const QString& sAssunto,
                     const QStringList& sMensagem = {}, const QStringList& sCC = {},
                     const QStringList& anexos = {}, const QByteArray* stream = nullptr,
                     const QString& nomeArq = QString(), const QStringList& sReplyTo = {},
                     const QStringList& sBCC = {}) override {
        dfe::ComStatus(Propria(), emailEnviando, emailOcioso, [&] {
            TFxDFe::EnviarEmail(sPara, sAssunto, sMensagem, sCC, anexos, stream, nomeArq, sReplyTo,
                                sBCC);
        });
    }

    // The event request (written when still empty) as UTF-8 bytes into the emptied stream.
    bool GravarStream(QIODevice& stream) { return GravarEvento(Propria().EventoDoLote(), stream); }
    // Mails the event request, named by the first event's Id, with the events' PDF.
    void EnviarEmailEvento(const QString& sPara, const QString& sAssunto,
                           const QStringList& sMensagem = {}, const QStringList& sCC = {},
                           const QStringList& anexos = {}, const QStringList& sReplyTo = {}) {
        componente::EnviarEmailEvento(
            *this, Propria().EventoDoLote(), sufixoEvento_,
            [this] {
                ImprimirEventoPDF();
                return Propria().ImpressaoVinculada().ArquivoPDF;
            },
            sPara, sAssunto, sMensagem, sCC, anexos, sReplyTo);
    }

    // Through the linked print component, for every event of the event request.
    void ImprimirEvento() { Propria().ImpressaoVinculada().ImprimirEVENTO(nullptr); }
    void ImprimirEventoPDF() { Propria().ImpressaoVinculada().ImprimirEVENTOPDF(nullptr); }

protected:
    // sufixoEvento names the mailed event request after its first event's key.
    explicit TFxTransporte(const char* sufixoEvento)
        : TFxDFe([](TFxDFe* dono) { return std::make_unique<Config>(dono); }),
          sufixoEvento_(sufixoEvento) {}

private:
    Familia& Propria() { return static_cast<Familia&>(*this); }

    const char* sufixoEvento_;
};

// Links a print component (impressao, now linked to atual) to value, a component of the family's
// kind Fx (any other kind raises erro), both ways: the old component loses its link (obter and
// definir are the component's link getter and setter).
template <class Fx, class Impressao>
void VincularComponente(Impressao* impressao, Fx*& atual, dfe::TFxDFe* value, const char* erro,
                        Impressao* (Fx::*obter)() const, void (Fx::*definir)(Impressao*)) {
    if (value == atual)
        return;
    auto* fx = dynamic_cast<Fx*>(value);
    if (value && !fx)
        throw std::runtime_error(erro);
    if (atual && (atual->*obter)() == impressao)
        (atual->*definir)(nullptr);
    atual = nullptr;
    if (fx)
        (fx->*definir)(impressao);
}

}  // namespace transport::componente
