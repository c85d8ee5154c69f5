/*
 * Builds the request side of an NFS-e provider that uses its own XML layout: it validates a
 * request, turns notes into RPS XML, and works out the namespaces, prefixes and attributes that a
 * message hook needs to assemble the final text. Issuing and substitution share the same path:
 * check quantities, stop if the response holds errors, resolve namespaces, generate and optionally
 * sign each RPS, then pass a filled TNFSeParamsResponse to a GerarMsgDados hook. NFS-e queries are
 * instead dispatched by query type to one method per kind. Bad input is recorded as coded errors
 * in the response, whereas a service with no implementation raises an exception.
 */
#include "nfse/library/provider/core/provedor_proprio.h"

#include "dfe/base/core/dfe_exception.h"
#include "dfe/util/core/texto_xml.h"
#include "nfse/library/component/core/erros_resposta.h"
#include "nfse/library/component/core/notas_fiscais.h"
#include "platform/fxutil/texto.h"

namespace nfse::library {

namespace {

// Adds the quotes only. Nothing is escaped, so the value must already be valid inside an XML
// attribute.
QString Aspas(const QString& s) {
    return QLatin1Char('"') + s + QLatin1Char('"');
}

}  // namespace

// The base configuration runs first so that the layout chosen here is the one that remains.
void TFxNFSeProviderProprio::Configuracao() {
    TFxNFSeXProvider::Configuracao();
    ConfigGeral().Layout = TLayout::loProprio;
}

// Never returns normally. The status goes back to idle before the throw because the exception
// skips whatever the caller would have done next. The name is read as UTF-8, which keeps accents
// such as those in "Consulta Situação" intact.
void TFxNFSeProviderProprio::NaoImplementado(const char* nome) {
    Componente().SetStatus(TStatusFxNFSe::stNFSeIdle);
    throw dfe::EFxDFeException(QStringLiteral("Serviço %1 não implementado para este provedor.")
                                   .arg(QString::fromUtf8(nome)));
}

// Reduces every break style to a single LF, then swaps LF for the requested text. An empty
// aQuebraDeLinha therefore deletes the breaks: "a", CR, LF, "b" becomes "ab". Input that is empty
// or only whitespace comes back unchanged, breaks included.
QString TFxNFSeProviderProprio::AjustarQuebraDeLinha(const QString& xml,
                                                     const QString& aQuebraDeLinha) {
    if (xml.trimmed().isEmpty())
        return xml;
    QString t = xml;
    // CRLF has to be collapsed before lone CRs; in the opposite order each CRLF would turn into
    // two line feeds.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (aQuebraDeLinha != QLatin1String("\n"))
        t.replace(QLatin1Char('\n'), aQuebraDeLinha);
    return t;
}

// Fills NameSpace with the declarations for the message element and, where needed, for the RPS
// types, and sets the prefixes that go with them. For example, with Prefixo "a", PrefixoTS "b",
// element URI "u1" and RPS URI "u2", and comparado also on "u1", NameSpace becomes xmlns:a="u1"
// xmlns:b="u2" with a leading space, Prefixo is "a:" and Prefixo2 is "b:".
void TFxNFSeProviderProprio::DefinirNameSpace(const TDocElement& elemento,
                                              const TDocElement& comparado,
                                              TNFSeParamsResponse& params) {
    const TConfigMsgDados& m = ConfigMsgDados();
    // The RPS part below appends to NameSpace, so text left from an earlier use would end up in
    // the result.
    params.NameSpace.clear();
    params.Prefixo.clear();
    params.Prefixo2.clear();
    // Prefixo is set only together with a declaration: an element without a URI gets no prefix,
    // even if one is configured.
    if (!elemento.xmlns.isEmpty()) {
        if (!m.Prefixo.isEmpty()) {
            params.NameSpace =
                QStringLiteral(" xmlns:") + m.Prefixo + QLatin1Char('=') + Aspas(elemento.xmlns);
            params.Prefixo = m.Prefixo + QLatin1Char(':');
        } else {
            params.NameSpace = QStringLiteral(" xmlns=") + Aspas(elemento.xmlns);
        }
    }
    if (!m.XmlRps.xmlns.isEmpty()) {
        // At least one prefix must exist before a second URI is declared. With neither, both
        // declarations would be a plain xmlns on the same element, and XML forbids a repeated
        // attribute.
        if (m.XmlRps.xmlns != comparado.xmlns && (!m.Prefixo.isEmpty() || !m.PrefixoTS.isEmpty())) {
            if (!m.PrefixoTS.isEmpty()) {
                params.NameSpace += QStringLiteral(" xmlns:") + m.PrefixoTS + QLatin1Char('=') +
                                    Aspas(m.XmlRps.xmlns);
                params.Prefixo2 = m.PrefixoTS + QLatin1Char(':');
            } else {
                // Reached only when Prefixo is set, so the element's own URI is bound to that
                // prefix and the default namespace is free for the RPS.
                params.NameSpace += QStringLiteral(" xmlns=") + Aspas(m.XmlRps.xmlns);
            }
        } else if (!m.PrefixoTS.isEmpty()) {
            // A non-empty PrefixoTS gets here only when both URIs are equal. The prefix is used
            // but no declaration is added for it.
            params.Prefixo2 = m.PrefixoTS + QLatin1Char(':');
        }
    }
}

// Produces the XML fragment of one RPS for embedding in a message. It also changes the note:
// nota.XmlRps is left holding the generated, and possibly signed, document.
QString TFxNFSeProviderProprio::PrepararDocumento(TNotaFiscal& nota, bool assinar,
                                                  const QString& prefixo2, const QString& idAttr) {
    nota.GerarXML();
    // Breaks are removed before signing, because changing signed content afterwards would
    // invalidate its digest.
    nota.XmlRps = AjustarQuebraDeLinha(dfe::util::ConverteXMLtoUTF8(nota.XmlRps), QString());
    if (assinar) {
        const TDocElement& rps = ConfigMsgDados().XmlRps;
        const QString sig = DefinirIDSignature(nota.XmlRps, rps.DocElemento, idAttr);
        // A failure here is a configuration fault: it propagates.
        nota.XmlRps =
            Componente().SSL().Assinar(nota.XmlRps, prefixo2 + rps.DocElemento, rps.InfElemento,
                                       QString(), QString(), QString(), idAttr, sig);
    }
    // Saving comes after signing so that the stored copy includes the signature.
    SalvarXmlRps(nota);
    // The declaration is dropped because the fragment goes inside a larger document, and XML
    // allows a declaration only at the very start.
    return PrepararRpsParaLote(dfe::util::RemoverDeclaracaoXML(nota.XmlRps));
}

// Records errors without stopping, so callers must check Erros() afterwards. With 3 notes and a
// maximum of 1, X003 reports "máximo de 1 RPS" and a current quantity of 3. A maximum of 0 does
// not mean unlimited: it rejects any non-empty set.
void TFxNFSeProviderProprio::VerificarQuantidade(TNFSeWebserviceResponse& Response, int quantidade,
                                                 int maximo, const char* documento) {
    if (quantidade == 0)
        AdicionarErro(Response, "X002", QStringLiteral("Nenhum RPS adicionado ao componente."));
    if (maximo < quantidade)
        AdicionarErro(Response, "X003",
                      QStringLiteral("Conjunto de %1 transmitidos (máximo de %2 %1) excedido. "
                                     "Quantidade atual: %3")
                          .arg(QLatin1String(documento), QString::number(maximo),
                               QString::number(quantidade)));
}

// Collects all validation errors before giving up, so one call can report several, for example
// X111 and X002 together.
void TFxNFSeProviderProprio::PrepararEmitir(TNFSeEmiteResponse& Response) {
    TNotasFiscais& notas = Componente().NotasFiscais();
    const int n = notas.Count();
    if (Response.NumeroLote.isEmpty())
        AdicionarErro(Response, "X111", QStringLiteral("Número do Lote não informado."));
    VerificarQuantidade(Response, n, Response.MaxRps, "RPS");
    // The minimum does not apply to unit mode. In the other modes an empty set with a minimum of 1
    // yields both X002 and X005.
    if (n < Response.MinRps && Response.ModoEnvio != TmodoEnvio::meUnitario)
        AdicionarErro(
            Response, "X005",
            QStringLiteral("Conjunto de RPS transmitidos (mínimo de %1 RPS)").arg(Response.MinRps) +
                QStringLiteral(". Quantidade atual: %1").arg(n));
    // Errors already in the response before this call also stop it here, before any note is
    // touched.
    if (Response.Erros().Count() > 0)
        return;

    // Done before the documents are generated, so that GerarXML sees the batch number. A number
    // already set on a note is kept.
    for (int i = 0; i < n; ++i) {
        if (notas.Items(i).NFSe().NumeroLote.isEmpty())
            notas.Items(i).NFSe().NumeroLote = Response.NumeroLote;
    }

    const TConfigMsgDados& m = ConfigMsgDados();
    // Every mode other than synchronous batch and unit, including asynchronous and test, falls
    // back to LoteRps.
    const TDocElement& elemento = Response.ModoEnvio == TmodoEnvio::meLoteSincrono
                                      ? m.LoteRpsSincrono
                                  : Response.ModoEnvio == TmodoEnvio::meUnitario ? m.GerarNFSe
                                                                                 : m.LoteRps;
    TNFSeParamsResponse params;
    params.TagEnvio = elemento.DocElemento;
    // The RPS namespace is compared with the batch element's whatever the mode.
    DefinirNameSpace(elemento, m.LoteRps, params);

    const QString idAttr =
        ConfigAssinar().IncluirURI ? ConfigGeral().Identificador : QStringLiteral("ID");
    const TmodoEnvio modo = Response.ModoEnvio;
    // Batch and unit modes obey separate settings: with Rps on and RpsGerarNFSe off, a unit
    // request leaves its RPS unsigned. A mode not listed here is never signed at RPS level.
    const bool assinar = (ConfigAssinar().Rps &&
                          (modo == TmodoEnvio::meLoteAssincrono ||
                           modo == TmodoEnvio::meLoteSincrono || modo == TmodoEnvio::meTeste)) ||
                         (ConfigAssinar().RpsGerarNFSe && modo == TmodoEnvio::meUnitario);
    QString lote;
    // If signing throws on the third note, the first two have already been signed and saved.
    for (int i = 0; i < n; ++i)
        lote += PrepararDocumento(notas.Items(i), assinar, params.Prefixo2, idAttr);

    params.NameSpace2 = m.GerarNSLoteRps ? params.NameSpace : QString();
    const TConfigWebServices& ws = ConfigWebServices();
    // The leading space lets the attribute follow a tag name directly: "versao" and "2.00" give
    // versao="2.00" after one space. An empty AtribVerLote omits the attribute.
    params.Versao = ws.AtribVerLote.isEmpty() ? QString()
                                              : QLatin1Char(' ') + ws.AtribVerLote +
                                                    QLatin1Char('=') + Aspas(ws.VersaoDados);
    params.IdAttr = DefinirIDLote(Response.NumeroLote);
    params.Xml = AjustarQuebraDeLinha(lote, QString());
    GerarMsgDadosEmitir(Response, params);
}

// Needs a cancellation request and exactly one RPS. A missing request returns at once, without the
// quantity check.
void TFxNFSeProviderProprio::PrepararSubstituiNFSe(TNFSeSubstituiNFSeResponse& Response) {
    if (Response.PedCanc.isEmpty()) {
        AdicionarErro(Response, "X107", QStringLiteral("Pedido de Cancelamento não informado."));
        return;
    }
    TNotasFiscais& notas = Componente().NotasFiscais();
    const int n = notas.Count();
    // The zero check and the maximum of 1 together guarantee that Items(0) below exists.
    VerificarQuantidade(Response, n, 1, "RPS");
    if (Response.Erros().Count() > 0)
        return;

    const TConfigMsgDados& m = ConfigMsgDados();
    TNFSeParamsResponse params;
    DefinirNameSpace(m.SubstituirNFSe, m.SubstituirNFSe, params);
    const QString idAttrAssinatura =
        ConfigAssinar().IncluirURI ? ConfigGeral().Identificador : QStringLiteral("ID");
    TNotaFiscal& nota = notas.Items(0);
    params.Xml = PrepararDocumento(nota, ConfigAssinar().RpsSubstituirNFSe, params.Prefixo2,
                                   idAttrAssinatura);
    // With Identificador "Id" and digits 123 the attribute is Id="Sub_123", preceded by a space.
    // Without an Identificador, IdAttr is not assigned.
    if (!ConfigGeral().Identificador.isEmpty()) {
        const QString digitos =
            platform::fxutil::SomenteNumeros(nota.NFSe().IdentificacaoRps.Numero);
        params.IdAttr = QLatin1Char(' ') + ConfigGeral().Identificador + QLatin1Char('=') +
                        Aspas(QStringLiteral("Sub_") + digitos);
    }
    params.TagEnvio = m.SubstituirNFSe.DocElemento;
    GerarMsgDadosSubstituiNFSe(Response, params);
}

// This default is reached as the last step of PrepararSubstituiNFSe, so the note's XML has already
// been generated and saved when it throws. A provider that supports substitution must supply its
// own version.
void TFxNFSeProviderProprio::GerarMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse&,
                                                        TNFSeParamsResponse&) {
    NaoImplementado("Gerar MSG Dados Substitui NFSe");
}

