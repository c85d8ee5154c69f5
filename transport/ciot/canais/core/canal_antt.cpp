/*
 * Turns an attempt into one contract inside a TFxCIOT component, sends it and judges the JSON that
 * comes back. TTransmissaoANTT does its checking and filling in the constructor, in a fixed order,
 * so Transmitir has nothing left to do but send; the two share the component and the stored
 * action. Consultar uses a component of its own and goes through configuration, filling and
 * sending in a single call. Both routes end in InterpretarRetornoANTT, which starts from an
 * unproven result and changes it to confirmed or rejected when the required fields appear
 * together.
 */
#include "transport/ciot/canais/core/canal_antt.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "platform/base/excecoes.h"
#include "transport/ciot/library/core/contratos.h"
#include "transport/ciot/library/core/fx_ciot.h"
#include "transport/ciot/library/model/core/ciot.h"

namespace transport {

using namespace transport::ciot;
using platform::base::EArgumentException;

namespace {

// Twelve digits of the CIOT followed by four of the verifier. Events must refer to an operation in
// this form, while a declaration carries a 12-digit reference instead.
const QString kPadraoCodigo = QStringLiteral("^[0-9]{16}$");

// The component is set to the ANTT by its configuration.
TContrato& NovoContrato(TFxCIOT& fx, TpOperacao operacao) {
    // Each call adds a contract to the component. TTransmissaoANTT later reads Items(0), so a
    // component must serve one request only.
    return NovoContratoCanalCIOT(fx, TCIOTIntegradora::iANTT, operacao);
}

// Fills how a payment is made; the caller sets its amount, indicator and dates. With installments
// it runs once per item, so all of them share the same creditor, payment code and account.
void PreencherPagamentoANTT(TPagamentoCollectionItem& p, const TRascunhoCIOT& o,
                            const TComplementosDeclaracaoCIOT& c) {
    p.CpfCnpjCreditado = o.DocumentoFavorecido;
    p.CodigoPagamento = c.CodigoPagamento;
    switch (CodigoMeioPagamentoCIOT(o.MeioPagamento)) {
        // TipoPagamento is not assigned here, so a Pix payment keeps the value a new item starts
        // with. The item must therefore be fresh, not one reused from another means of payment.
        case 1:
            p.ValorChavePix = c.ChavePix;
            p.IdentificadorPix = c.IdentificadorPix;
            break;
        case 2:
        case 3:
        case 4: {
            // Indexed by the code minus 2, so the order must follow codes 2, 3 and 4: code 3 gives
            // index 1, the savings account. A further case label needs a further element.
            static const tpTipoConta kTipos[] = {tpTipoConta::tcContaCorrente,
                                                 tpTipoConta::tcContaPoupanca,
                                                 tpTipoConta::tcContaPagamentos};
            p.TipoPagamento = TpTipoPagamento::TransferenciaBancaria;
            p.InformacoesBancarias().InstituicaoBancaria = c.Banco;
            p.InformacoesBancarias().Agencia = c.Agencia;
            p.InformacoesBancarias().Conta = c.Conta;
            p.InformacoesBancarias().TipoConta =
                kTipos[CodigoMeioPagamentoCIOT(o.MeioPagamento) - 2];
            break;
        }
        case 5:
            p.TipoPagamento = TpTipoPagamento::Outros;
            break;
        default:
            // By now the contract is partly filled, so a caller that catches this must discard the
            // component.
            throw EArgumentException(
                QStringLiteral("Meio de pagamento indisponível para a ANTT direta."));
    }
}

// A member as text: a one-element array gives its element, any other array nothing; null and
// absent give nothing; trimmed.
QString LerCampoRetornoANTT(const QJsonObject& o, const QString& nome) {
    QJsonValue v = o.value(nome);
    if (v.isArray()) {
        const QJsonArray a = v.toArray();
        if (a.size() != 1)
            return {};
        // ["110"] reads as "110", but ["110","111"] reads as empty, because nothing tells which of
        // the two codes applies.
        v = a.at(0);
    }
    // Tested after unwrapping, so an array or object nested in a one-element array is refused as
    // well.
    if (v.isNull() || v.isUndefined() || v.isArray() || v.isObject())
        return {};
    if (v.isString())
        return v.toString().trimmed();
    // An unquoted number reads like a quoted one: 1234 gives "1234".
    return v.toVariant().toString().trimmed();
}

}  // namespace

// Needs nothing but the attempt, so it can run before the component is configured. The reference
// of an event is left to MontarEventoANTT, which expects a different length.
void ConferirTentativaANTT(const TTentativaCIOT& t) {
    if (t.Canal != kCanalANTT || t.Ambiente != u"H") {
        throw EArgumentException(
            QStringLiteral("A declaração está disponível para ANTT direta em homologação."));
    }
    if (t.Acao == TAcaoEnvioCIOT::aeDeclarar &&
        !CasaPadraoCIOT(t.Referencia, QStringLiteral("^[0-9]{12}$"))) {
        throw EArgumentException(
            QStringLiteral("Informe o identificador oficial de 12 dígitos fornecido pela ANTT."));
    }
    if (t.Certificado.isEmpty()) {
        throw EArgumentException(QStringLiteral(
            "Configure o número de série do certificado da ETC na configuração CIOT."));
    }
    // The length test restricts this to a CNPJ in bare digits: a valid CPF has 11 and is refused
    // here.
    if (t.Gerador.size() != 14 || !DocumentoValidoCIOT(t.Gerador)) {
        throw EArgumentException(
            QStringLiteral("Confira o CNPJ da empresa responsável pela declaração."));
    }
}

void ConfigurarANTT(TFxCIOT& fx, const TTentativaCIOT& t, const TAcessoCanalCIOT& acesso) {
    ConferirTentativaANTT(t);
    ConfigurarComponenteCIOT(fx, acesso, TCIOTIntegradora::iANTT, t.Certificado);
    // The certificate can be compared only after the component has been configured with its serial
    // number. Gerador has already been held to 14 characters, so just the certificate's side is
    // normalized.
    if (NormalizarDocumentoCIOT(fx.SSL().CertCNPJ()) != t.Gerador) {
        throw EArgumentException(QStringLiteral(
            "O certificado selecionado deve pertencer ao CNPJ da empresa que declara a "
            "operação."));
    }
}

// Compares the draft with the counts kept in the attempt, so that what is sent has the same
// composition as what was recorded. The ANTT's own rules come after that.
void ValidarComposicaoDeclaracaoANTT(const TTentativaCIOT& t,
                                     const TValidadorDocumentoCIOT& validador) {
    const TRascunhoCIOT& o = t.Operacao;
    // A cash operation counts as one payment whatever Parcelas holds. Installments with an empty
    // list give 0, which is refused below even when the attempt also records 0.
    const int pagamentos = o.PagamentoAPrazo ? static_cast<int>(o.Parcelas.size()) : 1;
    if (!(o.Modalidade == kModalidadeLotacaoCIOT || o.Modalidade == kModalidadeFracionadaCIOT) ||
        t.Veiculos != o.Implementos.size() + 1 || t.Trechos != 1 || pagamentos <= 0 ||
        pagamentos != t.Pagamentos || t.ContratantesAdicionais != o.ContratantesAdicionais.size()) {
        throw EArgumentException(
            QStringLiteral("A declaração exige uma tração, um trecho e pagamentos compatíveis. "
                           "Confira a modalidade e os contratantes."));
    }
    RecusarMensagensCanalCIOT(ValidarDeclaracaoANTT(o, t.Complementos, t.Gerador, validador));
}

// Does not repeat the composition checks, so ValidarComposicaoDeclaracaoANTT has to run first.
void MontarDeclaracaoANTT(TFxCIOT& fx, const TTentativaCIOT& t) {
    const TRascunhoCIOT& o = t.Operacao;
    const TComplementosDeclaracaoCIOT& c = t.Complementos;
    TAdicionarOperacao& a = NovoContrato(fx, TpOperacao::opAdicionar).CIOT().AdicionarOperacao();
    a.IdOperacaoCliente = t.Referencia;
    PreencherTipoViagemCanalCIOT(a, o);
    a.Contratado().CpfOuCnpj = o.DocumentoContratado;
    a.Contratado().RNTRC = o.RNTRC;
    a.Contratante().CpfOuCnpj = o.DocumentoContratante;
    a.Destinatario().CpfOuCnpj = c.Destinatario;
    a.ValorFrete = o.Frete.ToDouble();
    // The time comes from the attempt and not from the clock, so building the same attempt again
    // gives the same declaration date.
    a.DataDeclaracao = t.TentadoEm;
    a.CodigoTipoCarga = StrToTipoCarga(c.TipoCarga);
    PreencherCargaCanalCIOT(a, o, c.AltoDesempenho, c.RetornoVazio);
    PreencherVeiculosCanalCIOT(a, o);

    TViagemCollectionItem& viagem = a.Viagens().New();
    viagem.CodigoMunicipioOrigem = o.MunicipioOrigem;
    viagem.CodigoMunicipioDestino = o.MunicipioDestino;
    viagem.CepOrigem = o.CEPOrigem;
    viagem.CepDestino = o.CEPDestino;
    PreencherCoordenadasCanalCIOT(viagem, o);
    viagem.DistanciaPercorrida = QuilometrosCanalCIOT(o.Distancia);
    viagem.QtdViagens = 1;

    if (o.PagamentoAPrazo) {
        // Numbering follows the order of Parcelas and starts at 1, because the counter is
        // incremented before it is assigned.
        int numero = 0;
        for (const TParcelaCIOT& parcela : o.Parcelas) {
            TPagamentoCollectionItem& p = a.Pagamentos().New();
            p.IndicadorPagamento = QStringLiteral("1");
            p.NumeroParcela = ++numero;
            p.DataDeLiberacao = parcela.Vencimento;
            p.Valor = parcela.Valor.ToDouble();
            PreencherPagamentoANTT(p, o, c);
        }
    } else {
        // A cash payment takes the whole ValorPagamento and leaves the installment number and
        // release date unset.
        TPagamentoCollectionItem& p = a.Pagamentos().New();
        p.IndicadorPagamento = QStringLiteral("0");
        p.Valor = o.ValorPagamento.ToDouble();
        PreencherPagamentoANTT(p, o, c);
    }
}

// Modality, reference and action are checked before a contract is added, so a refusal leaves the
// component without one.
void MontarEventoANTT(TFxCIOT& fx, const TTentativaCIOT& t) {
    const QString& modalidade = t.Operacao.Modalidade;
    if (modalidade != kModalidadeLotacaoCIOT && modalidade != kModalidadeFracionadaCIOT) {
        throw EArgumentException(
            QStringLiteral("Use a ANTT direta apenas para lotação e carga fracionada."));
    }
    if (!CasaPadraoCIOT(t.Referencia, kPadraoCodigo))
        throw EArgumentException(QStringLiteral("Informe o CIOT com o verificador da ANTT."));
    if (t.Acao == TAcaoEnvioCIOT::aeCancelar) {
        TCancelarOperacao& c = NovoContrato(fx, TpOperacao::opCancelar).CIOT().CancelarOperacao();
        c.CodigoIdentificacaoOperacao = t.Referencia;
        c.Motivo = t.Motivo;
    } else if (t.Acao == TAcaoEnvioCIOT::aeEncerrar) {
        TEncerrarOperacao& e = NovoContrato(fx, TpOperacao::opEncerrar).CIOT().EncerrarOperacao();
        e.CodigoIdentificacaoOperacao = t.Referencia;
        // Only a full load reports its final weight; a fractional one leaves PesoCarga at its
        // initial value.
        if (modalidade == kModalidadeLotacaoCIOT)
            e.PesoCarga = t.PesoFinal.ToDouble();
    } else {
        throw EArgumentException(QStringLiteral("Ação de CIOT incompatível com este evento."));
    }
}

// The query flag and the action are not derived from the component, so they must match the
// contract it holds or the reply is judged by the wrong rules.
TRetornoCIOT EnviarANTT(TFxCIOT& fx, bool consulta, TAcaoEnvioCIOT acao) {
    try {
        fx.Enviar();
    } catch (...) {
        // A refusal or an HTTP error with a reply is judged from the reply.
        if (RetornoBrutoCIOT(fx).isEmpty())
            throw;
    }
    return InterpretarRetornoANTT(RetornoBrutoCIOT(fx), consulta, acao);
}

// Every early return below hands back the initial state with this message, keeping the raw reply
// as evidence.
TRetornoCIOT InterpretarRetornoANTT(const QString& resposta, bool consulta, TAcaoEnvioCIOT acao) {
    TRetornoCIOT r;
    r.Evidencia = resposta;
    r.Mensagem = QStringLiteral(
        "O retorno da ANTT não comprovou a ação solicitada. A tentativa continua reservada.");
    const bool evento = acao != TAcaoEnvioCIOT::aeDeclarar;
    // A query cannot prove an event, whatever the reply contains.
    if (consulta && evento)
        return r;
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(resposta.toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError || !doc.isObject())
        return r;
    const QJsonObject o = doc.object();
    const QString codigo = LerCampoRetornoANTT(o, QStringLiteral("Codigo"));
    const QString protocolo = LerCampoRetornoANTT(o, QStringLiteral("Protocolo"));
    const QString operacao = LerCampoRetornoANTT(o, QStringLiteral("CodigoIdentificacaoOperacao"));
    const QString mensagem = LerCampoRetornoANTT(o, QStringLiteral("Mensagem"));
    r.Codigo = codigo;
    r.Protocolo = protocolo;
    // Callers must match the 16-digit pattern first: "1234567890124321" splits into "123456789012"
    // and "4321".
    const auto comCodigo = [&](const QString& texto) {
        r.CIOT = texto.left(12);
        r.Verificador = texto.mid(12, 4);
    };
    if (consulta) {
        // A query is confirmed by 111 and needs no protocol; 110, which confirms a sent request,
        // proves nothing here.
        if (codigo == u"111" && CasaPadraoCIOT(operacao, kPadraoCodigo)) {
            comCodigo(operacao);
            r.Estado = TEstadoRetornoCIOT::rcConfirmado;
            r.Mensagem = QStringLiteral("Declaração original confirmada pela ANTT.");
            r.AvisoTransportador = LerCampoRetornoANTT(o, QStringLiteral("AvisoTransportador"));
        }
        return r;
    }
    if (evento) {
        const bool cancelamento = acao == TAcaoEnvioCIOT::aeCancelar;
        // Each event has its own date field, so a closing that returns only DataCancelamento is
        // not confirmed.
        const QString data =
            LerCampoRetornoANTT(o, cancelamento ? QStringLiteral("DataCancelamento")
                                                : QStringLiteral("DataEncerramento"));
        platform::base::TDateTime quando = 0;
        // Code, protocol, full operation code and readable date must all be present; if one is
        // missing the result stays uncertain.
        if (codigo == u"110" && !protocolo.isEmpty() && CasaPadraoCIOT(operacao, kPadraoCodigo) &&
            LerDataISO8601CIOT(data, quando)) {
            comCodigo(operacao);
            r.DataEvento = quando;
            r.Estado = TEstadoRetornoCIOT::rcConfirmado;
            r.Mensagem = cancelamento
                             ? QStringLiteral("Cancelamento do CIOT confirmado pela ANTT.")
                             : QStringLiteral("Encerramento do CIOT confirmado pela ANTT.");
        } else if (!protocolo.isEmpty() && data.isEmpty() &&
                   (codigo == u"205" || codigo == u"229")) {
            // A rejection must not carry the event's date, since that would contradict it. Code
            // 204 rejects a declaration but not an event.
            r.Estado = TEstadoRetornoCIOT::rcRejeitado;
            r.Mensagem = mensagem.isEmpty()
                             ? QStringLiteral("O evento do CIOT foi rejeitado pela ANTT.")
                             : mensagem;
        }
        return r;
    }
    if (codigo == u"110" && !protocolo.isEmpty()) {
        // The declaration's reply gives the code and the verifier in separate fields, so comCodigo
        // is not used here.
        r.CIOT = operacao.isEmpty() ? LerCampoRetornoANTT(o, QStringLiteral("IdOperacaoTransporte"))
                                    : operacao;
        r.Verificador = LerCampoRetornoANTT(o, QStringLiteral("CodigoVerificador"));
        r.Estado = TEstadoRetornoCIOT::rcConfirmado;
        r.Mensagem = QStringLiteral("Declaração confirmada pela ANTT.");
        r.AvisoTransportador = LerCampoRetornoANTT(o, QStringLiteral("AvisoTransportador"));
    } else if (!protocolo.isEmpty() && operacao.isEmpty() &&
               (codigo == u"204" || codigo == u"205" || codigo == u"207" || codigo == u"229")) {
        // Reached only when no operation code came back; a refusal code together with one stays
        // uncertain.
        r.Estado = TEstadoRetornoCIOT::rcRejeitado;
        r.Mensagem =
            mensagem.isEmpty() ? QStringLiteral("Declaração rejeitada pela ANTT.") : mensagem;
    }
    return r;
}

QStringList ListarTiposCargaCIOT() {
    QStringList lista;
    for (int i = 1; i <= 12; ++i) {
        const tpTipoCarga tipo = StrToTipoCarga(QString::number(i));
        lista.append(QString::number(i) + QStringLiteral(" - ") + TipoCargaToDescricao(tipo));
    }
    return lista;
}

// A throw at any step means no transmission object exists, so nothing can be sent from a
// half-built contract.
TTransmissaoANTT::TTransmissaoANTT(const TTentativaCIOT& t, const TAcessoCanalCIOT& acesso)
    : FAcao(t.Acao) {
    ConfigurarANTT(*FFx, t, acesso);
    if (t.Acao == TAcaoEnvioCIOT::aeDeclarar) {
        ValidarComposicaoDeclaracaoANTT(t, DocumentoValidoCIOT);
        MontarDeclaracaoANTT(*FFx, t);
    } else {
        MontarEventoANTT(*FFx, t);
    }
    TContrato& contrato = FFx->Contratos().Items(0);
    FConteudo = contrato.GerarXML();
    // Any alert that is not blank refuses the attempt, even though the content has already been
    // generated.
    if (!contrato.Alertas().trimmed().isEmpty()) {
        throw EArgumentException(
            QStringLiteral("O Fx apontou campos incompletos na solicitação CIOT."));
    }
    // Comes last, so faults in the draft are reported before a missing service address.
    ConferirEnderecoCIOT(*FFx, TLayOutCIOT::LayANTT);
}

TRetornoCIOT TTransmissaoANTT::Transmitir() {
    return EnviarANTT(*FFx, false, FAcao);
}

TCanalCIOTANTT::TCanalCIOTANTT(TAcessoCanalCIOT acesso) : acesso_(std::move(acesso)) {}

std::shared_ptr<ITransmissaoCIOT> TCanalCIOTANTT::Preparar(const TTentativaCIOT& t) {
    return std::make_shared<TTransmissaoANTT>(t, acesso_);
}

TRetornoCIOT TCanalCIOTANTT::Consultar(const TTentativaCIOT& t) {
    // Returns before any component is configured, so events cause no request.
    if (t.Acao != TAcaoEnvioCIOT::aeDeclarar) {
        TRetornoCIOT r;
        r.Mensagem = QStringLiteral(
            "O serviço ConsultarCIOTGerado não confirma cancelamento ou encerramento. A "
            "tentativa segue bloqueada até haver evidência oficial do evento.");
        return r;
    }
    TFxCIOT fx;
    ConfigurarANTT(fx, t, acesso_);
    TObterCodigoOperacaoTransporte& c =
        NovoContrato(fx, TpOperacao::opConsultarCIOTGerado).CIOT().ObterCodigoOperacaoTransporte();
    c.CodigoIdentificacaoOperacao = t.Referencia;
    c.AnoDeclaracao = t.Ano;
    return EnviarANTT(fx, true, t.Acao);
}

}  // namespace transport
