#pragma once

// Checks the event-answer tests of the CT-e and the MDF-e share: how a processed event (the
// signed request with its result) is read as an answer and into an event list.

#include <gtest/gtest.h>

#include <QString>

namespace transport::teste {

// A signed request whose root was renamed "evento" is no longer the layout's document: the
// answer reader refuses it and reads nothing.
template <class TRetEvento>
void ConferirPedidoRenomeadoRecusado(const QString& renomeado) {
    TRetEvento r;
    r.XmlRetorno = renomeado;
    EXPECT_FALSE(r.LerXml());
    EXPECT_TRUE(r.ErroLeitura.startsWith("Documento assinado recusado"))
        << r.ErroLeitura.toStdString();
    EXPECT_TRUE(r.InfEvento.Id.isEmpty());
}

// The processed event read as an answer: its version, the request's Id and event type, and the
// request's signature (its reference the Id).
template <class TRetEvento, class TTipo>
void LerRetornoProcessado(TRetEvento& r, const QString& proc, const QString& versao,
                          const QString& id, TTipo tpEvento) {
    r.XmlRetorno = proc;
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.versao, versao);
    EXPECT_EQ(r.InfEvento.Id, id);
    EXPECT_EQ(r.InfEvento.tpEvento, tpEvento);
    EXPECT_EQ(r.signature.URI, "#" + id);
    EXPECT_FALSE(r.signature.DigestValue.isEmpty());
    EXPECT_FALSE(r.signature.SignatureValue.isEmpty());
    EXPECT_FALSE(r.signature.X509Certificate.isEmpty());
}

// The processed event read into an event list: its first entry keeps the text it was read
// from and the issuing body of the request.
template <class TEvento>
void ConferirLoteProcessado(TEvento& lote, const QString& proc, int cOrgao) {
    ASSERT_TRUE(lote.LerXMLFromString(proc));
    EXPECT_EQ(lote.Evento.Items(0).XML, proc);
    EXPECT_EQ(lote.Evento.Items(0).InfEvento.cOrgao(), cOrgao);
}

}  // namespace transport::teste