// Metodo is set before the specific method runs, so that method can rely on it or replace it.
// Range and period queries share one method. The signing and return dispatchers switch on the same
// type, so a new query type has to be considered in all three.
void TFxNFSeProviderProprio::PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& Response) {
    switch (Response.InfConsultaNFSe().tpConsulta) {
        case TtpConsulta::tcPorNumero:
            Response.Metodo = TMetodo::tmConsultarNFSe;
            PrepararConsultaNFSeporNumero(Response);
            return;
        case TtpConsulta::tcPorFaixa:
        case TtpConsulta::tcPorPeriodo:
            Response.Metodo = TMetodo::tmConsultarNFSePorFaixa;
            PrepararConsultaNFSeporFaixa(Response);
            return;
        case TtpConsulta::tcServicoPrestado:
            Response.Metodo = TMetodo::tmConsultarNFSeServicoPrestado;
            PrepararConsultaNFSeServicoPrestado(Response);
            return;
        case TtpConsulta::tcServicoTomado:
            Response.Metodo = TMetodo::tmConsultarNFSeServicoTomado;
            PrepararConsultaNFSeServicoTomado(Response);
            return;
        case TtpConsulta::tcPorChave:
            Response.Metodo = TMetodo::tmConsultarNFSePorChave;
            PrepararConsultaNFSeporChave(Response);
            return;
        // Reported as error X001 in the response, not as an exception like the unimplemented
        // methods below.
        case TtpConsulta::tcPorCodigoVerificacao:
            Response.Metodo = TMetodo::tmConsultarNFSe;
            AdicionarErro(Response, "X001",
                          QStringLiteral("Serviço não implementado pelo Provedor."));
            return;
    }
}

