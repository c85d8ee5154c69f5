#pragma once

#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>

#include "dfe/codes/core/conversao.h"
#include "dfe/dfe/core/fx_dfe.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "platform/base/erro.h"

// What the components of the transport documents (CT-e, MDF-e) share beside the fiscal core's:
// the schema of a service and of a document's modal, the QR-code address, the issuer's
// certificate check and the event batch written to a stream and mailed. Each family gives its
// own tables, conversions and texts.

namespace transport::componente {

// A modal group's opening tag and its schema.
template <class Schema>
struct TModalSchema {
    const char* marca;
    Schema schema;
};

// The text of a document's infModal group, trimmed; empty when it has none.
QString GrupoModal(const QString& xml);

// The schema of the first modal of the table named inside infModal; erro when none is.
template <class Schema, std::size_t N>
Schema SchemaDoModal(const QString& xml, const TModalSchema<Schema> (&modais)[N], Schema erro) {
    const QString modal = GrupoModal(xml);
    if (modal.isEmpty())
        return erro;
    for (const auto& m : modais)
        if (modal.contains(QLatin1String(m.marca)))
            return m.schema;
    return erro;
}

// The element name of a schema's modal in the table (its opening tag without the angle
// brackets); empty when the table has none.
template <class Schema, std::size_t N>
QString ElementoDoModal(Schema schema, const TModalSchema<Schema> (&modais)[N]) {
    for (const auto& m : modais)
        if (m.schema == schema) {
            const QString marca = QLatin1String(m.marca);
            return marca.mid(1, marca.size() - 2);
        }
    return QString();
}

// The schema base name of a service name through the family's conversions; empty for an
// unknown service and for one without a schema (erro).
template <class Schema, class ServicoParaLayout, class LayoutParaSchema, class SchemaParaTexto>
QString SchemaDoServico(const QString& nomeServico, ServicoParaLayout servicoParaLayout,
                        LayoutParaSchema layoutParaSchema, SchemaParaTexto schemaParaTexto,
                        Schema erro) {
    bool ok = false;
    const auto layout = servicoParaLayout(ok, nomeServico);
    if (!ok)
        return QString();
    const Schema schema = layoutParaSchema(layout);
    return schema == erro ? QString() : schemaParaTexto(schema);
}

// The schema file of a schema base name in the component's schema folder (exact version, else
// the highest one not above it); empty for an empty name.
QString ArquivoSchema(dfe::TFxDFe& fx, const QString& nome, double versaoServico);

// The QR-code address: the page (with a '?' when it has none), "<tag>=<key>&tpAmb=1|2" and, when
// assinar, "&sign=" with the key signed (SHA-1, Base64) by the certificate.
QString URLQRCode(dfe::TFxDFe& fx, QString pagina, const char* tagChave, const QString& chave,
                  dfe::TFxTipoAmbiente ambiente, bool assinar);

// Refuses, with the family's exception, a certificate of another company or person than the
// issuer (a CNPJ by its root, a CPF by all 11 digits), and a certificate of the other kind.
template <class Excecao>
void ConferirCertificadoEmitente(dfe::TFxDFe& fx, const QString& cnpjCpfEmitente) {
    const QString divergencia = fx.DivergenciaCertificadoEmitente(cnpjCpfEmitente);
    if (!divergencia.isEmpty())
        throw Excecao(divergencia);
}

// The event batch's request (written when still empty) as UTF-8 bytes into the emptied stream.
template <class Evento>
bool GravarEvento(Evento& evento, QIODevice& stream) {
    if (evento.XmlEnvio.isEmpty())
        evento.GerarXml();
    dfe::RecomecarStream(stream);
    stream.write(evento.XmlEnvio.toUtf8());
    return true;
}

// Mails the event batch's request, named by the first event's key and the family's suffix
// ("-procEventoCTe.xml"), with the PDF imprimirPDF makes.
template <class Evento>
void EnviarEmailEvento(dfe::TFxDFe& fx, Evento& evento, const char* sufixo,
                       const std::function<QString()>& imprimirPDF, const QString& sPara,
                       const QString& sAssunto, const QStringList& sMensagem,
                       const QStringList& sCC, const QStringList& anexos,
                       const QStringList& sReplyTo) {
    // Named once the request is written.
    const auto nome = [&evento, sufixo] {
        return (evento.Evento.Count() > 0
                    ? dfe::util::ExtrairChaveDoId(evento.Evento.Items(0).InfEvento.Id)
                    : QString()) +
               QString::fromLatin1(sufixo);
    };
    fx.EnviarEmailXml([&evento](QIODevice& s) { GravarEvento(evento, s); }, nome, imprimirPDF, true,
                      sPara, sAssunto, sMensagem, sCC, anexos, sReplyTo, {});
}

// The count of what a send carries within its most (1 at least): else GerarException with
// nenhum, or with "ERRO: Conjunto de <nome> transmitidos (máximo de <most><unidade>) excedido.
// Quantidade atual: <count>", and false (nothing is sent past a failed check, even when the log
// handler marks it handled).
bool QuantidadeAceita(dfe::TFxDFe& fx, int quantos, int maximo, const char* nenhum,
                      const char* nome, const char* unidade);

// The event batch's count within the service's most (1 at least): else GerarException with
// "ERRO: Nenhum Evento adicionado ao Lote" or "ERRO: Conjunto de Eventos transmitidos (máximo de
// <most>) excedido. Quantidade atual: <count>", and false (nothing is sent past a failed check,
// even when the log handler marks it handled).
bool LoteDeEventosAceito(dfe::TFxDFe& fx, int quantos, int maximo);

// The receiving body of a cancellation: the key's first two digits, 0 when they are not digits.
int OrgaoDaChave(const QString& chave);

// A cancellation that failed, raised as EErro with the authority's answer when there is one, else
// the failure's own text.
[[noreturn]] void RelancarFalhaDoCancelamento(const std::exception& e, const QString& motivo);

// The cancellation of every document of the component's list: the key's protocol from the
// situation query (its failure raised as EErro with the query's text), then the batch's one
// cancellation event of that key and protocol with the justification sent, no answer of an
// earlier call reported (its failure through RelancarFalhaDoCancelamento). An empty list is
// GerarException(semDocumentos), and true. The family gives the count, the key of the i-th
// document set on the query (consultar), the query's key (chave), the issuer and key put into
// the event (identificar) and the event's sending.
template <class Consulta, class Lote, class EnvioEvento, class Consultar, class Chave,
          class Identificar, class Enviar>
bool CancelarDocumentos(dfe::TFxDFe& fx, int quantos, const QString& semDocumentos,
                        Consulta& consulta, Lote& lote, EnvioEvento& envio, Consultar consultar,
                        Chave chave, Identificar identificar, Enviar enviar,
                        const QString& justificativa) {
    if (quantos == 0) {
        fx.GerarException(semDocumentos);
        return true;
    }
    for (int i = 0; i < quantos; ++i) {
        consultar(i);
        if (!consulta.Executar())
            throw platform::base::EErro(consulta.Msg());
        lote.Evento.Clear();
        auto& ev = lote.Evento.New().InfEvento;
        identificar(ev, i);
        ev.SetcOrgao(OrgaoDaChave(chave()));
        ev.dhEvento = platform::base::DateTimeToTDateTime(QDateTime::currentDateTime());
        ev.tpEvento = dfe::TFxTipoEvento::teCancelamento;
        ev.detEvento.nProt = consulta.Protocolo();
        ev.detEvento.xJust = justificativa;
        envio.Clear();
        try {
            if (!enviar())
                throw platform::base::EErro(envio.Msg());
        } catch (const std::exception& e) {
            RelancarFalhaDoCancelamento(e, envio.EventoRetorno().xMotivo);
        }
    }
    return true;
}

}  // namespace transport::componente
