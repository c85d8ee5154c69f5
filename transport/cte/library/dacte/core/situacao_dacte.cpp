/*
 * Works out the texts the DACTE prints about the standing of a CT-e, with one function for A4 and
 * one for A5. Both start from defaults, take the status through StatusDACTe, and combine it with
 * the emission type and the printer's settings to fill the protocol box, the observations, the
 * notes and the watermark. The order of steps counts where a later assignment replaces an earlier
 * one, as in the watermark.
 */
#include "transport/cte/library/dacte/core/situacao_dacte.h"

#include <QStringList>

#include "dfe/util/core/dfe_util.h"
#include "transport/cte/library/core/fx_cte.h"
#include "transport/cte/library/dacte/core/dacte_rl.h"
#include "transport/cte/library/dacte/core/formatos_dacte.h"
#include "transport/cte/library/model/core/cte.h"

namespace transport::cte {
namespace {

using dfe::TFxTipoEmissao;

// True for the statuses that have a protocol title of their own: authorised, cancelled and denied,
// so it does not mean the document is valid. It expects a status from StatusDACTe, as a raw 150
// would fail.
bool Autorizacao(int status) {
    return status == 100 || status == 101 || status == 110;
}

// teDPEC is not included; callers test it apart because it follows other rules.
bool EmissaoContingencia(TFxTipoEmissao tipo) {
    return tipo == TFxTipoEmissao::teContingencia || tipo == TFxTipoEmissao::teFSDA;
}

// A protocol text set on the printer wins over the CT-e's own. Otherwise the number is followed by
// three spaces and the receipt time; an invalid time leaves the number alone.
QString Protocolo(const TFxCTeDACTeRL& d, const TCTe& cte) {
    if (!d.ProtocoloCTe.isEmpty()) {
        return d.ProtocoloCTe;
    }
    const auto& proc = cte.procCTe();
    QString valor = proc.nProt;
    if (proc.dhRecbto.isValid()) {
        valor += QStringLiteral("   ") + FormatarDataHoraDACTe(proc.dhRecbto);
    }
    return valor;
}

QString TituloPorStatus(int status) {
    switch (status) {
        case 100:
            return QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO");
        case 101:
            return QStringLiteral("PROTOCOLO DE HOMOLOGAÇÃO DE CANCELAMENTO");
        case 110:
            return QStringLiteral("PROTOCOLO DE DENEGAÇÃO DE USO");
        default:
            return QStringLiteral("N. PROTOCOLO");
    }
}

QString Campos(const TObsContCollection& lista) {
    QStringList linhas;
    for (int i = 0; i < lista.Count(); ++i) {
        linhas << lista.Items(i).xCampo + QStringLiteral(": ") + lista.Items(i).xTexto;
    }
    return linhas.join('\n');
}

QString TrocarBR(QString texto) {
    texto.replace(QStringLiteral("&lt;BR&gt;"), QStringLiteral("\n"), Qt::CaseInsensitive);
    return texto;
}

}  // namespace

// An empty or non-numeric cStat becomes 0, which the watermark rules read as not sent. Turning 150
// into 100 here lets the tests and titles name 100 only.
int StatusDACTe(const TCTe& cte) {
    const int status = cte.procCTe().cStat.trimmed().toInt();
    return status == 150 ? 100 : status;
}

QString LinhaPortalConsulta(const QString& portal) {
    return QStringLiteral("Autorizadora, ou em ") + portal.trimmed();
}

QString QuebrarLinhasDACTe(QString texto, const QString& caractereQuebra) {
    texto = TrocarBR(std::move(texto));
    // Guarded because an empty search text matches at every position and would scatter line feeds
    // through the text. With a semicolon as the character, A;B becomes two lines.
    if (!caractereQuebra.isEmpty()) {
        texto.replace(caractereQuebra, QStringLiteral("\n"));
    }
    return texto;
}

TSituacaoDACTe LerSituacaoDACTe(const TFxCTeDACTeRL& d, const TCTe& cte) {
    TSituacaoDACTe s;
    const int status = StatusDACTe(cte);
    const TFxTipoEmissao tipo = cte.ide().tpEmis;
    const auto& proc = cte.procCTe();

    // Protocol box.
    const bool contingencia =
        tipo == TFxTipoEmissao::teDPEC || (EmissaoContingencia(tipo) && !Autorizacao(status));
    // DPEC takes this branch with any status. teContingencia and teFSDA take it only while the
    // status is not 100, 101 or 110; after that they fall to the next branch and show the
    // protocol. A type in neither branch keeps the default title and an empty value.
    if (contingencia) {
        s.linhasConsulta = false;
        // Without an FxCTE component the key is empty, and so no barcode is printed.
        s.chaveContingencia = d.FxCTE() ? d.FxCTE()->GerarChaveContingencia(cte) : QString();
        s.tituloProtocolo = QStringLiteral("DADOS DO CT-E");
        s.valorProtocolo = dfe::util::FormatarChaveAcesso(s.chaveContingencia);
    } else if (tipo == TFxTipoEmissao::teNormal || tipo == TFxTipoEmissao::teSCAN ||
               tipo == TFxTipoEmissao::teSVCRS || tipo == TFxTipoEmissao::teSVCSP ||
               EmissaoContingencia(tipo)) {
        s.tituloProtocolo = TituloPorStatus(status);
        s.valorProtocolo = Protocolo(d, cte);
    }

    // Observations.
    QStringList memo;
    const QString xObs = TrocarBR(cte.Compl().xObs);
    if (!xObs.isEmpty()) {
        memo << xObs;
    }
    if ((EmissaoContingencia(tipo) || tipo == TFxTipoEmissao::teDPEC) && !Autorizacao(status)) {
        memo << QStringLiteral(
            "DACTE em Contingência - Impresso em decorrência de problemas técnicos.");
    }
    if (tipo == TFxTipoEmissao::teDPEC && d.EPECEnviado) {
        memo << QStringLiteral("EPEC regularmente recebida pela Receita Federal do Brasil");
    }
    QString observacoes = memo.join('\n');
    const QString quebra = d.CaractereQuebraDeLinha();
    if (!quebra.isEmpty()) {
        observacoes.replace(quebra, QStringLiteral("\n"));
    }

    // Watermark.
    if (cte.ide().tpAmb == dfe::TFxTipoAmbiente::taHomologacao) {
        QStringList linhas =
            observacoes.isEmpty() ? QStringList() : observacoes.split('\n', Qt::KeepEmptyParts);
        // Fewer than five lines are filled up to six, so the memo under the watermark has at least
        // five: two lines gain four empty ones, five stay as they are, and an empty memo becomes
        // six blank lines.
        if (linhas.size() < 5) {
            while (linhas.size() < 6) {
                linhas << QString();
            }
            observacoes = linhas.join('\n');
        }
        s.marcaDagua = proc.nProt.isEmpty()
                           ? QStringLiteral("CT-e NÃO ENVIADO, SEM VALOR FISCAL - HOMOLOGAÇÃO")
                           : QStringLiteral("CT-e SEM VALOR FISCAL - AMBIENTE DE HOMOLOGAÇÃO");
    } else if (status < 1) {
        s.marcaDagua = proc.nProt.isEmpty()
                           ? QStringLiteral("CT-e NÃO ENVIADO, SEM VALOR FISCAL")
                           : QStringLiteral("AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
    } else {
        // The tests run in order and the last match wins. Status 100 without the cancelled flag
        // sets nothing, so no watermark shows; a status outside 100, 101 and 110 ends with
        // xMotivo, even when the flag is set.
        if (status == 101 || d.Cancelada) {
            s.marcaDagua = QStringLiteral("CT-e CANCELADO");
        }
        if (status == 110) {
            s.marcaDagua = QStringLiteral("CT-e DENEGADO");
        }
        if (!Autorizacao(status)) {
            s.marcaDagua = proc.xMotivo;
        }
    }
    s.observacoes = observacoes;

    // Issuer's and tax authority's notes.
    s.usoEmissor = QuebrarLinhasDACTe(Campos(cte.Compl().ObsCont()), quebra);
    QStringList fisco;
    // Trimming serves the test only: blank text adds no line, while other text keeps its spaces.
    if (!cte.imp().infAdFisco.trimmed().isEmpty()) {
        fisco << cte.imp().infAdFisco;
    }
    const QString obsFisco = Campos(cte.Compl().ObsFisco());
    if (!obsFisco.isEmpty()) {
        fisco << obsFisco;
    }
    s.reservadoFisco = QuebrarLinhasDACTe(fisco.join('\n'), quebra);
    return s;
}

TSituacaoDACTe LerSituacaoDACTeA5(const TFxCTeDACTeRL& d, const TCTe& cte) {
    TSituacaoDACTe s;
    s.linhasConsulta = false;
    s.tituloProtocolo = QStringLiteral("N° PROTOCOLO");
    const int status = StatusDACTe(cte);
    const TFxTipoEmissao tipo = cte.ide().tpEmis;
    const bool autorizacao = Autorizacao(status);

    // Protocol box.
    if (tipo == TFxTipoEmissao::teNormal || tipo == TFxTipoEmissao::teSCAN ||
        (EmissaoContingencia(tipo) && autorizacao)) {
        // With a status outside 100, 101 and 110, the normal types keep the A5 default title.
        if (autorizacao) {
            s.tituloProtocolo = TituloPorStatus(status);
        }
        s.valorProtocolo = Protocolo(d, cte);
    } else if (EmissaoContingencia(tipo)) {
        // Reached only without an authorisation status, as the branch above takes the rest. The
        // formatted key goes straight into the box and chaveContingencia stays empty.
        s.tituloProtocolo = QStringLiteral("DADOS DO CT-E");
        s.valorProtocolo = dfe::util::FormatarChaveAcesso(
            d.FxCTE() ? d.FxCTE()->GerarChaveContingencia(cte) : QString());
    } else if (tipo == TFxTipoEmissao::teDPEC) {
        s.tituloProtocolo = QStringLiteral("NÚMERO DE REGISTRO DPEC");
        s.valorProtocolo = d.ProtocoloCTe;
    }

    // Observations.
    QStringList memo;
    const QString xObs = TrocarBR(cte.Compl().xObs);
    if (!xObs.isEmpty()) {
        memo << xObs;
    }
    const TObsContCollection& obsCont = cte.Compl().ObsCont();
    for (int i = 0; i < obsCont.Count(); ++i) {
        // Break markers are replaced in each name and text here, since the joined memo gets only
        // the break character further down.
        memo << TrocarBR(obsCont.Items(i).xCampo) + QStringLiteral(": ") +
                    TrocarBR(obsCont.Items(i).xTexto);
    }
    if (EmissaoContingencia(tipo) && !autorizacao) {
        memo << QStringLiteral(
            "DACTE em Contingência - Impresso em decorrência de problemas técnicos.");
    }
    if (tipo == TFxTipoEmissao::teDPEC) {
        memo << QStringLiteral(
            "DACTE em Contingência - DPEC regularmente recebida pela Receita Federal do Brasil");
    }
    const QString quebra = d.CaractereQuebraDeLinha();
    s.observacoes = memo.join('\n');
    if (!quebra.isEmpty()) {
        s.observacoes.replace(quebra, QStringLiteral("\n"));
    }
    QStringList fisco;
    const TObsContCollection& obsFisco = cte.Compl().ObsFisco();
    for (int i = 0; i < obsFisco.Count(); ++i) {
        fisco << TrocarBR(obsFisco.Items(i).xCampo) + QStringLiteral(": ") +
                     TrocarBR(obsFisco.Items(i).xTexto);
    }
    s.reservadoFisco = QuebrarLinhasDACTe(fisco.join('\n'), quebra);

    // Watermark; a cancelled CT-e keeps its authorised XML, so the printer's flag counts too.
    if (cte.ide().tpAmb == dfe::TFxTipoAmbiente::taHomologacao) {
        // Unlike on A4, the memo is not padded and the wording does not depend on a protocol
        // number.
        s.marcaDagua = QStringLiteral("AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
    } else if (status < 1) {
        s.marcaDagua = QStringLiteral("CT-E NÃO ENVIADO PARA SEFAZ");
    } else {
        if (status == 101 || d.Cancelada) {
            s.marcaDagua = QStringLiteral("CT-e CANCELADO");
        }
        if (status == 110) {
            s.marcaDagua = QStringLiteral("CT-e DENEGADO");
        }
        if (!autorizacao) {
            s.marcaDagua = cte.procCTe().xMotivo;
        }
    }
    return s;
}

}  // namespace transport::cte