void TFxNFSeProviderProprio::AssinarConsultaNFSe(TNFSeConsultaNFSeResponse& Response) {
    switch (Response.InfConsultaNFSe().tpConsulta) {
        case TtpConsulta::tcPorChave:
            AssinarConsultaNFSeporChave(Response);
            return;
        case TtpConsulta::tcPorCodigoVerificacao:
            AdicionarErro(Response, "X001",
                          QStringLiteral("Serviço não implementado pelo Provedor."));
            return;
        // Types without their own signing step go to the base class, so a newly added type lands
        // here silently.
        default:
            TFxNFSeXProvider::AssinarConsultaNFSe(Response);
            return;
    }
}

void TFxNFSeProviderProprio::TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& Response) {
    switch (Response.InfConsultaNFSe().tpConsulta) {
        case TtpConsulta::tcPorNumero:
            TratarRetornoConsultaNFSeporNumero(Response);
            return;
        case TtpConsulta::tcPorFaixa:
        case TtpConsulta::tcPorPeriodo:
            TratarRetornoConsultaNFSeporFaixa(Response);
            return;
        case TtpConsulta::tcServicoPrestado:
            TratarRetornoConsultaNFSeServicoPrestado(Response);
            return;
        case TtpConsulta::tcServicoTomado:
            TratarRetornoConsultaNFSeServicoTomado(Response);
            return;
        case TtpConsulta::tcPorChave:
            TratarRetornoConsultaNFSeporChave(Response);
            return;
        // Nothing to read, since preparation only recorded X001 for this type.
        case TtpConsulta::tcPorCodigoVerificacao:
            return;
    }
}

