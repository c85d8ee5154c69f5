#pragma once

// What the tests of the transport components' prints and mail share: a mailer sending once to a
// local SMTP sink (or, switched off, to a closed port), the message a call raised, and the mail
// of an event batch under its Id with the events' PDF and the batch written to a stream.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

#include "dfe/util/core/dfe_util.h"
#include "transport/testing/correio_transporte_teste.h"
#include "transport/testing/impressao_vinculo_teste.h"

namespace transport::teste {

// A print component of a family (Base) that records its calls, by name with the document's
// mark or "(lista)", and writes fake PDF files where the real one would.
template <class Base>
class GravadorImpressao : public Base {
public:
    QStringList Chamadas;

protected:
    explicit GravadorImpressao(const char* marca) : marca_(marca) {}
    void Registrar(const char* nome, const void* documento) {
        Chamadas << QString::fromLatin1(nome) + (documento ? marca_ : "(lista)");
    }
    void Escrever(const QString& arquivo) {
        GravarPDFFalso(arquivo);
        this->ArquivoPDF = arquivo;
    }

private:
    const char* marca_;
};

// The message of the family's exception a call raised; empty when it raised none.
template <class Excecao>
QString MensagemDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const Excecao& e) {
        return e.Mensagem();
    }
    return QString();
}

// The component's event batch mailed as the sink's session number `sessao`: the processed event
// under its first event's Id (sufixo "-procEventoCTe.xml"...) with the events' PDF; then the
// batch written over a stream holding `antigo` leaves exactly the request.
template <class Componente, class Lote>
void ConferirEmailDoEvento(Componente& fx, Lote& lote, CorreioTransporteTeste& correio, int sessao,
                           const char* sufixo, const QByteArray& antigo) {
    fx.EnviarEmailEvento("cliente@example.com", "Evento");
    ASSERT_EQ(correio.sink().sessions().size(), sessao);
    const QByteArray evento = correio.sink().sessions().at(sessao - 1).data;
    ASSERT_FALSE(lote.Evento.Items(0).InfEvento.Id.isEmpty());
    EXPECT_TRUE(evento.contains(
        dfe::util::ExtrairChaveDoId(lote.Evento.Items(0).InfEvento.Id).toLatin1() + sufixo));
    EXPECT_TRUE(evento.contains("evento.pdf"));
    QBuffer xml;
    xml.open(QIODevice::ReadWrite);
    xml.write(antigo);
    EXPECT_TRUE(fx.GravarStream(xml));
    EXPECT_EQ(xml.data(), lote.XmlEnvio.toUtf8());
}

}  // namespace transport::teste
