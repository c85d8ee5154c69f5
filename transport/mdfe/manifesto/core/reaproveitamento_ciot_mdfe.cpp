/*
 * Plans how a confirmed CIOT operation fills the gaps of a manifest and hands that plan to the
 * edit session. ReaproveitarCIOTNoMDFe reads the operation, then the manifest, looks up the states
 * still needed and passes it all to PlanejarReaproveitamentoCIOT, which works on plain data
 * without the session. The steps of the plan append to one shared list of differences, in the
 * order trip, loading, unloading, contractor, drivers. Both refusals are thrown before
 * AplicarReaproveitamentoCIOT is reached, so a refused reuse applies nothing.
 */
#include "transport/mdfe/manifesto/core/reaproveitamento_ciot_mdfe.h"

#include "platform/base/recusa.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"
#include "transport/mdfe/manifesto/core/validacao_cadastro_mdfe.h"

namespace transport {

using platform::base::Currency;
namespace msg = mensagens_reaproveitamento_ciot;

namespace {

// Works on a copy because remove edits the string in place.
QString SemHifen(const QString& t) {
    return QString(t).remove(QLatin1Char('-'));
}

}  // namespace

QStringList ReaproveitarCIOTNoMDFe(IEdicaoReaproveitamentoCIOTMDFe& Edicao,
                                   const TLeitorOperacaoCIOT& LerOperacao,
                                   const TVinculoCIOT& Vinculo) {
    const TRascunhoCIOT operacao = LerOperacao(Vinculo.Operacao);
    // Checked before the manifest is read, so an operation that is no longer confirmed leaves the
    // session untouched.
    if (operacao.Situacao != kSituacaoConfirmadoCIOT)
        throw platform::base::ERecusa(msg::kDeixouDeEstarConfirmada);
    const TDadosReaproveitamentoMDFe atual = Edicao.LerDadosParaReaproveitamento();
    // The state is looked up just when a place may be planned. In the other cases LocalViagemCIOT
    // returns before it looks at the state, so an empty one does no harm.
    const QString ufOrigem = operacao.MunicipioOrigem > 0 && atual.Carregamentos.isEmpty()
                                 ? Edicao.BuscarUFDoMunicipio(operacao.MunicipioOrigem)
                                 : QString();
    const QString ufDestino = operacao.MunicipioDestino > 0 && atual.Descarregamentos.isEmpty()
                                  ? Edicao.BuscarUFDoMunicipio(operacao.MunicipioDestino)
                                  : QString();
    const TReaproveitamentoCIOTMDFe plano =
        PlanejarReaproveitamentoCIOT(atual, operacao, ufOrigem, ufDestino);
    // Differences do not stop the reuse: the plan is applied with them and the caller receives the
    // list to show.
    Edicao.AplicarReaproveitamentoCIOT(Vinculo, atual, plano);
    return plano.Divergencias;
}

TReaproveitamentoCIOTMDFe PlanejarReaproveitamentoCIOT(const TDadosReaproveitamentoMDFe& Atual,
                                                       const TRascunhoCIOT& Operacao,
                                                       const QString& UFOrigem,
                                                       const QString& UFDestino) {
    // Hyphens and case are ignored, so "ABC-1234" matches "abc1234". An empty manifest plate
    // passes and is filled by the merge below.
    if (!Atual.Viagem.Placa.isEmpty() &&
        SemHifen(Atual.Viagem.Placa).compare(SemHifen(Operacao.Placa), Qt::CaseInsensitive) != 0)
        throw platform::base::ERecusa(msg::kPlacaDiverge);
    TReaproveitamentoCIOTMDFe plano;
    // The merge edits this copy, so Atual still holds the manifest as read when the plan is
    // applied.
    plano.Viagem = Atual.Viagem;
    TDadosViagemCIOTNoMDFe viagem;
    viagem.Placa = Operacao.Placa;
    viagem.NCM = Operacao.NCM;
    viagem.CEPOrigem = Operacao.CEPOrigem;
    viagem.CEPDestino = Operacao.CEPDestino;
    viagem.Inicio = Operacao.Inicio;
    viagem.Fim = Operacao.Fim;
    viagem.Peso = Operacao.Peso;
    MesclarViagemCIOT(plano.Viagem, viagem, plano.Divergencias);
    plano.Carregamento =
        LocalViagemCIOT(Atual.Carregamentos, Operacao.MunicipioOrigem, Atual.UFInicial,
                        QStringLiteral("carregamento"), UFOrigem, plano.Divergencias);
    plano.Descarregamento =
        LocalViagemCIOT(Atual.Descarregamentos, Operacao.MunicipioDestino, Atual.UFFinal,
                        QStringLiteral("descarregamento"), UFDestino, plano.Divergencias);
    // With additional contractors, or when ContratanteLotacaoCIOT says no, the contractor is
    // neither planned nor compared.
    const QString contratante = NormalizarDocumentoCIOT(Operacao.DocumentoContratante);
    if (Operacao.ContratantesAdicionais.isEmpty() &&
        ContratanteLotacaoCIOT(Operacao.Modalidade, contratante)) {
        if (!Atual.TemContratante)
            plano.DocumentoContratante = contratante;
        else if (NormalizarDocumentoCIOT(Atual.DocumentoContratante) != contratante)
            plano.Divergencias << QStringLiteral("CPF ou CNPJ do contratante");
    }
    plano.Motoristas = MotoristasCIOT(Atual, Operacao.Motoristas, plano.Divergencias);
    return plano;
}

// Fills a blank manifest value with the operation's text exactly as written, or lists Rotulo when
// both have values that differ beyond hyphens, case and outer blanks. An empty operation value is
// no difference.
void MesclarCampoViagemCIOT(QString& ValorManifesto, const QString& ValorOperacao,
                            const QString& Rotulo, QStringList& Divergencias) {
    if (ValorOperacao.isEmpty())
        return;
    if (ValorManifesto.trimmed().isEmpty()) {
        ValorManifesto = ValorOperacao;
        return;
    }
    if (SemHifen(ValorManifesto.trimmed())
            .compare(SemHifen(ValorOperacao.trimmed()), Qt::CaseInsensitive) != 0)
        Divergencias << Rotulo;
}

void MesclarViagemCIOT(TDadosViagemCIOTNoMDFe& m, const TDadosViagemCIOTNoMDFe& o,
                       QStringList& Divergencias) {
    MesclarCampoViagemCIOT(m.Placa, o.Placa, QString::fromUtf8("Placa de tração"), Divergencias);
    MesclarCampoViagemCIOT(m.NCM, o.NCM, QStringLiteral("NCM"), Divergencias);
    MesclarCampoViagemCIOT(m.CEPOrigem, o.CEPOrigem, QStringLiteral("CEP de carregamento"),
                           Divergencias);
    MesclarCampoViagemCIOT(m.CEPDestino, o.CEPDestino, QStringLiteral("CEP de descarregamento"),
                           Divergencias);
    // A start already set must fall within the operation's period, limits included, and a limit of
    // zero is not checked. The operation's end serves just for this comparison and is not copied
    // to the manifest.
    if (m.Inicio > 0) {
        if ((o.Inicio > 0 && m.Inicio < o.Inicio) || (o.Fim > 0 && m.Inicio > o.Fim))
            Divergencias << QString::fromUtf8("Início da viagem");
    } else {
        m.Inicio = o.Inicio;
    }
    if (o.Peso > Currency()) {
        if (m.Peso == Currency()) {
            // Kept as the manifests always had it: a manifest without unit weighs in kg.
            if (m.UnidadePeso == 0)
                m.UnidadePeso = 1;
            // The operation's weight is taken as kilograms: 12345 becomes 12.345 for a manifest in
            // tons. With any other unit the weight stays zero.
            if (m.UnidadePeso == 1)
                m.Peso = o.Peso;
            else if (m.UnidadePeso == 2)
                m.Peso = (o.Peso / 1000).RoundHalfEven(4);
        } else if ((m.UnidadePeso == 1 && m.Peso != o.Peso) ||
                   (m.UnidadePeso == 2 && m.Peso * 1000 != o.Peso)) {
            // Tons are multiplied up instead of dividing the kilograms, which avoids rounding:
            // 12.5 t gives 12500 and differs from 12000.
            Divergencias << QStringLiteral("Peso bruto");
        }
    }
}

// Answers the place to append, or an empty one when there is nothing to append.
TLocalViagemMDFe LocalViagemCIOT(const QList<int>& Locais, int MunicipioOperacao,
                                 const QString& UFManifesto, const QString& Palavra,
                                 const QString& UFOperacao, QStringList& Divergencias) {
    if (MunicipioOperacao <= 0)
        return {};
    if (!Locais.isEmpty()) {
        // Every place listed must be the operation's. With 3550308 and 3509502 against 3550308 the
        // second differs, and the break keeps the label from being repeated.
        for (int local : Locais)
            if (local != MunicipioOperacao) {
                Divergencias << QString::fromUtf8("Município de ") + Palavra;
                break;
            }
        return {};
    }
    if (UFOperacao.isEmpty())
        return {};
    // A place in another state than the manifest's is reported and not planned; a blank manifest
    // state accepts the operation's.
    if (!UFManifesto.trimmed().isEmpty() && UFManifesto.trimmed() != UFOperacao) {
        Divergencias << QStringLiteral("UF de ") + Palavra;
        return {};
    }
    return {MunicipioOperacao, UFOperacao};
}

// A manifest without drivers receives the operation's. One that has drivers keeps them, and the
// first operation driver absent from it adds a single difference; extra manifest drivers are not
// reported.
QList<TMotoristaCIOT> MotoristasCIOT(const TDadosReaproveitamentoMDFe& Atual,
                                     const QList<TMotoristaCIOT>& Motoristas,
                                     QStringList& Divergencias) {
    QList<TMotoristaCIOT> planejados;
    for (const TMotoristaCIOT& m : Motoristas) {
        if (Atual.CPFsMotoristas.isEmpty()) {
            // A name over the limit is reported and its driver left out, not cut short; the other
            // drivers are still planned.
            if (m.Nome.size() > Atual.LimiteNomeMotorista)
                Divergencias << QStringLiteral("Nome do motorista excede o limite do MDF-e");
            else
                planejados << m;
        } else if (!Atual.CPFsMotoristas.contains(m.CPF)) {
            Divergencias << QStringLiteral("Motoristas");
            break;
        }
    }
    return planejados;
}

bool ContratanteLotacaoCIOT(const QString& Modalidade, const QString& Documento) {
    return Modalidade == kModalidadeLotacaoCIOT &&
           (TemDigitosMDFe(Documento, 11) || TemDigitosMDFe(Documento, 14));
}

}  // namespace transport