void TFxNFSeProviderProprio::AssinarConsultaNFSeporChave(TNFSeConsultaNFSeResponse& Response) {
    AssinarMensagem(Response, ConfigAssinar().ConsultarNFSePorChave,
                    ConfigMsgDados().ConsultarNFSePorChave);
}

// This and the four methods after it are the defaults behind PrepararConsultaNFSe. Each throws, so
// a provider has to supply those for the query types it supports.
void TFxNFSeProviderProprio::PrepararConsultaNFSeporChave(TNFSeConsultaNFSeResponse&) {
    NaoImplementado("Prepara Consulta NFSe por Chave");
}
void TFxNFSeProviderProprio::PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse&) {
    NaoImplementado("Preparar Consulta NFSe por Numero");
}
void TFxNFSeProviderProprio::PrepararConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse&) {
    NaoImplementado("Preparar Consulta NFSe por Faixa");
}
void TFxNFSeProviderProprio::PrepararConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse&) {
    NaoImplementado("Preparar Consulta NFSe Servico Prestado");
}
void TFxNFSeProviderProprio::PrepararConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse&) {
    NaoImplementado("Preparar Consulta NFSe Servico Tomado");
}

// Preparation "not implemented" with its display name; the message hook empty (nome2 null)
// or "not implemented" too.
#define NFSE_NAO_IMPLEMENTADO(Nome, Resposta, nome1, nome2)                             \
    void TFxNFSeProviderProprio::Preparar##Nome(Resposta&) {                            \
        NaoImplementado(nome1);                                                         \
    }                                                                                   \
    void TFxNFSeProviderProprio::GerarMsgDados##Nome(Resposta&, TNFSeParamsResponse&) { \
        const char* n = nome2;                                                          \
        if (n)                                                                          \
            NaoImplementado(n);                                                         \
    }

