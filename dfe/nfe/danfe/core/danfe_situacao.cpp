/*
 * Works out, from the note and the component's settings, the texts a DANFE shows about its
 * situation: status, protocol, contingency, homologation notice and invoice payment, plus the date
 * formats they use. LerSituacaoDANFE goes in passes whose order matters. The status code decides
 * the status text and whether the protocol may show, the emission type picks the protocol's title
 * and value, cancellation or denial then replaces the title, and the visibility is applied last.
 * Results are returned by value and no state is kept here between calls.
 */
#include "dfe/nfe/danfe/core/danfe_situacao.h"

#include <QDateTime>

#include "dfe/nfe/conversions/core/servicos_nfe.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/danfe/core/danfe_rl.h"
#include "dfe/nfe/model/core/nfe.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"

namespace dfe::nfe {
namespace {

bool Cancelado(int cStat) {
    return CStatCancelado(cStat);
}
bool Denegado(int cStat) {
    return CStatDenegado(cStat);
}
QString DataHora(const QDateTime& v) {
    return DataHoraDANFE(v);
}

}  // namespace

// Exact codes, with no ranges. This list and the one of CStatDenegado have no code in common, so a
// note can't be both by its cStat.
bool CStatCancelado(int cStat) {
    return cStat == 101 || cStat == 135 || cStat == 151 || cStat == 155;
}

bool CStatDenegado(int cStat) {
    return cStat == 110 || cStat == 205 || cStat == 301 || cStat == 302;
}

// ExibeCampoFatura set to false hides the invoice in every case. From version 4 on, the label
// comes from the caller and an invoice number is required; in older notes, payment at sight or on
// term shows without one. A 3.10 note with ipVista and empty nFat gives "PAGAMENTO A VISTA",
// visible if the setting allows.
FaturaDANFE LerFaturaDANFE(const TFxNFeDANFeRL& d, const TNFe& n, const QString& rotuloFatura) {
    const bool comFatura = !n.Cobr.Fat.nFat.isEmpty();
    FaturaDANFE f;
    f.visivel = d.ExibeCampoFatura;
    if (n.infNFe.Versao >= 4) {
        f.pagamento = rotuloFatura;
        f.visivel = f.visivel && comFatura;
    } else if (n.Ide.indPag == TIndicadorPagamento::ipVista) {
        f.pagamento = QStringLiteral("PAGAMENTO A VISTA");
    } else if (n.Ide.indPag == TIndicadorPagamento::ipPrazo) {
        f.pagamento = QStringLiteral("PAGAMENTO A PRAZO");
    } else {
        f.pagamento = QStringLiteral("OUTROS");
        f.visivel = f.visivel && comFatura;
    }
    return f;
}

// Exactly 0 stands for a date not filled in and gives an empty text.
QString DataDANFE(double v) {
    return v == 0 ? QString()
                  : platform::base::TDateTimeToDate(v).toString(QStringLiteral("dd/MM/yyyy"));
}

QString DataHoraDANFE(const QDateTime& v) {
    return v.isValid() ? v.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
}

SituacaoDANFE LerSituacaoDANFE(const TFxNFeDANFeRL& d, const TNFe& n) {
    SituacaoDANFE s;
    // toInt gives 0 for an empty or non-numeric code, which leads to the branch for notes without
    // an answer.
    const int cStat = n.procNFe.cStat.toInt();
    bool protocoloVisivel = true;
    s.textoStatus.clear();
    // The component's flag comes first and wins over whatever code the note holds.
    if (d.Cancelada) {
        s.tituloProtocolo = QStringLiteral("PROTOCOLO DE HOMOLOGAÇÃO DE CANCELAMENTO");
        s.textoStatus = s.faixa = QStringLiteral("NF-e CANCELADA");
    } else if (cStat < 1) {
        // Other emission types without a code keep the protocol visible; the DPEC and contingency
        // values chosen below depend on that.
        if (n.Ide.tpEmis == TFxTipoEmissao::teNormal || n.Ide.tpEmis == TFxTipoEmissao::teSCAN) {
            s.textoStatus = QStringLiteral("NF-E NÃO ENVIADA PARA SEFAZ");
            protocoloVisivel = false;
            s.homologacao = QStringLiteral("NF-e NÃO PROTOCOLADA NA SEFAZ - SEM VALOR FISCAL");
        }
    } else if (CStatAutorizado(cStat)) {
        s.tituloProtocolo = QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO");
    } else if (Cancelado(cStat)) {
        s.textoStatus = s.faixa = QStringLiteral("NF-e CANCELADA");
    } else if (Denegado(cStat)) {
        s.textoStatus = s.faixa = QStringLiteral("NF-e DENEGADA");
    } else {
        // Any other code, 204 for instance, shows the note's own reason and hides protocol title
        // and value.
        s.textoStatus = n.procNFe.xMotivo;
        protocoloVisivel = false;
    }
    // Must follow the block above, as it replaces the "not protocolled" notice when both apply.
    if (n.Ide.tpAmb == TFxTipoAmbiente::taHomologacao) {
        s.homologacao = QStringLiteral("AMBIENTE DE HOMOLOGAÇÃO - NF-E SEM VALOR FISCAL");
    }

    QString titulo = QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO");
    QString valorProtocolo;
    const QString recebimento = DataHora(n.procNFe.dhRecbto);
    // The component's Protocolo wins; otherwise number, space and time, as in "135260000000123
    // 02/03/2026 12:30:00". An invalid time leaves no trailing space.
    const QString protocoloNormal =
        !d.Protocolo.isEmpty()
            ? d.Protocolo
            : n.procNFe.nProt +
                  (recebimento.isEmpty() ? QString() : QLatin1Char(' ') + recebimento);
    switch (n.Ide.tpEmis) {
        case TFxTipoEmissao::teContingencia:
        case TFxTipoEmissao::teFSDA:
            titulo = QStringLiteral("DADOS DA NF-E");
            if (d.FxNFe()) {
                s.chaveContingencia = d.FxNFe()->GerarChaveContingencia(n);
            }
            valorProtocolo = util::FormatarChaveAcesso(s.chaveContingencia);
            break;
        case TFxTipoEmissao::teDPEC:
            s.linhasConsulta = true;
            // Without a protocol number the value is the component's Protocolo, under the EPEC
            // title; with one, Protocolo is ignored, unlike in the default case.
            if (n.procNFe.nProt.isEmpty()) {
                s.contingencia = QStringLiteral(
                    "DANFE impresso em contingência - DPEC regularmente recebida pela Receita "
                    "Federal do Brasil");
                titulo = QStringLiteral("NÚMERO DE REGISTRO DO EPEC");
                valorProtocolo = d.Protocolo;
            } else {
                valorProtocolo =
                    n.procNFe.nProt +
                    (recebimento.isEmpty() ? QString() : QLatin1Char(' ') + recebimento);
            }
            break;
        case TFxTipoEmissao::teOffLine:
            break;
        default:
            s.linhasConsulta = cStat > 0;
            valorProtocolo = protocoloNormal;
            break;
    }
    if (n.Ide.tpEmis != TFxTipoEmissao::teNormal && n.Ide.tpEmis != TFxTipoEmissao::teDPEC) {
        s.contingencia =
            QStringLiteral("DANFE em Contingência - Impresso em decorrência de problemas técnicos");
    }
    // Replaces only the title; the value chosen by emission type stays.
    if (d.Cancelada || Cancelado(cStat)) {
        titulo = QStringLiteral("PROTOCOLO DE HOMOLOGAÇÃO DE CANCELAMENTO");
    } else if (Denegado(cStat)) {
        titulo = QStringLiteral("PROTOCOLO DE DENEGAÇÃO DE USO");
    }
    s.tituloProtocolo = protocoloVisivel ? titulo : QString();
    s.valorProtocolo = protocoloVisivel ? valorProtocolo : QString();
    // Needs both the entry time and the justification; with either missing the text isn't set.
    if (n.Ide.dhCont > 0 && !n.Ide.xJust.isEmpty()) {
        s.entradaContingencia = QStringLiteral("Data / Hora da entrada em contingência: ") +
                                DataHora(platform::base::TDateTimeToDateTime(n.Ide.dhCont)) +
                                QStringLiteral(" Motivo contingência: ") + n.Ide.xJust;
    }

    return s;
}

}  // namespace dfe::nfe
