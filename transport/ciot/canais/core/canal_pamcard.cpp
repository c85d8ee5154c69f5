/*
 * Builds, sends and confirms the declaration, cancellation and closing of a transport operation
 * with one operator, in the homologation environment. An attempt is turned into a contract inside
 * a TFxCIOT, and a sender function supplied by the caller carries it out. The outcome comes from a
 * separate trip query, whose answer is reduced to a TRetornoConsultaPamcard and compared with what
 * the attempt recorded. Cancelling and closing also run that query while being prepared, so they
 * start from the contract's current state. The sender and the access settings pass from the
 * channel to each transmission and its queries.
 */
#include "transport/ciot/canais/core/canal_pamcard.h"

#include <cmath>

#include "platform/base/excecoes.h"
#include "platform/fxutil/json.h"
#include "transport/ciot/library/core/contratos.h"
#include "transport/ciot/library/core/fx_ciot.h"
#include "transport/ciot/library/model/core/ciot.h"
#include "transport/ciot/library/xml/core/ciot_retorno.h"
#include "transport/ciot/operacao/core/regras_declaracao_ciot.h"

namespace transport {

using namespace transport::ciot;
using platform::base::EArgumentException;

namespace {

// Fourteen characters without punctuation: twelve digits or capital letters, then two digits.
// "12345678000190" matches, while "12.345.678/0001-90" and an eleven-digit document do not.
const QString kPadraoDocumento = QStringLiteral("^[0-9A-Z]{12}[0-9]{2}$");

// Each field is assigned even when the source is empty, so a blank complement in the part
// overwrites whatever the person held.
void PreencherParteDocumentoPamcard(TPessoa& p, const TParteDocumentoCIOT& parte) {
    p.CpfOuCnpj = parte.Documento;
    p.NomeOuRazaoSocial = parte.Nome;
    p.Endereco().Rua = parte.Logradouro;
    p.Endereco().Numero = parte.Numero;
    p.Endereco().Complemento = parte.Complemento;
    p.Endereco().Bairro = parte.Bairro;
    p.Endereco().CEP = parte.CEP;
    p.Endereco().CodigoMunicipio = parte.Municipio;
}

// A cancellation or closing identified by the contractor's documents and the consulted trip.
template <class Evento>
Evento& IdentificarEventoPamcard(Evento& o, const QString& matriz, const QString& unidade,
                                 const TRetornoConsultaPamcard& c) {
    // The cancellation and closing types share these field names, which is why one template serves
    // both. Returning the object lets the caller set the one field that differs, the reason or the
    // weight, in the same statement.
    o.MatrizCNPJ = matriz;
    o.FilialCNPJ = unidade;
    o.IdOperacaoCliente = c.Referencia;
    o.IdOperacaoIntegradora = c.IdViagem;
    o.CodigoIdentificacaoOperacao = c.CIOT;
    return o;
}

}  // namespace

void ConfigurarPamcard(TFxCIOT& fx, const QString& ambiente, const QString& credencial,
                       const TAcessoCanalCIOT& acesso) {
    // The comparison is exact, so a lower-case "h" or an empty environment is refused too. Queries
    // also pass through here, so they are bound by the same restriction as declarations and
    // events.
    if (ambiente != u"H") {
        throw EArgumentException(
            QStringLiteral("A transmissão Pamcard está disponível somente em homologação."));
    }
    const QString serie = credencial.trimmed();
    if (serie.isEmpty()) {
        throw EArgumentException(
            QStringLiteral("Selecione o certificado habilitado pela Pamcard para homologação."));
    }
    ConfigurarComponenteCIOT(fx, acesso, TCIOTIntegradora::iPamcard, serie);
}

QString EnviarPedidoPamcard(TFxCIOT& fx) {
    TConfiguracoesCIOT& c = fx.Configuracoes();
    // The component arrives already configured and could have been changed since, so operator,
    // environment and certificate are checked again right before sending. The reply goes back raw;
    // InterpretarConsultaPamcard is what gives a query's reply meaning.
    if (c.Geral().Integradora != TCIOTIntegradora::iPamcard ||
        c.WebServices().Ambiente != dfe::TFxTipoAmbiente::taHomologacao ||
        c.Certificados().NumeroSerie().trimmed().isEmpty()) {
        throw EArgumentException(
            QStringLiteral("Configure o transporte Pamcard em homologação antes de enviar."));
    }
    fx.Enviar();
    return RetornoBrutoCIOT(fx);
}

bool ChaveConsultaPamcardValida(const QString& matriz, const QString& unidade,
                                const QString& referencia) {
    // The unit may be empty, but a filled one must match the same pattern as the head office. The
    // reference allows no leading zero, sign or space, so "007" fails here.
    if (!CasaPadraoCIOT(matriz, kPadraoDocumento) ||
        (!unidade.isEmpty() && !CasaPadraoCIOT(unidade, kPadraoDocumento)) ||
        !CasaPadraoCIOT(referencia, QStringLiteral("^[1-9][0-9]{0,9}$")))
        return false;
    bool ok = false;
    const qint64 valor = referencia.toLongLong(&ok);
    // Ten digits can exceed a signed 32-bit integer, so the pattern alone is not enough:
    // "2147483647" is accepted and "2147483648" is refused, though both match it.
    return ok && valor > 0 && valor <= 2147483647LL;
}

void MontarConsultaPamcard(TFxCIOT& fx, const QString& matriz, const QString& unidade,
                           const QString& referencia) {
    // The key is checked before the contract is created, so a bad reference throws without adding
    // anything to the component.
    if (!ChaveConsultaPamcardValida(matriz, unidade, referencia)) {
        throw EArgumentException(QStringLiteral(
            "Confira a matriz, a unidade e a referência original da operação Pamcard."));
    }
    TObterCodigoOperacaoTransporte& o =
        NovoContratoOperadorCIOT(fx, TCIOTIntegradora::iPamcard, TpOperacao::opObterCodigoIOT)
            .CIOT()
            .ObterCodigoOperacaoTransporte();
    o.MatrizCNPJ = matriz;
    o.FilialCNPJ = unidade;
    o.IdOperacaoCliente = referencia;
}

// Fills the result in stages, so the filled fields tell how much was proved: nothing, the code
// alone, the trip, or the trip with its CIOT and protocol. Callers test those fields instead of
// expecting an exception for a negative answer.
TRetornoConsultaPamcard InterpretarConsultaPamcard(const QString& resposta,
                                                   const QString& referencia) {
    TRetornoConsultaPamcard c;
    TRetornoEnvio leitor;
    leitor.Integradora = TCIOTIntegradora::iPamcard;
    leitor.Operacao = TpOperacao::opObterCodigoIOT;
    leitor.Leitor().Arquivo = resposta;
    leitor.LerXml();
    const TRetEnvio& r = leitor.RetEnvio();
    if (r.Sucesso.isEmpty())
        return c;
    // The code is kept before the answer is matched to the reference. A result can therefore hold
    // code "0" with no trip, when the answer names another reference, so the code alone proves
    // nothing.
    c.Codigo = r.Codigo;
    if (r.Sucesso != u"true" || r.Codigo != u"0" || referencia.isEmpty() ||
        r.IdOperacaoCliente != referencia || r.Id.trimmed().isEmpty())
        return c;
    c.Referencia = r.IdOperacaoCliente;
    c.IdViagem = r.Id;
    c.DigitoViagem = r.Digito;
    // CIOT and protocol are accepted only together. If the CIOT is not twelve digits or the
    // protocol is blank, both stay empty, as do the cancellation and closing data, and the result
    // shows a trip without a declaration.
    if (CasaPadraoCIOT(r.CodigoIdentificacaoOperacao, QStringLiteral("^[0-9]{12}$")) &&
        !r.Protocolo.trimmed().isEmpty()) {
        c.CIOT = r.CodigoIdentificacaoOperacao;
        c.Protocolo = r.Protocolo;
        c.DataCancelamento = r.DataCancelamento;
        c.ProtocoloCancelamento = r.ProtocoloCancelamento;
        c.DataEncerramento = r.DataEncerramento;
        c.ProtocoloEncerramento = r.ProtocoloEncerramento;
    }
    return c;
}

TRetornoConsultaPamcard ConsultarViagemPamcard(const TTentativaCIOT& t, const QString& referencia,
                                               const TEnvioPedidoPamcard& enviar,
                                               const TAcessoCanalCIOT& acesso) {
    // The query gets a component of its own, so it adds no contract to the one in which a
    // transmission is preparing its event.
    TFxCIOT fx;
    ConfigurarPamcard(fx, t.Ambiente, t.Certificado, acesso);
    MontarConsultaPamcard(fx, t.Matriz, t.ComplementosPamcard.Unidade, referencia);
    return InterpretarConsultaPamcard(enviar(fx), referencia);
}

// Rebuilds, from the attempt alone, the answer a successful declaration should give. The trip
// digit and the final event fields stay unset, so they must not be compared with a consulted
// result.
TRetornoConsultaPamcard ReciboEsperadoPamcard(const TTentativaCIOT& t) {
    TRetornoConsultaPamcard e;
    e.Codigo = QStringLiteral("0");
    e.Referencia = t.ReferenciaDeclaracao;
    e.IdViagem = t.IdViagemPamcard;
    e.CIOT = t.CIOT;
    e.Protocolo = t.ProtocoloDeclaracao;
    return e;
}

// Records the identifiers that confirmed the declaration. The answer code is left out, since this
// is called only after the CIOT was accepted, which requires code "0".
QString EvidenciaDeclaracaoPamcard(const TRetornoConsultaPamcard& c) {
    platform::fxutil::TFxJSONObject o;
    o.AddPair(QStringLiteral("referencia"), c.Referencia)
        .AddPair(QStringLiteral("idViagem"), c.IdViagem)
        .AddPair(QStringLiteral("digitoViagem"), c.DigitoViagem)
        .AddPair(QStringLiteral("ciot"), c.CIOT)
        .AddPair(QStringLiteral("protocolo"), c.Protocolo);
    return o.ToJSON();
}

// The protocol and date are those of the cancellation or closing, passed separately because
// c.Protocolo still holds the declaration's protocol.
QString EvidenciaEventoPamcard(TAcaoEnvioCIOT acao, const TRetornoConsultaPamcard& c,
                               const QString& protocolo, TDateTime data) {
    platform::fxutil::TFxJSONObject o;
    o.AddPair(QStringLiteral("acao"), NomeAcaoEnvioCIOT(acao))
        .AddPair(QStringLiteral("referencia"), c.Referencia)
        .AddPair(QStringLiteral("idViagem"), c.IdViagem)
        .AddPair(QStringLiteral("ciot"), c.CIOT)
        .AddPair(QStringLiteral("protocolo"), protocolo)
        .AddPair(QStringLiteral("data"), DataISO8601UTCCIOT(data));
    return o.ToJSON();
}

TRetornoCIOT ConsultarDeclaracaoPamcard(const TTentativaCIOT& t, const TEnvioPedidoPamcard& enviar,
                                        const TAcessoCanalCIOT& acesso) {
    TRetornoCIOT r;
    r.Mensagem = QStringLiteral("A consulta Pamcard ainda não comprovou a declaração da operação.");
    // A declaration is looked up by the attempt's own reference. Events use ReferenciaDeclaracao
    // instead, because they act on a contract declared earlier.
    const TRetornoConsultaPamcard c = ConsultarViagemPamcard(t, t.Referencia, enviar, acesso);
    r.Codigo = c.Codigo;
    // A filled CIOT already implies code "0", the right reference and a protocol, since
    // InterpretarConsultaPamcard sets it only then. A contract already cancelled or closed is not
    // reported as a confirmed declaration.
    if (!c.CIOT.isEmpty() && c.ProtocoloCancelamento.trimmed().isEmpty() &&
        c.ProtocoloEncerramento.trimmed().isEmpty()) {
        r.Estado = TEstadoRetornoCIOT::rcConfirmado;
        r.Evidencia = EvidenciaDeclaracaoPamcard(c);
        r.ReferenciaOperacao = c.Referencia;
        r.CIOT = c.CIOT;
        r.Protocolo = c.Protocolo;
        r.Mensagem = QStringLiteral("A consulta Pamcard confirmou a declaração da operação.");
    }
    return r;
}

TRetornoCIOT ConsultarEventoPamcard(const TTentativaCIOT& t, const TEnvioPedidoPamcard& enviar,
                                    const TAcessoCanalCIOT& acesso) {
    TRetornoCIOT r;
    r.Mensagem = QStringLiteral("A consulta Pamcard ainda não comprovou o evento.");
    const TRetornoConsultaPamcard e = ReciboEsperadoPamcard(t);
    const TRetornoConsultaPamcard c = ConsultarViagemPamcard(t, e.Referencia, enviar, acesso);
    // The operator's code, also of an answer that proves nothing (the user's settlement needs
    // to know that the operator did answer).
    r.Codigo = c.Codigo;
    const bool cancelamento = t.Acao == TAcaoEnvioCIOT::aeCancelar;
    const auto tem = [](const QString& s) { return !s.trimmed().isEmpty(); };
    // Each expected identifier must be non-empty as well as equal; otherwise an attempt without a
    // trip number would match an answer without one. The event needs its own protocol and date,
    // and the opposite event must be absent. An action other than cancelling or closing is never
    // proved.
    const bool comprovado =
        e.Codigo == u"0" && c.Codigo == u"0" && !e.Referencia.isEmpty() &&
        e.Referencia == c.Referencia && !e.IdViagem.isEmpty() && e.IdViagem == c.IdViagem &&
        !e.CIOT.isEmpty() && e.CIOT == c.CIOT && !e.Protocolo.isEmpty() &&
        e.Protocolo == c.Protocolo &&
        (cancelamento ? tem(c.ProtocoloCancelamento) && c.DataCancelamento > 0 &&
                            !tem(c.ProtocoloEncerramento)
                      : t.Acao == TAcaoEnvioCIOT::aeEncerrar && tem(c.ProtocoloEncerramento) &&
                            c.DataEncerramento > 0 && !tem(c.ProtocoloCancelamento));
    if (!comprovado)
        return r;
    r.Protocolo = cancelamento ? c.ProtocoloCancelamento : c.ProtocoloEncerramento;
    r.DataEvento = cancelamento ? c.DataCancelamento : c.DataEncerramento;
    // Flooring drops the time of the attempt, so an event on the same day counts even if its date
    // carries no hour. With an attempt at 45000.75, an event at 45000.0 passes and one at 44999.9
    // does not.
    if (std::floor(t.TentadoEm) > r.DataEvento) {
        // An event dated before the attempt's day is not this attempt's.
        r.Protocolo.clear();
        // Protocol and date were filled before the day check, so both are cleared to keep an
        // unconfirmed result from showing another event's data. The code stays.
        r.DataEvento = 0;
        return r;
    }
    r.Evidencia = EvidenciaEventoPamcard(t.Acao, c, r.Protocolo, r.DataEvento);
    r.Codigo = c.Codigo;
    r.CIOT = c.CIOT;
    // The verifier comes from the attempt, not from the operator's answer.
    r.Verificador = t.Verificador;
    r.Estado = TEstadoRetornoCIOT::rcConfirmado;
    r.Mensagem = QStringLiteral("A consulta Pamcard confirmou o evento.");
    return r;
}

void MontarEventoPamcard(TFxCIOT& fx, const QString& matriz, const QString& unidade,
                         Currency pesoFinal, const QString& motivo, TAcaoEnvioCIOT acao,
                         const TRetornoConsultaPamcard& c) {
    if (acao == TAcaoEnvioCIOT::aeDeclarar)
        throw EArgumentException(QStringLiteral("Use a declaração para criar o contrato Pamcard."));
    // The consulted result is checked again even though the query filters it, because the caller
    // supplies it. An empty result fails here on its missing reference.
    if (!ChaveConsultaPamcardValida(matriz, unidade, c.Referencia) ||
        !CasaPadraoCIOT(c.IdViagem, QStringLiteral("^[0-9]{1,10}$")) ||
        !CasaPadraoCIOT(c.CIOT, QStringLiteral("^[0-9]{12}$")) || c.Codigo != u"0" ||
        c.Protocolo.trimmed().isEmpty()) {
        throw EArgumentException(QStringLiteral(
            "Consulte o contrato Pamcard e confira a viagem, o CIOT e o protocolo."));
    }
    // Either final protocol blocks both actions: a closed contract cannot be cancelled here, nor a
    // cancelled one closed.
    if (!c.ProtocoloCancelamento.trimmed().isEmpty() ||
        !c.ProtocoloEncerramento.trimmed().isEmpty()) {
        throw EArgumentException(
            QStringLiteral("A consulta indica um evento final para este contrato Pamcard."));
    }
    const bool cancelar = acao == TAcaoEnvioCIOT::aeCancelar;
    const QString razao = motivo.trimmed();
    // The limit applies to the trimmed text, which is also what gets sent. The weight is ignored
    // when cancelling, and the reason when closing.
    if (cancelar && (razao.isEmpty() || razao.size() > 500)) {
        throw EArgumentException(
            QStringLiteral("Informe o motivo do cancelamento com até 500 caracteres."));
    }
    // Rounding to two places must leave the weight unchanged: 12.34 passes, while 12.345 becomes
    // 12.34 and is refused. Zero and negative weights are refused as well.
    if (!cancelar && (pesoFinal <= Currency() || pesoFinal.RoundHalfEven(2) != pesoFinal)) {
        throw EArgumentException(
            QStringLiteral("Informe o peso final positivo, com até duas casas decimais."));
    }
    TCIOT& ciot =
        NovoContratoOperadorCIOT(fx, TCIOTIntegradora::iPamcard,
                                 cancelar ? TpOperacao::opCancelar : TpOperacao::opEncerrar)
            .CIOT();
    if (cancelar) {
        IdentificarEventoPamcard(ciot.CancelarOperacao(), matriz, unidade, c).Motivo = razao;
    } else {
        IdentificarEventoPamcard(ciot.EncerrarOperacao(), matriz, unidade, c).PesoCarga =
            pesoFinal.ToDouble();
    }
}

void MontarDeclaracaoPamcard(TFxCIOT& fx, const TRascunhoCIOT& o,
                             const TComplementosPamcardCIOT& c) {
    QStringList mensagens = ValidarDeclaracaoPamcard(o, c);
    const int tipoCarga = TipoCargaCanalCIOT(c.TipoCarga);
    // A load type that maps to zero joins the other validation messages, so they are all handed
    // over in one call before the contract is created.
    if (!tipoCarga)
        mensagens.append(QStringLiteral("Informe o tipo de carga Pamcard."));
    RecusarMensagensCanalCIOT(mensagens);

    TAdicionarOperacao& a =
        NovoContratoOperadorCIOT(fx, TCIOTIntegradora::iPamcard, TpOperacao::opAdicionar)
            .CIOT()
            .AdicionarOperacao();
    // A fractional load lists the extra contractors and repeats the route and distance in one
    // collection and delivery entry. Every other modality is sent as a full load, without either.
    if (o.Modalidade == kModalidadeFracionadaCIOT) {
        a.TipoOperacao = tpTipoOperacaoPamcard::topFracionada;
        for (const QString& documento : o.ContratantesAdicionais)
            a.ContratantesCargaFracionada().New().CpfOuCnpj = documento;
        TColetaEntregaCollectionItem& e = a.ColetaEntrega().New();
        e.OrigemIBGE = o.MunicipioOrigem;
        e.DestinoIBGE = o.MunicipioDestino;
        e.OrigemCEP = o.CEPOrigem;
        e.DestinoCEP = o.CEPDestino;
        e.Distancia = QuilometrosCanalCIOT(o.Distancia);
    } else {
        a.TipoOperacao = tpTipoOperacaoPamcard::topLotacao;
    }
    a.MatrizCNPJ = c.Matriz;
    a.FilialCNPJ = c.Unidade;
    a.IdOperacaoCliente = c.Referencia;
    PreencherCargaCanalCIOT(a, o, c.AltoDesempenho, c.RetornoVazio);
    a.CodigoTipoCarga = static_cast<tpTipoCarga>(tipoCarga);
    a.VeiculoCategoria = c.CategoriaVeiculo;

    TPessoa& k = a.Contratado();
    // The contracted party with the favoured's name and address, no complement.
    PreencherParteDocumentoPamcard(k, {o.DocumentoContratado,
                                       c.NomeFavorecido,
                                       c.Logradouro,
                                       c.NumeroEndereco,
                                       {},
                                       c.Bairro,
                                       c.CEP,
                                       c.MunicipioEndereco});
    k.RNTRC = o.RNTRC;
    k.Telefones().Fixo().DDD = c.DDD;
    k.Telefones().Fixo().Numero = c.Telefone;
    k.MeioPagamentoId = c.MeioPagamento;
    k.InformacoesBancarias().InstituicaoBancaria = c.Banco;
    k.InformacoesBancarias().Agencia = c.Agencia;
    k.InformacoesBancarias().Conta = c.Conta;
    k.InformacoesBancarias().TipoConta = tpTipoConta::tcContaCorrente;

    PreencherVeiculosCanalCIOT(a, o);

    a.Rota().OrigemCidadeIbge = o.MunicipioOrigem;
    a.Rota().DestinoCidadeIbge = o.MunicipioDestino;
    a.Rota().OrigemCidadeCep = o.CEPOrigem;
    a.Rota().DestinoCidadeCep = o.CEPDestino;

    // The declaration has a single trip, and all documents of the draft hang from it.
    TViagemCollectionItem& viagem = a.Viagens().New();
    viagem.DistanciaPercorrida = QuilometrosCanalCIOT(o.Distancia);
    for (const TDocumentoViagemCIOT& d : o.Documentos) {
        TNotaFiscalCollectionItem& n = viagem.NotasFiscais().New();
        n.TipoDocumentoPamcard = d.Tipo == kTipoDocumentoNFeCIOT
                                     ? tpTipoDocumentoPamcard::tdpNotaFiscal
                                     : tpTipoDocumentoPamcard::tdpConhecimento;
        n.ChaveAcesso = d.Chave;
        // Series and number are cut from the 44-digit access key, where they follow 22 digits of
        // state, month, issuer and model. A key continuing with "001000000123" gives series "001"
        // and number "000000123", leading zeros kept.
        n.Serie = d.Chave.mid(22, 3);
        n.Numero = d.Chave.mid(25, 9);
        // A sender or recipient with incomplete data is left out entirely instead of being sent
        // half filled.
        if (ParteDocumentoCompletaCIOT(d.Remetente))
            PreencherParteDocumentoPamcard(n.Remetente(), d.Remetente);
        if (ParteDocumentoCompletaCIOT(d.Destinatario))
            PreencherParteDocumentoPamcard(n.Destinatario(), d.Destinatario);
    }

    a.Frete().ValorBruto = o.Frete.ToDouble();
    a.Frete().IndicadorPagamento = tpIndicadorPagamentoPamcard::ipVista;
    // One item carries the whole freight, so the items add up to the gross value set above. Both
    // must change together if the payment is ever split.
    TFreteItemCollectionItem& item = a.Frete().Itens().New();
    item.Tipo = c.TipoItemFrete;
    item.Valor = o.Frete.ToDouble();
}

// Preparation does all checking and building, so a bad attempt throws before its request is sent.
// For a cancellation or closing it already contacts the operator, through the query below.
TTransmissaoPamcard::TTransmissaoPamcard(const TTentativaCIOT& t, TEnvioPedidoPamcard enviar,
                                         const TAcessoCanalCIOT& acesso)
    : FTentativa(t), FEnviar(std::move(enviar)), acesso_(acesso) {
    ConferirDeclaracaoUnicaCanalCIOT(
        t, QStringLiteral(
               "A declaração Pamcard exige um trecho, um pagamento e os contratantes conferidos."));
    ConfigurarPamcard(*FFx, t.Ambiente, t.Certificado, acesso_);
    ConferirEnderecoCIOT(*FFx, TLayOutCIOT::LayPamcard);
    if (t.Acao == TAcaoEnvioCIOT::aeDeclarar) {
        MontarDeclaracaoPamcard(*FFx, t.Operacao, t.ComplementosPamcard);
    } else {
        const TRetornoConsultaPamcard e = ReciboEsperadoPamcard(t);
        const TRetornoConsultaPamcard c = ConsultarViagemPamcard(t, e.Referencia, FEnviar, acesso_);
        // If the attempt has no identifiers and the query finds nothing, the empty values compare
        // equal here; MontarEventoPamcard then refuses the empty result.
        if (c.IdViagem != e.IdViagem || c.CIOT != e.CIOT || c.Protocolo != e.Protocolo) {
            throw EArgumentException(
                QStringLiteral("A consulta atual não confirmou o contrato Pamcard original."));
        }
        MontarEventoPamcard(*FFx, t.Matriz, t.ComplementosPamcard.Unidade, t.PesoFinal, t.Motivo,
                            t.Acao, c);
    }
    // The content is generated only after the contract is complete, from the same component that
    // Transmitir later sends.
    FConteudo = FFx->Contratos().Items(0).GerarXML();
}

TRetornoCIOT TTransmissaoPamcard::Transmitir() {
    const QString resposta = FEnviar(*FFx);
    const bool declaracao = FTentativa.Acao == TAcaoEnvioCIOT::aeDeclarar;
    // A blank reply leaves the outcome unknown, since the request may have arrived. It returns
    // without querying and without confirming, and the message sends the user to the query.
    if (resposta.trimmed().isEmpty()) {
        TRetornoCIOT r;
        r.Mensagem =
            declaracao
                ? QStringLiteral(
                      "A Pamcard não respondeu à declaração. Use Consultar "
                      "retorno.")
                : QStringLiteral("A Pamcard não respondeu ao evento. Use Consultar retorno.");
        return r;
    }
    // The reply is never trusted: the trip query decides.
    return declaracao ? ConsultarDeclaracaoPamcard(FTentativa, FEnviar, acesso_)
                      : ConsultarEventoPamcard(FTentativa, FEnviar, acesso_);
}

TCanalCIOTPamcard::TCanalCIOTPamcard(TEnvioPedidoPamcard enviar, TAcessoCanalCIOT acesso)
    : FEnviar(std::move(enviar)), acesso_(std::move(acesso)) {
    // An empty sender is refused at construction, because preparing events, transmitting and
    // querying all call it without checking.
    if (!FEnviar)
        throw EArgumentException(QStringLiteral("O canal Pamcard exige um transporte."));
}

std::shared_ptr<ITransmissaoCIOT> TCanalCIOTPamcard::Preparar(const TTentativaCIOT& t) {
    if (t.Canal != kCanalPamcard)
        throw EArgumentException(QStringLiteral("A configuração não pertence à Pamcard."));
    return std::make_shared<TTransmissaoPamcard>(t, FEnviar, acesso_);
}

// Repeats only the trip query and never resends the request, so it can settle an attempt whose
// reply was lost without declaring it twice.
TRetornoCIOT TCanalCIOTPamcard::Consultar(const TTentativaCIOT& t) {
    if (t.Canal != kCanalPamcard)
        throw EArgumentException(QStringLiteral("A configuração não pertence à Pamcard."));
    return t.Acao == TAcaoEnvioCIOT::aeDeclarar ? ConsultarDeclaracaoPamcard(t, FEnviar, acesso_)
                                                : ConsultarEventoPamcard(t, FEnviar, acesso_);
}

}  // namespace transport