// Each line defines a Preparar and a GerarMsgDados method from the same name, here
// PrepararConsultaSituacao and GerarMsgDadosConsultaSituacao. The first five services pass
// nullptr, so their message hook returns without touching the parameters. From GerarToken on the
// hook throws too, so a provider whose preparation calls it must supply both methods.
NFSE_NAO_IMPLEMENTADO(ConsultaSituacao, TNFSeConsultaSituacaoResponse, "Consulta Situação", nullptr)
NFSE_NAO_IMPLEMENTADO(ConsultaLoteRps, TNFSeConsultaLoteRpsResponse, "Consulta Lote RPS", nullptr)
NFSE_NAO_IMPLEMENTADO(ConsultaNFSeporRps, TNFSeConsultaNFSeporRpsResponse, "ConsultaNFSe Por RPS",
                      nullptr)
NFSE_NAO_IMPLEMENTADO(ConsultaLinkNFSe, TNFSeConsultaLinkNFSeResponse,
                      "Preparar Consulta Link NFSe", nullptr)
NFSE_NAO_IMPLEMENTADO(CancelaNFSe, TNFSeCancelaNFSeResponse, "Preparar Cancela NFSe", nullptr)
NFSE_NAO_IMPLEMENTADO(GerarToken, TNFSeGerarTokenResponse, "Preparar Gerar Token",
                      "Gerar Msg Dados Gerar Token")
NFSE_NAO_IMPLEMENTADO(EnviarEvento, TNFSeEnviarEventoResponse, "Preparar Enviar Evento",
                      "Gerar MSG Dados Enviar Evento")
NFSE_NAO_IMPLEMENTADO(ConsultarEvento, TNFSeConsultarEventoResponse, "Preparar Consultar Evento",
                      "Gerar MSG Dados Consultar Evento")
NFSE_NAO_IMPLEMENTADO(ConsultarDFe, TNFSeConsultarDFeResponse, "Preparar Consultar DFe",
                      "Gerar MSG Dados Consultar DFe")
NFSE_NAO_IMPLEMENTADO(ConsultarParam, TNFSeConsultarParamResponse, "Preparar Consultar Param",
                      "Gerar MSG Dados Consultar Param")
NFSE_NAO_IMPLEMENTADO(ConsultarSeqRps, TNFSeConsultarSeqRpsResponse, "Preparar Consultar Seq RPS",
                      "Gerar MSG Dados Consultar Seq RPS")
NFSE_NAO_IMPLEMENTADO(ObterDANFSE, TNFSeObterDANFSEResponse, "Preparar Obter Danfse",
                      "Gerar MSG Dados Obter Danfse")

#undef NFSE_NAO_IMPLEMENTADO

}  // namespace nfse::library
